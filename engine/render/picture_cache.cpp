/*
 * Opens picture files, has them decoded and turns the pixels into textures on first use. One map
 * finds the picture last read from a path without keeping it alive; the other owns the decodings
 * and textures, keyed by the picture's address. Use within a tick goes through admit, which stamps
 * the entry; makeRoom then evicts by oldest stamp but spares those of the current tick.
 */
#include "engine/render/picture_cache.h"

#include "engine/base/diagnostics.h"
#include "engine/base/log.h"
#include "engine/files/files.h"
#include "engine/render/image_codec.h"

#include <malloc.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::uintmax_t longestFile = std::uintmax_t{64} << 20U;
/// Blocks of at least this size are given mappings of their own.
constexpr int ownMappingFrom = 1 << 20;

// Known from the measured size before anything is decoded: 1000 by 500 comes to 2,000,000 bytes.
std::size_t pixelBytes(const Picture& picture) {
    return static_cast<std::size_t>(picture.size.width * picture.size.height) * 4;
}

} // namespace

PictureCache::PictureCache(Files& files, Diagnostics& diagnostics)
    : _files(files), _diagnostics(diagnostics) {
    // Pixels come and go by the megabyte with each stage. Left to itself the allocator soon takes
    // such blocks from its heap, where what a stage frees stays in the process; mapped on their
    // own, they go back to the system when they are dropped.
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
}

PictureCache::Shared PictureCache::open(const FilePath& path) {
    // Taken before the file is read, so a change in between shows up as another version at the
    // next open.
    const auto version = versionOf(path);
    if (!version) return nullptr;
    if (const auto known = _opened.find(path); known != _opened.end()) {
        auto picture = known->second.picture.lock();
        if (picture && known->second.version == *version) return picture;
    }

    // The length is checked first, so that a file over the limit is not read at all.
    auto file = version->length <= longestFile ? _files.read(path) : std::nullopt;
    const auto size = file ? measureImage(*file) : std::nullopt;
    if (!size) {
        logWarning("The picture {} is damaged or too large.", path.name);
        return nullptr;
    }
    auto picture = std::make_shared<const Picture>(Picture{path.name, std::move(*file), *size});
    // Entries whose picture is gone are swept out here, or the map would grow with each new path.
    std::erase_if(_opened, [](const auto& entry) { return entry.second.picture.expired(); });
    _opened[path] = {*version, picture};
    return picture;
}

void PictureCache::preload(const Shared& picture) {
    // A resident is only stamped as used, which needs no room.
    if (_residents.contains(picture)) {
        admit(picture);
    } else if (makeRoom(pixelBytes(*picture))) {
        _decoders.add(admit(picture).decoding, DecoderPool::Urgency::Soon);
    }
}

void PictureCache::hurry(const Shared& picture) {
    // Once the texture is made, or the picture has proved damaged, there is no decoding left and
    // this only renews the stamp.
    if (const auto& decoding = admit(picture).decoding) {
        _decoders.add(decoding, DecoderPool::Urgency::Now);
    }
}

void PictureCache::unload(const FilePath& path) {
    if (const auto known = _opened.find(path); known != _opened.end()) {
        // Only the resident goes. As long as somebody holds the picture and its file is unchanged,
        // open still returns the same one.
        _residents.erase(known->second.picture.lock());
    }
}

GlTexture* PictureCache::texture(const Shared& picture) {
    Resident& resident = admit(picture);
    // Taking the decoding out means it is finished once: a damaged picture is reported once, and
    // later calls return null quietly while the entry stays. The local pointer keeps the pixels
    // alive until they are in the texture.
    if (const auto decoding = std::exchange(resident.decoding, nullptr)) {
        const auto& [pixels, isOpaque] = decoding->finish();
        if (!pixels) {
            _diagnostics.reportMissing("picture", picture->name);
            return nullptr;
        }
        resident.texture = std::make_unique<GlTexture>(
            pixels->width, pixels->height, GlTexture::Format::Rgba, pixels->bytes.data());
        resident.texture->isOpaque = isOpaque;
    }
    return resident.texture.get();
}

void PictureCache::age() {
    const auto isFresh = [this](const auto& entry) { return entry.second.lastUsed == _tick; };
    // While nothing is drawn nothing is touched, and what is on the screen must not look unused.
    if (std::ranges::none_of(_residents, isFresh)) return;
    // Must come before the tick advances, as afterwards nothing would count as in use and what is
    // on the screen could be dropped.
    makeRoom(0);
    ++_tick;
}

std::size_t PictureCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [picture, resident] : _residents) {
        // The pixels are charged in full from the moment a decoding exists, and the texture takes
        // their place later.
        total += picture->file.size() + (resident.decoding ? pixelBytes(*picture) : 0);
    }
    return total + textureBytes();
}

std::size_t PictureCache::textureBytes() const {
    std::size_t total = 0;
    for (const auto& [picture, resident] : _residents) {
        if (resident.texture) total += resident.texture->bytes();
    }
    return total;
}

std::optional<PictureCache::Version> PictureCache::versionOf(const FilePath& path) const {
    const auto place = _files.locate(path);
    if (!place) return std::nullopt;
    std::error_code error;
    const auto length = std::filesystem::file_size(*place, error);
    if (error) return std::nullopt;
    return Version{_files.revision(path), std::filesystem::last_write_time(*place, error), length};
}

// Other entries may come and go without moving this one in the map, so the reference holds until
// the entry itself is erased.
PictureCache::Resident& PictureCache::admit(const Shared& picture) {
    const auto [entry, isNew] = _residents.try_emplace(picture);
    if (isNew) entry->second.decoding = std::make_shared<Decoding>(picture);
    entry->second.lastUsed = _tick;
    return entry->second;
}

bool PictureCache::makeRoom(std::size_t extra) {
    while (bytes() + extra > _budget) {
        const auto oldest = std::ranges::min_element(
            _residents, {}, [](const auto& entry) { return entry.second.lastUsed; });
        // If even the oldest was used in this tick, so were all the others. What was dropped
        // before this point stays dropped.
        if (oldest == _residents.end() || oldest->second.lastUsed == _tick) return false;
        _residents.erase(oldest);
    }
    return true;
}

} // namespace engine
