/*
 * Checks how CSVParse cuts a file into records and fields and how cells are then fetched by index
 * or by header name. Each test writes its bytes into a temporary directory that the fixture has
 * made the resource root, loads them by bare name, and compares the resulting table. Record 0
 * serves as the header for lookups by name. Lookups that miss give an empty string or -1, while a
 * file that cannot be found gives no table.
 */
#include "framework/CSVParse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TempDir.h"

namespace {

using Records = std::vector<std::vector<std::string>>;

class CSVParseTest : public ::testing::Test {
protected:
    // The file utilities are one shared object, so the settings are saved before they are changed
    // and put back in TearDown. Emptying the search paths keeps names from resolving through
    // folders set elsewhere.
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        savedRoot_ = files_->getResourceRoot();
        savedPaths_ = files_->getSearchPaths();
        files_->setResourceRoot(dir_.path());
        files_->setSearchPaths({});
    }
    void TearDown() override {
        files_->setResourceRoot(savedRoot_);
        files_->setSearchPaths(savedPaths_);
    }

    // The file has to be written first, because create loads it at once.
    engine::RefPtr<CSVParse> load(const std::string& name, const std::string& bytes) {
        dir_.write(name, bytes);
        return CSVParse::create(name.c_str());
    }

    // Walks getCols of each record and not the header's width, so a short record stays distinct
    // from one padded with empty cells.
    static Records records(const CSVParse& table) {
        Records out;
        for (unsigned int row = 0; row < table.getRows(); ++row) {
            std::vector<std::string> fields;
            for (unsigned int col = 0; col < table.getCols(row); ++col) fields.push_back(table.getData(row, col));
            out.push_back(fields);
        }
        return out;
    }

    // Declared first and so destroyed last, after the fixture's other members.
    engine::AutoreleasePool pool_;
    engine::test::TempDir dir_;
    engine::FileUtils* files_ = engine::FileUtils::getInstance();
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

TEST_F(CSVParseTest, CutsRecordsAndFieldsAsTheTablesAreWritten) {
    const std::string Q = "\"";
    struct Case {
        const char* what;
        std::string bytes;
        Records expected;
    };
    // Records are cut at CR or LF before quotes are looked at, so a line end inside quotes splits
    // the field. A closing quote ends the field and the next character is skipped as if it were
    // the separator: "ab"cd,e loses the c and gives ab, d, e. For the same reason "a""b" gives a,
    // then b with its quote, because the third quote is the skipped one. A quote that is never
    // closed leaves an empty field in front of the text.
    const Case cases[] = {
        {"CR LF ends with a final CR LF", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"last line without a line end", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"CR-only line ends", "a,b\rc,d\r", {{"a", "b"}, {"c", "d"}}},
        {"LF-only line ends", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"mixed line ends", "a\r\n\nb\n\rc", {{"a"}, {"b"}, {"c"}}},
        {"blank lines skipped", "a,b\r\n\r\n\r\nc,d\r\n\r\n", {{"a", "b"}, {"c", "d"}}},
        {"trailing separators", "a,b,\r\n,", {{"a", "b", ""}, {"", ""}}},
        {"quotes protect commas", Q + "x,y" + Q + ",z", {{"x,y", "z"}}},
        {"character after a closing quote skipped", Q + "ab" + Q + "cd,e", {{"ab", "d", "e"}}},
        {"unclosed quote", Q + "abc,d", {{"", "abc", "d"}}},
        {"two quotes are an empty field", Q + Q, {{""}}},
        {"doubled quotes are no escape", Q + "a" + Q + Q + "b" + Q, {{"a", "b" + Q}}},
        {"CR inside quotes ends the record", Q + "a\rb" + Q + ",c", {{"", "a"}, {"b" + Q, "c"}}},
        {"LF inside quotes ends the record", Q + "a\nb" + Q + ",c", {{"", "a"}, {"b" + Q, "c"}}},
        {"blanks kept", " a , b \r\n", {{" a ", " b "}}},
        {"records of different lengths", "h1,h2,h3\r\nx\r\n", {{"h1", "h2", "h3"}, {"x"}}},
        {"empty file", "", {}},
        {"only line ends", "\r\n\r\n\n", {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case has its own file name, so none can read the bytes of another.
        engine::RefPtr<CSVParse> table = load("case" + std::to_string(n++) + ".csv", c.bytes);
        ASSERT_TRUE(table) << c.what;
        EXPECT_EQ(records(*table), c.expected) << c.what;
    }
}

// The name is looked up in record 0 and the column found there is read from the requested record.
// In the "bag_1" record, "Range" is column 2, where the quotes keep the comma of {3,5} from
// cutting the cell.
TEST_F(CSVParseTest, CellsAreFetchedByHeaderName) {
    engine::RefPtr<CSVParse> table = load("Reward.csv",
                                          "RewardId,ImgName,Range,ImgName\r\n"
                                          "\r\n"
                                          "bag_1,bag,\"{3,5}\",second\r\n"
                                          "short\r\n");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->getRows(), 3u) << "the blank line takes no record number";
    EXPECT_STREQ(table->getDatas(0, "Range"), "Range");
    EXPECT_STREQ(table->getDatas(1, "RewardId"), "bag_1");
    EXPECT_STREQ(table->getDatas(1, "Range"), "{3,5}");
    EXPECT_STREQ(table->getDatas(1, "ImgName"), "bag") << "a repeated header resolves to its first column";
    EXPECT_STREQ(table->getDatas(2, "RewardId"), "short");
    EXPECT_STREQ(table->getDatas(2, "Range"), "") << "missing cell of a short record";
    EXPECT_STREQ(table->getDatas(3, "RewardId"), "") << "record past the end";
    EXPECT_STREQ(table->getDatas(1, "rewardid"), "") << "names are case-sensitive";
    EXPECT_STREQ(table->getDatas(1, "Missing"), "");
    // Indexes out of range give an empty string and not null, so the result can be used as text
    // without a check.
    EXPECT_STREQ(table->getData(1, 9), "");
    EXPECT_STREQ(table->getData(7, 0), "");
    // The first argument is the record to search, and a record past the end gives -1 just like an
    // unknown name.
    EXPECT_EQ(table->findColsData(0, "Range"), 2);
    EXPECT_EQ(table->findColsData(0, "Missing"), -1);
    EXPECT_EQ(table->findColsData(5, "Range"), -1);
}

TEST_F(CSVParseTest, ByteOrderMarkStaysInTheFirstHeaderCell) {
    // The three leading bytes are the UTF-8 byte order mark. A hex escape runs on over following
    // hex digits, so it ends here only because i is not one; a header starting with a to f would
    // need a split literal.
    engine::RefPtr<CSVParse> table = load("bom.csv", "\xEF\xBB\xBFid,name\r\n1,x\r\n");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->findColsData(0, "id"), -1);
    EXPECT_STREQ(table->getDatas(1, "\xEF\xBB\xBFid"), "1");
    EXPECT_STREQ(table->getDatas(1, "name"), "x");
}

// An empty file still gives a table, unlike a missing one, so callers can tell the two apart.
TEST_F(CSVParseTest, EmptyFileHasNoRecords) {
    engine::RefPtr<CSVParse> table = load("empty.csv", "");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->getRows(), 0u);
    EXPECT_STREQ(table->getDatas(0, "RewardId"), "");
    EXPECT_EQ(table->findColsData(0, "RewardId"), -1);
}

// A null name is treated like a missing file. The empty log shows that the caller has to report
// the failure itself.
TEST_F(CSVParseTest, MissingFileGivesNullWithoutALogLine) {
    engine::LogCapture log;
    EXPECT_EQ(CSVParse::create("nowhere.csv"), nullptr);
    EXPECT_EQ(CSVParse::create(nullptr), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(CSVParseTest, FoundThroughTheSearchPaths) {
    dir_.write("content/tools.csv", "tag\r\nbrush\r\n");
    // No "ui" folder was written, so the search must go on to the second path.
    files_->setSearchPaths({"ui", "content"});
    engine::RefPtr<CSVParse> table = CSVParse::create("tools.csv");
    ASSERT_TRUE(table);
    EXPECT_STREQ(table->getDatas(1, "tag"), "brush");
}

TEST_F(CSVParseTest, EveryCharacterOfTheSeparatorSetSeparates) {
    dir_.write("multi.csv", "a;b,c");
    // Built by hand because the separator set goes to the constructor; adoptRef takes over the
    // reference from new.
    engine::RefPtr<CSVParse> table = engine::adoptRef(new CSVParse(";,"));
    ASSERT_TRUE(table->loadFile("multi.csv"));
    EXPECT_EQ(records(*table), (Records{{"a", "b", "c"}}));
    // The earlier table must survive this failure, or a bad reload would wipe data still in use.
    EXPECT_FALSE(table->loadFile("gone.csv"));
    EXPECT_EQ(table->getRows(), 1u) << "a failed load keeps the records";
}

} // namespace
