#pragma once

#include "game/scripts/letterbox.h"
#include "game/scripts/timed_captions.h"

namespace game {

/// Plays the crew's tapes between letterbox bars, with the player locked out. A click on the prop
/// "dictaphone" plays the `recording` that the script's entry names, or else the last `setIndex`.
class Dictaphone : public SharedScript {
public:
    /// The ending, which keeps its bars and looks after the player itself.
    static constexpr int lastRecording = 12;

    /// The IDs of the props that show while a tape runs.
    using PlayProps = std::vector<std::string>;

    void setIndex(int recording) { _chosen = recording; }
    /// By default, the recording that was played last.
    void playMessage(std::optional<int> recording = {}, const PlayProps& shown = keyAndLamp());
    void stopMessage(const PlayProps& shown = keyAndLamp());

    void onBuild() override;
    void toFront() override;
    bool onGoToPreviousStage() override;
    void onDestroy() override;

private:
    static PlayProps keyAndLamp() { return {"playButton", "playLight"}; }

    void rollTape(const PlayProps& shown);
    bool haltTape();
    void putAway();
    void setVisible(const PlayProps& ids, bool isVisible);
    std::string sound() const;

    TimedCaptions _captions;
    int _chosen = 1;
    int _recording = 1;
    bool _isPlaying = false;
    std::optional<Letterbox> _bars;
    Owner _tape;
    Owner _lock;
};

} // namespace game
