#pragma once

#include "zarn/props/prop.h"

namespace adventure {

/// A plain rectangle, circle or polygon.
class Shape : public Prop {
public:
    static constexpr std::string_view visualType = "shape";

private:
    engine::Handle<engine::DisplayObject> initVisual(VisualRecord& record) override;
};

} // namespace adventure
