// The scene's sound player and its audio sources.
#include "framework/sound/SoundSceneBuilder.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/sound/zoSoundManagerComponent.h"

#include <string>
#include <vector>

// Creates one child object holding the effect sources, two looping music sources and the component
// that drives them, then hands the component its sources and loaded tracks. The returned component
// is what plays effects and cross-fades between the two music sources.
zoSoundManagerComponent* AddSoundPlayers(engine::GameObject* parent, int numSfxPlayers,
                                         std::span<const char* const> musicTracks) {
    engine::GameObject* object = parent->scene()->CreateObject("SoundManager", parent);
    std::vector<engine::AudioSource*> sfx;
    for (int i = 0; i < numSfxPlayers; ++i) {
        sfx.push_back(object->AddComponent<engine::AudioSource>());
    }
    auto* music1 = object->AddComponent<engine::AudioSource>();
    auto* music2 = object->AddComponent<engine::AudioSource>();
    music1->SetLoop(true);
    music2->SetLoop(true);
    auto* sound = object->AddComponent<zoSoundManagerComponent>();
    for (auto* source : sfx) {
        sound->SfxSources.emplace_back(source);
    }
    sound->MusicSource_1 = music1;
    sound->MusicSource_2 = music2;
    for (const char* track : musicTracks) {
        // A track that fails to load is skipped, so MusicClips can be shorter than musicTracks;
        // with fewer than two clips the component starts no cross-fade.
        if (const engine::AudioClip* clip = engine::AudioClip::LoadResource(track)) {
            sound->MusicClips.push_back(clip);
        } else {
            engine::Log::Warning(std::string("Failed to load audio file : ") + track);
        }
    }
    return sound;
}
