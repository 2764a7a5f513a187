#pragma once

#include "zarn/frontend/screens/page.h"

namespace adventure::menu {

/// The credits, which creep up the screen until the player scrolls them.
class Credits : public Page {
public:
    Credits() : Page("credits", "|Credits|") {}

private:
    void buildContent() override;
    void onShow(const PopupArguments&) override;
    void onUpdate() override;

    ScrollView* _entries = nullptr;
    double _scrollSpeed = 0;
};

} // namespace adventure::menu
