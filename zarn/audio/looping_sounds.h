#pragma once

#include "zarn/types.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace adventure {

/// The ambience: sounds that loop for as long as the player is in certain stages. Where a stage is
/// asked for, nothing means that the ambience should be silent.
class LoopingSounds {
public:
    using StageName = std::optional<std::string>;

    /// From `loopingSounds` in audio.cfg.
    explicit LoopingSounds(const Json& config);

    /// Starts, levels and stops the loops to suit the stage.
    void update(const StageName& stage) const;
    /// The volume factor of an entry that is on in the stage.
    std::optional<double> volumeIn(std::string_view key, const StageName& stage) const;
    bool isWanted(std::string_view sound, const StageName& stage) const;

private:
    /// Switches an entry off while a flag has a certain value.
    struct DisableFlag {
        std::string name{};
        std::string stage{};
        std::shared_ptr<const Json> value{};

        bool holds() const;
    };

    struct Entry {
        explicit Entry(const Json& config);
        std::optional<double> volumeIn(const StageName& stage) const;

        std::vector<std::string> sounds;
        std::map<std::string, double> stageVolumes;
        bool isGlobal = false;
        std::optional<double> globalVolume;
        std::optional<DisableFlag> disableFlag;
    };

    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace adventure
