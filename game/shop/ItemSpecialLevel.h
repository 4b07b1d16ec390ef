#pragma once
// A shop card for one special level: won (tick), unlocked and not won yet (the
// "new" marker), or locked (the advert badge). A tap plays an unlocked level, and
// unlocks a locked one for one rewarded advert, then plays it.
#include <functional>

#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ItemSpecialLevel : public eng::Component {
    GLOAM_COMPONENT(ItemSpecialLevel)
public:
    eng::Ref<eng::Image> background;
    eng::Ref<eng::Button> button, buttonPlay;
    eng::Ref<eng::Node> tick, ads, noPass;
    eng::SpritePath spLock, spUnlock;
    eng::Ref<eng::Text> txtLevel;
    int level_Id = 0;
    std::function<void(int)> Selected;

    static void Reflect(eng::TypeBuilder<ItemSpecialLevel>& t);

    void SetData(int id, std::function<void(int)> selected);
    void UpdateState();
    void OnClick();
    bool IsUnlocked() const;
    bool IsPassed() const;

private:
    void EnsureWired();
    eng::RuntimeOnly<bool> wired_;
};
