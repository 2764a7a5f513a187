#pragma once

namespace engine {

enum class AudioOutput {
    /// The sound card; Silent when there is none.
    Device,
    /// Mixed into memory in step with game time, for Audio::takeMixedSamples.
    Loopback,
    /// Nothing is decoded, but sounds take their time and complete.
    Silent,
};

} // namespace engine
