/*
 * Sends the current game to the online service and fetches another by its ID. exportGame() uploads
 * and shows the resulting ID in GameExported; offerImport() opens ImportGame, which passes the
 * typed ID to download(), and the answer goes to importGame(), which replaces the game and resumes
 * play. Failures end in a notice. The request belongs to _download rather than to the popup's
 * being visible, so it goes on after the box is hidden.
 */
#include "zarn/frontend/popups/game_transfer.h"

#include "engine/base/json.h"
#include "zarn/core/core.h"
#include "zarn/core/exported_game.h"
#include "zarn/frontend/elements/text_field.h"
#include "zarn/frontend/frontend.h"
#include "zarn/frontend/popups/popups.h"
#include "zarn/hud/hud.h"
#include "zarn/language/language.h"
#include "zarn/libs/clipboard/clipboard.h"
#include "zarn/libs/cloud/cloud.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/terminal/terminal.h"
#include "zarn/libs/utilities/text.h"
#include "zarn/theatre/theatre.h"

namespace adventure::menu {
namespace {

using Pondrel::cloud;

// The place of "|Import|" among the popup's buttons, counted from 1; it has to change if their
// order does.
constexpr int importButton = 2;
constexpr std::size_t idLength = 10;
constexpr Size idBoxSize{160, 20};

void importGame(const Json& record) {
    // An answer that cannot be read as a game ends here; one that can be read but is refused by
    // zarn gets the second notice.
    const auto game = ExportedGame::fromPayload(record);
    if (!game) {
        return showNotice(
            "|Import Failed|",
            "|No game could be fetched with that ID. Please check the ID and your connection.|");
    }
    if (!zarn->importGame(*game)) {
        return showNotice("|Import Failed|", "|That game is damaged, or could not be saved.|");
    }
    // The game brings its settings with it.
    zarn->hud().reload();
    // With the menu open, toggle() goes through play(), which loads a stage and shows the HUD.
    // With it closed toggle() would open the menu instead, so both are done directly.
    if (zarn->frontend().isOpen()) {
        zarn->frontend().toggle();
    } else {
        zarn->theatre().loadFirstStage();
        zarn->hud().show();
    }
}

} // namespace

void exportGame(const Owner& owner) {
    if (cloud().getAPIUrl().upload.empty()) {
        return showNotice("|Export Unavailable|",
                          "|This copy of the game has no online service to export to.|");
    }
    // The callback captures nothing and works through zarn, so it holds no pointer to whatever
    // began the export.
    cloud().upload(owner, zarn->exportGame().toPayload(), [](const std::optional<std::string>& id) {
        if (!id) {
            return showNotice(
                "|Export Failed|",
                "|The game could not be exported. Please check your connection and try again.|");
        }
        Pondrel::terminal().print("Game Exported:", *id);
        zarn->frontend().showPopup("gameExported", {}, {.id = *id});
    });
}

void offerImport() {
    if (cloud().getAPIUrl().download.empty()) {
        return showNotice("|Import Unavailable|",
                          "|This copy of the game has no online service to import from.|");
    }
    zarn->frontend().showPopup("importGame");
}

GameExported::GameExported()
    : Popup("gameExported", {.title = "|Game Exported|", .buttons = {"|OK|"}}) {}

void GameExported::onShow(const PopupArguments& arguments) {
    // The text mentions the clipboard only if the copy succeeded; on a console it is not even
    // tried. setCaption() does not translate, so that is done here, with the ID filled in.
    const bool isCopied = !Pondrel::device().isConsole() && Pondrel::Clipboard::copy(arguments.id);
    setCaption(zarn->language().translate(
        isCopied ? "|ID: <>\nYou will need this to import it on other devices and has been placed "
                   "in your clipboard.|"
                 : "|ID: <>\nYou will need this to import it on other devices.|",
        {}, {arguments.id}));
}

void GameExported::onHide() {
    restoreHud();
}

ImportGame::ImportGame()
    : Popup("importGame", {.title = "|Import Game|",
                           .caption = "|Please enter your Game ID and hit Import.|",
                           .captionFontSize = 10,
                           .spaceBelowCaption = idBoxSize.height + palette::padding,
                           .buttons = {"|Cancel|", "|Import|"}}) {}

void ImportGame::build() {
    // Has to come first, as spaceY() needs the finished box. The field then sits half the padding
    // below the middle of the free space, which puts its lower edge at the end of that space and
    // leaves all the padding between it and the caption.
    Popup::build();
    _idBox = &newElement<TextField>({.position = {0, spaceY() + palette::padding / 2},
                                     .size = idBoxSize,
                                     .maxCharacters = idLength,
                                     .align = engine::Align::Left,
                                     .onSubmit = [this] {
                                         // Enter counts as a press of the import button, but does
                                         // nothing while the field is empty.
                                         if (!_idBox->text().empty()) onAnswer(importButton);
                                     }});
}

void ImportGame::onShow(const PopupArguments&) {
    _idBox->clear();
    // Elsewhere the player has to press the field before typing.
    if (Pondrel::device().isDesktop()) _idBox->select();
}

void ImportGame::onHide() {
    // Gives up the keyboard focus, which would otherwise stay with a field that is no longer to be
    // seen.
    _idBox->deselect();
    restoreHud();
}

void ImportGame::onAnswer(int index) {
    // The ID is sent in capitals, so "ab12" asks for "AB12". Popup::onAnswer() then hides the box
    // for either button, without waiting for the download.
    if (index == importButton) download(Pondrel::Utilities::toUpper(_idBox->text()));
    Popup::onAnswer(index);
}

void ImportGame::download(const std::string& id) {
    // Drops an earlier request together with its event listener, so that importing twice does not
    // leave two of either.
    _download.cancelAll();
    cloud().download(_download, id, importGame);
    // A late answer must not overwrite a game other than the one that it was meant to replace.
    zarn->events().listen(_download, [this](const ZarnEvent& event) {
        using enum ZarnEvent::Kind;
        if (event.kind == LoadBegan || event.kind == GameReset) _download.cancelAll();
    });
}

} // namespace adventure::menu
