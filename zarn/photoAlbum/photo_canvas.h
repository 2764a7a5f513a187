#pragma once

#include "zarn/camera/photo_store.h"
#include "zarn/photoAlbum/album_config.h"
#include "zarn/photoAlbum/drawing.h"
#include "zarn/ui/button.h"

namespace adventure {

/// A photo enlarged over the blurred stage, for the player to write on. It takes all of the
/// pointer's input for as long as it lives.
class PhotoCanvas {
public:
    PhotoCanvas(PhotoID id, const AlbumConfig& config);

    bool input(const PointerInput& input);
    /// Keeps it on top, and out from under any card at the top of the screen.
    void update();

    /// Saves the drawing, brings the album back and shrinks away.
    void close();
    /// Saves the drawing and goes at once, for when the player leaves the stage.
    void dismiss();
    bool isGone() const { return !_visual; }

private:
    enum class State { Opening, Idle, Drawing, PressedOutside, Closing };

    /// Where the photo lies and how large it is: as large as the room below the cards allows.
    struct Placing {
        Point centre{};
        double scale = 1;
        friend bool operator==(const Placing&, const Placing&) = default;
    };
    Placing placing() const;

    void addButton(const std::string& name, double side, Callback action,
                   const AlbumConfig& config);
    void onLoad();
    void beginStroke(Point point);
    void continueStroke(const PointerInput& input);
    void draw(Point point);
    void clear();
    void showNotes(int index);
    void saveNotes();
    void stopEditing();
    void remove();

    PhotoID _id;
    double _canvasSize;
    Owned<engine::Group> _visual;
    Handle<engine::Shape> _photo;
    Drawing _drawing;
    ui::ButtonSet _buttonSet;
    std::vector<std::unique_ptr<ui::Button>> _buttons;
    State _state = State::Opening;
    Placing _placing;
    /// The pointer's moves in the current stroke.
    int _moves = 0;
    int _editIndex = 1;
    bool _hasUnsavedInk = false;
    Owner _owner;
    Owner _animation;
};

} // namespace adventure
