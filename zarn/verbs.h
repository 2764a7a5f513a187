#pragma once

#include <map>
#include <string>
#include <vector>

namespace adventure {

/// The action phrase and the cursor that go with each verb of a prop.
class Verbs {
public:
    /// The verb of props that have none.
    static constexpr std::string_view defaultVerb = "lookAt";

    Verbs();

    /// The phrase, with "%s" where the object's name goes.
    std::string get(std::string_view verb) const;
    /// The translated phrase, with each "%s" in turn replaced by a word. Nothing else in it is
    /// special, whatever a translator writes.
    std::string phrase(std::string_view verb, const std::vector<std::string>& words) const;
    std::string getCursor(std::string_view verb) const;

private:
    std::map<std::string, std::string, std::less<>> _texts;
    std::map<std::string, std::string, std::less<>> _cursors;
};

} // namespace adventure
