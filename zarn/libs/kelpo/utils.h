#pragma once

#include "engine/audio/audio.h"
#include "engine/display/group.h"

namespace kelpo {

/// An alpha at which a thing cannot be seen but can still be touched.
inline constexpr double faint = 0.01;

/// The edge counts.
bool pointInCircle(engine::Point point, engine::Point centre, double radius);

/// Whether this is the last event of its touch.
bool isOver(const engine::TouchEvent& touch);

/// Gives the listener every event of each touch that begins on the object, wherever it goes. With
/// `startsAt`, a touch is followed only when it begins at a point that it accepts; one that begins
/// elsewhere is swallowed whole, even when it is dragged onto the object's parts later.
void followTouches(const engine::Handle<engine::Group>& object,
                   std::function<void(const engine::TouchEvent&)> listener,
                   std::function<bool(engine::Point)> startsAt = {});

/// One of the library's own sounds; null, and reported, when it is not there.
engine::SoundHandle loadSound(const std::string& name);

} // namespace kelpo
