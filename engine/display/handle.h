#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

/// Refers to a display object and is always safe to use: an empty handle, like the handle of a
/// removed object, leads to an inert object, and tests false.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::shared_ptr<T> object) : _object(std::move(object)) {}
    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : _object(other._object) {}

    explicit operator bool() const { return _object && !_object->isRemoved(); }

    T* operator->() const {
        if (!_object) _object = std::make_shared<T>();
        return _object.get();
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a more particular kind; empty when it is not one.
    template <typename Derived>
    Handle<Derived> as() const {
        return std::dynamic_pointer_cast<Derived>(_object);
    }

    template <typename Other>
    bool operator==(const Handle<Other>& other) const {
        return _object == other._object;
    }

private:
    template <typename>
    friend class Handle;

    mutable std::shared_ptr<T> _object;
};

/// A handle that removes its object from the display when it is destroyed or given another.
template <typename T>
class Owned : public Handle<T> {
public:
    Owned() = default;
    template <std::derived_from<T> Derived>
    Owned(const Handle<Derived>& object) : Handle<T>(object) {}
    Owned(Owned&& other) noexcept : Handle<T>(other.release()) {}
    Owned& operator=(Owned other) noexcept {
        if (*this == other)
            other.release();
        else
            std::swap<Handle<T>>(*this, other);
        return *this;
    }
    ~Owned() { reset(); }

    void reset() {
        if (const Handle<T> object = release()) object->remove();
    }
    Handle<T> release() { return std::exchange<Handle<T>>(*this, {}); }
};

} // namespace engine
