// The general utilities in one include.
#pragma once

#include "utility/bitmap.h"
#include "utility/file-utils.h"
#include "utility/path-utils.h"
#include "utility/platform-utils.h"
#include "utility/string-utils.h"
#include "utility/time-utils.h"
#include "utility/uuid-utils.h"
