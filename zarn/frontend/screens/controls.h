#pragma once

#include "zarn/frontend/screens/page.h"

namespace adventure::menu {

/// A picture of the console's controller.
class Controls : public Page {
public:
    Controls() : Page("controls", "|Controls|") {}

private:
    void buildContent() override;
};

} // namespace adventure::menu
