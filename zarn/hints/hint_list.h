#pragma once

#include "zarn/hints/hints_config.h"

#include <set>

namespace adventure {

struct ListedStep {
    const HintStep* step = nullptr;
    bool isDone = false;
};

/// The steps that the player is offered, as the game stands when the list is made.
class HintList {
public:
    HintList() = default;
    explicit HintList(const std::vector<HintStep>& hints);

    const std::vector<ListedStep>& steps() const { return _steps; }
    /// What a step learns when it asks after its parent.
    bool isStepComplete(int position) const;

private:
    void runPass(const std::vector<HintStep>& hints);
    bool isParentComplete(const HintStep& step) const;

    std::vector<ListedStep> _steps;
    std::set<int> _donePositions;
};

/// Whether the player has chosen to see only the open steps of the place they are in.
bool areCompletedStepsHidden();

} // namespace adventure
