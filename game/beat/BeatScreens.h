#pragma once
// Builds the beat mode's screens in code: its level list, the in-level screen with the
// loop ring and the parent the levels load under, the advert count-down, and the
// mode's controller. Element names are stable so scenarios can tap them
// ("BeatLevel3", "BeatBackButton", "BeatDisableAllButton").
namespace eng {
class Scene;
}

namespace VamboMusicBeat {

class BeatScreens {
public:
    static constexpr int kSortingOrder = 26;
    static void Build(eng::Scene& scene);
};

}  // namespace VamboMusicBeat
