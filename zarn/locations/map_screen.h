#pragma once

#include "zarn/locations/map_list.h"
#include "zarn/pointer_input.h"

namespace Pondrel {
struct ButtonEvent;
}

namespace adventure {

/// The map: the current area's name over a list of its locations. It is built at each opening, and
/// takes all pointer input until it closes.
class MapScreen {
public:
    MapScreen(Locations& locations, const MapStyle& style) : _locations(locations), _style(style) {}

    void open();
    void close();
    bool isOpen() const { return _list.has_value(); }
    /// Builds it afresh, as an unlock does not show until then.
    void refresh();

    void update();
    bool input(const PointerInput& input);
    void button(const Pondrel::ButtonEvent& event);

    /// The controller's choice. Positions count from 1 at the top.
    void selectLocation(int position);
    void deselectLocation();
    std::optional<int> getCurrentlySelectedLocation() const { return _selected; }

private:
    /// A press that began on the map.
    struct Press {
        double pointerY = 0;
        double listY = 0;
        MapThumbnail* thumbnail = nullptr;
    };

    void addTitle(Point position);
    void press(Point point);
    void release(Point point);
    void closeByClickOutside();
    void navigate(std::string_view action);
    void travelTo(const MapThumbnail& thumbnail);

    Locations& _locations;
    const MapStyle& _style;
    Owned<engine::Group> _visual;
    std::optional<MapList> _list;
    std::optional<Press> _press;
    std::optional<int> _selected;
    /// The press that closed the map is still held, and must not go on to the stage.
    bool _isFinishingPress = false;
    /// On the console, the first click outside the panel only sets this.
    bool _canBeClosed = false;
};

} // namespace adventure
