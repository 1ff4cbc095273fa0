#pragma once

// The core of the engine: what every component needs. Widgets, physics, sound and the rest have their own headers.

#include "engine/Precompiled.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Task.h"
#include "engine/scene/ClassTable.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
