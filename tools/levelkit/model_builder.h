// Models from boxes: meshes made of coloured boxes (flat-lit by face
// normals), a bone tree, key frames built from poses (an offset and an angle
// triple per mesh, packed as the engine unpacks them, with the bounding box
// of the posed meshes) and animations with state changes, ranges and
// commands. Frame numbers count from 0 within each model.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "levelkit/level_desc.h"

namespace skel::levelkit {

struct BoxPart {
  int16_t min[3] = {0, 0, 0};
  int16_t max[3] = {0, 0, 0};
  uint8_t colour = 0;  // palette colour of all six faces
};
using MeshShape = std::vector<BoxPart>;

// Appends a mesh and its pointer; returns the mesh number.
int16_t AddBoxMesh(LevelDesc& level, const MeshShape& shape);

// Bone flags.
constexpr int32_t kBonePop = 1;
constexpr int32_t kBonePush = 2;

struct BonePlan {
  int32_t flags = 0;
  int32_t offset[3] = {0, 0, 0};
};

struct Pose {
  int16_t offset[3] = {0, 0, 0};                   // first mesh from the item origin
  std::vector<std::array<int16_t, 3>> angles;      // x, y, z per mesh (missing: 0)
};

struct RangePlan {
  int16_t low = 0, high = 0;   // frames counted from the animation's first frame
  int16_t linkAnim = 0;        // animation counted from the model's first
  int16_t linkFrame = 0;       // frame counted from that animation's first frame
};

struct ChangePlan {
  int16_t wantedState = 0;
  std::vector<RangePlan> ranges;
};

struct AnimPlan {
  int16_t state = 0;
  int16_t frameRate = 1;
  std::vector<Pose> keys;      // at least one
  // Frames the animation spans: 0 takes (keys - 1) * frameRate + 1; otherwise
  // keys must be the key frames the span needs (see KeyFramesFor).
  int16_t frameCount = 0;
  int16_t firstFrame = -1;     // -1: right after the previous animation's last frame
  int32_t speed = 0, speedChange = 0;
  int16_t nextAnim = 0;        // counted from the model's first animation
  int16_t nextFrame = 0;       // counted from that animation's first frame
  std::vector<ChangePlan> changes;
  std::vector<int16_t> commands;  // opcode words with operands, as stored
  int16_t commandCount = 0;
};

struct ModelPlan {
  int32_t type = 0;
  std::vector<MeshShape> meshes;  // mesh 0 first
  // Per mesh, a mesh already in the level to point at again instead of
  // storing meshes[i] (whose shape still sizes the key frame boxes); -1 or
  // missing stores it.
  std::vector<int16_t> sharedMeshes;
  std::vector<BonePlan> bones;    // one per mesh after the first
  std::vector<AnimPlan> anims;    // at least one
};

// Key frames an animation of frameCount frames at frameRate reads: one per
// rate step, plus the one after a last step that falls short.
int KeyFramesFor(int frameCount, int frameRate);

// Appends meshes, bones, frames, animations and the model record; returns
// the model's first animation number, or -1 (adding nothing) when an
// animation's keys do not match its frame count, its first frame lies before
// the previous one's end, it names an animation the model lacks, or a shared
// mesh is not in the level.
int16_t AddModel(LevelDesc& level, const ModelPlan& model);

// The packed rotation of angles x, y, z as two frame words (low, high).
std::array<uint16_t, 2> PackAngles(int16_t x, int16_t y, int16_t z);

}  // namespace skel::levelkit
