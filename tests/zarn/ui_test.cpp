/*
 * Feeds pointer input straight into a button and a scroll bar and checks what they claim,
 * highlight and report.
 */
#include "zarn/ui/ui.h"

#include "tests/driver/test_game.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace adventure;
using enum Pondrel::ButtonState;

TEST(SmallWidgets, AButtonKeepsItsPressUntilTheReleaseAndMayBeDestroyedByIt) {
    TestGame game;
    ui::ButtonSet set;
    std::string released;
    std::unique_ptr<ui::Button> button;
    button = ui::newButton({.id = "pen",
                            .width = 20,
                            .height = 20,
                            .group = &set,
                            .onRelease = [&](const std::string& id) {
                                // The id is read after the button is gone, so the widget must keep
                                // it alive until the callback returns.
                                button.reset();
                                released = id;
                            }});
    const auto other = ui::newButton({.width = 20, .height = 20, .group = &set, .x = 100});
    other->highlight();

    button->disable();
    EXPECT_FALSE(button->input({.phase = JustPressed}));
    button->enable();
    EXPECT_TRUE(button->input({.position = {10, 10}}));
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_TRUE(button->input({.phase = JustPressed}));
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_FALSE(other->isHighlighted());
    // Far outside the button, yet it still counts, because the press is held until the release.
    EXPECT_TRUE(button->input({.position = {300, 0}, .phase = JustReleased}));
    EXPECT_EQ(released, "pen");
    // The destroyed button has left the set; only the other one remains.
    EXPECT_EQ(set.size(), 1U);
}

TEST(SmallWidgets, AScrollBarReportsMovesWithinItsRange) {
    TestGame game;
    std::vector<double> values;
    const auto bar = ui::newScrollBar({.width = 10,
                                       .height = 100,
                                       .onMove = [&](double value) { values.push_back(value); },
                                       .y = 50});
    EXPECT_TRUE(bar->input({.position = {0, 10}, .phase = JustPressed}));
    for (const double y : {25, 400, -30}) EXPECT_TRUE(bar->input({.position = {80, y}}));
    EXPECT_TRUE(bar->input({.position = {80, 0}, .phase = JustReleased}));
    EXPECT_FALSE(bar->input({.position = {80, 50}}));
    // The bar is 100 high and centred on 50, so y 25 gives -0.25; 400 and -30 lie beyond its ends
    // and give -1 and 0. Press and release report nothing.
    EXPECT_EQ(values, (std::vector{-0.25, -1.0, 0.0}));
}

} // namespace
} // namespace test
