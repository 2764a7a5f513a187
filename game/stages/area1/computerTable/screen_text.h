#pragma once

#include "game/stages/area1/computerTable/computer/flags.h"
#include "game/stages/area1/punchMachine/flags.h"
#include "zarn/libs/settings/settings.h"

#include <algorithm>
#include <string>

namespace game::area1 {

/// How the dyslexic font, which is larger, is fitted into the lock's boxes.
struct DyslexicFit {
    double scale = 1;
    /// In content units.
    double raise = 0;
};

/// The computer's lock as it was left, on each "number" label by its `index`.
inline void showDigits(const PropList& numbers, DyslexicFit fit) {
    const auto code = zarn->flags().get(currentCode).value_or(firstCode);
    const bool isDyslexic = Pondrel::settings().isOn("accessibilityOpenDyslexicFontEnabled");
    for (Prop& number : numbers) {
        auto& label = number.as<Label>();
        const int place = std::clamp(number.index(), 1, int(code.size())) - 1;
        label.setText(std::to_string(code[place]));
        if (isDyslexic) {
            label.setSize(label.getSize() * fit.scale);
            label.setPosition({label.getX(), label.getY() - fit.raise});
        }
    }
}

/// The slice of survey that each drive's disk gives, on the "code" props by their `index`.
inline void showDiskCodes(const PropList& codes, bool isShowing) {
    const auto disks = zarn->flags().get(currentDisks).value_or(std::array<int, 6>{});
    for (Prop& code : codes) {
        const int drive = code.index();
        const int disk = drive >= 1 && drive <= int(disks.size()) ? disks[drive - 1] : 0;
        code.setVisible(isShowing && disk != 0);
        if (disk != 0) code.as<States>().setState(disk);
    }
}

/// Whether slot `index`, from 1, has a hole in it.
inline bool isPunched(const CardSlots& slots, int index) {
    return index >= 1 && index <= int(slots.size()) && slots[index - 1];
}

} // namespace game::area1
