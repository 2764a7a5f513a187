/*
 * Owns the display tree and the services its objects share, and runs the tick. A tick advances the
 * effects and then the animated objects, and only afterwards forgets and frees the removed ones.
 * That order matters because the animated list holds bare pointers.
 */
#include "engine/display/scene.h"

#include "engine/base/diagnostics.h"
#include "engine/files/files.h"

namespace engine {

Scene::Scene(Files& files, Diagnostics& diagnostics, Screen screen)
    : files(files), diagnostics(diagnostics), screen(std::move(screen)),
      pictures(files, diagnostics), fonts(files, diagnostics), effects(diagnostics),
      _root(std::make_shared<Group>(*this)) {}

// Handles may outlive the display, and must then lead to inert objects.
Scene::~Scene() {
    // The member is already null while remove() runs, and the old root stays alive until the
    // statement ends.
    std::exchange(_root, nullptr)->remove();
}

Transform Scene::toPixels() const {
    return Transform::onto(screen.viewport()) * Transform::onto(screen.bounds()).inverse();
}

void Scene::draw(const Canvas& canvas, const Bounds& area) const {
    const Canvas content = canvas.clipped(area);
    // The backdrop is opaque whatever alpha the background colour has.
    content.draw({.area = area, .colour = background.withAlpha(1)});
    if (_root->isVisible) _root->draw(content);
}

FilePath Scene::variantOf(const FilePath& path) const {
    const std::size_t extensionLength =
        std::filesystem::path(path.name).extension().native().size();
    for (const std::string& suffix : screen.suffixesToTry()) {
        FilePath variant = path;
        variant.name.insert(path.name.size() - extensionLength, suffix);
        if (files.exists(variant)) return variant;
    }
    return path;
}

PictureCache::Shared Scene::load(const FilePath& path) {
    auto picture = pictures.open(path);
    if (picture) {
        pictures.preload(picture);
    } else {
        diagnostics.reportMissing("picture", path.name);
    }
    return picture;
}

void Scene::update() {
    effects.advance();
    // Loops over a copy, as an advance may add objects and reallocate the list; those added start
    // at the next tick.
    for (DisplayObject* object : std::vector(_animated)) {
        if (!object->isRemoved()) object->advance();
    }
    std::erase_if(_animated, [](const auto& object) { return object->isRemoved(); });
    // The member is emptied before the old objects are destroyed, so a destructor that retires
    // another object does not touch the list being freed.
    std::exchange(_retired, {});
    pictures.age();
}

void Scene::setKeyboardFocus(const Handle<TextEntry>& entry) {
    // A listener may change the handle that was passed, or move the focus again; the copy keeps
    // the one that was asked for.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const Handle<TextEntry> wanted = entry;
    if (wanted == _keyboardFocus) return;
    if (const auto previous = std::exchange(_keyboardFocus, wanted)) previous->setFocused(false);
    // If the previous entry's listener has moved the focus elsewhere, the second test keeps this
    // entry from being told that it has it.
    if (wanted && wanted == _keyboardFocus) wanted->setFocused(true);
}

Handle<TextEntry> Scene::keyboardFocus() const {
    return _keyboardFocus ? _keyboardFocus : Handle<TextEntry>{};
}

} // namespace engine
