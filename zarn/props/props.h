#pragma once

// Every kind of prop, for scripts that ask for one with `Prop::as`.
#include "zarn/props/animation.h"
#include "zarn/props/emitter.h"
#include "zarn/props/group.h"
#include "zarn/props/label.h"
#include "zarn/props/shape.h"
#include "zarn/props/sprite.h"
#include "zarn/props/states.h"
#include "zarn/props/text_field.h"
#include "zarn/props/texture.h"
#include "zarn/props/video.h"
