/*
 * Takes a slot's thumbnail and finds it again through a flag that holds its file name. The name is
 * built from the slot and the time in takeSlotImage(), and slotImage() accepts just that pattern,
 * so the two must change together.
 */
#include "zarn/core/slot_image.h"

#include "engine/display/display.h"
#include "engine/files/files.h"
#include "engine/time/clock.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/libs/device/device.h"
#include "zarn/stage/stage.h"

namespace adventure {
namespace {

constexpr double thumbnailScale = 0.25;

bool saveThumbnail(Stage& stage, const engine::FilePath& file) {
    if (Pondrel::device().isConsole()) {
        // The console can only capture by writing the file itself.
        const Owned<engine::Shape> picture = stage.effects().capture(
            {.fileName = file.name, .baseDir = engine::Root::Documents, .scale = thumbnailScale});
        // The returned picture serves only to tell whether the capture worked.
        return static_cast<bool>(picture);
    }
    const Owned<engine::Shape> picture = stage.effects().capture();
    picture->setPosition(display().screen().centre());
    picture->setScale(thumbnailScale);
    return picture && display().save({picture}, file);
}

} // namespace

std::optional<engine::FilePath> slotImage(int slot) {
    const std::string name = zarn->flags().get(slotImageFlag, slot).value_or("");
    const std::string prefix = Slot(slot).name + "-";
    if (!name.starts_with(prefix)) return std::nullopt;

    // For slot 3, "slot3-1700000000.jpg" has its digits from index 6 to 15, so afterTime is 16 and
    // the rest is ".jpg". A name without digits, or with nothing after them, is refused, and so is
    // any path such as "slot3-1/a.jpg".
    const auto afterTime = name.find_first_not_of("0123456789", prefix.size());
    if (afterTime == prefix.size() || afterTime == std::string::npos) return std::nullopt;
    const std::string extension = name.substr(afterTime);
    if (extension != ".jpg" && extension != ".png") return std::nullopt;
    return engine::FilePath(name, engine::Root::Documents);
}

void takeSlotImage(Stage& stage) {
    const int slot = zarn->getCurrentSlotIndex();
    const bool isLossless = Pondrel::device().isWeb() || Pondrel::device().isConsole();
    const std::string name = Slot(slot).name + "-" + std::to_string(platform().clock().unixTime()) +
                             (isLossless ? ".png" : ".jpg");
    // The old file and the flag are left alone until the new picture is written, so a failed
    // capture keeps the previous thumbnail.
    if (!saveThumbnail(stage, {name, engine::Root::Documents})) return;

    // Two thumbnails taken within a second have the same name.
    const auto previous = slotImage(slot);
    if (previous && previous->name != name) Pondrel::files().remove(*previous);
    zarn->flags().set(slotImageFlag, name);
}

} // namespace adventure
