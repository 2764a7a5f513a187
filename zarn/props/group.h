#pragma once

#include "zarn/props/prop.h"

namespace adventure {

/// Holds the props that name it as their `group`, from their post-build on, so they move as one.
class Group : public Prop {
public:
    static constexpr std::string_view visualType = "group";

private:
    engine::Handle<engine::DisplayObject> initVisual(VisualRecord& record) override;
};

} // namespace adventure
