/*
 * Ties the scene, renderer, touch routing and busy indicator together behind one interface.
 * Objects are made through make, which places them and puts them in the tree; each frame, update
 * advances the state and draw turns the tree into a Layer, which goes to the window only if it
 * differs from the last one drawn. Input goes to the touch router or to the text entry that has
 * the keyboard focus. Makers that need a picture return an empty handle when it cannot be loaded,
 * so callers must check.
 */
#include "engine/display/display.h"

#include "engine/base/diagnostics.h"
#include "engine/display/activity_indicator.h"
#include "engine/display/outline.h"
#include "engine/display/particles.h"
#include "engine/display/photographer.h"
#include "engine/display/scene.h"
#include "engine/display/touch_router.h"
#include "engine/render/image_codec.h"
#include "engine/render/renderer.h"

#include <numeric>

namespace engine {
namespace {

// Walks depth first, a parent before its children. A hidden or fully transparent object ends the
// walk there, so its whole subtree is left out.
void collectVisibleTexts(const Handle<DisplayObject>& object, std::vector<Handle<Text>>& texts) {
    if (!object->isVisible || !(object->alpha > 0)) return;
    if (const auto text = object.as<Text>(); text && !text->text().empty()) texts.push_back(text);
    if (const auto group = object.as<Group>()) {
        for (const auto& child : group->children()) collectVisibleTexts(child, texts);
    }
}

/// The frames of a sequence that a sheet has; all of the sheet's when that leaves none.
std::vector<int> framesWithin(std::vector<int> frames, std::size_t count) {
    // Frames count from 1. With four frames in the sheet, {0, 2, 5, 2} becomes {2, 2}, and {9}
    // becomes {1, 2, 3, 4}.
    std::erase_if(frames, [=](int frame) { return frame < 1 || std::cmp_greater(frame, count); });
    if (frames.empty()) {
        frames.resize(count);
        std::iota(frames.begin(), frames.end(), 1);
    }
    return frames;
}

} // namespace

// The order of the members matters: scene comes first because renderer, photographer and touches
// are built from it, and it is destroyed after them.
struct Display::Parts {
    Parts(Files& files, Diagnostics& diagnostics, Screen screen)
        : scene(files, diagnostics, std::move(screen)), renderer(scene.pictures, diagnostics) {}

    // Builds the frame afresh in pixels, while the scene and the indicator draw in content units
    // through the toPixels transform. The indicator is drawn last so that it lies over the scene.
    Layer wholeScreen() const {
        const Size pixels = scene.screen.pixelSize();
        Layer layer{{0, 0, pixels.width, pixels.height}, {}};
        const Canvas canvas(layer, scene.toPixels());
        scene.draw(canvas, scene.screen.bounds());
        activityIndicator.draw(canvas, scene.screen.bounds());
        return layer;
    }

    Scene scene;
    Renderer renderer;
    Photographer photographer{scene, renderer};
    TouchRouter touches{scene.root()};
    ActivityIndicator activityIndicator;
    std::optional<Layer> lastFrame;
    std::uint64_t framesDrawn = 0;
    std::uint32_t emittersMade = 0;
};

Display::Display(Files& files, Diagnostics& diagnostics, ContentLayout layout, Size pixelSize)
    : _parts(std::make_unique<Parts>(files, diagnostics, Screen(std::move(layout), pixelSize))) {}

// Defined here because deleting Parts needs its complete type.
Display::~Display() = default;

void Display::resize(Size pixelSize, std::optional<Bounds> safePixels) {
    _parts->scene.screen.resize(pixelSize, safePixels);
}

void Display::update() {
    _parts->activityIndicator.advance();
    _parts->scene.update();
}

bool Display::draw() {
    Layer frame = _parts->wholeScreen();
    // An empty lastFrame equals no frame, so the first draw, and the one after invalidate, always
    // reaches the window.
    if (frame == _parts->lastFrame) return false;
    _parts->renderer.drawToWindow(frame, _parts->scene.effects.seconds());
    // Kept only once drawn: if drawToWindow throws, the same frame is tried again next time.
    _parts->lastFrame = std::move(frame);
    ++_parts->framesDrawn;
    return true;
}

void Display::invalidate() {
    _parts->lastFrame.reset();
}

bool Display::dispatch(const TouchEvent& event) {
    // A touch that was under way when the indicator came up must still be able to end.
    const bool isHeldBack =
        _parts->activityIndicator.isShown && event.phase == TouchEvent::Phase::Began;
    // A touch held back counts as handled, so the caller does not pass it on to anything else.
    return isHeldBack || _parts->touches.dispatch(event);
}

bool Display::dispatch(const TapEvent& event) {
    // A tap has no later phase to wait for, so the indicator swallows every one.
    return _parts->activityIndicator.isShown || _parts->touches.dispatch(event);
}

bool Display::dispatch(const KeyEvent& event) {
    const auto entry = keyboardFocus();
    // Only key presses of player 0 count, and only while an entry has the focus; anything else is
    // reported as unhandled.
    if (!entry || !event.isDown || event.playerNumber != 0) return false;
    if (!event.isCtrlDown || event.keyName != "v") return entry->press(event.keyName);
    // Ctrl+V counts as handled even when no clipboard reader is set.
    if (readClipboard) entry->type(readClipboard());
    return true;
}

void Display::type(std::string_view text) {
    if (const auto entry = keyboardFocus()) entry->type(text);
}

Display::Statistics Display::statistics() const {
    // framesDrawn counts the frames that draw sent to the window, not the calls to draw that found
    // nothing changed.
    return {.framesDrawn = _parts->framesDrawn,
            .texturesMade = _parts->renderer.texturesMade(),
            .pictureBytes = _parts->scene.pictures.bytes(),
            .textureBytes = _parts->renderer.textureBytes()};
}

void Display::setPictureBudget(std::size_t bytes) {
    _parts->scene.pictures.setBudget(bytes);
}

std::string Display::rendererName() const {
    return _parts->renderer.name();
}

std::vector<Handle<Text>> Display::visibleTexts() const {
    std::vector<Handle<Text>> texts;
    collectVisibleTexts(root(), texts);
    return texts;
}

const Screen& Display::screen() const {
    return _parts->scene.screen;
}

Handle<Group> Display::root() const {
    return _parts->scene.root();
}

void Display::setBackground(Rgba colour) {
    _parts->scene.background = colour;
}

template <typename Object, typename... Arguments>
Handle<Object> Display::make(Parent parent, Point position, Arguments&&... arguments) {
    // The scene goes to the constructor ahead of the caller's arguments, so every type made here
    // must take it first.
    const auto object =
        std::make_shared<Object>(_parts->scene, std::forward<Arguments>(arguments)...);
    object->setPosition(position);
    // An empty parent, or one whose _wasMade is false, is replaced by the root, so a new object
    // always lands in the tree.
    const bool hasParent = parent != Handle<Group>{} && parent->_wasMade;
    (hasParent ? parent : root())->insert(Handle<Object>(object));
    return object;
}

Handle<Group> Display::newGroup(Parent parent) {
    return make<Group>(parent, {});
}

Handle<Snapshot> Display::newSnapshot(Parent parent, Size size) {
    return make<Snapshot>(parent, {}, size);
}

Handle<Shape> Display::newRect(Parent parent, Point centre, Size size) {
    return make<Shape>(parent, centre, size);
}

Handle<Shape> Display::newRoundedRect(Parent parent, Point centre, Size size, double cornerRadius) {
    return make<Shape>(parent, centre, size, cornerRadius);
}

Handle<Shape> Display::newCircle(Parent parent, Point centre, double radius) {
    // A circle is a square with fully round corners: radius 10 gives 20 by 20.
    return make<Shape>(parent, centre, Size{2 * radius, 2 * radius}, Shape::fullyRound);
}

Handle<Shape> Display::newPolygon(Parent parent, Point centre, std::vector<Point> vertices) {
    return make<Shape>(parent, centre, std::move(vertices));
}

Handle<Line> Display::newLine(Parent parent, std::vector<Point> points) {
    // The line is positioned at its first point, which must be read before the points are moved
    // away. Without points it sits at a default Point.
    const Point start = points.empty() ? Point{} : points.front();
    return make<Line>(parent, start, std::move(points));
}

Handle<Shape> Display::newImage(Parent parent, const FilePath& path) {
    const FilePath file = localised(path);
    // The object takes its size from the picture, so this loads the named file itself and not what
    // variantOf would choose.
    const auto picture = _parts->scene.load(file);
    return picture ? make<Shape>(parent, {}, picture->size, file, picture) : Handle<Shape>{};
}

Handle<Shape> Display::newImageRect(Parent parent, const FilePath& path, Size size) {
    const FilePath file = localised(path);
    // The size comes from the caller, so a picture from another variant of the file does not
    // change how large the object is.
    const auto picture = _parts->scene.load(_parts->scene.variantOf(file));
    return picture ? make<Shape>(parent, {}, size, file, picture) : Handle<Shape>{};
}

Handle<Sprite> Display::newSprite(Parent parent, ImageSheet sheet, SpriteSequence sequence) {
    Scene& scene = _parts->scene;
    const FilePath file = localised(sheet.path);
    // Frames that are given in pixels fit only the very file that they were measured on.
    const auto picture = scene.load(sheet.contentSize ? scene.variantOf(file) : file);
    if (!picture) return {};
    if (sheet.frames.empty()) {
        scene.diagnostics.reportMissing("frames of", file.name);
        return {};
    }
    // Without a content size the frames are in pixels of the picture, so the picture's own size
    // stands in.
    sheet.contentSize = sheet.contentSize.value_or(picture->size);
    // The sheet has at least one frame by now, so the sequence cannot end up empty.
    sequence.frames = framesWithin(std::move(sequence.frames), sheet.frames.size());
    return make<Sprite>(parent, {}, std::move(sheet), picture, std::move(sequence));
}

Handle<Text> Display::newText(Parent parent, TextOptions options) {
    if (localiseText) localiseText(options);
    // Reading position beside std::move is fine: make takes the position by value, and options is
    // not moved from until inside make.
    return make<Text>(parent, options.position, std::move(options));
}

Handle<TextEntry> Display::newTextField(Parent parent, Point centre, Size size) {
    return make<TextEntry>(parent, centre, size, TextEntry::Lines::One);
}

Handle<TextEntry> Display::newTextBox(Parent parent, Point centre, Size size) {
    return make<TextEntry>(parent, centre, size, TextEntry::Lines::Many);
}

Handle<Emitter> Display::newEmitter(Parent parent, const Json& description) {
    // The number goes up even when the texture then fails to load, so a failed attempt does not
    // pass its number on to the next emitter.
    const auto system = std::make_shared<ParticleSystem>(description, ++_parts->emittersMade);
    const std::string& file = system->textureFileName();
    const auto picture = file.empty() ? nullptr : _parts->scene.load(_parts->scene.variantOf(file));
    // A description without a texture name is accepted and gives an emitter with no picture; a
    // name that cannot be loaded gives an empty handle.
    if (!picture && !file.empty()) return {};
    return make<Emitter>(parent, {}, system, picture);
}

std::optional<Size> Display::imageSize(const FilePath& path) {
    const auto picture = _parts->scene.pictures.open(path);
    return picture ? std::optional(picture->size) : std::nullopt;
}

void Display::unload(const FilePath& path) {
    Scene& scene = _parts->scene;
    // Resolves the path in the same two steps as newImageRect, so that it reaches the picture
    // loaded there. preload does the same.
    scene.pictures.unload(scene.variantOf(localised(path)));
}

void Display::preload(const FilePath& path) {
    Scene& scene = _parts->scene;
    if (const auto picture = scene.pictures.open(scene.variantOf(localised(path)))) {
        scene.pictures.preload(picture);
    }
}

std::vector<Point> Display::traceOutline(const FilePath& path, double coarseness) {
    const auto picture = _parts->scene.pictures.open(path);
    const auto pixels = picture ? decodeImage(picture->file) : std::nullopt;
    // The qualifier is needed because this member hides the free function of the same name. A file
    // that cannot be opened or decoded gives no points.
    return pixels ? engine::traceOutline(*pixels, coarseness) : std::vector<Point>{};
}

void Display::defineKernel(Kernel kernel) {
    _parts->scene.effects.define(std::move(kernel));
}

bool Display::hasKernel(const std::string& name) const {
    return _parts->scene.effects.has(name);
}

Handle<Shape> Display::capture(const Subject& subject) {
    auto photo = _parts->photographer.take(subject);
    if (!photo) return {};
    // The photo's area is in content coordinates, while newRect expects those of the parent. An
    // empty parent means the root, hence the root's conversion, which lays the image over the
    // place it was taken from.
    const auto image =
        newRect({}, root()->contentToLocal(photo->area.centre()), photo->area.size());
    const auto texture = std::make_shared<Texture>(std::move(photo->pixels));
    _parts->renderer.keepAsDrawn(texture->shown());
    image->setFill(texture);
    return image;
}

std::optional<Bitmap> Display::capturePixels(const Subject& subject) {
    auto photo = _parts->photographer.take(subject);
    // Unlike capture, this adds no object to the display.
    return photo ? std::optional(std::move(photo->pixels)) : std::nullopt;
}

bool Display::save(const Subject& subject, const FilePath& path) {
    return _parts->photographer.save(subject, path);
}

Bitmap Display::screenshot() {
    Layer layer = _parts->wholeScreen();
    // When the viewport does not fill the window, a black rectangle is put at the front of the
    // list, so that it lies beneath the scene and shows only around it. Neither lastFrame nor
    // framesDrawn changes, so a screenshot does not affect the next draw.
    if (_parts->scene.screen.viewport() != layer.window) {
        const DrawCommand bars{.area = layer.window, .colour = black, .clip = layer.window};
        layer.commands.insert(layer.commands.begin(), bars);
    }
    return _parts->renderer.drawToBitmap(layer, _parts->scene.effects.seconds());
}

void Display::setTouchFocus(const Handle<DisplayObject>& object, int touchId) {
    _parts->touches.setFocus(object, touchId);
}

void Display::setKeyboardFocus(const Handle<TextEntry>& entry) {
    _parts->scene.setKeyboardFocus(entry);
}

Handle<TextEntry> Display::keyboardFocus() const {
    return _parts->scene.keyboardFocus();
}

void Display::showActivityIndicator(bool isShown) {
    _parts->activityIndicator.isShown = isShown;
}

void Display::setSystemFont(std::string font) {
    _parts->scene.fonts.setSystemFont(std::move(font));
}

FilePath Display::localised(const FilePath& path) const {
    // Without a localiseImage function the path is used as it is.
    return localiseImage ? localiseImage(path) : path;
}

} // namespace engine
