#include "engine/display/display.h"
#include "engine/files/files.h"
#include "tests/bench/per_frame.h"
#include "tests/driver/test_game.h"
#include "zarn/camera/camera.h"
#include "zarn/core/core.h"
#include "zarn/photoAlbum/photo_album.h"

#include <epoxy/gl.h>

#include <chrono>
#include <map>

// The camera and the album in the first room of the game, at 1280x720.

namespace {

using namespace adventure;
using Clock = std::chrono::steady_clock;

constexpr double megabyte = 1 << 20;
/// What the album is compared with.
constexpr int smallAlbum = 10;

/// Of each size of album: a frame's time in milliseconds, and the picture memory that it held.
struct Scrolled {
    double frameMs = 0;
    double heldMB = 0;
};
std::map<int, Scrolled> scrolled;

class Photographer : public test::TestGame {
public:
    /// Past the tutorial's question and Tamsel's first words, with the camera in hand.
    Photographer() {
        play("goto area0\nclick text:\"No\"\nsettle\nexpect item cameraAndPhotoAlbum");
    }

    /// The copies are links to one file, but the game cannot tell.
    bool fillAlbum(int count) {
        PhotoStore& photos = zarn->camera().photos();
        const auto first = zarn->camera().takePhoto({.hideFlash = true, .hideAnimation = true});
        if (!first) return false;
        const auto original = engine().files().locate(photos.getPhotoPath(*first)).value();
        for (int i = 1; i < count; ++i) {
            const PhotoID id = std::to_string(timeOfPhoto(*first) + i);
            std::filesystem::create_hard_link(original, original.parent_path() / (id + ".png"));
            photos.addPhoto(id);
        }
        return true;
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
        if (!zarn->camera().takePhoto({.hideFlash = true, .hideAnimation = true})) {
            return state.SkipWithError("the camera would not take a photo");
        }
        game.frame();
    }
}

/// Drags the album up and down over a distance that ten photos allow too.
void scrollingAnAlbum(benchmark::State& state) {
    constexpr int framesEachWay = 60;
    constexpr double unitsPerFrame = 5;
    const int count = static_cast<int>(state.range(0));

    Photographer game;
    if (!game.fillAlbum(count)) return state.SkipWithError("the camera would not take a photo");
    game.frame();
    const auto bytesBefore = display().statistics().pictureBytes;
    game.play("key p\nwait 50");
    if (!zarn->photoAlbum().isOpen()) return state.SkipWithError("the album did not open");
    Point pointer{display().screen().centre().x, framesEachWay * unitsPerFrame + 5};
    game.pressMouse(pointer);
    game.frame();

    std::size_t mostBytes = 0;
    int frames = 0;
    Clock::duration spent{};
    for ([[maybe_unused]] auto frame : state) {
        const auto start = Clock::now();
        pointer.y += frames++ / framesEachWay % 2 == 0 ? -unitsPerFrame : unitsPerFrame;
        game.moveMouse(pointer);
        if (game.engine().draw()) glFinish();
        spent += Clock::now() - start;
        mostBytes = std::max(mostBytes, display().statistics().pictureBytes);
    }

    const Scrolled here{.frameMs =
                            std::chrono::duration<double, std::milli>(spent).count() / frames,
                        .heldMB = static_cast<double>(mostBytes - bytesBefore) / megabyte};
    scrolled[count] = here;
    state.counters["heldMB"] = here.heldMB;
    if (const auto small = scrolled.find(smallAlbum);
        small != scrolled.end() && count != smallAlbum) {
        // What an album of this size costs against one of ten photos.
        state.counters["frameVs10"] = here.frameMs / small->second.frameMs;
        state.counters["heldVs10"] = here.heldMB / small->second.heldMB;
    }
}

BENCHMARK(takingAPhoto)->Apply(test::perFrame)->Iterations(20);
BENCHMARK(scrollingAnAlbum)->Arg(smallAlbum)->Arg(500)->Apply(test::perFrame)->Iterations(480);

} // namespace
