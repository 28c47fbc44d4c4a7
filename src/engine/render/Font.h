// A font as the game names it: an ordered chain of font files, the first one that has a glyph
// drawing it (SDL_ttf has no fallback of its own). Each file of the chain stays open once, set to
// the pixel size in use, and a bounded number stay open across every font: a CJK face costs
// megabytes.
#pragma once

#include <SDL2/SDL_ttf.h>

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct FontFace {
    std::string path;
    int index = 0; // face within a collection file
};

class Font {
  public:
    Font(std::string name, std::vector<FontFace> faces);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return _name; }
    int faceCount() const { return static_cast<int>(_faces.size()); }
    const FontFace& face(int index) const { return _faces[static_cast<size_t>(index)]; }

    // The face opened at this size; nullptr when its file cannot be opened. The pointer is good
    // until the next call that opens a face (Face, FaceFor, Provides, on any font): use it at once,
    // never keep it.
    TTF_Font* Face(int faceIndex, int pixelSize);
    // The first face of the chain with a glyph for cp, asking the font manager for a system
    // fallback when none has one; -1 when no font on the machine draws it.
    int FaceFor(uint32_t cp);
    // Whether that face has a glyph for cp (opens it at the probe size).
    bool Provides(int faceIndex, uint32_t cp);
    void AddFace(FontFace face);
    // Closes the open faces; they reopen on next use.
    void CloseFaces();

    // At most this many faces stay open across all fonts; opening one more closes the least
    // recently used.
    static constexpr int kMaxOpenFaces = 16;
    // Faces open now, across all fonts, and faces opened since start (for tests and the log).
    static int OpenFaceCount();
    static int64_t FacesOpenedEver();

  private:
    struct OpenFace {
        TTF_Font* face = nullptr;
        int size = 0;
        uint64_t lastUse = 0;
    };
    TTF_Font* Probe(int faceIndex);
    static bool CloseLeastRecent();
    int SearchFace(uint32_t cp);

    std::string _name;
    std::vector<FontFace> _faces;
    std::vector<bool> _broken;
    std::unordered_map<uint64_t, OpenFace> _open; // face of the chain → its open face
    std::array<int8_t, 128> _ascii;
    std::unordered_map<uint32_t, int> _other;
};

} // namespace engine
