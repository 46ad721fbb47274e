/*
 * Exercises a static table of named callbacks, each registered under an owner's address. Running a
 * name returns the callback's own result and hands it the problem string; an unregistered name
 * fails with a text listing what is offered. No fixture cleans up, so both tests leave the table
 * empty themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/TourActions.h"

namespace {

using engine::TourActions;

TEST(TourActionsTest, RunsWhatIsOfferedAndNamesWhatIsNot) {
    const int screen = 0;
    int runs = 0;
    TourActions::add("finish", &screen, [&runs](std::string*) { return ++runs > 0; });
    TourActions::add("refuse", &screen, [](std::string* problem) {
        *problem = "not now";
        return false;
    });
    std::string problem;
    EXPECT_TRUE(TourActions::run("finish", &problem));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(TourActions::run("refuse", &problem));
    EXPECT_EQ(problem, "not now");
    EXPECT_FALSE(TourActions::run("missing", &problem));
    EXPECT_EQ(problem, "no action \"missing\" on offer (offered: finish, refuse)");
    TourActions::removeAll(&screen);
    EXPECT_TRUE(TourActions::names().empty());
}

TEST(TourActionsTest, RemovingOneOwnerKeepsTheOthersAndAnActionMayRemoveItself) {
    // These ints serve only as two distinct owner addresses.
    const int first = 0, second = 0;
    TourActions::add("a", &first, [](std::string*) { return true; });
    TourActions::add("b", &second, [&second](std::string*) {
        // The callback removes its own entry while running, so run must not rely on that entry
        // afterwards.
        TourActions::removeAll(&second);
        return true;
    });
    TourActions::removeAll(&first);
    EXPECT_EQ(TourActions::names(), std::vector<std::string>{"b"});
    std::string problem;
    EXPECT_TRUE(TourActions::run("b", &problem)) << problem;
    EXPECT_TRUE(TourActions::names().empty());
}

} // namespace
