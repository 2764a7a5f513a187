#pragma once

#include "engine/display/display.h"

namespace engine {

class Renderer;

/// Takes pictures of objects and of parts of the screen.
class Photographer {
public:
    struct Photo {
        Bitmap pixels{};
        /// What it shows, in content coordinates.
        Bounds area{};
    };

    Photographer(Scene& scene, Renderer& renderer) : _scene(scene), _renderer(renderer) {}

    /// Nothing when the subject is gone, covers no pixel or is absurdly large.
    std::optional<Photo> take(const Display::Subject& subject) const;
    bool save(const Display::Subject& subject, const FilePath& path) const;

private:
    Scene& _scene;
    Renderer& _renderer;
};

} // namespace engine
