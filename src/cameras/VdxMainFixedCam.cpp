/*
 * Lets the main camera ride trackside children while tracking is on. One second after the first
 * frame the children, their transforms and their ranges are gathered into three lists that share
 * one index, and Act switches the children off. From then on OnFrame settles who the player is,
 * and Tracking parents the camera to a child in range or hands the view back through the switcher.
 */
#include "cameras/VdxMainFixedCam.h"

#include "cameras/VdxCamManager.h"
#include "cameras/VdxCameraOrbit.h"
#include "cameras/VdxCarCamera.h"
#include "cameras/VdxChildFixedCam.h"

namespace taiga {

TAIGA_REGISTER(VdxMainFixedCam)

void VdxMainFixedCam::Reflect(TypeBuilder<VdxMainFixedCam>& t) {
  using C = VdxMainFixedCam;
  TAIGA_FIELDS(t, C, camPositions, childCams, childDistances, switcher, distance, player, mainCamera,
               canTrackNow, minimumFOV, maximumFOV, drawGizmos)
      .Method("Act", &C::Act);
}

void VdxMainFixedCam::OnFirstFrame() {
  // Noted before OnFrame first fills in the player, because afterwards an unnamed player could not
  // be told from a named one.
  followsChase_ = !player;
  StartRoutine(GatherChildren());
}

Routine VdxMainFixedCam::GatherChildren() {
  co_await Wait::Seconds(kStartDelay);
  childCams.clear();
  for (VdxChildFixedCam* child : GetComponentsInChildren<VdxChildFixedCam>(true)) childCams.push_back(child);
  switcher = FindObjectOfType<VdxCamManager>();
  // Needs childCams filled: it starts the children disabled, and Tracking enables those in range.
  Act();
  camPositions.clear();
  childDistances.clear();
  for (const auto& child : childCams) {
    camPositions.push_back(&child->transform());
    childDistances.push_back(child->distance);
  }
}

void VdxMainFixedCam::Act() {
  for (const auto& child : childCams) {
    if (!child) continue;
    child->SetEnabled(false);
    child->player = player;
  }
}

void VdxMainFixedCam::OnFrame() {
  // Content that cannot know the player's truck (the level or the switcher picks it) names none: the
  // set then follows the chase camera's vehicle.
  if (followsChase_ && switcher && switcher->carCamera) player = switcher->carCamera->playerCar;
  if (!player) return;
  if (canTrackNow) Tracking();
  // Act hands out the player only when it is called, so a later change of vehicle reaches the
  // children here.
  for (const auto& child : childCams)
    if (child && child->player != player) child->player = player;
}

float VdxMainFixedCam::WantedFieldOfView(float toPlayer, float range, float minimumFOV, float maximumFOV) {
  // With a range of 50 m and limits of 20 and 60 degrees, a player 12.5 m away gives f = 0.5 and
  // 40 degrees, and at 25 m f = 1 gives 20. A range of zero or less skips the division and takes
  // the minimum.
  float f = range > 0 ? 2 * toPlayer / range : 1;
  return Mathf::Lerp(maximumFOV, minimumFOV, f);
}

// The chase and orbit components would move the camera away again after the frame, so they rest while
// the camera rides a trackside child; the manager's default mode turns the chase view back on.
void VdxMainFixedCam::Attach(Transform& child) {
  Transform& cam = mainCamera->transform();
  if (VdxCarCamera* chase = mainCamera->GetComponent<VdxCarCamera>()) chase->SetEnabled(false);
  if (VdxCameraOrbit* orbit = mainCamera->GetComponent<VdxCameraOrbit>()) orbit->SetEnabled(false);
  cam.SetParent(&child);
  // The local pose is reset after parenting, so the camera sits exactly on the child and the
  // child's own turning aims it.
  cam.SetLocalPosition(Vector3::zero());
  cam.SetLocalRotation(Quaternion::identity());
}

void VdxMainFixedCam::Tracking() {
  if (!mainCamera) return;
  // The lists are filled at different moments, so the shortest one bounds the shared index.
  const size_t n = std::min({childCams.size(), camPositions.size(), childDistances.size()});
  for (size_t i = 0; i < n; ++i) {
    if (!childCams[i] || !camPositions[i]) continue;
    Transform& child = *camPositions[i];
    Transform& cam = mainCamera->transform();
    distance = Vector3::Distance(child.position(), player->position());
    const float range = childDistances[i];
    if (distance <= range) {
      if (!childCams[i]->enabled()) childCams[i]->SetEnabled(true);
      // Children are taken in order: if a later one loses the player while an earlier one still
      // has him, the earlier one has already taken the camera here, and the hand-back below does
      // not run.
      if (cam.parent() != &child) Attach(child);
      float wanted = WantedFieldOfView(Vector3::Distance(cam.position(), player->position()), range, minimumFOV,
                                       maximumFOV);
      // Closes a share of 3 * deltaTime of the gap: in a 0.02 s frame, 60 degrees heading for 20
      // becomes 57.6.
      mainCamera->fieldOfView = Mathf::Lerp(mainCamera->fieldOfView, wanted, 3 * Time::deltaTime());
    } else {
      if (childCams[i]->enabled()) childCams[i]->SetEnabled(false);
      if (cam.parent() == &child) {
        cam.SetParent(nullptr);
        child.SetLocalRotation(Quaternion::identity());
        if (switcher) {
          switcher->cameraChangeCount = 10;
          switcher->ChangeCamera();
        }
        canTrackNow = false;
      }
    }
  }
}

}  // namespace taiga
