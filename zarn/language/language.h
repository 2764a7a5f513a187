#pragma once

#include "engine/base/owner.h"
#include "engine/display/text.h"
#include "engine/files/file_path.h"

#include <string_view>
#include <vector>

namespace adventure {

/// Sets up the translation tables. While it lives, every new text is translated and every new
/// picture is swapped for its variant in the current language, if it has one.
class Language {
public:
    Language();
    ~Language();
    void postInit();

    /// The text without its bars, in the language of `code` or else the current one. The arguments
    /// fill its "<>" slots in turn.
    std::string translate(std::string_view text, std::string_view code = {},
                          const std::vector<std::string>& arguments = {}) const;
    /// "images/sign.png" becomes "images/de_sign.png" when that file exists.
    engine::FilePath localisedImage(const engine::FilePath& path) const;
    engine::TextOptions localisedText(engine::TextOptions options) const;

    void set(const std::string& code);
    std::string get() const;

private:
    engine::Owner _owner;
};

} // namespace adventure
