#include <gtest/gtest.h>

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

TEST(ValueTest, NestedContainersCopyDeeply) {
    ValueMap inner{{"k", Value(1)}};
    Value outer(ValueVector{Value(inner), Value("x")});
    Value copy = outer;
    copy.asValueVector()[0].asValueMap()["k"] = Value(2);
    EXPECT_EQ(outer.asValueVector()[0].asValueMap().at("k").asInt(), 1);
    EXPECT_EQ(copy.asValueVector()[0].asValueMap().at("k").asInt(), 2);
    EXPECT_NE(outer, copy);
}

TEST(ValueTest, ScalarAskedForAContainerGivesAnEmptyOne) {
    const Value scalar(5);
    EXPECT_TRUE(scalar.asValueMap().empty());
    EXPECT_TRUE(scalar.asValueVector().empty());
}
