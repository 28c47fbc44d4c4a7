// Marker base of save records (the in-level save derives from it); the stores accept any record.
#pragma once

class zoSaveGame {
  public:
    bool operator==(const zoSaveGame&) const = default;
};
