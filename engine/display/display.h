#pragma once

#include "engine/base/json_fwd.h"
#include "engine/display/emitter.h"
#include "engine/display/group.h"
#include "engine/display/kernel.h"
#include "engine/display/screen.h"
#include "engine/display/sprite.h"
#include "engine/display/text.h"
#include "engine/display/text_entry.h"
#include "engine/display/texture.h"

namespace engine {

class Diagnostics;
class Files;

/// The display tree: makes its objects and takes pictures of it. A new object goes on top of
/// `parent`, or of the root when that is an empty handle (`{}`), centred on its position. One that
/// cannot be made is reported and comes back as an empty handle.
class Display {
public:
    using Parent = const Handle<Group>&;

    /// An OpenGL ES 3.0 context must be current for as long as the display lives. It needs no
    /// depth, stencil or multisampling.
    Display(Files& files, Diagnostics& diagnostics, ContentLayout layout, Size pixelSize);
    ~Display();

    /// Follows the drawable's size, and the part of it that notches leave free, both in pixels.
    void resize(Size pixelSize, std::optional<Bounds> safePixels = {});
    /// Moves sprites, emitters and effects on by one tick and frees what was removed. It is the
    /// last step of a tick.
    void update();
    /// Draws into the window's back buffer, unless the picture would be the same as last time.
    /// True when it drew, and the buffers should be swapped.
    bool draw();
    /// Makes the next `draw` draw, as when the window has been uncovered.
    void invalidate();

    /// Offer an event to the objects; true when one of them handled it.
    bool dispatch(const TouchEvent& event);
    bool dispatch(const TapEvent& event);
    /// Offer a key press (repeats too) or typed text to the entry that has the keyboard focus.
    /// It edits with "deleteBack", "deleteForward", "left", "right", "up", "down", "home", "end",
    /// "enter", "numPadEnter" and Ctrl with "v", and keeps letters, digits and "space" to itself.
    bool dispatch(const KeyEvent& event);
    void type(std::string_view text);
    /// Where pasted text comes from.
    std::function<std::string()> readClipboard;

    struct Statistics {
        std::uint64_t framesDrawn = 0;
        /// Texts, written textures and intermediate pictures, each time that one had to be made.
        std::uint64_t texturesMade = 0;
        /// Pictures in memory, whether decoded or handed to OpenGL.
        std::size_t pictureBytes = 0;
        /// All that OpenGL holds: pictures, texts and intermediate pictures.
        std::size_t textureBytes = 0;
    };
    Statistics statistics() const;
    /// How much memory pictures may keep while they are not being drawn.
    void setPictureBudget(std::size_t bytes);
    /// What OpenGL calls its renderer.
    std::string rendererName() const;
    /// The texts that can be seen, from the bottom up.
    std::vector<Handle<Text>> visibleTexts() const;

    const Screen& screen() const;
    Handle<Group> root() const;
    void setBackground(Rgba colour);

    Handle<Group> newGroup(Parent parent = {});
    Handle<Snapshot> newSnapshot(Parent parent, Size size);
    Handle<Shape> newRect(Parent parent, Point centre, Size size);
    Handle<Shape> newRoundedRect(Parent parent, Point centre, Size size, double cornerRadius);
    Handle<Shape> newCircle(Parent parent, Point centre, double radius);
    /// The middle of the box around the vertices goes to `centre`.
    Handle<Shape> newPolygon(Parent parent, Point centre, std::vector<Point> vertices);
    Handle<Line> newLine(Parent parent, std::vector<Point> points);
    /// A picture at one content unit for each pixel of exactly that file.
    Handle<Shape> newImage(Parent parent, const FilePath& path);
    /// A picture at the given size, from the variant that suits the screen.
    Handle<Shape> newImageRect(Parent parent, const FilePath& path, Size size);
    Handle<Sprite> newSprite(Parent parent, ImageSheet sheet, SpriteSequence sequence = {});
    Handle<Text> newText(Parent parent, TextOptions options);
    Handle<TextEntry> newTextField(Parent parent, Point centre, Size size);
    Handle<TextEntry> newTextBox(Parent parent, Point centre, Size size);
    Handle<Emitter> newEmitter(Parent parent, const Json& description);

    /// A picture file's size in pixels, without decoding it.
    std::optional<Size> imageSize(const FilePath& path);
    /// Starts decoding a picture that will be shown soon.
    void preload(const FilePath& path);
    /// Frees the pixels of a picture that will not be shown again soon.
    void unload(const FilePath& path);
    /// The polygon around a picture's opaque pixels, in pixels from its top-left corner.
    std::vector<Point> traceOutline(const FilePath& path, double coarseness);

    void defineKernel(Kernel kernel);
    bool hasKernel(const std::string& name) const;

    /// What to take a picture of: an object alone, or all that shows in a part of the screen.
    /// Captures see every change made so far.
    struct Subject {
        std::variant<Handle<DisplayObject>, Bounds> what;
        bool includeOffscreen = false;
        /// By default the screen's own.
        std::optional<double> pixelsPerUnit{};
    };
    /// A new image of the subject on top of the root, lying exactly over it.
    Handle<Shape> capture(const Subject& subject);
    std::optional<Bitmap> capturePixels(const Subject& subject);
    /// Writes PNG or JPEG, as the file's extension says.
    [[nodiscard]] bool save(const Subject& subject, const FilePath& path);
    /// The whole screen, bars included.
    Bitmap screenshot();

    /// Sends the rest of a touch to one object, wherever it goes. An empty handle releases it.
    void setTouchFocus(const Handle<DisplayObject>& object, int touchId);
    void setKeyboardFocus(const Handle<TextEntry>& entry);
    Handle<TextEntry> keyboardFocus() const;

    void showActivityIndicator(bool isShown);
    void setSystemFont(std::string font);

    /// When set, the text and the picture of every new object pass through these first.
    std::function<void(TextOptions&)> localiseText;
    std::function<FilePath(const FilePath&)> localiseImage;

private:
    struct Parts;

    template <typename Object, typename... Arguments>
    Handle<Object> make(Parent parent, Point position, Arguments&&... arguments);
    FilePath localised(const FilePath& path) const;

    std::unique_ptr<Parts> _parts;
};

} // namespace engine
