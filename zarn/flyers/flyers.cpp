/*
 * Keeps the open documents in a map by name and shares out pointer input, frame updates and
 * stacking among them. A pointer record goes to the primary flyer first and then down from the top
 * until one takes it. A press notes where it began, and the release uses that note to decide
 * whether the panel closes. The primary and last touched flyers are plain pointers to objects the
 * map owns, so removal has to clear them.
 */
#include "zarn/flyers/flyers.h"

#include "engine/base/lookup.h"
#include "engine/display/display.h"
#include "engine/time/transitions.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/flyers/flyer.h"
#include "zarn/hud/hud.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/maths/maths.h"
#include "zarn/libs/random/random.h"
#include "zarn/messages/messages.h"
#include "zarn/photoAlbum/photo_album.h"
#include "zarn/ui/panel.h"

#include <algorithm>
#include <ranges>

namespace adventure {
namespace {

using Positions = std::map<std::string, Point>;
constexpr Flag<Positions> positionsFlag{"flyers-flyerPositions"};

constexpr int randomNameLength = 10;
constexpr int placesToTry = 6;

Positions storedPositions() {
    return zarn->flags().get(positionsFlag).value_or(Positions{});
}

/// Where something of that length lies wholly between 0 and `room`, if it can.
double randomPlace(double length, double room) {
    // For length 100 in a room of 400 the range is 50 to 350. For length 500 both ends become 250,
    // so the range never turns inside out.
    const int nearest = static_cast<int>(length / 2);
    return Pondrel::random().inRange(nearest, std::max(nearest, static_cast<int>(room) - nearest));
}

} // namespace

// _config has to stay declared before _groups, which is constructed from it.
Flyers::Flyers()
    : _config(FlyersConfig::read()), _groups(*this, _config), _visual(display().newGroup()) {
    zarn->events().listen(_owner, [this](const ZarnEvent& event) {
        if (event.kind == ZarnEvent::Kind::RefreshModeFilter) ui::applyModeFilterWithin(_visual);
    });
}

Flyers::~Flyers() = default;

// The flyers stay open and keep their places; only the hold on them is given up, so none is in
// hand while out of sight.
void Flyers::hide() {
    releaseCurrentFlyer();
    _visual->isVisible = false;
}

Flyer* Flyers::createFlyer(FlyerParams params) {
    if (params.name.empty()) {
        params.name = Pondrel::random().string(randomNameLength, {.includeSpaces = false});
    }
    // The name and the relock choice are copied out here because params is moved into the flyer
    // below.
    const std::string name = params.name;
    const bool relocks = !params.noRelock;
    // Refusing comes before the panel is touched, so a repeated request leaves the panel and the
    // press in progress as they were.
    if (isFlyerVisible(name)) return nullptr;

    if (!params.freeRoaming) {
        // Each panel flyer replaces the panel, since its bounds are fixed at construction and the
        // inventory may have changed size. The new one is hidden until update() counts a panel
        // flyer.
        _panel.emplace(_visual);
        // The click that opens a document is still down at this point; with the press forgotten,
        // its release cannot close the new panel.
        _press = Press::None;
    }
    const auto flyer = std::make_shared<Flyer>(*this, _visual, std::move(params));
    _flyers[name] = flyer;
    _lastTouchedFlyer = flyer.get();
    if (relocks) {
        // Aims at the middle of the space above the inventory: on a screen 640 high with an
        // inventory of 80, y is 320 - 40 = 280.
        _groups.restoreLocked(display().screen().centre() -
                              Point{0, zarn->inventory().getHeight() / 2});
    }
    // Looked up after the groups are restored, so a remembered position has the last word on where
    // this flyer lies.
    if (const auto position = engine::lookUp(storedPositions(), name)) {
        flyer->getVisual()->setPosition(*position);
    }
    return flyer.get();
}

// Null means either an unknown name, which is reported, or a flyer that is already open, which is
// not.
Flyer* Flyers::openFlyer(const std::string& name, bool noRelock) {
    const FlyerDefinition* definition = getFlyerDefinition(name);
    if (!definition) {
        platform().diagnostics().reportMissing("flyer", name);
        return nullptr;
    }
    return createFlyer({.source = definition->path, .name = name, .noRelock = noRelock});
}

void Flyers::removeFlyer(std::string_view name, std::optional<Duration> fadeTime) {
    const auto found = _flyers.find(name);
    if (found == _flyers.end()) return;
    // This pointer keeps the flyer alive once its map entry is gone, as it is still needed for
    // detaching and fading.
    const std::shared_ptr<Flyer> flyer = std::move(found->second);
    _flyers.erase(found);
    _groups.disconnect(name);
    for (const auto& other : std::views::values(_flyers)) other->detachFlyer(flyer->getName());
    // Both are plain pointers and would dangle once the flyer is destroyed.
    if (_primaryFlyer == flyer.get()) _primaryFlyer = nullptr;
    if (_lastTouchedFlyer == flyer.get()) _lastTouchedFlyer = nullptr;

    // The captured pointer holds the flyer until the fade has completed, though lookups by name no
    // longer find it.
    const auto discard = [flyer] {
        flyer->getVisual()->remove();
        // It may be throwing itself away.
        platform().retire(flyer);
    };
    if (fadeTime) {
        platform().transitions().to(_owner, flyer->getVisual(),
                                    {.time = *fadeTime, .alpha = 0, .onComplete = discard});
    } else {
        discard();
    }
}

void Flyers::removeAllFlyers(std::optional<Duration> fadeTime) {
    // fromTheTop() returns a separate vector, so erasing map entries does not disturb this loop.
    for (const Flyer* flyer : fromTheTop()) removeFlyer(flyer->getName(), fadeTime);
    if (_panel) _panel->setVisible(false);
}

Flyer* Flyers::getFlyer(std::string_view name) const {
    return engine::lookUp(_flyers, name).value_or(nullptr).get();
}

int Flyers::countFlyers(bool panelOnly) const {
    return static_cast<int>(std::ranges::count_if(_flyers, [panelOnly](const auto& entry) {
        return !panelOnly || !entry.second->isFreeRoaming();
    }));
}

const FlyerDefinition* Flyers::getFlyerDefinition(std::string_view name) const {
    const auto found = _config.flyers.find(name);
    return found == _config.flyers.end() ? nullptr : &found->second;
}

// Children are listed from back to front, hence the reversal. The panel's images and fading flyers
// share the layer but match no map entry, so they drop out.
std::vector<Flyer*> Flyers::fromTheTop() const {
    std::vector<Flyer*> flyers;
    const auto layer = _visual->children();
    for (const auto& object : layer | std::views::reverse) {
        for (const auto& flyer : std::views::values(_flyers)) {
            if (flyer->getVisual() == object) flyers.push_back(flyer.get());
        }
    }
    return flyers;
}

std::optional<Bounds> Flyers::getBounds() const {
    return _panel ? std::optional(_panel->bounds()) : std::nullopt;
}

bool Flyers::pointInBounds(Point point) const {
    return std::ranges::any_of(std::views::values(_flyers),
                               [point](const auto& flyer) { return flyer->pointInBounds(point); });
}

bool Flyers::covers(Point point) const {
    return _visual->isVisible && (pointInPanel(point) || pointInBounds(point));
}

// Gives the screen's centre when nothing is open. Otherwise it tries up to six random places above
// the inventory and settles for the last one even if it overlaps.
Point Flyers::getFreePosition(Size size) const {
    const auto& screen = display().screen();
    Point place = screen.centre();
    const auto overlaps = [&](const auto& flyer) {
        return Pondrel::Maths::haveRectanglesCollided(Bounds::around(place, size),
                                                      flyer->getVisual()->contentBounds());
    };
    for (int tried = 0; tried < placesToTry && !_flyers.empty(); ++tried) {
        place.x = randomPlace(size.width, screen.contentWidth());
        place.y = randomPlace(size.height, screen.contentHeight() - zarn->inventory().getHeight());
        if (std::ranges::none_of(std::views::values(_flyers), overlaps)) break;
    }
    return place;
}

void Flyers::update(double) {
    for (const auto& flyer : std::views::values(_flyers)) flyer->update();
    _groups.update();
    // Follows the flyers' and groups' updates, so the stored positions are those of this frame.
    rememberPositions();
    sendAllFlyersToFront();
    // Comes after the restacking because setVisible() raises the close button, which the uppermost
    // flyer could otherwise cover.
    if (_panel) _panel->setVisible(countFlyers(/*panelOnly=*/true) > 0);
}

void Flyers::rememberPositions() {
    if (_flyers.empty()) return;
    const Positions stored = storedPositions();
    // Starting from the stored map keeps the places of closed flyers. If A and B are stored and
    // only A is open and has moved, both are written and B is unchanged.
    Positions positions = stored;
    for (const auto& [name, flyer] : _flyers) positions[name] = flyer->getCentre();
    if (positions != stored) zarn->flags().set(positionsFlag, positions, {.silent = true});
}

void Flyers::sendAllFlyersToFront() {
    // Each call lands above the one before, so the order from the bottom is flyers, messages,
    // inventory, HUD.
    _visual->toFront();
    if (Flyer* uppermost = _primaryFlyer ? _primaryFlyer : _lastTouchedFlyer) uppermost->toFront();
    zarn->messages().toFront();
    zarn->inventory().toFront();
    zarn->hud().toFront();
}

/// The primary flyer has the first refusal; whichever takes the record becomes primary.
bool Flyers::offer(const PointerInput& input) {
    std::vector<Flyer*> flyers = fromTheTop();
    // Stable, so the others keep their order from the top: A, B, C with C primary becomes C, A, B.
    std::ranges::stable_partition(flyers, [this](Flyer* flyer) { return flyer == _primaryFlyer; });
    const auto taker =
        std::ranges::find_if(flyers, [&](Flyer* flyer) { return flyer->input(input); });
    if (taker == flyers.end()) return false;

    // Taking the record may have closed the flyer, for instance by its own button. One that is no
    // longer open must not become primary again after removeFlyer() cleared it.
    if (getFlyer((*taker)->getName()) == *taker) {
        // A piece that was only pointed at keeps its mark, so its partner snaps to it on joining.
        if (!input.isHover()) forgetPrimaryFlyer();
        _primaryFlyer = _lastTouchedFlyer = *taker;
        _primaryFlyer->markAsPrimary(true);
    }
    return true;
}

void Flyers::forgetPrimaryFlyer() {
    if (_primaryFlyer) std::exchange(_primaryFlyer, nullptr)->markAsPrimary(false);
}

void Flyers::releaseCurrentFlyer() {
    if (_primaryFlyer) _primaryFlyer->deselect();
    forgetPrimaryFlyer();
    _lastTouchedFlyer = nullptr;
}

bool Flyers::isFlyerInHand() const {
    return _primaryFlyer && _primaryFlyer->isHeld();
}

bool Flyers::reachesCloseButton(Point pointer) const {
    // A flyer dragged across the button neither lights it nor loses the record to it.
    return !isFlyerInHand() && _panel && _panel->isOverCloseButton(pointer);
}

bool Flyers::hover(const PointerInput& input) {
    if (zarn->photoAlbum().isOpen()) return false;
    const bool isOnCloseButton = reachesCloseButton(input.position);
    if (_panel) _panel->highlightCloseButton(isOnCloseButton);
    // The flyers are asked before the bare table, which would otherwise swallow the records meant
    // for documents lying on it.
    return isOnCloseButton || offer(input) || pointInPanel(input.position);
}

bool Flyers::input(const PointerInput& input) {
    const bool isOnCloseButton = reachesCloseButton(input.position);
    if (_panel) _panel->highlightCloseButton(isOnCloseButton && !input.isRelease());
    const bool isOnFlyer = !isOnCloseButton && offer(input);
    // Worked out before the panel can close below, so the release that closes it by its button
    // still counts as taken.
    const bool isTaken = isOnFlyer || pointInPanel(input.position);

    if (input.isPress()) {
        _press = isOnCloseButton ? Press::OnCloseButton
                 : isOnFlyer     ? Press::OnFlyer
                                 : Press::Elsewhere;
    } else if (input.isRelease()) {
        forgetPrimaryFlyer();
        closePanelIfAsked(input.position);
    }
    return isTaken;
}

void Flyers::closePanelIfAsked(Point release) {
    // Every release uses up the press, so a later one without a press of its own closes nothing.
    const Press press = std::exchange(_press, Press::None);
    // Neither the click that opened the panel nor a drag that overshoots its edge closes it.
    if (press == Press::None || press == Press::OnFlyer || !_panel || !_panel->isVisible()) return;
    Inventory& inventory = zarn->inventory();
    const bool isOutside = !pointInPanel(release) && !inventory.isPositionWithinInventory(release);
    // Closing takes a release outside both panel and inventory, or a press and release both on the
    // button. A click on the bare table does neither.
    if (!isOutside && !(press == Press::OnCloseButton && _panel->isOverCloseButton(release)))
        return;

    // Takes the free-roaming flyers along with those on the panel.
    removeAllFlyers();
    inventory.deselectCurrentlySelectedItem();
    inventory.onFlyerClose();
}

bool Flyers::tap(const engine::TapEvent& event) {
    if (_primaryFlyer && _primaryFlyer->tap(event)) return true;
    // Over the panel the tap ends here; the flyers are asked in turn only for a tap outside it.
    return pointInPanel(event.position) ||
           std::ranges::any_of(fromTheTop(), [&](Flyer* flyer) { return flyer->tap(event); });
}

} // namespace adventure
