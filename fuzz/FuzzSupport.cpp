// The harnesses' shared process set-up (see FuzzSupport.h).
#include "FuzzSupport.h"

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/SettingsStore.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace fuzz {
namespace {

std::filesystem::path g_top;
std::filesystem::path g_data;
std::filesystem::path g_resources;

void RemoveTop() {
    std::error_code ec;
    std::filesystem::remove_all(g_top, ec);
}

} // namespace

void Init() {
    static const bool done = [] {
        engine::Log::SetConsoleEnabled(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "corvel-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("corvel fuzz: mkdtemp");
            std::abort();
        }
        g_top = pattern;
        g_data = g_top / "data";
        g_resources = g_top / "resources";
        std::filesystem::create_directories(g_data);
        std::filesystem::create_directories(g_resources);
        std::atexit(RemoveTop);
        engine::DataFolder::SetOverride(g_data);
        engine::SettingsStore::ResetForTests();
        engine::Resources::SetRoot(g_resources);
        return true;
    }();
    (void)done;
}

const std::filesystem::path& DataFolder() {
    return g_data;
}
const std::filesystem::path& ResourceRoot() {
    return g_resources;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Fail(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "corvel fuzz: check failed: %s (%s:%d)\n", condition, file, line);
    std::abort();
}

} // namespace fuzz
