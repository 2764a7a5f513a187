/*
 * Builds the framework objects one after another, publishes them through the global zarn and
 * drives them every frame. The boot runs in three steps: the constructor makes the objects,
 * postInit() lets them use each other, and openMainMenu() loads a slot and shows the menu. From
 * then on enterFrame() updates the game, passes the pointer's position to the router and updates
 * what is drawn in front. Saving, loading and export are handed to the slots held in Parts.
 */
#include "zarn/core/core.h"

#include "engine/base/json.h"
#include "engine/display/display.h"
#include "zarn/analytics.h"
#include "zarn/audio/audio.h"
#include "zarn/build.h"
#include "zarn/camera/camera.h"
#include "zarn/chapters/chapters.h"
#include "zarn/cinematic.h"
#include "zarn/core/core_flags.h"
#include "zarn/core/exported_game.h"
#include "zarn/core/input_router.h"
#include "zarn/core/presentation_overlay.h"
#include "zarn/core/save_slots.h"
#include "zarn/core/start_up.h"
#include "zarn/flags/flags.h"
#include "zarn/flyers/flyers.h"
#include "zarn/fonts/fonts.h"
#include "zarn/frontend/frontend.h"
#include "zarn/game.h"
#include "zarn/hints/hints.h"
#include "zarn/hud/hud.h"
#include "zarn/input/input.h"
#include "zarn/inventory/inventory.h"
#include "zarn/language/language.h"
#include "zarn/libs/input/input.h"
#include "zarn/libs/kelpo/core.h"
#include "zarn/libs/promo/promo.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/terminal/terminal.h"
#include "zarn/libs/time/time.h"
#include "zarn/locations/locations.h"
#include "zarn/messages/messages.h"
#include "zarn/notifications/notifications.h"
#include "zarn/photoAlbum/photo_album.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"
#include "zarn/verbs.h"
#include "zarn/window.h"

namespace adventure {

// Null except between the start of Core's constructor and the end of its destructor.
Core* zarn = nullptr;

namespace {

/// What an error report says about the game.
Json errorContext() {
    // Reads everything through zarn at the moment of the report, so it can answer only once Build
    // and Theatre have been made.
    Json context{{"version", zarn->build().versionNumber()},
                 {"build", zarn->build().buildNumber()},
                 {"settings", Pondrel::settings().exportAll()}};
    // Between stages there is no current stage, and the report then simply has no "stage" entry.
    if (const Stage* stage = zarn->theatre().getCurrentStage()) context["stage"] = stage->getID();
    return context;
}

Handle<engine::Shape> newSafeAreaOutline() {
    const Bounds area = display().screen().safeArea();
    const auto outline = display().newRect({}, area.centre(), area.size());
    // The empty fill leaves just the green line, so the outline does not cover the game.
    outline->setFill({});
    outline->strokeColour = {0, 1, 0};
    outline->strokeWidth = 1;
    outline->isVisible = false;
    return outline;
}

} // namespace

/// The framework objects in the order they are made, then Core's own helpers. Each is made in a
/// step of its own, so that its constructor can reach those above it through `zarn`.
struct Core::Parts {
    // Each is optional so that it can stay empty until the constructor emplaces it. Members are
    // destroyed in reverse, so Frontend goes before the objects it was made after, and Language
    // goes last of these. Keep this order and that of the emplace() calls the same.
    std::optional<Language> language;
    std::optional<Window> window;
    std::optional<Analytics> analytics;
    std::optional<Build> build;
    std::optional<Audio> audio;
    std::optional<Fonts> fonts;
    std::optional<Input> input;
    std::optional<Theatre> theatre;
    std::optional<Flags> flags;
    std::optional<Game> game;
    std::optional<Messages> messages;
    std::optional<Notifications> notifications;
    std::optional<Inventory> inventory;
    std::optional<Hud> hud;
    std::optional<Locations> locations;
    std::optional<Hints> hints;
    std::optional<Camera> camera;
    std::optional<Flyers> flyers;
    std::optional<PhotoAlbum> photoAlbum;
    std::optional<Verbs> verbs;
    std::optional<Cinematic> cinematic;
    std::optional<Chapters> chapters;
    std::optional<Frontend> frontend;

    SaveSlots slots;
    Pointer pointer;
    std::optional<InputRouter> router;
    std::optional<PresentationOverlay> overlay;
    Owned<engine::Shape> safeAreaOutline;
    long frames = 0;
    // Declared last and so destroyed first, before the objects that the frame listener registered
    // under it makes use of.
    Owner owner;
};

Core::Core(const ScriptRegistry& scripts, const kelpo::Kelpo& splash)
    : _scripts(scripts), _splash(splash), _events(&platform().diagnostics()) {
    // Must come before any object is made, since their constructors reach Core through this
    // pointer.
    zarn = this;
    _parts = std::make_unique<Parts>();
    startUp::initFirstServices();
    _parts->language.emplace();
    // Passes the function itself, not its result: the Build and Theatre that it asks are made
    // further down.
    startUp::initOtherServices(errorContext);

    _parts->window.emplace();
    _parts->analytics.emplace();
    _parts->build.emplace();
    _parts->audio.emplace();
    _parts->fonts.emplace();
    _parts->input.emplace();
    _parts->theatre.emplace();
    _parts->flags.emplace();
    _parts->game.emplace();
    _parts->messages.emplace();
    _parts->notifications.emplace();
    _parts->inventory.emplace();
    _parts->hud.emplace();
    _parts->locations.emplace();
    _parts->hints.emplace();
    _parts->camera.emplace();
    _parts->flyers.emplace();
    _parts->photoAlbum.emplace();
    _parts->verbs.emplace();
    _parts->cinematic.emplace();
    _parts->chapters.emplace();
    _parts->frontend.emplace();

    // Listening begins only after the last framework object is made, as a frame updates nearly all
    // of them.
    platform().enterFrame().listen(_parts->owner, [this] { enterFrame(); });
    // The router keeps a reference to the pointer, which is declared before it in Parts and
    // therefore outlives it.
    _parts->router.emplace(_parts->pointer);
    startUp::configurePlatform();
    _parts->safeAreaOutline = newSafeAreaOutline();
    startUp::registerConsoleCommands(_parts->owner);
}

Core::~Core() {
    // The listeners go first, so that no event can reach an object that is being destroyed.
    _events.clear();
    // unique_ptr empties itself before it deletes, so a part's destructor can still use
    // zarn->events() but must not call accessors such as zarn->hud(), which go through _parts.
    _parts.reset();
    zarn = nullptr;
}

// Hud and Frontend are not set up here but in openMainMenu(). Cinematic's step moves its bars out
// of view and shows the HUD and the inventory, so both must exist by then.
void Core::postInit() {
    analytics().postInit();
    audio().postInit();
    theatre().postInit();
    inventory().postInit();
    camera().postInit();
    language().postInit();
    photoAlbum().postInit();
    cinematic().postInit();
    hints().postInit();
}

void Core::openMainMenu() {
    frontend().postInit();
    hud().postInit();
    load(SaveSlots::lastUsed(), /*openMenu=*/true);
    // Flags belong to the slot, so this has to follow load(). A slot first opened in version 1.2
    // keeps 1.2 when the build is 1.3; a slot without a version gets 1.3.
    flags().set(coreFlags::originalVersion, originalVersion().value_or(build().versionNumber()));
    flags().save();
    frontend().showScreen("mainMenu");
    _parts->overlay.emplace();
}

void Core::enterFrame() {
    if (!isSplashActive()) {
        const double dt = Pondrel::time().delta();
        ++_parts->frames;
        _parts->slots.countFrameOfPlay();
        updateGame(dt);
        // Hovering comes after the game has moved, so the pointer meets objects where they are in
        // this frame. Without a position there is no hover at all.
        if (const auto position = _parts->pointer.track(dt)) _parts->router->hover(*position);
        updateForeground(dt);
    }
    // From here on the steps run during the splash as well.
    _parts->pointer.followTouch();
    _parts->slots.autosave();
    _parts->slots.raiseLabel();
}

/// Each overlay raises itself as it updates, so this is also the order in which they are drawn.
void Core::updateGame(double dt) {
    // Comes first, so that button states are up to date when the router reads them later in the
    // frame.
    Pondrel::input().update(dt);
    theatre().update(dt);
    hud().update(dt);
    inventory().update(dt);
    locations().update(dt);
    hints().update(dt);
    camera().update(dt);
    flyers().update(dt);
    photoAlbum().update(dt);
    input().update(dt);
    messages().update(dt);
    notifications().update(dt);
    audio().update(dt);
}

void Core::updateForeground(double dt) {
    Pondrel::terminal().update(dt);
    // From here the order of the calls decides what covers what: whatever is raised later lies
    // above what was raised before it.
    cinematic().update(dt);
    frontend().update(dt);
    _parts->safeAreaOutline->toFront();
    _parts->safeAreaOutline->isVisible = _debugEnabled;
    inventory().toFront();
    Pondrel::promo().update();
    _parts->pointer.updateCursor();
    // Has to follow inventory().toFront(), or the icon in the player's hand could end up beneath
    // what that call raises.
    inventory().sendFloatingIconToFront();
    _parts->pointer.applyPreferences();
}

void Core::startGame() {
    // Loads the first stage only once. When the menu closes again later, play resumes on the stage
    // that is already there.
    if (!theatre().hasFirstStageBeenLoaded()) {
        // The front end shows it again as it closes.
        if (Stage* stage = theatre().loadFirstStage()) stage->hide();
    }
    flags().set(coreFlags::playGamePressed, true);
    flags().set(coreFlags::gameStarted, true);
    flags().set(coreFlags::frontendClosed, true);
}

bool Core::gameStarted() {
    // Both flags are needed, and startGame() sets them together. A slot with just one of them
    // counts as not started.
    return flags().isSet(coreFlags::gameStarted) && flags().isSet(coreFlags::playGamePressed);
}

std::optional<std::string> Core::originalVersion() {
    return flags().get(coreFlags::originalVersion);
}

// clang-format off
bool Core::isSplashActive() const { return _splash.isActive(); }
bool Core::save() { return _parts->slots.save(); }
void Core::load(int slot, bool openMenu) { _parts->slots.load(slot, openMenu); }
int Core::getCurrentSlotIndex() const { return _parts->slots.current(); }
void Core::reset(ResetOptions options) { _parts->slots.reset(options); }
ExportedGame Core::exportGame() { return _parts->slots.exportGame(); }
bool Core::importGame(const ExportedGame& game) { return _parts->slots.importGame(game); }
long Core::getFrames() const { return _parts->frames; }
bool Core::shouldCursorBeHidden() { return _parts->pointer.shouldCursorBeHidden(); }

// value() throws std::bad_optional_access while an object is not yet made. A call to hud() from
// the constructor of Flags would fail this way, as Hud comes later.
Analytics& Core::analytics() { return _parts->analytics.value(); }
Audio& Core::audio() { return _parts->audio.value(); }
Build& Core::build() { return _parts->build.value(); }
Camera& Core::camera() { return _parts->camera.value(); }
Chapters& Core::chapters() { return _parts->chapters.value(); }
Cinematic& Core::cinematic() { return _parts->cinematic.value(); }
Flags& Core::flags() { return _parts->flags.value(); }
Flyers& Core::flyers() { return _parts->flyers.value(); }
Fonts& Core::fonts() { return _parts->fonts.value(); }
Frontend& Core::frontend() { return _parts->frontend.value(); }
Game& Core::game() { return _parts->game.value(); }
Hints& Core::hints() { return _parts->hints.value(); }
Hud& Core::hud() { return _parts->hud.value(); }
Input& Core::input() { return _parts->input.value(); }
Inventory& Core::inventory() { return _parts->inventory.value(); }
Language& Core::language() { return _parts->language.value(); }
Locations& Core::locations() { return _parts->locations.value(); }
Messages& Core::messages() { return _parts->messages.value(); }
Notifications& Core::notifications() { return _parts->notifications.value(); }
PhotoAlbum& Core::photoAlbum() { return _parts->photoAlbum.value(); }
Theatre& Core::theatre() { return _parts->theatre.value(); }
Verbs& Core::verbs() { return _parts->verbs.value(); }
Window& Core::window() { return _parts->window.value(); }
// clang-format on

} // namespace adventure
