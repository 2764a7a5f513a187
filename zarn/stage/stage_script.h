#pragma once

#include "zarn/stage/script_vocabulary.h"

namespace Pondrel {
struct ButtonEvent;
}

namespace adventure {

/// The behaviour of a stage. Override the callbacks that matter, and write them in the words of
/// ScriptVocabulary. A script is made afresh at every build of its stage, so whatever must last
/// goes into flags. Any callback may change stage, reload it or load a slot.
class StageScript : public ScriptVocabulary {
public:
    /// All the props and scripts exist. Set the area and the way back, and restore from flags.
    virtual void onBuild() {}
    virtual void onStageLoad() {}
    /// The stage is about to have its picture taken for the transition that brings it in.
    virtual void onStagePreChange() {}
    /// With the stage's ID when it is in place; with nothing when it is about to be left.
    virtual void onStageChange(std::optional<std::string_view> /*stageID*/) {}
    /// The stage is in place, and any transition is over.
    virtual void onPostBuild() {}
    /// The game is being reset for a new one.
    virtual void onReset() {}
    virtual void onDestroy() {}

    /// Every frame; `dt` is in frames.
    virtual void onUpdate(double /*dt*/) {}
    /// Every frame, on the current stage, after all the stages have been updated.
    virtual void toFront() {}
    /// Several times a frame.
    virtual void onRefresh() {}
    virtual void onModeFilterRefreshed() {}

    /// These two hear every phase of a press, for drags.
    virtual void onStageTouch(const PointerInput&) {}
    virtual void onPropTouch(Prop&, const PointerInput&) {}
    virtual void onPropPress(Prop&, Point) {}
    /// After the prop has done what its data says. Not called when an item was used on it.
    virtual void onPropRelease(Prop&, Point) {}
    /// These two are called on every pass of the pointer, not only when something changes.
    virtual void onPropHighlight(Prop&, Point) {}
    virtual void onPropUnhighlight(Prop&) {}
    /// Every change of every button, even while input is disabled.
    virtual void onButton(const Pondrel::ButtonEvent&) {}

    /// True consumes the use. With nothing under the pointer, the prop is the inert "blank".
    virtual bool onItemUse(std::string_view /*item*/, Prop&, const PointerInput&) { return false; }
    /// True keeps the pickup from props and lower stages. One pickup can be heard three times.
    virtual bool onItemPickup(std::string_view /*item*/) { return false; }
    /// These two are heard twice on the current stage.
    virtual void onItemSelect(std::string_view /*item*/) {}
    virtual void onItemDeselect(std::string_view /*item*/) {}
    virtual void onPhotoTaken(std::string_view /*photoID*/) {}

    /// True keeps the player here.
    virtual bool onGoToPreviousStage() { return false; }
    /// True shows the HUD's reset button, which calls `resetPuzzle`.
    virtual bool canPuzzleBeReset() { return false; }
    virtual void resetPuzzle() {}

    /// For the theatre: a press or release, for the actions bound to it and then the callback.
    void handlePress(Prop& prop, Point point);
    void handleRelease(Prop& prop, Point point);

protected:
    /// Another script of this stage, by its class: `script<Tamsel>().solvePuzzle()`. One that the
    /// stage's data does not list is reported, and answered with an instance that hears nothing.
    template <std::derived_from<StageScript> Script>
    Script& script() {
        for (const auto& listed : stage().getScripts()) {
            if (auto* wanted = dynamic_cast<Script*>(listed.get())) return *wanted;
        }
        return static_cast<Script&>(standIn(std::make_shared<Script>()));
    }

    /// What to do with a prop: a function that takes the Prop, or nothing.
    struct PropAction : std::function<void(Prop&)> {
        template <std::invocable<Prop&> Action>
        PropAction(Action action) : function(std::move(action)) {}
        template <std::invocable Action>
        PropAction(Action action) : function([action = std::move(action)](Prop&) { action(); }) {}
    };

    // These three make the props of an ID clickable: a press gives one the focus, and the release
    // takes it back. Call them from `onBuild`.

    void onPress(std::string_view propID, PropAction action);
    /// The action runs at the release.
    void onClick(std::string_view propID, PropAction action);
    /// The props are lit while they are held, and at no other time.
    void lightWhileHeld(std::string_view propID);

private:
    friend class Stage;

    struct Binding {
        std::string propID;
        PropAction action;
    };
    using Bindings = std::vector<Binding>;

    void attach(Stage& stage, std::shared_ptr<const ScriptEntry> entry);
    void bind(Bindings& bindings, std::string_view propID, PropAction action);
    bool isClickable(const Prop& prop) const;
    static void run(Bindings bindings, Prop& prop);
    StageScript& standIn(std::shared_ptr<StageScript> script);

    Bindings _presses;
    Bindings _releases;
    const Prop* _held = nullptr;
    std::vector<std::shared_ptr<StageScript>> _standIns;
};

/// A script of which there is one for the whole run, lent to every stage that lists it as shared.
/// It keeps its fields across stages and slots; `stage()` is the stage that built it last. So the
/// `onDestroy` of the stage that was left can come after the `onBuild` of the next.
class SharedScript : public StageScript {
protected:
    /// For timers and sound completions that must outlive the stage.
    const Owner& lastingOwner() const { return _lastingOwner; }

private:
    Owner _lastingOwner;
};

} // namespace adventure
