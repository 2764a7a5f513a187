/*
 * Decides whether a piece of music suits the player's whereabouts and moves its fade by one step
 * per call. The caller asks belongsTo() in each frame and then calls either keepPlaying() or
 * fadeOut(). The fade's level lives in the sound service as each track's volume, so a fade that is
 * reversed halfway carries on from where it was.
 */
#include "zarn/audio/soundtrack.h"

#include "engine/base/json.h"
#include "zarn/libs/audio/audio.h"

#include <algorithm>

namespace adventure {
namespace {

using Pondrel::audio;

bool lists(const std::vector<std::string>& stages, const Whereabouts::StageNames& stage) {
    return std::ranges::any_of(
        stages, [&](const std::string& entry) { return entry == stage.id || entry == stage.name; });
}

} // namespace

Soundtrack::Soundtrack(const Json& entry) {
    using engine::json::read;
    read(entry, "area", _area);
    read(entry, "location", _location);
    read(entry, "notInStages", _notInStages);
    if (engine::json::at(entry, "onlyInStages").is_array()) {
        // An empty array still counts as a list and shuts out every stage, unlike a missing one.
        read(entry, "onlyInStages", _onlyInStages.emplace());
    }
    read(entry, "stopInFrontEnd", _stopInFrontEnd);
    read(entry, "shuffle", _shuffle);
    read(entry, "tracks", _tracks);
    read(entry, "fadeSpeed", _fadeSpeed);
}

bool Soundtrack::belongsTo(const Whereabouts& where) const {
    if (_stopInFrontEnd && where.isInFrontEnd) return false;
    // When there is a stage, this list decides alone: area and location are not looked at.
    // Otherwise an area beats a location, and an entry with neither belongs everywhere.
    if (where.stage && _onlyInStages) return lists(*_onlyInStages, *where.stage);
    if (where.stage && lists(_notInStages, *where.stage)) return false;
    if (_area) return where.area == _area;
    return !_location || where.location == _location;
}

void Soundtrack::keepPlaying() {
    if (_tracks.empty()) return;
    if (!_index) advance();
    if (!audio().isPlaying(currentTrack())) {
        // Set before the start, so that the track fades in from silence.
        audio().setHandleVolume(currentTrack(), 0);
        startCurrentTrack();
        return;
    }
    for (const std::string& track : _tracks) {
        if (!audio().isPlaying(track)) continue;
        const double factor = audio().getHandleVolume(track).value_or(0);
        // With a speed of 0.01, the way from 0 to 1 takes about 100 frames.
        audio().setHandleVolume(track, std::min(factor + _fadeSpeed, 1.0));
    }
}

void Soundtrack::fadeOut() {
    for (const std::string& track : _tracks) {
        if (!audio().isPlaying(track)) continue;
        const double factor = audio().getHandleVolume(track).value_or(1);
        if (factor > 0) {
            audio().setHandleVolume(track, std::max(factor - _fadeSpeed, 0.0));
        } else {
            audio().stop(track);
            // Restores full volume for later plays; keepPlaying() sets it back to 0 itself when it
            // starts a track.
            audio().setHandleVolume(track, 1);
        }
    }
}

const std::string& Soundtrack::currentTrack() const {
    return _tracks.at(static_cast<std::size_t>(_index.value_or(1) - 1));
}

void Soundtrack::startCurrentTrack() {
    const auto onEnded = [this](bool completed) {
        // A track that was stopped must not start the next one, or fadeOut() could never end the
        // music.
        if (!completed) return;
        advance();
        startCurrentTrack();
    };
    audio().play(currentTrack(), {.onComplete = {_owner, onEnded}});
}

void Soundtrack::advance() {
    const int count = static_cast<int>(_tracks.size());
    // In order, three tracks go 1, 2, 3, 1. The count is not 0 here, as keepPlaying() turns back
    // when there are no tracks.
    _index = _shuffle ? Pondrel::randomOtherTrack(count, _index) : _index.value_or(0) % count + 1;
}

} // namespace adventure
