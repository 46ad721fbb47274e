/*
 * Checks how FrameStats picks percentiles and how it condenses recorded frames into one line of
 * text per scene. Frames are added under a scene name, and taking the report also clears them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameStats.h"

using host::FrameStats;

TEST(FrameStatsTest, PercentilesAreNearestRanks) {
    struct Case {
        std::vector<double> values;
        double fraction;
        double expected;
    };
    // The rank is fraction times count, rounded up, in sorted order: 0.5 of four values is rank 2,
    // and 0.99 of ten is 9.9, so rank 10. Fraction 0 still gives the smallest value, and an empty
    // list gives 0.
    const Case cases[] = {
        {{}, 0.5, 0.0},
        {{7}, 0.99, 7},
        {{3, 1, 2}, 0.5, 2},
        {{4, 1, 3, 2}, 0.5, 2},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.99, 10},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.9, 9},
        {{5, 1}, 0.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.size());
        EXPECT_EQ(FrameStats::percentile(c.values, c.fraction), c.expected);
    }
}

TEST(FrameStatsTest, AReportHasOneLinePerSceneInTheOrderTheyCameAndEmptiesTheRecord) {
    FrameStats stats;
    // The map twice around a visit to the workshop: its frames go together.
    stats.add("MapScene", {10, 8, 1.0, 2 * 1024 * 1024});
    stats.add("MapScene", {12, 9, 3.0, 3 * 1024 * 1024});
    stats.add("TailorScene", {20, 15, 2.5, 1024 * 1024});
    stats.add("MapScene", {11, 8, 2.0, 1024 * 1024});
    const std::vector<std::string> lines = stats.takeReport();
    ASSERT_EQ(lines.size(), 2u);
    // The texture size is the largest of 2, 3 and 1 MB, not the last one added.
    EXPECT_EQ(lines[0],
              "stats scene=MapScene frames=3 draw_calls=11 textures=8 frame_ms_p50=2.000 frame_ms_p99=3.000 "
              "texture_mb=3.0");
    EXPECT_EQ(lines[1],
              "stats scene=TailorScene frames=1 draw_calls=20 textures=15 frame_ms_p50=2.500 "
              "frame_ms_p99=2.500 texture_mb=1.0");
    EXPECT_TRUE(stats.empty());
    EXPECT_TRUE(stats.takeReport().empty());
}
