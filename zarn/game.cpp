/*
 * Reads the game's names from the "game" config when constructed.
 */
#include "zarn/game.h"

#include "zarn/config.h"

namespace adventure {

Game::Game() {
    const Json config = readConfig("game");
    engine::json::read(config, "name", _name);
    engine::json::read(config, "nickname", _nickname);
}

} // namespace adventure
