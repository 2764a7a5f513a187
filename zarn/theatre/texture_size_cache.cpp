/*
 * Keeps picture sizes by path in memory, loaded from a JSON file at construction and written back
 * by save when a new one has been added.
 */
#include "zarn/theatre/texture_size_cache.h"

#include "engine/base/json.h"
#include "engine/files/files.h"
#include "zarn/libs/device/device.h"

namespace adventure {
namespace {

namespace json = engine::json;

constexpr const char* fileName = "textures.brindoCache";

} // namespace

TextureSizeCache::TextureSizeCache() {
    auto file = Pondrel::files().readJson(fileName);
    // The two files are not merged: this one is read only where the first gave nothing.
    if (!file) file = Pondrel::files().readJson({fileName, engine::Root::Documents});
    if (!file) return;
    for (const auto& [path, entry] : json::members(*file)) {
        Size size;
        json::read(entry, "width", size.width);
        json::read(entry, "height", size.height);
        // An entry needs a positive width and height, or it is passed over and the picture counts
        // as unmeasured.
        if (size.width > 0 && size.height > 0) _sizes[path] = size;
    }
}

std::optional<Size> TextureSizeCache::get(const std::string& imagePath) const {
    const auto found = _sizes.find(imagePath);
    if (found == _sizes.end()) return std::nullopt;
    return found->second;
}

void TextureSizeCache::add(const std::string& imagePath, Size size) {
    if (_sizes.emplace(imagePath, size).second) _hasUnsavedSizes = true;
}

void TextureSizeCache::save() {
    const Pondrel::Device& device = Pondrel::device();
    if (!_hasUnsavedSizes || (device.isConsole() && !device.isSimulator())) return;
    Json file = Json::object();
    for (const auto& [path, size] : _sizes) {
        file[path] = {{"width", size.width}, {"height", size.height}};
    }
    // A failed write leaves the flag set, so the next save tries again.
    _hasUnsavedSizes =
        !Pondrel::files().write({fileName, engine::Root::Documents}, json::write(file));
}

void TextureSizeCache::removeFile() {
    // Sizes in memory stay, so get goes on answering from them.
    Pondrel::files().remove({fileName, engine::Root::Documents});
}

} // namespace adventure
