/*
 * Holds the chapter texts from the configuration and, in the flags, the current number and the
 * stage that follows the card. set() stores these and has the theatre show the card, whose script
 * then asks for them back. Number 0 is the prologue, 1 up to the count are chapters, and anything
 * above is the epilogue.
 */
#include "zarn/chapters/chapters.h"

#include "zarn/config.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/theatre/theatre.h"

namespace adventure {
namespace {

namespace json = engine::json;

constexpr Flag<int> currentChapter{"currentChapter"};
constexpr Flag<std::string> stageAfterChapter{"stageAfterChapter"};

std::optional<Chapter> readChapter(const Json& record) {
    if (!record.is_object()) return std::nullopt;
    Chapter chapter;
    json::read(record, "title", chapter.title);
    json::read(record, "quote", chapter.quote);
    json::read(record, "author", chapter.author);
    return chapter;
}

} // namespace

Chapters::Chapters() {
    const Json config = readConfig("chapters");
    for (const Json& record : json::elements(json::at(config, "chapters"))) {
        // A record that is not an object still takes its place as a blank chapter, so that the
        // numbers of those after it do not shift.
        _chapters.push_back(readChapter(record).value_or(Chapter{}));
    }
    _prologue = readChapter(json::at(config, "prologue"));
    _epilogue = readChapter(json::at(config, "epilogue"));
}

void Chapters::clearCardMarks() {
    for (const auto& mark : {isChangingChapter, showingChapterScreen}) {
        if (zarn->flags().isSet(mark)) zarn->flags().set(mark, false);
    }
}

int Chapters::getCurrent() const {
    // With no stored number this is 0, so next() then leads to chapter 1.
    return zarn->flags().get(currentChapter.within(0, getCount() + 1)).value_or(0);
}

void Chapters::setCurrent(int number) {
    zarn->flags().set(currentChapter, number);
}

void Chapters::next(std::string_view stageName) {
    set(getCurrent() + 1, stageName);
}

void Chapters::set(int number, std::optional<std::string_view> stageName) {
    // The stage is stored even when the call then stops: with 5 chapters and no epilogue, set(6)
    // changes the next stage but neither changes the number nor shows a card.
    if (stageName) setNextStage(*stageName);
    if (number > getCount() && !hasEpilogue()) return;
    setCurrent(number);
    zarn->theatre().showChapterCard();
}

bool Chapters::isChanging() const {
    return zarn->flags().isSet(isChangingChapter);
}

std::optional<Chapter> Chapters::getQuote(int number) const {
    if (number == 0) return _prologue;
    return number > getCount() ? _epilogue : getChapterQuote(number);
}

std::optional<Chapter> Chapters::getChapterQuote(int number) const {
    if (number < 1 || number > getCount()) return std::nullopt;
    return _chapters[static_cast<std::size_t>(number - 1)];
}

std::optional<std::string> Chapters::getNextStage() const {
    const Theatre& theatre = zarn->theatre();
    auto stored = zarn->flags().get(stageAfterChapter);
    if (stored && theatre.stageFileExists(theatre.getStagePath(*stored))) return stored;
    // A stored stage whose file is gone is reported, and the theatre's first stage takes its
    // place.
    if (stored) platform().diagnostics().reportMissing("stage", *stored);
    return theatre.getFirstStage();
}

void Chapters::setNextStage(std::string_view stageName) {
    zarn->flags().set(stageAfterChapter, std::string(stageName));
}

} // namespace adventure
