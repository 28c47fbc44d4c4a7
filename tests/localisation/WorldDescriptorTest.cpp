// A world's descriptor line is its PuzzleType's text in the current language.
#include <gtest/gtest.h>

#include "framework/zoLocalisationManager.h"
#include "game/PermanentWorldData.h"
#include "support/TempFolders.h"

using namespace testsupport;

// Builds a world record by hand and reads its descriptor in English and then in German from the
// shipped tables. The record is not touched between the two reads, so the text has to be looked up
// at each call and not kept from the first. The last check tells apart the two keys of a world:
// PuzzleType gives the descriptor, the identifier gives the name.
TEST(WorldDescriptor, FollowsTheCurrentLanguage) {
    TempDataFolder folder;
    zoLocalisationManager* texts = zoLocalisationManager::Instance();
    texts->ResetForTests();
    texts->AssignTablesFromResources();
    PermanentWorldData world;
    world.Identifier = "full_5_1";
    world.PuzzleType = "full";
    texts->SetLanguage(Locale::EN);
    EXPECT_EQ(world.GetDescriptor(), "Every number is shown");
    texts->SetLanguage(Locale::DE);
    EXPECT_EQ(world.GetDescriptor(), "Alle Zahlen sind sichtbar");
    EXPECT_EQ(texts->GetString(world.Identifier), "Offen 2") << "the identifier names the world";
    texts->ResetForTests();
}
