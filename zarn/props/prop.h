#pragma once

#include "engine/display/display_object.h"
#include "zarn/messages/message.h"
#include "zarn/props/hotspot.h"
#include "zarn/props/prop_scripts.h"
#include "zarn/props/property.h"

#include <concepts>
#include <memory>
#include <optional>

namespace adventure {

class HotspotOverlay;
struct PropDefinition;
struct VisualRecord;
struct ZarnEvent;

/// The captions shown, one after another, when a release has nothing else to do.
using Description = std::vector<Message>;

/// Something that a stage shows: a display object with a hotspot, a name, a verb, a description,
/// free keys and scripts. `makeProp` builds one of the ten kinds from its data.
///
/// A prop that is absent (default-constructed) or destroyed is inert: every call is safe and shows
/// nothing. A reference to a prop is good for as long as its stage's timers are; what outlives the
/// stage keeps a `handle()`.
class Prop : public std::enable_shared_from_this<Prop> {
public:
    /// An inert prop, which stands in for one that is not there.
    explicit Prop(std::string id = {});
    virtual ~Prop();
    Prop(const Prop&) = delete;
    Prop& operator=(const Prop&) = delete;

    /// False for an absent or destroyed prop.
    explicit operator bool() const { return !isRemoved(); }
    bool isRemoved() const { return _stage == nullptr; }
    bool operator==(const Prop& other) const { return this == &other; }
    engine::Handle<Prop> handle() { return weak_from_this().lock(); }

    /// This prop as the kind it is: `prop("door").as<Animation>().resume()`. The wrong kind is
    /// reported, and answered with an inert prop.
    template <std::derived_from<Prop> Kind>
    Kind& as() {
        if (auto* self = dynamic_cast<Kind*>(this)) return *self;
        reportWrongKind(Kind::visualType);
        for (const auto& standIn : _standIns) {
            if (auto* known = dynamic_cast<Kind*>(standIn.get())) return *known;
        }
        return static_cast<Kind&>(*_standIns.emplace_back(std::make_unique<Kind>()));
    }

    // Identity

    /// Several props of a stage may share an ID.
    const std::string& getID() const { return _id; }
    bool is(std::string_view id) const { return _id == id; }
    /// The stage's ID, "-" and the prop's.
    std::string getFullID() const;
    const std::string& getUUID() const { return _uuid; }
    /// Null when the prop is inert.
    Stage* getStage() const { return _stage; }

    // Data

    Property property(std::string_view key) const;
    /// The free key `index`, which tells props of one ID apart; 0 without it.
    int index() const { return property("index").integer(); }
    const PropDefinition& getParams() const { return *_params; }
    /// The definition as JSON text, its position and vertices rounded to one decimal place.
    std::string exportDefinition() const;

    /// Flags under the prop's ID, which props of that ID share in every stage.
    void setFlag(std::string_view name, const engine::Json& value);
    engine::Json getFlag(std::string_view name) const;
    bool isFlag(std::string_view name, const engine::Json& value) const;

    // The action phrase

    const std::string& getName() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// Empty is the default verb.
    const std::string& getVerb() const { return _verb; }
    void setVerb(std::string verb) { _verb = std::move(verb); }
    const Description& getDescription() const { return _description; }
    void setDescription(std::string text) { _description = {{.text = std::move(text)}}; }
    void setDescription(Description description) { _description = std::move(description); }
    void clearDescription() { _description.clear(); }

    // The picture

    const engine::Handle<engine::DisplayObject>& getVisual() const { return _visual; }
    const std::string& getVisualType() const;
    /// In the stage's coordinates, or in those of the prop's group.
    engine::Point getPosition() const { return _visual->position(); }
    double getX() const { return _visual->x; }
    double getY() const { return _visual->y; }
    double getZ() const;
    double getRotation() const { return _visual->rotation; }
    double getAlpha() const { return _visual->alpha; }
    void setPosition(engine::Point position);
    void setPositionFromCentre(engine::Point offset);
    void setRotation(double degrees) { _visual->rotation = degrees; }
    void setAlpha(double alpha) { _visual->alpha = alpha; }
    /// Shows an overlay in full, or so faintly that it cannot be seen but can still be pressed.
    void setLit(bool isLit) { setAlpha(isLit ? 1 : unlitAlpha); }
    bool isLit() const { return getAlpha() > unlitAlpha; }
    void toFront() { _visual->toFront(); }
    void toBack() { _visual->toBack(); }

    void show();
    void hide();
    void setVisible(bool isVisible) { isVisible ? show() : hide(); }
    bool isVisible() const { return _visual && _visual->isVisible; }

    // The pointer

    void enable() { _isDisabled = false; }
    void disable() { _isDisabled = true; }
    void setEnabled(bool isEnabled) { _isDisabled = !isEnabled; }
    bool isDisabled() const { return _isDisabled; }
    void markAsScenery(bool isScenery = true);
    bool isScenery() const;
    bool blocksInput() const;

    /// Null when the prop has none.
    const Hotspot* getHotspot() const { return _hotspot ? &*_hotspot : nullptr; }
    /// Whether a content point lies in the hotspot, visible and enabled or not.
    bool isHitAt(engine::Point point) const { return _hotspot && _hotspot->contains(point); }
    /// As `isHitAt`, but a turned rectangle counts as the upright box around it.
    bool positionInBounds(engine::Point point) const;

    void highlight(engine::Point point);
    void unhighlight();
    void press(engine::Point point);
    void touch(engine::Point point, const PointerInput& input);
    /// Ends a press and does what the data says: changes stage, opens a window, picks items up or
    /// shows the description.
    void release(engine::Point point);
    /// Ends a press without any of that.
    void cancelPress() { _isPressed = _isBeingTouched = false; }
    bool isHighlighted() const { return _isHighlighted; }
    bool isPressed() const { return _isPressed; }
    bool isBeingTouched() const { return _isBeingTouched; }

    // Scripts

    /// Null when the prop has no such script.
    PropScript* getScript(std::string_view name) const { return _scripts.find(name); }
    /// `callScripts(&PropScript::onItemPickup, item)`; true when any script answered true.
    template <typename Method, typename... Arguments>
    bool callScripts(Method callback, Arguments&&... arguments) {
        return _scripts.call(callback, arguments...);
    }

    // Life cycle, for the stage

    /// Brings an inert prop to life in the stage's group. See `makeProp`.
    void initialize(Stage& stage, const engine::Json& definition);
    void postBuild();
    /// `dt` is in frames.
    void update(double dt);
    void destroy();
    /// Offers the prop to controller navigation, as `show` does.
    void registerPointOfInterest();

    /// Makes the display object and the hotspot again from the visual record.
    void createVisual();
    void destroyVisual();
    void createPhysical();

protected:
    /// The kind's display object, or an empty handle. It may give the record a hotspot.
    virtual engine::Handle<engine::DisplayObject> initVisual(VisualRecord&) { return {}; }
    /// The kind's own work of a frame, while it has a display object and a hotspot.
    virtual void step() {}
    virtual void onPostBuild() {}
    /// A kind's own answers to the pointer, each before or after the scripts hear of it as
    /// `highlight`, `unhighlight`, `press` and `release` say.
    virtual void onHighlight() {}
    virtual void onUnhighlight() {}
    virtual void onPress(engine::Point) {}
    virtual void onRelease(engine::Point) {}
    virtual void onDestroy() {}
    virtual void onZarn(const ZarnEvent& event);

    /// Ends when the prop is destroyed.
    const engine::Owner& owner() const { return _owner; }

private:
    static constexpr double unlitAlpha = 0.01;

    void reportWrongKind(std::string_view visualType) const;
    void doAction();
    void pickUpItems();
    void hideUntilRestored();
    void restore();
    void refreshStage();
    void refreshOverlay();
    void removePointOfInterest();

    std::string _id;
    std::string _uuid;
    Stage* _stage = nullptr;
    std::unique_ptr<PropDefinition> _params;
    std::string _name;
    std::string _verb;
    Description _description;

    engine::Owned<engine::DisplayObject> _visual;
    std::optional<Hotspot> _hotspot;
    std::unique_ptr<HotspotOverlay> _overlay;
    PropScripts _scripts;
    std::vector<std::unique_ptr<Prop>> _standIns;

    bool _isDisabled = false;
    bool _isHighlighted = false;
    bool _isPressed = false;
    bool _isBeingTouched = false;
    /// It was showing when a photo or the menu hid it.
    bool _wasVisible = false;
    bool _isBeingDestroyed = false;

    engine::Owner _owner;
};

/// Builds a prop of the kind that the definition's `visual.type` names, with its display object in
/// the stage's group. Null, and reported, when there is no such kind.
std::shared_ptr<Prop> makeProp(Stage& stage, const engine::Json& definition);

} // namespace adventure
