#pragma once

#include "zarn/frontend/screens/page.h"

namespace adventure::menu {

class SlotButton;

/// The save slots, and the export and import of the current one. Choosing a slot plays it.
class LoadGame : public Page {
public:
    LoadGame() : Page("loadGame", "|Load Game|") {}

private:
    void buildContent() override;
    void onShow(const PopupArguments&) override;
    void addSlots();
    void addTransferButtons();

    std::vector<SlotButton*> _slots;
    Owner _upload;
};

} // namespace adventure::menu
