/*
 * Carries a prop from its JSON definition to its destruction, and tells its scripts at each stage.
 * initialize reads the data and makes the visual, postBuild joins it to its group, update runs
 * each frame, and destroy takes it all down. A non-null _stage marks a live prop, which is why it
 * is set before the visual is made and cleared last. Events from the game hide and restore the
 * prop in between.
 */
#include "zarn/props/prop.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/frontend/frontend.h"
#include "zarn/input/input.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/random/random.h"
#include "zarn/props/appearance.h"
#include "zarn/props/hotspot_overlay.h"
#include "zarn/props/prop_definition.h"
#include "zarn/stage/stage.h"

#include <algorithm>

namespace adventure {

namespace {

bool isAnyPickedUp(const std::vector<std::string>& items) {
    return std::ranges::any_of(
        items, [](const auto& item) { return zarn->inventory().hasItemBeenPickedUp(item); });
}

// The UUID keeps apart props that share an ID.
std::string pointOfInterestID(const Prop& prop) {
    return "prop-" + prop.getID() + "-" + prop.getUUID();
}

std::string flagKey(const Prop& prop, std::string_view name) {
    return prop.getID() + "-" + std::string(name);
}

} // namespace

// The definition is allocated even for an inert prop, so getters such as isScenery can read it
// without a null check.
Prop::Prop(std::string id)
    : _id(std::move(id)), _params(std::make_unique<PropDefinition>()), _name(_id) {}

// Defined here because the header only declares PropDefinition and HotspotOverlay, and a
// unique_ptr needs the complete type to delete it.
Prop::~Prop() = default;

void Prop::initialize(Stage& stage, const Json& definition) {
    *_params = PropDefinition::read(definition);
    _id = _params->id;
    _uuid = Pondrel::random().uuid();
    _stage = &stage;
    _name = _params->name;
    _verb = _params->verb;
    _description = _params->description;

    createVisual();
    if (_params->physical) createPhysical();
    // Scripts load once the visual and body have been made, so onBuild can use both. The first
    // onCreateVisual and onCreatePhysical calls therefore come before this prop's scripts are
    // loaded.
    _scripts.load(_params->scripts, *this, stage);
    callScripts(&PropScript::onBuild);
    // One item already picked up is enough. This comes after onBuild, so it overrides a script
    // that shows or enables the prop there.
    if (isAnyPickedUp(_params->inventoryIDs)) {
        hide();
        disable();
    }
    // The callback holds a bare `this`, so it is tied to _owner, which destroy ends.
    zarn->events().listen(_owner, [this](const ZarnEvent& event) { onZarn(event); });
}

void Prop::postBuild() {
    if (isRemoved()) return;
    // The group is itself a prop and must have been built before it can be found, so the search
    // waits until now.
    if (const std::string& groupID = _params->visual.group; !groupID.empty()) {
        const Prop* group = _stage->findProp(groupID);
        const auto holder =
            group ? group->getVisual().as<engine::Group>() : Handle<engine::Group>{};
        // A holder is empty when the named prop is missing or its visual is not a group; the
        // visual then stays where it is. A group cannot be inserted into itself.
        if (holder && group != this) holder->insert(_visual);
    }
    onPostBuild();
    callScripts(&PropScript::onPostBuild);
}

void Prop::update(double dt) {
    if (isRemoved()) return;
    if (_visual) pinToScreenEdges(*_visual, _params->visual.screenEdges);
    if (_visual && _hotspot) {
        refreshOverlay();
        step();
        refreshStage();
    }
    // FrontendOpened is a single event; this catches a prop that is shown while the menu is
    // already open.
    if (_params->isFrontendShy && isVisible() && zarn->frontend().isOpen()) hideUntilRestored();
    callScripts(&PropScript::onUpdate, dt);
}

void Prop::destroy() {
    // A script's onDestroy may well destroy the stage, and so this prop, again.
    if (isRemoved() || std::exchange(_isBeingDestroyed, true)) return;
    // The kind's own cleanup runs while the visual and stage are still there; the scripts'
    // onDestroy comes after the visual has gone.
    onDestroy();
    removePointOfInterest();
    destroyVisual();
    callScripts(&PropScript::onDestroy);
    _scripts.end();
    _owner.end();
    _isHighlighted = false;
    cancelPress();
    // Cleared last, since removePointOfInterest needs it to find the right section.
    _stage = nullptr;
}

void Prop::createVisual() {
    // Dropping the old visual first lets this be called again at any time to rebuild the prop.
    destroyVisual();
    if (isRemoved()) return;
    VisualRecord& record = _params->visual;
    _visual = initVisual(record);
    if (_visual) {
        applyAppearance(_visual, record, *_stage);
        // Looked at only after initVisual, which may have put a hotspot into the record.
        if (record.hotspot) {
            // The stage's scale is copied, so a later change to it reaches the hotspot only when
            // the visual is made again.
            _hotspot.emplace(*record.hotspot, _visual, Point{_stage->xScale, _stage->yScale});
        }
        if (propsTakeModeFilter()) zarn->applyModeFilter(_visual, true);
        refreshStage();
    }
    callScripts(&PropScript::onCreateVisual);
}

void Prop::destroyVisual() {
    // The overlay and hotspot depend on the visual, so they go first.
    _overlay.reset();
    _hotspot.reset();
    _visual.reset();
    callScripts(&PropScript::onVisualDestroy);
}

void Prop::createPhysical() {
    if (_visual && _params->physical) platform().physics().addBody(_visual, *_params->physical);
    callScripts(&PropScript::onCreatePhysical);
}

void Prop::onZarn(const ZarnEvent& event) {
    using Kind = ZarnEvent::Kind;
    if (event.kind == Kind::PrePhoto && _params->isCameraShy) {
        hideUntilRestored();
        refreshStage();
    } else if (event.kind == Kind::PostPhoto && _params->isCameraShy) {
        restore();
        refreshStage();
    } else if (event.kind == Kind::FrontendOpened && _params->isFrontendShy) {
        hideUntilRestored();
    } else if (event.kind == Kind::FrontendClosed) {
        // No test of the flag is needed: restore acts only on a prop that hideUntilRestored has
        // marked.
        restore();
    } else if (event.kind == Kind::RefreshModeFilter && propsTakeModeFilter()) {
        zarn->applyModeFilter(_visual, true);
    }
}

void Prop::hideUntilRestored() {
    // A prop that is already hidden gets no mark, so restore will not reveal it. A second call
    // also leaves an earlier mark in place.
    if (!isVisible()) return;
    _wasVisible = true;
    hide();
}

void Prop::restore() {
    // Reading the mark clears it, so a second restore does nothing.
    if (std::exchange(_wasVisible, false)) show();
}

void Prop::refreshStage() {
    if (_stage) _stage->refresh();
}

void Prop::refreshOverlay() {
    const bool isShown = _isHighlighted && _hotspot && zarn->isDebugEnabled();
    // An overlay is a fixed drawing, so update makes a new one each frame while the prop is
    // highlighted in debug mode.
    _overlay = isShown ? std::make_unique<HotspotOverlay>(*this) : nullptr;
}

void Prop::reportWrongKind(std::string_view visualType) const {
    // Asking an absent prop for a kind is expected, and is not reported.
    if (isRemoved()) return;
    platform().diagnostics().reportMissing(std::string(visualType) + " prop", getFullID());
}

std::string Prop::getFullID() const {
    return _stage ? _stage->getID() + "-" + _id : _id;
}

Property Prop::property(std::string_view key) const {
    return Property(_params->json)[key];
}

std::string Prop::exportDefinition() const {
    return _params->exported();
}

void Prop::setFlag(std::string_view name, const Json& value) {
    if (!isRemoved()) zarn->flags().setJson({.name = flagKey(*this, name)}, value);
}

Json Prop::getFlag(std::string_view name) const {
    // Unlike setFlag, reading still works once the prop has been removed.
    return zarn->flags().getJson({.name = flagKey(*this, name)});
}

bool Prop::isFlag(std::string_view name, const Json& value) const {
    return getFlag(name) == value;
}

const std::string& Prop::getVisualType() const {
    return _params->visual.type;
}

double Prop::getZ() const {
    return _visual ? _params->visual.z : 0;
}

void Prop::setPosition(Point position) {
    if (_visual) _visual->setPosition(position);
}

void Prop::setPositionFromCentre(Point offset) {
    setPosition(display().screen().centre() + offset);
}

void Prop::show() {
    _visual->isVisible = true;
    registerPointOfInterest();
}

void Prop::hide() {
    _visual->isVisible = false;
    removePointOfInterest();
}

void Prop::markAsScenery(bool isScenery) {
    _params->isScenery = isScenery;
    isScenery ? removePointOfInterest() : registerPointOfInterest();
}

bool Prop::isScenery() const {
    return _params->isScenery;
}

bool Prop::blocksInput() const {
    return _params->blocksInput;
}

void Prop::registerPointOfInterest() {
    if (!_stage || !_visual) return;
    zarn->input().registerPointOfInterest(_stage->getPOISection(), _visual,
                                          pointOfInterestID(*this));
}

void Prop::removePointOfInterest() {
    // Removal goes by ID alone and needs no visual, unlike registration.
    if (_stage)
        zarn->input().removePointOfInterest(_stage->getPOISection(), pointOfInterestID(*this));
}

} // namespace adventure
