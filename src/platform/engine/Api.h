#pragma once

// Everything a component author needs from the engine, in one include.
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/RunReport.h"
#include "platform/engine/TextFormat.h"
#include "platform/math/Bounds.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Random.h"
