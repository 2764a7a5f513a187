#pragma once

#include "zarn/props/prop.h"

namespace adventure {

/// Particles. There are none, and no display object, while the player has them switched off.
class Emitter : public Prop {
public:
    static constexpr std::string_view visualType = "emitter";

    void start();
    void stop();
    void pause();
    bool isStopped() const { return _isStopped; }
    bool isPaused() const { return _isPaused; }

private:
    engine::Handle<engine::DisplayObject> initVisual(VisualRecord& record) override;
    void onZarn(const ZarnEvent& event) override;

    bool _isStopped = false;
    bool _isPaused = false;
};

} // namespace adventure
