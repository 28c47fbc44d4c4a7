// Where resources and the persistent data folder are found.
#include "engine/base/DataFolder.h"
#include "engine/base/Resources.h"

#include "TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using engine::DataFolder;
using engine::Resources;

namespace {

// Sets (or, with nullptr, unsets) an environment variable for one scope.
class ScopedEnv {
  public:
    // The old value is copied into a string because the pointer from getenv may no longer hold
    // after setenv. Only the pointer to the name is kept, so the name has to outlive the object,
    // as a literal does.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        // The 1 lets setenv replace a value that is already there.
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // A variable that was not set before is unset again, not left empty. Two objects for the same
    // name undo their changes correctly because locals are destroyed in reverse order.
    ~ScopedEnv() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }
    // A copy would restore the variable a second time, possibly in the middle of another scope.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* _name;
    std::optional<std::string> _old;
};

} // namespace

TEST(Resources, RootsAreSearchedInOrderWithExtensionsInOrder) {
    TempDataFolder first;
    TempDataFolder second;
    WriteFile(second.Path() / "Levels.txt", "second txt");
    WriteFile(second.Path() / "Levels.json", "second json");
    WriteFile(first.Path() / "Levels.xml", "first xml");
    WriteFile(first.Path() / "Plain", "bare");
    // SetRoot gives the first root and AddRoot appends one after it, so the order of these two
    // calls is the search order.
    Resources::SetRoot(first.Path());
    Resources::AddRoot(second.Path());

    EXPECT_EQ(Resources::ReadText("Levels"), "first xml");
    // The first root has only an XML file of that name, so the search goes on to the second root.
    EXPECT_EQ(Resources::ReadText("Levels", {".json"}), "second json");
    EXPECT_EQ(Resources::ReadText("Plain"), "bare");
    EXPECT_EQ(Resources::ResolvePath("Levels", {".txt", ".xml"}),
              first.Path() / "Levels.xml"); // root before extension
    EXPECT_FALSE(Resources::ReadText("Missing").has_value());
    EXPECT_EQ(Resources::Root(), first.Path());
    // The roots are shared by the process. Left in place, they would point later tests at folders
    // of this one.
    Resources::ResetRoots();
}

TEST(Resources, PathsLeavingTheRootsAreRefused) {
    TempDataFolder folder;
    // The file really exists one level above the root, so "../secret" with .txt would find it. The
    // refusal is therefore not just a missing file.
    WriteFile(folder.Path() / "secret.txt", "no");
    Resources::SetRoot(folder.Path() / "inner");
    std::filesystem::create_directory(folder.Path() / "inner");
    engine::LogCapture log;
    // A step up, an absolute path, a path that goes down once and up twice, and an empty path.
    // Each has to be refused with an error, which makes four.
    for (const char* path : {"../secret", "/etc/hostname", "a/../../secret", ""}) {
        EXPECT_FALSE(Resources::ResolvePath(path, {".txt", ""}).has_value()) << path;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
    Resources::ResetRoots();
}

TEST(Resources, EnvironmentListsSeveralRoots) {
    // A colon separates the roots, and the empty entry between the two colons is dropped. Neither
    // folder has to exist to be listed.
    ScopedEnv env("CORVEL_RESOURCES", "/one::/two");
    Resources::ResetRoots();
    EXPECT_EQ(Resources::Roots(), (std::vector<std::filesystem::path>{"/one", "/two"}));
    Resources::ResetRoots();
}

TEST(Resources, DefaultRootsFindTheSourceDataFolderAndGenerated) {
    // Unset on purpose: a value from the surrounding shell would otherwise take the place of the
    // default roots.
    ScopedEnv env("CORVEL_RESOURCES", nullptr);
    Resources::ResetRoots();
    const auto& roots = Resources::Roots();
    ASSERT_EQ(roots.size(), 2u);
    // Both sides are normalised, so two spellings of one folder, for example with ".." in them,
    // compare equal.
    EXPECT_EQ(std::filesystem::weakly_canonical(roots[0]),
              std::filesystem::weakly_canonical(CORVEL_SOURCE_DATA));
    // The tests' executables sit in the build folder, beside its generated/.
    EXPECT_EQ(std::filesystem::weakly_canonical(roots[1]),
              std::filesystem::weakly_canonical(Resources::ExecutableFolder() / "generated"));
    Resources::ResetRoots();
}

TEST(DataFolder, OverrideThenEnvironmentThenXdgThenHome) {
    TempDataFolder scratch;
    const std::string base = scratch.Path().string();
    // Stays set through the whole test, so even the last fallback ends in the scratch folder and
    // not in the user's real home. The temporary string may go away after this line, since setenv
    // copies the value.
    ScopedEnv home("HOME", (base + "/home").c_str());
    {
        // Both variables that rank above HOME start unset. The block then adds the sources from
        // the weakest to the strongest, and each has to win over those before it.
        ScopedEnv dir("CORVEL_DATA_DIR", nullptr);
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        // An empty override clears the one in force, so the environment decides again. It is
        // repeated after each change to a variable, before the path is asked for.
        DataFolder::SetOverride({});
        EXPECT_EQ(DataFolder::Path(), scratch.Path() / "home/.local/share/corvel");
        EXPECT_TRUE(std::filesystem::is_directory(DataFolder::Path()));
        ScopedEnv xdg2("XDG_DATA_HOME", (base + "/xdg").c_str());
        DataFolder::SetOverride({});
        // The program's own folder name is added below the XDG and home folders, whereas its own
        // variable and the override are taken as they stand.
        EXPECT_EQ(DataFolder::Path(), scratch.Path() / "xdg/corvel");
        ScopedEnv dir2("CORVEL_DATA_DIR", (base + "/env").c_str());
        DataFolder::SetOverride({});
        EXPECT_EQ(DataFolder::Path(), scratch.Path() / "env");
        DataFolder::SetOverride(scratch.Path() / "option");
        EXPECT_EQ(DataFolder::Path(), scratch.Path() / "option");
        EXPECT_TRUE(std::filesystem::is_directory(scratch.Path() / "option"));
    }
    // The block has put both variables back by now. This moves the override from the "option"
    // folder back to the scratch folder itself.
    DataFolder::SetOverride(scratch.Path());
}
