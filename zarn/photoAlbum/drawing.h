#pragma once

#include "engine/display/group.h"
#include "engine/display/shape.h"
#include "zarn/types.h"

#include <vector>

namespace adventure {

/// The ink on a photo: what was saved before, and the strokes made since. It shows in the player's
/// colour mode and is saved in its true colours, with nothing behind it.
class Drawing {
public:
    /// Points are measured from the centre of `parent`.
    Drawing(const Handle<engine::Group>& parent, Size size,
            std::optional<engine::FilePath> earlier);

    /// Takes up the pen that the settings describe.
    void beginStroke();
    /// Joins the point to the stroke's last.
    void draw(Point point);
    void clear();
    void showEarlier(bool isShown) { _earlierLayer->isVisible = isShown; }

    [[nodiscard]] bool save(const engine::FilePath& file) const;

private:
    struct Stroke {
        Rgba colour{};
        double width = 0;
        std::vector<Point> points{};
    };

    static Handle<engine::Line> paint(const Handle<engine::Group>& parent, const Stroke& stroke,
                                      Rgba colour);

    Size _size;
    std::optional<engine::FilePath> _earlier;
    std::vector<Stroke> _strokes;
    Handle<engine::Group> _visual;
    Handle<engine::Shape> _earlierLayer;
    Handle<engine::Line> _line;
};

} // namespace adventure
