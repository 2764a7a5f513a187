#pragma once

#include "zarn/props/prop.h"

#include <iterator>
#include <vector>

namespace adventure {

/// Some props of a stage, to walk, narrow down or act on together:
/// `props("shape").with("state", "on").hide()`. It is a copy, so the stage may change meanwhile.
class PropList {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = Prop;

        Iterator() = default;
        explicit Iterator(Prop* const* position) : _position(position) {}
        Prop& operator*() const { return **_position; }
        Prop* operator->() const { return *_position; }
        Iterator& operator++() { return *this = Iterator(_position + 1); }
        Iterator operator++(int) { return Iterator(_position++); }
        bool operator==(const Iterator&) const = default;

    private:
        Prop* const* _position = nullptr;
    };

    PropList() = default;
    PropList(std::vector<Prop*> props, Prop& standIn)
        : _props(std::move(props)), _standIn(&standIn) {}

    Iterator begin() const { return Iterator(_props.data()); }
    Iterator end() const { return Iterator(_props.data() + _props.size()); }
    int size() const { return static_cast<int>(_props.size()); }
    bool empty() const { return _props.empty(); }

    /// Counts from 0. A place outside the list is reported, and answered with an inert prop.
    Prop& operator[](int place) const;
    Prop& first() const { return (*this)[0]; }
    /// The prop whose free key `index` has this value; reported and inert when there is none.
    Prop& withIndex(int index) const { return with("index", index).first(); }

    template <typename Predicate>
    PropList where(Predicate predicate) const {
        PropList narrowed = *this;
        std::erase_if(narrowed._props, [&](Prop* prop) { return !predicate(*prop); });
        return narrowed;
    }
    /// Those whose free key holds anything other than false.
    PropList with(std::string_view key) const;
    template <typename Value>
    PropList with(std::string_view key, const Value& value) const {
        return with(key).where([&](const Prop& prop) { return prop.property(key) == value; });
    }
    PropList reversed() const;

    void show() const { setVisible(true); }
    void hide() const { setVisible(false); }
    void setVisible(bool isVisible) const;
    void enable() const { setEnabled(true); }
    void disable() const { setEnabled(false); }
    void setEnabled(bool isEnabled) const;
    void setLit(bool isLit) const;
    void toFront() const;

private:
    std::vector<Prop*> _props;
    Prop* _standIn = nullptr;
    /// Stands in when the list is of no stage.
    engine::Handle<Prop> _nothing;
};

} // namespace adventure
