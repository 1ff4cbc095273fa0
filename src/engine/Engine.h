#pragma once

// The core of the engine: what every component needs. Widgets, physics, sound and the rest have their own headers.

#include "engine/Precompiled.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
