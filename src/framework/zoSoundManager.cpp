// Interim sound hook: records requests only.
#include "framework/zoSoundManager.h"

namespace {

std::vector<zoSoundManager::Request>& Recorded() {
    static std::vector<zoSoundManager::Request> requests;
    return requests;
}

} // namespace

zoSoundManager* zoSoundManager::Instance() {
    static zoSoundManager manager;
    return &manager;
}

void zoSoundManager::Play(Sounds sound, float delay) {
    Recorded().push_back({sound, delay});
}

const std::vector<zoSoundManager::Request>& zoSoundManager::RecordedRequests() {
    return Recorded();
}

void zoSoundManager::ClearRecordedRequests() {
    Recorded().clear();
}
