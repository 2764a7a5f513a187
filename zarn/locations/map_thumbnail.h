#pragma once

#include "engine/display/group.h"
#include "engine/display/shape.h"
#include "zarn/locations/locations_config.h"
#include "zarn/types.h"

namespace adventure {

/// Where the map's pictures are kept.
std::string mapPicture(std::string_view fileName);

/// One row of the map. That of a locked location gives nothing away, and cannot be chosen.
class MapThumbnail {
public:
    MapThumbnail(const Handle<engine::Group>& parent, Point centre, const MapStyle& style,
                 const Location& location, bool isUnlocked);

    /// Nothing while the location is locked.
    const std::optional<std::string>& id() const { return _id; }
    const Handle<engine::Shape>& frame() const { return _frame; }
    bool contains(Point point) const { return _frame->contentBounds().contains(point); }

    void setHighlighted(bool isHighlighted) { _border->isVisible = isHighlighted && _id; }
    void setPressed(bool isPressed);

private:
    void addPicture(const Location& location, const MapStyle& style);
    void addCaption(const Location& location, const MapStyle& style);
    void addMark(const Location& location, const MapStyle& style);

    std::optional<std::string> _id;
    Handle<engine::Group> _visual;
    Handle<engine::Shape> _frame;
    Handle<engine::Shape> _picture;
    Handle<engine::Shape> _border;
};

} // namespace adventure
