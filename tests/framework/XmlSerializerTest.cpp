// The XML element form, the dictionary's reading rules, the XML save store and the resource reader,
// including documents written by another XML object serializer.
#include "framework/zoSaveGameSystemXML.h"

#include "XmlRecords.h"
#include "framework/Utils.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

using namespace testsupport;

using engine::LogCapture;
using engine::LogLevel;
using zo::xml::ReadDocument;
using zo::xml::WriteDocument;

namespace {

// Tests the XML layer from the bottom up. First come WriteDocument and ReadDocument on strings,
// where bad input throws XmlError. Then come the save store and the resource reader built on
// files, where the same failures turn into a log line and an empty result or false.
// ProgressDocument and Item build small documents so that a test can spoil one part of a valid
// form. File tests work in a temporary data folder, and resource tests switch the resource root
// and put it back at the end.
const std::string kFixtures = CORVEL_FRAMEWORK_FIXTURES;

const char* kHeader = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
// Written on the root element of each document; reading does not need them, as the shorter
// documents below show.
const char* kNamespaces =
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";

// A progress document whose dictionary element holds `dictionaryBody`.
std::string ProgressDocument(const std::string& dictionaryBody) {
    return std::string(kHeader) + "<UserGameData" + kNamespaces + "><WorldProgressContainer>" +
           dictionaryBody + "</WorldProgressContainer><NumStars>3</NumStars></UserGameData>";
}

// The key is inserted as it is, without escaping, so it must not contain markup characters.
std::string Item(const std::string& key, bool unlocked, int completed) {
    return "<item><key><string>" + key + "</string></key><value><WorldProgress><WorldIsUnlocked>" +
           (unlocked ? "true" : "false") + "</WorldIsUnlocked><NumLevelsCompleted>" +
           std::to_string(completed) + "</NumLevelsCompleted></WorldProgress></value></item>";
}

} // namespace

TEST(XmlSerializer, DictionaryIsWrittenAsItemKeyValueInKeyOrder) {
    // The worlds are added with "tutorial" first but expected with "full_5_5" first: output
    // follows key order and not the order of adding.
    const UserGameData data = MakeProgress({{"tutorial", {true, 8}}, {"full_5_5", {false, 0}}}, 4);
    const std::string expected = std::string(kHeader) + "<UserGameData" + kNamespaces +
                                 ">\n"
                                 "  <WorldProgressContainer>\n"
                                 "    <item>\n"
                                 "      <key>\n"
                                 "        <string>full_5_5</string>\n"
                                 "      </key>\n"
                                 "      <value>\n"
                                 "        <WorldProgress>\n"
                                 "          <WorldIsUnlocked>false</WorldIsUnlocked>\n"
                                 "          <NumLevelsCompleted>0</NumLevelsCompleted>\n"
                                 "        </WorldProgress>\n"
                                 "      </value>\n"
                                 "    </item>\n"
                                 "    <item>\n"
                                 "      <key>\n"
                                 "        <string>tutorial</string>\n"
                                 "      </key>\n"
                                 "      <value>\n"
                                 "        <WorldProgress>\n"
                                 "          <WorldIsUnlocked>true</WorldIsUnlocked>\n"
                                 "          <NumLevelsCompleted>8</NumLevelsCompleted>\n"
                                 "        </WorldProgress>\n"
                                 "      </value>\n"
                                 "    </item>\n"
                                 "  </WorldProgressContainer>\n"
                                 "  <NumStars>4</NumStars>\n"
                                 "  <NumPoints>0</NumPoints>\n"
                                 "  <NumHints>25</NumHints>\n"
                                 "</UserGameData>\n";
    // Compares the whole text, so indentation, line ends and the final newline are all fixed by
    // this test.
    EXPECT_EQ(WriteDocument(data), expected);
    EXPECT_EQ(ReadDocument<UserGameData>(expected), data);
}

TEST(XmlSerializer, EmptyDictionaryIsAnEmptyElementAndReadsBackEmpty) {
    const std::string text = WriteDocument(UserGameData{});
    EXPECT_NE(text.find("<WorldProgressContainer />"), std::string::npos) << text;
    // An empty body, one of white space only and one holding just a comment must all count as
    // having no items.
    for (const std::string& body : {std::string(""), std::string("\n   \n"), std::string("<!-- none -->")}) {
        EXPECT_TRUE(ReadDocument<UserGameData>(ProgressDocument(body)).WorldProgressContainer.empty())
            << body;
    }
    const std::string selfClosing =
        std::string(kHeader) + "<UserGameData><WorldProgressContainer/></UserGameData>";
    EXPECT_TRUE(ReadDocument<UserGameData>(selfClosing).WorldProgressContainer.empty());
}

TEST(XmlSerializer, MalformedDictionariesFailTheRead) {
    const std::string itemA = Item("a", true, 1);
    // Apart from the first row, which repeats a key, and the stray text, each row breaks one part
    // of the form item, then key, then value, with the right type inside.
    const std::string rows[] = {
        itemA + Item("a", false, 2),                                                     // duplicate key
        "<entry><key><string>a</string></key><value><WorldProgress/></value></entry>",   // not item
        "<item><name><string>a</string></name><value><WorldProgress/></value></item>",   // not key
        "<item><key><string>a</string></key><val><WorldProgress/></val></item>",         // not value
        "<item><value><WorldProgress/></value><key><string>a</string></key></item>",     // swapped
        "<item><key><int>1</int></key><value><WorldProgress/></value></item>",           // key type
        "<item><key><string>a</string></key><value><World/></value></item>",             // value type
        "<item><key><string>a</string></key></item>",                                    // no value
        "<item><key><string>a</string></key><value><WorldProgress/></value><x/></item>", // extra
        "stray text",
        "<item><key><string>a</string></key><value><WorldProgress><NumLevelsCompleted>many</"
        "NumLevelsCompleted>"
        "</WorldProgress></value></item>",
    };
    for (const std::string& body : rows) {
        // One bad item fails the whole read; it is not dropped while the others are kept.
        EXPECT_THROW(ReadDocument<UserGameData>(ProgressDocument(body)), zo::xml::XmlError) << body;
    }
    // The same item alone in the same wrapper loads, so the failures above come from the rows and
    // not from the document around them.
    EXPECT_EQ(ReadDocument<UserGameData>(ProgressDocument(itemA)).WorldProgressContainer.size(), 1u);
}

TEST(XmlSerializer, ScalarsAndListsUseTheSerializerTexts) {
    AllKinds all;
    all.Flag = true;
    all.Count = -7;
    // Too large for 32 bits, so the final comparison fails if the value passes through an int on
    // the way.
    all.Big = 133538400000000000;
    // Widened to double, this value would print as 0.10000000149011612, so the expected "0.1"
    // requires it to be formatted as a float.
    all.Ratio = 0.1f;
    all.Precise = 0.1;
    all.Text = " spaced <&> ";
    all.Numbers = {3, 1};
    // The empty word must still be written as an element, or the list would come back with one
    // entry instead of two.
    all.Words = {"x", ""};
    all.Flags = {false, true};
    all.Nested = {true, 2};
    const std::string text = WriteDocument(all);
    // List entries are named after their type, and for bool that name is "boolean".
    for (const char* fragment : {"<Flag>true</Flag>", "<Count>-7</Count>", "<Ratio>0.1</Ratio>",
                                 "<Precise>0.1</Precise>", "<Text> spaced &lt;&amp;&gt; </Text>",
                                 "<int>3</int>", "<string />", "<boolean>false</boolean>", "<Nested>"}) {
        EXPECT_NE(text.find(fragment), std::string::npos) << fragment << "\n" << text;
    }
    EXPECT_EQ(ReadDocument<AllKinds>(text), all);
}

TEST(XmlSerializer, ReadingIsTolerantOfOrderGapsAndUnknownElements) {
    // Mixes what a reader must accept: an unknown element with children, fields out of order,
    // spaces around a number, 1 for true and INF for infinity. Spaces in a string are content and
    // stay.
    const std::string text = "<AllKinds><Unknown><deep/></Unknown><Count> 12 </Count><Flag>1</Flag>"
                             "<Ratio>INF</Ratio><Text>   </Text></AllKinds>";
    const AllKinds read = ReadDocument<AllKinds>(text);
    EXPECT_EQ(read.Count, 12);
    EXPECT_TRUE(read.Flag);
    EXPECT_TRUE(std::isinf(read.Ratio));
    EXPECT_EQ(read.Text, "   ");
    EXPECT_TRUE(read.Numbers.empty());
    EXPECT_EQ(ReadDocument<UserGameData>("<UserGameData/>").NumHints, 25);
}

TEST(XmlSerializer, BadDocumentsThrow) {
    // In turn: no root at all, an unclosed root, the wrong root name, a fraction for an int, and a
    // number beyond the int range.
    const char* rows[] = {"", "<UserGameData>", "<Other/>",
                          "<UserGameData><NumStars>1.5</NumStars></UserGameData>",
                          "<UserGameData><NumStars>99999999999</NumStars></UserGameData>"};
    for (const char* text : rows) {
        EXPECT_THROW(ReadDocument<UserGameData>(text), zo::xml::XmlError) << text;
    }
}

TEST(XmlSerializer, ForeignSerializerDocumentLoads) {
    const std::string text = ReadFile(kFixtures + "/foreign_user_progress.xmlsav");
    // Checked first because an editor or a checkout that normalises the file would remove what
    // this test is about.
    ASSERT_EQ(text.substr(0, 3), "\xEF\xBB\xBF"); // the fixture must keep its BOM and CRLF
    ASSERT_NE(text.find("\r\n"), std::string::npos);

    TempDataFolder folder;
    // The copy gets the name the store derives from "user_progress_data", which is the save name
    // plus ".xmlsav".
    std::filesystem::copy_file(kFixtures + "/foreign_user_progress.xmlsav",
                               folder.Path() / "user_progress_data.xmlsav");
    const auto data = zoSaveGameSystemXML::LoadGame<UserGameData>("user_progress_data");
    ASSERT_TRUE(data.has_value());
    UserGameData expected = MakeProgress({{"tutorial", {true, 8}}, {"normal_5_2", {false, 0}}}, 12);
    // Both values differ from the defaults of 0 and 25, which shows that they were read from the
    // file.
    expected.NumPoints = 3400;
    expected.NumHints = 7;
    EXPECT_EQ(*data, expected);
}

TEST(zoSaveGameSystemXML, SaveRoundTripsAndReplacesTheFile) {
    TempDataFolder folder;
    EXPECT_EQ(zoSaveGameSystemXML::GetSavePath("user_progress_data"),
              (folder.Path() / "user_progress_data.xmlsav").string());
    UserGameData data = MakeProgress({{"tutorial", {true, 3}}}, 2);
    ASSERT_TRUE(zoSaveGameSystemXML::SaveGame(data, "user_progress_data"));
    data.NumPoints = 90;
    // The second save meets an existing file and must replace it; the listing below shows that
    // nothing else stays behind in the folder.
    ASSERT_TRUE(zoSaveGameSystemXML::SaveGame(data, "user_progress_data"));
    EXPECT_EQ(zoSaveGameSystemXML::LoadGame<UserGameData>("user_progress_data"), data);
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"user_progress_data.xmlsav"});
    EXPECT_TRUE(zoSaveGameSystemXML::DeleteSaveGame("user_progress_data"));
    EXPECT_FALSE(zoSaveGameSystemXML::DoesSaveGameExist("user_progress_data"));
}

TEST(zoSaveGameSystemXML, MissingSaveIsAbsentWithoutALogLine) {
    TempDataFolder folder;
    LogCapture log;
    EXPECT_FALSE(zoSaveGameSystemXML::LoadGame<UserGameData>("user_progress_data").has_value());
    // A missing save is an ordinary case, such as a first start, so it must not look like an error
    // in the log.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(zoSaveGameSystemXML, UnreadableSaveLogsIsReportedAbsentAndKeptAside) {
    // A repeated key, an unclosed root and the root of another type: the first and last are
    // well-formed XML and fail only on their content.
    const std::string rows[] = {ProgressDocument(Item("a", true, 1) + Item("a", true, 1)), "<UserGameData>",
                                "<zoCloudSave/>"};
    for (const std::string& body : rows) {
        TempDataFolder folder;
        WriteFile(folder.Path() / "user_progress_data.xmlsav", body);
        LogCapture log;
        EXPECT_FALSE(zoSaveGameSystemXML::LoadGame<UserGameData>("user_progress_data").has_value()) << body;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception thrown in LoadGame. name = user_progress_data"))
            << body;
        // The file is renamed, so its old name is free and a later save cannot overwrite the
        // contents that failed to load.
        const auto names = folder.FileNames();
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].rfind("user_progress_data.xmlsav.corrupt-", 0), 0u) << names[0];
        EXPECT_EQ(ReadFile(folder.Path() / names[0]), body);
    }
}

TEST(zoSaveGameSystemXML, FailedSaveLogsAndKeepsTheOldFile) {
    TempDataFolder folder;
    ASSERT_TRUE(zoSaveGameSystemXML::SaveGame(MakeProgress({}, 5), "a/b"));
    // A data folder that is a plain file makes every write fail.
    const auto blocker = folder.Path() / "file";
    WriteFile(blocker, "x");
    // Only the data folder changes between the two saves, so the first file stays where it was,
    // out of reach of the failing write.
    engine::DataFolder::SetOverride(blocker);
    LogCapture log;
    EXPECT_FALSE(zoSaveGameSystemXML::SaveGame(MakeProgress({}, 6), "a/b"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception thrown in SaveGame. name = a/b"));
    // LoadGame looks in the current data folder, so the first one has to be set again before the
    // old save can be read.
    engine::DataFolder::SetOverride(folder.Path());
    EXPECT_EQ(zoSaveGameSystemXML::LoadGame<UserGameData>("a/b")->NumStars, 5);
}

TEST(UtilsXML, SerializeXMLWritesTheDocumentOrLogsItsText) {
    TempDataFolder folder;
    const std::string path = (folder.Path() / "GraphicsSettings.xml").string();
    ASSERT_TRUE(zo::Utils::SerializeXML(MakeProgress({}, 1), path));
    EXPECT_EQ(ReadFile(path), WriteDocument(MakeProgress({}, 1)));

    // Uses the XML file just written as if it were a folder, so the path cannot be opened on any
    // account.
    const std::string bad = (folder.Path() / "GraphicsSettings.xml" / "x.xml").string();
    LogCapture log;
    EXPECT_FALSE(zo::Utils::SerializeXML(MakeProgress({}, 1), bad));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception thrown in SerializeXML. Path = " + bad));
}

TEST(UtilsXML, DeserializeResourceXMLReadsTheCatalogueForm) {
    engine::Resources::SetRoot(kFixtures + "/resources");
    const auto catalogue = zo::Utils::DeserializeResourceXML<PermanentGameData>("Data/GameData");
    ASSERT_TRUE(catalogue.has_value());
    ASSERT_EQ(catalogue->Worlds.size(), 2u);
    EXPECT_EQ(catalogue->Worlds[0].Identifier, "tutorial");
    // The default cost is 1, so the 0 here must come from the document.
    EXPECT_EQ(catalogue->Worlds[0].UnlockCost, 0);
    EXPECT_EQ(catalogue->Worlds[1].PuzzleSize, "size_medium");
    EXPECT_EQ(catalogue->Worlds[1].NumberOfLevels, 25);
    EXPECT_EQ(catalogue->Worlds[1].UnlockCost, 1); // absent: the field's default

    LogCapture log;
    EXPECT_FALSE(zo::Utils::DeserializeResourceXML<PermanentGameData>("Data/Nothing").has_value());
    // This must be checked before the next read, which does log: a resource that does not exist is
    // simply absent, while one with the wrong root is an error.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(zo::Utils::DeserializeResourceXML<UserGameData>("Data/GameData").has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Exception thrown in DeserializeResourceXML. resourcePath = Data/GameData"));
    // The root is shared by the whole process, so later tests would otherwise look for resources
    // in the fixtures.
    engine::Resources::ResetRoots();
}

TEST(UtilsXML, DeserializeResourceXMLRefusesADocumentOverItsCapBeforeReadingIt) {
    engine::Resources::SetRoot(kFixtures + "/resources");
    LogCapture log;
    // The second argument caps the size in bytes, and the fixture is larger than 100.
    EXPECT_FALSE(zo::Utils::DeserializeResourceXML<PermanentGameData>("Data/GameData", 100).has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Exception thrown in DeserializeResourceXML. resourcePath = Data/GameData"));
    // The error line names only the resource; the cause is logged separately at Info level.
    EXPECT_TRUE(HasLineContaining(log, LogLevel::Info, "file too large"));
    // The same document loads under the default cap, so the size limit alone caused the refusal.
    EXPECT_TRUE(zo::Utils::DeserializeResourceXML<PermanentGameData>("Data/GameData").has_value());
    engine::Resources::ResetRoots();
}
