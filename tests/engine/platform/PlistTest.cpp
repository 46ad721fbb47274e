/*
 * Tests the plist reader and writer around one sample document and the ValueMap it must give. On a
 * fault, parse() reports through a string and logs nothing, while dictionaryFromString() and the
 * FileUtils loaders return an empty container and log one line. The writer is checked by reading
 * its text back and comparing with the source, so its tests rest on the reader being right.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/platform/PlistWriter.h"
#include "engine/platform/TempDir.h"

using namespace engine;
using engine::test::TempDir;

namespace {

// Blanks matter in different ways here: the single space in blank is kept, those around big are
// dropped, and the line breaks inside blob go while its text stays encoded. The value of big needs
// more than 32 bits.
const char* const kEveryKind = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>name</key><string>Rose &amp; Lily &lt;3</string>
	<key>blank</key><string> </string>
	<key>empty</key><string/>
	<key>cdata</key><string><![CDATA[a<b>]]></string>
	<key>count</key><integer>-42</integer>
	<key>big</key><integer> 9000000000 </integer>
	<key>scale</key><real>-2.5</real>
	<key>exp</key><real>1e3</real>
	<key>on</key><true/>
	<key>off</key><false/>
	<key>when</key><date>2024-05-01T08:00:00Z</date>
	<key>blob</key><data>
		aGVs
		bG8=
	</data>
	<key>连衣裙</key><string>红色</string>
	<key>frames</key>
	<array>
		<dict><key>x</key><integer>1</integer><key>tags</key><array><string>a</string><array/></array></dict>
		<integer>7</integer>
		<dict/>
	</array>
	<key>meta</key>
	<dict><key>inner</key><dict><key>depth</key><integer>3</integer></dict></dict>
</dict>
</plist>
)";

// Must stay in step with the sample above, as the tests compare whole maps. A date and a data
// block come back as strings, and the empty array and dict stay as empty containers instead of
// vanishing.
ValueMap everyKindExpected() {
    ValueMap frame{{"x", Value(1)}, {"tags", Value(ValueVector{Value("a"), Value(ValueVector{})})}};
    return ValueMap{
        {"name", Value("Rose & Lily <3")},
        {"blank", Value(" ")},
        {"empty", Value("")},
        {"cdata", Value("a<b>")},
        {"count", Value(-42)},
        {"big", Value(9000000000L)},
        {"scale", Value(-2.5)},
        {"exp", Value(1000.0)},
        {"on", Value(true)},
        {"off", Value(false)},
        {"when", Value("2024-05-01T08:00:00Z")},
        {"blob", Value("aGVsbG8=")},
        {"连衣裙", Value("红色")},
        {"frames", Value(ValueVector{Value(frame), Value(7), Value(ValueMap{})})},
        {"meta", Value(ValueMap{{"inner", Value(ValueMap{{"depth", Value(3)}})}})},
    };
}

std::string plist(const std::string& body) { return "<plist version=\"1.0\">" + body + "</plist>"; }

} // namespace

TEST(PlistReaderTest, ReadsEveryElementKindWithNesting) {
    LogCapture capture;
    ValueMap map = PlistReader::dictionaryFromString(kEveryKind, "every.plist");
    EXPECT_EQ(map, everyKindExpected());
    EXPECT_TRUE(capture.lines().empty());

    // parse() also takes an array at the top, so the result is a Value and not a map.
    Value top;
    std::string error;
    ASSERT_TRUE(PlistReader::parse(plist("<array><real>0.5</real><true/></array>"), top, error));
    EXPECT_EQ(top, Value(ValueVector{Value(0.5), Value(true)}));
}

TEST(PlistReaderTest, BrokenTextGivesEmptyMapAndOneLineNamingFileAndFault) {
    // The tags balance, so the XML is well formed and only the depth of 300 can be at fault.
    std::string deep;
    for (int i = 0; i < 300; ++i) deep += "<array>";
    for (int i = 0; i < 300; ++i) deep += "</array>";
    struct Case {
        std::string text;
        std::string fault;
    };
    const Case cases[] = {
        {"", "malformed XML"},
        {"<plist><dict><key>a</key><string>x</dict></plist>", "malformed XML"},
        {"<dict><key>a</key><true/></dict>", "not <plist>"},
        {"<plist/>", "holds no value"},
        {plist("<dict><key>a</key></dict>"), "key 'a' has no value"},
        {plist("<dict><string>x</string></dict>"), "<string> without a <key>"},
        {plist("<dict><key>n</key><integer>12abc</integer></dict>"), "bad integer '12abc'"},
        {plist("<dict><key>n</key><integer>99999999999999999999</integer></dict>"), "bad integer"},
        {plist("<dict><key>n</key><integer></integer></dict>"), "bad integer"},
        {plist("<dict><key>r</key><real>1.5.2</real></dict>"), "bad real '1.5.2'"},
        {plist("<dict><key>f</key><float>1</float></dict>"), "unknown element <float>"},
        {plist("<dict>loose<key>a</key><true/></dict>"), "stray text inside <dict>"},
        {plist("<dict><key>a</key><string>x<b/></string></dict>"), "<b> inside <string>"},
        {"<plist>\n<dict>\n<key>a</key>\n<integer>x</integer>\n</dict></plist>", "at line 4"},
        {plist(deep), "nested too deeply"},
    };
    for (const Case& c : cases) {
        // Filled beforehand to show that a failed parse leaves the caller's value alone.
        Value untouched("kept");
        std::string error;
        {
            // Its own block, so this capture ends before the next one starts and the two counts
            // stay apart.
            LogCapture quiet;
            EXPECT_FALSE(PlistReader::parse(c.text, untouched, error)) << c.text;
            EXPECT_TRUE(quiet.lines().empty());
        }
        EXPECT_EQ(untouched, Value("kept"));
        EXPECT_NE(error.find(c.fault), std::string::npos) << "error '" << error << "' for " << c.text;

        LogCapture capture;
        EXPECT_TRUE(PlistReader::dictionaryFromString(c.text, "skin.plist").empty());
        ASSERT_EQ(capture.lines().size(), 1u) << c.text;
        EXPECT_EQ(capture.lines()[0].tag, "plist");
        EXPECT_TRUE(capture.contains("skin.plist"));
        EXPECT_TRUE(capture.contains(c.fault)) << capture.lines()[0].message;
    }
}

TEST(PlistReaderTest, FilesThroughFileUtilsLogOnceWhenMissingBrokenOrOfTheOtherKind) {
    TempDir dir;
    FileUtils* files = FileUtils::getInstance();
    std::string savedRoot = files->getResourceRoot();
    files->setResourceRoot(dir.path());
    dir.write("list.plist", plist("<array><string>a</string><integer>2</integer></array>"));
    // The dict is never closed, so the closing plist tag does not match and the XML itself is
    // broken.
    dir.write("broken.plist", plist("<dict><key>a</key>"));
    dir.write("dict.plist", kEveryKind);

    EXPECT_EQ(files->getValueVectorFromFile("list.plist"), (ValueVector{Value("a"), Value(2)}));
    EXPECT_EQ(files->getValueMapFromFile("dict.plist"), everyKindExpected());

    struct Case {
        std::string name;
        bool wantMap;
        std::string fault;
    };
    // The last two rows ask for the other kind: the text parses, but its top value does not fit
    // the container wanted.
    const Case cases[] = {
        {"missing.plist", true, "file not found: missing.plist"},
        {"missing.plist", false, "file not found: missing.plist"},
        {"broken.plist", true, "malformed XML"},
        {"list.plist", true, "not a <dict>"},
        {"dict.plist", false, "not an <array>"},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        bool empty = c.wantMap ? files->getValueMapFromFile(c.name).empty()
                               : files->getValueVectorFromFile(c.name).empty();
        EXPECT_TRUE(empty) << c.name;
        ASSERT_EQ(capture.lines().size(), 1u) << c.name;
        EXPECT_TRUE(capture.contains(c.name));
        EXPECT_TRUE(capture.contains(c.fault)) << capture.lines()[0].message;
    }
    files->setResourceRoot(savedRoot);
}

TEST(PlistWriterTest, WrittenTextReadsBackEqualAndIsStable) {
    ValueMap map = everyKindExpected();
    map["tenth"] = Value(0.1);
    // 0.3f is not the same number as the double 0.3, so text rounded to few digits could read back
    // unequal.
    map["float"] = Value(0.3f);
    map["huge"] = Value(1e300);
    // Markup characters must be escaped, and the tab, line feed and blanks must survive the trip.
    map["tricky"] = Value(std::string("<&>\"' \ttab\nline ") + "皮肤");
    map["lead"] = Value("  both  ");
    // Carriage returns in a text or a key: a raw one would read back as a line feed.
    map["windows\r\nline"] = Value("one\r\ntwo\rthree\r");

    std::string text = PlistWriter::write(map);
    LogCapture capture;
    EXPECT_EQ(PlistReader::dictionaryFromString(text, "written"), map);
    EXPECT_TRUE(capture.lines().empty());

    // Same content inserted in another order gives the same bytes, so generated assets diff cleanly.
    ValueMap reordered;
    // Inserting the keys in reverse checks that the output order comes from the content and not
    // from how the map was filled.
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) reordered.emplace(*it, map.at(*it));
    EXPECT_EQ(PlistWriter::write(reordered), text);

    // An array at the top is read back with parse(), since the dictionary call returns only a map.
    ValueVector array{Value(1), Value(ValueMap{{"k", Value(false)}})};
    Value top;
    std::string error;
    ASSERT_TRUE(PlistReader::parse(PlistWriter::write(array), top, error)) << error;
    EXPECT_EQ(top, Value(array));
}
