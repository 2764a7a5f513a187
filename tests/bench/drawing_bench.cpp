/*
 * Measures what a frame costs with one picture, a furnished room or a filtered room on the
 * display. Each benchmark builds its own Scenery and hands run a change to make before every tick.
 * The drawn counter then tells how many of those ticks led to a drawn frame.
 */
#include "engine/display/display.h"
#include "engine/render/image_codec.h"
#include "tests/bench/per_frame.h"
#include "tests/support/test_engine.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>

// Frames at 1280x720.

namespace {

using namespace engine;
using test::perFrame;

Bitmap patternedPicture(int width, int height, std::uint8_t alpha) {
    Bitmap bitmap = Bitmap::blank(width, height);
    for (std::size_t i = 0; i < bitmap.bytes.size(); ++i) {
        // Every fourth byte is alpha. The others add 0, 40 or 80 by channel to a step that grows
        // by one each 400 bytes and wraps at 90, so the sum never passes 169. Byte 805 is channel
        // 1 at step 2, which gives 42.
        bitmap.bytes[i] = i % 4 == 3 ? alpha : static_cast<std::uint8_t>(i % 4 * 40 + i / 400 % 90);
    }
    return bitmap;
}

/// A display that starts with one full-screen picture on it.
class Scenery : public test::TestEngine {
public:
    Scenery() {
        // Both pictures must be written before newImageRect asks for them by name.
        resources.write("room.jpg",
                        *encodeImage(patternedPicture(1920, 1080, 255), ImageFormat::Jpeg));
        resources.write("prop.png",
                        *encodeImage(patternedPicture(200, 200, 200), ImageFormat::Png));
        const Screen& screen = display.screen();
        display.newImageRect(room, "room.jpg", screen.contentSize())->setPosition(screen.centre());
    }

    /// Adds what a busy room has: twenty overlays, buttons and a caption.
    void furnish() {
        for (int i = 0; i < 20; ++i) {
            // Four rows in turn, each picture 25 further right: number 5 lands at x 165 and y 115.
            display.newImageRect(room, "prop.png", {60, 60})
                ->setPosition({40.0 + i * 25, 60.0 + i % 4 * 55});
        }
        // These shapes, the bar and the caption are not put in room, so an effect set on room does
        // not apply to them.
        for (int i = 0; i < 5; ++i) display.newCircle({}, {30.0 + i * 40, 20}, 15)->strokeWidth = 1;
        display.newRoundedRect({}, {284, 295}, {400, 30}, 6)->setFillColour(Rgba::grey(0, 0.6));
        display.newText({}, {.text = "The hatch will not move until the pressure is equal.",
                             .position = {284, 295}});
    }

    /// Times ticks that each draw if they must, and counts how many did.
    void run(benchmark::State& state, const Callback& change) {
        // One frame is drawn and finished before the loop, which keeps first-time work out of the
        // timing and out of the count.
        engine().draw();
        glFinish();
        const auto drawnBefore = display.statistics().framesDrawn;
        for ([[maybe_unused]] auto frame : state) {
            change();
            tick();
            // Drawing calls may return before the work is done; glFinish waits for it, so that the
            // frame's time includes it.
            if (engine().draw()) glFinish();
        }
        const auto drawn = static_cast<double>(display.statistics().framesDrawn - drawnBefore);
        // The counter is divided by the iterations: 1 means that every tick drew, and 0 that none
        // did.
        state.counters["drawn"] = {drawn, benchmark::Counter::kAvgIterations};
    }

    void runWithMovingPointer(benchmark::State& state) {
        const auto pointer = display.newCircle({}, {0, 100}, 4);
        // Wraps from 499 to 0, so the pointer keeps moving however many iterations run.
        run(state, [&] { pointer->x = std::fmod(pointer->x + 1, 500); });
    }

    Display& display = engine().display();
    // Must stay declared after display, which its initialiser uses; both are ready before the
    // constructor's body runs.
    Handle<Group> room = display.newGroup();
};

void floorOfOnePictureRedrawn(benchmark::State& state) {
    Scenery scenery;
    // Nothing changes here, so the invalidation is what asks for each redraw.
    scenery.run(state, [&] { scenery.display.invalidate(); });
}

void unchangedRoom(benchmark::State& state) {
    Scenery scenery;
    scenery.furnish();
    scenery.run(state, [] {});
}

void roomUnderMovingPointer(benchmark::State& state) {
    Scenery scenery;
    scenery.furnish();
    scenery.runWithMovingPointer(state);
}

void filteredRoomUnderMovingPointer(benchmark::State& state, const Effect& effect) {
    Scenery scenery;
    scenery.furnish();
    scenery.room->effect = effect;
    scenery.runWithMovingPointer(state);
}

BENCHMARK(floorOfOnePictureRedrawn)->Apply(perFrame);
BENCHMARK(unchangedRoom)->Apply(perFrame);
BENCHMARK(roomUnderMovingPointer)->Apply(perFrame);
BENCHMARK_CAPTURE(filteredRoomUnderMovingPointer, blur, {"blurGaussian", {{"blurSize", 20}}})
    ->Apply(perFrame);
BENCHMARK_CAPTURE(filteredRoomUnderMovingPointer, sepia, {"sepia"})->Apply(perFrame);
BENCHMARK_CAPTURE(filteredRoomUnderMovingPointer, pixelate, {"pixelate"})->Apply(perFrame);

} // namespace
