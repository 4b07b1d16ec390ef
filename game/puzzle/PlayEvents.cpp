/*
 * Keeps the one registered PlayEvents as a plain pointer, without owning it.
 */
#include "game/puzzle/PlayEvents.h"

namespace {
PlayEvents* current = nullptr;
}  // namespace

PlayEvents* PlayEvents::Current() { return current; }

void PlayEvents::Set(PlayEvents* events) { current = events; }
