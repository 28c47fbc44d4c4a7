// The game's one door to sound: zoSoundManager::Instance()->Play(SND_LINE_PLACED). It records every
// request (tests assert on them) and hands it to the scene's sound player when one is attached (the
// scene component with the effect and music players, zoSoundManagerComponent in src/framework/sound/). Kept
// free of the scene and of audio, so the rules that ask for sounds build and test without either.
#pragma once

#include "framework/Sounds.h"

#include <vector>

class zoSoundManager {
  public:
    static constexpr float _defaultSfxVolume = 0.5f;
    static constexpr float _defaultMusicVolume = 0.25f;

    struct Request {
        Sounds sound;
        float delay;
        bool operator==(const Request&) const = default;
    };

    // What plays the requests: implemented by the scene's sound manager object.
    class Player {
      public:
        virtual ~Player() = default;
        virtual void Play(Sounds sound, float delay) = 0;
        virtual float GetSfxVolume() const = 0;
        virtual float GetMusicVolume() const = 0;
        virtual void SetSfxVolume(float volume) = 0;
        virtual void SetMusicVolume(float volume) = 0;
        virtual void ResetVolumeDefaults() = 0;
    };

    // Volumes are shares 0 to 1; anything else (a value that is not a number included) is brought
    // into that range, so neither the players nor the preferences ever hold it.
    static float ClampVolume(float volume);

    // Never null: requests are recorded even when no player is in the scene.
    static zoSoundManager* Instance();
    static bool InstanceExists() { return true; }

    // Plays the effect now when delay <= 0, else after `delay` seconds of frame time.
    void Play(Sounds sound, float delay = 0);

    // Without a player these read and write the stored preferences directly.
    float GetSfxVolume() const;
    float GetMusicVolume() const;
    void SetSfxVolume(float volume);
    void SetMusicVolume(float volume);
    void ResetVolumeDefaults();

    // The scene's player attaches when it is created and detaches when it goes; the latest wins.
    static void AttachPlayer(Player* player);
    static void DetachPlayer(Player* player);
    static Player* GetPlayer();

    static const std::vector<Request>& RecordedRequests();
    static void ClearRecordedRequests();
};
