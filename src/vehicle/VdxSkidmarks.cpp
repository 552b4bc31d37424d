#include "vehicle/VdxSkidmarks.h"

#include "platform/render/components/MeshFilter.h"

namespace taiga {

TAIGA_REGISTER(VdxSkidmarks)

namespace {

/// The arrays of the mark mesh, four vertices and six indices per quad, sized once per rebuild and
/// written in place.
struct MarkArrays {
  std::vector<Vector3> vertices, normals;
  std::vector<Vector4> tangents;
  std::vector<Color> colors;
  std::vector<Vector2> uv;
  std::vector<int> triangles;

  explicit MarkArrays(int quads)
      : vertices(size_t(4 * quads)), normals(size_t(4 * quads)), tangents(size_t(4 * quads)),
        colors(size_t(4 * quads)), uv(size_t(4 * quads)), triangles(size_t(6 * quads)) {}

  /// Quad `k` from the previous section's edge to the current one's; its opacity runs from one intensity
  /// to the other through the colour alpha (the colour itself is black).
  void SetQuad(int k, const markSection& p, const markSection& c) {
    const size_t v = size_t(4 * k), t = size_t(6 * k);
    vertices[v] = p.posl, vertices[v + 1] = p.posr, vertices[v + 2] = c.posl, vertices[v + 3] = c.posr;
    normals[v] = normals[v + 1] = p.normal;
    normals[v + 2] = normals[v + 3] = c.normal;
    tangents[v] = tangents[v + 1] = p.tangent;
    tangents[v + 2] = tangents[v + 3] = c.tangent;
    colors[v] = colors[v + 1] = Color(0, 0, 0, p.intensity);
    colors[v + 2] = colors[v + 3] = Color(0, 0, 0, c.intensity);
    uv[v] = {0, 0}, uv[v + 1] = {1, 0}, uv[v + 2] = {0, 1}, uv[v + 3] = {1, 1};
    const int i = 4 * k;
    triangles[t] = i, triangles[t + 1] = i + 2, triangles[t + 2] = i + 1;
    triangles[t + 3] = i + 2, triangles[t + 4] = i + 3, triangles[t + 5] = i + 1;
  }
};

}  // namespace

void markSection::Reflect(TypeBuilder<markSection>& t) {
  TAIGA_FIELDS(t, markSection, pos, normal, tangent, posl, posr, intensity, lastIndex);
}

void VdxSkidmarks::Reflect(TypeBuilder<VdxSkidmarks>& t) {
  using S = VdxSkidmarks;
  TAIGA_FIELDS(t, S, maxMarks, markWidth, groundOffset, minDistance, indexShift, numMarks, skidmarks, updated);
}

void VdxSkidmarks::OnCreated() {
  // A capacity below one slot would leave nowhere to put a section; keep one.
  skidmarks.assign(size_t(std::max(maxMarks, 1)), markSection{});
  if (MeshFilter* filter = GetComponent<MeshFilter>()) {
    // The filter's own mesh (an empty one when it had none), never a shape shared with other objects.
    filter->mesh();
    mesh_ = filter->sharedMesh();
  } else {
    mesh_ = std::make_shared<Mesh>();
  }
  mesh_->name = "Skidmarks";
}

void VdxSkidmarks::OnFirstFrame() {
  if (transform().position() != Vector3::zero()) transform().SetPosition(Vector3::zero());
}

void VdxSkidmarks::OnAfterFrame() { UpdateMesh(); }

bool VdxSkidmarks::IsLive(int index) const {
  // Live: already added and not yet overwritten by a section that wrapped around the buffer.
  return index >= 0 && index < numMarks && index > numMarks - Capacity();
}

int VdxSkidmarks::AddSkidMark(Vector3 pos, Vector3 normal, float intensity, int lastIndex) {
  if (Capacity() == 0) return -1;  // not created yet
  intensity = std::min(intensity, 1.0f);
  if (intensity < 0) return -1;
  markSection& s = skidmarks[size_t(numMarks % Capacity())];
  s.pos = pos + normal * groundOffset;
  s.normal = normal;
  s.intensity = intensity;
  // A stale, future or negative predecessor (other than -1) would join the strip to an unrelated section or
  // read outside the buffer; such a section starts a strip of its own instead.
  s.lastIndex = IsLive(lastIndex) ? lastIndex : -1;
  if (s.lastIndex != -1) LinkToPrevious(s, s.lastIndex);
  updated = true;
  return numMarks++;
}

void VdxSkidmarks::LinkToPrevious(markSection& s, int lastIndex) {
  markSection& p = skidmarks[size_t(lastIndex % Capacity())];
  const Vector3 dir = Vector3::Cross(s.pos - p.pos, s.normal).normalized();
  const Vector3 half = dir * (markWidth * 0.5f);
  s.posl = s.pos + half;
  s.posr = s.pos - half;
  s.tangent = Vector4(dir, 1);
  if (p.lastIndex == -1) {
    // The strip's first quad starts at zero length: its first section takes the second one's edge.
    p.tangent = s.tangent;
    p.posl = s.posl;
    p.posr = s.posr;
  }
}

bool VdxSkidmarks::SlotFormsQuad(int slot) const {
  const markSection& s = skidmarks[size_t(slot)];
  return s.lastIndex != -1 && IsLive(s.lastIndex);
}

void VdxSkidmarks::UpdateMesh() {
  if (!updated || !mesh_) return;
  updated = false;
  const int slots = std::min(numMarks, Capacity());
  int quads = 0;
  for (int i = 0; i < slots; ++i) quads += SlotFormsQuad(i) ? 1 : 0;
  MarkArrays arrays(quads);
  for (int i = 0, k = 0; i < slots; ++i)
    if (SlotFormsQuad(i)) arrays.SetQuad(k++, skidmarks[size_t(skidmarks[i].lastIndex % Capacity())], skidmarks[i]);
  mesh_->Clear();
  mesh_->SetVertices(std::move(arrays.vertices));
  mesh_->SetNormals(std::move(arrays.normals));
  mesh_->SetTangents(std::move(arrays.tangents));
  mesh_->SetTriangles(std::move(arrays.triangles));
  mesh_->SetColors(std::move(arrays.colors));
  mesh_->SetUV(std::move(arrays.uv));
}

}  // namespace taiga
