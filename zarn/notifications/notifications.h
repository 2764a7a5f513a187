#pragma once

#include "engine/display/group.h"
#include "zarn/flags/flag.h"
#include "zarn/pointer_input.h"

#include <set>
#include <vector>

namespace adventure {

class Notification;
struct CardRecord;
struct ZarnEvent;

/// The layer of cards that stack at the top of the screen: those of notifications.cfg, and the
/// camera tutorial. Each is shown at most once in a slot.
class Notifications {
public:
    static constexpr Flag<std::set<std::string>> shownCards{"notifications-shownNotifications"};
    static constexpr Flag<std::set<std::string>> clearedCards{"notifications-clearedNotifications"};

    Notifications();
    ~Notifications();

    /// Starts afresh with the configured cards.
    void onLoad();
    /// The same, and the slot forgets which cards it has seen.
    void reset();
    /// Keeps the cards on top, and moves them down for as long as a caption needs the room.
    void update(double dt);
    /// Calling it again adds no card twice.
    void setUpCameraTutorial();

    /// False when a card has that id already.
    bool add(CardRecord record);
    Notification* get(std::string_view id) const;
    bool remove(std::string_view id);
    void clear(std::string_view id);
    int getVisibleCount() const;
    /// The lowest that the visible cards reach once they have slid in, below a caption's room;
    /// nothing while none is visible. The panels open below it.
    std::optional<double> bottomEdge() const;
    void nudgeDown();
    void nudgeUp();

    bool input(const PointerInput& input);
    /// Whether a click here would be taken before it reached the stage.
    bool covers(Point point) const;

    void toFront() { _visual->toFront(); }
    void show() { _visual->isVisible = true; }
    void hide() { _visual->isVisible = false; }
    bool isVisible() const { return _visual->isVisible; }

    /// How long a card takes over any slide.
    Duration clearSpeed() const { return _clearSpeed; }
    const std::string& font() const { return _font; }

private:
    void onZarn(const ZarnEvent& event);

    std::vector<CardRecord> _configured;
    std::optional<std::vector<std::string>> _tutorialStages;
    Duration _clearSpeed = 500ms;
    std::string _font;

    Owned<engine::Group> _visual;
    /// Inside the layer, so that hiding it for a photo leaves the layer's own visibility alone.
    Handle<engine::Group> _cards;
    std::vector<std::shared_ptr<Notification>> _queue;
    Owner _owner;
};

} // namespace adventure
