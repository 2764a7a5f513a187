#pragma once

#include <map>
#include <memory>
#include <string>

namespace adventure {

class Stage;
class StageScript;

/// The one instance of each shared script. It is never emptied.
class SharedScripts {
public:
    /// Makes the script if this is its first stage; null when there is no such script.
    std::shared_ptr<StageScript> lend(const std::string& modulePath, Stage& stage);
    StageScript* find(std::string_view modulePath) const;

private:
    struct Loan {
        std::shared_ptr<StageScript> script{};
        /// Kept in memory, destroyed or not, for as long as it is the script's stage.
        std::shared_ptr<Stage> stage{};
    };

    std::map<std::string, Loan, std::less<>> _loans;
};

} // namespace adventure
