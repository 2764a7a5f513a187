#pragma once

#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/libs/audio/sound.h"
#include "zarn/stage/stage.h"

namespace adventure {

/// Where the back action leads.
struct BackTo {
    std::string_view stageName;
};

/// The everyday words of a stage script. Every timer, tween and sound completion started with them
/// belongs to the stage and never fires after it, so callbacks can capture `this` and props freely.
class ScriptVocabulary {
public:
    ScriptVocabulary() = default;
    ScriptVocabulary(const ScriptVocabulary&) = delete;
    ScriptVocabulary& operator=(const ScriptVocabulary&) = delete;
    virtual ~ScriptVocabulary() = default;

    /// The name that the stage's data lists the script under.
    const std::string& getScriptName() const;

protected:
    template <typename T>
    using ValueOf = typename Flag<T>::Value;

    // The stage

    Stage& stage() const { return *_stage; }
    /// The stage that this one was opened over as a window.
    Stage* parentStage() const { return _stage->getParentStage(); }
    /// A key of the script's entry in the stage's data.
    Property param(std::string_view key) const;
    /// A key of the stage's free data.
    Property data(std::string_view key) const { return Property(_stage->getData(key)); }

    /// The first prop with the ID. One that is not there is reported, and is inert.
    Prop& prop(std::string_view id) const { return _stage->getProp(id); }
    /// The same as the kind it is: `prop<States>("notes").setState("3")`.
    template <std::derived_from<Prop> Kind>
    Kind& prop(std::string_view id) const {
        return prop(id).as<Kind>();
    }
    PropList props(std::string_view id) const { return _stage->getProps(id); }
    PropList props() const { return _stage->getProps(); }

    // Flags

    static bool isSet(const Flag<bool>& flag) { return zarn->flags().isSet(flag); }
    /// The fallback when the flag is unset: by default false, zero or empty.
    template <typename T>
    static T get(const Flag<T>& flag, const ValueOf<T>& fallback = {}) {
        return zarn->flags().get(flag).value_or(fallback);
    }
    template <typename T>
    static void set(const Flag<T>& flag, const ValueOf<T>& value) {
        zarn->flags().set(flag, value);
    }
    static void set(const Flag<bool>& flag) { set(flag, true); }
    /// For what is to be shown once: whether the flag was set, which it no longer is.
    static bool take(const Flag<bool>& flag);
    /// Changes part of a list or record: `change(slots, [](auto& list) { list[3] = true; })`.
    template <typename T, typename Edit>
    static void change(const Flag<T>& flag, Edit edit) {
        T value = get(flag);
        edit(value);
        set(flag, value);
    }

    // Time. Names are shared by the whole game, and starting one cancels whatever had it.

    void after(Duration delay, Callback callback) const;
    void after(Duration delay, std::string name, Callback callback) const;
    void every(Duration period, Callback callback) const;
    void cancelTimer(std::string_view name) const { _stage->cancelTimer(name); }
    /// For a callback that is handed to something that outlives the stage: it does nothing once
    /// the player has left.
    Callback whileHere(Callback callback) const;

    /// A prop's picture, or any display object.
    struct Target : Handle<engine::DisplayObject> {
        Target(const Prop& prop) : Handle(prop.getVisual()) {}
        template <typename Object>
        Target(const Handle<Object>& object) : Handle(object) {}
    };
    /// `tween(prop("card"), {.time = 250ms, .y = 40, .onComplete = [this] { ... }})`.
    void tween(const Target& target, Tween tween, std::string name = {}) const;
    void tweenFrom(const Target& target, Tween tween, std::string name = {}) const;
    void cancelTween(std::string_view name) const { _stage->cancelTransition(name); }
    bool isTweening(const Target& target) const;

    // Sound and speech

    static void play(std::string_view sound, Pondrel::PlayOptions options = {});
    /// Goes on when the sound has ended or been stopped, or could not start.
    void play(std::string_view sound, Callback then) const;
    static void stopSound(std::string_view sound, std::optional<Duration> fade = {});
    /// Shows a caption.
    static void say(std::string_view text);
    static std::string translate(std::string_view text,
                                 const std::vector<std::string>& arguments = {});

    // Items

    static void pickUp(std::string_view item);
    /// Uses an item up. It still counts as having been picked up.
    static void drop(std::string_view item);
    static bool hasPickedUp(std::string_view item);

    // Getting about. Stages are named as in "area1-corridor-keypad".

    static void enterArea(std::string_view area);
    static void enterArea(std::string_view area, BackTo back);
    static bool cameFrom(std::string_view stageName);
    static void changeStage(std::string_view stageName);
    /// Leaves by an area's exit: through the next title card while `chapter` is the one in play,
    /// and directly ever after.
    static void leaveChapter(int chapter, std::string_view stageName);

    // The player

    /// Hides the HUD and disables input until the owner ends or cancels.
    static void lockPlayerOut(const Owner& owner);
    static bool isSettingOn(std::string_view key);

    // Chance

    /// Both ends included.
    static int randomInRange(int min, int max);
    static Duration randomInRange(Duration min, Duration max);
    static bool coinFlip();

private:
    friend class StageScript;

    Stage* _stage = nullptr;
    std::shared_ptr<const ScriptEntry> _entry;
};

} // namespace adventure
