// The saved-games vocabulary of our game-service back end: an opened saved game's description, the
// results of opening, reading and writing, and the conflict hook through which the game chooses
// between the stored version and the one it is writing.
#pragma once

#include <functional>
#include <string>

enum class SavedGameStatus { Success, NotSignedIn, Failed };

struct SavedGameMetadata {
    std::string Name;
    bool IsOpen = false;
    // Fingerprint of the stored bytes when the description was made; empty when there were none.
    std::string Version;
    bool operator==(const SavedGameMetadata&) const = default;
};

// Receives the chosen version during a conflict.
class ISavedGameConflictResolver {
  public:
    virtual ~ISavedGameConflictResolver() = default;
    virtual void ChooseMetadata(const SavedGameMetadata& chosen) = 0;
};

using SavedGameOpenedCallback = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
using SavedGameReadCallback = std::function<void(SavedGameStatus, const std::string& bytes)>;
using SavedGameWrittenCallback = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
// The resolver, the stored version and its bytes, the unmerged version and its bytes.
using SavedGameConflictCallback = std::function<void(
    ISavedGameConflictResolver& resolver, const SavedGameMetadata& original, const std::string& originalData,
    const SavedGameMetadata& unmerged, const std::string& unmergedData)>;
