// Textures: the quality setting's size reduction reaches display-only textures (halved per level,
// area filtered) while readable ones, such as the colour palette, keep every pixel exact.
#include "engine/resources/Texture.h"
#include "engine/base/ResourceCache.h"
#include "engine/base/Resources.h"
#include "engine/platform/QualitySettings.h"
#include "support/TempFolders.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

using namespace engine;

namespace {

// A resource root in a fresh temporary folder; restores the roots, the cache and the quality
// setting afterwards.
class TextureRoot {
  public:
    // `_folder` is declared before `_path`, so it exists when its path is read. The cache is
    // emptied after the root changes, so that a texture cached under the same name from an earlier
    // root is not returned.
    TextureRoot() : _folder("texture"), _path(_folder.Path()) {
        std::filesystem::create_directories(_path / "Textures");
        Resources::SetRoot(_path);
        ResourceCache::Clear();
    }
    // Clearing the cache keeps images of this folder from being found by later tests that use the
    // same names.
    ~TextureRoot() {
        QualitySettings::SetMasterTextureLimit(_limit);
        ResourceCache::Clear();
        Resources::ResetRoots();
    }
    // A copy would restore the global settings a second time, possibly in the middle of another
    // test.
    TextureRoot(const TextureRoot&) = delete;
    TextureRoot& operator=(const TextureRoot&) = delete;

    // Writes "Textures/<name>.png" of the given size; `pixel(x, y)` gives RGBA bytes, rows from the top.
    void WritePng(const std::string& name, int width, int height,
                  const std::function<Uint32(int, int)>& pixel) {
        // SDL_PIXELFORMAT_RGBA32 means the bytes R, G, B, A in memory order on any platform, which
        // the byte writes below depend on.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        for (int y = 0; y < height; ++y) {
            // Rows are stepped by pitch because SDL may pad them beyond width * 4 bytes.
            auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < width; ++x) {
                const Uint32 rgba = pixel(x, y);
                // The packed value has red in its top byte: 0x336699FF is written as 0x33, 0x66,
                // 0x99, 0xFF.
                row[x * 4 + 0] = static_cast<Uint8>(rgba >> 24);
                row[x * 4 + 1] = static_cast<Uint8>(rgba >> 16);
                row[x * 4 + 2] = static_cast<Uint8>(rgba >> 8);
                row[x * 4 + 3] = static_cast<Uint8>(rgba);
            }
        }
        ASSERT_EQ(IMG_SavePNG(surface, (_path / "Textures" / (name + ".png")).c_str()), 0);
        SDL_FreeSurface(surface);
    }

  private:
    testsupport::TempFolder _folder;
    std::filesystem::path _path;
    // Read when the object is constructed, so a TextureRoot must be created before the test
    // changes the limit; otherwise the destructor would put back the changed value.
    int _limit = QualitySettings::masterTextureLimit();
};

void ExpectColor(Color actual, Color expected, const std::string& where) {
    // Allows for rounding to 8 bits: 0.5 stored as 127 reads back as about 0.498, well within the
    // tolerance of about 0.006.
    constexpr float kTolerance = 1.5f / 255.0f;
    EXPECT_NEAR(actual.r, expected.r, kTolerance) << where;
    EXPECT_NEAR(actual.g, expected.g, kTolerance) << where;
    EXPECT_NEAR(actual.b, expected.b, kTolerance) << where;
    EXPECT_NEAR(actual.a, expected.a, kTolerance) << where;
}

TEST(Texture, DisplayOnlyTexturesAreHalvedPerReductionLevel) {
    struct Row {
        int reduction, width, height, expectedWidth, expectedHeight;
    };
    // Sizes round down but never below 1. At level 1, 5x3 becomes 2x1; at level 2, 3x1 would come
    // to 0x0 and is held at 1x1.
    const Row rows[] = {
        {0, 64, 32, 64, 32}, {1, 64, 32, 32, 16}, {2, 64, 32, 16, 8},
        {1, 5, 3, 2, 1},     {2, 3, 1, 1, 1},     {2, 1, 1, 1, 1},
    };
    for (const Row& row : rows) {
        // Created anew for each row, because every row writes a different size under the same name
        // and must not get the previous row's cached texture.
        TextureRoot root;
        root.WritePng("image", row.width, row.height, [](int, int) { return 0x336699FFu; });
        QualitySettings::SetMasterTextureLimit(row.reduction);
        const std::string where = std::to_string(row.width) + "x" + std::to_string(row.height) + " at " +
                                  std::to_string(row.reduction);

        const Texture* shown = Texture::Load("Textures/image", Texture::Use::DisplayOnly);
        ASSERT_NE(shown, nullptr) << where;
        EXPECT_EQ(shown->width(), row.expectedWidth) << where;
        EXPECT_EQ(shown->height(), row.expectedHeight) << where;
        EXPECT_FALSE(shown->isReadable());
        // The image has a single colour, so averaging must leave it unchanged at every level.
        ExpectColor(shown->GetPixel(0, 0), Color(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1), where);

        // The same path loaded for the default use, right after the display-only load. The two
        // uses must not share a cached texture, or this one would come back reduced and
        // unreadable.
        const Texture* read = Texture::Load("Textures/image");
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->width(), row.width) << where << ": a readable texture is never reduced";
        EXPECT_EQ(read->height(), row.height) << where;
        EXPECT_TRUE(read->isReadable());
    }
}

TEST(Texture, ReductionAveragesAreasAndKeepsCutOutEdgesClean) {
    TextureRoot root;
    // Left half: a black and white checker. Right half: opaque red beside fully transparent green,
    // which must not tint or darken the red when averaged.
    root.WritePng("mixed", 4, 2, [](int x, int y) {
        if (x < 2) {
            return (x + y) % 2 == 0 ? 0xFFFFFFFFu : 0x000000FFu;
        }
        return x == 2 ? 0xFF0000FFu : 0x00FF0000u;
    });
    QualitySettings::SetMasterTextureLimit(1);
    const Texture* shown = Texture::Load("Textures/mixed", Texture::Use::DisplayOnly);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->width(), 2);
    ASSERT_EQ(shown->height(), 1);
    // The left 2x2 block holds two white and two black pixels, all opaque, which average to 0.5
    // with alpha 1.
    ExpectColor(shown->GetPixel(0, 0), Color(0.5f, 0.5f, 0.5f, 1), "checker");
    // The right block holds two opaque red and two transparent green pixels. Alpha averages to 2 /
    // 4 = 0.5, while colour is weighted by alpha, so green counts for nothing. A plain average
    // would give (0.5, 0.5, 0).
    ExpectColor(shown->GetPixel(1, 0), Color(1, 0, 0, 0.5f), "red beside transparent");
}

TEST(Texture, ChangedReductionReachesLaterLoadsOnly) {
    TextureRoot root;
    root.WritePng("image", 16, 16, [](int, int) { return 0xFFFFFFFFu; });
    QualitySettings::SetMasterTextureLimit(0);
    const Texture* full = Texture::Load("Textures/image", Texture::Use::DisplayOnly);
    QualitySettings::SetMasterTextureLimit(2);
    // The same name and use as before, so only the changed limit can make this a different
    // texture: 16 halved twice is 4.
    const Texture* quarter = Texture::Load("Textures/image", Texture::Use::DisplayOnly);
    ASSERT_NE(full, nullptr);
    ASSERT_NE(quarter, nullptr);
    EXPECT_EQ(full->width(), 16) << "a texture already handed out stays valid and unchanged";
    EXPECT_EQ(quarter->width(), 4);
    // Compares pointers: a repeated load at an unchanged level must return the same object, not an
    // equal copy.
    EXPECT_EQ(Texture::Load("Textures/image", Texture::Use::DisplayOnly), quarter) << "cached per level";
    EXPECT_EQ(Texture::Load("Textures/missing", Texture::Use::DisplayOnly), nullptr);
}

TEST(Texture, PaletteLoadedByDefaultStaysExactAtTheLowestQuality) {
    TextureRoot root;
    // Replaces the temporary root with the real data folder. `root` is still needed, since its
    // destructor restores the roots, the cache and the limit.
    Resources::SetRoot(CORVEL_SOURCE_DATA);
    const std::string file = std::string(CORVEL_SOURCE_DATA) + "/Textures/color_palette_2.png";
    QualitySettings::SetMasterTextureLimit(0);
    // The reference copy, read directly from the file at limit 0 and owned by the test.
    const std::unique_ptr<Texture> original = Texture::FromFile(file, "color_palette_2");
    ASSERT_NE(original, nullptr);

    QualitySettings::SetMasterTextureLimit(2);
    const Texture* palette = Texture::Load("Textures/color_palette_2");
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->isReadable());
    ASSERT_EQ(palette->width(), original->width());
    ASSERT_EQ(palette->height(), original->height());
    for (int y = 0; y < palette->height(); ++y) {
        for (int x = 0; x < palette->width(); ++x) {
            const Color a = palette->GetPixel(x, y);
            const Color b = original->GetPixel(x, y);
            // Compared exactly, without ExpectColor's tolerance, since even one 8-bit step of
            // difference must fail. ASSERT stops at the first differing pixel instead of reporting
            // each one.
            ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << x << "," << y;
        }
    }
}

} // namespace
