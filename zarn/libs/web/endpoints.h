#pragma once

#include "engine/files/file_path.h"

#include <string>

namespace Pondrel {

/// The full addresses of the maker's web service. Nothing is sent to one that is empty. They are
/// part of the game's data and never settings, which an imported game could change.
struct Endpoints {
    /// Ends in "/pondrel/cloud/upload.php".
    std::string upload{};
    /// Ends in "/pondrel/cloud/download.php".
    std::string download{};
    /// Ends in "/pondrel/error/log.php".
    std::string error{};
    std::string feedback{};
    /// Ends in "/promo": the folder that holds the promotions' "config.json" and pictures.
    std::string promo{};
    /// What the promotions call this game.
    std::string promoId{};
    /// The list of splash puzzles.
    std::string puzzles{};

    static Endpoints read(const engine::FilePath& file = "game/config/endpoints.cfg");
};

} // namespace Pondrel
