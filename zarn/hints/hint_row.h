#pragma once

#include "zarn/hints/hint_list.h"
#include "zarn/hints/solution_box.h"

namespace adventure {

/// One listed step on the hint screen: a header that opens to show the hint and the hidden
/// solution. Its origin is the middle of the header.
class HintRow {
public:
    HintRow(const Handle<engine::Group>& list, Size header, const ListedStep& listed,
            const HintsConfig& config);

    /// Puts its top edge there, in the list's coordinates.
    void placeAt(double top) { _visual->y = top + _header->height() / 2; }
    double getHeight() const;
    /// The header's, and the body's too while it is open.
    Bounds getContentBounds() const;
    bool isOpen() const { return _body->isVisible; }
    /// Either way the solution is hidden again.
    void setOpen(bool isOpen);

    /// Highlights what lies under the pointer, if it is anywhere in the list.
    void pointAt(std::optional<Point> pointer);
    /// True when the pop-out button takes it.
    bool input(const PointerInput& input) { return _solution && _solution->input(input); }
    /// Toggles the solution from the body, and otherwise opens or closes the row.
    void click(Point point);

private:
    void makeHeader(Size size, const ListedStep& listed, const std::string& font);
    void makeBody(const HintStep& step, const HintsConfig& config);
    bool isOnBody(Point point) const;

    Handle<engine::Group> _visual;
    Handle<engine::Shape> _header;
    Handle<engine::DisplayObject> _arrow;
    Handle<engine::Group> _body;
    double _bodyHeight = 0;
    std::optional<SolutionBox> _solution;
};

} // namespace adventure
