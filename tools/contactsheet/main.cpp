// corvel-contact-sheet OUT.png COLUMNS WIDTH IN.png...: the pictures scaled to WIDTH pixels wide each,
// COLUMNS to a row, on a grey ground, written as one PNG.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Status 2 marks a wrong command line, while failures to read or write end with 1.
int Usage() {
    std::fprintf(stderr, "usage: corvel-contact-sheet OUT.png COLUMNS WIDTH IN.png...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Tested before the argument count, which a lone --help would fail.
    if (argc >= 2 && std::string(argv[1]) == "--help") {
        std::printf("usage: corvel-contact-sheet OUT.png COLUMNS WIDTH IN.png...\n");
        return 0;
    }
    if (argc < 5)
        return Usage();
    // atoi gives 0 for text that is not a number, and the range check below rejects that.
    const int columns = std::atoi(argv[2]);
    const int width = std::atoi(argv[3]);
    if (columns < 1 || columns > 64 || width < 16 || width > 4096)
        return Usage();
    std::vector<SDL_Surface*> pictures;
    int cellHeight = 0;
    for (int i = 4; i < argc; ++i) {
        SDL_Surface* picture = IMG_Load(argv[i]);
        if (picture == nullptr) {
            std::fprintf(stderr, "corvel-contact-sheet: cannot read %s: %s\n", argv[i], IMG_GetError());
            continue;
        }
        pictures.push_back(picture);
        // The tallest scaled picture sets the height of every row: 800 x 600 at width 320 gives
        // 600 * 320 / 800 = 240.
        cellHeight = std::max(cellHeight, picture->h * width / std::max(1, picture->w));
    }
    if (pictures.empty())
        return 1;
    constexpr int kGap = 8;
    const int count = static_cast<int>(pictures.size());
    // Rounds up, so 7 pictures in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    // With fewer pictures than columns the sheet shrinks to the pictures there are.
    const int shown = std::min(columns, count);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, shown * (width + kGap) + kGap, rows * (cellHeight + kGap) + kGap, 32, SDL_PIXELFORMAT_RGBA32);
    if (sheet == nullptr)
        return 1;
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 90, 90, 96, 255));
    for (int i = 0; i < count; ++i) {
        SDL_Surface* picture = pictures[static_cast<size_t>(i)];
        // Picture 4 in 3 columns lands in column 4 % 3 = 1 and row 4 / 3 = 1. Shorter pictures sit
        // at the top of their cell.
        SDL_Rect to{kGap + (i % columns) * (width + kGap), kGap + (i / columns) * (cellHeight + kGap), width,
                    picture->h * width / std::max(1, picture->w)};
        // Copies the pixels with their alpha instead of blending them onto the grey.
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(picture, nullptr, sheet, &to);
        SDL_FreeSurface(picture);
    }
    const int saved = IMG_SavePNG(sheet, argv[1]);
    SDL_FreeSurface(sheet);
    if (saved != 0) {
        std::fprintf(stderr, "corvel-contact-sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
