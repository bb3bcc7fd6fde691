// The limits the loader enforces, its fatal errors, the sound-disabled stop
// after the demo, mesh pointer rounding and the pool accounting.
#include <gtest/gtest.h>

#include "items/anim.h"
#include "level/level_loader.h"
#include "items/items.h"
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

// Pads MinimalLevel with one-sector rooms spaced 4096 apart along x, so room i sits at x = i *
// 4096; room 1023 sits at 4190208.
LevelDesc WithRooms(int count) {
  LevelDesc l = test::MinimalLevel();
  while (int(l.rooms.size()) < count) {
    l.rooms.push_back(test::OneSectorRoom(int32_t(l.rooms.size()) * 4096, 0));
  }
  return l;
}

// 1024 rooms load; one more is a refusal (result 0, not fatal, message set) rather than a fatal
// error.
TEST(LevelLimits, ThousandTwentyFourRoomsLoadAndOneMoreFails) {
  test::LoadResult r = test::LoadDesc(WithRooms(1024));
  EXPECT_EQ(r.result, 1) << r.message;
  EXPECT_EQ(roomCount, 1024);
  EXPECT_EQ(rooms[1023].x, 1023 * 4096);

  r = test::LoadDesc(WithRooms(1025));
  EXPECT_EQ(r.result, 0);
  EXPECT_FALSE(r.fatal);
  EXPECT_EQ(r.message, "LoadRoom(): Too many rooms");
}

TEST(LevelLimits, TwoThousandFortyEightObjectTexturesLoadAndOneMoreFails) {
  LevelDesc l = test::MinimalLevel();
  // The added object textures are default-constructed; only their count is checked against the
  // 2048 limit.
  l.objectTextures.resize(2048);
  test::LoadResult r = test::LoadDesc(l);
  EXPECT_EQ(r.result, 1) << r.message;
  EXPECT_EQ(objectTextureCount, 2048);

  l.objectTextures.resize(2049);
  r = test::LoadDesc(l);
  EXPECT_EQ(r.result, 0);
  EXPECT_FALSE(r.fatal);
  EXPECT_EQ(r.message, "Too many Textures in level");
}

TEST(LevelLimits, TwoHundredFiftySixItemsLoadAndOneMoreFails) {
  LevelDesc l = test::MinimalLevel();
  // Every added item copies item 0. With 256 of them all slots are taken, so nextFreeItem is
  // expected to be -1.
  l.items.resize(256, l.items[0]);
  test::LoadResult r = test::LoadDesc(l);
  EXPECT_EQ(r.result, 1) << r.message;
  EXPECT_EQ(levelItemCount, 256);
  EXPECT_EQ(nextFreeItem, -1);

  l.items.resize(257, l.items[0]);
  r = test::LoadDesc(l);
  EXPECT_EQ(r.result, 0);
  EXPECT_FALSE(r.fatal);
  EXPECT_EQ(r.message, "LoadItems(): Too Many Items being Loaded!!");
}

TEST(LevelLimits, NoItemsTakesNoItemArray) {
  LevelDesc l = test::MinimalLevel();
  l.items.clear();
  // The trigger is dropped because it names item 0, which no longer exists. With no items the
  // loader is expected to allocate no item array and charge nothing to its label.
  l.floorData = {0, 0x8002, 0x0102};  // no trigger naming an item
  const test::LoadResult r = test::LoadDesc(l);
  EXPECT_EQ(r.result, 1) << r.message;
  EXPECT_EQ(items, nullptr);
  EXPECT_EQ(poolUsedByLabel[kItemsLabel], 0);
}

TEST(LevelFatal, BadObjectNumberOnAnItem) {
  struct Case {
    int16_t type;
    const char* message;
  };
  for (const Case& c : {Case{191, "LoadItems(): Bad Object number (191) on Item 1"},
                        Case{-1, "LoadItems(): Bad Object number (-1) on Item 1"}}) {
    SCOPED_TRACE(c.type);
    LevelDesc l = test::MinimalLevel();
    // A second item is added so the message names Item 1. Both 191 and -1 are expected to be
    // fatal, with the number quoted back.
    l.items.push_back(l.items[0]);
    l.items[1].type = c.type;
    const test::LoadResult r = test::LoadDesc(l);
    EXPECT_TRUE(r.fatal);
    EXPECT_EQ(r.message, c.message);
  }
}

TEST(LevelFatal, WrongVersion) {
  LevelDesc l = test::MinimalLevel();
  l.version = 31;
  test::LoadResult r = test::LoadDesc(l);
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.message, "Level 2 (test.qlv) is version 31 (this game code is version 32)");

  // A version other than 32 is fatal. A file too short to hold the version word is only refused,
  // and the message gives the byte count where it ended.
  r = test::LoadBytes({32, 0});  // shorter than the version word: refused, not fatal
  EXPECT_FALSE(r.fatal);
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.message, "S_LoadLevel(): Level file ends early (at byte 2)");
}

TEST(LevelFatal, MissingFile) {
  if (poolBase == nullptr) AcquirePool();
  // S_LoadLevel is called directly rather than through the fixture, so this test installs its own
  // handler that throws the message as a string.
  SetFatalHandler([](const char* message) { throw std::string(message); });
  std::string message;
  try {
    S_LoadLevel("/nonexistent/level.qlv", 2);
  } catch (const std::string& m) {
    message = m;
  }
  EXPECT_EQ(message, "S_LoadLevel(): Could not open /nonexistent/level.qlv");
}

TEST(LevelFatal, EmptySampleSections) {
  struct Case {
    const char* name;
    void (*change)(LevelDesc&);
    const char* message;
  };
  const Case cases[] = {
      {"no infos", [](LevelDesc& l) { l.sampleInfos.clear(); }, "No Sample Infos!!"},
      {"no data", [](LevelDesc& l) { l.sampleData.clear(); }, "No Sample Data"},
      {"no samples", [](LevelDesc& l) { l.sampleOffsets.clear(); }, "No Samples!!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelDesc l = test::MinimalLevel();
    // Each case empties one sample section of an otherwise valid level and expects that section's
    // fatal message.
    c.change(l);
    const test::LoadResult r = test::LoadDesc(l);
    EXPECT_TRUE(r.fatal);
    EXPECT_EQ(r.message, c.message);
  }
}

TEST(LevelFatal, PoolExhaustedNamesTheSection) {
  // The texture page and the item array fit, the demo buffer after them does not.
  poolSize = 65536 + 40000;
  AcquirePool();
  const test::LoadResult r = test::LoadDesc(test::MinimalLevel());
  // The default pool is restored before the checks, so later tests do not run with the shrunken
  // pool.
  poolSize = kDefaultPoolSize;
  AcquirePool();
  EXPECT_TRUE(r.fatal);
  // The message names the allocation's label and its size, here the 36000-byte demo buffer.
  EXPECT_EQ(r.message, "game_malloc(): OUT OF MEMORY LoadDemo Buffer 36000");
}

TEST(LevelBoxes, ZeroBoxOrOverlapCountFails) {
  LevelDesc l = test::MinimalLevel();
  // Overlaps are emptied first while boxes remain, so each load's message names exactly one
  // section; neither case is fatal.
  l.overlaps.clear();
  test::LoadResult r = test::LoadDesc(l);
  EXPECT_EQ(r.result, 0);
  EXPECT_FALSE(r.fatal);
  EXPECT_EQ(r.message, "LoadBoxes(): Unable to load box overlaps");

  l = test::MinimalLevel();
  l.boxes.clear();
  r = test::LoadDesc(l);
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.message, "LoadBoxes(): Unable to load boxes");
}

TEST(LevelBoxes, ZonesCutShortFailWithTheirNames) {
  const LevelDesc l = test::MinimalLevel();
  const std::vector<uint8_t> bytes = levelkit::WriteLevel(l);
  // The sections between the zones and the end of the demo have known sizes.
  const size_t afterZones = 4 + l.animatedTextures.size() * 2 + 4 + l.items.size() * 22 + 8192 + 2 +
                            l.cinematicFrames.size() * 16 + 2 + l.demo.size();
  // Here afterZones is 4 + 8 + 4 + 22 + 8192 + 2 + 16 + 2 + 40 = 8290 bytes. The six zone arrays,
  // one word per box, take 12 more, so zoneStart lies 8302 bytes before the demo's end.
  const size_t zoneStart = levelkit::DemoEndOffset(l) - afterZones - 6 * 2 * l.boxes.size();
  struct Case {
    int zonesKept;  // whole zone arrays (one word each) before the file ends
    const char* message;
  };
  // The names repeat every three arrays, so cutting after 3 or 5 whole arrays names ground_zone
  // and fly_zone again.
  for (const Case& c : {Case{0, "LoadBoxes(): Unable to load 'ground_zone'"},
                        Case{1, "LoadBoxes(): Unable to load 'ground2_zone'"},
                        Case{2, "LoadBoxes(): Unable to load 'fly_zone'"},
                        Case{3, "LoadBoxes(): Unable to load 'ground_zone'"},
                        Case{5, "LoadBoxes(): Unable to load 'fly_zone'"}}) {
    SCOPED_TRACE(c.zonesKept);
    // The file is kept up to zoneStart plus 2 bytes for each whole zone array kept.
    const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + long(zoneStart + 2 * c.zonesKept));
    const test::LoadResult r = test::LoadBytes(cut);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.message, c.message);
  }
}

TEST(LevelSound, DisabledLeavesTheFileUnreadAfterTheDemo) {
  const LevelDesc l = test::MinimalLevel();
  test::LoadResult r = test::LoadDesc(l, false);
  EXPECT_EQ(r.result, 1) << r.message;
  // Without sound the loader stops at the demo's end: the position after the load equals
  // DemoEndOffset, and no sample infos or sample pool space are taken.
  EXPECT_EQ(size_t(r.consumed), levelkit::DemoEndOffset(l));
  EXPECT_FALSE(samplesLoaded);
  EXPECT_EQ(sampleInfoCount, 0);
  EXPECT_EQ(poolUsedByLabel[kSamplesLabel], 0);

  // A file that ends right after the demo is whole for a game without sound.
  std::vector<uint8_t> bytes = levelkit::WriteLevel(l);
  bytes.resize(levelkit::DemoEndOffset(l));
  r = test::LoadBytes(bytes, false);
  EXPECT_EQ(r.result, 1) << r.message;
  // The same truncated file is refused once sound is on, because the sample sections are then
  // read.
  r = test::LoadBytes(bytes, true);
  EXPECT_EQ(r.result, 0);
}

TEST(LevelMeshes, PointerOffsetSevenPointsSixBytesIn) {
  LevelDesc l = test::MinimalLevel();
  // Three zero words shift all mesh data by 6 bytes, and the second pointer moves by the same 6.
  // Pointer 7 is expected to land 6 bytes in, so an odd offset ends up on the even byte below it.
  l.meshData.insert(l.meshData.begin(), 3, 0);
  l.meshPointers = {7, l.meshPointers[1] + 6};
  const test::LoadResult r = test::LoadDesc(l);
  ASSERT_EQ(r.result, 1) << r.message;
  EXPECT_EQ(reinterpret_cast<uint8_t*>(meshPointers[0]) - reinterpret_cast<uint8_t*>(meshBase), 6);
}

// Rounds up to a multiple of 8: 22 becomes 29 & ~7 = 24, and 24 stays 24.
int32_t Round8(size_t bytes) { return int32_t((bytes + 7) & ~size_t{7}); }

template <class T>
int32_t Records(size_t count) {
  return Round8(count * sizeof(T));
}

TEST(LevelPool, HoldsExactlyWhatTheSectionsTook) {
  const LevelDesc l = test::MinimalLevel();
  const test::LoadResult r = test::LoadDesc(l);
  ASSERT_EQ(r.result, 1) << r.message;
  // The pool total is rebuilt from the section sizes, each allocation rounded to 8 bytes. The sum
  // over all labels must then equal that same total.
  int32_t expected = Round8(l.texturePages.size() * 65536) + Records<RoomData>(l.rooms.size());
  for (const levelkit::RoomDesc& room : l.rooms) {
    expected += Round8(room.meshWords.size() * 2) + Round8(room.portals.size() * sizeof(Portal)) +
                Round8(room.cells.size() * sizeof(FloorCell)) + Round8(room.lights.size() * sizeof(RoomLight)) +
                Round8(room.statics.size() * sizeof(RoomStaticMesh));
  }
  expected += Round8(l.floorData.size() * 2) + Round8(l.meshData.size() * 2) +
              Records<int16_t*>(l.meshPointers.size()) + Records<AnimData>(l.anims.size()) +
              Round8(l.stateChanges.size() * sizeof(StateChange)) + Round8(l.ranges.size() * sizeof(AnimRange)) +
              Round8(l.commands.size() * 2) + Round8(l.bones.size() * 4) + Round8(l.frames.size() * 2);
  expected += Round8(l.cameras.size() * sizeof(FixedCamera)) + Round8(l.soundSources.size() * sizeof(SoundSource));
  // Six zone arrays, each one word per box, follow the boxes and overlaps.
  expected += Round8(l.boxes.size() * sizeof(PathBox)) + Round8(l.overlaps.size() * 2) + 6 * Round8(l.boxes.size() * 2);
  // The item array always takes 256 slots, whatever the level's item count.
  expected += Round8(l.animatedTextures.size() * 2) + Records<GameItem>(256);
  // The demo buffer has a fixed size regardless of the demo's length.
  expected += Round8(l.cinematicFrames.size() * sizeof(CinematicFrame)) + kDemoBufferSize;
  expected += Round8(l.sampleInfos.size() * sizeof(SampleInfo)) + Round8(l.sampleData.size());
  EXPECT_EQ(poolUsed, expected);
  int32_t byLabel = 0;
  for (int32_t used : poolUsedByLabel) byLabel += used;
  EXPECT_EQ(byLabel, poolUsed);
  // Sample offsets are expected to take no pool space under their own label.
  EXPECT_EQ(poolUsedByLabel[kSampleOffsetsLabel], 0);
}

}  // namespace
}  // namespace skel
