/*
 * Checks how the variant type converts between scalars, copies nested containers and answers
 * requests for a type it does not hold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Value.h"

using namespace engine;

TEST(ValueTest, ScalarsConvert) {
    EXPECT_EQ(Value("42").asInt(), 42);
    EXPECT_FLOAT_EQ(Value(3).asFloat(), 3.0f);
    EXPECT_TRUE(Value("true").asBool());
    EXPECT_FALSE(Value("0").asBool());
    EXPECT_EQ(Value(true).asString(), "true");
    EXPECT_EQ(Value().asInt(), 0);
}

// Conversion to int saturates instead of wrapping, for numbers and numeric text alike. Fractions
// are cut towards zero, so -2.9 gives -2; NaN gives 0; and text is read up to its first non-digit,
// so "-12abc" gives -12.
TEST(ValueTest, NumbersBeyondAnIntTakeTheNearestEnd) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    const struct {
        Value value;
        int expected;
    } cases[] = {
        {Value(1e30), kMost},          {Value(-1e30), kLeast},        {Value(std::nan("")), 0},
        {Value(2.9), 2},               {Value(-2.9), -2},             {Value(9000000000L), kMost},
        {Value(-9000000000L), kLeast}, {Value("99999999999"), kMost}, {Value("-12abc"), -12},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.asInt(), c.expected) << c.value.asString();
}

TEST(ValueTest, NestedContainersCopyDeeply) {
    ValueMap inner{{"k", Value(1)}};
    Value outer(ValueVector{Value(inner), Value("x")});
    Value copy = outer;
    // Writes two levels down in the copy; a shared inner map would show the 2 in `outer` too.
    copy.asValueVector()[0].asValueMap()["k"] = Value(2);
    EXPECT_EQ(outer.asValueVector()[0].asValueMap().at("k").asInt(), 1);
    EXPECT_EQ(copy.asValueVector()[0].asValueMap().at("k").asInt(), 2);
    EXPECT_NE(outer, copy);
}

TEST(ValueTest, ScalarAskedForAContainerGivesAnEmptyOne) {
    const Value scalar(5);
    // A mismatched request yields an empty container, so callers can look things up without
    // checking the type first.
    EXPECT_TRUE(scalar.asValueMap().empty());
    EXPECT_TRUE(scalar.asValueVector().empty());
}
