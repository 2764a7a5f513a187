/*
 * Decodes a JSON file and reads each member of the struct from the key of the same spelling. A new
 * address therefore needs a member, a read here and a key in the file.
 */
#include "zarn/libs/web/endpoints.h"

#include "engine/base/json.h"
#include "zarn/libs/utilities/files.h"

namespace Pondrel {

Endpoints Endpoints::read(const engine::FilePath& file) {
    const engine::Json config = Utilities::decodeJsonFile(file.name, file.root);
    Endpoints endpoints;
    engine::json::read(config, "upload", endpoints.upload);
    engine::json::read(config, "download", endpoints.download);
    engine::json::read(config, "error", endpoints.error);
    engine::json::read(config, "feedback", endpoints.feedback);
    engine::json::read(config, "promo", endpoints.promo);
    engine::json::read(config, "promoId", endpoints.promoId);
    engine::json::read(config, "puzzles", endpoints.puzzles);
    return endpoints;
}

} // namespace Pondrel
