#include "game/stages/credits/roll.h"

#include "engine/display/display.h"
#include "zarn/audio/audio.h"
#include "zarn/cinematic.h"
#include "zarn/fonts/fonts.h"
#include "zarn/frontend/credits_list.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hud/hud.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/input/input.h"
#include "zarn/locations/locations.h"
#include "zarn/photoAlbum/photo_album.h"

namespace game::credits {
namespace {

constexpr Rgba headingColour{0.89, 0.56, 0.15};
constexpr double headingSize = 20;
constexpr double nameSize = 16;
/// Of the title's height, below the middle of the screen, where the first line is centred.
constexpr double leadIn = 0.6;
/// Content units a frame.
constexpr double speed = 1;
constexpr Duration delay = 1500ms;
constexpr double backgroundSize = 1000;
constexpr std::string_view music = "credits";

const engine::Screen& screen() {
    return display().screen();
}

} // namespace

void Roll::onBuild() {
    zarn->cinematic().stop();
    after(1ms, [] { zarn->frontend().close(); });

    _black =
        display().newRect(stage().getVisual(), screen().centre(), {backgroundSize, backgroundSize});
    _black->setFillColour(engine::black);
    _black->toBack();
    _roll = display().newGroup(stage().getVisual());
    _roll->x = screen().centre().x;
    _roll->y = screen().centre().y + leadIn * prop("title").getVisual()->height();
    layOut();

    Prop& title = prop("title");
    title.setAlpha(0.01);
    tween(
        title,
        {.time = delay, .delay = delay, .alpha = 1, .onComplete = [this] { _isScrolling = true; }},
        "fadeIn");
    onUpdate(1);
    play(music);
}

Rgba Roll::inMode(Rgba colour) const {
    // A snapshot's own colour mode covers the roll, which would otherwise be turned twice.
    const bool isFiltered = static_cast<bool>(stage().getVisual().as<engine::Snapshot>());
    return isFiltered ? colour : zarn->modeColour(colour);
}

void Roll::layOut() {
    // Each text is centred on the height of the roll so far, so each sits just under the last.
    double size = headingSize;
    for (const auto& [title, names] : CreditsList::read().sections) {
        const engine::Text& heading =
            addLine(title, headingSize, inMode(headingColour), _roll->contentHeight());
        size = headingSize;
        // Its first name hangs right under it.
        std::optional<double> at = heading.y + heading.height();
        for (const std::string& name : names) {
            // An entry with no name adds nothing: not even a gap.
            if (name.empty()) continue;
            addLine(name, nameSize, inMode(engine::white),
                    std::exchange(at, std::nullopt).value_or(_roll->contentHeight()));
            size = nameSize;
        }
    }
    // A screenful of black before the last word.
    addLine("|Thanks for playing!|", size, inMode(engine::white),
            _roll->contentHeight() + screen().contentHeight());
}

const engine::Text& Roll::addLine(const std::string& text, double size, Rgba colour, double y) {
    auto line = display().newText(_roll, {.text = text,
                                          .font = zarn->fonts().get("chapter-caption"),
                                          .fontSize = size,
                                          .width = screen().contentWidth(),
                                          .align = engine::Align::Centre,
                                          .colour = colour});
    line->y = y;
    return *line;
}

void Roll::onUpdate(double dt) {
    keepOverlaysAway();
    if (_isScrolling) scroll(dt);
    if (Pondrel::input().wasButtonJustPressed("toggleMainMenu") && !_isResetting) reset();
}

void Roll::keepOverlaysAway() {
    zarn->inventory().close(/*immediate=*/true);
    zarn->photoAlbum().close();
    zarn->locations().close();
    zarn->hud().hide();
    Pondrel::cursor().disable();
    Pondrel::cursor().hide();
}

void Roll::scroll(double dt) {
    prop("title").getVisual()->y -= speed * dt;
    _roll->y -= speed * dt;
    const auto box = _roll->contentBounds();
    if (box.yMax >= screen().centre().y) return;
    _isScrolling = false;
    tween(_roll, {.time = delay / 2, .delay = delay / 2, .alpha = 0.01});
    after(delay, [this] { finish(); });
}

void Roll::finish() {
    reset();
    zarn->frontend().toggle();
}

/// The game is over: the slot starts again from New Game.
void Roll::reset() {
    zarn->cinematic().stop();
    stopSound(music);
    Pondrel::cursor().enable();
    Pondrel::cursor().show();
    _isResetting = true;
    _isScrolling = false;
    zarn->reset();
    zarn->audio().stopPlaylist(music);
}

void Roll::onDestroy() {
    zarn->cinematic().stop();
    _black = {};
}

} // namespace game::credits
