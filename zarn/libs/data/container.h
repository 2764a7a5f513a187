#pragma once

#include "engine/base/duration.h"
#include "engine/base/json_fwd.h"
#include "engine/base/signal.h"
#include "zarn/libs/data/data_log.h"
#include "zarn/libs/utilities/save_file.h"

#include <functional>

#include <map>

namespace Pondrel {

class Box;
class SaveSet;

/// What a container tells its listeners. The values pointed to last only as long as the call.
struct ContainerEvent {
    enum class Name { Set, Load, Save, Import, Export };
    enum class Phase { None, Started, Ended };

    Name name = Name::Set;
    Phase phase = Phase::None;

    /// For Set, which is sent before anything changes.
    std::string_view key{};
    std::string_view box{};
    const engine::Json* oldValue = nullptr;
    const engine::Json* newValue = nullptr;

    /// Readings of the processor clock.
    engine::Duration start{};
    engine::Duration finish{};
    engine::Duration elapsed() const { return finish - start; }
    /// At the end of an import, the box record that was taken in.
    const engine::Json* data = nullptr;
    /// At the end of a save that failed, why, in the system's words; empty when it worked.
    std::string_view failure{};
};

/// One saved-data file, holding named boxes of keys and JSON values. Until it is loaded it reads
/// as empty and takes no changes; from then on memory is the truth, and `save` writes it.
class Container {
public:
    using Key = std::string_view;
    using BoxName = std::string_view;
    static constexpr BoxName defaultBox = "default";

    struct Params {
        bool logging = false;
        bool clearLog = false;
        bool autosave = false;
        bool saveOnSuspend = false;
        bool saveOnExit = false;
        /// Keeps the file as JSON, without Base64.
        bool plaintext = false;
        /// Gets every event, after the other listeners.
        std::function<void(const ContainerEvent&)> listener{};
    };

    explicit Container(std::string name);
    ~Container();

    /// Applies the options, loads, and makes the default box.
    void init(Params params);
    const Params& params() const { return _params; }
    const std::string& name() const { return _name; }

    /// Null for nothing. The reference is good until the key or its box is next changed.
    const engine::Json& get(Key key, BoxName box = defaultBox);
    const engine::Json& getAll(BoxName box = defaultBox);
    /// Null removes the key. Cheap enough for every frame, unless autosave is on.
    void set(Key key, engine::Json value, BoxName box = defaultBox);
    void setIfNew(Key key, engine::Json value, BoxName box = defaultBox);
    /// These two leave anything but a number alone.
    void increment(Key key, double amount = 1, BoxName box = defaultBox);
    void decrement(Key key, double amount = 1, BoxName box = defaultBox);

    bool is(Key key, const engine::Json& value, BoxName box = defaultBox);
    bool isHigher(Key key, double value, BoxName box = defaultBox);
    bool isLower(Key key, double value, BoxName box = defaultBox);
    bool isSet(Key key, BoxName box = defaultBox);
    bool isNumber(Key key, BoxName box = defaultBox);
    bool isString(Key key, BoxName box = defaultBox);
    bool isTable(Key key, BoxName box = defaultBox);

    /// Base64 of the box's data and header; nothing when there is no such box.
    std::optional<std::string> exportBox(BoxName box = defaultBox);
    /// Replaces the box by an export, in Base64 or plain JSON; false when the text is not one.
    bool importBox(std::string_view text, BoxName box = defaultBox);
    /// Whether `importBox` would take the text.
    static bool isBoxExport(std::string_view text);
    bool duplicate(BoxName newBox, BoxName source = defaultBox);
    /// Empties a box and keeps its header.
    void wipe(BoxName box = defaultBox);
    bool exists(BoxName box = defaultBox) const;
    std::vector<std::string> list() const;
    /// The checksum of the box's data as it is now.
    std::optional<std::string> hash(BoxName box = defaultBox) const;
    /// Whether that is the checksum in its header.
    std::optional<bool> authenticate(BoxName box = defaultBox) const;
    void print(BoxName box = defaultBox) const;

    /// Reads the file, the first time only, and answers whether the container is loaded. A file
    /// that does not decode is set aside, and loads as no boxes.
    bool load();
    /// False when the file could not be written, in which case it is as it was.
    bool save();
    /// Puts the file into a set that is written together; it is then written when the set is.
    bool save(SaveSet& set);
    /// Drops every box and removes the file.
    bool deleteData();

    static double getVersion();
    static std::string b64Encode(std::string_view text);
    static std::string b64Decode(std::string_view text);

    void enableAutosave() { turn(_isAutosaveEnabled, true, "Autosave", "Autosaving"); }
    void disableAutosave() { turn(_isAutosaveEnabled, false, "Autosave", "Autosaving"); }
    bool isAutosaveEnabled() const { return _isAutosaveEnabled; }
    void enableSaveOnSuspend() {
        turn(_savesOnSuspend, true, "SaveOnSuspend", "Saving on suspend");
    }
    void disableSaveOnSuspend() {
        turn(_savesOnSuspend, false, "SaveOnSuspend", "Saving on suspend");
    }
    bool isSavingOnSuspendEnabled() const { return _savesOnSuspend; }
    void enableSaveOnExit() { turn(_savesOnExit, true, "SaveOnExit", "Saving on exit"); }
    void disableSaveOnExit() { turn(_savesOnExit, false, "SaveOnExit", "Saving on exit"); }
    bool isSavingOnExitEnabled() const { return _savesOnExit; }
    void enableLog();
    void disableLog();
    bool isLogEnabled() const { return _log.isEnabled; }
    void clearLog() { _log.clear(); }

    bool isInitiated() const { return _isInitiated; }
    bool isLoaded() const { return _isLoaded; }
    bool isLoading() const { return _isLoading; }
    bool isSaving() const { return _isSaving; }

    void addEventListener(const engine::Owner& owner, ContainerEvent::Name name,
                          std::function<void(const ContainerEvent&)> listener);
    void removeEventListener(const engine::Owner& owner, ContainerEvent::Name name);
    void dispatchEvent(const ContainerEvent& event);

private:
    Box& boxFor(BoxName name);
    const Box* find(BoxName name) const;
    bool takeBoxes(std::string_view contents);
    /// Writes the text, or puts it into a set; on failure, says why.
    using Write = std::function<bool(std::string_view text, std::string& failure)>;
    bool save(const Write& write);
    void autosave();
    void turn(bool& option, bool isOn, std::string_view operation, std::string_view subject);
    ContainerEvent announceStart(ContainerEvent::Name name);
    void announceEnd(ContainerEvent event);

    std::string _name;
    SaveFile _file;
    DataLog _log;
    Params _params;
    std::map<std::string, std::unique_ptr<Box>, std::less<>> _boxes;
    std::map<ContainerEvent::Name, engine::Signal<ContainerEvent>> _listeners;
    bool _isInitiated = false;
    bool _isLoaded = false;
    bool _isLoading = false;
    bool _isSaving = false;
    bool _isAutosaveEnabled = false;
    bool _savesOnSuspend = false;
    bool _savesOnExit = false;
    engine::Owner _owner;
};

} // namespace Pondrel
