#pragma once

#include "engine/display/group.h"
#include "zarn/photoAlbum/album_config.h"
#include "zarn/pointer_input.h"
#include "zarn/zarn_event.h"

namespace Pondrel {
struct ButtonEvent;
}

namespace adventure {

namespace ui {
class ScrollBar;
}
class GridScroller;
class PhotoCanvas;
class PhotoGrid;

/// The panel that shows the slot's photos, and the keeper of the canvas on which one is drawn on.
/// While it is closed it holds no pictures.
class PhotoAlbum {
public:
    /// Where its points of interest are registered.
    static constexpr std::string_view section = "photoAlbum";

    PhotoAlbum();
    ~PhotoAlbum();
    void postInit() { close(); }
    void update(double dt);
    void reset();
    bool input(const PointerInput& input);
    bool tap(const engine::TapEvent& event);
    void button(const Pondrel::ButtonEvent& event);

    /// It shows from the next tick, so that the click that opens it cannot land on it.
    void open();
    void close();
    bool isOpen() const { return isVisible(); }
    /// Lays the photos out again, keeping the scroll position. With none left, it closes.
    void refresh();
    bool pointInScrollArea(Point point) const;

    /// These change nothing but whether it is drawn.
    void show() { _visual->isVisible = true; }
    void hide() { _visual->isVisible = false; }
    bool isVisible() const { return _visual->isVisible; }

    void openCanvas(const std::string& photoID);
    void closeCanvas();
    bool hasCanvas() const { return _canvas != nullptr; }

private:
    void onZarn(const ZarnEvent& event);
    void layOutPanel();
    void refreshSoon();
    bool opensOnScroll() const;

    AlbumConfig _config = AlbumConfig::read();
    Owned<engine::Group> _visual;
    Owned<engine::DisplayObject> _back;
    Handle<engine::Group> _gridParent;
    /// The part of the screen in which thumbnails can be seen.
    Bounds _window;
    std::unique_ptr<PhotoGrid> _grid;
    std::unique_ptr<GridScroller> _scroller;
    std::unique_ptr<ui::ScrollBar> _scrollBar;
    std::unique_ptr<PhotoCanvas> _canvas;
    /// Set while it is closed for a photo.
    bool _wasOpen = false;
    Owner _owner;
    /// Owns the delayed opening and layout, which closing calls off.
    Owner _pending;
};

} // namespace adventure
