#pragma once

#include "zarn/hints/hint_row.h"
#include "zarn/ui/scrollbar.h"

#include <list>

namespace adventure {

/// The panel that shows a list of hint steps, and scrolls it by dragging, the wheel, a stick or
/// the controller's jumps. It is made anew at every opening.
class HintScreen {
public:
    HintScreen(const Handle<engine::Group>& parent, const HintList& list,
               const HintsConfig& config);

    void update(double dt);
    void input(const PointerInput& input);
    bool isListHeld() const { return _gesture || _scrollBar->isFocus(); }
    /// Forgets any press, and gives the cursor back.
    void letGo();

    /// How far the list has moved up.
    double scroll() const { return _scroll; }
    void scrollTo(double scroll);
    /// A card has come or gone at the top of the screen since the panel was made.
    bool isOutOfPlace() const;

private:
    /// From a press to its release.
    struct Gesture {
        Point start{};
        double startScroll = 0;
        /// How far the list lay a frame ago.
        double lastScroll = 0;
        HintRow* row = nullptr;
        bool isDrag = false;
    };

    void makeFrame();
    void layOutRows();
    HintRow* rowAt(Point point);
    void drag(Point pointer);
    void release(const PointerInput& input);
    void click(HintRow& row, Point point);
    void scrollIntoView(const Bounds& bounds);
    void coast(double dt);

    const HintsConfig& _config;
    Owned<engine::Group> _visual;
    Bounds _panel;
    /// The part of the panel through which the list shows.
    Bounds _window;
    /// A line for the list to slide under.
    Handle<engine::Shape> _topEdge;
    Handle<engine::Group> _list;
    std::list<HintRow> _rows;
    std::optional<ui::ScrollBar> _scrollBar;

    double _scroll = 0;
    double _maxScroll = 0;
    /// In units a frame.
    double _speed = 0;
    std::optional<Gesture> _gesture;
    /// Where the last click fell, if it opened a row.
    std::optional<Point> _openedAt;
};

} // namespace adventure
