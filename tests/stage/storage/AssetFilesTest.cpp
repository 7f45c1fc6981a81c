/*
 * Checks how asset names become files and how files become bytes or property lists. Each test
 * fills a temporary folder that serves as the root of a file system, asks for names relative to
 * it, and compares both the result and the captured log, because a failure has to show as an empty
 * result and, when something was to be read, as one message.
 */
#include "platform/stage/storage/FileSystem.hpp"
#include "platform/stage/storage/PropertyList.hpp"
#include "tests/support/stage/LogCapture.hpp"
#include "tests/support/stage/TempFolder.hpp"

#include <gmock/gmock.h>

namespace stage {
namespace {

using namespace testing;

struct AssetFiles : Test {
    support::LogCapture log;
    support::TempFolder root;
    // Built from the root's path, so it has to be declared after the root.
    FileSystem files{root.path()};
};

TEST_F(AssetFiles, AreFoundBySearchPathFirstAndThenByResolution) {
    files.addSearchPath("first");
    files.addSearchPath("second");
    files.addResolutionFolder("large");
    files.addResolutionFolder("small");
    // The root itself comes before the added search paths, and within each of them the resolution
    // folders come before the plain one. A resolution folder sits next to the file, inside art,
    // not at the top.
    const std::vector<std::string> bestFirst{"art/large/",       "art/small/", "art/",
                                             "first/art/small/", "first/art/", "second/art/large/"};
    for (std::size_t best = 0; best < bestFirst.size(); ++best) {
        const std::string name = std::to_string(best) + ".png";
        // Round 2, for example, writes 2.png to places 2 to 5 only, each copy holding the name of
        // its folder, so the text that is read tells which copy won.
        for (std::size_t place = best; place < bestFirst.size(); ++place) {
            root.write(bestFirst[place] + name, bestFirst[place]);
        }
        EXPECT_EQ(files.readText("art/" + name), bestFirst[best]);
        // Nothing named other exists: the answer depends only on where the first file was found.
        EXPECT_EQ(files.beside("art/" + name, "other"), root.path() / bestFirst[best] / "other");
    }
}

TEST_F(AssetFiles, FollowAResolutionFolderThatIsAddedLater) {
    const auto plain = root.write("a.png", "");
    const auto large = root.write("large/a.png", "");
    EXPECT_EQ(files.resolve("a.png"), plain);
    files.addResolutionFolder("large");
    // The same name was resolved before, so an answer kept from then must not outlive a new
    // folder. An absolute path is left as it is, even with a large variant beside it.
    EXPECT_EQ(files.resolve("a.png"), large);
    EXPECT_EQ(files.resolve(plain.string()), plain);
}

TEST_F(AssetFiles, AreReadWholeAndReportedOnlyWhenAReadFails) {
    // The length is given because the text would otherwise end at its zero byte.
    const std::string bytes("a\0\r\n\xff", 5);
    root.write("folder/bytes", bytes);
    root.write("empty", "");
    EXPECT_EQ(files.read("folder/bytes"), bytes);
    EXPECT_EQ(files.read("empty"), "");
    for (const char* name : {"missing", "folder", ""}) {
        EXPECT_EQ(files.resolve(name), "");
    }
    EXPECT_THAT(log.take(AssetTag), IsEmpty());

    // The file was found by the read above, so its loss shows as a failed read and not as a name
    // that was never found.
    std::filesystem::remove(root.path() / "empty");
    EXPECT_EQ(files.read("missing"), std::nullopt);
    EXPECT_EQ(files.read("empty"), std::nullopt);
    EXPECT_THAT(log.take(AssetTag), ElementsAre("asset: missing: not found", "asset: empty: cannot be read"));
}

TEST_F(AssetFiles, PropertyListsKeepTypesNestingAndBlanks) {
    // The text joins what stands before and after the XML comment, CDATA included, and keeps its
    // leading blank. Blanks around numbers and between elements don't count, and the integer is
    // too large for 32 bits.
    root.write("a.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
        <plist version="1.0"><dict>
          <key>text</key> <string> Tố &amp; <!-- a note --><![CDATA[<theo>]]></string>
          <key>blank</key> <string> </string>
          <key>list</key> <array> <integer> -100000000000 </integer> <real>0.5</real> <true/> <false/> </array>
          <key>map</key> <dict> <key>empty</key> <string/> </dict>
        </dict></plist>)");
    const ValueMap expected{{"text", " Tố & <theo>"},
                            {"blank", " "},
                            {"list", ValueList{-100'000'000'000, 0.5, true, false}},
                            {"map", ValueMap{{"empty", ""}}}};
    EXPECT_EQ(readPropertyList("a.plist"), expected);
}

TEST_F(AssetFiles, AMalformedPropertyListIsReportedAndEmpty) {
    // A good entry comes first, so an empty result shows that nothing read before the mistake is
    // handed out.
    const auto holding = [](const std::string& entry) {
        return "<plist><dict><key>good</key><true/>" + entry + "</dict></plist>";
    };
    // Well formed, and refused only for being nested 100 deep.
    std::string deep = "<true/>";
    for (int level = 0; level < 100; ++level) {
        deep = "<array>" + deep + "</array>";
    }
    for (const std::string& xml :
         {std::string(), std::string("<plist><array/></plist>"), holding("<key>"), holding("<key>a</key>"),
          holding("<string>a</string><true/>"), holding("<key>a</key><integer>1.5</integer>"),
          holding("<key>a</key><real>nan</real>"), holding("<key>a</key><colour/>"),
          holding("<key>a</key>" + deep)}) {
        SCOPED_TRACE(xml);
        root.write("bad.plist", xml);
        EXPECT_THAT(readPropertyList("bad.plist"), IsEmpty());
        EXPECT_THAT(log.take(AssetTag), ElementsAre(HasSubstr("bad.plist")));
    }
}

} // namespace
} // namespace stage
