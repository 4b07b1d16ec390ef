// `gloamreach --sample ui`: every widget of the UI toolkit on one phone screen, built
// from the game's own UI art and working with the mouse: buttons (one of them
// disabled), switches and tabs, labels with outlines, rich text and Chinese text
// from the fallback font, filled images (a loading bar, a countdown ring, a beat
// ring, a star), a recycling list of 120 levels, a strip of pages that snaps, and a
// popup that scales in with out-expo over a dimmed screen.
#include <SDL2/SDL.h>

#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "app/samples/SampleStyle.h"
#include "engine/core/Reflect.h"
#include "app/samples/Samples.h"
#include "engine/core/SampleRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListCell.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ListViewDelegate.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiBuilder.h"

namespace {

using eng::Color;
using namespace samplestyle;
using eng::Node;
using eng::Vec2;

// The palette of the art set.
constexpr Color kCream = Color::FromBytes(255, 243, 214);
// Serves both as the screen's background and as the outline of the theme titles on the strip.
constexpr Color kPurple = Color::FromBytes(91, 63, 166);
constexpr Color kPurpleDeep = Color::FromBytes(58, 40, 112);
constexpr Color kYellow = Color::FromBytes(255, 210, 63);
constexpr Color kGreen = Color::FromBytes(47, 138, 69);

// The list asks for this count through NumberOfCells. The panel heading "120 levels" spells the
// number out as text, so change both together.
constexpr int kLevelCount = 120;
// Shared by CellSize and the row template. The list spaces its rows by the one and the card is
// drawn to the other, so they have to stay equal.
constexpr float kRowHeight = 104;
// Used for node names and for the picture path, "Themes/" plus the name, so these must match the
// resources. The title shown for an entry sits at the same index in kThemeTitles; keep both arrays
// the same length and order.
const char* const kThemes[] = {"City", "Jungle", "Mountain", "SnowMountain", "Christmas"};
const char* const kThemeTitles[] = {"City", "Jungle", "Mountain", "Snow", "Christmas"};

// ---- looks --------------------------------------------------------------------

using Ui = eng::UiBuilder;

// ---- behaviour -----------------------------------------------------------------

// The popup: dims the screen and scales its panel in with out-expo; closing scales
// it out and deactivates it again.
class GalleryPopup : public eng::Component {
    GLOAM_COMPONENT(GalleryPopup)
public:
    // BuildPopup sets these three. Open and Close look them up again on each call and do nothing
    // to the popup when the panel is gone.
    eng::Ref<Node> panel;
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> message;

    // Fills in the texts, then restarts the popup from scale 0 and alpha 0. It works on a hidden
    // popup, an open one and one that is still closing, because it first kills the running tweens
    // and resets what Close changed.
    void Open(const std::string& heading, const std::string& body) {
        if (eng::Text* t = title.Get()) t->text = heading;
        if (eng::Text* m = message.Get()) m->text = body;
        Node* p = panel.Get();
        auto* group = GetComponent<eng::CanvasGroup>();
        if (!p || !group) return;
        // Stops a closing animation that is still under way; otherwise old and new tweens would
        // both write the scale and the alpha.
        eng::TweenManager::Kill(TweenId());
        node()->SetActive(true);
        // Close clears this flag and also tests it. Without setting it again here, a popup opened
        // a second time could not be closed.
        group->interactable = true;
        p->SetLocalScale({0, 0, 1});
        group->alpha = 0;
        eng::Tweens::Scale(p, 1.0f, 0.5f).SetEase(eng::Ease::OutExpo).SetUpdate(true).SetId(TweenId());
        // The fade takes 0.25 s, half the time of the scaling, so the popup is fully opaque while
        // the panel still settles. The lambda holds the bare group pointer, so the group has to
        // live as long as the tween; SetTarget names the node that carries it.
        eng::Tweens::Value(0, 1, 0.25f, [group](float a) { group->alpha = a; })
            .SetUpdate(true)
            .SetId(TweenId())
            .SetTarget(node());
    }
    // The group's interactable flag doubles as the mark for "not closing yet": the first call
    // clears it, and further calls return early until Open sets it again.
    void Close() {
        Node* p = panel.Get();
        auto* group = GetComponent<eng::CanvasGroup>();
        if (!p || !group || !group->interactable) return;
        group->interactable = false;  // no second tap while it shrinks
        // A tap can come while the popup is still scaling in, so the opening tweens have to go
        // before the closing ones start.
        eng::TweenManager::Kill(TweenId());
        eng::Ref<Node> self(node());
        eng::Tweens::Scale(p, 0.0f, 0.22f).SetEase(eng::Ease::InBack).SetUpdate(true).SetId(TweenId());
        // Starts from the present alpha, not from 1. Closing at alpha 0.4, halfway through the
        // opening fade, goes from 0.4 to 0 without a flash.
        eng::Tweens::Value(group->alpha, 0, 0.22f, [group](float a) { group->alpha = a; })
            .SetUpdate(true)
            .SetId(TweenId())
            .SetTarget(node())
            .OnComplete([self] {
                // The node is switched off only when the fade has ended, which takes the same 0.22
                // s as the shrinking. The callback goes through a Ref because the node may be
                // destroyed in the meantime.
                if (Node* n = self.Get()) n->SetActive(false);
            });
    }
    // Stays true while the popup is closing, since the node is deactivated only at the end of the
    // fade.
    bool IsOpen() const { return node()->ActiveSelf(); }

private:
    // Scale and fade share this id, so one Kill stops both. The handle index keeps the ids of two
    // live popups apart, so neither stops the other's tweens.
    std::string TweenId() const { return "gallery.popup." + std::to_string(HandleIndex()); }
};

// A row of the level list: a card with the level number, its stars and a lock.
class GalleryLevelRow : public eng::ListCell {
    // The index of the level on show, dataIndex, comes from the base class; the tap handler in
    // CellView reads it from there.
    GLOAM_COMPONENT_DERIVED(GalleryLevelRow, ListCell)
public:
    eng::Ref<eng::Text> number;
    eng::Ref<eng::Text> caption;
    std::vector<eng::Ref<eng::Image>> stars;
    eng::Ref<Node> lock;
    // The highest level that can be played. Level 36 is the one marked "Play now", levels 1 to 35
    // count as finished and 37 upwards are locked.
    static constexpr int kUnlocked = 36;

    // Reflected so a cloned row points at its own children, not the template's.
    static void Reflect(eng::TypeBuilder<GalleryLevelRow>& t) {
        // A new reference to a child of the row needs its own line here as well as the member
        // above.
        t.Field("number", &GalleryLevelRow::number)
            .Field("caption", &GalleryLevelRow::caption)
            .Field("stars", &GalleryLevelRow::stars)
            .Field("lock", &GalleryLevelRow::lock);
    }

    // Takes a zero-based index, so index 35 is level 36. The same row is filled again for other
    // levels, so each part is set in both directions: what one level hides, the next one has to
    // show again.
    void Show(int index) {
        int level = index + 1;
        bool locked = level > kUnlocked;
        if (auto* t = number.Get()) t->text = std::to_string(level);
        if (auto* t = caption.Get())
            t->text = locked               ? "Locked"
                      : level == kUnlocked ? "<color=#c0601e><b>Play now</b></color>"
                                           : "Level " + std::to_string(level);
        // Made-up but repeatable results: level 1 gives 1 + 7 % 3 = 2 stars, level 2 gives 1 + 14
        // % 3 = 3, level 3 gives 1 + 21 % 3 = 1, and so on in that cycle. Locked levels and the
        // current one have none.
        int earned = locked || level == kUnlocked ? 0 : 1 + (level * 7) % 3;
        for (size_t i = 0; i < stars.size(); ++i)
            if (auto* s = stars[i].Get()) {
                // The first `earned` stars are full and the rest empty, so the order in which
                // BuildList adds them decides which side fills first.
                s->SetSprite(static_cast<int>(i) < earned ? "UI/icon_star" : "UI/icon_star_empty");
                // Stars and lock take turns, because the lock sits where the third star is.
                s->node()->SetActive(!locked);
            }
        if (Node* l = lock.Get()) l->SetActive(locked);
    }
};

// Everything that moves or answers a tap in the gallery.
class GalleryController : public eng::Component, public eng::ListViewDelegate {
    GLOAM_COMPONENT(GalleryController)
public:
    // The Build functions further down fill in these references. Each use checks its reference
    // first, so a widget that is not there is skipped.
    eng::Ref<eng::Text> status;
    eng::Ref<eng::Image> loadingFill;
    eng::Ref<eng::Text> loadingText;
    eng::Ref<eng::Image> reviveRing;
    eng::Ref<eng::Text> reviveCount;
    eng::Ref<eng::Image> beatRing;
    std::vector<eng::Ref<eng::Image>> beatDots;
    eng::Ref<eng::Image> starFill;
    eng::Ref<eng::ListView> list;
    eng::Ref<Node> rowTemplate;
    eng::Ref<GalleryPopup> popup;
    std::vector<eng::Ref<eng::Image>> pageDots;
    eng::Ref<eng::Text> pageLabel;
    eng::Ref<eng::ScrollRect> listScroll;
    // Kept here and not in the button's listener, so the count carries on from tap to tap.
    int shopTaps = 0;

    void Say(const std::string& s) {
        if (auto* t = status.Get()) t->text = s;
    }
    void OpenPopup(const std::string& heading, const std::string& body) {
        if (auto* p = popup.Get()) p->Open(heading, body);
    }
    // Takes a zero-based page: page 0 lights the first dot and writes "1 / 5". All the dots are
    // repainted, so the one lit before goes back to grey and to normal size.
    void ShowPage(int page) {
        for (size_t i = 0; i < pageDots.size(); ++i)
            if (auto* d = pageDots[i].Get()) {
                bool on = static_cast<int>(i) == page;
                d->color = on ? kOrangeDark : Color(0, 0, 0, 0.2f);
                d->node()->SetLocalScale(on ? eng::Vec3{1.3f, 1.3f, 1} : eng::Vec3{1, 1, 1});
            }
        if (auto* t = pageLabel.Get()) t->text = std::to_string(page + 1) + " / " + std::to_string(std::size(kThemes));
    }

    // ListViewDelegate
    int NumberOfCells(eng::ListView&) override { return kLevelCount; }
    float CellSize(eng::ListView&, int) override { return kRowHeight; }
    // Gets a view made from the template, names it, fills it for this index and wires its button
    // if that has not been done yet. Returns null when the template or the view cannot be had.
    Node* CellView(eng::ListView& lv, int dataIndex, int) override {
        Node* t = rowTemplate.Get();
        if (!t) return nullptr;
        Node* view = lv.GetCellView(*t);
        if (!view) return nullptr;
        view->name = "Level " + std::to_string(dataIndex + 1);
        // Has to run on each request, as a recycled view still shows the level it had before.
        if (auto* row = view->GetComponent<GalleryLevelRow>()) row->Show(dataIndex);
        // A recycled view keeps its button; only the first use wires it.
        if (auto* b = view->GetComponent<eng::Button>(); b && b->onClick.ListenerCount() == 0) {
            // The button can outlive the controller or the row, so the listener holds Refs and
            // checks both when the tap comes.
            eng::Ref<eng::Component> self(this);
            eng::Ref<Node> v(view);
            b->onClick.AddListener([self, v] {
                auto* c = static_cast<GalleryController*>(self.Get());
                auto* row = v ? v->GetComponent<GalleryLevelRow>() : nullptr;
                if (!c || !row) return;
                // Read at the time of the tap, not captured from dataIndex above. The listener is
                // added once, but the view moves on: a row wired for level 3 may show level 40
                // later, and a captured index would still open level 3.
                int level = row->dataIndex + 1;
                if (level > GalleryLevelRow::kUnlocked) {
                    c->Say("Level " + std::to_string(level) + " is locked");
                    return;
                }
                c->OpenPopup(
                    "Level " + std::to_string(level),
                    "Ready to swing?\n<size=34>Row " + std::to_string(row->dataIndex) + " of the recycled list</size>");
            });
        }
        return view;
    }

    void Update() override {
        // All the animation below is worked out afresh from this one clock, so there is no
        // progress to store or reset. Unscaled time keeps it running whatever the game's time
        // scale is.
        float t = eng::Time::unscaledTime();
        // The loading bar fills over 4 s and starts again.
        float load = std::fmod(t / 4.0f, 1.0f);
        // At t = 5 s this is 5 / 4 = 1.25, of which the remainder 0.25 is shown: a quarter of the
        // bar on its second run.
        if (auto* f = loadingFill.Get()) f->SetFillAmount(load);
        // The cast drops the fraction, so the text runs from 0% to 99% and then starts again
        // without reaching 100%.
        if (auto* l = loadingText.Get()) l->text = "Loading " + std::to_string(static_cast<int>(load * 100)) + "%";
        // The revive ring empties over 5 s with the seconds left inside.
        float revive = std::fmod(t, 5.0f);
        // At 1.25 s into the round the ring is 1 - 1.25 / 5 = 0.75 full.
        if (auto* r = reviveRing.Get()) r->SetFillAmount(1 - revive / 5.0f);
        // Counts 5, 4, 3, 2, 1 and back to 5. The remainder stays below 5, so 0 does not appear;
        // at 1.25 s it shows 5 - 1 = 4.
        if (auto* c = reviveCount.Get()) c->text = std::to_string(5 - static_cast<int>(revive));
        // The beat ring goes round once a bar of four beats at 120 BPM.
        float bar = std::fmod(t, 2.0f) / 2.0f;
        if (auto* b = beatRing.Get()) b->SetFillAmount(bar);
        // The bar value stays below 1, which gives a beat from 0 to 3, each lasting 0.5 s. At 1.2
        // s into the bar it is 0.6 * 4 = 2.4, so beat 2, and dots 0, 1 and 2 are lit.
        int beat = static_cast<int>(bar * 4);
        for (size_t i = 0; i < beatDots.size(); ++i)
            if (auto* d = beatDots[i].Get()) d->color = static_cast<int>(i) <= beat ? kGreen : Color(0, 0, 0, 0.18f);
        // The star fills from the bottom.
        if (auto* s = starFill.Get()) s->SetFillAmount(0.5f + 0.5f * std::sin(t * 1.7f));
    }
};

GLOAM_DEFINE_COMPONENT(GalleryPopup)
GLOAM_DEFINE_COMPONENT(GalleryLevelRow)
GLOAM_DEFINE_COMPONENT(GalleryController)

// ---- the screen ----------------------------------------------------------------

void BuildHeader(Node* root) {
    // The arguments after the name are the two anchors, the position, the size and the pivot. With
    // anchors on both sides the size adds to the parent's: 24 here makes the bar reach 12 units
    // past either edge of the screen.
    Node* bar = Ui::Create(root, "Header", {0, 1}, {1, 1}, {0, 6}, {24, 150}, {0.5f, 1});
    Ui::AddImage(bar, "UI/bar_frame", kWhite, eng::ImageType::Sliced)->pixelsPerUnitMultiplier = 0.6f;
    Node* title = Ui::Fill(bar, "Title", 10);
    Ui::AddText(title, "UI <color=#ffd23f>Gallery</color>", 66, kWhite, 6, kPurpleDeep);
    Ui::IconButton(bar, "Settings", Look("blue", kInk, 1.1f), "UI/icon_settings", {0, 0.5f}, {90, 8}, 104);
    Node* coins = Ui::Create(bar, "Coins", {1, 0.5f}, {1, 0.5f}, {-40, 8}, {230, 74}, {1, 0.5f});
    Ui::AddImage(coins, "UI/bar_frame", kWhite, eng::ImageType::Sliced);
    Node* coin = Ui::Create(coins, "Icon", {0, 0.5f}, {0, 0.5f}, {6, 0}, {84, 84}, {0.5f, 0.5f});
    Ui::AddImage(coin, "UI/icon_coin")->preserveAspect = true;
    // Stretched over the 230 wide box, less 60 and moved 26 to the right, so the number has the
    // space from 56 to 226. The coin ends at 48 and stays clear of it.
    Node* amount = Ui::Create(coins, "Amount", {0, 0}, {1, 1}, {26, 2}, {-60, 0}, {0.5f, 0.5f});
    Ui::AddText(amount, "12,480", 40, kYellow, 3, kInk);
}

void BuildButtons(Node* root, GalleryController* gc) {
    // The panels are stacked by hand with gaps of 20: this one starts at 176 and is 290 high, so
    // the next starts at 176 + 290 + 20 = 486. Changing a height means moving all the panels below
    // it.
    Node* body = Ui::Panel(root, "Buttons", "Buttons", kPanel, {0, 1}, {1, 1}, {0, -176}, {-40, 290}, {0.5f, 1});
    eng::Ref<eng::Component> ctl(gc);
    // Turns a function that takes the controller into a listener without arguments. The controller
    // is looked up at each tap and the call is dropped if it is gone. The static_cast holds
    // because ctl is made from gc.
    auto with = [ctl](auto fn) {
        return [ctl, fn] {
            if (auto* c = static_cast<GalleryController*>(ctl.Get())) fn(*c);
        };
    };
    // Four buttons centred on the panel: a step is 232 + 16 = 248, so they stand at -372, -124,
    // 124 and 372.
    float w = 232, gap = 16, x0 = -1.5f * (w + gap);
    Ui::PillButton(body, "Play", Look("green", kGreen), "PLAY", "UI/icon_play", {x0, 34}, {w, 112})
        ->onClick.AddListener(with([](GalleryController& c) {
            c.OpenPopup("Level 37",
                        "You collected <color=#c0601e><b>every coin</b></color>!\n<size=34>The popup scales in with "
                        "out-expo</size>");
        }));
    Ui::PillButton(body, "Shop", Look("orange", kOrangeDark), "SHOP", "UI/icon_shop", {x0 + (w + gap), 34}, {w, 112})
        ->onClick.AddListener(with([](GalleryController& c) {
            ++c.shopTaps;
            c.Say("SHOP tapped " + std::to_string(c.shopTaps) + (c.shopTaps == 1 ? " time" : " times"));
        }));
    Ui::PillButton(body, "Jump", Look("blue", kBlueDark), "GO 60", "UI/icon_next", {x0 + 2 * (w + gap), 34}, {w, 112})
        ->onClick.AddListener(with([](GalleryController& c) {
            // The list counts from 0, so index 59 is level 60.
            if (auto* l = c.list.Get()) l->JumpToDataIndex(59, 0.5f, 0.5f);
            c.Say("Jumped the list to level 60");
        }));
    eng::Button* locked = Ui::PillButton(body, "Locked", Look("grey", kGreyDark), "LOCKED", "UI/icon_lock",
                                         {x0 + 3 * (w + gap), 34}, {w, 112});
    locked->interactable = false;
    // The message is there to show a failure: it would turn up in the status line if a button that
    // is not interactable did pass on a click.
    locked->onClick.AddListener(with([](GalleryController& c) { c.Say("a disabled button never clicks"); }));
    Node* status = Ui::At(body, "Status", {0, -70}, {960, 56});
    // Say writes to this text, so the switches, tabs, rows and popup all report in this one line.
    gc->status = Ui::AddText(status, "Tap a button, flip a switch, drag the list or the strip", 34, kInk);
}

void BuildToggles(Node* root, GalleryController* gc) {
    Node* body =
        Ui::Panel(root, "Toggles", "Switches and tabs", kPanel, {0, 1}, {1, 1}, {0, -486}, {-40, 220}, {0.5f, 1});
    eng::Ref<eng::Component> ctl(gc);
    // Two on/off switches, each with its icon.
    const char* names[] = {"Sound", "Music"};
    // Goes with `names` by index, as does the count of 2 in the loop.
    const char* icons[] = {"UI/icon_sound", "UI/icon_music"};
    for (int i = 0; i < 2; ++i) {
        // The switches are centred on -390 and -140; in each the icon stands 70 to the left and
        // the switch 50 to the right.
        float x = -390 + i * 250;
        Node* icon = Ui::At(body, std::string(names[i]) + "Icon", {x - 70, 0}, {76, 76});
        Ui::AddImage(icon, icons[i], kBlueDark)->preserveAspect = true;
        Node* sw = Ui::At(body, names[i], {x + 50, 0}, {140, 72});
        Ui::AddImage(sw, "", Color(1, 1, 1, 0));  // takes the taps over the whole switch
        auto* toggle = sw->AddComponent<eng::Toggle>();
        // The On and Off looks built below show the state, so the toggle needs no tint or other
        // transition of its own.
        toggle->transition = eng::SelectableTransition::None;
        toggle->isOn = i == 0;
        // Builds both looks at full size on top of each other and gives them to the toggle as
        // graphic and offGraphic, one for each state.
        for (bool on : {true, false}) {
            Node* look = Ui::Fill(sw, on ? "On" : "Off");
            Ui::AddImage(look, on ? "UI/button_green" : "UI/button_grey", kWhite, eng::ImageType::Sliced)
                ->pixelsPerUnitMultiplier = 1.7f;
            // The knob hangs on the right edge when on and on the left when off, 34 units in. On
            // the 140 wide switch its centre is at 106 or at 34.
            Node* knob = Ui::Create(look, "Knob", {on ? 1.0f : 0.0f, 0.5f}, {on ? 1.0f : 0.0f, 0.5f},
                                    {on ? -34.0f : 34.0f, 3}, {50, 50}, {0.5f, 0.5f});
            Ui::AddImage(knob, "UI/ring", kWhite);
            Ui::AddImage(Ui::At(knob, "Fill", {0, 0}, {64, 64}), "UI/dot", kWhite);
            (on ? toggle->graphic : toggle->offGraphic) = look;
        }
        std::string name = names[i];
        toggle->onValueChanged.AddListener([ctl, name](bool on) {
            if (auto* c = static_cast<GalleryController*>(ctl.Get())) c->Say(name + (on ? " on" : " off"));
        });
    }
    // Three tabs, exactly one on.
    Node* tabs = Ui::At(body, "Tabs", {250, 0}, {480, 80});
    auto* group = tabs->AddComponent<eng::ToggleGroup>();
    const char* tabNames[] = {"Hands", "Arms", "Themes"};
    for (int i = 0; i < 3; ++i) {
        // Centres at -160, 0 and 160 with a width of 154 leave 6 units between neighbouring tabs.
        Node* tab = Ui::At(tabs, tabNames[i], {-160.0f + 160 * i, 0}, {154, 80});
        Ui::AddImage(tab, "", Color(1, 1, 1, 0));
        auto* t = tab->AddComponent<eng::Toggle>();
        t->transition = eng::SelectableTransition::None;
        t->group = group;
        // Starts with just the first tab on, which agrees with the rule of the group.
        t->isOn = i == 0;
        for (bool on : {true, false}) {
            Node* look = Ui::Fill(tab, on ? "On" : "Off");
            Ui::AddImage(look, on ? "UI/button_orange" : "UI/button_grey", kWhite, eng::ImageType::Sliced)
                ->pixelsPerUnitMultiplier = 1.9f;
            Ui::AddText(Ui::Fill(look, "Text", 6), tabNames[i], 32, kWhite, 3, on ? kOrangeDark : kGreyDark);
            (on ? t->graphic : t->offGraphic) = look;
        }
        std::string name = tabNames[i];
        // Changing tabs turns one on and another off. Only the one that turns on reports, so the
        // status line names the new tab whichever of the two is told first.
        t->onValueChanged.AddListener([ctl, name](bool on) {
            if (auto* c = static_cast<GalleryController*>(ctl.Get()); c && on) c->Say("Tab: " + name);
        });
    }
}

void BuildTexts(Node* root) {
    Node* body = Ui::Panel(root, "Texts", "Text", kPanel, {0, 1}, {1, 1}, {0, -726}, {-40, 300}, {0.5f, 1});
    Ui::AddText(Ui::At(body, "Outlined", {0, 66}, {960, 70}), "LEVEL COMPLETE!", 58, kYellow, 6, kOrangeDark);
    Ui::AddText(Ui::At(body, "Rich", {0, 4}, {960, 56}),
                "<b>Rich</b> text: <color=#f0505a>red</color>, <color=#2f8a45>green</color>, <size=48>big</size> and "
                "<size=26>small</size>",
                34, kInk);
    // Room names: the display font has no Chinese glyphs, so these come from the fallback.
    Ui::AddText(Ui::At(body, "Fallback", {0, -58}, {960, 60}),
                "Rooms: <color=#2a5fb0>客厅</color> · <color=#9d74f0>卧室</color> · <color=#c0601e>厨房</color>", 38,
                kInk);
}

void BuildFills(Node* root, GalleryController* gc) {
    // Takes the left half of the row and the level list takes the right. Each stops 10 units short
    // of the middle, which leaves the usual gap of 20.
    Node* body = Ui::Panel(root, "Fills", "Filled images", kPanel, {0, 1}, {0.5f, 1}, {20, -1046}, {-30, 520}, {0, 1});
    // The loading bar: a frame with a horizontally filled bar inside.
    Node* frame = Ui::At(body, "LoadingBar", {0, 150}, {430, 56});
    Ui::AddImage(frame, "UI/bar_frame", kWhite, eng::ImageType::Sliced);
    Node* fill = Ui::Fill(frame, "Fill", 7);
    eng::Image* bar = Ui::AddImage(fill, "UI/bar_fill", kWhite, eng::ImageType::Filled);
    bar->fillMethod = eng::FillMethod::Horizontal;
    gc->loadingFill = bar;
    gc->loadingText = Ui::AddText(Ui::At(body, "LoadingText", {0, 96}, {430, 44}), "Loading 0%", 30, kBlueDark);

    // Three round fills side by side.
    struct Ring {
        const char* name;
        float x;
        Color color;
    };
    // Only the two radial fills are in the table. The star fills upwards and needs a picture of
    // its own, so it is built after the loop.
    const Ring rings[] = {{"Revive", -145, Color::FromBytes(240, 80, 90)}, {"Beat", 0, Color::FromBytes(106, 203, 92)}};
    for (const Ring& r : rings) {
        Node* holder = Ui::At(body, r.name, {r.x, -56}, {140, 140});
        // A faint full ring under the coloured one, so the part not filled can still be seen.
        Ui::AddImage(holder, "UI/ring", Color(0, 0, 0, 0.12f));
        eng::Image* ring = Ui::AddImage(Ui::Fill(holder, "Fill"), "UI/ring", r.color, eng::ImageType::Filled);
        ring->fillMethod = eng::FillMethod::Radial360;
        ring->fillOrigin = static_cast<int>(eng::Origin360::Top);
        Ui::AddText(Ui::At(body, std::string(r.name) + "Caption", {r.x, -150}, {150, 40}), r.name, 28, kInk);
        // The name is node name, caption and selector in one: renaming "Revive" in the table
        // without changing it here would send that ring down the beat branch.
        if (std::string(r.name) == "Revive") {
            gc->reviveRing = ring;
            gc->reviveCount = Ui::AddText(Ui::Fill(holder, "Count"), "5", 56, r.color, 4, kInk);
        } else {
            gc->beatRing = ring;
            for (int i = 0; i < 4; ++i) {
                Node* dot = Ui::At(holder, "Beat" + std::to_string(i), {-27.0f + 18 * i, 0}, {16, 16});
                // Update lights the dots by their index, so they must be added from left to right.
                // The colour is the same as the unlit one there.
                gc->beatDots.push_back(eng::Ref<eng::Image>(Ui::AddImage(dot, "UI/dot", Color(0, 0, 0, 0.18f))));
            }
        }
    }
    Node* star = Ui::At(body, "Star", {145, -56}, {130, 130});
    // The empty star lies under the full one in the same square, and both keep their aspect, so
    // the outlines meet while the upper one fills.
    Ui::AddImage(star, "UI/icon_star_empty")->preserveAspect = true;
    eng::Image* starFill = Ui::AddImage(Ui::Fill(star, "Fill"), "UI/icon_star", kWhite, eng::ImageType::Filled);
    starFill->fillMethod = eng::FillMethod::Vertical;
    starFill->preserveAspect = true;
    gc->starFill = starFill;
    Ui::AddText(Ui::At(body, "StarCaption", {145, -150}, {150, 40}), "Star", 28, kInk);
}

void BuildList(Node* root, GalleryController* gc) {
    Node* body = Ui::Panel(root, "Levels", "120 levels", kPanel, {0.5f, 1}, {1, 1}, {-20, -1046}, {-30, 520}, {1, 1});
    Node* view = Ui::Fill(body, "Viewport", 2);
    Ui::AddImage(view, "", Color::FromBytes(255, 231, 196));
    eng::ListView* lv = Ui::AddList(view);
    lv->paddingStart = lv->paddingEnd = 8;

    // The row template: a card, the number in a badge, a caption, three stars, a lock.
    Node* row = Ui::Create(view, "RowTemplate", {0, 1}, {1, 1}, {0, 0}, {0, kRowHeight}, {0.5f, 1});
    Ui::AddImage(row, "", Color(1, 1, 1, 0));
    auto* cell = row->AddComponent<GalleryLevelRow>();
    auto* button = row->AddComponent<eng::Button>();
    button->pressScale = 0.97f;
    Node* card = Ui::Fill(row, "Card", 6);
    Ui::AddImage(card, "UI/panel", kWhite, eng::ImageType::Sliced)->pixelsPerUnitMultiplier = 3.2f;
    // The row's own image is fully transparent, so the button is given the card as the picture it
    // acts on.
    button->targetGraphic = card->GetComponent<eng::Image>();
    Node* badge = Ui::Create(card, "Badge", {0, 0.5f}, {0, 0.5f}, {50, 2}, {70, 70}, {0.5f, 0.5f});
    Ui::AddImage(badge, "UI/button_blue", kWhite, eng::ImageType::Sliced)->pixelsPerUnitMultiplier = 1.8f;
    cell->number = Ui::AddText(Ui::Fill(badge, "Number", 4), "1", 34, kWhite, 3, kBlueDark);
    Node* caption = Ui::Create(card, "Caption", {0, 0}, {1, 1}, {100, 0}, {-120, 0}, {0, 0.5f});
    // These three lines replace the anchors, size and position passed to Create. The caption now
    // runs from 100 units to 55% of the card's width; on a card 400 wide that is from 100 to 220,
    // which keeps it off the stars.
    caption->GetComponent<eng::RectTransform>()->anchorMax = {0.55f, 1};
    caption->GetComponent<eng::RectTransform>()->sizeDelta = {-100, 0};
    caption->GetComponent<eng::RectTransform>()->anchoredPosition = {100, 0};
    cell->caption = Ui::AddText(caption, "Level 1", 32, kInk, 0, kInk, eng::UiTextAnchor::MiddleLeft);
    for (int i = 0; i < 3; ++i) {
        // The stars stand 150, 104 and 58 units in from the right edge. The lock, at 60, covers
        // the place of the last one, so Show displays either the stars or the lock.
        Node* s = Ui::Create(card, "Star" + std::to_string(i), {1, 0.5f}, {1, 0.5f}, {-150.0f + 46 * i, 2}, {44, 44},
                             {0.5f, 0.5f});
        cell->stars.push_back(eng::Ref<eng::Image>(Ui::AddImage(s, "UI/icon_star")));
    }
    Node* lock = Ui::Create(card, "Lock", {1, 0.5f}, {1, 0.5f}, {-60, 2}, {52, 52}, {0.5f, 0.5f});
    Ui::AddImage(lock, "UI/icon_lock")->preserveAspect = true;
    cell->lock = lock;
    // The template is there to be copied and must not show up as a row itself.
    row->SetActive(false);

    // Has to be set before ReloadData below, because CellView returns null as long as there is no
    // template.
    gc->rowTemplate = row;
    gc->list = lv;
    gc->listScroll = lv->scrollRect();
    lv->SetDelegate(gc, gc);
    lv->ReloadData();
}

void BuildStrip(Node* root, GalleryController* gc) {
    Node* body = Ui::Panel(root, "Themes", "Scroll snap", kPanel, {0, 1}, {1, 1}, {0, -1586}, {-40, 320}, {0.5f, 1});
    // Leaves 90 units free on either side. The arrow buttons, 78 wide and centred 40 from the
    // edge, end at 79 and so stay outside the strip.
    Node* view = Ui::Create(body, "Viewport", {0, 0}, {1, 1}, {0, 22}, {-180, -44}, {0.5f, 0.5f});
    Ui::AddImage(view, "", Color(1, 1, 1, 0));
    view->AddComponent<eng::RectMask>();
    Node* content = Ui::Create(view, "Content", {0, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 0.5f});
    for (size_t i = 0; i < std::size(kThemes); ++i) {
        Node* page = Ui::Create(content, kThemes[i], {0, 0}, {0, 1}, {0, 0}, {100, 0}, {0, 0.5f});
        Node* card = Ui::Fill(page, "Card", 8);
        Ui::AddImage(card, "UI/panel", Color::FromBytes(255, 255, 255), eng::ImageType::Sliced)
            ->pixelsPerUnitMultiplier = 2.4f;
        Node* pic = Ui::Create(card, "Picture", {0, 0}, {0, 1}, {20, 0}, {250, -36}, {0, 0.5f});
        Ui::AddImage(pic, "Themes/" + std::string(kThemes[i]))->preserveAspect = true;
        // The name has the upper half of the card and the hint the lower. Both start 310 units
        // from the left, clear of the picture, which ends at 270.
        Node* name = Ui::Create(card, "Name", {0, 0.5f}, {1, 1}, {150, -4}, {-320, -20}, {0.5f, 0.5f});
        Ui::AddText(name, kThemeTitles[i], 56, kWhite, 5, kPurple);
        Node* hint = Ui::Create(card, "Hint", {0, 0}, {1, 0.5f}, {150, 8}, {-320, -16}, {0.5f, 0.5f});
        Ui::AddText(hint, "Drag or swipe: the strip settles on the nearest page", 28, kInk);
    }
    auto* sr = view->AddComponent<eng::ScrollRect>();
    sr->content = content->GetComponent<eng::RectTransform>();
    // Sideways only; the level list is the one that scrolls up and down.
    sr->vertical = false;
    auto* snap = view->AddComponent<eng::ScrollSnap>();
    snap->snapEase = eng::Ease::OutCubic;

    eng::Ref<eng::Component> snapRef(snap);
    Ui::IconButton(body, "Previous", Look("orange", kInk, 1.1f), "UI/icon_back", {0, 0.5f}, {40, 20}, 78)
        ->onClick.AddListener([snapRef] {
            if (auto* s = static_cast<eng::ScrollSnap*>(snapRef.Get())) s->PreviousPage();
        });
    Ui::IconButton(body, "Next", Look("orange", kInk, 1.1f), "UI/icon_next", {1, 0.5f}, {-40, 20}, 78)
        ->onClick.AddListener([snapRef] {
            if (auto* s = static_cast<eng::ScrollSnap*>(snapRef.Get())) s->NextPage();
        });
    Node* dots = Ui::Create(body, "Dots", {0.5f, 0}, {0.5f, 0}, {0, -6}, {200, 30}, {0.5f, 0});
    for (size_t i = 0; i < std::size(kThemes); ++i) {
        Node* d = Ui::At(dots, "Dot" + std::to_string(i), {-60.0f + 30 * i, 0}, {22, 22});
        // One dot for each page in page order, since ShowPage finds them by index.
        gc->pageDots.push_back(eng::Ref<eng::Image>(Ui::AddImage(d, "UI/dot", Color(0, 0, 0, 0.2f))));
    }
    Node* page = Ui::Create(body, "Page", {1, 0}, {1, 0}, {-30, -6}, {140, 30}, {1, 0});
    gc->pageLabel = Ui::AddText(page, "1 / 5", 26, kGreyDark, 0, kInk, eng::UiTextAnchor::MiddleRight);
    eng::Ref<eng::Component> ctl(gc);
    snap->onPageChanged.AddListener([ctl](int page) {
        if (auto* c = static_cast<GalleryController*>(ctl.Get())) c->ShowPage(page);
    });
    // The dots are all created unlit, so the first page is marked by hand. This must come after
    // the dots and the label have been stored.
    gc->ShowPage(0);
}

void BuildPopup(eng::Scene& scene, GalleryController* gc) {
    eng::Canvas* canvas = eng::Canvas::Create(scene, "PopupCanvas", 10);
    Node* popup = Ui::Fill(canvas->node(), "Popup");
    Ui::AddImage(popup, "", Color(0.08f, 0.06f, 0.16f, 0.62f));  // dims and blocks the gallery
    // Open and Close both take the group from this node and return without animating if it is
    // missing.
    popup->AddComponent<eng::CanvasGroup>();
    auto* pc = popup->AddComponent<GalleryPopup>();
    Node* panel = Ui::At(popup, "Panel", {0, 40}, {820, 780});
    Ui::AddImage(panel, "UI/panel", kWhite, eng::ImageType::Sliced);
    pc->panel = panel;
    Node* ribbon = Ui::Create(panel, "Title", {0, 1}, {1, 1}, {0, 30}, {-40, 120}, {0.5f, 1});
    Ui::AddImage(ribbon, "UI/panel_header", kWhite, eng::ImageType::Sliced);
    // Stands in until the first Open, which replaces it along with the empty message below.
    pc->title = Ui::AddText(Ui::Fill(ribbon, "Text", 8), "Level 37", 58, kWhite, 5, kOrangeDark);
    for (int i = 0; i < 3; ++i) {
        // The middle star is larger and sits 30 units higher than the two beside it.
        bool middle = i == 1;
        Node* s = Ui::At(panel, "Star" + std::to_string(i), {-170.0f + 170 * i, middle ? 170.0f : 140.0f},
                         {middle ? 190.0f : 150.0f, middle ? 190.0f : 150.0f});
        Ui::AddImage(s, "UI/icon_star")->preserveAspect = true;
    }
    pc->message = Ui::AddText(Ui::At(panel, "Message", {0, -20}, {680, 170}), "", 42, kInk);
    Node* reward = Ui::At(panel, "Reward", {0, -140}, {300, 70});
    Ui::AddImage(reward, "UI/bar_frame", kWhite, eng::ImageType::Sliced);
    Ui::AddImage(Ui::At(reward, "Coin", {-130, 0}, {90, 90}), "UI/icon_coin")->preserveAspect = true;
    Ui::AddText(Ui::Fill(reward, "Amount", 4), "+ 150", 40, kYellow, 3, kInk);
    eng::Ref<eng::Component> popRef(pc);
    eng::Ref<eng::Component> ctl(gc);
    // Shared by REPLAY and the cross. NEXT has a listener of its own because it also writes to the
    // status line.
    auto close = [popRef] {
        if (auto* p = static_cast<GalleryPopup*>(popRef.Get())) p->Close();
    };
    Ui::PillButton(panel, "Replay", Look("blue", kBlueDark), "REPLAY", "UI/icon_replay", {-170, -270}, {300, 120})
        ->onClick.AddListener(close);
    Ui::PillButton(panel, "Next", Look("green", kGreen), "NEXT", "UI/icon_next", {170, -270}, {300, 120})
        ->onClick.AddListener([popRef, ctl] {
            if (auto* p = static_cast<GalleryPopup*>(popRef.Get())) p->Close();
            if (auto* c = static_cast<GalleryController*>(ctl.Get())) c->Say("NEXT: on to the next level");
        });
    Ui::IconButton(panel, "Close", Look("red", kInk, 1.1f), "UI/icon_close", {1, 1}, {-30, -20}, 100)
        ->onClick.AddListener(close);
    gc->popup = pc;
    // Done last, once everything inside is built and wired. The popup starts closed and Open
    // activates it.
    popup->SetActive(false);
}

void BuildGallery(eng::Scene& scene) {
    Node* root = Ui::NewScreen(scene, "Canvas", kPurple);
    // A soft sky of sparkles behind everything.
    for (int i = 0; i < 26; ++i) {
        // Scattered by remainders, not by chance, so the sky looks the same on each run. For i =
        // 3, x is 1191 % 1000 - 500 = -309, y is 2199 % 1800 - 900 = -501, and the size below is
        // 18 + 39 % 30 = 27.
        float x = std::fmod(i * 397.0f, 1000.0f) - 500, y = std::fmod(i * 733.0f, 1800.0f) - 900;
        float s = 18 + (i * 13) % 30;
        auto* sp = Ui::AddImage(Ui::At(root, "Sparkle", {x, y}, {s, s}), "UI/spark", Color(1, 1, 1, 0.18f));
        // Decoration must not catch taps meant for the widgets.
        sp->raycastTarget = false;
    }
    Node* ctlNode = scene.CreateNode("Gallery");
    // Has to exist before the builders run: they store their widgets in it and take Refs to it for
    // their listeners.
    auto* gc = ctlNode->AddComponent<GalleryController>();

    BuildHeader(root);
    BuildButtons(root, gc);
    BuildToggles(root, gc);
    BuildTexts(root);
    BuildFills(root, gc);
    BuildList(root, gc);
    BuildStrip(root, gc);
    // The buttons wired earlier can still open this popup, because OpenPopup looks it up at the
    // time of the tap.
    BuildPopup(scene, gc);
}

}  // namespace

namespace app {

// Only hands over the builder under the name used on the command line; no node is created here.
void RegisterUiSample() { eng::SampleRegistry::Add("ui", "every UI widget on one screen, working with the mouse", BuildGallery); }

}  // namespace app
