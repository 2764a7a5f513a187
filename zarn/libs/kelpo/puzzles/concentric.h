#pragma once

#include "zarn/libs/kelpo/puzzle.h"

namespace kelpo {

/// Rings inside one another, to be touched in order. There is one attempt.
class ConcentricPuzzle : public Puzzle {
public:
    ConcentricPuzzle(ConcentricEntry entry, Setting setting);

private:
    void onTouch(const engine::TouchEvent& touch) override;
    bool isOnElement(engine::Point point) const override { return ringAt(point).has_value(); }
    std::optional<int> ringAt(engine::Point point) const;
    void select(int number);

    ConcentricEntry _entry;
    std::vector<Group> _rings;
    std::vector<int> _entered;
};

} // namespace kelpo
