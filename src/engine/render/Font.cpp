// Font: lazy face opening, the bounded per-size cache and the per-code-point choice of face.
#include "engine/render/Font.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/render/FontManager.h"

namespace engine {

namespace {
constexpr int kProbeSize = 16;
// Every live font, so that the least recently used face of any of them can be closed. Never
// destroyed: fonts owned by other statics outlive the end of main.
std::vector<Font*>& LiveFonts() {
    static auto* fonts = new std::vector<Font*>;
    return *fonts;
}
int gOpenFaces = 0;
int64_t gOpenedEver = 0;
uint64_t gUseClock = 0;
} // namespace

int Font::OpenFaceCount() {
    return gOpenFaces;
}

int64_t Font::FacesOpenedEver() {
    return gOpenedEver;
}

bool Font::CloseLeastRecent() {
    Font* owner = nullptr;
    uint64_t key = 0, oldest = std::numeric_limits<uint64_t>::max();
    for (Font* font : LiveFonts()) {
        for (const auto& [k, open] : font->_open) {
            if (open.lastUse < oldest) {
                oldest = open.lastUse;
                owner = font;
                key = k;
            }
        }
    }
    if (owner == nullptr)
        return false;
    auto it = owner->_open.find(key);
    if (TTF_WasInit())
        TTF_CloseFont(it->second.face);
    owner->_open.erase(it);
    --gOpenFaces;
    return true;
}

Font::Font(std::string name, std::vector<FontFace> faces) : _name(std::move(name)), _faces(std::move(faces)) {
    _broken.assign(_faces.size(), false);
    _ascii.fill(-2);
    LiveFonts().push_back(this);
}

Font::~Font() {
    CloseFaces();
    std::erase(LiveFonts(), this);
}

void Font::CloseFaces() {
    if (TTF_WasInit()) {
        for (auto& [key, open] : _open)
            TTF_CloseFont(open.face);
    }
    gOpenFaces -= static_cast<int>(_open.size());
    _open.clear();
}

void Font::AddFace(FontFace face) {
    _faces.push_back(std::move(face));
    _broken.push_back(false);
    // Code points nobody drew before may be drawable now.
    for (auto& v : _ascii) {
        if (v == -1)
            v = -2;
    }
    std::erase_if(_other, [](const auto& entry) { return entry.second == -1; });
}

TTF_Font* Font::Face(int faceIndex, int pixelSize) {
    if (faceIndex < 0 || faceIndex >= faceCount() || _broken[static_cast<size_t>(faceIndex)])
        return nullptr;
    if (pixelSize < 1)
        pixelSize = 1;
    // One open face per file of the chain, set to the size asked for: a face per size would hold a
    // copy of the file's tables for each size drawn.
    const uint64_t key = static_cast<uint64_t>(faceIndex);
    if (auto it = _open.find(key); it != _open.end()) {
        OpenFace& open = it->second;
        open.lastUse = ++gUseClock;
        if (open.size == pixelSize || TTF_SetFontSize(open.face, pixelSize) == 0) {
            open.size = pixelSize;
            return open.face;
        }
        TTF_CloseFont(open.face);
        _open.erase(it);
        --gOpenFaces;
    }
    if (!TTF_WasInit() && TTF_Init() != 0)
        return nullptr;
    while (gOpenFaces >= kMaxOpenFaces && CloseLeastRecent()) {
    }
    const FontFace& f = _faces[static_cast<size_t>(faceIndex)];
    TTF_Font* face = TTF_OpenFontIndex(f.path.c_str(), pixelSize, f.index);
    if (!face) {
        Log::Error("Failed to open font file " + f.path + ": " + TTF_GetError());
        _broken[static_cast<size_t>(faceIndex)] = true;
        return nullptr;
    }
    _open.emplace(key, OpenFace{face, pixelSize, ++gUseClock});
    ++gOpenFaces;
    ++gOpenedEver;
    return face;
}

TTF_Font* Font::Probe(int faceIndex) {
    // Which glyphs a face has does not depend on its size: an open face is asked as it is.
    if (auto it = _open.find(static_cast<uint64_t>(faceIndex)); it != _open.end()) {
        it->second.lastUse = ++gUseClock;
        return it->second.face;
    }
    return Face(faceIndex, kProbeSize);
}

bool Font::Provides(int faceIndex, uint32_t cp) {
    TTF_Font* face = Probe(faceIndex);
    return face && TTF_GlyphIsProvided32(face, cp);
}

int Font::SearchFace(uint32_t cp) {
    for (int i = 0; i < faceCount(); ++i) {
        TTF_Font* face = Probe(i);
        if (face && TTF_GlyphIsProvided32(face, cp))
            return i;
    }
    return -1;
}

int Font::FaceFor(uint32_t cp) {
    int8_t* asciiSlot = cp < 128 ? &_ascii[cp] : nullptr;
    if (asciiSlot && *asciiSlot != -2)
        return *asciiSlot;
    if (!asciiSlot) {
        if (auto it = _other.find(cp); it != _other.end())
            return it->second;
    }
    int found = SearchFace(cp);
    // Control characters and the space are not looked up in fontconfig; a miss is just stored as
    // -1.
    if (found < 0 && cp > 32) {
        if (auto extra = FontManager::FindCovering(cp)) {
            bool known = false;
            for (const auto& f : _faces)
                known = known || (f.path == extra->path && f.index == extra->index);
            // A face already in the chain took part in the search above, so adding it again would
            // gain nothing.
            if (!known) {
                AddFace(*extra);
                found = SearchFace(cp);
            }
        }
    }
    if (asciiSlot) {
        *asciiSlot = static_cast<int8_t>(found);
    } else {
        _other.emplace(cp, found);
    }
    return found;
}

} // namespace engine
