// The editor writes and shuffles level files, so its tests work on copies in temporary folders. This
// guard fails the run if a test changed, added or removed a level file of the source tree's data/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::map<std::string, size_t> Fingerprint(const fs::path& folder) {
    std::map<std::string, size_t> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) {
            continue;
        }
        std::ifstream in(it->path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        files[it->path().lexically_relative(folder).generic_string()] = std::hash<std::string>{}(text);
    }
    return files;
}

class SourceLevelsUntouched : public ::testing::Environment {
  public:
    void SetUp() override { _before = Fingerprint(Folder()); }
    void TearDown() override {
        const std::map<std::string, size_t> after = Fingerprint(Folder());
        if (after == _before) {
            return;
        }
        std::ostringstream changed;
        for (const auto& [name, hash] : after) {
            const auto it = _before.find(name);
            if (it == _before.end() || it->second != hash) {
                changed << ' ' << name;
            }
        }
        for (const auto& [name, hash] : _before) {
            if (after.find(name) == after.end()) {
                changed << ' ' << name << " (removed)";
            }
        }
        ADD_FAILURE() << "a test changed the source tree's level files in " << Folder() << ":"
                      << changed.str();
    }

  private:
    static fs::path Folder() { return fs::path(CORVEL_SOURCE_DATA) / "Data" / "Levels"; }
    std::map<std::string, size_t> _before;
};

// The framework owns the environment.
[[maybe_unused]] ::testing::Environment* const guard =
    ::testing::AddGlobalTestEnvironment(new SourceLevelsUntouched);

} // namespace
