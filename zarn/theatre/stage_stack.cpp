#include "zarn/theatre/stage_stack.h"

#include <algorithm>
#include <ranges>

namespace adventure {

StageStack::Stages StageStack::inPlay() const {
    Stages stages = _stages;
    std::erase_if(stages, [](const auto& stage) { return !stage->isInPlay(); });
    return stages;
}

StageStack::Stages StageStack::inPlayFromTop() const {
    Stages stages = inPlay();
    std::ranges::reverse(stages);
    return stages;
}

bool StageStack::build(const std::shared_ptr<Stage>& stage,
                       const std::optional<WindowParams>& window) {
    _beingBuilt.push_back(stage);
    // A script that throws is reported, and leaves the player a stage as far as it got.
    platform().diagnostics().trap([&] { stage->build(window); });
    std::erase(_beingBuilt, stage);
    if (!stage->isInPlay()) discard(stage);
    return stage->isInPlay();
}

Stage* StageStack::add(const std::string& folder, const std::string& baseDir,
                       const std::optional<WindowParams>& window) {
    // Two stages of one ID would share their points of interest, and the older would clear them.
    for (const auto& older : Stages(_stages)) {
        const bool isReplaced = !older->isInPlay() || !(window || older->loadedAsWindow());
        if (older->getPath() == folder && isReplaced) discard(older);
    }
    if (!window && _current && _current->getPath() == folder) forgetCurrent();

    const auto stage = std::make_shared<Stage>(folder, baseDir);
    if (window) stage->setParentStage(current());
    if (!build(stage, window)) return nullptr;
    if (!window && !_current) _current = stage;
    _stages.push_back(stage);
    return stage.get();
}

Stage* StageStack::rebuild(Stage& stage) {
    const auto old = stage.shared_from_this();
    const auto place = std::ranges::find(_stages, old);
    if (place == _stages.end() || !old->isInPlay() || std::ranges::count(_beingBuilt, old) > 0) {
        return nullptr;
    }
    // A new object, so that whatever the old scripts still do is done to an inert stage.
    const auto fresh = std::make_shared<Stage>(old->getPath(), old->getBaseDir());
    fresh->setParentStage(old->getParentStage());
    *place = fresh;
    if (_current == old) _current = fresh;
    if (_modal == old) _modal = fresh;

    _beingBuilt.push_back(fresh);
    discard(old);
    if (!build(fresh, old->getWindowParams())) return nullptr;
    for (const auto& live : _stages) {
        if (live->getParentStage() == old.get()) live->setParentStage(fresh.get());
        live->getVisual()->toFront();
    }
    return fresh.get();
}

void StageStack::dismissAll() {
    for (const auto& stage : _stages) stage->markForRemoval();
    for (const auto& stage : _beingBuilt) stage->markForRemoval();
}

void StageStack::forgetCurrent() {
    if (_current) platform().retire(std::move(_current));
    _current = nullptr;
}

// The stage is held here while it leaves the stack, which may hold the caller's only reference.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void StageStack::discard(std::shared_ptr<Stage> stage) {
    std::erase(_stages, stage);
    if (_modal == stage) _modal = nullptr;
    platform().retire(stage);
    stage->destroy();
}

void StageStack::sweep() {
    const Stages stages = _stages;
    for (const auto& stage : stages | std::views::reverse) {
        if (stage->markedForRemoval()) discard(stage);
    }
}

void StageStack::update(double dt) {
    const Stages stages = _stages;
    for (const auto& stage : stages | std::views::reverse) {
        stage->markedForRemoval() ? discard(stage) : stage->update(dt);
    }
}

} // namespace adventure
