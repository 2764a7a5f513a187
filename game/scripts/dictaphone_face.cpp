#include "game/scripts/dictaphone_face.h"

#include <array>
#include <cmath>

namespace game {
namespace {

using engine::Point;
using Part = DictaphoneFace::Part;

// The machine's measures, in metres from the middle of its face.
constexpr Point batteryLampAt{0.043, -0.029};
constexpr double lampSpacing = 0.03;
constexpr double lampReach = 0.008;
constexpr double keysAt = -0.034;
constexpr double keySpacing = 0.022;
constexpr Point keyReach{0.011, 0.013};
constexpr std::array keys{Part::RecordKey, Part::RewindKey, Part::PlayKey, Part::FastForwardKey,
                          Part::StopKey};
constexpr Point caseReach{0.1, 0.0575};
/// A face seen from in front and a little below is a little shorter than it is wide.
constexpr double foreshortening = 0.9;
/// Closer together than this, in content units, keys are one target.
constexpr double smallestKeySpacing = 20;

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

bool isWithin(Point offset, Point reach) {
    return std::abs(offset.x) <= reach.x && std::abs(offset.y) <= reach.y;
}

} // namespace

DictaphoneFace::DictaphoneFace(Point batteryLamp, Point playLamp)
    : _batteryLamp(batteryLamp), _across((playLamp - batteryLamp) * (1 / lampSpacing)),
      _up(Point{_across.y, -_across.x} * foreshortening) {}

Point DictaphoneFace::onFace(Point point) const {
    const Point offset = point - _batteryLamp;
    const double across = dot(_across, _across);
    const double up = dot(_up, _up);
    if (across == 0 || up == 0) return {};
    return batteryLampAt + Point{dot(offset, _across) / across, dot(offset, _up) / up};
}

bool DictaphoneFace::isDistant() const {
    return std::hypot(_across.x, _across.y) * keySpacing < smallestKeySpacing;
}

Part DictaphoneFace::partAt(Point point) const {
    const Point at = onFace(point);
    if (!isWithin(at, caseReach)) return Part::None;
    if (isDistant()) return Part::Case;
    for (const auto& [part, lamp] :
         {std::pair{Part::BatteryLamp, batteryLampAt},
          std::pair{Part::PlayLamp, batteryLampAt + Point{lampSpacing, 0}}}) {
        if (std::hypot(at.x - lamp.x, at.y - lamp.y) <= lampReach) return part;
    }
    for (std::size_t key = 0; key < keys.size(); ++key) {
        const double middle = keysAt + (static_cast<double>(key) - 2) * keySpacing;
        if (isWithin(at - Point{middle, keysAt}, keyReach)) return keys[key];
    }
    return Part::Case;
}

} // namespace game
