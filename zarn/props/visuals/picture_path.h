#pragma once

#include "zarn/props/visual_record.h"

namespace adventure {

/// "door.png" and "@2x" give "door@2x.png".
std::string withSuffix(std::string path, std::string_view suffix);

/// The file that a texture's `path` names: in the stage's folder, or with `isAbsolutePath` in the
/// base folder, or with `isBasePath` as well just as it stands.
std::string texturePath(const VisualRecord& record, const std::string& stageFolder,
                        const std::string& baseFolder);

} // namespace adventure
