// Meshes, bones, key frames and animation records (see model_builder.h).
#include "levelkit/model_builder.h"

#include <algorithm>
#include <cmath>

namespace skel::levelkit {

namespace {

// Face corners of a box as indices into its eight corners (bit 0 max x,
// bit 1 max y, bit 2 max z), with the face's outward normal.
struct BoxFace {
  int corners[4];
  int16_t normal[3];
};
// A corner's bits pick max or min on each axis. For example, the corners of {1,5,7,3} all have bit
// 0 set, so that is the max-x face with normal +x.
constexpr BoxFace kBoxFaces[] = {
    {{0, 2, 6, 4}, {-1, 0, 0}}, {{1, 5, 7, 3}, {1, 0, 0}},  {{0, 4, 5, 1}, {0, -1, 0}},
    {{2, 3, 7, 6}, {0, 1, 0}},  {{0, 1, 3, 2}, {0, 0, -1}}, {{4, 6, 7, 5}, {0, 0, 1}},
};

// A 3x4 matrix for bounding boxes: rotation rows and a translation column.
struct Matrix {
  // Starts as the identity with no translation.
  double m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  void Translate(double x, double y, double z) {
    // This adds R times t to the translation column, so the offset is taken in the current rotated
    // frame.
    for (auto& row : m) row[3] += row[0] * x + row[1] * y + row[2] * z;
  }
  void Multiply(const double r[3][3]) {
    for (auto& row : m) {
      const double a = row[0], b = row[1], c = row[2];
      // Right-multiplying the rotation part applies r inside the current frame. The translation
      // column is left as it is.
      for (int k = 0; k < 3; ++k) row[k] = a * r[0][k] + b * r[1][k] + c * r[2][k];
    }
  }
  void RotateYXZ(int16_t x, int16_t y, int16_t z) {
    // 32768 steps make half a turn, so 16384 is a quarter turn. The rotations are applied as Y,
    // then X, then Z, and a zero angle is skipped because its matrix would be the identity.
    const double kScale = 3.14159265358979323846 / 32768;
    const double sy = std::sin(y * kScale), cy = std::cos(y * kScale);
    const double sx = std::sin(x * kScale), cx = std::cos(x * kScale);
    const double sz = std::sin(z * kScale), cz = std::cos(z * kScale);
    const double ry[3][3] = {{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}};
    const double rx[3][3] = {{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}};
    const double rz[3][3] = {{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}};
    if (y) Multiply(ry);
    if (x) Multiply(rx);
    if (z) Multiply(rz);
  }
};

int16_t Round16(double v) { return static_cast<int16_t>(std::clamp(std::lround(v), -32768L, 32767L)); }

}  // namespace

std::array<uint16_t, 2> PackAngles(int16_t x, int16_t y, int16_t z) {
  // Keeps the top 10 bits of each angle as unsigned, which gives 1024 steps per turn. For example,
  // -16384 is 49152 unsigned and becomes 768.
  auto ten = [](int16_t a) { return static_cast<uint32_t>((static_cast<uint16_t>(a) >> 6) & 1023); };
  // x goes in bits 20-29, y in 10-19 and z in 0-9. x=16384 with y=z=0 gives 256<<20, that is, low
  // word 0 and high word 0x1000.
  const uint32_t packed = (ten(x) << 20) | (ten(y) << 10) | ten(z);
  return {static_cast<uint16_t>(packed & 0xffff), static_cast<uint16_t>(packed >> 16)};
}

int16_t AddBoxMesh(LevelDesc& level, const MeshShape& shape) {
  std::vector<uint16_t> w;
  // The mesh centre and radius come from the union of all the boxes.
  int lo[3] = {32767, 32767, 32767}, hi[3] = {-32768, -32768, -32768};
  for (const BoxPart& b : shape) {
    for (int k = 0; k < 3; ++k) {
      lo[k] = std::min<int>(lo[k], b.min[k]);
      hi[k] = std::max<int>(hi[k], b.max[k]);
    }
  }
  double r2 = 0;
  for (int k = 0; k < 3; ++k) r2 += double(hi[k] - lo[k]) * (hi[k] - lo[k]) / 4;
  // Integer halving truncates toward zero: -101..100 gives a centre of 0.
  for (int k = 0; k < 3; ++k) w.push_back(static_cast<uint16_t>((lo[k] + hi[k]) / 2));
  w.push_back(static_cast<uint16_t>(std::lround(std::sqrt(r2))));
  w.push_back(0);  // flags: faces behind the near plane are dropped
  // Each face gets its own 4 vertices, 24 per box, so each vertex can carry its face's flat
  // normal.
  const auto vertices = static_cast<uint16_t>(shape.size() * 24);
  w.push_back(vertices);
  std::vector<uint16_t> normals, quads;
  // v is the index of the current face's first vertex.
  uint16_t v = 0;
  for (const BoxPart& b : shape) {
    for (const BoxFace& f : kBoxFaces) {
      for (int c : f.corners) {
        w.push_back(static_cast<uint16_t>(c & 1 ? b.max[0] : b.min[0]));
        w.push_back(static_cast<uint16_t>(c & 2 ? b.max[1] : b.min[1]));
        w.push_back(static_cast<uint16_t>(c & 4 ? b.max[2] : b.min[2]));
        // Normals go into a separate buffer, one per vertex, because they follow the second vertex
        // count.
        for (int16_t n : f.normal) normals.push_back(static_cast<uint16_t>(n * 16384));
      }
      // Corners run so the face is seen from outside (clockwise on screen).
      quads.insert(quads.end(), {v, static_cast<uint16_t>(v + 1), static_cast<uint16_t>(v + 2),
                                 static_cast<uint16_t>(v + 3), b.colour});
      v = static_cast<uint16_t>(v + 4);
    }
  }
  w.push_back(vertices);
  w.insert(w.end(), normals.begin(), normals.end());
  w.push_back(0);  // textured quads
  w.push_back(0);  // textured triangles
  // Six coloured quads per box, which is every face this mesh has.
  w.push_back(static_cast<uint16_t>(shape.size() * 6));
  w.insert(w.end(), quads.begin(), quads.end());
  w.push_back(0);  // coloured triangles
  // The pointer is a byte offset into the word data; the mesh number is its index.
  level.meshPointers.push_back(static_cast<int32_t>(level.meshData.size() * 2));
  level.meshData.insert(level.meshData.end(), w.begin(), w.end());
  return static_cast<int16_t>(level.meshPointers.size() - 1);
}

namespace {

void AppendKeyFrame(LevelDesc& level, const ModelPlan& model, const Pose& pose) {
  // Walk the bone tree as the drawing does to find the posed bounding box.
  std::vector<Matrix> stack(1);
  // Frame layout: xmin, xmax, ymin, ymax, zmin, zmax; then the three offset words; then a 0 word;
  // then two packed angle words per mesh. The box is computed from the exact angles before
  // packing.
  double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
  auto angles = [&](size_t mesh) {
    // Meshes beyond pose.angles count as unrotated.
    return mesh < pose.angles.size() ? pose.angles[mesh] : std::array<int16_t, 3>{0, 0, 0};
  };
  for (size_t mesh = 0; mesh < model.meshes.size(); ++mesh) {
    if (mesh == 0) {
      stack.back().Translate(pose.offset[0], pose.offset[1], pose.offset[2]);
    } else {
      const BonePlan& bone = model.bones[mesh - 1];
      // The pop is ignored while only the root matrix remains. On a bone with both flags the pop
      // runs first, so the parent's matrix is restored and then saved again.
      if ((bone.flags & kBonePop) && stack.size() > 1) stack.pop_back();
      if (bone.flags & kBonePush) stack.push_back(stack.back());
      stack.back().Translate(bone.offset[0], bone.offset[1], bone.offset[2]);
    }
    const auto a = angles(mesh);
    // Rotating after the translation turns the mesh about its own joint.
    stack.back().RotateYXZ(a[0], a[1], a[2]);
    for (const BoxPart& b : model.meshes[mesh]) {
      // The eight corners of each box are taken through the matrix, and their extremes bound the
      // rotated box.
      for (int c = 0; c < 8; ++c) {
        const double p[3] = {double(c & 1 ? b.max[0] : b.min[0]), double(c & 2 ? b.max[1] : b.min[1]),
                             double(c & 4 ? b.max[2] : b.min[2])};
        for (int k = 0; k < 3; ++k) {
          const auto& row = stack.back().m[k];
          const double t = row[0] * p[0] + row[1] * p[1] + row[2] * p[2] + row[3];
          lo[k] = std::min(lo[k], t);
          hi[k] = std::max(hi[k], t);
        }
      }
    }
  }
  for (int k = 0; k < 3; ++k) {
    // floor and ceil only ever grow the box: -10.2 becomes -11 and 10.2 becomes 11.
    level.frames.push_back(static_cast<uint16_t>(Round16(std::floor(lo[k]))));
    level.frames.push_back(static_cast<uint16_t>(Round16(std::ceil(hi[k]))));
  }
  for (int16_t o : pose.offset) level.frames.push_back(static_cast<uint16_t>(o));
  level.frames.push_back(0);
  for (size_t mesh = 0; mesh < model.meshes.size(); ++mesh) {
    const auto a = angles(mesh);
    const auto packed = PackAngles(a[0], a[1], a[2]);
    level.frames.push_back(packed[0]);
    level.frames.push_back(packed[1]);
  }
}

}  // namespace

int KeyFramesFor(int frameCount, int frameRate) {
  // For 9 frames at rate 4 the span is 8, giving 3 keys (frames 0, 4, 8). For 10 frames it is 9,
  // giving 2+1+1 = 4 keys. A single frame needs 1 key.
  const int span = frameCount - 1;
  return span / frameRate + 1 + (span % frameRate != 0 ? 1 : 0);
}

int16_t AddModel(LevelDesc& level, const ModelPlan& model) {
  // Frame numbers per animation, counted from 0 for this model.
  std::vector<int16_t> firstFrames, lastFrames;
  // Every check runs before anything is appended, so returning -1 leaves the level untouched.
  int frame = 0;
  for (const AnimPlan& a : model.anims) {
    // Three keys at rate 4 give 9 frames. A count derived this way always passes the key check
    // below, so that check only limits an explicit frameCount.
    const int count = a.frameCount > 0 ? a.frameCount : static_cast<int>(a.keys.size() - 1) * a.frameRate + 1;
    // frameRate is tested first, so KeyFramesFor never divides by zero.
    if (a.frameRate < 1 || static_cast<int>(a.keys.size()) != KeyFramesFor(count, a.frameRate)) return -1;
    if (a.firstFrame >= 0) {
      // An explicit first frame may leave a gap but may not overlap. Two animations of 9 and 5
      // frames with no first frames get frames 0..8 and 9..13.
      if (a.firstFrame < frame) return -1;
      frame = a.firstFrame;
    }
    firstFrames.push_back(static_cast<int16_t>(frame));
    lastFrames.push_back(static_cast<int16_t>(frame + count - 1));
    frame += count;
  }
  for (int16_t shared : model.sharedMeshes) {
    // Only meshes already in the level can be shared, because this model's own meshes are appended
    // later. Negative values mean the mesh is stored.
    if (shared >= static_cast<int>(level.meshPointers.size())) return -1;
  }
  const auto animOk = [&](int16_t n) { return n >= 0 && static_cast<size_t>(n) < model.anims.size(); };
  for (const AnimPlan& a : model.anims) {
    if (!animOk(a.nextAnim)) return -1;
    for (const ChangePlan& c : a.changes) {
      for (const RangePlan& r : c.ranges) {
        if (!animOk(r.linkAnim)) return -1;
      }
    }
  }
  ModelDesc record;
  record.type = model.type;
  record.meshCount = static_cast<int16_t>(model.meshes.size());
  // Each bone adds four entries: its flags and its three offsets.
  record.firstBone = static_cast<int32_t>(level.bones.size());
  // Frames are 16-bit words, so the offset is in bytes.
  record.frameOffset = static_cast<int32_t>(level.frames.size() * 2);
  record.firstAnim = static_cast<int16_t>(level.anims.size());
  // Each mesh adds exactly one pointer, either a copy or a new mesh. That keeps the model's meshes
  // numbered consecutively from firstMesh.
  for (size_t i = 0; i < model.meshes.size(); ++i) {
    const int16_t shared = i < model.sharedMeshes.size() ? model.sharedMeshes[i] : -1;
    int16_t mesh = 0;
    if (shared >= 0) {
      // A shared mesh repeats the same byte offset, so its data is not stored again.
      level.meshPointers.push_back(level.meshPointers[shared]);
      mesh = static_cast<int16_t>(level.meshPointers.size() - 1);
    } else {
      mesh = AddBoxMesh(level, model.meshes[i]);
    }
    if (i == 0) record.firstMesh = mesh;
  }
  for (const BonePlan& b : model.bones) {
    level.bones.insert(level.bones.end(), {b.flags, b.offset[0], b.offset[1], b.offset[2]});
  }
  for (size_t n = 0; n < model.anims.size(); ++n) {
    const AnimPlan& a = model.anims[n];
    AnimDesc d;
    d.frameOffset = static_cast<uint32_t>(level.frames.size() * 2);
    // Each animation's key frames follow those of the animation before, so the first animation's
    // frames start at the record's frameOffset.
    for (const Pose& p : a.keys) AppendKeyFrame(level, model, p);
    d.frameRate = a.frameRate;
    d.state = a.state;
    d.speed = a.speed;
    d.speedChange = a.speedChange;
    d.firstFrame = firstFrames[n];
    d.lastFrame = lastFrames[n];
    // Model-relative numbers become level-wide here. With firstAnim 10, nextAnim 2, firstFrames[2]
    // = 20 and nextFrame 3, this gives animation 12 and frame 23.
    d.nextAnim = static_cast<int16_t>(record.firstAnim + a.nextAnim);
    d.nextFrame = static_cast<int16_t>(firstFrames[a.nextAnim] + a.nextFrame);
    d.changeCount = static_cast<int16_t>(a.changes.size());
    d.firstChange = static_cast<int16_t>(level.stateChanges.size());
    for (const ChangePlan& c : a.changes) {
      level.stateChanges.push_back({c.wantedState, static_cast<int16_t>(c.ranges.size()),
                                    static_cast<int16_t>(level.ranges.size())});
      for (const RangePlan& r : c.ranges) {
        // Range frames are shifted by the owning animation's first frame, while link frames are
        // shifted by the linked animation's first frame.
        level.ranges.push_back({static_cast<int16_t>(d.firstFrame + r.low), static_cast<int16_t>(d.firstFrame + r.high),
                                static_cast<int16_t>(record.firstAnim + r.linkAnim),
                                static_cast<int16_t>(firstFrames[r.linkAnim] + r.linkFrame)});
      }
    }
    // commandCount is taken as given, not derived from the commands, whose words include operands.
    d.commandCount = a.commandCount;
    d.firstCommand = static_cast<int16_t>(level.commands.size());
    level.commands.insert(level.commands.end(), a.commands.begin(), a.commands.end());
    level.anims.push_back(d);
  }
  level.models.push_back(record);
  return record.firstAnim;
}

}  // namespace skel::levelkit
