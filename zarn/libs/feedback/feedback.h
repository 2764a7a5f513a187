#pragma once

#include "engine/input/events.h"
#include "zarn/libs/web/outbox.h"

#include <vector>

namespace Pondrel {

class FeedbackPanel;

/// A panel in which a tester types a remark and rates the game, for the web service. It does
/// nothing until `init`.
class Feedback {
public:
    /// Gives an object whose members are added to the report.
    using Context = std::function<engine::Json()>;

    struct Params {
        std::string apiUrl{};
        Context onFeedback{};
        /// The keys that open and close the panel.
        std::vector<std::string> activationKeys{"f12"};
        int buttonCount = 5;
        engine::Duration timeout = 30s;
    };

    Feedback();
    ~Feedback();

    /// Builds the panel, closed, and posts the remarks that earlier runs could not deliver.
    void init(Params params);
    /// Stops listening for keys.
    void destroy() { _owner.cancelAll(); }

    /// True when the key closed the panel.
    bool key(const engine::KeyEvent& event);
    void open();
    /// Sends what was typed, with the rating button's number from 1 at the left, and closes.
    /// False when the remark could not be kept in a file until it is delivered.
    bool submit(int buttonIndex);
    void close();
    bool isOpen() const;
    /// Keeps the panel in front of everything else.
    void update();

    void disable() { _isDisabled = true; }
    void enable() { _isDisabled = false; }
    bool isDisabled() const { return _isDisabled; }

    void setAPIUrl(std::string address) { _outbox.address = std::move(address); }
    const std::string& getAPIUrl() const { return _outbox.address; }
    void setCallback(Context context) { _context = std::move(context); }
    const Context& getCallback() const { return _context; }

private:
    void userInput(const std::string& text);
    void setRemark(const std::string& text);

    Outbox _outbox{".feedback"};
    Context _context;
    std::vector<std::string> _activationKeys;
    std::unique_ptr<FeedbackPanel> _panel;
    /// The remark as it stood before the latest input.
    std::string _typed;
    std::optional<std::string> _captureName;
    bool _isDisabled = false;
    engine::Owner _owner;
};

Feedback& feedback();

} // namespace Pondrel
