// The resource cache: one load per key, remembered failures, and a clear that makes every kind
// (textures, materials, meshes, sound clips) load afresh.
#include "engine/base/ResourceCache.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using engine::ResourceCache;
using engine::Resources;

namespace {

// Checks that a cached resource is loaded once and stays the same until the cache is cleared. The
// first test counts calls of its own loader functions, using this small type as the resource. The
// second writes real files into a temporary resource root, loads them, overwrites them and
// compares what Load returns before and after the clear. The cache and the resource roots are
// static, so the tests clear them to keep entries from leaking into one another.
struct Thing {
    int value = 0;
};

// A resource root in a fresh temporary folder, restored afterwards.
class ScratchRoot {
  public:
    ScratchRoot() {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvel-cache-XXXXXX").string();
        // mkdtemp replaces the trailing X characters in place, which is why it needs a writable
        // buffer and why `pattern` afterwards holds the real folder name.
        if (::mkdtemp(pattern.data()) != nullptr) {
            path = pattern;
        }
        Resources::SetRoot(path);
    }
    // Clears the cache first so that later tests cannot receive entries loaded from this folder,
    // then gives back the normal roots.
    ~ScratchRoot() {
        ResourceCache::Clear();
        Resources::ResetRoots();
        std::error_code ec;
        // The error_code overload keeps a failed deletion from throwing out of a destructor.
        std::filesystem::remove_all(path, ec);
    }
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((path / relative).parent_path());
        // Opening the stream truncates an existing file, which the reload test uses to change
        // content. The temporary stream closes at the end of the statement, so the text is written
        // out before a following Load.
        std::ofstream(path / relative) << text;
    }
    // The image is one pixel high, and its width is what tells one version of the file from the
    // next.
    void WritePng(const std::string& relative, int width) const {
        std::filesystem::create_directories((path / relative).parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, 1, 32, SDL_PIXELFORMAT_RGBA32);
        IMG_SavePNG(s, (path / relative).c_str());
        SDL_FreeSurface(s);
    }
    // Writes 16-bit mono PCM at 48 kHz: a 44-byte header followed by silence, two bytes per frame.
    // Ten frames give a data size of 20 and a RIFF size of 56.
    void WriteWav(const std::string& relative, int frames) const {
        std::filesystem::create_directories((path / relative).parent_path());
        std::ofstream out(path / relative, std::ios::binary);
        // Numbers go out in the host's byte order, so the file is a valid WAV on little-endian
        // machines, as the format requires.
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out << "RIFF";
        u32(36 + frames * 2);
        out << "WAVEfmt ";
        u32(16);
        u16(1);
        u16(1);
        u32(48000);
        // Bytes per second: 48000 frames of 2 bytes. The next two fields are the bytes per frame
        // and the bits per sample.
        u32(96000);
        u16(2);
        u16(16);
        out << "data";
        u32(frames * 2);
        for (int i = 0; i < frames; ++i)
            u16(0);
    }

    std::filesystem::path path;
};

} // namespace

TEST(ResourceCache, LoadsEachKeyOnceAndRemembersFailuresWhenAsked) {
    // Entries left by an earlier test would change the load counts and the entry count below.
    ResourceCache::Clear();
    int loads = 0;
    auto make = [&] {
        ++loads;
        // Returns a new object on each call, so an equal pointer from GetOrLoad can only come from
        // the cache.
        return std::make_unique<Thing>(Thing{loads});
    };
    const Thing* first = ResourceCache::GetOrLoad<Thing>("a", make);
    EXPECT_EQ(ResourceCache::GetOrLoad<Thing>("a", make), first);
    EXPECT_NE(ResourceCache::GetOrLoad<Thing>("b", make), first);
    EXPECT_EQ(loads, 2);

    int misses = 0;
    auto fail = [&] {
        ++misses;
        return std::unique_ptr<Thing>();
    };
    EXPECT_EQ(ResourceCache::GetOrLoad<Thing>("missing", fail), nullptr);
    EXPECT_EQ(ResourceCache::GetOrLoad<Thing>("missing", fail), nullptr);
    EXPECT_EQ(misses, 1) << "a remembered failure is not retried";
    // The third argument turns off remembering, so both calls run the loader and `misses` goes
    // from 1 to 3.
    EXPECT_EQ(ResourceCache::GetOrLoad<Thing>("retried", fail, false), nullptr);
    EXPECT_EQ(ResourceCache::GetOrLoad<Thing>("retried", fail, false), nullptr);
    EXPECT_EQ(misses, 3) << "an unremembered failure is tried again";
    // Counts "a", "b" and the remembered failure "missing"; "retried" left no entry.
    EXPECT_EQ(ResourceCache::Count<Thing>(), 3u);

    const int generation = ResourceCache::Generation();
    ResourceCache::Clear();
    EXPECT_EQ(ResourceCache::Count<Thing>(), 0u);
    EXPECT_NE(ResourceCache::Generation(), generation);
    ResourceCache::GetOrLoad<Thing>("a", make);
    // Loads 1 and 2 were "a" and "b"; the third is "a" again. `first` must not be used after the
    // clear.
    EXPECT_EQ(loads, 3);
}

TEST(ResourceCache, EveryKindReloadsAfterAClear) {
    ScratchRoot root;
    root.WritePng("Textures/t.png", 2);
    root.Write("Meshes/m.json", R"({"vertices": [[0, 0], [1, 0], [0, 1]]})");
    root.Write("Materials/a.json", R"({"colors": {"_Color": [1, 0, 0, 1]}})");
    root.WriteWav("Sounds/s.wav", 10);
    // These loads fill the cache with the first versions; the check after the overwrite depends on
    // them.
    ASSERT_NE(engine::Texture::Load("Textures/t"), nullptr);
    ASSERT_NE(engine::Mesh::Load("Meshes/m"), nullptr);
    ASSERT_NE(engine::Material::Load("Materials/a"), nullptr);
    ASSERT_NE(engine::AudioClip::LoadResource("Sounds/s"), nullptr);
    // Caches the failure as well, so the file written later under this name stays unseen until the
    // clear.
    EXPECT_EQ(engine::Material::Load("Materials/missing"), nullptr);

    // Changed files show only after the clear, for every kind.
    root.WritePng("Textures/t.png", 5);
    root.Write("Meshes/m.json", R"({"vertices": [[0, 0], [2, 0], [2, 2], [0, 2]]})");
    root.Write("Materials/a.json", R"({"colors": {"_Color": [0, 0, 1, 1]}})");
    root.WriteWav("Sounds/s.wav", 30);
    root.Write("Materials/missing.json", R"({"colors": {"_Color": [0, 1, 0, 1]}})");
    // Still 2 although the file now holds 5 pixels: the cached texture is returned without a look
    // at the disk.
    EXPECT_EQ(engine::Texture::Load("Textures/t")->width(), 2);
    EXPECT_EQ(engine::Material::Load("Materials/missing"), nullptr);
    ResourceCache::Clear();
    EXPECT_EQ(engine::Texture::Load("Textures/t")->width(), 5);
    // Each new file differs in one easily read value: 4 vertices instead of 3, blue 1 instead of
    // 0, 30 samples instead of 10.
    EXPECT_EQ(engine::Mesh::Load("Meshes/m")->vertices.size(), 4u);
    EXPECT_FLOAT_EQ(engine::Material::Load("Materials/a")->color().b, 1);
    EXPECT_EQ(engine::AudioClip::LoadResource("Sounds/s")->samples(), 30);
    EXPECT_NE(engine::Material::Load("Materials/missing"), nullptr);
}
