// What every harness shares: a quiet log, a data folder and a resource root of its own for the whole
// run (removed at exit), file helpers, and FUZZ_CHECK, which aborts so that the fuzzer keeps the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

// Sets up the process once (log off, data folder and resource root in a fresh temporary folder).
void Init();
const std::filesystem::path& DataFolder();
const std::filesystem::path& ResourceRoot();
// Empties the data folder, so files set aside by earlier runs do not pile up.
void ClearDataFolder();

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] void Fail(const char* condition, const char* file, int line);

} // namespace fuzz

#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            ::fuzz::Fail(#condition, __FILE__, __LINE__);                                                    \
    } while (0)
