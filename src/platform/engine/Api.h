#pragma once

// Everything a component author needs from the engine, in one include. It leaves out the JSON library:
// sources that build or read JSON values include platform/engine/Json.h, and those that add run-report
// sections platform/engine/RunReport.h.
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/TextFormat.h"
#include "platform/math/Bounds.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Random.h"
