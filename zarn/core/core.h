#pragma once

#include "engine/base/signal.h"
#include "engine/display/display_object.h"
#include "zarn/zarn_event.h"

#include <memory>

namespace kelpo {
class Kelpo;
}

namespace adventure {

class Analytics;
class Audio;
class Build;
class Camera;
class Chapters;
class Cinematic;
class Flags;
class Flyers;
class Fonts;
class Frontend;
class Game;
class Hints;
class Hud;
class Input;
class Inventory;
class Language;
class Locations;
class Messages;
class Notifications;
class PhotoAlbum;
class ScriptRegistry;
class Stage;
class Theatre;
class Verbs;
class Window;
struct ExportedGame;

/// The root of the framework: owns one of each framework object, drives them every frame, routes
/// the player's input to them and keeps the save slots.
class Core {
public:
    static constexpr int slotCount = 9;

    /// The first phase of the boot. `zarn` leads here from the start, but a framework object's
    /// constructor may use only the events and the objects made before it.
    Core(const ScriptRegistry& scripts, const kelpo::Kelpo& splash);
    ~Core();
    /// The second phase: set-up that needs the other objects.
    void postInit();
    /// The third phase: loads the last slot and shows the main menu.
    void openMainMenu();

    Analytics& analytics();
    Audio& audio();
    Build& build();
    Camera& camera();
    Chapters& chapters();
    Cinematic& cinematic();
    Flags& flags();
    Flyers& flyers();
    Fonts& fonts();
    Frontend& frontend();
    Game& game();
    Hints& hints();
    Hud& hud();
    Input& input();
    Inventory& inventory();
    Language& language();
    Locations& locations();
    Messages& messages();
    Notifications& notifications();
    PhotoAlbum& photoAlbum();
    Theatre& theatre();
    Verbs& verbs();
    Window& window();

    /// The game's stage scripts, shared scripts and prop scripts.
    const ScriptRegistry& scripts() const { return _scripts; }

    engine::Signal<ZarnEvent>& events() { return _events; }
    void dispatch(const ZarnEvent& event) { _events.emit(event); }

    /// Writes the current slot; when that fails the player is told and the answer is false.
    bool save();
    /// Saves the current slot, makes another current and opens the menu: on the list of slots
    /// when `openMenu` is set.
    void load(int slot = 1, bool openMenu = false);
    int getCurrentSlotIndex() const;
    struct ResetOptions {
        bool resetSettings;
        bool keepPhotos;
    };
    /// Wipes the current slot for a new game.
    void reset(ResetOptions options = {false, false});
    ExportedGame exportGame();
    /// Replaces the current slot's progress. A record that is refused changes nothing.
    bool importGame(const ExportedGame& game);
    /// Begins or resumes play as the menu closes.
    void startGame();
    bool gameStarted();
    std::optional<std::string> originalVersion();

    using Object = const Handle<engine::DisplayObject>&;
    /// Gives an object the player's colour mode. It leaves any other effect of the object alone.
    void applyModeFilter(Object object, bool isStage = false);
    /// A colour that the game paints itself, as it looks in the player's colour mode.
    Rgba modeColour(Rgba colour) const;
    void refreshModeFilter();
    void applyFilter(Object object, const engine::Effect& filter);
    void removeFilter(Object object);
    /// Sets one of the custom filter effects.
    void applyShader(Object object, const engine::Effect& shader);
    /// Masks an object with a picture among the resources, if there is such a file.
    void applyMask(Object object, const std::string& maskPath);
    /// Masks an object with the "-mask" companion of its picture, if it has one.
    void applyMaskOfImage(Object object, const std::string& imagePath);
    void takeScreenshot();

    /// The frames run since the splash ended.
    long getFrames() const;
    bool shouldCursorBeHidden();

    void enableDebug() { _debugEnabled = true; }
    void disableDebug() { _debugEnabled = false; }
    bool isDebugEnabled() const { return _debugEnabled; }

    /// While the splash is up the game neither moves nor takes input.
    bool isSplashActive() const;

private:
    struct Parts;

    void enterFrame();
    void updateGame(double dt);
    void updateForeground(double dt);

    const ScriptRegistry& _scripts;
    const kelpo::Kelpo& _splash;
    engine::Signal<ZarnEvent> _events;
    bool _debugEnabled = false;
    std::unique_ptr<Parts> _parts;
};

/// The running application's Core.
extern Core* zarn;

} // namespace adventure
