#pragma once

#include "engine/display/shape.h"
#include "zarn/frontend/element.h"

namespace adventure::menu {

class CheckBox : public Element {
public:
    struct Params {
        std::string id{};
        /// Tells apart two boxes with the same ID.
        std::optional<int> index{};
        Point position{};
        double size = 10;
        bool checked = false;
        Listener listener{};
        /// Also hears the first value, while the box is being made.
        std::function<void(bool)> onValueChanged{};
    };

    CheckBox(Screen& screen, Params params);

    void setValue(bool isChecked);
    bool isChecked() const { return _mark->isVisible; }

    bool isSelectable() const override { return true; }
    bool input(const PointerInput& input) override;

private:
    void paint() override;

    std::function<void(bool)> _onValueChanged;
    Handle<engine::Shape> _box;
    Handle<engine::Shape> _mark;
};

} // namespace adventure::menu
