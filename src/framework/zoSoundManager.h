// Interim sound hook: records every effect request so that game code can ask for sounds now and tests
// can assert on them. The audio-playing manager replaces the body later and keeps the recording.
#pragma once

#include "framework/Sounds.h"

#include <vector>

class zoSoundManager {
  public:
    struct Request {
        Sounds sound;
        float delay;
        bool operator==(const Request&) const = default;
    };

    // One process-wide manager until the scene singleton exists.
    static zoSoundManager* Instance();
    static bool InstanceExists() { return true; }

    // Plays the effect now when delay <= 0, else after `delay` seconds of frame time.
    void Play(Sounds sound, float delay = 0);

    static const std::vector<Request>& RecordedRequests();
    static void ClearRecordedRequests();
};
