#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Api.h"
#include "platform/render/Mesh.h"

namespace taiga {

/// One cross-section of a tyre mark: where the wheel touched, its two edge points and how dark it is.
/// Field names are fixed by content and reports.
struct markSection {
  TAIGA_RECORD(markSection)
  Vector3 pos;           ///< world, lifted by groundOffset along the normal
  Vector3 normal;        ///< ground normal, unit
  Vector4 tangent;       ///< strip direction across the mark (xyz) and w = 1
  Vector3 posl, posr;    ///< left and right edge points, world
  float intensity = 0;   ///< opacity 0..1
  int lastIndex = -1;    ///< running index of the previous section of its strip, -1 = a strip starts here
  static void Reflect(TypeBuilder<markSection>& t);
};

/// The tyre marks of every vehicle in the scene, drawn as one mesh. Wheels add sections through
/// AddSkidMark while they slip; the sections live in a fixed ring buffer of maxMarks slots, so the oldest
/// marks vanish as new ones come. After every frame in which a section was added (OnAfterFrame) the whole
/// mesh is rebuilt; other frames cost nothing. Section positions are world positions, so the object sits at
/// the world origin. The mark material (content) reads the vertex colour's alpha as opacity.
class VdxSkidmarks : public Component {
  TAIGA_COMPONENT(VdxSkidmarks)
 public:
  int maxMarks = 1024;         ///< ring-buffer capacity in sections, taken when created
  float markWidth = 0.275f;    ///< strip width, m
  float groundOffset = 0.02f;  ///< lift of each section along the ground normal, m
  float minDistance = 0.1f;    ///< content value, not read
  int indexShift = 0;          ///< content value, not read
  int numMarks = 0;            ///< sections ever added; the next goes to slot numMarks mod maxMarks
  std::vector<markSection> skidmarks;  ///< the ring buffer, maxMarks slots
  bool updated = false;        ///< a section was added since the last rebuild

  static void Reflect(TypeBuilder<VdxSkidmarks>& t);
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnAfterFrame() override;

  /// Adds one section at world point `pos` on ground of `normal`, with opacity `intensity` (above 1 is
  /// stored as 1), joined to the section `lastIndex` (-1: this section starts a strip). Returns the new
  /// section's running index, to pass as the wheel's next `lastIndex`, or -1 when `intensity` is negative
  /// (nothing is added). A `lastIndex` that no longer names a live section starts a new strip. May be called
  /// from any hook; the mesh follows after the frame.
  int AddSkidMark(Vector3 pos, Vector3 normal, float intensity, int lastIndex);
  /// Rebuilds the mesh from the buffer when a section was added since the last rebuild (the after-frame
  /// pass; public for benchmarks and tools).
  void UpdateMesh();
  /// Whether slot `slot` draws a quad: it continues a strip whose previous section is still in the buffer.
  bool SlotFormsQuad(int slot) const;
  /// The mesh the marks are drawn into (null until created).
  const std::shared_ptr<Mesh>& markMesh() const { return mesh_; }

 private:
  int Capacity() const { return int(skidmarks.size()); }
  bool IsLive(int index) const;
  void LinkToPrevious(markSection& section, int lastIndex);

  std::shared_ptr<Mesh> mesh_;
};

}  // namespace taiga
