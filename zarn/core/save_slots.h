#pragma once

#include "zarn/core/core.h"
#include "zarn/core/saving_label.h"

#include <cstdint>

namespace adventure {

/// Keeps which save slot is in play and how long it has been played, and takes the framework
/// objects through saving, loading, resetting and importing one. See Core for each operation.
class SaveSlots {
public:
    SaveSlots();

    int current() const { return _current.value_or(1); }
    /// The slot that was in play when the game last ran.
    static int lastUsed();

    bool save();
    void load(int slot, bool openMenu);
    void reset(Core::ResetOptions options);
    ExportedGame exportGame() const;
    bool importGame(const ExportedGame& game);

    void countFrameOfPlay();
    void autosave();
    void raiseLabel() { _label.toFront(); }

private:
    void wipe(Core::ResetOptions options);
    void tellObjectsOfSlot();

    /// Nothing until the first load.
    std::optional<int> _current;
    long _playTime = 0;
    std::optional<std::int64_t> _lastSaveTime;
    SavingLabel _label;
    Owner _owner;
    Owner _newGameTimer;
};

} // namespace adventure
