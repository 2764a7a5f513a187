/*
 * Keeps a stage's props in two lists: `_owned` holds them in memory, while lookups, hit tests and
 * sorting go through `_props`. `adopt` puts a prop on both, and `removeProp` takes it off the
 * second alone, so references held by scripts stay valid and `insertProp` can put it back. Since
 * lookups follow the list, `zSort` also affects which of several props with one ID is found first.
 */
#include "zarn/stage/stage_props.h"

#include <algorithm>

namespace adventure {

bool isInteractive(const Prop& prop) {
    return prop && prop.isVisible() && !prop.isDisabled() && !prop.isScenery();
}

Prop* StageProps::findProp(ID id) const {
    const auto found = std::ranges::find_if(_props, [id](Prop* prop) { return prop->is(id); });
    return found == _props.end() ? nullptr : *found;
}

Prop& StageProps::getProp(ID id) {
    if (Prop* prop = findProp(id)) return *prop;
    platform().diagnostics().reportMissing("prop", std::string(id) + " in " + _id);
    return *_absent;
}

PropList StageProps::getProps(ID id) const {
    return getProps().where([id](const Prop& prop) { return prop.is(id); });
}

double StageProps::getHighestZ() const {
    return _props.empty() ? 0 : (*std::ranges::max_element(_props, {}, &Prop::getZ))->getZ();
}

void StageProps::zSort() {
    std::ranges::stable_sort(_props, {}, &Prop::getZ);
    // This has to follow the sort, as the pictures are raised in the new order.
    getProps().toFront();
}

Prop& StageProps::adopt(std::shared_ptr<Prop> prop) {
    if (!prop) return *_absent;
    Prop& adopted = *_owned.emplace_back(std::move(prop));
    // The prop's own script may have destroyed the stage while it was being built.
    if (_areDestroyed) adopted.destroy();
    _props.push_back(&adopted);
    return adopted;
}

// Ignores props of other stages and those already listed. The prop goes to the end of the list,
// whatever its z, until the next `zSort`.
void StageProps::insertProp(Prop& prop) {
    const bool isOurs = std::ranges::count(_owned, &prop, &std::shared_ptr<Prop>::get) > 0;
    if (isOurs && std::ranges::count(_props, &prop) == 0) _props.push_back(&prop);
}

bool StageProps::removeProp(Prop& prop, bool destroy) {
    if (std::erase(_props, &prop) == 0) return false;
    if (_focus == &prop) clearFocus();
    if (destroy) prop.destroy();
    return true;
}

// The props stay on the list, inert, for a script that is still part of the way through a callback.
void StageProps::destroyProps() {
    // Set first, so that a prop adopted while the others are being destroyed is destroyed too.
    _areDestroyed = true;
    for (Prop& prop : getProps().reversed()) prop.destroy();
    // Reaches the props that were taken off the list earlier. It walks a copy, since an `adopt`
    // during a destroy would grow `_owned` under the loop.
    for (const auto& removed : std::vector(_owned)) {
        if (*removed) removed->destroy();
    }
}

PropList StageProps::getPropsAtPosition(Point point, const HitFilter& filter) const {
    return getProps().where([&](const Prop& prop) {
        return prop && !prop.isDisabled() && (filter.includeScenery || !prop.isScenery()) &&
               (filter.includeHidden || prop.isVisible()) && (!filter.id || prop.is(*filter.id)) &&
               prop.isHitAt(point);
    });
}

Prop* StageProps::getPropAtPosition(Point point, const HitFilter& filter) const {
    const PropList hits = getPropsAtPosition(point, filter);
    // Among equals the first in the list is taken: z values of 2, 5 and 5 give the second prop.
    return hits.empty() ? nullptr : &*std::ranges::max_element(hits, {}, &Prop::getZ);
}

bool StageProps::pointInBounds(Point point) const {
    for (const ID id : {"bounds", "border", "back"}) {
        if (const Prop* prop = findProp(id)) {
            // The first ID that is present decides alone. If "bounds" misses the point, "border"
            // is not tried.
            return *prop && prop->getVisual()->contentBounds().contains(point);
        }
    }
    return false;
}

} // namespace adventure
