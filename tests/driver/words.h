#pragma once

#include <string>
#include <string_view>

namespace test {

/// Reads the words of one command from the left. What is absent or malformed is a DriverError.
class Words {
public:
    /// A "#" that starts a word outside quotes starts a comment.
    explicit Words(std::string_view line);

    bool isEmpty() const { return _rest.empty(); }
    bool nextIsNumber() const;

    /// Up to the next space outside quotes, without the quotes.
    std::string word();
    double number();
    /// All that is left, as it stands.
    std::string rest();
    /// All that is left, without quotes around it.
    std::string text();

private:
    std::string _rest;
};

} // namespace test
