#pragma once

#include "engine/audio/audio_output.h"
#include "engine/base/duration.h"
#include "engine/base/owner.h"
#include "engine/files/file_path.h"

#include <vector>

namespace engine {

class ErrorTrap;
class Files;
class Mixer;
class Playback;
class Sound;

/// A loaded sound, which any number of channels can play at once. It is released with its last
/// handle; a channel that plays it holds one.
using SoundHandle = std::shared_ptr<const Sound>;

struct SoundEnded {
    int channel = 0;
    /// False when the sound was stopped or told to fade out.
    bool completed = false;
};

struct PlayOptions {
    static constexpr int loopForever = -1;

    /// 0 for the first free channel that is not reserved.
    int channel = 0;
    /// How many more times the sound plays after the first.
    int loops = 0;
    Duration fadeIn{};
    /// Comes from `update`, never from inside `stop`; the channel may be in use again by then.
    std::function<void(const SoundEnded&)> onComplete{};
};

/// Sound on channels numbered from 1. Files are Ogg Vorbis, Opus, MP3, FLAC or WAV, in mono or
/// stereo. A channel number that does not exist is ignored.
class Audio {
public:
    static constexpr int channelCount = 32;
    static constexpr int allChannels = 0;
    static constexpr int loopbackRate = 48'000;

    Audio(AudioOutput output, const Files& files, ErrorTrap& trap);
    ~Audio();

    /// Decodes the whole file. Null when it is absent; null and a log line when it is damaged.
    SoundHandle loadSound(const FilePath& path);
    /// The same, but decoded as it plays.
    SoundHandle loadStream(const FilePath& path);
    /// A stream from the bytes of a file.
    SoundHandle loadStreamFromMemory(std::string bytes);
    static Duration duration(const SoundHandle& sound);

    /// Keeps the first `count` channels from being chosen automatically.
    void reserveChannels(int count);

    /// Gives the channel, or 0 when there is no sound or the channel is busy. The sound starts at
    /// pitch 1 and the channel's volume. It outlives its owner; only `onComplete` does not.
    int play(const Owner& owner, const SoundHandle& sound, PlayOptions options = {});
    void stop(int channel = allChannels);
    /// Stops after fading to nothing. The channel's own volume is left as it was.
    void fadeOut(int channel, Duration time);
    void pause(int channel = allChannels);
    void resume(int channel = allChannels);

    /// Whether the channel holds a sound, be it playing, paused or fading out.
    bool isChannelActive(int channel) const;
    bool isChannelPaused(int channel) const;

    /// From 0 to 1; it stays with the channel from one sound to the next.
    void setVolume(int channel, double volume);
    /// The mean of them all for `allChannels`.
    double volume(int channel) const;
    void setMasterVolume(double volume);
    double masterVolume() const { return _masterVolume; }
    /// The playing rate of the sound now on the channel; 2 is an octave up and half as long.
    void setPitch(int channel, double pitch);
    double pitch(int channel) const;

    /// With AudioOutput::Loopback, all that was mixed since the last call: left, right, left...
    std::vector<float> takeMixedSamples();

    /// Moves sounds and fades on by one tick, and sends completions.
    void update();

private:
    struct Channel;

    const Channel* find(int channel) const;
    void forChannels(int channel, const std::function<void(Channel&)>& action);
    void forPlaybacks(int channel, const std::function<void(Playback&)>& action);
    int firstFreeChannel() const;
    void finish(Channel& channel, bool completed);

    const Files& _files;
    ErrorTrap& _trap;
    std::unique_ptr<Mixer> _mixer;
    std::vector<Callback> _completions;
    std::vector<Channel> _channels;
    int _reservedChannels = 0;
    double _masterVolume = 1;
};

} // namespace engine
