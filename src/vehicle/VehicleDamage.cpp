#include "vehicle/VehicleDamage.h"

#include "core/LoseReason.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/render/components/MeshRenderer.h"
#include "core/LevelState.h"
#include "vehicle/VdxCarControllerV2.h"
#include "vehicle/VehicleSounds.h"

namespace taiga {

namespace {
constexpr float kLocalVectorScale = 1.0f / 50;   ///< dent size per m/s of impact speed
constexpr float kRandomizeScale = 1.0f / 500;    ///< jitter per unit of randomizeVertices
constexpr float kRepairRate = 2;                 ///< share of the remaining dent repaired per second
constexpr float kTipMin = 60, kTipMax = 300;     ///< degrees of roll or pitch that count as tipped

/// Writes dented or repaired vertices back with fresh normals and bounds.
void StoreVertices(Mesh& mesh, std::vector<Vector3> vertices) {
  mesh.SetVertices(std::move(vertices));
  mesh.RecalculateNormals();
  mesh.RecalculateBounds();
}

/// Pulls `x` back within `limit` of `original` (no limit when it is 0 or less).
Vector3 WithinDamage(Vector3 x, Vector3 original, float limit) {
  const Vector3 offset = x - original;
  if (limit <= 0 || offset.magnitude() <= limit) return x;
  return original + offset.normalized() * limit;
}
}  // namespace

bool VehicleDamage::IsTipped(float degrees) { return degrees > kTipMin && degrees < kTipMax; }

// ---- Set-up ----------------------------------------------------------------------------------------

bool VehicleDamage::ExcludedFromDamage(const VdxCarControllerV2& car, const Transform& meshObject) {
  // The wheel models (their tyres and rims are children of the model objects) keep their shape.
  std::vector<const Transform*> wheels = {car.FrontLeftWheelTransform.get(), car.FrontRightWheelTransform.get(),
                                          car.RearLeftWheelTransform.get(), car.RearRightWheelTransform.get()};
  for (const Ref<Transform>& extra : car.ExtraRearWheelsTransform) wheels.push_back(extra.get());
  for (const Transform* wheel : wheels)
    if (wheel && meshObject.IsChildOf(*wheel)) return true;
  // A part not drawn (a body part drawn by the merged body mesh, a hidden part) has nothing to dent.
  const MeshRenderer* renderer = meshObject.object().GetComponent<MeshRenderer>();
  return renderer && !renderer->enabled();
}

void VehicleDamage::DamageInit(VdxCarControllerV2& car) {
  if (car.deformableMeshFilters.empty())
    for (MeshFilter* filter : car.GetComponentsInChildren<MeshFilter>())
      if (!ExcludedFromDamage(car, filter->transform())) car.deformableMeshFilters.push_back(filter);
  LoadOriginalMeshData(car);
  if (!car.contactSparkle) return;
  Transform* container = car.allContactParticles ? &car.allContactParticles->transform() : &car.transform();
  for (int i = 0; i < car.maximumContactSparkle; ++i) {
    SceneObject* copy = Engine::Current().Instantiate(*car.contactSparkle, car.transform().position(),
                                                      Quaternion::identity(), container);
    copy->SetActive(true);
    if (auto* sparkle = copy->GetComponent<ParticleSystem>()) {
      // Idle until a hit: a sparkle that is still playing holds back the ones after it.
      sparkle->Stop(true);
      sparkle->SetEmissionEnabled(false);
      car.contactSparkeList.push_back(sparkle);
    }
  }
}

void VehicleDamage::LoadOriginalMeshData(VdxCarControllerV2& car) {
  car.originalMeshData.clear();
  for (const Ref<MeshFilter>& filter : car.deformableMeshFilters) {
    originalMeshVerts entry;
    // The filter's own copy: denting one truck never changes another that shares the shape.
    if (filter) entry.meshVerts = filter->mesh().vertices();
    car.originalMeshData.push_back(std::move(entry));
  }
}

// ---- Impacts ---------------------------------------------------------------------------------------

void VehicleDamage::OnCollision(VdxCarControllerV2& car, const Collision& collision) {
  if (collision.contacts.empty() || collision.relativeVelocity.magnitude() < car.minimumCollisionForce) return;
  const ContactPoint& first = collision.contacts.front();
  const Transform* parent = car.transform().parent();
  const bool ownParent = parent && first.thisCollider && &first.thisCollider->object() == &parent->object();
  if (!ownParent) VehicleSounds::CrashSound(car);
  if (!car.useDamage) return;
  CollisionParticles(car, first.point);
  // Hits from below and above (along the truck's up) count less; a hit straight from below not at all.
  const Vector3 v = collision.relativeVelocity * (1 - Mathf::Abs(Vector3::Dot(car.transform().up(), first.normal)));
  const float cos = Mathf::Abs(Vector3::Dot(first.normal, v.normalized()));
  if (v.magnitude() * cos < car.minimumCollisionForce) return;
  car.sleep = false;
  car.localVector = car.transform().InverseTransformDirection(v) * (car.damageMultiplier * kLocalVectorScale);
  DentAll(car, collision, cos);
}

void VehicleDamage::DentAll(VdxCarControllerV2& car, const Collision& collision, float cos) {
  if (car.originalMeshData.size() != car.deformableMeshFilters.size()) LoadOriginalMeshData(car);
  for (size_t i = 0; i < car.deformableMeshFilters.size(); ++i) {
    MeshFilter* filter = car.deformableMeshFilters[i];
    if (!filter) continue;
    DeformMesh(car, filter->mesh(), car.originalMeshData[i].meshVerts, collision, cos, filter->transform(), car.rot);
  }
}

void VehicleDamage::DeformMesh(VdxCarControllerV2& car, Mesh& mesh, const std::vector<Vector3>& originalMesh,
                               const Collision& collision, float cos, const Transform& meshTransform,
                               Quaternion rot) {
  std::vector<Vector3> vertices = mesh.vertices();
  const float radius = car.damageRadius;
  const float radiusSq = radius * radius;
  const float jitter = car.randomizeVertices * kRandomizeScale;
  for (const ContactPoint& contact : collision.contacts) {
    const Vector3 p = meshTransform.InverseTransformPoint(contact.point);
    for (size_t i = 0; i < vertices.size(); ++i) {
      Vector3& x = vertices[i];
      if ((p - x).sqrMagnitude() >= radiusSq) continue;
      const float d = Vector3::Distance(p, x);
      const Vector3 delta = car.localVector * ((radius - d) / radius * cos) + Random::onUnitSphere() * jitter;
      x = x + rot * delta;
      if (i < originalMesh.size()) x = WithinDamage(x, originalMesh[i], car.maximumDamage);
    }
  }
  StoreVertices(mesh, std::move(vertices));
}

void VehicleDamage::CollisionParticles(VdxCarControllerV2& car, Vector3 point) {
  for (const Ref<ParticleSystem>& ref : car.contactSparkeList) {
    ParticleSystem* sparkle = ref;
    if (!sparkle) continue;
    if (sparkle->isPlaying()) break;
    sparkle->transform().SetPosition(point);
    sparkle->SetEmissionEnabled(true);
    sparkle->Play();
  }
}

// ---- Repair ----------------------------------------------------------------------------------------

void VehicleDamage::Damage(VdxCarControllerV2& car) {
  if (!car.repairNow || car.sleep) return;
  const float step = Time::deltaTime() * kRepairRate;
  car.sleep = true;
  for (size_t i = 0; i < car.deformableMeshFilters.size() && i < car.originalMeshData.size(); ++i) {
    MeshFilter* filter = car.deformableMeshFilters[i];
    if (!filter) continue;
    const std::vector<Vector3>& original = car.originalMeshData[i].meshVerts;
    std::vector<Vector3> vertices = filter->mesh().vertices();
    for (size_t j = 0; j < vertices.size() && j < original.size(); ++j) {
      vertices[j] = vertices[j] + (original[j] - vertices[j]) * step;
      if (Vector3::Distance(vertices[j], original[j]) >= car.minimumVertDistanceForDamagedMesh) car.sleep = false;
    }
    StoreVertices(filter->mesh(), std::move(vertices));
  }
  if (car.sleep) car.repairNow = false;
}

// ---- Roll-over -------------------------------------------------------------------------------------

void VehicleDamage::ResetCar(VdxCarControllerV2& car) {
  if (car.speed >= kRollOverSpeed || !car.rigid || car.rigid->isKinematic) return;
  AddRollOverTime(car, Time::deltaTime());
}

void VehicleDamage::AddRollOverTime(VdxCarControllerV2& car, float dt) {
  const Vector3 euler = car.transform().eulerAngles();
  // Roll and pitch count separately: a truck tipped on both axes adds up twice as fast.
  for (float angle : {euler.z, euler.x}) {
    if (!IsTipped(angle)) continue;
    car.resetTime += dt;
    if (car.resetTime > kRollOverSeconds) {
      LoseReason::Set(LoseCause::RolledOver);
      if (LevelState* level = LevelState::Current()) level->RequestGameOver();
      car.resetTime = 0;
    }
  }
}

}  // namespace taiga
