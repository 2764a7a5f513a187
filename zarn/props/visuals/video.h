#pragma once

#include "engine/video/video.h"
#include "zarn/libs/video/video.h"
#include "zarn/props/video.h"
#include "zarn/props/visual_record.h"

namespace adventure {

/// A group that plays one film: with the Theora player on Windows, with the platform's own video
/// object everywhere else.
class VideoVisual {
public:
    VideoVisual(const VisualRecord& record, const Stage& stage);

    const Handle<engine::Group>& group() const { return _group; }
    bool usesTheora() const { return _usesTheora; }
    void setListener(Video::Listener listener) { _listener = std::move(listener); }

    void load();
    void play();
    void pause();
    void resume();
    /// The platform's video object cannot be stopped; it ends with its prop.
    void stop();
    /// Stops for good, and tells nobody.
    void end();

private:
    void loadTheora(const std::string& file);
    void onNativeEvent(engine::VideoPhase phase);
    void report(Video::Phase phase);

    std::string _path;
    Size _size;
    std::optional<Duration> _duration;
    bool _autoPlay;
    bool _usesTheora;

    Handle<engine::Group> _group;
    std::shared_ptr<engine::Video> _native;
    std::shared_ptr<Pondrel::Video> _theora;
    Video::Listener _listener;
    Owner _owner;
};

} // namespace adventure
