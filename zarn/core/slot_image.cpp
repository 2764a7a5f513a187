#include "zarn/core/slot_image.h"

#include "zarn/core/core.h"
#include "zarn/flags/flags.h"

namespace adventure {

std::optional<engine::FilePath> slotImage(int slot) {
    const std::string name = zarn->flags().get(slotImageFlag, slot).value_or("");
    const std::string prefix = Slot(slot).name + "-";
    if (!name.starts_with(prefix)) return std::nullopt;

    const auto afterTime = name.find_first_not_of("0123456789", prefix.size());
    if (afterTime == prefix.size() || afterTime == std::string::npos) return std::nullopt;
    const std::string extension = name.substr(afterTime);
    if (extension != ".jpg" && extension != ".png") return std::nullopt;
    return engine::FilePath(name, engine::Root::Documents);
}

} // namespace adventure
