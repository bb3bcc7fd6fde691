// Round trips through the writer: a level built in code is written, loaded,
// and every table the loader fills is compared with the description.
#include <gtest/gtest.h>

#include <cstring>

#include "items/anim.h"
#include "items/items.h"
#include "items/objects.h"
#include "level/level_data.h"
#include "level/level_fixture.h"
#include "levelkit/level_writer.h"
#include "raster/textures.h"
#include "shell/memory.h"
#include "sound/sample_bank.h"
#include "world/rooms.h"

namespace skel {
namespace {

using levelkit::LevelDesc;

// Each test gets a fresh load of the minimal level, because SetUp loads it again before every
// test. The tests then read the tables the loader filled and compare them with `desc`, which is
// kept for that purpose.
class RoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    desc = test::MinimalLevel();
    const test::LoadResult r = test::LoadDesc(desc);
    // A fatal load is checked first so that its message is reported instead of a bare result
    // mismatch. Because these are assertions in SetUp, gtest skips the test body when either one
    // fails.
    ASSERT_FALSE(r.fatal) << r.message;
    ASSERT_EQ(r.result, 1) << r.message;
  }
  LevelDesc desc;
};

TEST_F(RoundTrip, TexturePages) {
  ASSERT_EQ(texturePageCount, 1);
  EXPECT_EQ(texturePages[0][0], 7);
  EXPECT_EQ(texturePages[0][65535], 7);
  EXPECT_EQ(texturePages[1], nullptr);
}

TEST_F(RoundTrip, Rooms) {
  ASSERT_EQ(roomCount, 1);
  const RoomData& r = rooms[0];
  const levelkit::RoomDesc& d = desc.rooms[0];
  EXPECT_EQ(r.x, d.x);
  // The loaded y is expected to be 0 and is not compared with the description; x and z must match
  // the description.
  EXPECT_EQ(r.y, 0);
  EXPECT_EQ(r.z, d.z);
  EXPECT_EQ(r.yLimits[0], d.yLimits[0]);
  EXPECT_EQ(r.yLimits[1], d.yLimits[1]);
  ASSERT_EQ(r.meshWords, int32_t(d.meshWords.size()));
  // The loaded mesh is cast to `uint16_t` so that each word is compared bit for bit with the
  // description's unsigned words.
  for (size_t i = 0; i < d.meshWords.size(); ++i) EXPECT_EQ(uint16_t(r.mesh[i]), d.meshWords[i]) << i;
  EXPECT_EQ(r.portals, nullptr);
  EXPECT_EQ(r.portalCount, 0);
  ASSERT_EQ(r.xSectors, 3);
  ASSERT_EQ(r.zSectors, 3);
  // A 3 by 3 room has 9 cells, and every cell is expected to carry the same `roomBelow` and
  // ceiling values.
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(r.cells[i].floorIndex, d.cells[i].floorIndex);
    EXPECT_EQ(r.cells[i].roomBelow, 255);
    EXPECT_EQ(r.cells[i].ceiling, -8);
  }
  EXPECT_EQ(r.ambient, 4096);
  ASSERT_EQ(r.lightCount, 1);
  EXPECT_EQ(r.lights[0].x, 1536);
  EXPECT_EQ(r.lights[0].y, -1024);
  EXPECT_EQ(r.lights[0].intensity, 6000);
  EXPECT_EQ(r.lights[0].falloff, 4096);
  ASSERT_EQ(r.staticCount, 1);
  EXPECT_EQ(r.statics[0].x, 512);
  EXPECT_EQ(r.statics[0].yRot, 16384);
  EXPECT_EQ(r.statics[0].shade, 4096);
  EXPECT_EQ(r.statics[0].staticType, 0);
  EXPECT_EQ(r.flipRoom, -1);
  EXPECT_EQ(r.right, 0);
  EXPECT_EQ(r.bottom, 0);
  EXPECT_EQ(r.boundActive, 0);
  EXPECT_EQ(r.firstEffect, -1);
  EXPECT_EQ(r.firstItem, 0);  // the one item was set up into it
}

TEST_F(RoundTrip, FloorData) {
  ASSERT_EQ(floorDataCount, int32_t(desc.floorData.size()));
  for (size_t i = 0; i < desc.floorData.size(); ++i) EXPECT_EQ(floorData[i], desc.floorData[i]);
}

TEST_F(RoundTrip, MeshesAndPointers) {
  ASSERT_EQ(meshWordCount, int32_t(desc.meshData.size()));
  for (size_t i = 0; i < desc.meshData.size(); ++i) EXPECT_EQ(uint16_t(meshBase[i]), desc.meshData[i]);
  ASSERT_EQ(meshPointerCount, 2);
  EXPECT_EQ(meshPointers[0], meshBase);
  // Mesh pointers in the description are byte offsets, while `meshBase` indexes 16-bit words, so
  // the offset is halved. For example, a byte offset of 40 resolves to `meshBase + 20`.
  EXPECT_EQ(meshPointers[1], meshBase + desc.meshPointers[1] / 2);
}

TEST_F(RoundTrip, Animations) {
  ASSERT_EQ(animCount, 1);
  EXPECT_EQ(anims[0].frames, frameData);
  EXPECT_EQ(anims[0].frameRate, 1);
  EXPECT_EQ(anims[0].lastFrame, 1);
  EXPECT_EQ(anims[0].changeCount, 1);
  EXPECT_EQ(anims[0].commandCount, 1);
  ASSERT_EQ(animChangeCount, 1);
  EXPECT_EQ(animChanges[0].wantedState, 2);
  EXPECT_EQ(animChanges[0].rangeCount, 1);
  ASSERT_EQ(animRangeCount, 1);
  EXPECT_EQ(animRanges[0].highFrame, 1);
  ASSERT_EQ(animCommandCount, 3);
  EXPECT_EQ(animCommands[0], 5);
  EXPECT_EQ(animCommands[2], 3);
  ASSERT_EQ(boneDataCount, 4);
  EXPECT_EQ(boneData[0], 2);
  EXPECT_EQ(boneData[2], -200);
  ASSERT_EQ(frameDataCount, int32_t(desc.frames.size()));
  EXPECT_EQ(frameData[27], 27);
}

TEST_F(RoundTrip, ModelsStaticsAndSprites) {
  const ObjectClass& player = objects[0];
  EXPECT_TRUE(player.flags & kObjectLoaded);
  EXPECT_EQ(player.meshCount, 2);
  EXPECT_EQ(player.firstMesh, 0);
  EXPECT_EQ(player.firstBone, 0);
  EXPECT_EQ(player.modelFrames, frameData);
  EXPECT_EQ(player.firstAnim, 0);
  // The object table was initialised after the models were read.
  EXPECT_EQ(player.hitPoints, 1000);

  EXPECT_EQ(staticInfos[0].meshNumber, 1);
  EXPECT_EQ(staticInfos[0].flags, 2);
  EXPECT_EQ(staticInfos[0].visibility[1], 100);
  EXPECT_EQ(staticInfos[0].collision[1], 100);

  // Sprite sequences: an object type and a static type (191 + 3).
  EXPECT_EQ(objects[84].meshCount, -2);
  EXPECT_EQ(objects[84].firstMesh, 1);
  EXPECT_TRUE(objects[84].flags & kObjectLoaded);
  EXPECT_EQ(staticInfos[3].meshNumber, 2);
}

TEST_F(RoundTrip, Textures) {
  ASSERT_EQ(objectTextureCount, 2);
  // The third corner of the first object texture is expected to read back as 0xff00 for both u and
  // v.
  EXPECT_EQ(objectTextures[0].uv[2].u, 0xff00);
  EXPECT_EQ(objectTextures[0].uv[2].v, 0xff00);
  EXPECT_EQ(objectTextures[1].attribute, 1);
  ASSERT_EQ(spriteTextureCount, 3);
  EXPECT_EQ(spriteTextures[0].offset, 0x0102);
  EXPECT_EQ(spriteTextures[0].x1, -64);
  EXPECT_EQ(spriteTextures[0].y1, -128);
  EXPECT_EQ(spriteTextures[0].x2, 64);
}

TEST_F(RoundTrip, PaletteAndWaterPalette) {
  EXPECT_EQ(gamePalette[0], 0);
  EXPECT_EQ(gamePalette[1], 0);
  EXPECT_EQ(gamePalette[2], 0);
  // The first triple of the game palette is forced to zero, so the loop starts at index 3. For the
  // water palette, the first two components of each triple are scaled by 2/3 with integer
  // division, and the third component is kept as it is. For example, a value of 63 becomes 126 / 3
  // = 42, and a value of 10 becomes 20 / 3 = 6.
  for (int i = 3; i < 768; ++i) {
    ASSERT_EQ(gamePalette[i], desc.palette[i]) << i;
    const int expected = i % 3 == 2 ? desc.palette[i] : desc.palette[i] * 2 / 3;
    ASSERT_EQ(waterPalette[i], expected) << i;
  }
}

TEST_F(RoundTrip, CamerasSoundSourcesBoxesZones) {
  ASSERT_EQ(fixedCameraCount, 1);
  EXPECT_EQ(fixedCameras[0].x, 1024);
  EXPECT_EQ(fixedCameras[0].y, -512);
  ASSERT_EQ(soundSourceCount, 1);
  EXPECT_EQ(soundSources[0].effect, 10);
  EXPECT_EQ(soundSources[0].flags, 0x80);
  ASSERT_EQ(boxCount, 1);
  EXPECT_EQ(boxes[0].zMax, 3072);
  EXPECT_EQ(boxes[0].xMax, 3072);
  ASSERT_EQ(overlapCount, 1);
  EXPECT_EQ(overlaps[0], 0x8000);
  // Each zone table is checked in both flip states, indices 0 and 1.
  for (int flip = 0; flip < 2; ++flip) {
    EXPECT_EQ(groundZone[flip][0], 1);
    EXPECT_EQ(groundZone2[flip][0], 1);
    EXPECT_EQ(flyZone[flip][0], 1);
  }
  ASSERT_EQ(animatedTextureWordCount, 4);
  EXPECT_EQ(animatedTextureRanges[3], 1);
}

TEST_F(RoundTrip, Items) {
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(levelItemCount, 1);
  EXPECT_EQ(items[0].objectType, 169);
  EXPECT_EQ(items[0].room, 0);
  EXPECT_EQ(items[0].pose.pos.x, 1536);
  EXPECT_EQ(items[0].pose.pos.z, 1536);
  EXPECT_EQ(items[0].pose.yRot, 16384);
  EXPECT_EQ(items[0].shade, -1);
  EXPECT_EQ(nextFreeItem, 1);
}

TEST_F(RoundTrip, ShadeTableAndTranspose) {
  // `ShadeRowTable` has 32 rows of 256 colours, and colour 0 reads 0 in every row. `ColourShades`
  // holds the same values transposed, 32 entries per colour. For example, row 5 of colour 10 sits
  // at `ColourShades[10 * 32 + 5]`, which is index 325.
  for (int row = 0; row < 32; ++row) {
    EXPECT_EQ(ShadeRowTable[row][0], 0);
    for (int c = 1; c < 256; ++c) {
      ASSERT_EQ(ShadeRowTable[row][c], desc.shadeTable[row * 256 + c]);
      ASSERT_EQ(ColourShades[c * 32 + row], ShadeRowTable[row][c]);
    }
  }
}

TEST_F(RoundTrip, CinematicAndDemo) {
  ASSERT_EQ(cinematicFrameCount, 1);
  EXPECT_EQ(cinematicFrames[0].targetZ, 3);
  EXPECT_EQ(cinematicFrames[0].cameraX, 4);
  EXPECT_EQ(cinematicFrames[0].roll, 8);
  ASSERT_EQ(demoSize, int32_t(desc.demo.size()));
  EXPECT_EQ(demoCount, 0);
  EXPECT_EQ(std::memcmp(demoBuffer, desc.demo.data(), desc.demo.size()), 0);
  // Past the recording the buffer reads as end words.
  EXPECT_EQ(demoBuffer[kDemoBufferSize - 1], 0xff);
}

TEST_F(RoundTrip, Samples) {
  EXPECT_TRUE(samplesLoaded);
  EXPECT_EQ(sampleMap[10], 0);
  EXPECT_EQ(sampleMap[11], -1);
  ASSERT_EQ(sampleInfoCount, 1);
  EXPECT_EQ(sampleInfos[0].volume, 30000);
  // The 144 bytes are the 44-byte canonical header followed by the 100-byte data chunk.
  ASSERT_EQ(sampleDataSize, 144);
  EXPECT_EQ(std::memcmp(sampleData, "RIFF", 4), 0);
  ASSERT_EQ(sampleCount, 1);
  ASSERT_EQ(sampleDescriptorCount, 1);
  // The audio pointer skips the 44-byte header and points into `sampleData`.
  EXPECT_EQ(sampleDescriptors[0].audio, sampleData + 44);
  // Kept as the original: the data chunk's size minus 44.
  EXPECT_EQ(sampleDescriptors[0].length, 100u - 44u);
  EXPECT_EQ(sampleDescriptors[0].rate, 11025);
  EXPECT_EQ(sampleDescriptors[0].bits, 8);
  EXPECT_TRUE(sampleDescriptors[0].isUnsigned);
}

// Two one-sector rooms at x 3072 are added to the minimal level, then connected to room 0 by a
// pair of portals. Room 1 gets a flip room, room 2 gets a flag, and one cell of room 1 gets a room
// above. The test loads this level on its own, not through the fixture.
TEST(RoundTripRooms, PortalsFlipRoomsAndFlags) {
  LevelDesc l = test::MinimalLevel();
  l.rooms.push_back(test::OneSectorRoom(3072, 0));
  l.rooms.push_back(test::OneSectorRoom(3072, 0));
  // Room 0's portal faces -x on its wall at x 3072. Room 1's matching portal lies at its own x 0,
  // faces +x, and lists its corners in the opposite winding.
  l.rooms[0].portals.push_back({1, {-1, 0, 0}, {{3072, 0, 0}, {3072, -1024, 0}, {3072, -1024, 1024}, {3072, 0, 1024}}});
  l.rooms[1].portals.push_back({0, {1, 0, 0}, {{0, 0, 1024}, {0, -1024, 1024}, {0, -1024, 0}, {0, 0, 0}}});
  l.rooms[1].flipRoom = 2;
  // Flag value 1 is expected to read back as `kRoomWater`.
  l.rooms[2].flags = 1;
  l.rooms[1].cells[0].roomAbove = 2;
  const test::LoadResult r = test::LoadDesc(l);
  ASSERT_EQ(r.result, 1) << r.message;
  ASSERT_EQ(roomCount, 3);
  ASSERT_EQ(rooms[0].portalCount, 1);
  const Portal& p = rooms[0].portals[0];
  EXPECT_EQ(p.room, 1);
  EXPECT_EQ(p.normal.x, -1);
  EXPECT_EQ(p.corners[1].y, -1024);
  EXPECT_EQ(p.corners[2].z, 1024);
  EXPECT_EQ(rooms[1].portals[0].corners[3].x, 0);
  EXPECT_EQ(rooms[1].flipRoom, 2);
  EXPECT_EQ(rooms[1].cells[0].roomAbove, 2);
  EXPECT_EQ(rooms[2].flags, kRoomWater);
  EXPECT_EQ(rooms[2].x, 3072);
  // Room 2 holds no item, so its `firstItem` is -1. Room 0 in the fixture reads 0 because the
  // level's one item was placed in it.
  EXPECT_EQ(rooms[2].firstItem, -1);
}

// A level with no texture pages and no object textures still loads, and both counts read back as
// zero.
TEST(TinyLevel, LoadsWithoutTexturePagesOrTextures) {
  const test::LoadResult r = test::LoadDesc(test::TinyLevel());
  EXPECT_EQ(r.result, 1) << r.message;
  EXPECT_EQ(texturePageCount, 0);
  EXPECT_EQ(objectTextureCount, 0);
  EXPECT_EQ(meshBase[25 + 7], 5);
}

}  // namespace
}  // namespace skel
