#pragma once

#include "engine/display/display_object.h"
#include "zarn/pointer_input.h"

#include <map>
#include <string>

namespace Pondrel {
struct ButtonEvent;
}

namespace adventure {

/// The areas, the locations in them and the map.
class Locations {
public:
    void postInit() {}
    void update(double) {}
    void reset() {}
    bool input(const PointerInput&) { return false; }
    void button(const Pondrel::ButtonEvent&) {}
    void onLoad(const std::string&) {}
    void close() {}
    bool isOpen() const { return false; }
    void setArea(std::string_view id) { _area = id; }
    std::optional<std::string> getAreaID() const { return _area; }
    std::optional<std::string> getLocation() { return {}; }

private:
    std::optional<std::string> _area;
};

} // namespace adventure
