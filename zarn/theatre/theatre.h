#pragma once

#include "zarn/flags/flags.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/stage_transition.h"
#include "zarn/theatre/theatre_config.h"

namespace Pondrel {
struct ButtonEvent;
}

namespace adventure {

class PolygonTool;
class SharedScripts;
class StagePointer;
class StageStack;
class TextureSizeCache;

/// Owns the stages: loads them, moves the player between them, opens windows over them and hands
/// them the pointer. Any of this may be asked for from inside any callback of a stage.
///
/// A stage is named as in "area1-corridor-keyBox"; its path, "area1/corridor/keyBox", will do too.
/// A `Stage*` or `Prop*` from here is null for none, and good until the end of the frame.
class Theatre {
public:
    /// The path of the stage that the slot resumes at.
    static constexpr Flag<std::string> currentStageFlag{"theatre-currentStage"};

    Theatre();
    ~Theatre();
    void postInit();
    /// Another slot has become current.
    void onLoad();
    /// Forgets the slot's progress. The stages go at the next update.
    void reset();
    void update(double dt);
    bool input(const PointerInput& input);

    // Names and configuration

    const TheatreConfig& config() const { return _config; }
    std::string getStagePath(std::string_view name) const { return _config.getStagePath(name); }
    std::string getStageName(std::string_view path) const { return _config.getStageName(path); }
    const std::optional<std::string>& getFirstStage() const { return _config.firstStage; }
    const std::optional<std::string>& firstStageBeforeFirstChapter() const {
        return _config.firstStageBeforeFirstChapter;
    }
    bool stageFileExists(std::string_view path) const;
    bool cursorShouldBeDisabedInStage(std::string_view stageID) const;
    bool cursorShouldBeDisabledInCurrentStage() const;

    // Loading

    /// Builds a stage on top of the others, and makes it current if none is. It is not post-built.
    Stage* loadStage(std::string_view name, const std::function<void(Stage&)>& onLoaded = {});
    /// Loads the stage that the slot was left at, or the opening of a new game.
    Stage* loadFirstStage();
    bool hasFirstStageBeenLoaded() const { return _isFirstStageLoaded; }
    bool hasStageBeenVisited(std::string_view name, const Slot& slot = {}) const;

    Stage* getCurrentStage() const;
    /// Bottom first: the current stage and its windows, and any that are on their way out.
    std::vector<std::shared_ptr<Stage>> getStages() const;
    void reloadCurrentStage();
    void reloadStage(Stage& stage);
    /// For the menu and for slot loads: finishes any change, then destroys the current stage with
    /// its windows and any title card, and leaves the theatre empty.
    void destroyCurrentStage();
    /// Destroys the current stage and shows the title card. The destroyed stage stays the current
    /// one, so that it is the one last visited when the card leads on.
    void showChapterCard();

    // Changing stage

    /// Answers the new stage's path; nothing when it does not exist or a change is running.
    std::optional<std::string> changeStage(std::string_view name,
                                           std::optional<TransitionParams> transition = {});
    bool isChangingStage() const { return _change.isAlive(); }
    /// Cuts a running transition short, so that the new stage is shown and post-built.
    void finishStageChange();
    const std::optional<std::string>& getLastVisitedStageID() const { return _lastVisitedStageID; }

    /// Every change clears the back target before it builds the new stage.
    void setPreviousStageName(std::optional<std::string> name) {
        _previousStageName = std::move(name);
    }
    const std::optional<std::string>& getPreviousStageName() const { return _previousStageName; }
    std::optional<std::string> goToPreviousStage(std::optional<TransitionParams> transition = {});

    // Windows

    Stage* openWindow(std::string_view name, WindowParams params = {});
    bool closeWindow(Stage& window);
    bool closeWindow(std::string_view name);
    Stage* getWindow(std::string_view name) const;
    /// The modal window.
    Stage* getPrimaryWindow() const;
    /// Closes the modal window and reloads the stage below; false when there is none.
    bool closePrimaryWindow();

    // The pointer and items

    /// The highlighted prop; with a point, after highlighting whatever is there.
    Prop* getPrimaryProp(std::optional<Point> point = {});
    void setOverriddenPrimaryProp(Prop* prop);
    void clearPrimaryProp();
    /// These two are true when a stage consumed the offer.
    bool useItemAtPosition(std::string_view item, const PointerInput& input);
    bool pickupItem(std::string_view item);

    // What outlives stages

    /// The one instance of a shared script, lent to the stage; null when there is no such script.
    std::shared_ptr<StageScript> lendSharedScript(const std::string& modulePath, Stage& stage);
    StageScript* getSharedScript(std::string_view modulePath) const;

    std::optional<Size> getTextureHash(const std::string& imagePath) const;
    void saveOutTextureHash(const std::string& imagePath, Size size);
    void clearTextureCache();

private:
    void button(const Pondrel::ButtonEvent& event);
    std::optional<std::string> chooseFirstStage();
    std::optional<std::string> beginNewGame();
    void recordVisit(const std::string& path);
    void announce(Stage& stage, const std::string& path);
    void bringIn(const std::string& path, const std::optional<TransitionParams>& transition);
    void arrive(Stage& stage);
    void abandonChange();
    void makeModal(Stage& window);

    TheatreConfig _config;
    std::unique_ptr<StageStack> _stages;
    std::unique_ptr<SharedScripts> _sharedScripts;
    std::unique_ptr<StagePointer> _pointer;
    std::unique_ptr<PolygonTool> _polygonTool;
    std::unique_ptr<TextureSizeCache> _textureSizes;
    StageTransition _transition;

    std::optional<std::string> _previousStageName;
    std::optional<std::string> _lastVisitedStageID;
    bool _isFirstStageLoaded = false;

    /// Alive while a change runs. A step that finds its own ended has been overtaken.
    engine::Lifetime _change;
    Owner _changeOwner;
    Owner _owner;
};

} // namespace adventure
