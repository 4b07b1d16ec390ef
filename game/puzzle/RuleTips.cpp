#include "game/puzzle/RuleTips.h"

#include "engine/platform/Prefs.h"
#include "engine/ui/Words.h"
#include "game/puzzle/PlayEvents.h"

const char* RuleTips::PrefKey(Rule rule) {
    switch (rule) {
        case Rule::LetGoDrops: return "TipLetGoDropsSeen";
        case Rule::GoldenPegDrop: return "TipGoldenPegDropSeen";
    }
    return "TipUnknownSeen";
}

const char* RuleTips::TextKey(Rule rule) {
    switch (rule) {
        case Rule::LetGoDrops: return "tip_let_go_drops";
        case Rule::GoldenPegDrop: return "tip_golden_peg_drop";
    }
    return "tip_let_go_drops";
}

bool RuleTips::Seen(Rule rule) { return eng::Prefs::GetInt(PrefKey(rule), 0) != 0; }

bool RuleTips::Met(Rule rule) {
    if (Seen(rule)) return false;
    PlayEvents* screens = PlayEvents::Current();
    // Only a line that reached the player counts as seen: a tool run or a bare level
    // leaves it for the real game.
    if (!screens || !screens->OnPlayScreen()) return false;
    screens->ShowNotice(eng::Tr(TextKey(rule)), kSeconds);
    eng::Prefs::SetInt(PrefKey(rule), 1);
    return true;
}
