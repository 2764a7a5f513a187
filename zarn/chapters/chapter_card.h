#pragma once

#include "zarn/chapters/chapters.h"
#include "zarn/stage/stage_script.h"

namespace adventure {

/// The script of the title card: fades a chapter's title, quote and author in and out, and then
/// leads on to the next stage.
class ChapterCard : public StageScript {
public:
    void onStageLoad() override;
    void onUpdate(double dt) override;
    void onDestroy() override;

private:
    void clearTheScreen();
    void layOut(int number, const Chapter& chapter);
    void fadeIn();
    void fadeOut();
    void lockThePlayerOut(int number);
    void letThePlayerBackIn();
    void leadOn();
    Duration timing(std::string_view key) const;

    Duration _fadeOutDelay{};
    bool _isPlayerLockedOut = false;
};

} // namespace adventure
