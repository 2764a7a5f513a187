#pragma once

#include "zarn/types.h"

#include <map>
#include <optional>
#include <string>

namespace adventure {

/// The natural sizes of pictures that have been measured, kept from one run to the next.
class TextureSizeCache {
public:
    /// Reads the copy that ships with the game, or else the player's.
    TextureSizeCache();

    std::optional<Size> get(const std::string& imagePath) const;
    /// Leaves an entry that is there alone.
    void add(const std::string& imagePath, Size size);
    /// Writes the player's copy, if there is anything new.
    void save();
    void removeFile();

private:
    std::map<std::string, Size> _sizes;
    bool _hasUnsavedSizes = false;
};

} // namespace adventure
