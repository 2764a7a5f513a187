/*
 * Builds the group behind a States prop, with a child object for each named state that has
 * something to show. Whether the record itself has a full size decides how all its children are
 * read: as images of that size, or as visuals of their own types. The map given by the caller
 * receives each state's object along with whatever must stay alive for it. The colour mode is
 * applied to the finished children and again whenever a refresh event arrives.
 */
#include "zarn/props/visuals/factories.h"

#include "zarn/core/core.h"
#include "zarn/props/appearance.h"
#include "zarn/props/visuals/video.h"

namespace adventure::visuals {

namespace json = engine::json;

namespace {

// Makes a shape of the shared size and returns its picture beside it, without filling the shape
// here. The record is taken by value because its own size is overwritten.
StateVisual newImageState(VisualRecord state, Size size, const Stage& stage) {
    state.width = size.width;
    state.height = size.height;
    const engine::ImagePaint paint{state.text("path")};
    display().preload(paint.path);
    return {.object = newShape(state, stage), .paint = paint};
}

// The record is a copy, so a size or hotspot that a factory writes into it does not reach the
// caller.
StateVisual newTypedState(VisualRecord state, const Stage& stage) {
    if (state.type == "animation") return {newAnimation(state, stage)};
    if (state.type == "emitter") return {newEmitter(state, stage)};
    if (state.type == "group") return {newGroup(state, stage)};
    if (state.type == "label") return {newLabel(state, stage)};
    if (state.type == "shape") return {newShape(state, stage)};
    if (state.type == "sprite") return {newSprite(state, stage)};
    if (state.type == "texture") return {newTexture(state, stage)};
    if (state.type == "textField") return {newTextField(state, stage).group};
    if (state.type == "states") {
        // The inner map is put in `workings`, so the nested states' entries live as long as this
        // state does.
        const auto inner = std::make_shared<StateVisuals>();
        return {.object = newStates(state, stage, *inner), .workings = inner};
    }
    if (state.type == "video") {
        const auto video = std::make_shared<VideoVisual>(state, stage);
        return {.object = video->group(), .workings = video};
    }
    platform().diagnostics().reportMissing("visual type", state.type);
    return {};
}

// The check is made on each call, so a refresh follows the setting as it is then.
void applyModeToChildren(const engine::Group& group) {
    if (!propsTakeModeFilter()) return;
    for (const auto& child : group.children()) zarn->applyModeFilter(child);
}

} // namespace

Handle<engine::Group> newStates(const VisualRecord& record, const Stage& stage,
                                StateVisuals& states) {
    const auto group = newGroup(record, stage);
    states.clear();
    for (const auto& [name, data] : json::members(json::at(record.json, "states"))) {
        const VisualRecord child = VisualRecord::read(data);
        const StateVisual& state = states[name] = record.size()
                                                      ? newImageState(child, *record.size(), stage)
                                                      : newTypedState(child, stage);
        // A state with nothing to show keeps its entry in the map but adds no child to the group.
        if (!state.object) continue;
        state.object->setPosition(child.offset);
        group->insert(state.object);
    }

    // Must follow the loop, since it walks the children already inserted.
    applyModeToChildren(*group);
    // The listener holds a plain reference, so it must not outlive the group; for that reason it
    // is registered with the group's own owner.
    zarn->events().listen(group->owner(), [&children = *group](const ZarnEvent& event) {
        if (event.kind == ZarnEvent::Kind::RefreshModeFilter) applyModeToChildren(children);
    });
    return group;
}

} // namespace adventure::visuals
