#include "zarn/libs/data/container.h"

#include "engine/base/encoding.h"
#include "zarn/libs/data/box.h"
#include "zarn/libs/pondrel.h"
#include "zarn/libs/utilities/files.h"
#include "zarn/libs/utilities/save_set.h"

#include <fmt/core.h>

#include <ctime>

namespace Pondrel {
namespace {

using engine::Json;
using Name = ContainerEvent::Name;
using Phase = ContainerEvent::Phase;
namespace json = engine::json;

const Json nothing;

engine::Duration processorTime() {
    return std::chrono::duration<double>(static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
}

/// Holds a flag up for as long as it lives, even if a listener throws.
struct Raised {
    explicit Raised(bool& flag) : flag(flag) { flag = true; }
    ~Raised() { flag = false; }

    bool& flag;
};

Json describe(const Container::Params& params) {
    return {{"logging", params.logging},       {"clearLog", params.clearLog},
            {"autosave", params.autosave},     {"saveOnSuspend", params.saveOnSuspend},
            {"saveOnExit", params.saveOnExit}, {"plaintext", params.plaintext}};
}

} // namespace

Container::Container(std::string name) : _name(std::move(name)), _file(_name + ".pondrelData") {
    platform().systemEvent().listen(_owner, [this](engine::SystemEvent event) {
        if (event == engine::SystemEvent::Exit && _savesOnExit) save();
        if (event == engine::SystemEvent::Suspend && _savesOnSuspend) save();
    });
}

Container::~Container() = default;

void Container::init(Params params) {
    _params = std::move(params);
    if (_params.clearLog) clearLog();
    if (_params.logging) enableLog();
    _log.write("init", "begin initiation - " + json::write(describe(_params)));
    if (_params.autosave) enableAutosave();
    if (_params.saveOnSuspend) enableSaveOnSuspend();
    if (_params.saveOnExit) enableSaveOnExit();
    load();
    boxFor(defaultBox);
    _isInitiated = true;
    _log.write("init", "initiated.");
}

const Box* Container::find(BoxName name) const {
    const auto found = _boxes.find(name);
    return found == _boxes.end() ? nullptr : found->second.get();
}

Box& Container::boxFor(BoxName name) {
    auto found = _boxes.find(name);
    if (found == _boxes.end()) {
        found = _boxes.emplace(name, std::make_unique<Box>(name)).first;
        _log.write("create", fmt::format("{} created.", name));
    }
    return *found->second;
}

const Json& Container::get(Key key, BoxName box) {
    return json::at(getAll(box), key);
}

const Json& Container::getAll(BoxName box) {
    return _isLoaded ? boxFor(box).data() : nothing;
}

void Container::set(Key key, Json value, BoxName box) {
    if (!_isLoaded) return;
    // A copy, since a listener may change the box.
    const Json old = get(key, box);
    dispatchEvent(
        {.name = Name::Set, .key = key, .box = box, .oldValue = &old, .newValue = &value});
    boxFor(box).set(key, std::move(value));
    autosave();
}

void Container::setIfNew(Key key, Json value, BoxName box) {
    if (!isSet(key, box)) set(key, std::move(value), box);
}

void Container::increment(Key key, double amount, BoxName box) {
    if (!isNumber(key, box)) return;
    const Json sum = get(key, box).get<double>() + amount;
    const auto whole = json::as<std::int64_t>(sum);
    set(key, whole && sum == *whole ? Json(*whole) : sum, box);
}

void Container::decrement(Key key, double amount, BoxName box) {
    increment(key, -amount, box);
}

bool Container::is(Key key, const Json& value, BoxName box) {
    return get(key, box) == value;
}

bool Container::isHigher(Key key, double value, BoxName box) {
    return isNumber(key, box) && get(key, box).get<double>() > value;
}

bool Container::isLower(Key key, double value, BoxName box) {
    return isNumber(key, box) && get(key, box).get<double>() < value;
}

bool Container::isSet(Key key, BoxName box) {
    return !get(key, box).is_null();
}

bool Container::isNumber(Key key, BoxName box) {
    return get(key, box).is_number();
}

bool Container::isString(Key key, BoxName box) {
    return get(key, box).is_string();
}

bool Container::isTable(Key key, BoxName box) {
    return get(key, box).is_structured();
}

std::optional<std::string> Container::exportBox(BoxName box) {
    if (!exists(box)) return std::nullopt;
    const auto event = announceStart(Name::Export);
    std::string text = b64Encode(json::write(boxFor(box).record()));
    announceEnd(event);
    return text;
}

bool Container::isBoxExport(std::string_view text) {
    return Box::isRecord(Utilities::decodeSavedText(text));
}

bool Container::importBox(std::string_view text, BoxName box) {
    auto event = announceStart(Name::Import);
    const Json record = Utilities::decodeSavedText(text);
    // A later load would otherwise replace what is imported now.
    if (!Box::isRecord(record) || !load()) return false;
    boxFor(box) = Box::fromRecord(record);
    autosave();
    event.data = &record;
    announceEnd(event);
    return true;
}

bool Container::duplicate(BoxName newBox, BoxName source) {
    if (newBox.empty()) {
        _log.write("duplicate", "Error: name of the new box must be set.");
        return false;
    }
    const auto text = exportBox(source);
    if (!text) _log.write("duplicate", "Error: no data found for duplication.");
    return text && importBox(*text, newBox);
}

void Container::wipe(BoxName box) {
    boxFor(box).wipe();
    _log.write("wipe", fmt::format("{} wiped.", box));
    autosave();
}

bool Container::exists(BoxName box) const {
    return find(box) != nullptr;
}

std::vector<std::string> Container::list() const {
    std::vector<std::string> names;
    names.reserve(_boxes.size());
    for (const auto& [name, box] : _boxes) names.push_back(name);
    return names;
}

std::optional<std::string> Container::hash(BoxName box) const {
    return exists(box) ? std::optional(find(box)->hash()) : std::nullopt;
}

std::optional<bool> Container::authenticate(BoxName box) const {
    return exists(box) ? std::optional(find(box)->isAuthentic()) : std::nullopt;
}

void Container::print(BoxName box) const {
    fmt::print("{}\n", json::write(exists(box) ? find(box)->record() : nothing));
}

bool Container::load() {
    if (_isLoading || _isLoaded) return _isLoaded;
    const auto contents = _file.exists() || _file.write("") ? _file.read() : std::nullopt;
    if (!contents && _file.exists()) {
        _log.write("load", "Data could not be loaded - " + _file.failure());
        return false;
    }
    ContainerEvent event;
    {
        const Raised loading(_isLoading);
        event = announceStart(Name::Load);
        if (!takeBoxes(contents.value_or(""))) _file.setAside();
        _isLoaded = true;
        _log.write("load", "Data loaded.");
    }
    announceEnd(event);
    return true;
}

/// False, with no boxes, when the contents are not those of a data file.
bool Container::takeBoxes(std::string_view contents) {
    _boxes.clear();
    if (contents.empty()) return true;
    const Json records = Utilities::decodeSavedText(contents);
    const auto& byName = json::members(records);
    const auto isSound = [](const auto& entry) { return Box::isRecord(entry.second); };
    if (!Utilities::isKeyedTable(records) || !std::ranges::all_of(byName, isSound)) return false;
    for (const auto& [name, record] : byName) {
        _boxes[name] = std::make_unique<Box>(Box::fromRecord(record));
    }
    return true;
}

bool Container::save() {
    // Through a set of its own, so that a save of several files that is not finished yet can never
    // later overwrite what is written now.
    return save([this](std::string_view text, std::string& failure) {
        SaveSet alone(_name);
        const bool isSaved = alone.add(_file, std::string(text)) && alone.write();
        failure = alone.failure();
        return isSaved;
    });
}

bool Container::save(SaveSet& set) {
    return save([&](std::string_view text, std::string& failure) {
        const bool isAdded = set.add(_file, std::string(text));
        failure = set.failure();
        return isAdded;
    });
}

bool Container::save(const Write& write) {
    if (_isSaving) return false;
    if (!_isLoaded) {
        _log.write("save", "Data could not be saved");
        return false;
    }
    ContainerEvent event;
    bool isSaved = false;
    std::string failure;
    {
        const Raised saving(_isSaving);
        event = announceStart(Name::Save);
        Json records = Json::object();
        for (const auto& [name, box] : _boxes) records[name] = box->record();
        const std::string text = json::write(records);
        isSaved = write(_params.plaintext ? text : b64Encode(text), failure);
    }
    // The file is replaced whole or not at all, so whether it could be written is known only once
    // the sequence has begun; a failed save ends it too, and says why.
    if (!isSaved) event.failure = failure;
    announceEnd(event);
    _log.write("save", isSaved ? "Data saved." : "Data could not be saved - " + failure);
    return isSaved;
}

void Container::autosave() {
    if (_isAutosaveEnabled) save();
}

bool Container::deleteData() {
    _boxes.clear();
    const bool isRemoved = _file.remove();
    _log.write("delete", isRemoved ? "Data deleted."
                                   : "Data could not be deleted - the file cannot be removed");
    return isRemoved;
}

double Container::getVersion() {
    return Box::version;
}

std::string Container::b64Encode(std::string_view text) {
    return engine::encodeBase64(text);
}

std::string Container::b64Decode(std::string_view text) {
    return engine::decodeBase64(text).value_or("");
}

void Container::turn(bool& option, bool isOn, std::string_view operation,
                     std::string_view subject) {
    const std::string_view verb = isOn ? "enable" : "disable";
    option = isOn;
    _log.write(fmt::format("{}{}", verb, operation), fmt::format("{} {}d.", subject, verb));
}

void Container::enableLog() {
    turn(_log.isEnabled, true, "Log", "Logging");
}

void Container::disableLog() {
    _log.write("disableLog", "Logging disabled.");
    _log.isEnabled = false;
}

void Container::addEventListener(const engine::Owner& owner, Name name,
                                 std::function<void(const ContainerEvent&)> listener) {
    _listeners[name].listen(owner, std::move(listener));
}

void Container::removeEventListener(const engine::Owner& owner, Name name) {
    _listeners[name].stopListening(owner);
}

void Container::dispatchEvent(const ContainerEvent& event) {
    _listeners[event.name].emit(event);
    if (_params.listener) _params.listener(event);
}

ContainerEvent Container::announceStart(Name name) {
    const ContainerEvent event{.name = name, .phase = Phase::Started, .start = processorTime()};
    dispatchEvent(event);
    return event;
}

void Container::announceEnd(ContainerEvent event) {
    event.phase = Phase::Ended;
    event.finish = processorTime();
    dispatchEvent(event);
}

} // namespace Pondrel
