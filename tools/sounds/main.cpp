// corvel-sounds: writes the game's effect clips and music tracks as 16-bit WAV files under a folder
// (the build's generated/ resource root), so no recorded sample ever ships with the game.
#include "SoundBank.h"
#include "WavWriter.h"
#include "engine/base/Version.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (engine::PrintVersionIfAsked(argc, argv, "corvel-sounds")) {
        return 0;
    }
    const bool help = argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
    if (argc != 2 || help) {
        std::fprintf(help ? stdout : stderr,
                     "usage: corvel-sounds OUTPUT_FOLDER\n"
                     "Writes Sounds/Sfx/*.wav and Sounds/Music/*.wav under OUTPUT_FOLDER.\n");
        return help ? 0 : 2;
    }
    const std::filesystem::path root = argv[1];
    const auto began = std::chrono::steady_clock::now();
    int seed = 7;
    for (const sounds::SoundRecipe& recipe : sounds::Recipes()) {
        const sounds::Buffer buffer = recipe.make();
        const std::filesystem::path file = root / (recipe.resourcePath + ".wav");
        if (!sounds::WriteWav16(file, buffer, seed++)) {
            std::fprintf(stderr, "corvel-sounds: cannot write %s\n", file.string().c_str());
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("corvel-sounds: wrote %zu clips to %s in %.2f s\n", sounds::Recipes().size(),
                root.string().c_str(), seconds);
    return 0;
}
