// Screen names for --screen: an argument after a colon exactly where the entry takes one.
#include "app/ScreenRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>

// Looks up screen names, splitting off the text after the first colon as the argument. An entry
// that takes an argument is not found without one or with an empty one, and an entry that takes
// none is not found with one.
TEST(ScreenRegistry, FindsNamesWithAndWithoutArgumentsAndRefusesTheRest) {
    const app::ScreenRegistry& registry = app::ScreenRegistry::Instance();
    struct Case {
        const char* name;
        bool found;
        const char* argument;
    };
    for (const Case& c :
         {Case{"main", true, ""}, Case{"levels:tutorial", true, "tutorial"},
          Case{"gameplay:Data/Levels/tutorial/1", true, "Data/Levels/tutorial/1"}, Case{"levels", false, ""},
          Case{"levels:", false, ""}, Case{"main:x", false, ""}, Case{"nowhere", false, ""}}) {
        SCOPED_TRACE(c.name);
        std::string argument;
        const app::ScreenEntry* entry = registry.Find(c.name, argument);
        EXPECT_EQ(entry != nullptr, c.found);
        if (entry != nullptr) {
            EXPECT_EQ(argument, c.argument);
        }
    }
    // The example names must be usable as they stand, so an entry with an argument is listed with
    // a sample filled in and never bare.
    const std::vector<std::string> examples = registry.ExampleNames();
    EXPECT_NE(std::find(examples.begin(), examples.end(), "levels:tutorial"), examples.end());
    EXPECT_EQ(std::find(examples.begin(), examples.end(), "levels"), examples.end());
}
