#pragma once

#include "game/scripts/dictaphone_face.h"
#include "game/scripts/letterbox.h"
#include "game/scripts/timed_captions.h"

namespace game {

/// Plays the crew's tapes between letterbox bars, with the player locked out. A click on the case
/// of the prop "dictaphone", or on its play key, plays the `recording` that the script's entry
/// names, or else the last `setIndex`; its other keys and its lamps answer for themselves. While a
/// tape started there plays, a click stops it, and the back action stops it and goes back.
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
    /// Leaves the tape to run to its end after this stage has gone, without its captions, its
    /// bars or its hold on the player: the last tape plays on into the credits.
    void letPlayOut();

    void onBuild() override;
    void onPropHighlight(Prop& prop, Point point) override;
    void onPropRelease(Prop& prop, Point point) override;
    void onButton(const Pondrel::ButtonEvent& event) override;
    void toFront() override;
    bool onGoToPreviousStage() override;
    void onDestroy() override;

private:
    static PlayProps keyAndLamp() { return {"playButton", "playLight"}; }

    using Part = DictaphoneFace::Part;
    /// The case as a whole where the picture does not show the machine's lamps.
    Part partAt(Point point) const;
    void answer(Part part);

    void rollTape(const PlayProps& shown);
    bool haltTape();
    void putAway();
    void endLock();
    static std::string_view howToStop();
    void setVisible(const PlayProps& ids, bool isVisible);
    std::string sound() const;

    TimedCaptions _captions;
    int _chosen = 1;
    int _recording = 1;
    bool _isPlaying = false;
    /// The player started it, and may stop it.
    bool _isStoppable = false;
    std::optional<DictaphoneFace> _face;
    std::optional<Letterbox> _bars;
    Owner _tape;
    Owner _lock;
};

} // namespace game
