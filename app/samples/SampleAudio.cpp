// `gloamreach --sample audio`: every sound and song of the bank in a scrolling list,
// each with a button that plays it (effects as one-shots, songs on the music channel),
// and a loop group of four beat loops. A loop switched on joins the group on the
// next 4-second cycle (the first one starts the group at once); switched off, it
// plays to the end of its cycle. The ring shows where the cycle is.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/samples/SampleStyle.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Reflect.h"
#include "app/samples/Samples.h"
#include "engine/core/SampleRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListCell.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ListViewDelegate.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"

namespace {

using eng::Color;
using namespace samplestyle;
using eng::Node;
using eng::Vec2;
using Ui = eng::UiBuilder;

constexpr Color kBlue = Color::FromBytes(75, 159, 242);
constexpr Color kGreen = Color::FromBytes(106, 203, 92);
constexpr Color kGreenDark = Color::FromBytes(47, 138, 69);
constexpr Color kRedDark = Color::FromBytes(163, 48, 61);

// Used by both CellSize and the row template, so the space the list reserves matches the row that
// is drawn.
constexpr float kRowHeight = 96;
// Period turns this into samples for the mixer and Update divides by it for the ring. The panel
// title that says 4 s is plain text and has to be changed along with it.
constexpr double kCycleSeconds = 4.0;  // one bar of the beat mode at 120 BPM, twice over
// One index selects the same loop in kLoops, kLoopNames, members_ and loopStates, so their order
// must agree. The count of four is also fixed in members_ and BuildLoopGroup.
const char* const kLoops[] = {"Music/Beat/drum_1", "Music/Beat/bass_1", "Music/Beat/chords_1", "Music/Beat/melody_1"};
const char* const kLoopNames[] = {"Drums", "Bass", "Chords", "Melody"};

// Null both when there is no audio system and when it is not running, so callers need one check.
// They ask again on each use instead of keeping the pointer, so audio that stops in between simply
// shows up as null.
eng::Mixer* ActiveMixer() {
    eng::AudioSystem* a = eng::AudioSystem::Current();
    return a && a->IsRunning() ? &a->GetMixer() : nullptr;
}

std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f s", s);
    return buf;
}

// A row of the sound list: the kind of sound, its path, its length once loaded, and a
// play button.
class SoundRow : public eng::ListCell {
    GLOAM_COMPONENT_DERIVED(SoundRow, ListCell)
public:
    // BuildSoundList sets these references on the template row. SoundBoard tests each one for null
    // before it writes through it.
    eng::Ref<eng::Text> name;
    eng::Ref<eng::Text> detail;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Image> progress;
    eng::Ref<eng::Button> play;

    static void Reflect(eng::TypeBuilder<SoundRow>& t) {
        t.Field("name", &SoundRow::name)
            .Field("detail", &SoundRow::detail)
            .Field("icon", &SoundRow::icon)
            .Field("progress", &SoundRow::progress)
            .Field("play", &SoundRow::play);
    }
};

// The bank browser and the loop group.
class SoundBoard : public eng::Component, public eng::ListViewDelegate {
    GLOAM_COMPONENT(SoundBoard)
public:
    // A row is known by its position in this list: dataIndex, musicIndex_ and shotIndex_ all point
    // into it. Reordering it while something plays would move the progress band to another row.
    std::vector<std::string> paths;
    eng::Ref<Node> rowTemplate;
    eng::Ref<eng::ListView> list;
    eng::Ref<eng::Text> nowPlaying;
    eng::Ref<eng::Text> clock;
    eng::Ref<eng::Image> cycleRing;
    eng::Ref<eng::Text> cycleText;
    // Filled in loop order by BuildLoopGroup, as are the beat dots, which run clockwise from the
    // top; Update relies on both orders.
    std::vector<eng::Ref<eng::Text>> loopStates;
    std::vector<eng::Ref<eng::Image>> beatDots;

    // Called by a row's play button. It checks the index, the mixer and the clip in turn, reports
    // the outcome in the nowPlaying line, and keeps the voice together with its index so that
    // ShowProgress can tell which row is sounding.
    void PlayPath(int index) {
        if (index < 0 || index >= static_cast<int>(paths.size())) return;
        eng::Mixer* m = ActiveMixer();
        eng::AudioSystem* audio = eng::AudioSystem::Current();
        const std::string& path = paths[static_cast<size_t>(index)];
        if (!m || !audio) {
            Say("No audio running: " + path + " stays silent");
            return;
        }
        eng::ClipPtr clip = audio->Bank().Get(path);
        if (clip->Empty()) {
            Say(path + " could not be loaded (see the log)");
            return;
        }
        // The length is known only once the clip is loaded. Storing it here gives the row its
        // duration text and gives ShowProgress the number it divides by.
        lengths_[path] = clip->Seconds();
        // True only when the path starts with the prefix. A beat loop such as "Music/Beat/drum_1"
        // therefore counts as a song when played from the list, outside the loop group.
        bool song = path.rfind("Music/", 0) == 0;
        if (song) {
            // One song at a time on the music channel; pressing the playing one stops it.
            bool same = musicIndex_ == index && m->IsPlaying(musicVoice_);
            // The test for the same song has to come before this, because the stop and the two
            // resets wipe out what it looks at.
            if (musicVoice_) m->Stop(musicVoice_);
            musicVoice_ = 0;
            musicIndex_ = -1;
            if (same) {
                Say("Stopped " + path);
                return;
            }
            musicVoice_ = m->Play(clip, eng::PlayParams{.channel = eng::Mixer::kMusic, .volume = 0.8f, .loop = true});
            musicIndex_ = index;
        } else {
            // Earlier effects are not stopped, but only the latest voice is remembered, so only
            // its row shows progress.
            shotVoice_ = m->PlayOneShot(clip);
            shotIndex_ = index;
        }
        Say("Playing " + path + "  (" + Seconds(clip->Seconds()) + ")");
        // All visible rows are redrawn, not just the pressed one: that row gains its length, and
        // the row that played before has to lose its band.
        ForVisibleRows([this](SoundRow& r) { ShowRow(r); });
    }

    // Effects are stopped by channel but the song by its own voice, because the beat loops play on
    // the music channel too and stopping that whole channel would silence them.
    void StopAll() {
        if (eng::Mixer* m = ActiveMixer()) {
            m->StopChannel(eng::Mixer::kEffects);
            if (musicVoice_) m->Stop(musicVoice_);
        }
        musicVoice_ = shotVoice_ = 0;
        musicIndex_ = shotIndex_ = -1;
        Say("Stopped every sound (the loops keep going)");
    }

    // Switches one beat loop on or off on the group's cycle.
    void SetLoop(int i, bool on) {
        // Here i must be 0 to 3; it indexes members_ and kLoops unchecked. Starts and stops are
        // both scheduled for a group boundary, so the loops stay in step with each other.
        eng::Mixer* m = ActiveMixer();
        eng::AudioSystem* audio = eng::AudioSystem::Current();
        Member& mem = members_[static_cast<size_t>(i)];
        if (!m || !audio) return;
        if (on) {
            eng::ClipPtr clip = audio->Bank().Get(kLoops[i]);
            if (clip->Empty()) return;
            // One reading serves the whole switch-on, so the test for sounding loops, the start of
            // a new group and the choice of boundary all work from the same moment.
            uint64_t now = m->ScheduleTime();
            bool anyone = std::any_of(std::begin(members_), std::end(members_),
                                      [m, now](const Member& x) { return Sounding(*m, x, now); });
            // Nothing playing: start a fresh group now instead of waiting for a boundary.
            if (!anyone || !m->GroupValid(group_)) {
                // The old group can still be valid though none of its loops sounds any more; it is
                // stopped before the only handle to it is overwritten.
                if (m->GroupValid(group_)) m->StopGroup(group_, now);
                group_ = m->CreateGroup(now);
            }
            // In a running group this is the next whole cycle: with a start at 10 s and a 4 s
            // period, a tap at 15 s is set for 18 s. A group created just now lets its first loop
            // in at once.
            uint64_t at = m->NextBoundary(group_, Period(), now);
            if (Sounding(*m, mem, now)) m->Stop(mem.voice, at);  // the leaving voice hands over on the boundary
            mem.voice = m->Play(
                clip, eng::PlayParams{.channel = eng::Mixer::kMusic, .volume = 0.9f, .at = at, .group = group_});
            // Update counts down to this moment. Clearing leaving matters when a loop is switched
            // on again before it has faded from the group: Sounding must then follow the new voice
            // and not the old end time.
            mem.joinAt = at;
            mem.leaving = false;
        } else if (mem.voice) {
            // The voice plays on to the end of its cycle. The end time is kept because, from here
            // on, Sounding and the countdown go by it. A loop that never got a voice, for instance
            // because its clip was empty, skips this branch.
            uint64_t at = m->NextBoundary(group_, Period(), m->ScheduleTime());
            m->Stop(mem.voice, at);
            mem.leaveAt = at;
            mem.leaving = true;
        }
    }

    // ListViewDelegate
    int NumberOfCells(eng::ListView&) override { return static_cast<int>(paths.size()); }
    float CellSize(eng::ListView&, int) override { return kRowHeight; }
    // Gets a cell made from the template and fills it for one path. dataIndex is written before
    // ShowRow, which looks up the path with it. Without a template the result is null, and a view
    // that has no SoundRow is returned unfilled.
    Node* CellView(eng::ListView& lv, int dataIndex, int) override {
        Node* t = rowTemplate.Get();
        Node* view = t ? lv.GetCellView(*t) : nullptr;
        auto* row = view ? view->GetComponent<SoundRow>() : nullptr;
        if (!row) return view;
        row->dataIndex = dataIndex;
        ShowRow(*row);
        // A cell can come back with its button already wired. A second listener would call
        // PlayPath twice for one tap, and for a song the second call would stop what the first one
        // started.
        if (auto* b = row->play.Get(); b && b->onClick.ListenerCount() == 0) {
            eng::Ref<eng::Component> self(this);
            eng::Ref<eng::Component> cell(row);
            // The handler reads dataIndex when it is clicked, not when it is wired, so a reused
            // cell plays the path it shows now. It keeps references to board and row and checks
            // both before use.
            b->onClick.AddListener([self, cell] {
                auto* board = static_cast<SoundBoard*>(self.Get());
                auto* r = static_cast<SoundRow*>(cell.Get());
                if (board && r) board->PlayPath(r->dataIndex);
            });
        }
        return view;
    }

    // Refreshes what changes with time. Without a mixer it still runs through: the clock says
    // there is no audio, the ring is empty and each loop reads "off".
    void Update() override {
        eng::Mixer* m = ActiveMixer();
        double now = m ? m->ClockSeconds() : 0;
        if (auto* c = clock.Get()) c->text = m ? "clock " + Seconds(now) : "no audio";
        ForVisibleRows([this](SoundRow& r) { ShowProgress(r); });

        // The cycle ring and the state of each loop.
        double phase = 0;
        if (m && m->GroupValid(group_)) {
            double start = static_cast<double>(m->GroupStart(group_)) / eng::Mixer::kSampleRate;
            // Until the group's start is reached the phase stays 0. Five seconds after the start,
            // the remainder is 1 s and the phase 0.25.
            if (now >= start) phase = std::fmod(now - start, kCycleSeconds) / kCycleSeconds;
        }
        if (auto* r = cycleRing.Get()) r->SetFillAmount(static_cast<float>(phase));
        // The phase stays below 1, so the beat runs from 0 to 7. A phase of 0.25 gives beat 2 and
        // lights dots 0, 1 and 2; without a valid group, -1 lights none.
        int beat = m && m->GroupValid(group_) ? static_cast<int>(phase * 8) : -1;
        for (size_t i = 0; i < beatDots.size(); ++i)
            if (auto* d = beatDots[i].Get())
                d->color = static_cast<int>(i) <= beat ? kGreenDark : Color(0, 0, 0, 0.15f);
        // Counts only loops in the plain "playing" state; one that is waiting to join or about to
        // end is left out.
        int playing = 0;
        for (size_t i = 0; i < std::size(kLoops); ++i) {
            Member& mem = members_[i];
            std::string state = "off";
            uint64_t clk = m ? m->Clock() : 0;
            if (m && Sounding(*m, mem, clk)) {
                // Leaving is tested before joining, so a loop switched off while it still waits
                // shows when it ends. The sample counts are unsigned, and the conditions here keep
                // both subtractions from going below zero.
                if (mem.leaving)
                    state = "ends in " + Seconds((mem.leaveAt - std::min(clk, mem.leaveAt)) / 48000.0);
                else if (clk < mem.joinAt)
                    state = "joins in " + Seconds((mem.joinAt - clk) / 48000.0);
                else
                    state = "playing", ++playing;
            }
            // The labels come from BuildLoopGroup, so the size is checked in case there are fewer
            // of them than loops.
            if (i < loopStates.size())
                if (auto* t = loopStates[i].Get()) t->text = state;
        }
        if (auto* t = cycleText.Get()) t->text = std::to_string(playing) + " of 4";
    }

private:
    // The times are sample positions on the mixer's clock, and leaveAt counts only while leaving
    // is true. The voice is not reset when a loop ends, so a nonzero voice alone does not mean
    // that it is heard; ask Sounding.
    struct Member {
        eng::VoiceId voice = 0;
        uint64_t joinAt = 0, leaveAt = 0;
        bool leaving = false;
    };

    // Playing now, or stopped by the game but still heard until its boundary.
    static bool Sounding(const eng::Mixer& m, const Member& x, uint64_t at) {
        if (!x.voice) return false;
        return x.leaving ? at < x.leaveAt : m.IsPlaying(x.voice);
    }
    // The cycle in samples, the unit in which the group's boundaries are worked out.
    int64_t Period() const { return static_cast<int64_t>(kCycleSeconds * eng::Mixer::kSampleRate); }
    void Say(const std::string& s) {
        if (auto* t = nowPlaying.Get()) t->text = s;
    }
    // Visits only the rows the list shows now and skips an index without a view or a SoundRow. It
    // does nothing while list is unset. Rows out of sight need no update, since CellView fills
    // them when they appear.
    template <class Fn>
    void ForVisibleRows(Fn fn) {
        eng::ListView* l = list.Get();
        if (!l) return;
        for (int i : l->ActiveDataIndices())
            if (Node* v = l->CellViewAt(i))
                if (auto* r = v->GetComponent<SoundRow>()) fn(*r);
    }
    // Needs a valid dataIndex in the row. It writes each part afresh, so nothing of the path the
    // cell showed before is left over.
    void ShowRow(SoundRow& row) {
        const std::string& path = paths[static_cast<size_t>(row.dataIndex)];
        bool song = path.rfind("Music/", 0) == 0;
        if (auto* t = row.name.Get()) t->text = path;
        if (auto* i = row.icon.Get()) {
            i->SetSprite(song ? "UI/icon_music" : "UI/icon_sound");
            i->color = song ? Color::FromBytes(157, 116, 240) : kBlue;
        }
        auto it = lengths_.find(path);
        // "Music/Beat/bass_1" becomes "beat loop", another path under Music/ becomes "song", and
        // the rest are "effect". The length is added only once PlayPath has stored it.
        std::string kind = song ? (path.find("/Beat/") != std::string::npos ? "beat loop" : "song") : "effect";
        if (auto* d = row.detail.Get()) d->text = it == lengths_.end() ? kind : kind + " · " + Seconds(it->second);
        ShowProgress(row);
    }
    void ShowProgress(SoundRow& row) {
        eng::Mixer* m = ActiveMixer();
        // A row that is neither the current song nor the latest effect gets voice 0 and so an
        // empty band.
        eng::VoiceId v = row.dataIndex == musicIndex_ ? musicVoice_ : row.dataIndex == shotIndex_ ? shotVoice_ : 0;
        float amount = 0;
        if (m && v && m->IsPlaying(v)) {
            auto it = lengths_.find(paths[static_cast<size_t>(row.dataIndex)]);
            // The length must be known and above zero, because the position is divided by it: 1.5
            // s into a 6 s clip fills a quarter of the band.
            if (it != lengths_.end() && it->second > 0) amount = static_cast<float>(m->PositionSeconds(v) / it->second);
        }
        // Also written when the amount is 0, which clears the band of a finished sound or a reused
        // cell.
        if (auto* p = row.progress.Get()) p->SetFillAmount(amount);
    }

    // Shared by all four loops. SetLoop creates it with the first loop and replaces it once none
    // of them sounds.
    eng::LoopGroup group_;
    Member members_[4];
    // Each voice belongs with the index of the same kind; they are set and reset together, with 0
    // for no voice and -1 for no row.
    eng::VoiceId musicVoice_ = 0, shotVoice_ = 0;
    int musicIndex_ = -1, shotIndex_ = -1;
    // Seconds by path, added by PlayPath, so a sound that has not been played yet has no entry.
    std::map<std::string, double> lengths_;
};

GLOAM_DEFINE_COMPONENT(SoundRow)
GLOAM_DEFINE_COMPONENT(SoundBoard)

void BuildSoundList(Node* root, SoundBoard* board) {
    // The paths must be in the board already, because the title counts them here and ReloadData
    // below asks the board for its rows.
    Node* body = Ui::Panel(root, "Sounds", "Sound bank: " + std::to_string(board->paths.size()) + " sounds", kPanel,
                           {0, 1}, {1, 1}, {0, -176}, {-40, 1080}, {0.5f, 1});
    Node* view = Ui::Create(body, "Viewport", {0, 0}, {1, 1}, {0, 50}, {-4, -104});
    Ui::AddImage(view, "", Color::FromBytes(255, 231, 196));
    eng::ListView* lv = Ui::AddList(view);
    lv->paddingStart = lv->paddingEnd = 6;

    Node* row = Ui::Create(view, "RowTemplate", {0, 1}, {1, 1}, {0, 0}, {0, kRowHeight}, {0.5f, 1});
    auto* cell = row->AddComponent<SoundRow>();
    Node* card = Ui::Fill(row, "Card", 5);
    Ui::AddImage(card, "UI/panel", kWhite, eng::ImageType::Sliced)->pixelsPerUnitMultiplier = 3.2f;
    // How far the sound has played, as a pale band behind the text.
    eng::Image* progress =
        Ui::AddImage(Ui::Fill(card, "Progress", 9), "", Color::FromBytes(106, 203, 92, 90), eng::ImageType::Filled);
    progress->fillMethod = eng::FillMethod::Horizontal;
    progress->fillAmount = 0;
    // The band spans the card, so it is kept from taking pointer hits.
    progress->raycastTarget = false;
    cell->progress = progress;
    Node* icon = Ui::Create(card, "Icon", {0, 0.5f}, {0, 0.5f}, {48, 0}, {54, 54});
    cell->icon = Ui::AddImage(icon, "UI/icon_sound", kBlue);
    cell->icon->preserveAspect = true;
    Node* name = Ui::Create(card, "Name", {0, 0.5f}, {1, 1}, {96, -2}, {-220, -4}, {0, 0.5f});
    cell->name = Ui::AddText(name, "", 32, kInk, 0, kInk, eng::UiTextAnchor::LowerLeft);
    cell->name->wrap = false;
    Node* detail = Ui::Create(card, "Detail", {0, 0}, {1, 0.5f}, {96, 4}, {-220, -8}, {0, 0.5f});
    cell->detail = Ui::AddText(detail, "", 26, kGreyDark, 0, kInk, eng::UiTextAnchor::UpperLeft);
    cell->play = Ui::IconButton(card, "Play", Look("green", kInk, 1.2f), "UI/icon_play", {1, 0.5f}, {-56, 2}, 76);
    // The template only serves as the pattern for cells and must not show up as a row itself.
    row->SetActive(false);

    Node* now = Ui::Create(body, "NowPlaying", {0, 0}, {1, 0}, {-120, 4}, {-280, 50}, {0.5f, 0});
    board->nowPlaying = Ui::AddText(now, "Press a green button to hear a sound", 30, kInk);
    board->nowPlaying->wrap = false;
    board->nowPlaying->bestFit = true;
    board->nowPlaying->maxSize = 30;
    eng::Ref<eng::Component> ref(board);
    auto* stop = Ui::PillButton(body, "StopAll", Look("red", kRedDark), "STOP", "UI/icon_close", {0, 0}, {220, 80});
    Ui::Place(stop->node(), {1, 0}, {1, 0}, {-6, 0}, {220, 80}, {1, 0});
    stop->onClick.AddListener([ref] {
        if (auto* b = static_cast<SoundBoard*>(ref.Get())) b->StopAll();
    });

    board->rowTemplate = row;
    board->list = lv;
    // The template and list references are set before the reload, because CellView has nothing to
    // build from without rowTemplate.
    lv->SetDelegate(board, board);
    lv->ReloadData();
}

void BuildLoopGroup(Node* root, SoundBoard* board) {
    Node* body =
        Ui::Panel(root, "Loops", "Loop group: 4 s cycle", kPanel, {0, 1}, {1, 1}, {0, -1290}, {-40, 610}, {0.5f, 1});
    // The cycle: a ring that goes round once every 4 s, eight beat marks, the count.
    Node* ring = Ui::Create(body, "Cycle", {0, 0.5f}, {0, 0.5f}, {150, 0}, {250, 250});
    Ui::AddImage(ring, "UI/ring", Color(0, 0, 0, 0.12f));
    eng::Image* fill = Ui::AddImage(Ui::Fill(ring, "Fill"), "UI/ring", kGreen, eng::ImageType::Filled);
    fill->fillMethod = eng::FillMethod::Radial360;
    // Starts the ring at the top, where beat mark 0 sits, so the fill and the marks share one
    // origin.
    fill->fillOrigin = static_cast<int>(eng::Origin360::Top);
    board->cycleRing = fill;
    board->cycleText = Ui::AddText(Ui::At(ring, "Count", {0, 10}, {200, 60}), "0 of 4", 44, kInk);
    Ui::AddText(Ui::At(ring, "Caption", {0, -40}, {200, 40}), "playing", 26, kGreyDark);
    for (int i = 0; i < 8; ++i) {
        // Sine for x and cosine for y put mark 0 at the top and go round clockwise: i = 2 is a
        // quarter turn and lands at (150, 0), on the right.
        float a = static_cast<float>(i) / 8 * 6.2831853f;
        Node* d = Ui::At(ring, "Beat" + std::to_string(i), {std::sin(a) * 150, std::cos(a) * 150}, {24, 24});
        board->beatDots.push_back(eng::Ref<eng::Image>(Ui::AddImage(d, "UI/dot", Color(0, 0, 0, 0.15f))));
    }

    // One switch per loop: green while on, grey while off, its state under its name.
    eng::Ref<eng::Component> ref(board);
    for (int i = 0; i < 4; ++i) {
        // Spreads the four switches evenly about the panel's middle: 165, 55, -55 and -165. At 96
        // high they leave gaps of 14.
        float y = 165 - 110.0f * i;
        Node* sw = Ui::Create(body, kLoopNames[i], {0, 0.5f}, {1, 0.5f}, {190, y}, {-420, 96});
        Ui::AddImage(sw, "", Color(1, 1, 1, 0));
        auto* toggle = sw->AddComponent<eng::Toggle>();
        toggle->isOn = false;
        toggle->transition = eng::SelectableTransition::None;
        // Both looks are built up front and handed to the toggle, one as its graphic for on and
        // one for off, so switching needs no rebuilding.
        for (bool on : {true, false}) {
            Node* look = Ui::Fill(sw, on ? "On" : "Off");
            Ui::AddImage(look, on ? "UI/button_green" : "UI/button_grey", kWhite, eng::ImageType::Sliced)
                ->pixelsPerUnitMultiplier = 1.5f;
            Node* ic = Ui::Create(look, "Icon", {0, 0.5f}, {0, 0.5f}, {56, 4}, {56, 56});
            Ui::AddImage(ic, on ? "UI/icon_music" : "UI/icon_sound")->preserveAspect = true;
            Node* label = Ui::Create(look, "Name", {0, 0}, {0.55f, 1}, {100, 4}, {-100, 0}, {0, 0.5f});
            Ui::AddText(label, kLoopNames[i], 40, kWhite, 4, on ? kGreenDark : kGreyDark,
                        eng::UiTextAnchor::MiddleLeft);
            (on ? toggle->graphic : toggle->offGraphic) = look;
        }
        Node* state = Ui::Create(sw, "State", {0.55f, 0}, {1, 1}, {-20, 4}, {-40, 0}, {0.5f, 0.5f});
        board->loopStates.push_back(
            eng::Ref<eng::Text>(Ui::AddText(state, "off", 30, kWhite, 3, kInk, eng::UiTextAnchor::MiddleRight)));
        // The loop number is copied into the handler, so each switch keeps its own; the board is
        // looked up and checked at every change.
        toggle->onValueChanged.AddListener([ref, i](bool on) {
            if (auto* b = static_cast<SoundBoard*>(ref.Get())) b->SetLoop(i, on);
        });
    }
}

// Order matters here: the paths are listed before BuildSoundList counts and loads them, and the
// beat loops are preloaded before the switches that play them exist.
void BuildAudioBoard(eng::Scene& scene) {
    Node* root = Ui::NewScreen(scene, "Canvas", kBlueDark);
    auto* board = scene.CreateNode("SoundBoard")->AddComponent<SoundBoard>();
    // Effects first, then the songs and loops; listing reads only file names.
    eng::SoundBank names;
    board->paths = names.ListPaths({"Sounds"});
    // Appended after the effects, so the Music paths take the higher indices.
    for (const std::string& p : names.ListPaths({"Music"})) board->paths.push_back(p);
    // The loops are the ones that must start on time; load them before the first tap.
    if (eng::AudioSystem* audio = eng::AudioSystem::Current())
        audio->Bank().Preload(std::vector<std::string>(std::begin(kLoops), std::end(kLoops)));

    Node* bar = Ui::Create(root, "Header", {0, 1}, {1, 1}, {0, 6}, {24, 150}, {0.5f, 1});
    Ui::AddImage(bar, "UI/bar_frame", kWhite, eng::ImageType::Sliced)->pixelsPerUnitMultiplier = 0.6f;
    Ui::AddText(Ui::Fill(bar, "Title", 10), "Sound <color=#ffd23f>Board</color>", 66, kWhite, 6, kInk);
    Node* icon = Ui::Create(bar, "Icon", {0, 0.5f}, {0, 0.5f}, {90, 8}, {96, 96});
    Ui::AddImage(icon, "UI/icon_music", Color::FromBytes(255, 210, 63))->preserveAspect = true;
    Node* clock = Ui::Create(bar, "Clock", {1, 0.5f}, {1, 0.5f}, {-40, 8}, {250, 60}, {1, 0.5f});
    board->clock =
        Ui::AddText(clock, "clock 0.0 s", 34, Color::FromBytes(255, 210, 63), 0, kInk, eng::UiTextAnchor::MiddleRight);

    BuildSoundList(root, board);
    BuildLoopGroup(root, board);
}

}  // namespace

namespace app {

// Only stores the builder under its name; the scene is built when a run asks for this sample.
void RegisterAudioSample() { eng::SampleRegistry::Add("audio", "every sound of the bank with a play button, and four beat loops on one cycle", BuildAudioBoard); }

}  // namespace app
