#pragma once

#include "engine/display/group.h"
#include "zarn/pointer_input.h"

namespace Pondrel {
struct ButtonEvent;
}

namespace adventure {

class HintList;
class HintScreen;
struct HintsConfig;
struct ZarnEvent;

/// The hints of hints.cfg, and the screen that offers those the player has not yet outgrown. It
/// stores nothing: the list is worked out from the slot at every opening.
class Hints {
public:
    Hints();
    ~Hints();

    void postInit();
    void update(double dt);
    /// Closes the screen and forgets the list, for a new game or another slot.
    void reset();

    /// Saves the game and closes every other panel. Refused under the menu and the chapter card.
    void open();
    void close();
    bool isOpen() const { return _visual->isVisible; }
    /// These two tell nobody.
    void hide() { _visual->isVisible = false; }
    void show() { _visual->isVisible = true; }

    /// Takes everything while the screen is open.
    bool input(const PointerInput& input);
    bool isListHeld() const;
    void button(const Pondrel::ButtonEvent& event);

    /// Positions count from 1 in hints.cfg.
    bool isStepComplete(int position) const;
    /// The steps that have a completion rule, listed or not.
    int getHintCount() const;
    /// The steps now listed whose rule holds in a slot.
    int getCompletedHintCount(int slot) const;
    int getCompletePercentage(int slot) const;

private:
    void refresh();
    void onZarn(const ZarnEvent& event);

    std::unique_ptr<const HintsConfig> _config;
    std::unique_ptr<HintList> _list;
    Owned<engine::Group> _visual;
    std::unique_ptr<HintScreen> _screen;
    bool _wasOpenBeforePhoto = false;
    Owner _owner;
};

} // namespace adventure
