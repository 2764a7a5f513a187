#include "tests/driver/driver.h"

#include "engine/base/json.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "engine/input/key_names.h"
#include "engine/render/image_codec.h"
#include "engine/system/application.h"
#include "engine/time/clock.h"
#include "tests/driver/game_state.h"
#include "tests/driver/targets.h"
#include "zarn/cinematic.h"
#include "zarn/config.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/frontend/frontend.h"
#include "zarn/input/input.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/input/input.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/messages/messages.h"
#include "zarn/theatre/theatre.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

namespace test {
namespace {

using adventure::zarn;
using engine::Bounds;
using engine::Json;
using engine::Point;
namespace raw = engine::raw;

/// A button takes two ticks to pass through its "just" state and come to rest.
constexpr int ticksPerEvent = 2;
constexpr engine::Duration doubleClickInterval = 500ms;
constexpr double doubleClickReach = 16;
constexpr engine::Duration settleLimit = 5min;
/// More clicks than any dial of the game has positions.
constexpr int clicksUntilLimit = 50;
/// One scene can hand over to the next a few ticks after it has ended.
constexpr int ticksAtRest = 6;

constexpr int leftStickX = 1;
constexpr int rightStickX = 3;
/// The cursor has reached a target within this many of the screen's pixels, or twice as many
/// when it will come no nearer.
constexpr double steeringReach = 1;
/// Enough to cross the widest screen many times over at the stick's slowest setting.
constexpr int steeringTicksAtMost = 60 * 60;
/// How long the cursor may come no nearer before it is taken to have gone as near as it can.
constexpr int ticksWithoutGainAtMost = 20;
/// Longer than a game of bat and ball takes a player who never misses.
constexpr engine::Duration keepingLimit = 15min;
/// The bat is under the ball when within this many content units of where it should be.
constexpr double keepingReach = 0.5;
/// A stick tilted less than this may not be out of its dead zone.
constexpr double gentlestTilt = 0.2;
/// A ball that rests on the bat is served by moving the bat so far, this way and that, each
/// half second.
constexpr double servingMove = 4;
constexpr int ticksPerServingMove = 30;

Json readJson(Words& words) {
    const std::string text = words.rest();
    const auto value = engine::json::parse(text);
    if (!value) throw DriverError(text + " is not JSON");
    return *value;
}

void require(bool holds, const std::string& otherwise) {
    if (!holds) throw DriverError(otherwise);
}

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// While the game takes no input, or plays a scene of its own, the cursor stays where it is.
bool isHeldBack() {
    return zarn->input().isDisabled() || zarn->cinematic().isStarted();
}

/// The first of a controller's buttons that the game binds to the action on this device.
std::optional<std::string> padButtonOf(const std::string& action) {
    for (const std::string& name : Pondrel::input().getAction(action)) {
        if (engine::isControllerButton(name)) return name;
    }
    return std::nullopt;
}

/// "flag KEY JSON" (`KEY[N]`: element N, from 0, of a flag that holds a list) or "stage NAME":
/// what a command goes on until.
std::function<bool()> readCondition(Words& words) {
    const std::string subject = words.word();
    if (subject == "stage") {
        return [name = words.word()] { return currentStageName() == name; };
    }
    require(subject == "flag", "expected until flag KEY JSON or until stage NAME");
    std::string key = words.word();
    std::optional<std::size_t> element;
    if (const auto bracket = key.find('['); bracket != std::string::npos && key.ends_with(']')) {
        element = std::stoul(key.substr(bracket + 1));
        key.erase(bracket);
    }
    return [key, element, value = readJson(words)] {
        const Json flag = zarn->flags().getJson({.name = key});
        if (!element) return flag == value;
        return flag.is_array() && *element < flag.size() && flag[*element] == value;
    };
}

/// Where the bat meets the ball at its Nth return, as a share of half the bat's width from its
/// middle. Spread over the bat by the golden ratio, no two returns in a row go the same way, and
/// they send the ball all over the field.
double aimOfReturn(int returns) {
    constexpr double goldenRatio = 0.6180339887;
    constexpr double widestAim = 0.8;
    return (2 * std::fmod(returns * goldenRatio, 1.0) - 1) * widestAim;
}

} // namespace

std::string Driver::run(std::string_view line) {
    static const std::map<std::string_view, void (Driver::*)(Words&)> commands{
        {"click", &Driver::click},     {"double", &Driver::doubleClick},
        {"press", &Driver::press},     {"move", &Driver::move},
        {"release", &Driver::release}, {"wheel", &Driver::wheel},
        {"key", &Driver::key},         {"type", &Driver::type},
        {"pad", &Driver::pad},         {"stick", &Driver::stick},
        {"keep", &Driver::keep},       {"wait", &Driver::wait},
        {"settle", &Driver::settle},   {"shot", &Driver::shot},
        {"state", &Driver::state},     {"expect", &Driver::expect},
        {"save", &Driver::save},       {"restart", &Driver::restart},
        {"goto", &Driver::goTo},       {"give", &Driver::give},
        {"set", &Driver::set},         {"screen", &Driver::screen}};

    Words words(line);
    if (words.isEmpty()) return {};
    const auto command = commands.find(words.word());
    require(command != commands.end(), "there is no such command");

    const int errorsBefore = _game.engine().diagnostics().errorCount();
    (this->*command->second)(words);
    require(words.isEmpty(), "the command is too long");
    require(_game.engine().diagnostics().errorCount() <= errorsBefore,
            "the game threw an exception");
    return std::exchange(_output, {});
}

void Driver::send(raw::Event event) {
    _game.engine().input().post(std::move(event));
    _game.deliverInput();
    _game.tick(ticksPerEvent - 1);
}

void Driver::moveTo(Point point) {
    if (_isByController) return steer(point);
    send(raw::MouseMove{_game.engine().display().screen().contentToPixel(point)});
}

void Driver::setButton(bool isDown) {
    if (!_isByController) return send(raw::MouseButton{.isDown = isDown});
    const auto button = padButtonOf("interact");
    require(button.has_value(), "no button of a controller interacts");
    send(engine::KeyEvent{.keyName = *button, .isDown = isDown, .playerNumber = controller()});
}

Point Driver::target(Words& words) {
    const engine::Screen* pixelsOf = _pixelsOf ? &*_pixelsOf : nullptr;
    if (!_isByController) return readTarget(words, pixelsOf);
    // The cursor keeps its picture on the screen, in whatever look it takes over the thing, and
    // stops near the point rather than on it.
    const double margin = 2 * steeringReach / _game.engine().display().screen().pixelsPerUnit();
    return readTarget(words, pixelsOf, Pondrel::cursor().reach(), margin);
}

void Driver::tiltStick(int xAxis, Point tilt) {
    auto& input = _game.engine().input();
    input.post(engine::AxisEvent{xAxis, tilt.x, controller()});
    input.post(engine::AxisEvent{xAxis + 1, tilt.y, controller()});
    _game.deliverInput();
}

void Driver::steer(Point target) {
    const auto& device = Pondrel::device();
    require(device.isConsole() && !device.isSimulator(), "only a console's cursor follows a stick");
    const auto& cursor = Pondrel::cursor();
    const double closeEnough = steeringReach / _game.engine().display().screen().pixelsPerUnit();
    // How far a full tilt takes the cursor in a tick: unknown until it has moved.
    double fullTiltReach = 0;
    // Doubles while a gentle push moves the cursor not at all, as a stick has a dead zone.
    double boost = 1;
    Point at = cursor.getPosition();
    double nearest = distance(at, target);
    int ticks = 0;
    int ticksWithoutGain = 0;
    engine::Duration heldBack{};
    while (ticks < steeringTicksAtMost && ticksWithoutGain < ticksWithoutGainAtMost) {
        const double gap = distance(at, target);
        if (gap <= closeEnough) break;
        const double push = fullTiltReach > 0 ? std::min(1.0, boost * gap / fullTiltReach) : 1.0;
        tiltStick(leftStickX, (target - at) * (push / gap));

        const Point now = cursor.getPosition();
        const double moved = distance(now, at);
        if (moved == 0 && isHeldBack()) {
            // The player's thumb stays on the stick until the game lets the cursor go on.
            heldBack += engine::tickLength;
            require(heldBack < settleLimit, "the player did not get the game back");
            continue;
        }
        ++ticks;
        if (moved > 0) {
            fullTiltReach = moved / push;
            boost = 1;
        } else {
            boost *= 2;
        }
        at = now;
        ticksWithoutGain = distance(at, target) < nearest ? 0 : ticksWithoutGain + 1;
        nearest = std::min(nearest, distance(at, target));
    }
    tiltStick(leftStickX, {});

    const auto& screen = _game.engine().display().screen();
    const Point stop = screen.contentToPixel(cursor.getPosition());
    const Point goal = screen.contentToPixel(target);
    require(distance(stop, goal) <= 2 * steeringReach,
            fmt::format("the cursor stops at {:.0f} {:.0f}, short of {:.0f} {:.0f}", stop.x, stop.y,
                        goal.x, goal.y));
}

/// "click T until CONDITION" clicks T, as a player turns a dial, until the condition holds, and
/// not at all when it holds already: for puzzles that start where a draw left them.
void Driver::click(Words& words) {
    const std::string line = words.rest();
    constexpr std::string_view until = " until ";
    const auto condition = line.find(until);
    if (condition == std::string::npos) {
        Words once(line);
        clickOnce(once);
        require(once.isEmpty(), "the command is too long");
        return;
    }
    const std::string wanted = line.substr(condition + until.size());
    Words conditionWords(wanted);
    const auto holds = readCondition(conditionWords);
    require(conditionWords.isEmpty(), "the command is too long");
    for (int clicks = 0; !holds(); ++clicks) {
        require(clicks < clicksUntilLimit, "it was never " + wanted);
        Words once(line.substr(0, condition));
        clickOnce(once);
    }
}

void Driver::clickOnce(Words& words) {
    const Point point = target(words);
    const auto& clock = _game.engine().clock();
    if (std::hypot(point.x - _lastClick.x, point.y - _lastClick.y) < doubleClickReach) {
        _game.wait(std::clamp(_lastClickTime + doubleClickInterval - clock.now(), {},
                              doubleClickInterval));
    }
    moveTo(point);
    setButton(true);
    setButton(false);
    _lastClick = point;
    _lastClickTime = clock.now();
}

void Driver::doubleClick(Words& words) {
    clickOnce(words);
    setButton(true);
    setButton(false);
}

void Driver::press(Words& words) {
    move(words);
    setButton(true);
}

void Driver::move(Words& words) {
    moveTo(target(words));
}

void Driver::release(Words&) {
    setButton(false);
}

void Driver::wheel(Words& words) {
    const double notches = words.number();
    if (_isByController) {
        // The right stick scrolls as far as the wheel would, at full tilt.
        const auto& settings = Pondrel::settings();
        const double ticks = std::abs(notches) * settings.number("mouseScrollSpeed") /
                             settings.number("inputSecondaryJoystickSensitivity", 1);
        tiltStick(rightStickX, {0, -std::copysign(1.0, notches)});
        _game.tick(std::max(0, static_cast<int>(std::lround(ticks)) - 1));
        tiltStick(rightStickX, {});
        return;
    }
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        send(raw::Wheel{{0, std::copysign(1.0, notches)}});
        _game.tick(ticksPerEvent);
    }
}

void Driver::strike(const std::string& keyName, int playerNumber) {
    for (const bool isDown : {true, false}) {
        send(engine::KeyEvent{.keyName = keyName, .isDown = isDown, .playerNumber = playerNumber});
    }
}

void Driver::key(Words& words) {
    const std::string name = words.word();
    require(engine::isKeyName(name), "there is no such key");
    // What is typed into a field comes from the device's own keyboard, on the screen or not.
    if (_isByController && !_game.engine().display().keyboardFocus()) {
        strike(buttonFor(name), controller());
    } else {
        strike(name, 0);
    }
}

/// The button that does on this device what the key does on a computer.
std::string Driver::buttonFor(const std::string& keyName) const {
    const Json config = adventure::readConfig("input");
    const Json& actions = engine::json::at(engine::json::at(config, "actions"), "desktop");
    for (const auto& [action, keys] : engine::json::members(actions)) {
        if (std::ranges::count(engine::json::elements(keys), Json(keyName)) == 0) continue;
        if (const auto button = padButtonOf(action)) return *button;
    }
    throw DriverError("no button of a controller does what " + keyName + " does");
}

void Driver::type(Words& words) {
    _game.type(words.text());
    _game.tick(ticksPerEvent);
}

int Driver::controller() {
    auto& input = _game.engine().input();
    return input.devices().empty() ? input.connect("Test controller")
                                   : input.devices()[0].playerNumber;
}

void Driver::pad(Words& words) {
    const std::string name = words.word();
    require(engine::isControllerButton(name), "there is no such button");
    strike(name, controller());
}

void Driver::stick(Words& words) {
    const std::string side = words.word();
    require(side == "left" || side == "right", "a stick is left or right");
    const double x = words.number();
    tiltStick(side == "left" ? leftStickX : rightStickX, {x, words.number()});
}

/// "keep BAT under BALL until CONDITION" plays bat and ball as a player does, watching the ball
/// and keeping the bat under it by the pointer, held down, or on a controller by the right stick.
void Driver::keep(Words& words) {
    const std::string usage = "expected keep prop:BAT under prop:BALL until CONDITION";
    const std::string bat = words.word();
    require(words.word() == "under", usage);
    const std::string ball = words.word();
    require(words.word() == "until", usage);
    const auto isDone = readCondition(words);
    const auto& clock = _game.engine().clock();
    const engine::Duration giveUp = clock.now() + keepingLimit;

    double height = drawnBoundsOf(ball).centre().y;
    bool isFalling = false;
    int returns = 0;
    // How far a full tilt takes the bat in a tick: unknown until it has moved.
    double fullTiltReach = 0;
    if (!_isByController) {
        moveTo(drawnBoundsOf(bat).centre());
        setButton(true);
    }
    for (int ticks = 0; !isDone(); ++ticks) {
        require(clock.now() < giveUp, "the game was not won in a quarter of an hour");
        const Bounds batBox = drawnBoundsOf(bat);
        const Point at = drawnBoundsOf(ball).centre();
        const bool isResting = at.y == height;
        if (!isResting) {
            if (isFalling && at.y < height) ++returns;
            isFalling = at.y > height;
        }
        height = at.y;
        // Where along the bat it meets the ball changes with each return, so that the ball goes
        // all over the field.
        const double x =
            isResting ? batBox.centre().x + (ticks / ticksPerServingMove % 2 ? 1 : -1) * servingMove
                      : at.x - aimOfReturn(returns) * batBox.width() / 2;
        if (!_isByController) {
            _game.engine().input().post(raw::MouseMove{
                _game.engine().display().screen().contentToPixel({x, batBox.centre().y})});
            _game.deliverInput();
            continue;
        }
        const double gap = x - batBox.centre().x;
        double tilt = fullTiltReach > 0 ? std::clamp(gap / fullTiltReach, -1.0, 1.0)
                                        : std::copysign(1.0, gap);
        if (std::abs(gap) < keepingReach) {
            tilt = 0;
        } else if (std::abs(tilt) < gentlestTilt) {
            tilt = std::copysign(gentlestTilt, gap);
        }
        tiltStick(rightStickX, {tilt, 0});
        const double batMoved = drawnBoundsOf(bat).centre().x - batBox.centre().x;
        if (std::abs(tilt) > 0.5 && batMoved * tilt > 0) fullTiltReach = batMoved / tilt;
    }
    if (_isByController) {
        tiltStick(rightStickX, {});
    } else {
        setButton(false);
    }
}

void Driver::wait(Words& words) {
    _game.finishRequests();
    _game.wait(engine::Duration(words.number()));
}

void Driver::settle(Words&) {
    _game.finishRequests();
    int restingFor = 0;
    const auto hasRested = [&] {
        restingFor = isSettled() ? restingFor + 1 : 0;
        return restingFor > ticksAtRest;
    };
    require(_game.waitUntil(hasRested, settleLimit), "the player did not get the game back");
}

void Driver::shot(Words& words) {
    const auto png =
        engine::encodeImage(_game.engine().display().screenshot(), engine::ImageFormat::Png);
    std::ofstream file(words.text(), std::ios::binary);
    require(png && file << *png << std::flush, "the picture could not be saved");
}

void Driver::state(Words&) {
    _output = engine::json::write(gameState()) + '\n';
}

void Driver::expect(Words& words) {
    const std::string subject = words.word();
    if (subject == "stage") {
        const std::string actual = currentStageName().value_or("none");
        require(actual == words.word(), "the stage is " + actual);
    } else if (subject == "caption") {
        const std::string actual = zarn->messages().currentText();
        require(actual == words.text(), fmt::format("the caption is \"{}\"", actual));
    } else if (subject == "item") {
        require(std::ranges::count(zarn->inventory().heldItems(), words.word()) > 0,
                "it is not held");
    } else if (subject == "flag") {
        const Json actual = zarn->flags().getJson({.name = words.word()});
        require(actual == readJson(words), "the flag is " + engine::json::write(actual));
    } else {
        throw DriverError("expected stage, caption, item or flag");
    }
}

void Driver::save(Words&) {
    require(zarn->save(), "the game could not be saved");
}

void Driver::restart(Words&) {
    _game.restart();
}

void Driver::goTo(Words& words) {
    auto& theatre = zarn->theatre();
    const std::string name = words.word();
    theatre.finishStageChange();
    zarn->frontend().hidePopup();
    if (zarn->frontend().isOpen()) {
        // Closing the menu resumes the slot, so the slot is first told where it is.
        zarn->flags().set(adventure::Theatre::currentStageFlag, theatre.getStagePath(name));
        zarn->frontend().toggle();
        theatre.finishStageChange();
        // A slot that stood at the credits resumes as a new game, so the stage is still to come.
        if (currentStageName() != name) theatre.changeStage(name);
    } else {
        theatre.changeStage(name);
    }
    theatre.finishStageChange();
    require(currentStageName() == name, "there is no such stage");
    _game.tick(ticksPerEvent);
}

void Driver::give(Words& words) {
    const std::string item = words.word();
    zarn->inventory().pickupItem(item, {.silent = true});
    require(zarn->inventory().hasItemBeenPickedUp(item), "there is no such item");
}

void Driver::set(Words& words) {
    const std::string key = words.word();
    zarn->flags().setJson({.name = key}, readJson(words));
}

} // namespace test

namespace test {

/// "screen 1280x720": the numbers of the targets that follow are pixels of a screen of that size,
/// so that a script written on one screen plays on any.
void Driver::screen(Words& words) {
    const std::string size = words.word();
    engine::Size pixels{};
    char times = 0;
    std::istringstream(size) >> pixels.width >> times >> pixels.height;
    require(times == 'x' && pixels.width > 0 && pixels.height > 0, size + " is not a size");
    _pixelsOf.emplace(engine::contentLayoutFor(engine::DeviceProfile{}, pixels), pixels);
}

} // namespace test
