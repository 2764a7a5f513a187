#pragma once

#include "zarn/stage/stage.h"

namespace adventure {

/// The live stages, bottom first, with the current one and the modal window among them. Scripts run
/// in the middle of most of its operations and may start others, so every walk is over a copy.
class StageStack {
public:
    using Stages = std::vector<std::shared_ptr<Stage>>;

    const Stages& all() const { return _stages; }
    /// Those that are not on their way out.
    Stages inPlay() const;
    Stages inPlayFromTop() const;
    Stage* current() const { return _current.get(); }
    Stage* modalWindow() const { return _modal && _modal->isInPlay() ? _modal.get() : nullptr; }

    /// Builds a stage and puts it on top. A stage that is not a window becomes current if none is.
    /// Null when a script moved on to something else while it was being built.
    Stage* add(const std::string& folder, const std::string& baseDir,
               const std::optional<WindowParams>& window = {});
    void setModalWindow(Stage& window) { _modal = window.shared_from_this(); }
    /// Puts a freshly built stage in the place of a live one; null when that came to nothing.
    Stage* rebuild(Stage& stage);

    /// Marks every stage for removal, with any that is being built.
    void dismissAll();
    void forgetCurrent();
    /// Destroys the stages that are marked.
    void sweep();
    /// Destroys the marked stages and updates the others.
    void update(double dt);

private:
    bool build(const std::shared_ptr<Stage>& stage, const std::optional<WindowParams>& window);
    void discard(std::shared_ptr<Stage> stage);

    Stages _stages;
    Stages _beingBuilt;
    std::shared_ptr<Stage> _current;
    std::shared_ptr<Stage> _modal;
};

} // namespace adventure
