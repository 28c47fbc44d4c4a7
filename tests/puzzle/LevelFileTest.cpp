// Level records and level file text: packing, conversion, the JSON form, and refusal of texts that
// are not levels.
#include "support/LevelBuilders.h"
#include "support/TempFolders.h"

#include "engine/base/Log.h"
#include "puzzle/rules/CompactGameGridData.h"
#include "puzzle/rules/LevelFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace zoGlobal;
using namespace testsupport;
using engine::LogLevel;

namespace {

// Two tiles side by side, one loop around both: the worked example of the file format.
GameGridData TwoTileLoop() {
    // Both tiles show a 3, because each has three sides on the loop and the side between them is
    // not drawn.
    GameGridData data = MakeLevel({"33"});
    // Flags run up, down, left, right with weights 8, 4, 2, 1. The left tile has up, down and
    // left, 8 + 4 + 2 = 14; the right tile has up, down and right, 8 + 4 + 1 = 13. These are the S
    // values in the JSON below.
    SetSolutionFromRegion(data, {"##"});
    return data;
}

// The exact text the writer gives for the level above. The time limit is a floating-point field,
// so it is written as -1.0 and not -1.
constexpr const char* TwoTileLoopJson =
    R"({"HH":0,"T":-1.0,"W":2,"H":1,"N":1,"C":[{"T":3,"N":1,"S":14,"P":0,"D":0},{"T":3,"N":1,"S":13,"P":0,"D":0}]})";

} // namespace

TEST(LevelRecord, PackingTable) {
    struct Row {
        std::array<bool, 4> flags;
        int packed;
    };
    // The first flag is the highest bit. For example, {true, true, false, true} is 8 + 0 + 4 + 1 =
    // 13.
    const Row rows[] = {
        {{false, false, false, false}, 0}, {{true, false, false, false}, 8}, {{false, true, false, false}, 4},
        {{false, false, true, false}, 2},  {{false, false, false, true}, 1}, {{true, false, true, false}, 10},
        {{true, true, true, false}, 14},   {{true, true, false, true}, 13},  {{true, true, true, true}, 15},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CompactGameGridDataCell::Convert4BoolArrayToHexInt(row.flags), row.packed);
        // The conversion back returns an optional, so this comparison also fails if no value comes
        // back.
        EXPECT_EQ(CompactGameGridDataCell::ConvertHexIntTo4BoolArray(row.packed), row.flags) << row.packed;
    }
    // Going through all 16 values shows that no two of them share a flag pattern, beyond the
    // samples in the table.
    for (int v = 0; v < 16; ++v) {
        EXPECT_EQ(CompactGameGridDataCell::Convert4BoolArrayToHexInt(
                      *CompactGameGridDataCell::ConvertHexIntTo4BoolArray(v)),
                  v);
    }
}

TEST(LevelRecord, OutOfRangePackedValueLeavesThatArrayEmpty) {
    // The values just outside the four-bit range 0 to 15, one on each side.
    for (int bad : {16, -1}) {
        CompactGameGridDataCell record;
        record.T = 2;
        record.N = 1;
        // One packed field is bad while its neighbours are valid, so the test can tell a local
        // failure from a refusal of the whole cell.
        record.S = bad;
        record.P = 8;
        record.D = 1;
        engine::LogCapture log;
        const GameGridDataCell cell = record.ConvertToGameGridDataCell();
        EXPECT_TRUE(
            log.Contains(LogLevel::Error,
                         "Invalid val passed to ConvertHexIntTo4BoolArray found! : " + std::to_string(bad)));
        // The bad field becomes four false flags and the conversion carries on: 8 still gives the
        // first flag of P and 1 the last flag of D.
        EXPECT_EQ(cell.SideShouldBeFilled, (std::array<bool, 4>{}));
        EXPECT_EQ(cell.TargetValue, 2);
        EXPECT_TRUE(cell.NumberIsVisible);
        EXPECT_EQ(cell.PermanentlyFilled, (std::array<bool, 4>{true, false, false, false}));
        EXPECT_EQ(cell.DisabledCorners, (std::array<bool, 4>{false, false, false, true}));
    }
}

TEST(LevelRecord, FlagsOtherThanOneReadAsFalse) {
    CompactGameGridData record(TwoTileLoop());
    // 2 is neither off nor on. Exactly 1 counts as true, so a plain nonzero test in the conversion
    // would fail here.
    record.HH = 2;
    record.C[0].N = 2;
    const GameGridData data = record.ConvertToGameGridData();
    EXPECT_FALSE(data.HasHiddenTiles);
    EXPECT_FALSE(data.Cells[0].NumberIsVisible);
    record.HH = 1;
    EXPECT_TRUE(record.ConvertToGameGridData().HasHiddenTiles);
}

TEST(LevelRecord, ConversionRoundTripKeepsEveryField) {
    // The level mixes a shown number, a tile without one and a hidden one ('b' is a hidden 1), and
    // asks for two paths, so few fields keep their defaults.
    GameGridData data = MakeLevel({"3.1", "b24"}, 2);
    SetSolutionFromRegion(data, {"#..", "##."});
    data.HasHiddenTiles = true;
    // 90.5 has an exact binary form, so the equality check below needs no tolerance.
    data.TimeLimit = 90.5f;
    // The flag patterns are lopsided on purpose: a conversion that reversed the bit order would be
    // noticed in the second one's neighbour fields and in the sides. The level need not be
    // playable for this.
    data.Cells[4].PermanentlyFilled = {true, false, false, true};
    data.Cells[5].DisabledCorners = {false, true, true, false};
    const GameGridData back = CompactGameGridData(data).ConvertToGameGridData();
    EXPECT_EQ(back, data);
    EXPECT_NE(&back.Cells[0], &data.Cells[0]);

    const GameGridDataCell clone = data.Cells[4].Clone();
    EXPECT_EQ(clone, data.Cells[4]);
}

TEST(LevelFile, WritesKeysInRecordOrder) {
    // Compares whole text, so the key order HH, T, W, H, N, C and, inside a cell, T, N, S, P, D is
    // fixed, as is the lack of spaces.
    EXPECT_EQ(LevelToJson(TwoTileLoop()), TwoTileLoopJson);
    EXPECT_EQ(CompactGameGridData(TwoTileLoop()).C[0].S, 14);
}

TEST(LevelFile, ReadsWhatOtherWritersProduce) {
    // Different spellings of the same level: a whole number for the time limit, other key order
    // and spacing, integers written as 2.0, exponents, and extra keys at both levels. In the last
    // text the key W is written as an escape and -10E-1 equals -1, so keys must be unescaped
    // before they are matched.
    const std::string texts[] = {
        TwoTileLoopJson,
        R"({"HH":0,"T":-1,"W":2,"H":1,"N":1,"C":[{"T":3,"N":1,"S":14,"P":0,"D":0},{"T":3,"N":1,"S":13,"P":0,"D":0}]})",
        "{\n  \"C\" : [ {\"D\":0,\"P\":0,\"S\":14,\"N\":1,\"T\":3},\n "
        "{\"D\":0,\"P\":0,\"S\":13,\"N\":1,\"T\":3} ],\n"
        "  \"H\" : 1, \"HH\" : 0, \"N\" : 1, \"T\" : -1.0, \"W\" : 2\n}\n",
        R"({"HH":0.0,"T":-1e0,"W":2.0,"H":1,"N":1,"Extra":true,"C":[{"T":3,"N":1,"S":14,"P":0,"D":0},{"T":3,"N":1,"S":13,"P":0,"D":0,"Z":7}]})",
        // Text in any language in an extra key, and a value the reader skips without building it.
        "{\"HH\":0,\"T\":-1,\"W\":2,\"H\":1,\"N\":1,\"Note\":\"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x99\x82\","
        "\"C\":[{\"T\":3,\"N\":1,\"S\":14,\"P\":0,\"D\":0},{\"T\":3,\"N\":1,\"S\":13,\"P\":0,\"D\":0}]}",
        R"({"HH":0,"T":-10E-1,"\u0057":2,"H":1,"N":1,"Notes":{"a":[1,{"b":null}],"c":"x\"y"},"C":[{"T":3,"N":1,"S":14,"P":0,"D":0,"X":[[]]},{"T":3,"N":1,"S":13,"P":0,"D":0}]})",
    };
    for (const std::string& text : texts) {
        engine::LogCapture log;
        const std::optional<GameGridData> level = ParseLevelJson(text);
        // Has to stop the test on failure, since the next line dereferences the optional.
        ASSERT_TRUE(level.has_value()) << text;
        EXPECT_EQ(*level, TwoTileLoop()) << text;
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        // The record's from_json, used by the save stores, reads the same texts alike.
        EXPECT_EQ(nlohmann::json::parse(text).get<CompactGameGridData>().ConvertToGameGridData(),
                  TwoTileLoop());
    }
}

TEST(LevelFile, RefusesTextsThatAreNotLevels) {
    const std::string cell = R"({"T":3,"N":1,"S":14,"P":0,"D":0})";
    // Puts the head before the cell list, so a fault placed in the head comes at a byte position
    // that can be worked out.
    auto level = [&](const std::string& head, const std::string& cells) {
        return "{" + head + ",\"C\":[" + cells + "]}";
    };
    const std::string good = R"("HH":0,"T":-1,"W":1,"H":1,"N":1)";
    struct Row {
        std::string text;
        std::string reason;
    };
    // Each reason is the part of the message that matters. Byte 44 counts from zero: the brace is
    // 1 byte, the good head 31, and the text from the comma to "Caf" 12. 1e300 is valid JSON but
    // too large for a float. The 2000 bracket pairs are balanced, yet they are refused as invalid
    // JSON and not as "expected a JSON object", so it is the nesting depth that is rejected.
    const Row rows[] = {
        {"", "not valid JSON"},
        {R"({"HH":0,"T":-1,"W":2,"H":1,"N":1,"C":[{"T":3,"N")", "not valid JSON"},
        {"[1,2]", "expected a JSON object"},
        {R"({"HH":0,"T":-1,"H":1,"N":1,"C":[]})", "missing key \"W\""},
        {level(good, R"({"T":3,"N":1,"P":0,"D":0})"), "cell 0: missing key \"S\""},
        {level(R"("HH":0,"T":-1,"W":"1","H":1,"N":1)", cell), "\"W\" must be an integer"},
        {level(R"("HH":0,"T":"soon","W":1,"H":1,"N":1)", cell), "\"T\" must be a number"},
        {level(R"("HH":0,"T":1e300,"W":1,"H":1,"N":1)", cell), "\"T\" must be a number"},
        {level(R"("HH":true,"T":-1,"W":1,"H":1,"N":1)", cell), "\"HH\" must be an integer"},
        {level(good, R"({"T":3.5,"N":1,"S":14,"P":0,"D":0})"), "cell 0: \"T\" must be an integer"},
        {level(good, R"({"T":3,"N":1,"S":99999999999,"P":0,"D":0})"), "cell 0: \"S\" must be an integer"},
        {level(R"("HH":0,"T":-1,"W":-1,"H":1,"N":1)", cell), "\"W\" must be from 0 to 64, found -1"},
        {level(R"("HH":0,"T":-1,"W":100000,"H":100000,"N":1)", cell),
         "\"W\" must be from 0 to 64, found 100000"},
        {level(R"("HH":0,"T":-1,"W":1,"H":65,"N":1)", cell), "\"H\" must be from 0 to 64, found 65"},
        {R"({"HH":0,"T":-1,"W":1,"H":1,"N":1,"C":{"T":3}})", "\"C\" must be an array"},
        {level(good, "1"), "cell 0: expected a JSON object"},
        {level(good, cell + ",[]"), "cell 1: expected a JSON object"},
        {level(R"("HH":01,"T":-1,"W":1,"H":1,"N":1)", cell), "not valid JSON"},
        {level(good, cell) + " x", "not valid JSON"},
        {level(R"("HH":nul,"T":-1,"W":1,"H":1,"N":1)", cell), "not valid JSON"},
        {R"({"HH":0,"T":-1,"W":1,"H":1,"N":1,"C":[{"T":3,"N":1,"S":14,"P":0,"D":0}],"x":"abc)",
         "not valid JSON"},
        {level(R"("HH":0,"T":-1,"W":1,"H":1,"N":1,)", cell), "not valid JSON"},
        {std::string(2000, '[') + std::string(2000, ']'), "not valid JSON"},
        // Bytes that are not UTF-8, in a value, a needed value and a key: a lone Latin-1 byte, a
        // truncated sequence, an overlong form, a surrogate, a code above U+10FFFF.
        {"\"\xC6\"", "invalid UTF-8"},
        {level(good + ",\"Note\":\"Caf\xE9\"", cell), "invalid UTF-8 at byte 44"},
        {level("\"HH\":0,\"T\":-1,\"W\":\"\xE2\x82\",\"H\":1,\"N\":1", cell), "invalid UTF-8"},
        {level(good + ",\"\xC0\xAF\":0", cell), "invalid UTF-8"},
        {level(good + ",\"x\":\"\xED\xA0\x80\"", cell), "invalid UTF-8"},
        {level(good + ",\"x\":\"\xF4\x90\x80\x80\"", cell), "invalid UTF-8"},
    };
    for (const Row& row : rows) {
        engine::LogCapture log;
        std::string error;
        EXPECT_FALSE(ParseLevelJson(row.text, &error).has_value()) << row.text;
        EXPECT_NE(error.find(row.reason), std::string::npos) << "got: " << error;
        // One refusal gives one log line, however the text is broken. The assertion also protects
        // the two reads of the first line below.
        ASSERT_EQ(log.Lines().size(), 1u) << row.text;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        // The caller's error text and the log carry the same reason; the log just adds a prefix.
        EXPECT_EQ(log.Lines()[0].text, "Invalid level text: " + error);
        // The record's own conversion has to refuse these texts too, either while parsing or while
        // reading the fields.
        EXPECT_ANY_THROW(nlohmann::json::parse(row.text).get<CompactGameGridData>()) << row.text;
    }
}

TEST(LevelFile, RefusesACellListLargerThanTheLargestBoard) {
    std::string cells;
    // The largest board has 64 * 64 = 4096 cells, so this makes 4097, one too many.
    for (int i = 0; i < 64 * 64 + 1; ++i) {
        cells += std::string(i ? "," : "") + R"({"T":0,"N":0,"S":0,"P":0,"D":0})";
    }
    engine::LogCapture log;
    std::string error;
    // Width and height are small and valid here, so the limit must be applied to the list itself
    // and not just to the stated size.
    EXPECT_FALSE(ParseLevelJson(R"({"HH":0,"T":-1,"W":2,"H":2,"N":1,"C":[)" + cells + "]}", &error));
    EXPECT_NE(error.find("more than 4096"), std::string::npos) << error;
}

TEST(LevelFile, FileRoundTripAndMissingFile) {
    const TempFolder folder("levelfile");
    const std::filesystem::path& dir = folder.Path();
    const std::string path = (dir / "1.json").string();
    GameGridData data = MakeLevel({"3.1", "b24"}, 2);
    data.TimeLimit = 30;
    ASSERT_TRUE(SaveLevelFile(data, path));
    // The file holds the JSON text and nothing else, not even a final line break.
    EXPECT_EQ(ReadFile(path), LevelToJson(data));
    // The load returns an optional, so equality also proves that the file was accepted.
    EXPECT_EQ(LoadLevelFile(path), data);

    engine::LogCapture log;
    std::string error;
    // The folder exists and the file does not. The load returns no value, and the log line joins
    // the path to the same error that the caller receives.
    EXPECT_FALSE(LoadLevelFile((dir / "missing.json").string(), &error));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Invalid level file " + (dir / "missing.json").string() + ": " + error));
}
