/*
 * Checks how JsonFields reads typed values out of a JSON object: a usable value comes back
 * converted, an absent or null one gives the caller's fallback, and a wrong type gives the
 * fallback, null or an empty list and leaves a message. The message goes into a string owned by
 * the test and read after the calls, so that string has to outlive the reader. A type fault's
 * message joins the caller's place and the key, as bones[1] and v give bones[1].v.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/JsonFields.h"

using engine::JsonFields;
using Json = JsonFields::Json;

namespace {

// Every kind of field answers its fallback when the key is absent or null, and when the object is no object.
TEST(JsonFieldsTest, AbsentAndNullFieldsGiveTheFallbackWithoutAFault) {
    const Json object = Json::parse(R"({"n": null})");
    for (const char* key : {"n", "missing"}) {
        std::string error;
        JsonFields f(error);
        EXPECT_FLOAT_EQ(f.number(object, key, 2.5f, "x"), 2.5f);
        EXPECT_EQ(f.integer(object, key, 7, "x"), 7);
        EXPECT_EQ(f.text(object, key, "dflt", "x"), "dflt");
        EXPECT_TRUE(f.flag(object, key, true, "x"));
        EXPECT_EQ(f.array(object, key, "x"), nullptr);
        EXPECT_EQ(f.object(object, key, "x"), nullptr);
        EXPECT_TRUE(f.numbers(object, key, "x").empty());
        EXPECT_FALSE(f.failed()) << key << ": " << error;
    }
    std::string error;
    JsonFields f(error);
    // An array has no keys, so the read counts as absent and not as a wrong type.
    EXPECT_EQ(f.text(Json::array({1, 2}), "name", "none", "x"), "none");
    EXPECT_FALSE(f.failed());
}

TEST(JsonFieldsTest, PresentFieldsOfTheRightTypeAreRead) {
    const Json object = Json::parse(R"({"f": 1.5, "i": 3, "s": "hi", "b": false, "a": [1, 2.5], "o": {"k": 1}})");
    std::string error;
    JsonFields f(error);
    EXPECT_FLOAT_EQ(f.number(object, "f", 0, "x"), 1.5f);
    EXPECT_FLOAT_EQ(f.number(object, "i", 0, "x"), 3.0f) << "a whole number is a number";
    EXPECT_EQ(f.integer(object, "i", 0, "x"), 3);
    EXPECT_EQ(f.text(object, "s", "", "x"), "hi");
    // The fallback is the opposite of the stored value, so a false answer can only come from the
    // object.
    EXPECT_FALSE(f.flag(object, "b", true, "x"));
    ASSERT_NE(f.array(object, "a", "x"), nullptr);
    EXPECT_EQ(f.numbers(object, "a", "x"), (std::vector<float>{1.0f, 2.5f}));
    ASSERT_NE(f.object(object, "o", "x"), nullptr);
    EXPECT_EQ(f.object(object, "o", "x")->at("k"), 1);
    EXPECT_FALSE(f.failed()) << error;
}

// A field of the wrong type answers the fallback and records the fault; only the first fault is kept.
TEST(JsonFieldsTest, WrongTypesRecordTheFirstFaultOnly) {
    // big is 2^32, which cut to 32 bits would read as 0; low is one below the smallest int and
    // would wrap to 2147483647. In l the one string spoils the whole list, so numbers() returns
    // nothing instead of {1}.
    const Json object = Json::parse(R"({"v": "text", "w": 1.5, "l": [1, "two"], "big": 4294967296, "low": -2147483649})");
    const struct {
        const char* what;
        std::function<void(JsonFields&)> read;
        const char* message;
    } cases[] = {
        {"number", [&](JsonFields& f) { EXPECT_FLOAT_EQ(f.number(object, "v", 4, "bones[1]"), 4.0f); },
         "bones[1].v is not a number"},
        {"integer", [&](JsonFields& f) { EXPECT_EQ(f.integer(object, "w", 9, "bones[1]"), 9); },
         "bones[1].w is not a whole number of an int's range"},
        // A wider whole number would come back as another one.
        {"integer above an int", [&](JsonFields& f) { EXPECT_EQ(f.integer(object, "big", 9, "bones[1]"), 9); },
         "bones[1].big is not a whole number of an int's range"},
        {"integer below an int", [&](JsonFields& f) { EXPECT_EQ(f.integer(object, "low", 9, "bones[1]"), 9); },
         "bones[1].low is not a whole number of an int's range"},
        {"text", [&](JsonFields& f) { EXPECT_EQ(f.text(object, "w", "d", "bones[1]"), "d"); },
         "bones[1].w is not a string"},
        {"flag", [&](JsonFields& f) { EXPECT_TRUE(f.flag(object, "v", true, "bones[1]")); },
         "bones[1].v is not true or false"},
        {"array", [&](JsonFields& f) { EXPECT_EQ(f.array(object, "v", "bones[1]"), nullptr); },
         "bones[1].v is not an array"},
        {"object", [&](JsonFields& f) { EXPECT_EQ(f.object(object, "l", "bones[1]"), nullptr); },
         "bones[1].l is not an object"},
        {"numbers", [&](JsonFields& f) { EXPECT_TRUE(f.numbers(object, "l", "bones[1]").empty()); },
         "bones[1].l holds something that is not a number"},
    };
    for (const auto& c : cases) {
        // A fresh string and reader for each row, because a recorded fault sticks.
        std::string error;
        JsonFields f(error);
        c.read(f);
        EXPECT_EQ(error, c.message) << c.what;
        // Two later faults follow, one reported directly and one from reading text as a number;
        // without the first-fault rule the message would end as "later.v is not a number".
        f.fail("a later fault");
        f.number(object, "v", 0, "later");
        EXPECT_EQ(error, c.message) << c.what << ": the first fault stays";
    }
}

} // namespace
