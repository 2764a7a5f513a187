#pragma once

#include "engine/base/duration.h"
#include "engine/base/geometry.h"
#include "engine/base/json_fwd.h"
#include "engine/base/owner.h"
#include "engine/base/rgba.h"
#include "engine/display/handle.h"
#include "zarn/libs/input/button_state.h"
#include "zarn/libs/pondrel.h"

/// The names from the layers below that the whole framework speaks in.
namespace adventure {

using engine::Bounds;
using engine::Callback;
using engine::Duration;
using engine::Handle;
using engine::Json;
using engine::Owned;
using engine::Owner;
using engine::Point;
using engine::Rgba;
using engine::Size;
using Pondrel::ButtonState;
using Pondrel::display;
using Pondrel::platform;

} // namespace adventure
