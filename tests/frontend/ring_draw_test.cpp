// Drawing the ring: ring models made of boxes by levelkit are put in the
// level's tables; the objects appear around the ring camera, with only the
// meshes their mesh bits show, and a model the level lacks (or a frame past
// its key frames) draws nothing or its first frame.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/inventory.h"
#include "frontend/ring.h"
#include "items/anim.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "levelkit/level_desc.h"
#include "levelkit/model_builder.h"
#include "math/matrix.h"
#include "math/view.h"
#include "raster/poly_list.h"
#include "raster/textures.h"

namespace skel {
namespace {

// Size of the pixel buffer that SetViewWindow draws into.
constexpr int kWidth = 320;
constexpr int kHeight = 200;

class RingDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetTextureTables();
    // Clears every object class so that only the two models built below count as loaded.
    for (ObjectClass& o : objects) o = ObjectClass{};
    PrepareInventory();
    // The compass has 25 key frames and 4 meshes in colour 31. The pistols below have 12 frames
    // and one mesh in colour 47.
    AddRingModel(kInvCompass, 25, 4, 31);
    AddRingModel(kInvPistols, 12, 1, 47);
    Install();
    pixels_.assign(kWidth * kHeight, 0);
    ResetMatrixStack();
    SetViewWindow(0, 0, kWidth, kHeight, 10, 20480, 80, kWidth, pixels_.data());
    SetPolyClipToWindow();
    // With the pistols given, the main ring holds the compass at index 0 and the pistols at index
    // 1, as the tests index it.
    GiveInventoryItem(PistolsPickup);
    ring = RingState{};
    SetRingList(ring, &mainRing, kMainRingType, mainRing.count);
    // Every object shows its selected mesh set, so each test starts from a known set of meshes.
    for (int i = 0; i < mainRing.count; ++i) mainRing.objects[i]->meshBits = mainRing.objects[i]->meshBitsSelected;
    ring.radius = kRingRadius;
    ring.camera.y = kRingCameraY;
    // Turned so the current object faces the camera, with the ring fully open.
    ring.ringRotation = RingFacing(ring);
    ring.motion.status = kRingOpen;
  }
  void TearDown() override {
    for (ObjectClass& o : objects) o = ObjectClass{};
    // These globals point into the fixture's vectors, which are destroyed with the fixture, so
    // they are cleared here.
    meshPointers = nullptr;
    meshPointerCount = 0;
    boneData = nullptr;
    boneDataCount = 0;
    anims = nullptr;
    animCount = 0;
    viewWindow = ViewWindow{};
  }

  // A model of `meshes` stacked boxes with `frames` key frames in one animation.
  void AddRingModel(int16_t type, int frames, int meshes, uint8_t colour) {
    levelkit::ModelPlan plan;
    plan.type = type;
    for (int m = 0; m < meshes; ++m) {
      // Each mesh is a 120 by 40 by 120 box. Each mesh after the first is joined by a bone offset
      // of -40 in y.
      plan.meshes.push_back({levelkit::BoxPart{{-60, -20, -60}, {60, 20, 60}, colour}});
      if (m > 0) plan.bones.push_back(levelkit::BonePlan{0, {0, -40, 0}});
    }
    levelkit::AnimPlan anim;
    // The key frames are default-constructed, so every frame holds the same pose; the frames test
    // relies on this.
    anim.keys.resize(frames);
    plan.anims.push_back(anim);
    // An ASSERT inside a void helper only leaves the helper, and SetUp goes on.
    ASSERT_GE(levelkit::AddModel(desc_, plan), 0);
  }

  // The description's models as the level's tables.
  void Install() {
    auto* base = reinterpret_cast<int16_t*>(desc_.meshData.data());
    // The description stores byte offsets; halving them indexes the int16_t buffer. The same holds
    // for frame offsets below.
    for (int32_t offset : desc_.meshPointers) pointers_.push_back(base + offset / 2);
    // meshPointers points into pointers_, so nothing may be pushed to it afterwards without
    // pointing the global again.
    meshPointers = pointers_.data();
    meshPointerCount = static_cast<int32_t>(pointers_.size());
    boneData = desc_.bones.data();
    boneDataCount = static_cast<int32_t>(desc_.bones.size());
    auto* frames = reinterpret_cast<int16_t*>(desc_.frames.data());
    for (const levelkit::AnimDesc& a : desc_.anims) {
      AnimData d;
      d.frames = frames + a.frameOffset / 2;
      d.frameRate = a.frameRate;
      d.firstFrame = a.firstFrame;
      d.lastFrame = a.lastFrame;
      anims_.push_back(d);
    }
    anims = anims_.data();
    animCount = static_cast<int32_t>(anims_.size());
    for (const levelkit::ModelDesc& m : desc_.models) {
      ObjectClass& o = objects[m.type];
      o.meshCount = m.meshCount;
      o.firstMesh = m.firstMesh;
      o.firstBone = m.firstBone;
      o.modelFrames = frames + m.frameOffset / 2;
      o.firstAnim = m.firstAnim;
      // Marks the class as present; a test clears this flag to remove the compass.
      o.flags = kObjectLoaded;
    }
  }

  int Drawn() {
    // The buffer and sort list are reset first so that earlier draws do not add to the count.
    pixels_.assign(kWidth * kHeight, 0);
    ResetSortList();
    DrawRingObjects(ring);
    SortPolygonList();
    DrawSortList();
    int count = 0;
    // Counts the pixels that were set, meaning non-zero, whatever their colour.
    for (uint8_t p : pixels_) count += p != 0;
    return count;
  }

  levelkit::LevelDesc desc_;
  std::vector<int16_t*> pointers_;
  std::vector<AnimData> anims_;
  std::vector<uint8_t> pixels_;
};

TEST_F(RingDrawTest, TheRingObjectsAppear) {
  EXPECT_GT(Drawn(), 200);
}

TEST_F(RingDrawTest, ANarrowClipLeftByTheRoomsIsWidened) {
  const int full = Drawn();
  // A 5 by 5 clip, as the rooms might leave it, still gives the full count, so the ring drawing
  // widens the clip to the window itself.
  viewWindow.clipLeft = viewWindow.clipRight = 5;
  viewWindow.clipTop = viewWindow.clipBottom = 5;
  EXPECT_EQ(Drawn(), full);
}

TEST_F(RingDrawTest, MeshBitsChooseTheMeshes) {
  const int all = Drawn();
  InventoryObject& compass = *mainRing.objects[0];
  InventoryObject& pistols = *mainRing.objects[1];
  // With the pistols hidden, only the compass is drawn.
  pistols.meshBits = 0;
  const int compassAlone = Drawn();
  EXPECT_LT(compassAlone, all);
  compass.meshBits = 0;
  EXPECT_EQ(Drawn(), 0);
  // Bit 0 alone shows only the compass's first mesh.
  compass.meshBits = 1;
  const int oneMesh = Drawn();
  EXPECT_GT(oneMesh, 0);
  EXPECT_LT(oneMesh, compassAlone) << "mesh bits 5 show two of its four meshes";
}

TEST_F(RingDrawTest, ModelsTheLevelLacksDrawNothing) {
  mainRing.objects[1]->meshBits = 0;
  // Clearing kObjectLoaded makes the compass count as missing from the level.
  objects[kInvCompass].flags = 0;
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(RingDrawTest, FramesPastTheModelsKeyFramesDrawTheFirst) {
  InventoryObject& pistols = *mainRing.objects[1];
  // Frame 5 lies inside the pistols' 12 key frames; 400 is past the end and -3 is below the start.
  pistols.frame = 5;
  const int inRange = Drawn();
  pistols.frame = 400;
  EXPECT_EQ(Drawn(), inRange) << "all key frames pose the same: the first stands in";
  pistols.frame = -3;
  EXPECT_EQ(Drawn(), inRange);
}

TEST_F(RingDrawTest, OpeningRingStartsSmall) {
  const int open = Drawn();
  ring.radius = 0;
  // A radius of 0 with the start camera height is the pose at the start of opening, and it must
  // draw something different from the open ring.
  ring.camera.y = kRingCameraStartY;
  EXPECT_NE(Drawn(), open);
}

}  // namespace
}  // namespace skel
