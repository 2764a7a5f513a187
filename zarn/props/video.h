#pragma once

#include "zarn/props/prop.h"

#include <functional>

namespace adventure {

class VideoVisual;

/// A film, in the variant that suits the display mode.
class Video : public Prop {
public:
    static constexpr std::string_view visualType = "video";

    enum class Phase { Ready, Ended };
    using Listener = std::function<void(Phase)>;

    void load();
    void play();
    void pause();
    void resume();
    void stop();
    /// Which player is used: "theora" or "native".
    std::string_view getPlugin() const;
    /// A film that cannot be played ends at once.
    void setListener(Listener listener);

private:
    engine::Handle<engine::DisplayObject> initVisual(VisualRecord& record) override;
    void onDestroy() override;

    std::shared_ptr<VideoVisual> _video;
};

} // namespace adventure
