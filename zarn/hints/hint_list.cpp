/*
 * Sorts the configured steps into those to list and those already done, in two passes over the
 * same hints. Each pass rebuilds _steps from nothing, while _donePositions lives on from the first
 * to the second, so a step can learn of a parent that stands after it. The entries point into the
 * vector passed in, which must outlive the list.
 */
#include "zarn/hints/hint_list.h"

#include "zarn/chapters/chapters.h"
#include "zarn/core/core.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/locations/locations.h"

namespace adventure {
namespace {

bool belongsHere(const HintStep& step) {
    if (step.chapter && *step.chapter != zarn->chapters().getCurrent()) return false;
    // Without a current area, only the chapter is tested.
    const auto area = zarn->locations().getAreaID();
    return !area || ((!step.area || step.area == area) &&
                     (!step.location || step.location == zarn->locations().getLocation()));
}

bool mayBeListed(const HintStep& step) {
    if (areCompletedStepsHidden() && !belongsHere(step)) return false;
    return !step.showItem || zarn->inventory().hasItemBeenPickedUp(*step.showItem);
}

bool holdsByItself(const HintStep& step) {
    return step.complete && step.complete->holds();
}

} // namespace

bool areCompletedStepsHidden() {
    return Pondrel::settings().isOn("hintsHideCompletedSteps");
}

HintList::HintList(const std::vector<HintStep>& hints) {
    // The second pass leaves out what the first found done, and knows of parents that come late.
    runPass(hints);
    // Say step 1 has parent 3, whose own rule holds. The first pass lists 1 and notes 3; the
    // second finds 3 noted and counts 1 as done.
    runPass(hints);
    for (ListedStep& listed : _steps) listed.isDone |= isParentComplete(*listed.step);
}

void HintList::runPass(const std::vector<HintStep>& hints) {
    _steps.clear();
    for (const HintStep& step : hints) {
        if (_donePositions.contains(step.position) || !mayBeListed(step)) continue;
        const bool isDone = holdsByItself(step) || isParentComplete(step);
        if (isDone) _donePositions.insert(step.position);
        if (!isDone || !areCompletedStepsHidden()) _steps.push_back({&step, isDone});
    }
}

bool HintList::isParentComplete(const HintStep& step) const {
    return step.parent && isStepComplete(*step.parent);
}

bool HintList::isStepComplete(int position) const {
    // A listed step has its own rule tested afresh; for another, the note made while the list was
    // built decides.
    for (const ListedStep& listed : _steps) {
        if (listed.step->position == position) return holdsByItself(*listed.step);
    }
    return _donePositions.contains(position);
}

} // namespace adventure
