/*
 * Checks how text is measured, wrapped, drawn and edited. The first group lays out short-lived
 * texts and compares their sizes or pictures with each other, so few expectations depend on the
 * exact shape of a font. The second sends typing, keys and touches to the display, which passes
 * them to the entry that has the keyboard focus. Their results are read back from the entry's
 * text, its events or its pixels.
 */
#include "tests/engine/display/display_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Texts : public DisplayFixture {
protected:
    // The text is owned by a temporary, so it lasts just long enough to be measured and does not
    // appear in later pictures.
    Size measure(TextOptions options) {
        return Owned<Text>(display.newText({}, std::move(options)))->size();
    }

    // The position is overwritten with the middle. The scale is applied after layout, and the
    // screenshot is taken while the local owner still holds the text.
    Bitmap pictureOf(TextOptions options, double scale = 1) {
        options.position = middle;
        const Owned<Text> text = display.newText({}, std::move(options));
        text->setScale(scale);
        return display.screenshot();
    }

    // Blackens the pixels whose centres lie outside the area, then sums the red of the rest. An
    // area from 40 to 60 thus takes columns 40 to 59.
    static double inkIn(const Bitmap& bitmap, const Bounds& area) {
        return total(
            bitmapOf(bitmap.width, bitmap.height,
                     [&](int x, int y) {
                         return area.contains({x + 0.5, y + 0.5}) ? bitmap.pixel(x, y) : black;
                     }),
            &Rgba::r);
    }
};

TEST_F(Texts, AreKernedAndGrowEvenlyWithTheirSize) {
    EXPECT_LT(measure({"AV"}).width, measure({"A"}).width + measure({"V"}).width - 0.3);
    // A tenfold font size must give a tenfold width almost exactly, which rounding each letter to
    // whole pixels would spoil.
    EXPECT_NEAR(measure({.text = "Größe €", .fontSize = 7.3}).width * 10,
                measure({.text = "Größe €", .fontSize = 73}).width, 1e-6);
}

TEST_F(Texts, AreMeasuredAsSoonAsTheyChange) {
    const auto text = display.newText({}, {""});
    // An empty text has no width but keeps the height of one line.
    const double line = text->height();
    EXPECT_EQ(text->width(), 0);
    // The pair \r\n counts as one break and the next \n as another, so there are three lines with
    // an empty one in the middle.
    text->setText("one\r\n\nthree");
    EXPECT_EQ(text->size(), (Size{measure({"three"}).width, 3 * line}));
}

TEST_F(Texts, WrapAtSpacesAndInsideWordsThatAreTooLong) {
    const Size two = measure({"mm mm"});
    // The first width just fits, and one unit less forces a break. The run of spaces is swallowed
    // where the line breaks. Nine letters go four, four and one to a line, and a width of 1 still
    // takes one letter per line.
    const struct {
        const char* text;
        double width;
        int lines;
    } cases[] = {{"mm mm", two.width, 1},
                 {"mm mm", two.width - 1, 2},
                 {"mm mm    mm mm", two.width, 2},
                 {"mmmmmmmmm", two.width, 3},
                 {"mm", 1, 2}};
    for (const auto& [text, width, lines] : cases) {
        // With a width given, the size reports that width and not the width of the letters.
        EXPECT_EQ(measure({.text = text, .width = width}), (Size{width, lines * two.height}))
            << text;
    }
}

TEST_F(Texts, AreAlignedInTheirBoxAndCutOffBelowIt) {
    for (const auto& [align, left] :
         {std::pair{Align::Left, 0.0}, {Align::Centre, 40.0}, {Align::Right, 80.0}}) {
        const Bitmap shown =
            pictureOf({.text = "HH\nHH\nHH", .width = 100, .height = 20, .align = align});
        // Without this, a blank picture would pass the next check as 0 equal to 0.
        EXPECT_GT(total(shown, &Rgba::r), 50);
        // The box spans y from 40 to 60, so ink from the lines that do not fit would fall outside
        // this area.
        EXPECT_EQ(inkIn(shown, {left, 40, left + 20, 61}), total(shown, &Rgba::r));
    }
}

TEST_F(Texts, AreAsSharpWhenLaidOutLargeAndScaledDown) {
    const Bitmap direct = pictureOf({.text = "Hatch 7", .fontSize = 15});
    // Size 120 scaled by 0.125 is 15 again, and the pictures must match pixel for pixel.
    EXPECT_EQ(pictureOf({.text = "Hatch 7", .fontSize = 120}, 0.125), direct);
    EXPECT_GT(total(direct, [](Rgba pixel) { return pixel.r > 0.95; }), 30);
}

TEST_F(Texts, TakeTheirFontFromTheResourcesOrTheMachine) {
    // The copy throws if the machine lacks this font, which fails the test.
    std::filesystem::copy("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
                          resources.path() / "own.ttf");
    const Size mono = measure({.text = "iii", .font = "own.ttf"});
    EXPECT_NE(mono, measure({"iii"}));
    EXPECT_EQ(mono, measure({.text = "iii", .font = "DejaVuSansMono"}));
    // A text that names no font now uses this one.
    display.setSystemFont("DejaVuSansMono.ttf");
    EXPECT_EQ(mono, measure({"iii"}));
    EXPECT_THAT(diagnostics.missing(), ElementsAre());
}

TEST_F(Texts, StayReadableWithABadFontOrBadBytes) {
    // The length is given because the content starts with a zero byte, where a plain C string
    // would end.
    resources.write("bad.ttf", std::string("\0\1\0\0 and no more of a font", 26));
    EXPECT_EQ(pictureOf({.text = "safe", .font = "bad.ttf"}), pictureOf({"safe"}));
    EXPECT_EQ(pictureOf({.text = "safe", .font = "absent.ttf"}), pictureOf({"safe"}));
    // Each font is listed once, and in alphabetical order, though the bad one was used first.
    EXPECT_THAT(diagnostics.missing(), ElementsAre("font absent.ttf", "font bad.ttf"));
    // A byte that is not valid UTF-8 is drawn as the replacement character.
    EXPECT_EQ(pictureOf({"a\xFFz"}), pictureOf({"a\uFFFDz"}));
    EXPECT_EQ(measure({.text = "\u2603", .font = "OpenDyslexic-Regular"}).width,
              measure({"\u2603"}).width);
}

class Entry : public DisplayFixture {
protected:
    // Expects the display to report each key as handled, even one that changes nothing.
    void press(std::initializer_list<const char*> keys) {
        for (const char* key : keys) EXPECT_TRUE(display.dispatch(KeyEvent{key, true})) << key;
    }
};

TEST_F(Entry, EditsWholeCharactersAtTheCaretAndPastes) {
    const auto field = display.newTextField({}, middle, {80, 20});
    // Nothing has the focus yet, so this text must be lost.
    display.type("unheard");
    display.setKeyboardFocus(field);
    display.type("naïve €😀");
    // The caret steps before the emoji and deletes the euro sign. At the start, deleting back does
    // nothing and deleting forward takes the n, then the caret moves past the a.
    press({"left", "deleteBack", "home", "deleteBack", "deleteForward", "right"});
    // A single-line field drops the line break, so 12 is pasted after the a.
    display.readClipboard = [] { return "1\r\n2"; };
    display.dispatch(KeyEvent{.keyName = "v", .isDown = true, .isCtrlDown = true});
    EXPECT_EQ(field->text(), "a12ïve 😀");
    // A letter key is claimed while typing, but escape is left for others to use.
    EXPECT_TRUE(display.dispatch(KeyEvent{"i", true}));
    EXPECT_FALSE(display.dispatch(KeyEvent{"escape", true}));
}

TEST_F(Entry, ABoxTakesNewLines) {
    const auto box = display.newTextBox({}, middle, {80, 60});
    display.setKeyboardFocus(box);
    display.type("11");
    press({"enter"});
    display.type("2");
    // From behind the 2, the caret goes up to just behind the first 1.
    press({"up"});
    display.type("-");
    EXPECT_EQ(box->text(), "1-1\n2");
}

TEST_F(Entry, TakesTheFocusWhenTouchedAndMayBeRemovedByItsListener) {
    using enum TextEntryEvent::Phase;
    std::vector<TextEntryEvent::Phase> phases;
    const auto field = display.newTextField({}, middle, {80, 20});
    field->userInput.listen(owner, [&](const TextEntryEvent& event) {
        phases.push_back(event.phase);
        if (event.phase == Submitted) field->remove();
    });
    display.dispatch(TouchEvent{.position = middle});
    display.setKeyboardFocus({});
    display.setKeyboardFocus(field);
    display.type("x");
    press({"enter"});
    tick();
    // Touching begins the first edit and clearing the focus ends it. After Submitted no Ended
    // follows, because the listener has removed the field.
    EXPECT_THAT(phases, ElementsAre(Began, Ended, Began, Editing, Submitted));
    EXPECT_FALSE(display.keyboardFocus());
}

TEST_F(Entry, KeepsALongTextInsideItsBoxWithTheEndShowing) {
    const auto field = display.newTextField({}, middle, {40, 20});
    field->setHasBackground(false);
    field->setTextColour(red);
    // The spaces separate the last H from the rest, so it alone should be in view.
    field->setText(std::string(30, 'H') + std::string(20, ' ') + "H");
    const Bitmap shown = display.screenshot();
    const Bitmap inside = display.capturePixels({Bounds{55, 40, 70, 60}}).value();
    EXPECT_GT(total(inside, &Rgba::r), 10);
    // The strip holds the right end of the box; equal sums mean that no letter shows to its left
    // or outside the box.
    EXPECT_NEAR(total(shown, &Rgba::r), total(inside, &Rgba::r), 0.01);
}

} // namespace
} // namespace engine
