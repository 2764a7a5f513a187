#pragma once

#include "engine/display/effects.h"
#include "engine/display/screen.h"
#include "engine/display/text_entry.h"
#include "engine/render/picture_cache.h"
#include "engine/text/font_library.h"

namespace engine {

/// The display tree and what its objects share. Only the display's own classes see it.
class Scene {
public:
    Scene(Files& files, Diagnostics& diagnostics, Screen screen);
    ~Scene();

    Files& files;
    Diagnostics& diagnostics;
    Screen screen;
    PictureCache pictures;
    FontLibrary fonts;
    Effects effects;
    Rgba background = black;

    const std::shared_ptr<Group>& root() const { return _root; }
    /// From content coordinates to the screen's pixels.
    Transform toPixels() const;
    /// Draws what lies in `area` of the background and the tree, in content coordinates.
    void draw(const Canvas& canvas, const Bounds& area) const;

    /// The file of a picture that suits the screen best; the plain one when there is none.
    FilePath variantOf(const FilePath& path) const;
    /// Opens exactly that file and starts decoding it. Null, and reported, when it cannot be used.
    PictureCache::Shared load(const FilePath& path);

    /// Has the object advanced at every tick from now on.
    void animate(DisplayObject& object) { _animated.push_back(&object); }
    /// Keeps a removed object until the end of the tick, as one of its calls may still be running.
    void retire(std::shared_ptr<DisplayObject> object) { _retired.push_back(std::move(object)); }
    void update();

    void setKeyboardFocus(const Handle<TextEntry>& entry);
    Handle<TextEntry> keyboardFocus() const;

private:
    std::shared_ptr<Group> _root;
    /// Removed ones are taken out before they are freed.
    std::vector<DisplayObject*> _animated;
    std::vector<std::shared_ptr<DisplayObject>> _retired;
    Handle<TextEntry> _keyboardFocus;
};

} // namespace engine
