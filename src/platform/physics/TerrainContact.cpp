/*
 * Finds contacts between simple solids and a height grid by evaluating the ground under chosen
 * points. RegisterTerrainContacts enters the algorithm in a Bullet dispatcher, which then creates
 * an object per pair and calls processCollision. That brings the solid into the terrain shape's
 * local space and passes it to Box or Segment; both send points through Probe, which asks
 * TerrainGrid for the surface, and Box also tests grid vertices. Add turns the results into world
 * space and writes them to the pair's manifold.
 */
#include "platform/physics/TerrainContact.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace taiga {
namespace physics_detail {

// Bullet centres a heightfield on its local origin, and m_width counts cells, not vertices: with
// 33 sticks it is 32, so vertex 0 lies at -16 and vertex 32 at +16 times the x scale.
btVector3 TerrainGrid::Vertex(int i, int j) const {
  return btVector3((btScalar(i) - m_width * 0.5f) * m_localScaling.getX(),
                   (getRawHeightFieldValue(i, j) - m_localOrigin.getY()) * m_localScaling.getY(),
                   (btScalar(j) - m_length * 0.5f) * m_localScaling.getZ());
}

bool TerrainGrid::Surface(btScalar x, btScalar z, btScalar& height, btVector3& normal) const {
  const btScalar sx = m_localScaling.getX(), sz = m_localScaling.getZ(), sy = m_localScaling.getY();
  const btScalar gx = x / sx + m_width * 0.5f, gz = z / sz + m_length * 0.5f;
  // Written as a negated test so that NaN coordinates are rejected too, before they are cast to
  // int.
  if (!(gx >= 0 && gz >= 0 && gx <= m_width && gz <= m_length)) return false;
  // The far edge belongs to the last cell: with 33 sticks, gx = 32 gives i = 31 and u = 1, so i +
  // 1 never passes the last vertex.
  const int i = std::min(int(gx), m_heightStickWidth - 2), j = std::min(int(gz), m_heightStickLength - 2);
  const btScalar u = gx - btScalar(i), v = gz - btScalar(j);
  const btScalar base = m_localOrigin.getY();
  // Each cell is cut along the diagonal from (i + 1, j) to (i, j + 1), as the grid's triangles are.
  btScalar dx, dz;
  // Each branch evaluates the plane of one triangle, starting from the corner that only this
  // triangle has. In the far one, h11 = 2 with both neighbours at 1 gives 2 - 0.25 - 0.25 = 1.5 at
  // u = v = 0.75.
  if (u + v <= 1) {
    const btScalar h00 = (getRawHeightFieldValue(i, j) - base) * sy;
    dx = (getRawHeightFieldValue(i + 1, j) - base) * sy - h00;
    dz = (getRawHeightFieldValue(i, j + 1) - base) * sy - h00;
    height = h00 + u * dx + v * dz;
  } else {
    const btScalar h11 = (getRawHeightFieldValue(i + 1, j + 1) - base) * sy;
    dx = h11 - (getRawHeightFieldValue(i, j + 1) - base) * sy;
    dz = h11 - (getRawHeightFieldValue(i + 1, j) - base) * sy;
    height = h11 - (1 - u) * dx - (1 - v) * dz;
  }
  // dx and dz are rises per cell, so dividing by the cell size gives slopes. The y part starts at
  // 1, which keeps the normal pointing up.
  normal = btVector3(-dx / sx, 1, -dz / sz).normalized();
  return true;
}

// Rounds inwards so that only vertices within the box count. With 33 sticks and scale 1, x from
// -0.4 to 0.6 gives i0 = i1 = 16, while 0.2 to 0.8 gives 17 and 16, an empty range. The outputs
// are written even when the result is false.
bool TerrainGrid::VertexRange(const btVector3& lo, const btVector3& hi, int& i0, int& i1, int& j0, int& j1) const {
  const btScalar sx = m_localScaling.getX(), sz = m_localScaling.getZ();
  i0 = std::max(0, int(std::ceil(lo.getX() / sx + m_width * 0.5f)));
  i1 = std::min(m_heightStickWidth - 1, int(std::floor(hi.getX() / sx + m_width * 0.5f)));
  j0 = std::max(0, int(std::ceil(lo.getZ() / sz + m_length * 0.5f)));
  j1 = std::min(m_heightStickLength - 1, int(std::floor(hi.getZ() / sz + m_length * 0.5f)));
  return i0 <= i1 && j0 <= j1;
}

namespace {

// One pair of a solid and the terrain. Points go to one persistent manifold, matched with the points of
// earlier steps so the solver's warm start carries over.
class TerrainContactAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  // A manifold passed in through ci belongs to the caller, so own_ stays false and this object
  // neither releases, refreshes nor lists it. Without one, the first processCollision creates its
  // own.
  TerrainContactAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* w0,
                          const btCollisionObjectWrapper* w1, bool swapped)
      : btActivatingCollisionAlgorithm(ci, w0, w1), manifold_(ci.m_manifold), swapped_(swapped) {}

  ~TerrainContactAlgorithm() override {
    if (own_ && manifold_) m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                        const btDispatcherInfo&, btManifoldResult* out) override {
    const btCollisionObjectWrapper* solid = swapped_ ? w1 : w0;
    const btCollisionObjectWrapper* terrain = swapped_ ? w0 : w1;
    if (!manifold_) {
      manifold_ = m_dispatcher->getNewManifold(w0->getCollisionObject(), w1->getCollisionObject());
      own_ = true;
    }
    // Must come before any Add, since addContactPoint writes to the manifold set here.
    out->setPersistentManifold(manifold_);
    grid_ = static_cast<const TerrainGrid*>(terrain->getCollisionShape());
    terrainPose_ = terrain->getWorldTransform();
    local_ = terrainPose_.inverse() * solid->getWorldTransform();
    out_ = out;
    // Points are reported up to this distance above the ground, so a contact can exist slightly
    // before the surfaces touch.
    reach_ = manifold_->getContactBreakingThreshold();
    const btCollisionShape* shape = solid->getCollisionShape();
    switch (shape->getShapeType()) {
      case BOX_SHAPE_PROXYTYPE: Box(static_cast<const btBoxShape&>(*shape).getHalfExtentsWithMargin()); break;
      case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(*shape);
        btVector3 axis(0, 0, 0);
        // Bullet's half height leaves out the round caps, so the segment runs between the cap
        // centres and the radius supplies the rest.
        axis[capsule.getUpAxis()] = capsule.getHalfHeight();
        Segment(-axis, axis, capsule.getRadius());
        break;
      }
      case SPHERE_SHAPE_PROXYTYPE: {
        const btVector3 zero(0, 0, 0);
        Segment(zero, zero, static_cast<const btSphereShape&>(*shape).getRadius());
        break;
      }
      default: break;
    }
    if (own_) out->refreshContactPoints();
  }

  // 1 stands for the full motion of the step, so this pair never shortens a move.
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_ && own_) manifolds.push_back(manifold_);
  }

  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* w0,
                                                   const btCollisionObjectWrapper* w1) override {
      // The memory comes from the dispatcher because Bullet hands it back there after running the
      // destructor.
      void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TerrainContactAlgorithm));
      return new (memory) TerrainContactAlgorithm(ci, w0, w1, m_swapped);
    }
  };

 private:
  // A point `depth` m from the surface (negative inside) at local surface point p with local normal n.
  void Add(const btVector3& p, const btVector3& n, btScalar depth) {
    const btVector3 normal = terrainPose_.getBasis() * n;
    const btVector3 point = terrainPose_ * p;
    // Bullet wants the point on body B and the normal pointing from B to A. With the terrain as A,
    // the point therefore moves to the solid's side: flat ground at y = 2 and depth -0.1 give y =
    // 1.9, with the normal pointing down.
    if (!swapped_) out_->addContactPoint(normal, point, depth);  // the terrain is the manifold's B side
    else out_->addContactPoint(-normal, point + normal * depth, depth);
  }

  // A point of the solid (terrain-local) against the surface under it, `radius` m of the solid around it.
  void Probe(const btVector3& p, btScalar radius) {
    btScalar height;
    btVector3 n;
    if (!grid_->Surface(p.getX(), p.getZ(), height, n)) return;
    // The vertical gap times the normal's y is the distance to the triangle's plane: 1 m above a
    // 45 degree slope is about 0.71 m away. The contact point is the foot of that perpendicular,
    // which can lie outside the triangle itself.
    const btScalar distance = (p.getY() - height) * n.getY();
    if (distance - radius >= reach_) return;
    Add(p - n * distance, n, distance - radius);
  }

  // A box: its corners against the surface, then the grid vertices that poke up into its bottom face
  // (bumps under a long chassis).
  void Box(const btVector3& half) {
    const btMatrix3x3& basis = local_.getBasis();
    const btVector3 centre = local_.getOrigin();
    // Half size of the box's bounds along the terrain's axes. Half sizes of 1 in x and 2 in z,
    // turned 45 degrees about y, reach about 2.12 along both.
    const btVector3 extent(basis[0].absolute().dot(half), basis[1].absolute().dot(half), basis[2].absolute().dot(half));
    if (centre.getY() - extent.getY() > grid_->Top() + reach_) return;
    // The bits of k choose the signs: k = 5 is the corner at +x, -y, +z.
    for (int k = 0; k < 8; ++k) {
      const btVector3 corner((k & 1) ? half.getX() : -half.getX(), (k & 2) ? half.getY() : -half.getY(),
                             (k & 4) ? half.getZ() : -half.getZ());
      Probe(local_ * corner, 0);
    }
    int i0, i1, j0, j1;
    if (!grid_->VertexRange(centre - extent, centre + extent, i0, i1, j0, j1)) return;
    // The face turned most towards the ground takes the vertices.
    int axis = 0;
    // basis[1][a] is the height component of box axis a, so the largest magnitude marks the axis
    // closest to vertical.
    for (int a = 1; a < 3; ++a)
      if (std::fabs(basis[1][a]) > std::fabs(basis[1][axis])) axis = a;
    const btScalar sign = basis[1][axis] > 0 ? -1.0f : 1.0f;  // outward normal of the bottom face: -up
    const btVector3 face = basis.getColumn(axis) * sign;       // terrain-local
    const btTransform toBox = local_.inverse();
    for (int j = j0; j <= j1; ++j)
      for (int i = i0; i <= i1; ++i) {
        const btVector3 v = grid_->Vertex(i, j);
        // A vertex under the box's lowest point can't be inside it, which saves the transform into
        // box space.
        if (v.getY() < centre.getY() - extent.getY()) continue;
        const btVector3 b = toBox * v;
        if (std::fabs(b.getX()) >= half.getX() || std::fabs(b.getY()) >= half.getY() || std::fabs(b.getZ()) >= half.getZ())
          continue;
        // With half height 0.5, a vertex 0.1 above the bottom face gives 0.4 - 0.5 = -0.1. The
        // push goes along the box's own axis, not the terrain's normal.
        const btScalar depth = b[axis] * sign - half[axis];  // negative: inside by that much
        Add(v, -face, depth);
      }
  }

  // A capsule (a sphere when a == b): spheres along its axis, about two per grid cell.
  void Segment(const btVector3& a, const btVector3& b, btScalar radius) {
    const btVector3 pa = local_ * a, pb = local_ * b;
    if (std::min(pa.getY(), pb.getY()) - radius > grid_->Top() + reach_) return;
    const btScalar cell = std::min(grid_->getLocalScaling().getX(), grid_->getLocalScaling().getZ());
    const btScalar length = (pb - pa).length();
    // A 3 m axis over 1 m cells gets 7 samples, 0.5 m apart. A sphere has length 0 and gets one,
    // which the next line handles apart to avoid dividing by zero. The cap of 24 bounds the cost,
    // so a long capsule on a fine grid is sampled more sparsely.
    const int samples = std::clamp(int(std::ceil(length / (0.5f * cell))) + 1, 1, 24);
    for (int s = 0; s < samples; ++s) Probe(samples == 1 ? pa : pa.lerp(pb, btScalar(s) / btScalar(samples - 1)), radius);
  }

  btPersistentManifold* manifold_ = nullptr;
  bool own_ = false;
  bool swapped_ = false;
  // From here down are working values that processCollision sets on each call for its helpers;
  // local_ is the solid's pose in terrain space. Only the manifold and its flags carry meaning
  // between calls.
  const TerrainGrid* grid_ = nullptr;
  btTransform terrainPose_, local_;
  btManifoldResult* out_ = nullptr;
  btScalar reach_ = 0;
};

}  // namespace

void RegisterTerrainContacts(btCollisionDispatcher& dispatcher) {
  // Static because the dispatcher keeps pointers to these objects, which must outlive it.
  static TerrainContactAlgorithm::CreateFunc solidFirst, terrainFirst;
  terrainFirst.m_swapped = true;
  // The dispatcher looks pairs up by ordered type, so both orders are registered; the swapped one
  // tells the algorithm that the terrain comes first.
  for (int type : {BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE}) {
    dispatcher.registerCollisionCreateFunc(type, TERRAIN_SHAPE_PROXYTYPE, &solidFirst);
    dispatcher.registerCollisionCreateFunc(TERRAIN_SHAPE_PROXYTYPE, type, &terrainFirst);
  }
}

}  // namespace physics_detail
}  // namespace taiga
