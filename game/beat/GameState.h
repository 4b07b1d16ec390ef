#pragma once
// The beat mode's controller states. Only UI (the in-level screen is closed) and
// GamePlay (it is open) are ever entered; the others keep their stored numbers.
#include <cstdint>

namespace VamboMusicBeat {

enum class GameState : int32_t { UI = 0, GamePlay = 1, Finish = 2, Ready = 3 };

}  // namespace VamboMusicBeat
