// --sample rooms: the three rooms in turn, each item of every slot placed one after
// the other (a second and a half each), with the character and the pet going about.
#include <memory>
#include <string>

#include "app/samples/Samples.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Node.h"
#include "engine/core/SampleRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/Prefab.h"
#include "game/rooms/Room.h"
#include "game/rooms/RoomItem.h"
#include "game/shared/ResourcesCache.h"

namespace {

// A value without a name gives null, which must not reach the std::string constructor, so it
// becomes an empty string.
std::string GroupName(RoomGroup g) {
    const char* n = eng::EnumNames<RoomGroup>::ToName(static_cast<int>(g));
    return n ? n : "";
}

// Steps through the rooms on a timer: each tick places one item, and the tick after the last item
// loads the next room. A room with 4 items places them at 1.5, 3, 4.5 and 6 seconds and gives way
// at 7.5.
class RoomShowcase : public eng::Component {
    GLOAM_COMPONENT(RoomShowcase)
public:
    static constexpr float kSeconds = 1.5f;
    eng::Ref<eng::TextRenderer> caption;

    static void Reflect(eng::TypeBuilder<RoomShowcase>&) {}
    void Start() override { Load(1); }
    void Update() override {
        wait_ -= eng::Time::deltaTime();
        if (wait_ > 0) return;
        // Starts a full interval afresh instead of carrying over the overshoot, so a long frame
        // never causes two placements at once.
        wait_ = kSeconds;
        Room* r = room_.Get();
        if (!r) return;
        if (next_ >= r->items.size()) {
            // Cycles the IDs 1, 2, 3: room 1 gives 2, room 2 gives 3, and room 3 gives 3 % 3 + 1 =
            // 1.
            Load(r->ID % 3 + 1);
            return;
        }
        // The index moves on before the null check, so an empty entry costs one silent tick and is
        // not tried again.
        RoomItem* it = r->items[next_++].Get();
        if (!it) return;
        r->ChangeItem(it->ID);
        if (auto* t = caption.Get())
            t->text = "Room_" + std::to_string(r->ID) + ": item " + std::to_string(it->ID) + " (" +
                      GroupName(it->RoomGroup) + ")";
    }

private:
    // Replaces the room on show and rewinds next_, so that Update starts with the new room's first
    // item.
    void Load(int id) {
        if (eng::Node* old = obj_.Get()) old->GetScene()->Destroy(old);
        auto prefab = ResourcesCache::Load<eng::Prefab>("Room/Room_" + std::to_string(id));
        if (!prefab) return;
        eng::Node* obj = node()->GetScene()->Instantiate(prefab->Root(), nullptr);
        obj_ = obj;
        Room* r = obj->GetComponent<Room>();
        room_ = r;
        next_ = 0;
        if (r) {
            r->alwaysOpen = true;
            r->StartRoom();
        }
    }
    eng::Ref<eng::Node> obj_;
    eng::Ref<Room> room_;
    size_t next_ = 0;
    float wait_ = kSeconds;
};

GLOAM_DEFINE_COMPONENT(RoomShowcase)

void BuildRoomShow(eng::Scene& scene) {
    eng::Node* camNode = scene.CreateNode("Main Camera");
    camNode->tag = "MainCamera";
    auto* cam = camNode->AddComponent<eng::Camera>();
    // This is half the view's height, so y runs from -10 to 10 and the title sits in the lower
    // part.
    cam->orthographicSize = 10;
    cam->backgroundColor = eng::Color::FromBytes(58, 63, 85);
    camNode->SetPosition({0, 0, -10});
    eng::Node* title = scene.CreateNode("Title");
    title->SetPosition({0, -6.5f, 0});
    auto* t = title->AddComponent<eng::TextRenderer>();
    // Stays up until the first item is placed, when Update overwrites it through caption.
    t->text = "the rooms, every item placed in turn";
    t->fontSize = 0.4f;
    t->color = eng::Color::FromBytes(255, 210, 63);
    t->sortingLayerName = "Foreground";
    auto* show = scene.CreateNode("Showcase")->AddComponent<RoomShowcase>();
    show->caption = t;
}

}  // namespace

namespace app {

void RegisterRoomsSample() {
    eng::TypeRegistry::Add<RoomShowcase>();
    eng::SampleRegistry::Add("rooms", "the three rooms, every item placed in turn", BuildRoomShow);
}

}  // namespace app
