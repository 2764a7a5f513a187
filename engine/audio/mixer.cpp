/*
 * Opens an OpenAL device and context, either on the sound card or on a loopback device that
 * renders on request. In loopback each `mixTick` appends one tick of samples to a buffer, which
 * `takeSamples` hands over and empties. The context is current from `open` until the destructor,
 * so voices can call OpenAL without a reference to the mixer.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {
namespace {

// 48000 / 60 gives 800 frames with no remainder, so rendered sound keeps exact step with the
// ticks.
constexpr int framesPerTick = Audio::loopbackRate / ticksPerSecond;

// clang-format off
// The sounds are mixed for two speakers already, so no imitation of a head is wanted.
constexpr ALCint deviceAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
// `mixTick` relies on this format: two channels of floats, hence two array elements to a frame.
constexpr ALCint loopbackAttributes[] = {
    ALC_HRTF_SOFT, ALC_FALSE,
    ALC_FREQUENCY, Audio::loopbackRate,
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    0};
// clang-format on

} // namespace

struct Mixer::Native {
    // Declared before the context so that it is destroyed after it; a device cannot be closed
    // while it still has a context.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
    bool isLoopback = false;
};

std::unique_ptr<Mixer> Mixer::open(AudioOutput output) {
    if (output == AudioOutput::Silent) return nullptr;
    auto native = std::make_unique<Native>();
    native->isLoopback = output == AudioOutput::Loopback;
    native->device.reset(native->isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr)
                                            : alcOpenDevice(nullptr));
    if (native->device) {
        const ALCint* attributes = native->isLoopback ? loopbackAttributes : deviceAttributes;
        native->context.reset(alcCreateContext(native->device.get(), attributes));
    }
    // On failure `native` releases whatever had been opened.
    if (!native->context || !alcMakeContextCurrent(native->context.get())) {
        logWarning("There is no sound card, so the game will be silent.");
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer(std::move(native)));
}

Mixer::Mixer(std::unique_ptr<Native> native) : _native(std::move(native)) {}

Mixer::~Mixer() {
    // The context must stop being current before `_native` destroys it, which happens after this
    // body.
    alcMakeContextCurrent(nullptr);
}

bool Mixer::isConnected() const {
    // Starts as true, so a device that does not answer the query counts as connected.
    ALCint isConnected = ALC_TRUE;
    alcGetIntegerv(_native->device.get(), ALC_CONNECTED, 1, &isConnected);
    return isConnected != ALC_FALSE;
}

void Mixer::setMasterVolume(double volume) {
    alListenerf(AL_GAIN, volume);
}

void Mixer::mixTick() {
    if (!_native->isLoopback) return;
    const std::size_t start = _samples.size();
    _samples.resize(start + std::size_t{2} * framesPerTick);
    // The address is taken after the resize, which may have moved the samples.
    alcRenderSamplesSOFT(_native->device.get(), &_samples[start], framesPerTick);
}

std::vector<float> Mixer::takeSamples() {
    return std::exchange(_samples, {});
}

} // namespace engine
