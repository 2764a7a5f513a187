/*
 * Copies a window's settings out of a JSON record, each under its own key.
 */
#include "zarn/stage/window_params.h"

#include "engine/base/json.h"

namespace adventure {

WindowParams WindowParams::read(const Json& record) {
    namespace json = engine::json;
    // The numbers start empty, so a given 0 differs from no value.
    WindowParams params;
    json::read(record, "name", params.name);
    json::read(record, "modal", params.modal);
    json::read(record, "x", params.x);
    json::read(record, "y", params.y);
    json::read(record, "z", params.z);
    json::read(record, "xScale", params.xScale);
    json::read(record, "yScale", params.yScale);
    return params;
}

} // namespace adventure
