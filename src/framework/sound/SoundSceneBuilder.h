// Builds the scene's sound player: a "SoundManager" object with its effect players, the two music
// players that cross-fade, and the music tracks (a scene without music passes none).
#pragma once

#include <span>

namespace engine {
class GameObject;
}
class zoSoundManagerComponent;

zoSoundManagerComponent* AddSoundPlayers(engine::GameObject* parent, int numSfxPlayers,
                                         std::span<const char* const> musicTracks);
