#pragma once

#include "zarn/camera/photo_store.h"
#include "zarn/photoAlbum/album_config.h"
#include "zarn/ui/button.h"

namespace adventure {

/// One photo in the album, on its card, with its stamps and the buttons that edit it, delete it
/// and pop it out. It holds the photo's pixels only while it is on the screen.
class PhotoThumbnail {
public:
    PhotoThumbnail(PhotoID id, const Handle<engine::Group>& parent, Point centre, Size size,
                   const AlbumConfig& config);
    ~PhotoThumbnail();

    const PhotoID& photoID() const { return _id; }
    bool contains(Point point) const;
    /// A button that is released may close the album, and so destroy this thumbnail.
    bool input(const PointerInput& input);
    /// Develops or clears it, as it comes and goes.
    void update();

private:
    bool isOnScreen() const;
    void develop();
    void clear();
    void addButton(const std::string& name, double side, double x, void (*action)(const PhotoID&));
    void addStamps();

    PhotoID _id;
    Size _size;
    Owned<engine::Group> _visual;
    Handle<engine::DisplayObject> _card;
    Handle<engine::Group> _layers;
    /// The files that are showing; none until it is developed.
    std::vector<engine::FilePath> _developed;
    std::vector<std::unique_ptr<ui::Button>> _buttons;
};

} // namespace adventure
