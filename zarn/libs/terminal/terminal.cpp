/*
 * Runs the console: it keeps the commands and the output history, and creates a panel only for as
 * long as one is shown. A line from the panel or from code goes through `submit`, which prints it,
 * parses it and calls the matching command. Output goes into the history first and is then pushed
 * to the panel if there is one, so nothing printed while closed is missed on opening. Showing and
 * hiding either happen at once or wait for a slide to finish.
 */
#include "zarn/libs/terminal/terminal.h"

#include "engine/base/lookup.h"
#include "engine/input/input.h"
#include "zarn/libs/pondrel.h"
#include "zarn/libs/terminal/terminal_panel.h"

#include <fmt/format.h>

namespace Pondrel {

// Constructor and destructor are defined here because the header only forward-declares
// TerminalPanel, and `unique_ptr` needs the complete type to delete it.
Terminal::Terminal() = default;

Terminal::~Terminal() = default;

void Terminal::init() {
    init(Params{});
}

void Terminal::init(Params params) {
    _params = std::move(params);
    registerBuiltInCommands();
    platform().input().key.listen(_owner, [this](const engine::KeyEvent& event) {
        // Acts on release of the key, so holding it down does not toggle repeatedly.
        if (!event.isDown && event.keyName == _params.toggleKey) toggle();
    });
}

void Terminal::destroy() {
    removePanel();
    platform().input().key.stopListening(_owner);
}

void Terminal::update(double) {
    // Repeated on each update so that the panel returns above objects brought to the front since.
    if (_panel) _panel->toFront();
}

void Terminal::registerBuiltInCommands() {
    registerCommand(_owner, "help", [this](const Arguments& given) { help(given.text(0)); });
    registerCommand(
        _owner, "run",
        [this](const Arguments& given) { print("Running command: " + given.text(0)); },
        "Runs a batch file. Usage: 'run batchFileName' arg1 arg2 ");
    registerCommand(
        _owner, "clear", [this](const Arguments&) { clear(); }, "Clears the terminal history.");
    for (const char* name : {"close", "hide"}) {
        // Only "close true" closes at once. A missing or different word gives no flag, which is
        // unequal to true, and the panel slides.
        registerCommand(
            _owner, name, [this](const Arguments& given) { hide(given.flag(0) == true); },
            "Closes the terminal.");
    }
    registerCommand(
        _owner, "print", [this](const Arguments& given) { printWords(given.words); },
        R"(Prints to the terminal. Usage: 'print "Hello, world!" "something else" 14')");
}

void Terminal::help(const std::string& name) {
    if (name.empty()) {
        std::vector<std::string> names;
        for (const auto& [itsName, command] : _commands) {
            // Commands whose owner has gone stay in the map until replaced, so they are filtered
            // here as in `getCommand`.
            if (command.owner.isAlive()) names.push_back(itsName);
        }
        print(fmt::format("Valid commands: {}", fmt::join(names, ", ")));
    } else if (const auto command = getCommand(name); !command) {
        print("'" + name +
              "' command not found, to see a list of valid commands simply enter 'help'.");
    } else if (command->description.empty()) {
        print("No description for ' " + name + "' found.");
    } else {
        print(command->description);
    }
}

void Terminal::registerCommand(const engine::Owner& owner, const std::string& name,
                               Callback callback, std::string description) {
    _commands[name] = {std::move(callback), std::move(description), owner.lifetime()};
}

std::optional<Terminal::Command> Terminal::getCommand(std::string_view name) const {
    const auto command = engine::lookUp(_commands, name);
    return command && command->owner.isAlive() ? command : std::nullopt;
}

void Terminal::submit(const std::string& line) {
    print(line);
    const CommandLine parsed = parseCommandLine(line);
    // `command` is a copy, so the callback stays intact even if it registers a new command under
    // its own name. An unknown name does nothing beyond the echo above.
    if (const auto command = getCommand(parsed.name)) command->callback(parsed.arguments);
}

void Terminal::show(bool instant) {
    if (_isDisabled || (!instant && _panel && _panel->isSliding())) return;
    removePanel();
    _panel = std::make_unique<TerminalPanel>(_params, [this](const auto& line) { submit(line); });
    _panel->showHistory(_history);

    // Visibility changes only when the slide ends. A toggle during slide-in therefore calls `show`
    // again, and one during slide-out calls `hide` again; both are ignored while sliding.
    const auto finish = [this] {
        _isVisible = true;
        _panel->takeFocus();
    };
    if (instant) {
        finish();
    } else {
        _panel->slideIn(finish);
    }
}

void Terminal::hide(bool instant) {
    if (instant) {
        removePanel();
    } else if (_panel && !_panel->isSliding()) {
        _panel->dropFocus();
        // The panel must outlive its slide, so it is removed in the completion callback, which
        // destroys the panel that started it.
        _panel->slideOut([this] { removePanel(); });
    }
}

void Terminal::toggle(bool instant) {
    if (_isVisible) {
        hide(instant);
    } else {
        show(instant);
    }
}

void Terminal::disable() {
    _isDisabled = true;
    hide(true);
}

void Terminal::removePanel() {
    // Focus is given up first, while the panel that holds the field still exists. Without a panel
    // this method only resets the flag.
    if (_panel) _panel->dropFocus();
    _panel.reset();
    _isVisible = false;
}

void Terminal::printWords(const std::vector<std::string>& words) {
    if (words.empty()) return;
    _history.push_back(fmt::format("{}", fmt::join(words, " \t ")));
    // With a size of 5, the sixth line pushes out the first.
    if (_history.size() > _params.historySize) _history.pop_front();
    if (_panel) _panel->showHistory(_history);
}

void Terminal::clear() {
    _history.clear();
    if (_panel) _panel->showHistory(_history);
}

} // namespace Pondrel
