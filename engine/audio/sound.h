#pragma once

#include "engine/base/duration.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Reads a sound from start to end, as interleaved samples.
class SampleReader {
public:
    virtual ~SampleReader() = default;

    /// Gives how many samples were read; 0 at the end.
    virtual std::size_t read(std::span<float> samples) = 0;
    virtual void rewind() = 0;
};

/// The contents of a sound file, either as they were stored or decoded.
class Sound {
public:
    enum class Decode { AtOnce, WhenPlayed };

    /// Null when the bytes are not a mono or stereo sound of a sensible length.
    static std::shared_ptr<const Sound> from(std::string bytes, Decode decode);

    int channels() const { return _channels; }
    int rate() const { return _rate; }
    Duration duration() const;
    /// The reader must not outlive this sound.
    std::unique_ptr<SampleReader> reader() const;

private:
    std::string _bytes;
    std::vector<float> _samples;
    std::int64_t _frames = 0;
    int _channels = 0;
    int _rate = 0;
};

} // namespace engine
