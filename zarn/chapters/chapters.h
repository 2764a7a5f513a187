#pragma once

#include "zarn/flags/flag.h"

#include <optional>
#include <string>
#include <vector>

namespace adventure {

/// What a chapter's title card says.
struct Chapter {
    std::optional<std::string> title{};
    std::string quote{};
    /// Empty when the quote has no author.
    std::string author{};
};

/// Knows which chapter of the story is being played, and moves it on through a title card.
/// Chapter 0 is the prologue, and the one after the last is the epilogue.
class Chapters {
public:
    static constexpr std::string_view cardStageName = "newChapter";
    static constexpr std::string_view cardStageID = "zarn-assets-stages-newChapter";
    /// While this is set the map, album, inventory, hints and camera refuse to work.
    static constexpr Flag<bool> showingChapterScreen{cardStageName, "showingChapterScreen"};
    static constexpr Flag<bool> isChangingChapter{"isChangingChapter"};

    Chapters();

    int getCurrent() const;
    void setCurrent(int number = 0);
    int getCount() const { return static_cast<int>(_chapters.size()); }

    /// Shows the next chapter's card, and then the stage.
    void next(std::string_view stageName);
    /// Shows a chapter's card, if there is such a chapter.
    void set(int number, std::optional<std::string_view> stageName = {});
    bool isChanging() const;
    /// For when a card ends, and for a slot that was saved while one was showing.
    void clearCardMarks();

    std::optional<Chapter> getQuote(int number) const;
    std::optional<Chapter> getChapterQuote(int number) const;
    const std::optional<Chapter>& getPrologueQuote() const { return _prologue; }
    const std::optional<Chapter>& getEpilogueQuote() const { return _epilogue; }
    bool hasPrologue() const { return _prologue.has_value(); }
    bool hasEpilogue() const { return _epilogue.has_value(); }

    /// Where the card leads.
    std::optional<std::string> getNextStage() const;
    void setNextStage(std::string_view stageName);

private:
    std::vector<Chapter> _chapters;
    std::optional<Chapter> _prologue;
    std::optional<Chapter> _epilogue;
};

} // namespace adventure
