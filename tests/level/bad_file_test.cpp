// Damaged levels: each row breaks one thing the file carries, and the loader
// refuses the file through its failure path with a message naming it. Also
// every truncation of a sound file is refused without a crash.
#include <gtest/gtest.h>

#include <functional>

#include "level/level_fixture.h"
#include "levelkit/level_writer.h"

namespace skel {
namespace {

using levelkit::LevelDesc;

// One damaged-level case: a name for the trace, a change applied to a fresh minimal level, and the
// exact refusal text the loader must produce.
struct BadCase {
  const char* name;
  std::function<void(LevelDesc&)> damage;
  const char* message;
};

// Each row breaks one field of MinimalLevel, so the counts after "of" in the messages are the
// minimal level's own sizes. Examples are 1 room, 6 floor-data words, 2 object textures, 1
// animation and 4 bone values. Each message starts with the name of the loader stage that refuses
// the file. Because the damage is a std::function, a row can change several fields to reach a
// fault that no single field produces.
const BadCase kBadCases[] = {
    {"portal to a missing room", [](LevelDesc& l) { l.rooms[0].portals.push_back({900}); },
     "LoadRoom(): portal 0 of room 0 leads to room 900 of 1"},
    {"room below missing", [](LevelDesc& l) { l.rooms[0].cells[2].roomBelow = 3; },
     "LoadRoom(): sector 2 of room 0 names rooms 3 below and 255 above of 1"},
    {"empty sector grid", [](LevelDesc& l) { l.rooms[0].xSectors = 0; l.rooms[0].cells.clear(); },
     "LoadRoom(): room 0 has a grid of 0 x 3 sectors"},
    {"more lights than a room counts", [](LevelDesc& l) { l.rooms[0].lights.resize(32768); },
     "LoadRoom(): room 0 has 32768 lights"},
    {"static mesh of type 50", [](LevelDesc& l) { l.rooms[0].statics[0].type = 50; },
     "LoadRoom(): static mesh 0 of room 0 has static type 50 (0..49)"},
    {"flip room missing", [](LevelDesc& l) { l.rooms[0].flipRoom = 1; },
     "LoadRoom(): room 0 flips to room 1 of 1"},
    {"floor index past the floor data", [](LevelDesc& l) { l.rooms[0].cells[0].floorIndex = 6; },
     "LoadRoom(): floor data of sector 0 of room 0 runs past the 6 words"},
    {"floor list without its end", [](LevelDesc& l) { l.floorData = {0, 2, 0x0102}; },
     "LoadRoom(): floor data of sector 4 of room 0 runs past the 3 words"},
    {"unknown floor function", [](LevelDesc& l) { l.floorData[1] = 9; },
     "LoadRoom(): sector 4 of room 0 has floor data function 9 at word 1"},
    // Sectors that share a list: the first of them in file order is named.
    {"list shared by two sectors with an unknown function",
     [](LevelDesc& l) { l.rooms[0].cells[2].floorIndex = 1; l.floorData[1] = 9; },
     "LoadRoom(): sector 2 of room 0 has floor data function 9 at word 1"},
    {"sound shared list, then a sector past the floor data",
     [](LevelDesc& l) { l.rooms[0].cells[0].floorIndex = 1; l.rooms[0].cells[8].floorIndex = 6; },
     "LoadRoom(): floor data of sector 8 of room 0 runs past the 6 words"},
    {"bad list starting 64 words after a sound one",
     [](LevelDesc& l) { l.floorData.resize(70, 0); l.floorData[65] = 0x8009; l.rooms[0].cells[5].floorIndex = 65; },
     "LoadRoom(): sector 5 of room 0 has floor data function 9 at word 65"},
    {"floor portal to a missing room", [](LevelDesc& l) { l.floorData = {0, 0x8001, 7}; },
     "LoadRoom(): sector 4 of room 0 opens into room 7 of 1"},
    {"room face with a missing vertex", [](LevelDesc& l) { l.rooms[0].meshWords[17 + 3] = 4; },
     "LoadRoom(): mesh of room 0 has a face with a vertex it does not hold"},
    {"room face with a missing texture", [](LevelDesc& l) { l.rooms[0].meshWords[17 + 5] = 2; },
     "LoadRoom(): mesh of room 0 has a face with object texture 2 of 2"},
    {"room sprite with a missing texture", [](LevelDesc& l) { l.rooms[0].meshWords.back() = 3; },
     "LoadRoom(): sprite 0 of room 0 has vertex 2 of 4 and sprite texture 3 of 3"},
    {"mesh pointer past the meshes", [](LevelDesc& l) { l.meshPointers[1] = 2000; },
     "LoadObjects(): mesh pointer 1 is at word 1000 of 66"},
    {"object mesh with a normal short", [](LevelDesc& l) { l.meshData[15] = 2; },
     "LoadObjects(): mesh 0 does not hold one normal or shade per vertex"},
    {"animation frame rate 0", [](LevelDesc& l) { l.anims[0].frameRate = 0; },
     "LoadObjects(): animation 0 has frames 0..1 at rate 0"},
    {"animation goes on to a missing one", [](LevelDesc& l) { l.anims[0].nextAnim = 1; },
     "LoadObjects(): animation 0 goes on to frame 0 of animation 1 of 1"},
    {"animation frames past the frame data", [](LevelDesc& l) { l.anims[0].frameOffset = 56; },
     "LoadObjects(): animation 0 starts at frame byte 56 of 56"},
    {"state change past the changes", [](LevelDesc& l) { l.anims[0].changeCount = 2; },
     "LoadObjects(): animation 0 has state changes 0..1 of 1"},
    {"range links to a missing animation", [](LevelDesc& l) { l.ranges[0].linkAnim = 4; },
     "LoadObjects(): range 0 links to frame 0 of animation 4 of 1"},
    {"command past the commands", [](LevelDesc& l) { l.commands = {5, 1}; },
     "LoadObjects(): command 0 of animation 0 runs past the 2 command words"},
    {"flip effect out of range", [](LevelDesc& l) { l.commands = {6, 1, 40}; },
     "LoadObjects(): animation 0 runs flip effect 40 (0..16)"},
    {"model type 191", [](LevelDesc& l) { l.models[0].type = 191; },
     "LoadObjects(): model 0 has object type 191 (0..190)"},
    {"model meshes past the pointers", [](LevelDesc& l) { l.models[0].meshCount = 3; },
     "LoadObjects(): model 0 (type 0) uses meshes 0..2 of 2"},
    {"model bones past the bone data", [](LevelDesc& l) { l.models[0].firstBone = 2; },
     "LoadObjects(): model 0 (type 0) uses bone values 2..5 of 4"},
    {"key frames past the frame data", [](LevelDesc& l) { l.anims[0].lastFrame = 2; },
     "LoadObjects(): key frames of animation 0 run to word 42 of 28"},
    {"room static of an undefined type", [](LevelDesc& l) { l.rooms[0].statics[0].type = 7; },
     "LoadRoom(): static mesh 0 of room 0 is of static type 7, which the level does not define"},
    {"static type 50", [](LevelDesc& l) { l.staticTypes[0].number = 50; },
     "LoadObjects(): static type 0 of 1 has number 50 (0..49)"},
    {"object texture on a missing page", [](LevelDesc& l) { l.objectTextures[1].page = 1; },
     "LoadObjects(): object texture 1 is on page 1 of 1"},
    {"object texture attribute 2", [](LevelDesc& l) { l.objectTextures[1].attribute = 2; },
     "LoadObjects(): object texture 1 has attribute 2 (0 or 1)"},
    {"creature model without the mesh its set-up turns", [](LevelDesc& l) { l.models[0].type = 7; },
     "LoadObjects(): the model of type 7 has 2 meshes but its set-up turns mesh 3"},
    {"513 sprite textures", [](LevelDesc& l) { l.spriteTextures.resize(513); },
     "LoadSprites(): Too many sprite textures (513 of 512)"},
    {"sprite sequence past the sprites", [](LevelDesc& l) { l.spriteSequences[0].negCount = -3; },
     "LoadSprites(): sequence 0 (type 84) uses sprites 1..3 of 3"},
    {"sprite sequence of static type 50", [](LevelDesc& l) { l.spriteSequences[1].type = 191 + 50; },
     "LoadSprites(): sequence 1 has type 241 (0..240)"},
    {"palette component 64", [](LevelDesc& l) { l.palette[30] = 64; },
     "LoadPalette(): colour 10 has a component of 64 (0..63)"},
    {"sound source effect 256", [](LevelDesc& l) { l.soundSources[0].effect = 256; },
     "LoadSoundSources(): sound source 0 plays effect 256 (0..255)"},
    {"overlap of a missing box", [](LevelDesc& l) { l.overlaps = {0x8001}; },
     "LoadBoxes(): box 0 overlaps box 1 of 1"},
    {"overlap list without its end", [](LevelDesc& l) { l.overlaps = {0}; },
     "LoadBoxes(): overlap list of box 0 runs past the 1 overlaps"},
    {"sector in a missing box", [](LevelDesc& l) { l.rooms[0].cells[3].box = 2; },
     "LoadBoxes(): sector 3 of room 0 names box 2 of 1"},
    {"animated texture range too long", [](LevelDesc& l) { l.animatedTextures = {1, 4, 0, 1}; },
     "LoadAnimatedTextures(): range 0 runs past the 4 words"},
    {"animated texture missing", [](LevelDesc& l) { l.animatedTextures = {1, 1, 0, 5}; },
     "LoadAnimatedTextures(): range 0 names object texture 5 of 2"},
    {"item in a missing room", [](LevelDesc& l) { l.items[0].room = 5; },
     "LoadItems(): item 0 is in room 5 of 1"},
    {"item outside its room", [](LevelDesc& l) { l.items[0].x = 3072; },
     "LoadItems(): item 0 at x 3072 z 1536 lies outside room 0"},
    {"trigger names a missing item", [](LevelDesc& l) { l.floorData[5] = 0x8003; },
     "LoadItems(): trigger action at floor data word 5 (kind 0) names 3 of 1"},
    {"trigger names a missing camera", [](LevelDesc& l) { l.floorData[5] = 0x0401; l.floorData.push_back(0x8000); },
     "LoadItems(): trigger action at floor data word 5 (kind 1) names 1 of 1"},
    {"camera shown in a missing room",
     [](LevelDesc& l) { l.floorData[5] = 0x0400; l.floorData.push_back(0x8000); l.cameras[0].room = 1; },
     "LoadItems(): camera 0 (shown by floor data word 5) is in room 1 of 1"},
    {"camera shown in room -1",
     [](LevelDesc& l) { l.floorData[5] = 0x0400; l.floorData.push_back(0x8000); l.cameras[0].room = -1; },
     "LoadItems(): camera 0 (shown by floor data word 5) is in room -1 of 1"},
    {"demo longer than its buffer", [](LevelDesc& l) { l.demo.resize(36001); },
     "LoadDemo(): Demo data of 36001 bytes does not fit the 36000-byte buffer"},
    {"demo shorter than its start", [](LevelDesc& l) { l.demo.resize(20); },
     "LoadDemo(): Demo data of 20 bytes is shorter than its 28-byte start"},
    {"demo starting in a missing room", [](LevelDesc& l) { l.demo[24] = 4; },
     "LoadDemo(): the demo starts in room 4 of 1"},
    {"demo starting in room -1", [](LevelDesc& l) { l.demo[24] = l.demo[25] = 0xff; },
     "LoadDemo(): the demo starts in room -1 of 1"},
    {"sample map names a missing info", [](LevelDesc& l) { l.sampleMap[3] = 1; },
     "LoadSamples(): effect 3 uses sample info 1 of 1"},
    {"sample info plays a missing sample", [](LevelDesc& l) { l.sampleInfos[0].flags = 2 << 2; },
     "LoadSamples(): sample info 0 plays samples 0..1 of 1"},
    {"sample outside the sample data", [](LevelDesc& l) { l.sampleOffsets[0] = 144; },
     "LoadSamples(): sample 0 starts at byte 144 of 144"},
    {"sample that is not RIFF", [](LevelDesc& l) { l.sampleData[0] = 'X'; },
     "LoadSamples(): sample 0 at byte 0 is not a RIFF WAVE image"},
    {"sample longer than the data", [](LevelDesc& l) { l.sampleData[40] = 200; },
     "LoadSamples(): sample 0 at byte 0 has a data length outside the sample data"},
};

// Every row goes through the same path: build the minimal description, damage it, write it and
// load the bytes.
TEST(LevelBadFiles, EachDamageIsRefusedWithItsMessage) {
  for (const BadCase& c : kBadCases) {
    SCOPED_TRACE(c.name);
    // A new copy for each row keeps the earlier rows' damage from carrying over.
    LevelDesc l = test::MinimalLevel();
    c.damage(l);
    const test::LoadResult r = test::LoadDesc(l);
    // A refusal must return through the loader's normal failure path, not its fatal one. The
    // message is printed if it does not.
    EXPECT_FALSE(r.fatal) << r.message;
    // A result of 0 is a refused load; the minimal level on its own loads with 1.
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.message, c.message);
  }
}

// This works on the written bytes because a level description cannot hold a negative count.
TEST(LevelBadFiles, NegativeCountIsRefused) {
  std::vector<uint8_t> bytes = levelkit::WriteLevel(test::MinimalLevel());
  // The 32-bit count after the 4-byte version is read as signed. All 0xff bytes make it -1, which
  // the loader must reject by name instead of reading it as a size.
  bytes[4] = bytes[5] = bytes[6] = bytes[7] = 0xff;  // texture page count -1
  const test::LoadResult r = test::LoadBytes(bytes);
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.message, "LoadTexturePages(): Negative count of texture pages (-1)");
}

// A cut file must end in a named refusal, never a fatal error or a crash, wherever the bytes stop.
TEST(LevelBadFiles, EveryTruncationIsRefusedWithoutACrash) {
  // The first 8 bytes are the version and the page count. They are followed by a 65536-byte
  // texture page, so every cut from 9 to 65543 bytes ends inside that page.
  const std::vector<uint8_t> bytes = levelkit::WriteLevel(test::MinimalLevel());
  // Cut everywhere outside the texture page (one cut inside it stands for all).
  std::vector<size_t> cuts = {0, 4, 7, 8, 100, 65536};
  // Every length from the end of the page up to one byte short of the whole file is tried. The
  // full file is left out because it loads.
  for (size_t n = 8 + 65536; n < bytes.size(); ++n) cuts.push_back(n);
  for (size_t n : cuts) {
    // The cut keeps only the first n bytes, so the loader meets the end of its input at that
    // point.
    const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + long(n));
    const test::LoadResult r = test::LoadBytes(cut);
    // ASSERT stops at the first bad cut instead of repeating a failure for thousands of lengths.
    ASSERT_EQ(r.result, 0) << "cut at " << n;
    ASSERT_FALSE(r.fatal) << "cut at " << n << ": " << r.message;
    // Every refusal message carries its stage's name before "(): ". Finding that text shows the
    // cut was refused by a named loader stage.
    ASSERT_NE(r.message.find("(): "), std::string::npos) << "cut at " << n << ": " << r.message;
  }
}

}  // namespace
}  // namespace skel
