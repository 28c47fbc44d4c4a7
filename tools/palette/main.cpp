// corvel-palette: writes the palette image "Textures/color_palette_2" (a 4 x 64 PNG) from the table
// of colours, refusing tables that break the readability rules.
//   corvel-palette TABLE.txt OUTPUT.png
#include "ColourVision.h"
#include "PaletteTable.h"
#include "engine/base/Version.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

// Reads the colour table, parses it, runs the readability and colour-vision checks on each
// palette, and only then builds the image in memory and saves it. A table that fails to parse or
// breaks a rule leaves the output path untouched. The exit code is 0 on success, help or version,
// 1 when a step fails and 2 for wrong arguments.
int main(int argc, char** argv) {
    if (engine::PrintVersionIfAsked(argc, argv, "corvel-palette")) {
        return 0;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::printf("usage: corvel-palette TABLE.txt OUTPUT.png\n"
                    "Writes the palette image (4 x 64 pixels) from its table of colours, refusing a table\n"
                    "whose colours break the readability rules.\n");
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: corvel-palette TABLE.txt OUTPUT.png\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "corvel-palette: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    // An empty file inserts nothing and sets failbit on `text`, but str() still returns an empty
    // string, so ParseTable gets to judge it.
    text << in.rdbuf();
    std::string error;
    const auto table = palette::ParseTable(text.str(), error);
    if (!table) {
        std::fprintf(stderr, "corvel-palette: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    // Problems only clear this flag instead of returning, so one run reports the faults of all
    // palettes.
    bool readable = true;
    for (int i = 0; i < palette::NumPalettes; ++i) {
        for (const std::string& problem : palette::CheckReadability(i, (*table)[static_cast<size_t>(i)])) {
            std::fprintf(stderr, "corvel-palette: %s\n", problem.c_str());
            readable = false;
        }
        for (const std::string& problem : palette::CheckVision(i, (*table)[static_cast<size_t>(i)])) {
            std::fprintf(stderr, "corvel-palette: %s\n", problem.c_str());
            readable = false;
        }
    }
    if (!readable) {
        return 1;
    }

    // RGBA32 names a byte order, not a packed integer layout, so the bytes in memory are R, G, B,
    // A on either endianness, as the writes to p[0] to p[3] need.
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, palette::ColorsPerPalette, palette::NumPalettes,
                                                        32, SDL_PIXELFORMAT_RGBA32);
    if (image == nullptr) {
        std::fprintf(stderr, "corvel-palette: %s\n", SDL_GetError());
        return 1;
    }
    auto* pixels = static_cast<Uint8*>(image->pixels);
    for (int i = 0; i < palette::NumPalettes; ++i) {
        // Rows are counted from the bottom edge.
        const int row = palette::NumPalettes - 1 - i;
        for (int j = 0; j < palette::ColorsPerPalette; ++j) {
            const palette::Rgb c = (*table)[static_cast<size_t>(i)][static_cast<size_t>(j)];
            // pitch is the row length in bytes and may include padding, so it is used instead of 4
            // * 4. Palette 0, colour 2 lands in row 63 at byte 63 * pitch + 8.
            Uint8* p = pixels + row * image->pitch + j * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = 255;
        }
    }
    const int saved = IMG_SavePNG(image, argv[2]);
    // Freed before the result is tested, so both return paths release the surface.
    SDL_FreeSurface(image);
    if (saved != 0) {
        std::fprintf(stderr, "corvel-palette: cannot write %s: %s\n", argv[2], IMG_GetError());
        return 1;
    }
    return 0;
}
