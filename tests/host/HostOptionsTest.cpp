/*
 * Passes argument lists to HostOptions::parse and checks the fields it fills in or the error it
 * reports. Whether a display exists is handed in as a flag, so both defaults can be tested on one
 * machine. A successful parse replaces what the options held before, while a failed one leaves
 * them untouched and fills the error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostOptions.h"

using host::HostOptions;

namespace {

bool parse(std::vector<const char*> args, bool hasDisplay, HostOptions* options, std::string* error) {
    // The program's name takes the first place, as in argv, so tests list only the arguments after
    // it. The vector is passed by value, so the caller's list does not grow.
    args.insert(args.begin(), "game");
    return HostOptions::parse(static_cast<int>(args.size()), args.data(), hasDisplay, options, error);
}

} // namespace

TEST(HostOptionsTest, ModeFollowsTheDisplayUnlessChosen) {
    HostOptions options;
    std::string error;
    ASSERT_TRUE(parse({}, true, &options, &error));
    EXPECT_FALSE(options.headless);
    ASSERT_TRUE(parse({}, false, &options, &error));
    EXPECT_TRUE(options.headless);
    // The same object is used throughout, so each parse must set the mode afresh: an explicit
    // choice wins over the display in both directions.
    ASSERT_TRUE(parse({"--headless"}, true, &options, &error));
    EXPECT_TRUE(options.headless);
    ASSERT_TRUE(parse({"--window"}, false, &options, &error));
    EXPECT_FALSE(options.headless);
}

TEST(HostOptionsTest, ValuesAreRead) {
    HostOptions options;
    std::string error;
    ASSERT_TRUE(parse({"--headless", "--script", "t.tour", "--out", "shots", "--size", "320x480", "--assets",
                       "pack", "--storage", "photos", "--no-java", "--demo", "--stats"},
                      true, &options, &error))
        << error;
    EXPECT_EQ(options.script, "t.tour");
    EXPECT_EQ(options.outDir, "shots");
    EXPECT_EQ(options.width, 320);
    EXPECT_EQ(options.height, 480);
    EXPECT_TRUE(options.sizeGiven);
    EXPECT_EQ(options.assets, "pack");
    EXPECT_EQ(options.storage, "photos");
    EXPECT_TRUE(options.noJava);
    EXPECT_TRUE(options.demo);
    EXPECT_TRUE(options.stats);

    // The object still holds 320 x 480 and stats from the parse above. Their return to the
    // defaults shows that parses do not add up.
    ASSERT_TRUE(parse({"--frames", "12"}, false, &options, &error));
    EXPECT_EQ(options.frames, 12);
    EXPECT_FALSE(options.stats);
    EXPECT_EQ(options.width, 640) << "the default frame";
    EXPECT_EQ(options.height, 960);
    ASSERT_TRUE(parse({"--seconds", "2.5"}, false, &options, &error));
    EXPECT_DOUBLE_EQ(options.seconds, 2.5);
}

TEST(HostOptionsTest, BadArgumentsAreNamed) {
    // The groups are missing or malformed values, sizes that lack a side or are out of range, an
    // unknown option, and combinations that clash. Frames, seconds, script and monkey each decide
    // how a run goes, so the pairs tried here are refused, and a seed or a scene list needs the
    // monkey.
    const std::vector<std::vector<const char*>> bad = {
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "ten"},
        {"--seconds", "-2"},
        {"--size", "640"},
        {"--size", "0x960"},
        {"--size", "640x"},
        {"--size", "99999x2"},
        {"--script", ""},
        {"--bogus"},
        {"--frames", "1", "--seconds", "1"},
        {"--script", "a", "--frames", "3"},
        {"--monkey", "0"},
        {"--monkey", "ten"},
        {"--monkey", "10", "--script", "a"},
        {"--monkey", "10", "--seed", "-3"},
        {"--monkey", "10", "--seed", "1.5"},
        {"--monkey", "10", "--monkey-scenes", "map,garden"},
        {"--seed", "3"},
        {"--monkey-scenes", "map"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args[0]);
        HostOptions options;
        // A marker no case asks for: with frames 1 and seconds 1, a parser that wrote values as it
        // read them would leave 1 here.
        options.frames = 77;
        std::string error;
        EXPECT_FALSE(parse(args, false, &options, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(options.frames, 77) << "options are left alone";
    }
}

TEST(HostOptionsTest, TheMonkeyTakesItsSeedAndScenes) {
    HostOptions options;
    std::string error;
    // This seed is 2^64 - 1, too large for a signed 64-bit integer and not exact in a double, so
    // it has to be read as unsigned.
    ASSERT_TRUE(parse({"--headless", "--monkey", "600", "--seed", "18446744073709551615", "--monkey-scenes",
                       "tailor,bag"},
                      true, &options, &error))
        << error;
    EXPECT_DOUBLE_EQ(options.monkeySeconds, 600.0);
    EXPECT_EQ(options.seed, 18446744073709551615ULL) << "every 64-bit seed";
    EXPECT_EQ(options.monkeyScenes, "tailor,bag");
    ASSERT_TRUE(parse({"--monkey", "2.5"}, false, &options, &error)) << error;
    // The object held the large seed a moment ago, so 1 comes from the defaults.
    EXPECT_EQ(options.seed, 1u) << "the default seed";
    EXPECT_TRUE(options.monkeyScenes.empty()) << "every scene";
}
