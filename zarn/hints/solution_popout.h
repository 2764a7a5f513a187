#pragma once

namespace adventure {

struct HintStep;

/// Lays a step's solution picture over the stage, on a sheet of paper, as a free-roaming flyer.
void popOutSolution(const HintStep& step, double scale);

} // namespace adventure
