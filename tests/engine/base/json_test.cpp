/*
 * Checks that text which cannot be parsed gives an empty result, and that reading a field of the
 * wrong kind leaves the caller's variable as it was.
 */
#include "engine/base/json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Json, RefusesDamagedAndAbsurdText) {
    const std::string tooDeep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("1e999"), tooDeep}) {
        EXPECT_FALSE(json::parse(text).has_value()) << text.substr(0, 20);
    }
}

TEST(Json, KeepsDefaultsForValuesOfTheWrongTypeOrRange) {
    const Json data = *json::parse(R"({"text": 1, "huge": 1e40, "list": [1, "two", 3]})");
    std::string text = "default";
    int huge = 7;
    std::vector<int> list;
    json::read(data, "text", text);
    json::read(data, "huge", huge);
    json::read(data, "list", list);

    EXPECT_EQ(text, "default");
    EXPECT_EQ(huge, 7);
    // Elements are judged one by one: "two" is dropped, and 1 and 3 stay.
    EXPECT_EQ(list, (std::vector{1, 3}));
}

} // namespace
} // namespace engine
