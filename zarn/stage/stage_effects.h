#pragma once

#include "engine/display/shape.h"
#include "zarn/types.h"

namespace adventure {

class Stage;

/// Where a capture goes on devices that can only capture through a file.
struct CaptureOptions {
    std::optional<std::string> prefix{};
    std::optional<std::string> fileName{};
    engine::Root baseDir = engine::Root::Temporary;
    double scale = 1;
};

/// What can be done to the whole picture of a stage: flashes, fades, the magnifier, filters and
/// captures. All of it ends with the stage.
class StageEffects {
public:
    static constexpr Duration defaultTime = 500ms;

    explicit StageEffects(Stage& stage) : _stage(stage) {}

    void flash(Callback onComplete = {}, Duration time = defaultTime, Rgba colour = engine::white);
    /// Covers the stage until `fadeIn`. Does nothing while it is covered.
    void fadeOut(Duration time = defaultTime, Callback onComplete = {},
                 Rgba colour = engine::black);
    void fadeIn(Duration time = defaultTime, Callback onComplete = {});

    /// Shows what lies around a point of the screen as through a magnifying glass.
    void zoomArea(Point point, double scale = 3, double radius = 50);
    void clearZoom();

    /// Shows the stage through a built-in filter; with none, as its data has it.
    void setFilter(const std::optional<engine::Effect>& filter = {});
    void blur();
    void unblur();

    /// A new picture of the stage, on top of everything. The caller removes it.
    Handle<engine::Shape> capture(const CaptureOptions& options = {});

    void raiseFilter() { _filterCapture->toFront(); }
    void raiseCovers();
    /// Removes whatever is showing.
    void clear();

private:
    Handle<engine::Shape> newCover(Rgba colour);
    void dissolve(Owned<engine::Shape>& cover, const std::string& name, Duration time,
                  Callback onComplete);
    Callback ending(const std::string& name, Callback onComplete);
    Handle<engine::Shape> captureThroughFile(const CaptureOptions& options);

    Stage& _stage;
    Owned<engine::Shape> _fader;
    Owned<engine::Shape> _flasher;
    Owned<engine::Shape> _filterCapture;
    Owned<engine::Shape> _zoomCapture;
    std::optional<Point> _zoomPosition;
    bool _isBlurred = false;
};

} // namespace adventure
