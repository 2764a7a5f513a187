/*
 * Builds the developers' text by walking a table that pairs a setting with a function, and
 * appending what the function returns when its setting is on. Nothing is kept between calls, so
 * each call reads the current figures. The topics bring their own line breaks, and the loop adds
 * none.
 */
#include "zarn/hud/statistics.h"

#include "engine/audio/audio.h"
#include "engine/display/display.h"
#include "engine/engine.h"
#include "engine/system/system.h"
#include "zarn/camera/camera.h"
#include "zarn/chapters/chapters.h"
#include "zarn/core/core.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/audio/audio.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/time/time.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <fmt/format.h>

namespace adventure {
namespace {

// This is the one topic that does not begin with a line break, which suits its place at the head
// of the table. Were it moved down, its text would run on from the line before.
std::string memory() {
    // Whole-number division drops the remainder both times: 512,000,000 bytes become 500,000
    // kilobytes and show as 500 MB.
    const std::size_t kilobytes = platform().system().memoryUsed() / 1024;
    return fmt::format("System Memory: {} MB \nTexture Memory: {:.3f} Mb", kilobytes / 1000,
                       static_cast<double>(display().statistics().textureBytes) / 1e6);
}

std::string frameRate() {
    return fmt::format("\nFPS: {}", static_cast<int>(Pondrel::time().fps()));
}

std::string channels() {
    int busy = 0;
    // Channels count from 1, so the last number is included. The count asks the platform about
    // each channel, while the names below come from the audio library's own list, so the two need
    // not agree.
    for (int channel = 1; channel <= engine::Audio::channelCount; ++channel) {
        if (platform().audio().isChannelActive(channel)) ++busy;
    }
    std::string text = fmt::format("\nChannels: {} - ", busy);
    for (const auto& [channel, sound] : Pondrel::audio().activeChannels()) {
        text += fmt::format("{} ( {:.2f} ) ", sound, platform().audio().volume(channel));
    }
    return text;
}

std::string photos() {
    return fmt::format("\nPhotos: {}", zarn->camera().count());
}

std::string items() {
    return fmt::format("\n Inventory Items: {}", zarn->inventory().countItems());
}

std::string stage() {
    const Stage* stage = zarn->theatre().getCurrentStage();
    // Between stages the topic yields an empty string, so its line disappears altogether.
    if (!stage) return {};
    const auto [ms, frames] = stage->getBuildTime();
    return fmt::format("\nStage: {} - Props: {} - Build Time: {} ms ( {:.1f} f )", stage->getID(),
                       stage->countProps(), ms, frames);
}

std::string chapter() {
    return fmt::format("\n Chapter: {}", zarn->chapters().getCurrent());
}

std::string screen() {
    const auto& screen = display().screen();
    // The cast cuts off the fraction instead of rounding, so a scale of 1.5 shows as 1.
    const auto whole = [](double value) { return static_cast<int>(value); };
    return fmt::format("\n Image Suffix: {} - Scale: {} - Width: {} ( {} ) - Height: {} ( {} )",
                       screen.imageSuffix().empty() ? "@1x" : screen.imageSuffix(),
                       whole(screen.pixelsPerUnit()), whole(screen.contentWidth()),
                       whole(screen.pixelSize().width), whole(screen.contentHeight()),
                       whole(screen.pixelSize().height));
}

struct Topic {
    std::string_view setting;
    std::string (*describe)();
};

// The order here is the order on screen. A new topic needs a function without arguments that
// starts its text with a line break.
constexpr Topic topics[] = {{"debugMenuMemory", memory},   {"debugMenuFPS", frameRate},
                            {"debugMenuAudio", channels},  {"debugMenuPhotos", photos},
                            {"debugMenuInventory", items}, {"debugMenuStage", stage},
                            {"debugMenuGame", chapter},    {"debugMenuScreen", screen}};

} // namespace

std::string describeStatistics() {
    std::string text;
    for (const Topic& topic : topics) {
        if (Pondrel::settings().isOn(topic.setting)) text += topic.describe();
    }
    return text;
}

} // namespace adventure
