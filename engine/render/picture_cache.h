#pragma once

#include "engine/files/file_path.h"
#include "engine/render/decoder_pool.h"
#include "engine/render/gl_texture.h"

#include <filesystem>
#include <map>

namespace engine {

class Diagnostics;
class Files;

/// Reads picture files and keeps the pixels of those used last, up to a budget. Drawing waits for
/// what it needs, so what is shown never depends on how fast the decoding threads are.
class PictureCache {
public:
    using Shared = std::shared_ptr<const Picture>;

    static constexpr std::size_t defaultBudget = std::size_t{128} << 20U;

    PictureCache(Files& files, Diagnostics& diagnostics);

    /// The file as it is now. Null when it is absent; null and a log line when it is unusable.
    Shared open(const FilePath& path);
    /// Starts decoding, if the budget has room.
    void preload(const Shared& picture);
    /// Starts decoding ahead of everything else, whatever the budget says.
    void hurry(const Shared& picture);
    /// Drops the pixels. Whatever still shows the picture has it decoded again.
    void unload(const FilePath& path);
    /// Null when the picture turns out to be damaged.
    GlTexture* texture(const Shared& picture);

    /// Ends a tick: what was used in it may be dropped from now on.
    void age();
    /// What one tick shows is kept even when that alone is over the budget.
    void setBudget(std::size_t bytes) { _budget = bytes; }
    std::size_t bytes() const;
    std::size_t textureBytes() const;

private:
    struct Version {
        std::uint64_t revision = 0;
        std::filesystem::file_time_type written{};
        std::uintmax_t length = 0;

        friend bool operator==(const Version&, const Version&) = default;
    };
    struct Opened {
        Version version{};
        std::weak_ptr<const Picture> picture{};
    };
    /// Being decoded, then a texture; neither when the picture is damaged.
    struct Resident {
        std::shared_ptr<Decoding> decoding{};
        std::unique_ptr<GlTexture> texture{};
        std::uint64_t lastUsed = 0;
    };

    std::optional<Version> versionOf(const FilePath& path) const;
    Resident& admit(const Shared& picture);
    /// Drops the longest unused until `extra` more bytes fit; false when they cannot.
    bool makeRoom(std::size_t extra);

    Files& _files;
    Diagnostics& _diagnostics;
    std::map<FilePath, Opened> _opened;
    std::map<Shared, Resident> _residents;
    std::size_t _budget = defaultBudget;
    std::uint64_t _tick = 0;
    DecoderPool _decoders;
};

} // namespace engine
