#pragma once

#include "engine/base/duration.h"
#include "engine/display/group.h"
#include "engine/display/shape.h"
#include "engine/video/video_decoder.h"
#include "zarn/libs/audio/sound_bank.h"

namespace Pondrel {

/// Plays one Ogg Theora file on the display, with a separate sound file beside it. Destroying the
/// player ends both, and the end callback is then not called.
class Video {
public:
    struct Setup {
        engine::Point position{};
        engine::Size size{};
        engine::FilePath file{};
        /// The video ends here if it is longer.
        std::optional<engine::Duration> duration{};
        /// Told whether the video was watched to its end, 100 ms after each stop.
        std::function<void(bool)> onPlaybackEnded{};
    };

    using Info = engine::VideoDecoder::Info;

    ~Video();

    /// Opens the file and makes its picture. A file that cannot be opened ends when it is played.
    void scaffold(Setup setup);
    void render(const engine::Handle<engine::Group>& group);
    /// Sets the soundtrack; one that cannot be loaded leaves the video silent. Channel 0 is any
    /// free one.
    void audioMixin(const engine::FilePath& file, int channel = 0);
    Info info() const;

    /// On a paused video, this resumes it.
    void play();
    void pause();
    void resume();
    void stop();

private:
    enum class State { Ready, Playing, Paused, Stopped };

    void enterFrame();
    void startSoundtrack();
    void stopSoundtrack();
    void release();

    Setup _setup;
    State _state = State::Ready;
    std::unique_ptr<engine::VideoDecoder> _decoder;
    engine::Owned<engine::Shape> _picture;
    SoundHandle _soundtrack;
    int _channel = 0;
    std::optional<int> _activeChannel;
    std::optional<engine::Duration> _previousTime;
    bool _wasWatchedToEnd = false;
    engine::Owner _owner;
};

} // namespace Pondrel
