#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

using Callback = std::function<void()>;

/// Tells whether an Owner still wants the callbacks it handed out when this was taken from it.
class Lifetime {
public:
    Lifetime() = default;
    bool isAlive() const { return !_token.expired(); }

    friend bool operator==(const Lifetime& a, const Lifetime& b) {
        return !a._token.owner_before(b._token) && !b._token.owner_before(a._token);
    }

private:
    friend class Owner;
    explicit Lifetime(std::weak_ptr<const void> token) : _token(std::move(token)) {}

    std::weak_ptr<const void> _token;
};

/// What every timer, transition, listener, sound completion and request belongs to. None of them
/// fires once its owner is gone, so a class with an Owner member can capture `this` freely.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Lifetime lifetime() const { return Lifetime(_token); }

    /// Drops everything handed out so far. The owner can go on to hand out more.
    void cancelAll() {
        if (_token) _token = std::make_shared<char>();
    }

    /// Drops everything handed out so far and from now on, for an object that has been removed
    /// but whose memory lives on.
    void end() { _token.reset(); }

    /// Wraps a callback that returns nothing so that it does nothing after this owner.
    template <typename Function>
    auto guard(Function function) const {
        return [lifetime = lifetime(), function = std::move(function)](auto&&... arguments) {
            if (lifetime.isAlive()) function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    std::shared_ptr<const void> _token = std::make_shared<char>();
};

} // namespace engine
