// The world catalogue resource "Data/GameData" as the content tool writes and checks it: the
// element form PermanentGameData > Worlds > PermanentWorldData with one child element per field.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct CatalogueWorld {
    std::string Identifier;
    std::string PuzzleType;
    std::string PuzzleSize;
    int NumberOfLevels = 0;
    int UnlockCost = 1;

    bool operator==(const CatalogueWorld&) const = default;
};

// UTF-8 declaration, two-space indentation, LF line ends.
std::string CatalogueToXml(const std::vector<CatalogueWorld>& worlds);

// Reads a catalogue in exactly that element form; anything else (other elements, a missing or
// non-numeric field, fields out of order) is refused with one reason per problem in problems.
std::optional<std::vector<CatalogueWorld>> ParseCatalogueXml(const std::string& text,
                                                             std::vector<std::string>& problems);
