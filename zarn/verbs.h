#pragma once

#include <map>
#include <string>

namespace adventure {

/// The action phrase and the cursor that go with each verb of a prop.
class Verbs {
public:
    /// The verb of props that have none.
    static constexpr std::string_view defaultVerb = "lookAt";

    Verbs();

    /// The phrase, with "%s" where the object's name goes.
    std::string get(std::string_view verb) const;
    std::string getCursor(std::string_view verb) const;

private:
    std::map<std::string, std::string, std::less<>> _texts;
    std::map<std::string, std::string, std::less<>> _cursors;
};

} // namespace adventure
