#pragma once

#include "zarn/frontend/popup.h"

/// Carrying a game to another device by way of the web service.
namespace adventure::menu {

class TextField;

/// Uploads the current slot, and tells the player its ID or that it failed.
void exportGame(const Owner& owner);
/// Asks for a game's ID, or says that importing is not available.
void offerImport();

/// Shows the ID of a game that has been exported, and copies it to the clipboard.
class GameExported : public Popup {
public:
    GameExported();

private:
    void onShow(const PopupArguments& arguments) override;
    void onHide() override;
};

/// Asks for an ID, and replaces the current slot with the game that it names.
class ImportGame : public Popup {
public:
    ImportGame();

private:
    void build() override;
    void onShow(const PopupArguments&) override;
    void onHide() override;
    void onAnswer(int index) override;
    void download(const std::string& id);

    TextField* _idBox = nullptr;
    Owner _download;
};

} // namespace adventure::menu
