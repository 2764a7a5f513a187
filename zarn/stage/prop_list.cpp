/*
 * Looks props up by place and applies one change to each prop of a list. The list holds plain
 * pointers, so narrowing or reversing it rearranges pointers while the actions reach the stage's
 * own props.
 */
#include "zarn/stage/prop_list.h"

#include "zarn/types.h"

#include <fmt/core.h>

#include <algorithm>

namespace adventure {

Prop& PropList::operator[](int place) const {
    // In a list of three, 0 to 2 are valid; -1 and 3 are reported.
    if (place >= 0 && place < size()) return *_props[static_cast<std::size_t>(place)];
    platform().diagnostics().reportMissing("prop",
                                           fmt::format("{} of a list of {}", place, size()));
    return _standIn ? *_standIn : *_nothing;
}

PropList PropList::with(std::string_view key) const {
    return where([key](const Prop& prop) { return static_cast<bool>(prop.property(key)); });
}

PropList PropList::reversed() const {
    PropList list = *this;
    std::ranges::reverse(list._props);
    return list;
}

void PropList::setVisible(bool isVisible) const {
    for (Prop& prop : *this) prop.setVisible(isVisible);
}

void PropList::setEnabled(bool isEnabled) const {
    for (Prop& prop : *this) prop.setEnabled(isEnabled);
}

void PropList::setLit(bool isLit) const {
    for (Prop& prop : *this) prop.setLit(isLit);
}

void PropList::toFront() const {
    // Goes in list order, so the last prop ends up frontmost.
    for (Prop& prop : *this) prop.toFront();
}

} // namespace adventure
