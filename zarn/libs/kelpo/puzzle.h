#pragma once

#include "engine/audio/audio.h"
#include "engine/display/group.h"
#include "engine/display/shape.h"
#include "zarn/libs/kelpo/config.h"
#include "zarn/libs/kelpo/puzzle_list.h"

namespace kelpo {

/// What the splash's puzzles share: a frame around some elements, three sounds, a timer that fails
/// an idle player, and an ending that hands the screen back. The first outcome is final.
class Puzzle {
public:
    struct Setting {
        engine::Handle<engine::Group> parent;
        Config config;
        /// The puzzle's place in the list.
        int index = 1;
        engine::Callback onHandOver;
    };

    virtual ~Puzzle() = default;

    void open();
    bool isOpen() const { return _visual->isVisible; }

protected:
    using Group = engine::Handle<engine::Group>;
    using Shape = engine::Handle<engine::Shape>;

    /// The side of a grid's element, and the gap between two.
    static constexpr double elementSize = 20;
    static constexpr double elementGap = 10;

    explicit Puzzle(Setting setting);

    /// A touch that began on an element, for as long as there is no outcome.
    virtual void onTouch(const engine::TouchEvent& touch) = 0;
    /// Whether a touch that begins at the point begins on an element; others are ignored.
    virtual bool isOnElement(engine::Point point) const = 0;

    void onComplete();
    void onFail();
    void judge(bool isRight) { isRight ? onComplete() : onFail(); }
    void playSelectSound() const;
    /// Fails the puzzle unless it is touched in time; by default, the splash's idle time.
    void failUnlessTouched(std::optional<engine::Duration> time = {});

    const Group& content() const { return _content; }
    /// Draws a black shape over its shadow, in a group of their own. `make` is called twice.
    Group newMark(const Group& parent, const std::function<Shape(const Group&)>& make,
                  double extraOffset = 0) const;
    Group newBar(const Group& parent, engine::Size size, engine::Point centre = {},
                 double angle = 0) const;
    Group newDot(const Group& parent, double radius) const;
    Group newOutline(const Group& parent, bool isCircle, double size, double strokeWidth,
                     double extraOffset = 0) const;
    /// Lays out empty outlines row by row, and frames them.
    std::vector<Group> newGrid(GridSize size, bool isCircle = false);
    void createBorder(engine::Size size);

    /// Whether a point lies in the circle that fits the element's width.
    static bool isUnder(const Group& element, engine::Point point);
    /// The index of the grid's element under a point.
    static std::optional<std::size_t> elementAt(const std::vector<Group>& grid,
                                                engine::Point point);

private:
    void end(const engine::SoundHandle& sound);

    Setting _setting;
    engine::Owned<engine::Group> _visual;
    Group _content;
    engine::SoundHandle _onCompleteSound;
    engine::SoundHandle _onFailSound;
    engine::SoundHandle _onSelectSound;
    bool _hasEnded = false;
    engine::Owner _failTimer;
};

/// The puzzle of the entry's type, hidden until it is opened.
std::unique_ptr<Puzzle> makePuzzle(const PuzzleEntry& entry, Puzzle::Setting setting);

} // namespace kelpo
