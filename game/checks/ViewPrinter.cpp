/*
 * Watches the running game once a frame and writes changes in it to stdout as "view:" lines.
 * Register wraps the main scene's builder and, when the option is given, hangs one Printer on the
 * application's frame hook. From there Frame compares the current level, popups, hands, framing
 * and button places with what it remembers from earlier frames, and speaks on a difference. A new
 * level goes through Start, which clears the per-level memory before printing the opening facts,
 * while the button memory carries over.
 */
#include "game/checks/ViewPrinter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/CommandLine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/ScreenMapping.h"
#include "engine/platform/Application.h"
#include "engine/platform/RunMode.h"
#include "engine/platform/Screen.h"
#include "engine/render/LineRenderer.h"
#include "engine/scenario/Probes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/checks/RegisterGameChecks.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/HandController.h"
#include "game/puzzle/HandTutorial.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/PlayerController.h"
#include "game/menu/ComingSoonPopup.h"
#include "game/shop/GifPopup.h"
#include "game/shop/OptimalChoicePopup.h"
#include "game/results/RateController.h"
#include "game/results/RatePopup.h"
#include "game/screens/UIController.h"
#include "game/results/WinPopup.h"
#include "sdk/AdCard.h"
#include "sdk/SdkOverlay.h"

using eng::Vec2;

namespace {

// The popups that can stand between the pointer and the level.
const char* const kPopups[] = {"Gift.open",     "Revive.open", "Rate.open",    "Shop.open",        "CoinShop.open",
                               "Bonus.open",    "Optimal.open", "LevelSelect.open", "Sdk.advertShowing"};

void Say(const std::string& line) {
    // Flushed line by line because stdout into a pipe is normally block-buffered, and a driver
    // would otherwise get the lines late.
    std::printf("view: %s t=%.3f\n", line.c_str(), eng::Time::timeAsDouble());
    std::fflush(stdout);
}

std::string Pt(Vec2 p) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.3f,%.3f", p.x, p.y);
    return buf;
}

// A screen point (origin bottom-left, in the fitted screen) to window pixels.
Vec2 ScreenToWindow(Vec2 s, int winW, int winH) {
    // The scale covers a window whose SDL size differs from the size Screen holds: 1080 against an
    // SDL width of 540 gives kx 0.5. The max keeps a zero size from dividing.
    float kx = static_cast<float>(winW) / static_cast<float>(std::max(1, eng::Screen::windowWidth()));
    float ky = static_cast<float>(winH) / static_cast<float>(std::max(1, eng::Screen::windowHeight()));
    // Flips y, since the screen counts up and the window counts down: height 1000, s.y 900 and top
    // offset 20 give 120, or 60 at ky 0.5.
    return {(s.x + static_cast<float>(eng::Screen::offsetX())) * kx,
            (static_cast<float>(eng::Screen::height()) - s.y + static_cast<float>(eng::Screen::offsetTop())) * ky};
}

// A world point to window pixels (origin top-left): the input service's mapping, backwards.
Vec2 ToWindow(Vec2 world, int winW, int winH) {
    return ScreenToWindow(eng::ScreenMapping::WorldToScreen(world), winW, winH);
}

void WindowSize(int& w, int& h) {
    w = eng::Screen::windowWidth();
    h = eng::Screen::windowHeight();
    if (eng::Application* app = eng::Application::Instance())
        if (SDL_Window* win = app->Window()) SDL_GetWindowSize(win, &w, &h);
}

// Where a shown, tappable button's centre is in the window; false while it is not.
bool ButtonAt(eng::Node* n, Vec2& at) {
    if (!n || !n->ActiveInHierarchy()) return false;
    // A node without a Button still passes; a Button that is present must be interactable.
    if (auto* b = n->GetComponent<eng::Button>(); b && !b->IsInteractable()) return false;
    auto* rt = n->GetComponent<eng::RectTransform>();
    if (!rt) return false;
    int w = 0, h = 0;
    WindowSize(w, h);
    at = ScreenToWindow(rt->ScreenCenter(), w, h);
    return true;
}

// A probe that yields no value, or something other than a bool, counts as not showing.
bool Shows(const char* probe) {
    std::optional<eng::ProbeValue> v = eng::Probes::Read(probe);
    return v && std::holds_alternative<bool>(*v) && std::get<bool>(*v);
}

class Printer {
public:
    void Frame() {
        GameController* gc = GameController::Instance;
        Level* level = gc ? gc->currentLevel() : nullptr;
        // Compared by object and not by level number, so a replay that builds a new Level prints
        // its facts again. Losing the level also lands here and resets the state.
        if (level != alive_.Get()) Start(level);
        // Runs before the level check, so buttons are reported with no level loaded too.
        Buttons();
        if (!level) return;
        Map();
        for (const char* p : kPopups) {
            bool now = Shows(p);
            // Speaks on the change from closed to open; "Gift.open" gives "popup Gift". Start
            // empties the map, so a popup already open when a level begins is announced for that
            // level.
            if (now && !popups_[p]) Say(std::string("popup ") + std::string(p).substr(0, std::string(p).find('.')));
            popups_[p] = now;
        }
        PlayerController* player = level->player.Get();
        HandController* l = player ? player->leftHand.Get() : nullptr;
        HandController* r = player ? player->rightHand.Get() : nullptr;
        bool rest = l && r && gc->IsLive() && !gc->IsLockHande && l->IsKinematic() && r->IsKinematic() && !l->isMove &&
                    !r->isMove && !gc->isMove;
        // The press that took a hand, and the release that let it go.
        if (gc->isMove != moving_) Say(gc->isMove ? "grab" : "release");
        moving_ = gc->isMove;
        // Printed as rest begins, so the hand positions come again after a move has settled.
        if (rest && !rest_) Say("ready left " + Pt(l->Position2D()) + " right " + Pt(r->Position2D()));
        rest_ = rest;
        // ended_ holds this to one line per level until Start clears it.
        if (!ended_ && !gc->IsPlaying) {
            ended_ = true;
            const std::string how = level->Outcome();
            Say("end " + (how.empty() ? std::string("none") : how) + " losses=" + std::to_string(gc->countLose));
        }
    }

private:
    void Start(Level* level) {
        alive_ = level;
        rest_ = ended_ = moving_ = false;
        // Forgetting the last mapping makes Map print it for this level even when unchanged, and
        // before the hints, which are in world points.
        lastMap_.clear();
        popups_.clear();
        if (!level) return;
        Say("level " + std::to_string(GameController::currentLevelID));
        Map();
        const auto& hints = level->listLineHint;
        for (size_t i = 0; i < hints.size(); ++i) {
            std::string line = "hint " + std::to_string(i + 1) + " of " + std::to_string(hints.size());
            for (const eng::Vec3& p : HandTutorial::GetLinePositons(hints[i].Get())) line += " " + Pt(p.xy());
            Say(line);
        }
    }

    // The buttons a player taps to go on: the win popup's next level, the gift's lose-it.
    void Buttons() {
        // Hidden buttons are passed on as null and not skipped, so Button can forget their last
        // place.
        UIController* ui = UIController::Instance;
        WinPopup* win = ui ? ui->winPopup.Get() : nullptr;
        GifPopup* gift = ui ? ui->gifPopup.Get() : nullptr;
        Button("next", win && win->node()->ActiveInHierarchy() ? win->nextButton.Get() : nullptr);
        // The advert's layer exists once an advert has shown; asking for it makes it.
        eng::Node* full = Shows("Sdk.advertShowing") ? sdk::SdkOverlay::Root(sdk::SdkOverlay::Layer::FullScreen) : nullptr;
        sdk::AdCard* card = full ? full->GetComponentInChildren<sdk::AdCard>() : nullptr;
        Button("advertclose", card ? card->node()->FindDeep("Close") : nullptr);
        ComingSoonPopup* soon = ui ? ui->comingSoonPopup.Get() : nullptr;
        eng::Button* ok = soon && soon->node()->ActiveInHierarchy() ? soon->node()->GetComponentInChildren<eng::Button>()
                                                                    : nullptr;
        Button("ok", ok ? ok->node() : nullptr);
        RateController* rc = RateController::Existing();
        RatePopup* rate = rc ? rc->ratePopup.Get() : nullptr;
        Button("ratex", rate && rate->IsOpen() ? rate->btnX.Get() : nullptr);
        OptimalChoicePopup* pack = ui ? ui->optimalChoicePopup.Get() : nullptr;
        Button("optimalx", pack && pack->IsShowing() ? pack->node()->FindDeep("OptimalCloseButton") : nullptr);
        Button("loseit", gift && gift->node()->ActiveInHierarchy() && gift->btnLoseIt.Get()
                             ? gift->btnLoseIt->node()
                             : nullptr);
    }

    void Button(const std::string& name, eng::Node* n) {
        Vec2 at;
        std::string now;
        // Only at full size (the lose-it button grows in from nothing); again whenever it moves.
        if (ButtonAt(n, at) && n->LocalScale().x >= 0.99f) now = Pt(at);
        if (!now.empty() && now != buttons_[name]) Say("button " + name + " " + now);
        // An empty text is stored while the button is hidden, so it is printed again on its return
        // even at the same place.
        buttons_[name] = now;
    }

    void Map() {
        int w = 0, h = 0;
        WindowSize(w, h);
        // Two points are enough for a mapping that scales and shifts each axis by itself. If (0,0)
        // lands on 400,700 and (1,1) on 480,620, the line reads 80 400 -80 700, and world (2,3) is
        // pixel 560,460.
        Vec2 o = ToWindow({0, 0}, w, h), u = ToWindow({1, 1}, w, h);
        char buf[160];
        std::snprintf(buf, sizeof buf, "map %.4f %.4f %.4f %.4f window %d %d", u.x - o.x, o.x, u.y - o.y, o.y, w, h);
        if (buf != lastMap_) {
            lastMap_ = buf;
            Say(buf);
        }
    }

    eng::Ref<Level> alive_;
    bool rest_ = false, ended_ = false, moving_ = false;
    std::string lastMap_;
    std::map<std::string, bool> popups_;
    std::map<std::string, std::string> buttons_;
};

}  // namespace

void ViewPrinter::Register() {
    eng::RunModeRegistry::AddOption("--print-view", "",
                                    "print the world-to-window mapping, the hint paths and the level's state as "
                                    "\"view:\" lines, for window drivers");
    // The game's own scene, with the printer after every frame when asked for.
    auto build = eng::RunModeRegistry::MainScene();
    eng::RunModeRegistry::SetMainScene([build](eng::Scene& scene, const eng::CommandLine& cmd) {
        if (build) build(scene, cmd);
        if (!cmd.Has("--print-view")) return;
        if (eng::Application* app = eng::Application::Instance()) {
            // Shared ownership lets copies of the hook use one Printer, whose memory has to last
            // from frame to frame.
            auto printer = std::make_shared<Printer>();
            app->AddFrameHook([printer](eng::Scene&) { printer->Frame(); });
        }
    });
}

void RegisterViewPrinter() { ViewPrinter::Register(); }
