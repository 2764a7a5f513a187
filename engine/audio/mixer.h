#pragma once

#include "engine/audio/audio_output.h"

#include <memory>
#include <vector>

namespace engine {

/// The OpenAL device that voices play on; it is current for as long as this object lives.
class Mixer {
public:
    /// Null for AudioOutput::Silent, and when there is no sound card.
    static std::unique_ptr<Mixer> open(AudioOutput output);
    ~Mixer();

    /// False once the sound card has been unplugged.
    bool isConnected() const;
    void setMasterVolume(double volume);

    /// Mixes one tick's worth into memory. A sound card needs no telling.
    void mixTick();
    std::vector<float> takeSamples();

private:
    struct Native;

    explicit Mixer(std::unique_ptr<Native> native);

    std::unique_ptr<Native> _native;
    std::vector<float> _samples;
};

} // namespace engine
