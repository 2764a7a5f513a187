#pragma once

#include "engine/base/owner.h"
#include "zarn/libs/terminal/command_line.h"

#include <fmt/core.h>

#include <deque>
#include <map>

namespace Pondrel {

class TerminalPanel;

/// The developers' drop-down console: named commands, and the last few lines of output. While it
/// is disabled it never opens, but still takes commands and keeps lines.
class Terminal {
public:
    struct Params {
        std::size_t historySize = 5;
        std::string toggleKey = "tab";
        double textSize = 10;
        /// The panel's share of the screen's height.
        double size = 0.35;
    };

    using Callback = std::function<void(const Arguments&)>;
    struct Command {
        Callback callback{};
        std::string description{};
        engine::Lifetime owner{};
    };

    Terminal();
    ~Terminal();
    void init();
    void init(Params params);
    void destroy();
    void update(double dt = 1);

    /// Replaces a command of the same name. The command lasts as long as its owner.
    void registerCommand(const engine::Owner& owner, const std::string& name, Callback callback,
                         std::string description = {});
    std::optional<Command> getCommand(std::string_view name) const;
    bool hasCommand(std::string_view name) const { return getCommand(name).has_value(); }
    /// Runs a line as if it had been typed.
    void submit(const std::string& line);

    /// While the panel slides, only the instant forms have an effect.
    void show(bool instant = false);
    void hide(bool instant = false);
    void toggle(bool instant = false);
    bool isVisible() const { return _isVisible; }
    void enable() { _isDisabled = false; }
    void disable();
    bool isDisabled() const { return _isDisabled; }

    /// Adds one line made of texts, numbers and truth values.
    template <typename... Values>
    void print(const Values&... values) {
        printWords({fmt::format("{}", values)...});
    }
    void clear();
    /// Oldest first.
    const std::deque<std::string>& history() const { return _history; }

private:
    void registerBuiltInCommands();
    void help(const std::string& name);
    void printWords(const std::vector<std::string>& words);
    void removePanel();

    Params _params;
    std::deque<std::string> _history;
    std::map<std::string, Command, std::less<>> _commands;
    std::unique_ptr<TerminalPanel> _panel;
    bool _isVisible = false;
    bool _isDisabled = false;
    engine::Owner _owner;
};

Terminal& terminal();

} // namespace Pondrel
