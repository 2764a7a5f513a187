#pragma once

#include "engine/display/group.h"
#include "zarn/libs/transition/transition.h"
#include "zarn/pointer_input.h"
#include "zarn/stage/stage_effects.h"
#include "zarn/stage/stage_props.h"
#include "zarn/stage/window_params.h"

namespace adventure {

class StageScript;
struct ScriptEntry;
struct StageConfig;
struct ZarnEvent;

using engine::Easing;
using engine::Tween;

/// One screen of the game, built from the "stage.cfg" in its folder: a display group of props, and
/// the scripts that give them behaviour.
///
/// A stage is built once. After `destroy` it is inert: every call is safe, and nothing that it
/// started, or starts later, fires. Whoever lets go of one hands it to `Engine::retire`, as one of
/// its own callbacks may still be running.
class Stage : public StageProps, public std::enable_shared_from_this<Stage> {
public:
    struct BuildTime {
        double ms = -1;
        double frames = -1;
    };

    /// Make it with `std::make_shared`. The base folder of a built-in stage is "zarn".
    explicit Stage(std::string folder, std::string baseDir = "game");
    ~Stage();

    void build(std::optional<WindowParams> windowParams = {});
    /// For when the stage is in place, after any transition.
    void postBuild();
    /// `dt` is in frames.
    void update(double dt);
    void refresh();
    /// Has the theatre destroy this stage and put a freshly built one in its place.
    void reload();
    void destroy();
    /// Has the theatre destroy it at the next update. Its timers and transitions stop now.
    void markForRemoval();
    bool markedForRemoval() const { return _isMarkedForRemoval; }
    /// Neither destroyed nor about to be.
    bool isInPlay() const { return !_isMarkedForRemoval; }

    void hide() { _visual->isVisible = false; }
    void show();
    void applyStageShader();

    /// "game/stages/area0/book", whose name is "area0-book" and ID "game-stages-area0-book".
    const std::string& getPath() const { return _path; }
    const std::string& getName() const { return _name; }
    const std::string& getBaseDir() const { return _baseDir; }
    /// The section of the points of interest that the stage's props belong to.
    std::string getPOISection() const { return "stage-" + getID(); }
    /// What is inserted here is removed with the stage.
    const Handle<engine::Group>& getVisual() const { return _visual; }
    double getZ() const { return _z; }
    double getWidth() const;
    double getHeight() const;
    BuildTime getBuildTime() const { return _buildTime; }
    /// The stage's free data, and one member of it.
    const Json& getData() const;
    const Json& getData(std::string_view key) const;

    const std::optional<WindowParams>& getWindowParams() const { return _windowParams; }
    void setParentStage(Stage* stage);
    Stage* getParentStage() const { return _parentStage.lock().get(); }
    bool loadedAsWindow() const { return _windowParams.has_value(); }

    /// Adds a prop on top, with no point of interest, sorting or post-build.
    Prop& createProp(const Json& definition);
    StageEffects& effects() { return _effects; }

    /// Names are shared by the whole game: starting one cancels whatever had it. Answers the name,
    /// or nothing for a timer started without one, which can end only with the stage's others.
    std::optional<std::string> performWithDelay(Duration delay, Callback callback,
                                                int iterations = 1, std::string name = {});
    void cancelTimer(std::string_view name);
    void cancelTimers() { _timers.cancelAll(); }
    using TransitionKind = Pondrel::Transition::Kind;
    /// Answers as `performWithDelay` does.
    std::optional<std::string> newTransition(const Handle<engine::DisplayObject>& object,
                                             Tween tween, TransitionKind kind = TransitionKind::To,
                                             std::string name = {});
    void cancelTransition(std::string_view name);
    void cancelTransitions() { _transitions.cancelAll(); }
    /// True from `newTransition` until `cancelTransition`, even once the transition has finished.
    bool getTransition(std::string_view name) const;
    /// For any other callback that should end with the stage.
    const Owner& owner() const { return _owner; }

    /// Null when the stage lists no script of that name.
    StageScript* getScript(std::string_view name) const;
    const std::vector<std::shared_ptr<StageScript>>& getScripts() const { return _scripts; }
    /// `callScripts(&StageScript::onPhotoTaken, id)` calls every script, unless one of them
    /// destroys the stage. True when any answered true.
    template <typename Result, typename... Parameters, typename... Arguments>
    bool callScripts(Result (StageScript::*callback)(Parameters...), Arguments&&... arguments) {
        return forEachScript([&](StageScript& script) {
            if constexpr (std::is_void_v<Result>) {
                (script.*callback)(arguments...);
                return false;
            } else {
                return (script.*callback)(arguments...);
            }
        });
    }
    bool hasPuzzleResetOption();
    void resetPuzzle();

    /// These two offer something to the scripts, then to each prop's; true when it was consumed.
    bool useItem(std::string_view item, Prop& prop, const PointerInput& input);
    bool pickupItem(std::string_view item);

    /// What every prop's own scale is multiplied by.
    double xScale = 1;
    double yScale = 1;
    long frames = 0;

private:
    void createVisual();
    void startPhysics() const;
    void createProps();
    void loadScripts();
    void loadScript(const std::shared_ptr<const ScriptEntry>& entry);
    void makePointsOfInterestCurrent() const;
    void onZarn(const ZarnEvent& event);
    bool forEachScript(const std::function<bool(StageScript&)>& call);

    std::string _path;
    std::string _baseDir;
    std::string _name;
    std::unique_ptr<StageConfig> _config;
    std::optional<WindowParams> _windowParams;
    std::weak_ptr<Stage> _parentStage;

    Owned<engine::Group> _visual;
    double _z = 0;
    StageEffects _effects{*this};
    std::vector<std::shared_ptr<StageScript>> _scripts;

    BuildTime _buildTime;
    bool _isBuilt = false;
    bool _isBeingDestroyed = false;
    bool _isDestroyed = false;
    bool _isMarkedForRemoval = false;

    Owner _timers;
    Owner _transitions;
    Owner _owner;
};

} // namespace adventure
