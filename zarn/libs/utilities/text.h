#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small operations on text. Letters, digits, punctuation and white space are those of ASCII.
namespace Pondrel::Utilities {

int countWords(std::string_view text);
std::string removeWhitespace(std::string_view text);
std::string trimWhitespace(std::string_view text);
/// Splits at every one of the separators, and drops empty fields.
std::vector<std::string> splitString(std::string_view text, std::string_view separators = ":");
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
std::string capitaliseFirstLetter(std::string_view text);
std::string decapitaliseFirstLetter(std::string_view text);
/// "pickUpItem" gives "Pick Up Item".
std::string splitCamelCase(std::string_view text);
/// "Hello World" gives "helloWorld".
std::string toCamelCase(std::string_view text);
/// Removes punctuation, control characters and white space.
std::string removeSpecialChars(std::string_view text);
std::string removeCharacter(std::string_view text, char unwanted);
bool isAlphaNumeric(std::string_view text);

struct Replaced {
    std::string text{};
    int count = 0;
};

/// Replaces every occurrence of a text; no character has a special meaning.
Replaced replaceSpecialCharactersInString(std::string_view text, std::string_view find,
                                          std::string_view replacement);

/// The last part: "anim/1.png" gives "1.png".
std::string getFilenameFromPath(std::string_view path);
/// The first part: "a/b/c.png" gives "a".
std::string removeFilenameFromPath(std::string_view path);
/// The second part: "a.b.c" gives "b".
std::optional<std::string> getExtensionFromFilename(std::string_view filename);
/// The first part: "door.png" gives "door".
std::string getFileFromFilename(std::string_view filename);

} // namespace Pondrel::Utilities
