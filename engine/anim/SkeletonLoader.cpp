/*
 * Turns a skeleton JSON document into a SkeletonData, or into error messages that say where in the
 * document a problem sits. Text and files both end in Parse, which runs ParseTree under
 * JsonFile::Guard. ParseTree reads bones, slots, skins, event names, animations and aliases in
 * that order, because later sections name entries of earlier ones and those names are checked on
 * the spot. The readers share one Reader and go on with a fallback after a bad value, so one run
 * can report several mistakes. If the context holds an error at the end, the result is thrown
 * away.
 */
#include "engine/anim/SkeletonLoader.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/FieldTraits.h"
#include "engine/core/JsonFile.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"

namespace eng {

using nlohmann::json;

namespace {

// Collects problems with the place they were found ("animations/idle/bones/head").
class Reader {
public:
    explicit Reader(ResourceLoadContext& ctx) : ctx_(ctx) {}
    void Error(const std::string& where, const std::string& field, const std::string& what) { ctx_.Error(where, field, what); }
    // Looks at the whole context, so an error recorded there before parsing began also makes the
    // skeleton fail.
    bool Failed() const { return !ctx_.errors.empty(); }

    // An absent key gives the fallback silently, while a key that is present but null counts as a
    // wrong type and is reported. Either way the caller gets a usable number and can read on.
    float Num(const json& obj, const char* key, float fallback, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) return fallback;
        if (!it->is_number()) {
            Error(where, key, "expected a number");
            return fallback;
        }
        float v = it->get<float>();
        // Tested after the narrowing to float: 1e39 is a valid JSON number but exceeds the float
        // range, and would otherwise reach the skeleton as infinity.
        if (!std::isfinite(v)) {
            Error(where, key, "not a finite number");
            return fallback;
        }
        return v;
    }
    // Unlike in Num, null counts as absent here, so an optional name may be written as null. An
    // empty result can mean absent, mistyped or really empty, and only the mistyped and the
    // required but absent cases are reported.
    std::string Str(const json& obj, const char* key, const std::string& where, bool required) {
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null()) {
            if (required) Error(where, key, "missing");
            return {};
        }
        if (!it->is_string()) {
            Error(where, key, "expected a string");
            return {};
        }
        return it->get<std::string>();
    }
    Color Col(const json& obj, const char* key, Color fallback, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) return fallback;
        Color c;
        std::string err;
        if (!ParseColor(*it, c, err)) {
            Error(where, key, err);
            return fallback;
        }
        return c;
    }
    Curve CurveOf(const json& key, const std::string& where) {
        Curve c;
        auto it = key.find("curve");
        if (it == key.end()) return c;
        if (!it->is_string() || !Curve::FromName(it->get<std::string>(), c))
            Error(where, "curve", "expected \"linear\", \"stepped\" or an ease name such as \"OutBack\"");
        return c;
    }
    // Null covers both an absent key and a wrong type, but just the second is reported, so a
    // caller that needs the section must complain itself, as ReadBones does. The pointer leads
    // into obj and is good only while the document lives.
    const json* Object(const json& obj, const char* key, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) return nullptr;
        if (!it->is_object()) {
            Error(where, key, "expected an object");
            return nullptr;
        }
        return &*it;
    }
    const json* Array(const json& obj, const char* key, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) return nullptr;
        if (!it->is_array()) {
            Error(where, key, "expected a list");
            return nullptr;
        }
        return &*it;
    }

private:
    ResourceLoadContext& ctx_;
};

std::string At(const std::string& where, size_t i) { return where + "[" + std::to_string(i) + "]"; }

// Keys of one channel: objects with "time" (ascending) and the value fields.
template <class V, class ReadValue>
std::vector<AnimKey<V>> ReadKeys(Reader& r, const json& list, const std::string& where, float& maxTime, ReadValue readValue) {
    // readValue takes the key object and its place and returns the value, which lets one loop
    // serve numbers, vectors and colors. maxTime is raised, not reset, so it gathers the latest
    // time over the channels of an animation.
    std::vector<AnimKey<V>> keys;
    if (!list.is_array()) {
        r.Error(where, "", "expected a list of keys");
        return keys;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const json& k = list[i];
        std::string at = At(where, i);
        if (!k.is_object()) {
            r.Error(at, "", "expected a key object");
            continue;
        }
        AnimKey<V> key;
        key.time = r.Num(k, "time", 0, at);
        if (key.time < 0) r.Error(at, "time", "negative");
        // Equal times pass, which allows two keys at one moment: 0, 0.5, 0.5 is accepted, while 0,
        // 0.5, 0.4 is reported at the third key. A key without a time counts as 0 and so fails
        // after a later one.
        if (!keys.empty() && key.time < keys.back().time) r.Error(at, "time", "keys must be in time order");
        key.value = readValue(k, at);
        key.curve = r.CurveOf(k, at);
        maxTime = std::max(maxTime, key.time);
        keys.push_back(key);
    }
    return keys;
}

// Parents are looked up among the bones read so far, which forces the file to list a parent before
// its children. In accepted data a parent's index is therefore lower than its child's, and bone 0
// is the one root.
void ReadBones(Reader& r, const json& doc, SkeletonData& data) {
    const json* bones = r.Array(doc, "bones", "");
    if (!bones || bones->empty()) {
        r.Error("", "bones", "a skeleton needs at least one bone");
        return;
    }
    for (size_t i = 0; i < bones->size(); ++i) {
        const json& b = (*bones)[i];
        std::string at = At("bones", i);
        if (!b.is_object()) {
            r.Error(at, "", "expected a bone object");
            continue;
        }
        SkeletonData::Bone bone;
        bone.name = r.Str(b, "name", at, true);
        if (data.FindBone(bone.name) >= 0) r.Error(at, "name", "bone '" + bone.name + "' appears twice");
        std::string parent = r.Str(b, "parent", at, false);
        if (!parent.empty()) {
            bone.parent = data.FindBone(parent);
            // The bone itself is not in the list yet, so naming itself as parent fails here too,
            // as does a parent on the first bone.
            if (bone.parent < 0) r.Error(at, "parent", "'" + parent + "' is not a bone listed before this one");
        } else if (i > 0) {
            r.Error(at, "parent", "only the first bone may be without a parent");
        }
        bone.position = {r.Num(b, "x", 0, at), r.Num(b, "y", 0, at)};
        bone.rotation = r.Num(b, "rotation", 0, at);
        bone.scale = {r.Num(b, "scaleX", 1, at), r.Num(b, "scaleY", 1, at)};
        data.bones.push_back(bone);
    }
}

void ReadSlots(Reader& r, const json& doc, SkeletonData& data) {
    const json* slots = r.Array(doc, "slots", "");
    if (!slots) return;
    for (size_t i = 0; i < slots->size(); ++i) {
        const json& s = (*slots)[i];
        std::string at = At("slots", i);
        if (!s.is_object()) {
            r.Error(at, "", "expected a slot object");
            continue;
        }
        SkeletonData::Slot slot;
        slot.name = r.Str(s, "name", at, true);
        if (data.FindSlot(slot.name) >= 0) r.Error(at, "name", "slot '" + slot.name + "' appears twice");
        std::string bone = r.Str(s, "bone", at, true);
        slot.bone = data.FindBone(bone);
        if (slot.bone < 0) {
            // A missing or mistyped bone was already reported by Str, so only an unknown name gets
            // a message here. Bone 0 merely keeps the index from being negative while reading goes
            // on.
            if (!bone.empty()) r.Error(at, "bone", "no bone '" + bone + "'");
            slot.bone = 0;
        }
        slot.attachment = r.Str(s, "attachment", at, false);
        slot.color = r.Col(s, "color", Color::White(), at);
        data.slots.push_back(slot);
    }
}

// Works in passes: read the skins, move "default" to the front, turn base names into indices, cut
// loops in the base chains, then check the slots' setup attachments. The base names wait in bases,
// parallel to data.skins, because a skin may build on one listed later and because moving the
// default shifts the indices. Needs the slots to be read first.
void ReadSkins(Reader& r, const json& doc, SkeletonData& data) {
    const json* skins = r.Array(doc, "skins", "");
    std::vector<std::string> bases;
    if (skins) {
        for (size_t i = 0; i < skins->size(); ++i) {
            const json& s = (*skins)[i];
            std::string at = At("skins", i);
            if (!s.is_object()) {
                r.Error(at, "", "expected a skin object");
                continue;
            }
            SkeletonData::Skin skin;
            skin.name = r.Str(s, "name", at, true);
            if (data.FindSkin(skin.name) >= 0) r.Error(at, "name", "skin '" + skin.name + "' appears twice");
            // One entry per slot, including slots this skin leaves empty, so the list can be
            // indexed by the number FindSlot returns.
            skin.slots.resize(data.slots.size());
            if (const json* slots = r.Object(s, "attachments", at)) {
                for (auto& [slotName, atts] : slots->items()) {
                    std::string sat = at + "/attachments/" + slotName;
                    int slot = data.FindSlot(slotName);
                    if (slot < 0) {
                        r.Error(sat, "", "no slot '" + slotName + "'");
                        continue;
                    }
                    if (!atts.is_object()) {
                        r.Error(sat, "", "expected attachments by name");
                        continue;
                    }
                    for (auto& [attName, a] : atts.items()) {
                        std::string aat = sat + "/" + attName;
                        if (!a.is_object()) {
                            r.Error(aat, "", "expected an attachment object");
                            continue;
                        }
                        SkeletonData::Attachment att;
                        att.name = attName;
                        att.sprite = r.Str(a, "sprite", aat, true);
                        att.offset = {r.Num(a, "x", 0, aat), r.Num(a, "y", 0, aat)};
                        att.rotation = r.Num(a, "rotation", 0, aat);
                        att.scale = {r.Num(a, "scaleX", 1, aat), r.Num(a, "scaleY", 1, aat)};
                        skin.slots[slot][attName] = att;
                    }
                }
            }
            bases.push_back(r.Str(s, "base", at, false));
            data.skins.push_back(std::move(skin));
        }
    }
    // "default" comes first, whether or not the file lists it, so index 0 is the fallback.
    int def = data.FindSkin("default");
    if (def < 0) {
        SkeletonData::Skin skin;
        skin.name = "default";
        skin.slots.resize(data.slots.size());
        data.skins.insert(data.skins.begin(), std::move(skin));
        bases.insert(bases.begin(), std::string());
    } else if (def > 0) {
        // Both vectors get the same rotation, otherwise a skin would take another's base. With def
        // = 2, rotating the first three of [red, blue, default] gives [default, red, blue]; the
        // others keep their order.
        std::rotate(data.skins.begin(), data.skins.begin() + def, data.skins.begin() + def + 1);
        std::rotate(bases.begin(), bases.begin() + def, bases.begin() + def + 1);
    }
    for (size_t i = 0; i < data.skins.size(); ++i) {
        SkeletonData::Skin& skin = data.skins[i];
        if (i == 0) {
            if (!bases[i].empty()) r.Error("skins/default", "base", "the default skin has no base");
            skin.base = -1;
            continue;
        }
        // A skin that names no base builds on the default, whose own base of -1 ends the chain.
        skin.base = 0;
        if (!bases[i].empty()) {
            skin.base = data.FindSkin(bases[i]);
            if (skin.base < 0) {
                r.Error("skins/" + skin.name, "base", "no skin '" + bases[i] + "'");
                skin.base = 0;
            }
        }
    }
    for (size_t i = 1; i < data.skins.size(); ++i) {
        int s = static_cast<int>(i);
        // A chain without a loop visits at most as many skins as there are, so a larger hop count
        // proves a loop. With three skins where 1 builds on 2 and 2 on 1, s runs 1, 2, 1, 2, 1 and
        // hops reaches 4, which is over 3.
        for (size_t hops = 0; s >= 0; s = data.skins[s].base, ++hops)
            if (hops > data.skins.size()) {
                r.Error("skins/" + data.skins[i].name, "base", "the base chain loops");
                // Pointing this skin at the default opens the loop, so skin 2 in that example then
                // ends normally and the mistake is reported once.
                data.skins[i].base = 0;
                break;
            }
    }
    // A setup attachment that no skin can show is a typo in the file.
    for (size_t i = 0; i < data.slots.size(); ++i) {
        const std::string& a = data.slots[i].attachment;
        if (a.empty()) continue;
        bool found = false;
        // One skin that has the attachment is enough; the others may lack it without an error.
        for (size_t s = 0; s < data.skins.size() && !found; ++s) found = data.FindAttachment(static_cast<int>(s), static_cast<int>(i), a);
        if (!found) r.Error(At("slots", i), "attachment", "no skin has an attachment '" + a + "' for this slot");
    }
}

// Resolves names against data, so bones, slots, skins and event names must be complete by now. One
// maxTime runs through the bone channels, slot channels and events, to become the default
// duration. A timeline for an unknown bone or slot is reported and skipped while the rest is still
// read.
void ReadAnimation(Reader& r, const std::string& animName, const json& a, SkeletonData& data) {
    std::string at = "animations/" + animName;
    AnimationData anim;
    anim.name = animName;
    float maxTime = 0;
    if (!a.is_object()) {
        r.Error(at, "", "expected an animation object");
        return;
    }
    if (const json* bones = r.Object(a, "bones", at)) {
        for (auto& [boneName, channels] : bones->items()) {
            std::string bat = at + "/bones/" + boneName;
            AnimationData::BoneTimeline tl;
            tl.bone = data.FindBone(boneName);
            if (tl.bone < 0) {
                r.Error(bat, "", "no bone '" + boneName + "'");
                continue;
            }
            if (!channels.is_object()) {
                r.Error(bat, "", "expected channels (rotate, translate, scale)");
                continue;
            }
            for (auto& [channel, keys] : channels.items()) {
                std::string cat = bat + "/" + channel;
                if (channel == "rotate")
                    tl.rotate = ReadKeys<float>(r, keys, cat, maxTime,
                                                [&](const json& k, const std::string& w) { return r.Num(k, "value", 0, w); });
                else if (channel == "translate")
                    tl.translate = ReadKeys<Vec2>(r, keys, cat, maxTime, [&](const json& k, const std::string& w) {
                        return Vec2{r.Num(k, "x", 0, w), r.Num(k, "y", 0, w)};
                    });
                else if (channel == "scale")
                    tl.scale = ReadKeys<Vec2>(r, keys, cat, maxTime, [&](const json& k, const std::string& w) {
                        // A missing axis means 1 here rather than the 0 of translate, so a key
                        // with just x = 2 stretches x and leaves y alone.
                        return Vec2{r.Num(k, "x", 1, w), r.Num(k, "y", 1, w)};
                    });
                else
                    r.Error(cat, "", "unknown bone channel (rotate, translate or scale)");
            }
            anim.bones.push_back(std::move(tl));
        }
    }
    if (const json* slots = r.Object(a, "slots", at)) {
        for (auto& [slotName, channels] : slots->items()) {
            std::string sat = at + "/slots/" + slotName;
            AnimationData::SlotTimeline tl;
            tl.slot = data.FindSlot(slotName);
            if (tl.slot < 0) {
                r.Error(sat, "", "no slot '" + slotName + "'");
                continue;
            }
            if (!channels.is_object()) {
                r.Error(sat, "", "expected channels (color, alpha, attachment)");
                continue;
            }
            for (auto& [channel, keys] : channels.items()) {
                std::string cat = sat + "/" + channel;
                if (channel == "color") {
                    tl.color = ReadKeys<Color>(r, keys, cat, maxTime, [&](const json& k, const std::string& w) {
                        return r.Col(k, "color", Color::White(), w);
                    });
                } else if (channel == "alpha") {
                    tl.alpha = ReadKeys<float>(r, keys, cat, maxTime,
                                               [&](const json& k, const std::string& w) { return r.Num(k, "value", 1, w); });
                } else if (channel == "attachment") {
                    // Read apart from ReadKeys: an attachment key holds a name or the hidden flag,
                    // and no curve is read for it.
                    if (!keys.is_array()) {
                        r.Error(cat, "", "expected a list of keys");
                        continue;
                    }
                    for (size_t i = 0; i < keys.size(); ++i) {
                        const json& k = keys[i];
                        std::string kat = At(cat, i);
                        if (!k.is_object()) {
                            r.Error(kat, "", "expected a key object");
                            continue;
                        }
                        AnimationData::AttachmentKey key;
                        key.time = r.Num(k, "time", 0, kat);
                        if (!tl.attachment.empty() && key.time < tl.attachment.back().time)
                            r.Error(kat, "time", "keys must be in time order");
                        auto n = k.find("name");
                        if (n == k.end() || n->is_null()) {
                            // A null name and no name at all both mark the key as hidden; a name
                            // that no skin knows is an error instead.
                            key.hidden = true;
                        } else if (n->is_string()) {
                            key.name = n->get<std::string>();
                            bool found = false;
                            for (size_t s = 0; s < data.skins.size() && !found; ++s)
                                found = data.FindAttachment(static_cast<int>(s), tl.slot, key.name);
                            if (!found) r.Error(kat, "name", "no skin has an attachment '" + key.name + "' for this slot");
                        } else {
                            r.Error(kat, "name", "expected an attachment name or null");
                        }
                        maxTime = std::max(maxTime, key.time);
                        tl.attachment.push_back(std::move(key));
                    }
                } else {
                    r.Error(cat, "", "unknown slot channel (color, alpha or attachment)");
                }
            }
            anim.slots.push_back(std::move(tl));
        }
    }
    if (const json* events = r.Array(a, "events", at)) {
        for (size_t i = 0; i < events->size(); ++i) {
            const json& e = (*events)[i];
            std::string eat = At(at + "/events", i);
            if (!e.is_object()) {
                r.Error(eat, "", "expected an event object");
                continue;
            }
            AnimEvent ev;
            ev.time = r.Num(e, "time", 0, eat);
            ev.name = r.Str(e, "name", eat, true);
            if (!ev.name.empty() &&
                std::find(data.eventNames.begin(), data.eventNames.end(), ev.name) == data.eventNames.end())
                r.Error(eat, "name", "event '" + ev.name + "' is not declared in \"events\"");
            ev.intValue = static_cast<int>(r.Num(e, "int", 0, eat));
            ev.floatValue = r.Num(e, "float", 0, eat);
            ev.stringValue = r.Str(e, "string", eat, false);
            maxTime = std::max(maxTime, ev.time);
            anim.events.push_back(std::move(ev));
        }
        // Events may stand in the file in any order, unlike keys, and are sorted here by time. The
        // stable sort keeps file order for equal times: A at 0.5, B at 0.2, C at 0.5 becomes B, A,
        // C.
        std::stable_sort(anim.events.begin(), anim.events.end(),
                         [](const AnimEvent& x, const AnimEvent& y) { return x.time < y.time; });
    }
    // Without a duration the animation ends at its latest key or event. A longer one leaves time
    // after the last key, a shorter one would cut keys off and is reported: with a last key at
    // 1.2, 1.5 passes and 1.0 fails.
    anim.duration = r.Num(a, "duration", maxTime, at);
    if (anim.duration < maxTime) r.Error(at, "duration", "shorter than its last key");
    data.animations.push_back(std::move(anim));
}

}  // namespace

// Null comes back in two ways: Guard fails and its reason is recorded here, or ParseTree has found
// errors and recorded them itself.
std::shared_ptr<SkeletonData> SkeletonLoader::Parse(const json& doc, const std::string& name, ResourceLoadContext& ctx) {
    std::shared_ptr<SkeletonData> data;
    std::string why;
    if (!JsonFile::Guard([&] { data = ParseTree(doc, name, ctx); }, why)) {
        ctx.Error("", "", why);
        return nullptr;
    }
    return data;
}

std::shared_ptr<SkeletonData> SkeletonLoader::ParseTree(const json& doc, const std::string& name, ResourceLoadContext& ctx) {
    Reader r(ctx);
    if (!doc.is_object()) {
        r.Error("", "", "expected a JSON object");
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    data->name = name;
    ReadBones(r, doc, *data);
    ReadSlots(r, doc, *data);
    ReadSkins(r, doc, *data);
    // Event names must be known before the animations, since ReadAnimation rejects an event that
    // is not declared.
    if (const json* events = r.Array(doc, "events", "")) {
        for (const json& e : *events) {
            if (e.is_string()) data->eventNames.push_back(e.get<std::string>());
            else r.Error("events", "", "expected event names");
        }
    }
    // nlohmann's json keeps object members sorted by key, so the animations are stored in name
    // order, not in the order of the file.
    if (const json* anims = r.Object(doc, "animations", ""))
        for (auto& [animName, a] : anims->items()) ReadAnimation(r, animName, a, *data);
    data->Index();
    if (const json* aliases = r.Object(doc, "aliases", "")) {
        for (auto& [from, to] : aliases->items()) {
            if (!to.is_string()) {
                r.Error("aliases", from, "expected an animation name");
                continue;
            }
            std::string target = to.get<std::string>();
            bool real = std::any_of(data->animations.begin(), data->animations.end(),
                                    [&](const AnimationData& a) { return a.name == target; });
            // One step only: an alias that names another alias would hide typos in chains.
            if (!real) r.Error("aliases", from, "'" + target + "' is not an animation of this skeleton");
            else data->aliases[from] = target;
        }
    }
    // The section readers return nothing, so the errors gathered in ctx decide here. A single one
    // is enough to drop the skeleton, which is why fallback values such as bone 0 do not get out.
    if (r.Failed()) return nullptr;
    return data;
}

std::shared_ptr<SkeletonData> SkeletonLoader::FromText(const std::string& text, const std::string& name, ResourceLoadContext& ctx) {
    std::string why;
    std::optional<json> doc = JsonFile::Parse(text, why);
    if (!doc) {
        ctx.Error("", "", why);
        return nullptr;
    }
    return Parse(*doc, name, ctx);
}

std::shared_ptr<const SkeletonData> SkeletonLoader::Load(const std::string& resourcePath) {
    return Resources::Load<SkeletonData>(resourcePath);
}

namespace {

std::shared_ptr<SkeletonData> LoadFile(ResourceLoadContext& ctx) {
    std::string why;
    std::optional<json> doc = JsonFile::Read(ctx.file, why);
    if (!doc) {
        ctx.Error("", "", why);
        return nullptr;
    }
    return SkeletonLoader::Parse(*doc, ctx.resourcePath, ctx);
}

// The lint also wants every picture a skin names to exist: the runtime would only
// leave that part out, and a missing arm is easy to overlook on a small screen.
void LintFile(ResourceLoadContext& ctx) {
    std::shared_ptr<SkeletonData> data = LoadFile(ctx);
    if (!data) return;
    // skin.slots and data->slots have the same length, since ReadSkins sizes one by the other, so
    // slot can index both.
    for (const SkeletonData::Skin& skin : data->skins)
        for (size_t slot = 0; slot < skin.slots.size(); ++slot)
            for (const auto& [name, a] : skin.slots[slot])
                if (!SpriteLibrary::Exists(a.sprite))
                    ctx.Error("skins/" + skin.name + "/attachments/" + data->slots[slot].name + "/" + name, "sprite",
                              "no picture '" + a.sprite + "'");
}

}  // namespace

// Gives the resource system two entry points for this kind: LoadFile, and LintFile, which does the
// same load and then checks the pictures.
void RegisterSkeletonKind() {
    Resources::Register<SkeletonData>("skeleton", {SkeletonLoader::kExtension}, {"Skeletons"}, LoadFile, LintFile);
}

}  // namespace eng
