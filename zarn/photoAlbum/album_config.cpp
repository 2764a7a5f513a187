/*
 * Reads the photo album's settings from its configuration file over the defaults of AlbumConfig,
 * then corrects sizes that are out of range.
 */
#include "zarn/photoAlbum/album_config.h"

#include "zarn/config.h"

#include <algorithm>

namespace adventure {

AlbumConfig AlbumConfig::read() {
    namespace json = engine::json;
    constexpr double smallestPhotoSize = 0.02;

    const Json file = readConfig("photoAlbum");
    AlbumConfig config;
    json::read(file, "photoButtonSize", config.photoButtonSize);
    json::read(file, "font", config.font);
    json::read(file, "photoSize", config.photoSize);
    json::read(file, "photoBuffer", config.photoBuffer);
    json::read(file, "friction", config.friction);
    json::read(file, "slippyness", config.slippyness);
    json::read(file, "canvasSize", config.canvasSize);
    // Limits are applied after reading, so they hold for the file's values too: a photoSize of 0
    // becomes 0.02, and a photoBuffer of -1 becomes 0.
    config.photoSize = std::max(config.photoSize, smallestPhotoSize);
    config.photoBuffer = std::max(config.photoBuffer, 0.0);
    return config;
}

} // namespace adventure
