#pragma once

#include <cstdint>
#include <map>
#include <memory>

union SDL_Event;

namespace engine {

class Input;

/// Opens the machine's controllers as they are plugged in, and posts what they report to Input.
class Controllers {
public:
    explicit Controllers(Input& input);
    ~Controllers();
    Controllers(const Controllers&) = delete;
    Controllers& operator=(const Controllers&) = delete;

    /// Passes over events that are not a controller's.
    void handle(const SDL_Event& event);

private:
    struct Controller;

    void open(int deviceIndex);
    void close(std::int32_t instance);
    void postButton(std::int32_t instance, int button, bool isDown);
    void postAxis(std::int32_t instance, int axis, int position);

    Input& _input;
    bool _hasStarted;
    std::map<std::int32_t, std::shared_ptr<Controller>> _controllers;
};

} // namespace engine
