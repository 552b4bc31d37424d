#pragma once

// The platform types a truck is made of: body, wheels, lights, audio, UI.
#include "platform/audio/AudioSource.h"
#include "platform/render/components/Light.h"
#include "platform/render/components/MeshFilter.h"
#include "platform/render/components/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

