#pragma once

#include "engine/display/group.h"
#include "zarn/messages/message.h"
#include "zarn/pointer_input.h"

#include <deque>

namespace adventure {

struct ZarnEvent;

/// The captions at the top of the screen: one at a time, each staying longer the more words it has.
class Messages {
public:
    using Message = adventure::Message;
    using Arguments = std::vector<std::string>;

    Messages();
    void update(double) { toFront(); }
    void reset() { hide(); }
    /// A press on the caption dismisses it, and those that were to follow. It takes nothing.
    bool input(const PointerInput& input);
    /// Whether the point lies on the caption.
    bool covers(Point point) const;
    /// How far down the screen the caption reaches; 0 without one.
    double bottomEdge() const;

    /// Replaces whatever is showing or waiting, unless the text is empty. The arguments fill the
    /// "<>" slots of the first caption.
    void show(std::string_view text, const Arguments& arguments = {});
    void show(const std::vector<Message>& messages, const Arguments& arguments = {});
    /// Lets the caption on screen run out, with nothing to follow it.
    void stop() { _queue.clear(); }
    void hide();
    void toFront() { _current->toFront(); }

    /// False in the pause between two captions.
    bool currentlyHasMessage() const { return static_cast<bool>(_current); }
    /// The caption on screen, as translated; empty when there is none.
    const std::string& currentText() const { return _text; }
    /// How many captions have been put on screen so far, for telling whether something spoke.
    int countShown() const { return _shown; }

private:
    void showNext(const Arguments& arguments = {});
    void createCaption();
    void removeCaption();
    void after(Duration delay, Callback callback);
    void onZarn(const ZarnEvent& event);

    std::string _font;
    double _offset = 0;

    /// The captions still to come.
    std::deque<Message> _queue;
    Owned<engine::Group> _current;
    std::string _text;
    int _shown = 0;
    Owner _owner;
};

} // namespace adventure
