/*
 * Checks the tour parser alone: script text goes in, and a list of commands or one error message
 * comes out, with no scene, view or runner involved. The tests cover what each command accepts,
 * what makes a line malformed, how repeats pair with their ends, and how errors are worded. Line
 * numbers matter throughout, because they are what a script's writer sees when a step goes wrong.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TourScript.h"

using host::TourCommand;
using host::TourScript;
using Kind = TourCommand::Kind;

TEST(TourScriptTest, EachCommandReadsItsArguments) {
    const char* source =
        "# a tour\n"
        "\n"
        "wait 1.5\n"
        "  tap 10 -20.5  \n"
        "drag 1 2 3 4 0.25\n"
        "tap-node demo_button\n"
        "\tback\n"
        "pause\n"
        "resume\n"
        "shot home-1.after_tap\n"
        "expect-scene HomeLayer\n"
        "wait-scene 2.5 LoadingScene\n"
        "expect-log   button tapped (1)  # not a comment\n"
        "forbid-log file not found: \n"
        "wait 0\r\n"
        "   # indented comment\n"
        "down 2 100 200\n"
        "move 2 0.5 110 210\n"
        "move 1 1 1 2 3 4 5 6\n"
        "up 2\n"
        "wait-node 3 BottomNext\n"
        "action tailor-finish-step\n"
        "wait-log 2.5  reward outcome 1: unlocked \n"
        "repeat 3\n"
        "stats\n"
        "memory\n"
        "end\n"
        "tap-node-if btn_no\n"
        "expect-photo Plumhallow road-photo\n"
        "monkey 30 7\n"
        "monkey 2.5 18446744073709551615 tailor,bag\n";
    std::vector<TourCommand> commands;
    std::string error;
    ASSERT_TRUE(TourScript::parse(source, &commands, &error)) << error;

    // Holds what the commands have in common. The picture name and the seeds are checked by index
    // after the loop.
    struct Expected {
        Kind kind;
        int line;
        // Compared exactly, which works because the values used, such as 0.25 and -20.5, have
        // exact float forms.
        std::vector<float> numbers;
        std::string text;
    };
    const std::vector<Expected> expected = {
        {Kind::WAIT, 3, {1.5f}, ""},
        {Kind::TAP, 4, {10.0f, -20.5f}, ""},
        {Kind::DRAG, 5, {1, 2, 3, 4, 0.25f}, ""},
        {Kind::TAP_NODE, 6, {}, "demo_button"},
        {Kind::BACK, 7, {}, ""},
        {Kind::PAUSE, 8, {}, ""},
        {Kind::RESUME, 9, {}, ""},
        {Kind::SHOT, 10, {}, "home-1.after_tap"},
        {Kind::EXPECT_SCENE, 11, {}, "HomeLayer"},
        {Kind::WAIT_SCENE, 12, {2.5f}, "LoadingScene"},
        {Kind::EXPECT_LOG, 13, {}, "button tapped (1)  # not a comment"},
        {Kind::FORBID_LOG, 14, {}, "file not found:"},
        {Kind::WAIT, 15, {0.0f}, ""},
        {Kind::FINGER_DOWN, 17, {2, 100, 200}, ""},
        {Kind::FINGER_MOVE, 18, {2, 0.5f, 110, 210}, ""},
        {Kind::FINGER_MOVE, 19, {1, 1, 1, 2, 3, 4, 5, 6}, ""},
        {Kind::FINGER_UP, 20, {2}, ""},
        {Kind::WAIT_NODE, 21, {3}, "BottomNext"},
        {Kind::ACTION, 22, {}, "tailor-finish-step"},
        {Kind::WAIT_LOG, 23, {2.5f}, "reward outcome 1: unlocked"},
        {Kind::REPEAT, 24, {3}, ""},
        {Kind::STATS, 25, {}, ""},
        {Kind::MEMORY, 26, {}, ""},
        {Kind::END_REPEAT, 27, {}, ""},
        {Kind::TAP_NODE_IF, 28, {}, "btn_no"},
        {Kind::EXPECT_PHOTO, 29, {}, "Plumhallow"},
        {Kind::MONKEY, 30, {30}, ""},
        {Kind::MONKEY, 31, {2.5f}, "tailor,bag"},
    };
    // Stops the test on a mismatch, as the loop and the fixed indexes below would otherwise read
    // past the end.
    ASSERT_EQ(commands.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].line);
        EXPECT_EQ(commands[i].kind, expected[i].kind);
        EXPECT_EQ(commands[i].line, expected[i].line);
        EXPECT_EQ(commands[i].numbers, expected[i].numbers);
        EXPECT_EQ(commands[i].text, expected[i].text);
    }
    // Indexes count commands, not script lines: a command added higher up in the script shifts
    // these three.
    EXPECT_EQ(commands[25].picture, "road-photo");
    EXPECT_EQ(commands[26].seed, 7u);
    // This is the largest 64-bit value. A float keeps only 24 significant bits and would round it
    // up to 2 to the power of 64.
    EXPECT_EQ(commands[27].seed, 18446744073709551615ULL) << "seeds are read whole, not as floats";
}

TEST(TourScriptTest, AMalformedLineIsRejectedWithItsNumber) {
    // The rules behind the entries: times are finite and not negative, and a monkey's must be
    // above 0; finger numbers are whole, with 0 and 10 both refused; a move needs complete pairs
    // of coordinates; a repeat count is whole and at least 1; names of shots, albums and pictures
    // cannot lead to another folder; command words are lower case.
    const char* bad[] = {
        "wait",           "wait soon",       "wait -1",
        "wait 1 2",       "wait 1e999",      "wait nan",
        "tap 1",          "tap 1 2 3",       "tap 1 2x",
        "drag 1 2 3 4",   "drag 1 2 3 4 -1", "tap-node",
        "tap-node a b",   "back now",        "pause 2",
        "shot",           "shot ../up",      "shot a/b",
        "shot ..",        "expect-scene",    "expect-scene A B",
        "expect-log",     "expect-log    ",  "jump 1",
        "Wait 1",         "forbid-log",      "forbid-log  \t",
        "wait-scene",     "wait-scene 2",    "wait-scene A",
        "wait-scene A 2", "wait-scene -1 A", "wait-scene 1 A B",
        "down 1 2",       "down 0 1 2",      "down 10 1 2",
        "down 1.5 1 2",   "move 1 1",        "move 1 1 2",
        "move 1 -1 2 3",  "move 1 1 2 3 4",  "up",
        "up 1 2",         "wait-node 1",     "wait-node -1 A",
        "monkey",         "monkey 10",       "monkey 0 1",
        "monkey 10 -1",   "monkey 10 1.5",   "monkey 10 1 garden",
        "monkey 10 1 map bag",
        "wait-log",       "wait-log 2",      "wait-log soon x",
        "wait-log -1 x",
        "stats now",      "memory 1",        "repeat",
        "repeat 0",       "repeat 1.5",      "repeat 2 3",
        "end 1",          "tap-node-if",     "tap-node-if a b",
        "expect-photo",   "expect-photo A",  "expect-photo A b c",
        "expect-photo ../A b", "expect-photo A b/c",
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        // Starts with one element so that a failed parse can be seen to leave the list alone:
        // clearing it would give 0, and handing out the good lines would change the count too.
        std::vector<TourCommand> commands(1);
        std::string error;
        // Two good lines and a comment before the bad one: the number counts every line.
        std::string source = std::string("wait 1\n# note\n\ntap 1 2\n") + line + "\nwait 1\n";
        EXPECT_FALSE(TourScript::parse(source, &commands, &error));
        // Tests only that the message starts with this prefix, since the rest differs from entry
        // to entry.
        EXPECT_EQ(error.rfind("line 5: ", 0), 0u) << error;
        EXPECT_EQ(commands.size(), 1u) << "nothing is handed out on failure";
    }
}

TEST(TourScriptTest, EveryRepeatNeedsItsEndAndEveryEndItsRepeat) {
    std::vector<TourCommand> commands;
    std::string error;
    EXPECT_TRUE(TourScript::parse("repeat 2\nrepeat 3\nwait 1\nend\nend\n", &commands, &error)) << error;
    // Repeats are not unrolled by the parser: the two repeats, the wait and the two ends stay five
    // commands.
    EXPECT_EQ(commands.size(), 5u);
    EXPECT_FALSE(TourScript::parse("wait 1\nrepeat 2\nrepeat 2\nend\n", &commands, &error));
    EXPECT_EQ(error, "line 2: a repeat without its end");
    EXPECT_FALSE(TourScript::parse("repeat 2\nend\nend\n", &commands, &error));
    EXPECT_EQ(error, "line 3: an end without its repeat");
}

TEST(TourScriptTest, UnknownCommandsAndMissingFilesSayWhat) {
    std::vector<TourCommand> commands;
    std::string error;
    EXPECT_FALSE(TourScript::parse("taps 1 2\n", &commands, &error));
    EXPECT_EQ(error, "line 1: unknown command 'taps'");
    EXPECT_FALSE(TourScript::parse("tap one 2\n", &commands, &error));
    // A bad argument is quoted together with the form the command expects.
    EXPECT_EQ(error, "line 1: 'one' is not a number (tap X Y)");
    EXPECT_FALSE(TourScript::load("/nonexistent/tour.tour", &commands, &error));
    // Only the path is looked for, which leaves the rest of the wording free.
    EXPECT_NE(error.find("/nonexistent/tour.tour"), std::string::npos);
}
