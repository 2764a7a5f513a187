/*
 * Makes the script of a module at its first loan and hands the same one to later stages, keeping
 * the latest borrowing stage alive beside it.
 */
#include "zarn/theatre/shared_scripts.h"

#include "zarn/core/core.h"
#include "zarn/stage/script_registry.h"
#include "zarn/stage/stage.h"

namespace adventure {

std::shared_ptr<StageScript> SharedScripts::lend(const std::string& modulePath, Stage& stage) {
    // The entry stays even when no script could be made, and the next loan tries again.
    Loan& loan = _loans[modulePath];
    if (!loan.script) loan.script = zarn->scripts().makeStageScript(modulePath);
    if (loan.stage) platform().retire(loan.stage);
    if (loan.script) loan.stage = stage.shared_from_this();
    return loan.script;
}

StageScript* SharedScripts::find(std::string_view modulePath) const {
    const auto found = _loans.find(modulePath);
    return found == _loans.end() ? nullptr : found->second.script.get();
}

} // namespace adventure
