#pragma once

#include "zarn/libs/kelpo/lettering.h"
#include "zarn/libs/kelpo/logo.h"
#include "zarn/libs/kelpo/puzzle.h"

namespace kelpo {

/// The splash that opens the game: the maker's logo and name, with a small puzzle for whoever taps
/// the logo. It stays in front of everything, and paces the boot by telling it of its progress.
class Kelpo {
public:
    /// Each is sent once, in this order.
    enum class Event { WillBuild, DidBuild, WillShow, DidShow, WillHide, DidHide };
    using Listener = std::function<void(Event)>;

    /// Sends the first two events before it returns.
    void build(Config config, Listener listener);
    /// From the end of `build` until the splash has removed itself.
    bool isActive() const { return _isActive; }
    void destroy();

private:
    enum class Phase { Showing, Shown, Hiding };

    void send(Event event);
    void after(engine::Duration delay, engine::Callback callback);
    void buildBackground();
    void createPuzzle();
    void showPuzzle();
    void setBrandVisible(bool isVisible);

    void show();
    void endShow();
    void hide();
    void endHide();
    void playSound();
    void stopSound();
    void takeScreenshot();

    Config _config;
    Listener _listener;
    Phase _phase = Phase::Showing;
    bool _isActive = false;
    engine::Owned<engine::Group> _visual;
    std::optional<Lettering> _text;
    std::optional<Logo> _logo;
    std::unique_ptr<Puzzle> _puzzle;
    engine::SoundHandle _sound;
    /// 0 while the sound is not playing.
    int _channel = 0;
    engine::Owner _owner;
};

} // namespace kelpo
