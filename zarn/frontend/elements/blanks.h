#pragma once

#include "zarn/frontend/element.h"

namespace adventure::menu {

/// A kind of widget that has a name and no behaviour of its own: an empty group.
class Blank : public Element {
public:
    struct Params {};

    Blank(Screen& screen, Params) : Element(screen) {}
};

class RadioBox : public Blank {
    using Blank::Blank;
};

class ScrollBar : public Blank {
    using Blank::Blank;
};

} // namespace adventure::menu
