#include "engine/display/display.h"
#include "engine/files/files.h"
#include "tests/bench/per_frame.h"
#include "tests/driver/test_game.h"
#include "zarn/camera/camera.h"
#include "zarn/core/core.h"

#include <epoxy/gl.h>

// The camera and the album in the first room of the game, at 1280x720.

namespace {

using namespace adventure;

constexpr double megabyte = 1 << 20;

class Photographer : public test::TestGame {
public:
    Photographer() { play("goto area0\nwait 500"); }

    /// The copies are links to one file, but the game cannot tell.
    void fillAlbum(int count) {
        PhotoStore& photos = zarn->camera().photos();
        const PhotoID first =
            zarn->camera().takePhoto({.hideFlash = true, .hideAnimation = true}).value();
        const auto original = engine().files().locate(photos.getPhotoPath(first)).value();
        for (int i = 1; i < count; ++i) {
            const PhotoID id = std::to_string(timeOfPhoto(first) + i);
            std::filesystem::create_hard_link(original, original.parent_path() / (id + ".png"));
            photos.addPhoto(id);
        }
    }

    void frame() {
        tick();
        if (engine().draw()) glFinish();
    }
};

void takingAPhoto(benchmark::State& state) {
    Photographer game;
    game.frame();
    for ([[maybe_unused]] auto shot : state) {
        zarn->camera().takePhoto();
        game.frame();
    }
}

/// Drags the album up and down over a distance that ten photos allow too.
void scrollingAnAlbum(benchmark::State& state) {
    constexpr int framesEachWay = 60;
    constexpr double unitsPerFrame = 5;

    Photographer game;
    game.fillAlbum(static_cast<int>(state.range(0)));
    game.frame();
    const auto bytesBefore = display().statistics().pictureBytes;
    game.play("key p\nwait 50");
    Point pointer{display().screen().centre().x, framesEachWay * unitsPerFrame + 5};
    game.pressMouse(pointer);
    game.frame();

    std::size_t mostBytes = 0;
    int frames = 0;
    for ([[maybe_unused]] auto frame : state) {
        pointer.y += frames++ / framesEachWay % 2 == 0 ? -unitsPerFrame : unitsPerFrame;
        game.moveMouse(pointer);
        if (game.engine().draw()) glFinish();
        mostBytes = std::max(mostBytes, display().statistics().pictureBytes);
    }
    state.counters["heldMB"] = static_cast<double>(mostBytes - bytesBefore) / megabyte;
}

BENCHMARK(takingAPhoto)->Apply(test::perFrame)->Iterations(20);
BENCHMARK(scrollingAnAlbum)->Arg(10)->Arg(500)->Apply(test::perFrame)->Iterations(480);

} // namespace
