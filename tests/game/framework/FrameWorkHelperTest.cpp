/*
 * Checks the two string splitters of FrameWorkHelper against tables of inputs. Both append to a
 * list owned by the caller, and the braced form also returns whether the text could be read.
 */
#include "framework/FrameWorkHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pieces = std::vector<std::string>;

TEST(FrameWorkHelperTest, SplitKeepsEveryPiece) {
    struct Case {
        std::string text, delimiter;
        Pieces expected;
    };
    // The result has one piece more than there are delimiters, so empty text gives one empty
    // piece. The delimiter counts as a whole string: "::" does not cut at the single colon in
    // "2:3".
    const Case cases[] = {
        {"a,,b", ",", {"a", "", "b"}},
        {"", ",", {""}},
        {"abc", ",", {"abc"}},
        {"1,2;3,4;", ";", {"1,2", "3,4", ""}},
        {",", ",", {"", ""}},
        {"1::2:3", "::", {"1", "2:3"}},
    };
    for (const Case& c : cases) {
        Pieces out;
        FrameWorkHelper::split(c.text, c.delimiter, out);
        EXPECT_EQ(out, c.expected) << "text '" << c.text << "' on '" << c.delimiter << "'";
    }
}

TEST(FrameWorkHelperTest, SplitAppendsToWhatTheListHolds) {
    Pieces out{"kept"};
    FrameWorkHelper::split("x;y", ";", out);
    EXPECT_EQ(out, (Pieces{"kept", "x", "y"}));
}

TEST(FrameWorkHelperTest, SplitWithFormReadsOneBracedList) {
    struct Case {
        std::string text;
        bool ok;
        Pieces items;
    };
    // The first pair of braces is read and text around it is ignored. Nothing between the braces,
    // a closing brace first or a second opening brace inside makes it fail, while "{,}" holds two
    // empty items.
    const Case cases[] = {
        {"{1,2,3}", true, {"1", "2", "3"}},
        {"{}", false, {}},
        {"1,2", false, {}},
        {"}{1}", false, {}},
        {"{1,{2}", false, {}},
        {"{1,2}{3}", true, {"1", "2"}},
        {"{ 1, 2 }", true, {" 1", " 2 "}},
        {"", false, {}},
        {"{7", false, {}},
        {"pkg{7}tail", true, {"7"}},
        {"{,}", true, {"", ""}},
    };
    for (const Case& c : cases) {
        // The marker shows that results are appended and that a failed call leaves the list
        // untouched.
        Pieces out{"before"};
        Pieces expected{"before"};
        expected.insert(expected.end(), c.items.begin(), c.items.end());
        EXPECT_EQ(FrameWorkHelper::splitWithForm(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, expected) << c.text;
    }
}

} // namespace
