/*
 * Holds the digest and Base64 helpers to fixed answers, including the malformed texts that must
 * decode to nothing.
 */
#include "engine/base/encoding.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Encoding, Md5IsLowerCaseHexadecimal) {
    EXPECT_EQ(md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(Encoding, Base64KeepsEveryLengthAndByte) {
    // The last case states its length, 4, because a string made from the bare literal would end at
    // its first zero byte.
    const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {{"\xff\xfe\0\0", 4}, "//4AAA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
    EXPECT_EQ(decodeBase64(" Zm9v\r\nZg==\n"), "foof");
    // "Zg=" is one sign short of a group of four, while "Zg==Zg==" goes on after its padding.
    for (const char* text : {"Zg=", "Z===", "====", "Zg==Zg==", "Z=g=", "{\"a\"", "Zm9"}) {
        EXPECT_EQ(decodeBase64(text), std::nullopt) << text;
    }
}

} // namespace
} // namespace engine
