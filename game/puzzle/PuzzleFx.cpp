#include "game/puzzle/PuzzleFx.h"

#include "engine/audio/AudioSystem.h"
#include "game/meta/SoundManager.h"

namespace {
std::string& LastSoundSlot() {
    static std::string s;
    return s;
}
}  // namespace

void PuzzleFx::PlaySound(const std::string& name, float volume) {
    LastSoundSlot() = name;
    // Through the sound manager when the scene has one, so the player's sound switch
    // holds for the puzzle too.
    if (auto* sm = SoundManager::Existing()) {
        sm->PlaySoundEffect(name, volume);
        return;
    }
    if (auto* audio = eng::AudioSystem::Current()) audio->PlayOneShot("Sounds/" + name, volume);
}

const std::string& PuzzleFx::LastSound() { return LastSoundSlot(); }
