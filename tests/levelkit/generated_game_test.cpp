// The generated sample game: the same bytes on every run, every level
// accepted by the level loader (with and without sound), the pictures in the
// form the picture loader reads, and the numbers the game code relies on.
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

#include "content/game.h"
#include "frontend/inventory.h"
#include "items/anim.h"
#include "items/items.h"
#include "items/objects.h"
#include "level/level_loader.h"
#include "levelkit/font.h"
#include "levelkit/palette.h"
#include "levelkit/texture_pages.h"
#include "shell/memory.h"
#include "sound/sample_bank.h"
#include "support/level_sources.h"

namespace skel::test {
namespace {

struct FatalThrown : std::runtime_error {
  using std::runtime_error::runtime_error;
};
[[noreturn]] void ThrowFatal(const char* message) { throw FatalThrown(message); }

const std::vector<content::GameFile>& Game() {
  static const std::vector<content::GameFile> files = [] {
    std::vector<content::GameFile> f;
    std::string error;
    EXPECT_TRUE(content::GenerateGame(test::kLevelSources, f, error)) << error;
    return f;
  }();
  return files;
}

// Loads a generated level with every check; a fatal error is a failure.
// Returns the loader's result (1: loaded), its message in messageBuffer.
int LoadGenerated(const content::GameFile& f) {
  messageBuffer[0] = '\0';
  std::vector<uint8_t> copy = f.bytes;
  std::FILE* file = fmemopen(copy.data(), copy.size(), "rb");
  if (file == nullptr) {
    ADD_FAILURE() << "cannot open " << f.name << " in memory";
    return 0;
  }
  int result = 0;
  try {
    result = LoadLevelFromFile(file, f.name.c_str(), 2);
  } catch (const FatalThrown& e) {
    ADD_FAILURE() << "fatal: " << e.what();
  }
  std::fclose(file);
  return result;
}

TEST(GeneratedGameTest, IsByteIdenticalOnASecondRun) {
  std::vector<content::GameFile> again;
  std::string error;
  ASSERT_TRUE(content::GenerateGame(test::kLevelSources, again, error)) << error;
  ASSERT_EQ(again.size(), Game().size());
  for (size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i].name, Game()[i].name);
    EXPECT_TRUE(again[i].bytes == Game()[i].bytes) << again[i].name << " differs";
  }
}

TEST(GeneratedGameTest, HasEveryFileTheProgramsOpen) {
  std::vector<std::string> names;
  for (const auto& f : Game()) names.push_back(f.name);
  for (const char* want : {"level2.qlv", "title.qlv", "training.qlv", "gallery.qlv", "cutscene1.qlv", "titleh.pcx",
                           "install.pcx", "end.pcx", "cred1.pcx", "cred2.pcx", "cred3.pcx"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), want), names.end()) << want;
  }
}

TEST(GeneratedGameTest, EveryLevelPassesTheLoader) {
  if (poolBase == nullptr) AcquirePool();
  SetFatalHandler(ThrowFatal);
  for (const auto& f : Game()) {
    if (f.name.size() < 4 || f.name.substr(f.name.size() - 4) != ".qlv") continue;
    for (int sound : {1, 0}) {
      SCOPED_TRACE(f.name + (sound ? " with sound" : " without sound"));
      soundEnabled = sound;
      EXPECT_EQ(LoadGenerated(f), 1) << messageBuffer;
    }
  }
  soundEnabled = 1;
}

TEST(GeneratedGameTest, PicturesAre640By480WithThePalette) {
  const auto& level = Game().front();
  ASSERT_EQ(level.name, "level2.qlv");
  for (const auto& f : Game()) {
    if (f.name.find(".pcx") == std::string::npos) continue;
    SCOPED_TRACE(f.name);
    ASSERT_GT(f.bytes.size(), 128u + 769u);
    EXPECT_EQ(f.bytes[0], 10);
    EXPECT_EQ(f.bytes[3], 8);
    EXPECT_EQ(f.bytes[8] | f.bytes[9] << 8, 639);
    EXPECT_EQ(f.bytes[10] | f.bytes[11] << 8, 479);
  }
}

// Whatever a pick-up gives has a ring model with the key frames the ring
// steps through: in every level for the pick-ups placed in it, and in every
// level with the full ring (the compass) for every pick-up there is, since a
// creature may drop one or a saved game bring it.
TEST(GeneratedGameTest, EveryPickupHasARingModelWithItsFrames) {
  if (poolBase == nullptr) AcquirePool();
  SetFatalHandler(ThrowFatal);
  ResetInventoryCatalogue();
  for (const auto& f : Game()) {
    if (f.name.size() < 4 || f.name.substr(f.name.size() - 4) != ".qlv") continue;
    SCOPED_TRACE(f.name);
    for (ObjectClass& object : objects) object.flags &= static_cast<uint16_t>(~kObjectLoaded);
    soundEnabled = 0;
    const int result = LoadGenerated(f);
    soundEnabled = 1;
    ASSERT_EQ(result, 1) << messageBuffer;
    const bool fullRing = (objects[kInvCompass].flags & kObjectLoaded) != 0;
    auto lies = [](int16_t type) {
      for (int16_t i = 0; i < levelItemCount; ++i) {
        if (items[i].objectType == type) return true;
      }
      return false;
    };
    int checked = 0;
    for (int16_t world = 0; world < kObjectTypeCount; ++world) {
      const int16_t ring = InventoryObjectOf(world);
      // Ring objects map to themselves, and the open passport stands for the closed one.
      if (ring < 0 || ring == world || world == kInvPassportOpen) continue;
      if (!lies(world) && !fullRing) continue;
      SCOPED_TRACE("pick-up " + std::to_string(world) + ", ring model " + std::to_string(ring));
      const auto entry = std::find_if(inventoryObjects.begin(), inventoryObjects.end(),
                                      [&](const InventoryObject& o) { return o.objectType == ring; });
      ASSERT_NE(entry, inventoryObjects.end()) << "the ring has no such object";
      const ObjectClass& model = objects[ring];
      ASSERT_TRUE((model.flags & kObjectLoaded) != 0 && model.meshCount > 0) << "no model";
      ASSERT_GE(model.firstAnim, 0);
      ASSERT_LT(model.firstAnim, animCount);
      const AnimData& anim = anims[model.firstAnim];
      EXPECT_EQ(anim.frames, model.modelFrames) << "its animation does not start at its frames";
      EXPECT_EQ(anim.frameRate, 1);
      EXPECT_GE(anim.lastFrame - anim.firstFrame + 1, entry->frames) << "too few key frames";
      ++checked;
    }
    if (fullRing) {
      EXPECT_GT(checked, 20) << "not every pick-up was checked";
    }
  }
}

TEST(GeneratedGameTest, LevelsCarryWhatTheCodeAssumes) {
  for (int number : {content::kPlayableLevel, content::kTrainingLevel, content::kTitleLevel}) {
    SCOPED_TRACE(number);
    levelkit::LevelDesc level;
    std::string error;
    ASSERT_TRUE(content::BuildLevel(test::kLevelSources, number, level, error)) << error;
    // The font with all its glyphs; a sample for every level; row 16 identity.
    bool font = false;
    for (const auto& s : level.spriteSequences) font |= s.type == levelkit::kFontObjectType && s.negCount <= -107;
    EXPECT_TRUE(font);
    EXPECT_FALSE(level.sampleInfos.empty());
    // At most eight looped effects, and the underwater ambience is not one
    // (nobody asks for it again, so a loop would be cut at once).
    int looped = 0;
    for (int e = 0; e < 256; ++e) {
      if (level.sampleMap[e] < 0) continue;
      const auto& info = level.sampleInfos[level.sampleMap[e]];
      EXPECT_GE(info.volume, 0);
      looped += (info.flags & 3) == 2;
      if (e == 60) {
        EXPECT_NE(info.flags & 3, 2);
      }
    }
    EXPECT_LE(looped, 8);
    // Every model's bone tree pops only what it pushed and ends balanced:
    // the drawing pops once for the one push it makes itself.
    for (const auto& model : level.models) {
      int depth = 0;
      for (int b = 0; b < model.meshCount - 1; ++b) {
        const int32_t flags = level.bones[model.firstBone + 4 * b];
        if (flags & 1) {
          EXPECT_GT(depth, 0) << "type " << model.type << " pops an empty stack";
          --depth;
        }
        if (flags & 2) ++depth;
      }
      EXPECT_EQ(depth, 0) << "type " << model.type;
    }
    for (int c = 0; c < 256; ++c) ASSERT_EQ(level.shadeTable[16 * 256 + c], c);
    // Ring models: each animation covers the key frames the ring steps
    // through, stored one after another from the model's frame offset.
    const std::vector<std::pair<int, int>> ring =
        number == content::kTitleLevel
            ? std::vector<std::pair<int, int>>{{71, 30}, {73, 1}, {81, 1}, {95, 1}, {96, 1}, {97, 1}}
            : std::vector<std::pair<int, int>>{{71, 30}, {72, 25}, {81, 1}, {99, 12}, {108, 26}, {109, 20}};
    for (const auto& [type, frames] : ring) {
      const auto it = std::find_if(level.models.begin(), level.models.end(),
                                   [t = type](const auto& m) { return m.type == t; });
      ASSERT_NE(it, level.models.end()) << "ring model " << type;
      const auto& anim = level.anims[it->firstAnim];
      EXPECT_EQ(anim.lastFrame - anim.firstFrame + 1, frames) << "ring model " << type;
      EXPECT_EQ(anim.frameRate, 1);
      EXPECT_EQ(int32_t(anim.frameOffset), it->frameOffset);
    }
    if (number == content::kTitleLevel) {
      EXPECT_GE(level.sampleMap[205], 0);
      continue;
    }
    // Exactly one player; her model is first, with 15 meshes and frame 0 first.
    int players = 0;
    for (const auto& item : level.items) players += item.type == 0;
    EXPECT_EQ(players, 1);
    ASSERT_FALSE(level.models.empty());
    EXPECT_EQ(level.models[0].type, 0);
    EXPECT_EQ(level.models[0].meshCount, 15);
    EXPECT_EQ(level.models[0].firstAnim, 0);
    EXPECT_EQ(level.anims[0].firstFrame, 0);
    if (number != content::kPlayableLevel) continue;
    // Two secrets and a way out, in the sectors' triggers; and a demo.
    std::vector<int> kinds(16, 0);
    for (const auto& room : level.rooms) {
      for (const auto& cell : room.cells) {
        size_t at = cell.floorIndex;
        if (at == 0) continue;
        for (;;) {
          const uint16_t fn = level.floorData[at];
          if ((fn & 0xff) == 4) {
            size_t w = at + 2;
            for (;; ++w) {
              kinds[(level.floorData[w] >> 10) & 15]++;
              if (level.floorData[w] & 0x8000) break;
            }
            at = w + 1;
          } else {
            at += 2;
          }
          if (fn & 0x8000) break;
        }
      }
    }
    // A water room under a dry room, the two linked both ways.
    int surfaces = 0;
    for (size_t r = 0; r < level.rooms.size(); ++r) {
      const auto& room = level.rooms[r];
      if (!(room.flags & 1)) continue;
      for (int i = 0; i < room.xSectors; ++i) {
        for (int j = 0; j < room.zSectors; ++j) {
          const auto& cell = room.cells[size_t(i) * room.zSectors + j];
          if (cell.roomAbove == 255) continue;
          const auto& dry = level.rooms[cell.roomAbove];
          EXPECT_FALSE(dry.flags & 1);
          const int di = (room.x + i * 1024 - dry.x) / 1024, dj = (room.z + j * 1024 - dry.z) / 1024;
          const auto& over = dry.cells[size_t(di) * dry.zSectors + dj];
          EXPECT_EQ(over.roomBelow, r);
          EXPECT_EQ(over.floor, cell.ceiling);
          ++surfaces;
        }
      }
    }
    EXPECT_GT(surfaces, 0);
    EXPECT_EQ(kinds[10], 2);
    EXPECT_GE(kinds[7], 1);
    EXPECT_GE(level.demo.size(), 7u * 4u + 4u);
  }
}

TEST(GeneratedGameTest, TexturesStayInsideTheirTilesAndPages) {
  levelkit::LevelDesc level;
  std::string error;
  ASSERT_TRUE(content::BuildLevel(test::kLevelSources, content::kPlayableLevel, level, error)) << error;
  ASSERT_LE(level.objectTextures.size(), 2048u);
  for (const auto& t : level.objectTextures) {
    ASSERT_LT(t.page, level.texturePages.size());
    // All corners in one 64 x 64 tile, so neither wrapping nor a neighbour
    // tile shows at a face's edge.
    const int tileU = t.uv[0][0] >> 14, tileV = t.uv[0][1] >> 14;
    for (const auto& uv : t.uv) {
      if (uv[0] == 0 && uv[1] == 0) continue;  // unused fourth corner of a triangle
      EXPECT_EQ(uv[0] >> 14, tileU);
      EXPECT_EQ(uv[1] >> 14, tileV);
    }
  }
  for (const auto& s : level.spriteTextures) {
    ASSERT_LT(s.page, level.texturePages.size());
    EXPECT_LE((s.offset & 255) + s.width / 256, 256);
    EXPECT_LE((s.offset >> 8) + s.height / 256, 256);
  }
  // The animated ranges: the four water frames first, the four lava frames, then the torch
  // flames' frames; each range is its count less one and its textures, and
  // the words hold exactly the ranges they announce.
  const std::vector<uint16_t>& ranges = level.animatedTextures;
  ASSERT_GE(ranges.size(), 6u);
  EXPECT_EQ(ranges[1], 3) << "the water's four frames";
  size_t at = 1;
  for (int r = 0; r < ranges[0]; ++r) {
    ASSERT_LT(at, ranges.size());
    const size_t frames = ranges[at] + 1u;
    ASSERT_LE(at + 1 + frames, ranges.size());
    for (size_t k = at + 1; k < at + 1 + frames; ++k) EXPECT_LT(ranges[k], level.objectTextures.size());
    at += 1 + frames;
  }
  EXPECT_EQ(at, ranges.size());
  EXPECT_EQ(ranges[6], 3) << "the lava's four frames";
}

// Lava flows: each frame is the one before moved a quarter tile down, and
// the fourth leads back to the first, so the cycle has no seam.
TEST(GeneratedGameTest, LavaFramesFlowInALoop) {
  using levelkit::Material;
  for (int f = 0; f < levelkit::kLavaFrames; ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    const auto m = static_cast<Material>(static_cast<int>(Material::kLava0) + f);
    const auto next = static_cast<Material>(static_cast<int>(Material::kLava0) + (f + 1) % levelkit::kLavaFrames);
    int glowing = 0;
    for (int y = 0; y < levelkit::kTileSize; ++y) {
      for (int x = 0; x < levelkit::kTileSize; ++x) {
        ASSERT_EQ(levelkit::MaterialTexel(next, x, (y + 16) % levelkit::kTileSize), levelkit::MaterialTexel(m, x, y))
            << "at " << x << ", " << y;
        glowing += levelkit::MaterialTexel(m, x, y) / 16 == levelkit::kRampGold;
      }
    }
    EXPECT_GT(glowing, 64 * 64 / 10) << "too little of it glows";
  }
}

}  // namespace
}  // namespace skel::test
