// The player's body: fifteen meshes in their fixed tree, the clip rectangle
// and matrix stack left as found, the double's meshes swapped back, hit
// reactions that need animations the level may not have, and where she comes
// in the order of a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/anim.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "math/matrix.h"
#include "raster/poly_list.h"
#include "render3d/draw_objects.h"
#include "raster/board_hooks.h"
#include "render3d/draw_rooms.h"
#include "render3d/scene_fixture.h"
#include "shell/program.h"

namespace skel::test {
namespace {

// A player model of 15 small squares, each bone 50 units below its parent.
struct PlayerModel {
  std::vector<int16_t> mesh = {0, 0, 0, 40, 0,
                               4, -40, -40, 0, 40, -40, 0, 40, 40, 0, -40, 40, 0,
                               -4, 0, 0, 0, 0,
                               0, 0, 1, 0, 1, 2, 3, 60, 0};
  std::vector<int16_t*> pointers;
  std::vector<int32_t> bones;
  std::vector<int16_t> frame;
  AnimData anim;

  explicit PlayerModel(int16_t type) {
    pointers.assign(kPlayerMeshes * 2, mesh.data());
    for (int k = 1; k < kPlayerMeshes; ++k) bones.insert(bones.end(), {0, 0, 50, 0});
    frame = {-300, 300, -800, 300, -300, 300, 0, 0, 0, 0};
    frame.resize(10 + 2 * kPlayerMeshes, 0);
    anim.frames = frame.data();
    meshPointers = pointers.data();
    meshPointerCount = static_cast<int32_t>(pointers.size());
    boneData = bones.data();
    boneDataCount = static_cast<int32_t>(bones.size());
    anims = &anim;
    animCount = 1;
    for (const int16_t t : {static_cast<int16_t>(Player), type}) {
      ObjectClass& o = objects[t];
      o.meshCount = kPlayerMeshes;
      o.firstMesh = 0;
      o.firstBone = 0;
      o.flags = kObjectLoaded;
    }
    objects[PlayerDouble].firstMesh = kPlayerMeshes;
  }
};

int CountColourFaces() {
  int faces = 0;
  for (int i = 0; i < polyList.sortCount; ++i) faces += polyList.sortList[i].record[0] == kPolyShaded;
  return faces;
}

TEST(PlayerTest, BodyDrawsFifteenMeshesAndLeavesStateAsFound) {
  struct Case {
    const char* name;
    int16_t gunStatus, gunType;
  };
  const Case cases[] = {{"no weapon", 0, 0}, {"pistols ready", 4, 1}, {"shotgun ready", 4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    scene.SetRooms(std::vector<RoomBuild>(1));
    scene.AimAlongZ();
    PlayerModel model(Player);
    GameItem& player = scene.AddItem(Player, 0, 0, 0, 3000, 4096);
    ResetPlayerDraw(&player);
    playerDraw.gunStatus = c.gunStatus;
    playerDraw.gunType = c.gunType;
    viewWindow.clipLeft = 10;
    viewWindow.clipRight = 20;
    ResetSortList();
    DrawPlayer(&player);
    EXPECT_EQ(CountColourFaces(), kPlayerMeshes);
    EXPECT_EQ(viewWindow.clipLeft, 10);
    EXPECT_EQ(viewWindow.clipRight, 20);
    EXPECT_EQ(matrixStack.top, &matrixStack.entries[0]);
  }
}

TEST(PlayerTest, DoubleUsesItsOwnMeshesAndPutsThePlayersBack) {
  Scene scene;
  scene.SetRooms(std::vector<RoomBuild>(1));
  scene.AimAlongZ();
  PlayerModel model(PlayerDouble);
  GameItem& twin = scene.AddItem(PlayerDouble, 0, 0, 0, 3000, 4096);
  ResetPlayerDraw(nullptr);
  const int16_t* before = playerDraw.meshes[3];
  ResetSortList();
  DrawPlayerDouble(&twin);
  EXPECT_EQ(CountColourFaces(), kPlayerMeshes);
  EXPECT_EQ(playerDraw.meshes[3], before);
}

TEST(PlayerTest, HitReactionWithoutItsAnimationDrawsNothing) {
  Scene scene;
  scene.SetRooms(std::vector<RoomBuild>(1));
  scene.AimAlongZ();
  PlayerModel model(Player);
  GameItem& player = scene.AddItem(Player, 0, 0, 0, 3000, 4096);
  ResetPlayerDraw(&player);
  playerDraw.hitDirection = 2;  // animation 126: not in this level
  ResetSortList();
  DrawPlayer(&player);
  EXPECT_EQ(polyList.sortCount, 0);
  EXPECT_EQ(matrixStack.top, &matrixStack.entries[0]);
}


// What a board would be handed, in order: 'R' room faces, 'S' a shadow,
// 'P' the faces of a mesh.
std::string printed;
const int16_t* PrintRoomQuads(const int16_t* faces, int count) {
  printed += 'R';
  return faces + count * 5;
}
const int16_t* PrintRoomTriangles(const int16_t* faces, int count) {
  printed += 'R';
  return faces + count * 4;
}
const int16_t* PrintMeshQuads(const int16_t* faces, int count) {
  printed += 'P';
  return faces + count * 5;
}
const int16_t* PrintMeshTriangles(const int16_t* faces, int count) {
  printed += 'P';
  return faces + count * 4;
}
bool PrintSprite(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { return true; }
bool PrintShadow(const ProjectedVertex*, int) {
  printed += 'S';
  return true;
}
bool PrintBox(int32_t, int32_t, int32_t, int32_t) {
  printed += 'B';
  return true;
}
void PrintBeam(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { printed += 'L'; }
const BoardFaceRoutines kPrinter = {PrintRoomQuads, PrintRoomTriangles, PrintMeshQuads, PrintMeshTriangles,
                                    PrintMeshQuads, PrintMeshTriangles, PrintSprite,    PrintShadow,
                                    PrintBox,       PrintBeam};

// The board does not sort and a shadow writes no depth, so in skelfx the
// floor must be printed before the shadow lying on it; skel sorts its list
// and keeps the player first.
TEST(PlayerTest, FrameOrderOfRoomsAndPlayer) {
  struct Case {
    const char* name;
    Program program;
    const char* order;
  };
  const Case cases[] = {{"skel", Program::kSkel, "SPR"}, {"skelfx", Program::kSkelfx, "RSP"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    std::vector<RoomBuild> room(1);
    const int16_t floor[4][3] = {{-2000, 500, 5000}, {2000, 500, 5000}, {2000, 500, 1000}, {-2000, 500, 1000}};
    room[0].AddQuad(floor, 0);
    scene.SetRooms(room);
    scene.AimAlongZ();
    PlayerModel model(Player);
    objects[Player].shadow = 160;
    GameItem& player = scene.AddItem(Player, 0, 0, 500, 3000, 4096);
    player.floorY = 500;
    ResetPlayerDraw(&player);
    program = c.program;
    printed.clear();
    ResetSortList();
    boardFaces = &kPrinter;
    DrawVisibleRooms(0);
    boardFaces = nullptr;
    program = Program::kSkel;
    // One letter for each run of the same kind.
    std::string runs;
    for (char k : printed) {
      if (runs.empty() || runs.back() != k) runs += k;
    }
    EXPECT_EQ(runs, c.order) << printed;
  }
}

}  // namespace
}  // namespace skel::test
