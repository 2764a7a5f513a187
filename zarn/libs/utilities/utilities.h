#pragma once

/// The stateless toolbox under everything else. Each of these headers can be included alone.
#include "zarn/libs/utilities/drag.h"
#include "zarn/libs/utilities/files.h"
#include "zarn/libs/utilities/lists.h"
#include "zarn/libs/utilities/modules.h"
#include "zarn/libs/utilities/text.h"
