#pragma once

#include "engine/base/geometry.h"
#include "engine/input/controllers.h"

struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_MouseWheelEvent;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace engine {

class Engine;

/// Takes the desktop's events: input is posted to Input, and news of the window is acted on.
class EventPump {
public:
    EventPump(Engine& engine, Input& input) : _engine(engine), _controllers(input) {}

    void pump();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleWheel(const SDL_MouseWheelEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void moveMouse(int x, int y);
    void setSuspended(bool isSuspended);

    Engine& _engine;
    Controllers _controllers;
    /// Touch ids by the desktop's finger ids. The first finger down is 0, and acts as the mouse.
    std::map<std::int64_t, int> _fingers;
    int _lastTouchId = 0;
    bool _isSuspended = false;
};

} // namespace engine
