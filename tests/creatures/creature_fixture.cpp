// Creature behaviour fixture (see creature_fixture.h).
#include "creatures/creature_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "creatures/creature_slots.h"
#include "items/objects.h"
#include "player/player.h"
#include "shell/random.h"
#include "world/fixture.h"

namespace skel::test {

namespace {

constexpr int16_t kFirstAnim = 1;     // anim 0 is the player's
constexpr int kKeyFrameWords = kKeyFrameHeader + 2;  // one mesh

}  // namespace

// Sets the global object, animation and effect tables for one player and one creature type. The
// animation data lives in this object's vectors, and the globals point into them, so the world
// must outlive every tick that reads them. The destructor then clears those globals.
CreatureWorld::CreatureWorld(const LevelDesc& level, int16_t type, const std::vector<AnimSpec>& specs,
                             ItemRoutine tick)
    : world(level), type_(type) {
  ClearObjectTable();
  objects[skel::Player].meshCount = 1;
  objects[skel::Player].hitPoints = 1000;
  ObjectClass& object = objects[type];
  object.meshCount = 1;
  object.firstAnim = kFirstAnim;
  object.tick = tick;
  object.hitPoints = 20;
  object.frontOffset = 0;
  object.radius = 100;
  // Set to 32767.
  object.retargetChance = 32767;
  object.flags = kObjectLoaded | kObjectCreature;

  // Two identical key frames: a box 800 tall around the origin.
  for (int k = 0; k < 2; ++k) {
    const int16_t frame[kKeyFrameWords] = {-100, 100, -800, 0, -100, 100, 0, 0, 0, 0, 0, 0};
    frames_.insert(frames_.end(), frame, frame + kKeyFrameWords);
  }
  // Sizes the table to the highest offset plus the player's animation 0. Offsets missing from the
  // specs keep zero-filled fields apart from the frame setup below.
  int16_t last = 0;
  for (const AnimSpec& s : specs) last = std::max(last, s.offset);
  anims_.resize(static_cast<size_t>(kFirstAnim + last + 1));
  for (size_t a = 0; a < anims_.size(); ++a) {
    AnimData& anim = anims_[a];
    // Animation a starts at frame a * 100, runs kAnimLength frames, and loops back to its own
    // first frame.
    anim.frameRate = 2 * kAnimLength;
    anim.firstFrame = static_cast<int16_t>(a * 100);
    anim.lastFrame = static_cast<int16_t>(anim.firstFrame + kAnimLength - 1);
    anim.nextAnim = static_cast<int16_t>(a);
    anim.nextFrame = anim.firstFrame;
  }
  anims_[0].state = 2;
  for (const AnimSpec& s : specs) {
    AnimData& anim = anims_[kFirstAnim + s.offset];
    anim.state = s.state;
    // Speeds are stored shifted left by 16, so a spec speed of 20 becomes 1310720.
    anim.speed = s.speed << 16;
    // Each death animation carries a single deactivate command. This command is what ends a death
    // and frees the creature in the death tests.
    if (s.death) {
      anim.firstCommand = static_cast<int16_t>(commands_.size());
      anim.commandCount = 1;
      commands_.push_back(kCommandDeactivate);
    }
  }
  // Every living state leads to the first animation of every other state.
  for (const AnimSpec& from : specs) {
    if (from.death) continue;
    AnimData& anim = anims_[kFirstAnim + from.offset];
    anim.firstChange = static_cast<int16_t>(changes_.size());
    // The list of states already linked skips the source state and duplicate states. A state with
    // several animations, such as the wolf's three deaths, is reached only through its first
    // listed animation. Death states are still valid targets.
    std::vector<int16_t> seen{from.state};
    for (const AnimSpec& to : specs) {
      if (std::find(seen.begin(), seen.end(), to.state) != seen.end()) continue;
      seen.push_back(to.state);
      const AnimData& target = anims_[kFirstAnim + to.offset];
      changes_.push_back({to.state, 1, static_cast<int16_t>(ranges_.size())});
      // The change is allowed on any frame of the source animation and lands on the first frame of
      // the target.
      ranges_.push_back({anim.firstFrame, anim.lastFrame, static_cast<int16_t>(kFirstAnim + to.offset), target.firstFrame});
      ++anim.changeCount;
    }
  }
  // All animations share the same two key frames.
  for (AnimData& anim : anims_) anim.frames = frames_.data();
  anims = anims_.data();
  animCount = static_cast<int32_t>(anims_.size());
  animChanges = changes_.data();
  animChangeCount = static_cast<int32_t>(changes_.size());
  animRanges = ranges_.data();
  animRangeCount = static_cast<int32_t>(ranges_.size());
  animCommands = commands_.empty() ? nullptr : commands_.data();
  animCommandCount = static_cast<int32_t>(commands_.size());
  frameData = frames_.data();
  frameDataCount = static_cast<int32_t>(frames_.size());

  // Every test starts from the same draws, whatever ran before it.
  SeedControlRandom(1);
  SeedEffectRandom(1);
  // The effect pool is backed by this object's vector and reset to empty before any creature runs.
  effects_.resize(kMaxEffects);
  effects = effects_.data();
  ResetEffectPool();
  InitialiseCreatureSlots();
}

// Clears every global that points into this object or its items, so a later test cannot reach
// freed data.
CreatureWorld::~CreatureWorld() {
  PlayerItem = nullptr;
  effects = nullptr;
  firstActiveEffect = kNone;
  firstFreeEffect = kNone;
  creatureSlots = nullptr;
  creatureSlotsUsed = 0;
  ResetAnimationTables();
  ClearObjectTable();
}

// Places the player at the centre of sector (i, j) in room 0 and makes her the global PlayerItem.
// Her floor height is taken from where she is placed.
GameItem& CreatureWorld::PlacePlayer(int i, int j) {
  player = AllocateItem();
  GameItem& item = items[player];
  item.objectType = skel::Player;
  item.room = 0;
  item.pose.pos = world.Centre(i, j);
  SetUpItem(player);
  item.floorY = item.pose.pos.y;
  PlayerItem = &item;
  return item;
}

// Places the creature, activates it, and requires UnpauseBaddie to succeed, which gives it a
// creature slot before its starting state is set.
GameItem& CreatureWorld::PlaceCreature(int i, int j, Angle heading, int16_t state) {
  creature = AllocateItem();
  GameItem& item = items[creature];
  item.objectType = type_;
  item.room = 0;
  item.pose.pos = world.Centre(i, j);
  item.pose.yRot = heading;
  SetUpItem(creature);
  item.floorY = item.pose.pos.y;
  ActivateItem(creature);
  SetItemStatus(item, kStatusActive);
  EXPECT_EQ(UnpauseBaddie(&item, 1), 1);
  SetState(state);
  return item;
}

// Uses the first animation whose state matches. If none matches, the animation is left unchanged
// but the current and target states are still set. Clearing viaState keeps any old route from
// steering the first tick.
void CreatureWorld::SetState(int16_t state) {
  GameItem& item = Creature();
  for (int32_t a = kFirstAnim; a < animCount; ++a) {
    if (anims[a].state != state) continue;
    item.anim = static_cast<int16_t>(a);
    item.frame = anims[a].firstFrame;
    break;
  }
  item.currentState = state;
  item.targetState = state;
  item.viaState = 0;
}

std::vector<int16_t> CreatureWorld::EffectTypes() const {
  std::vector<int16_t> types;
  // Walks the active effect list from its head, stopping after kMaxEffects entries even if the
  // links do not end.
  for (int16_t fx = firstActiveEffect; fx != kNone && types.size() < kMaxEffects; fx = effects[fx].activeLink) {
    types.push_back(effects[fx].objectType);
  }
  return types;
}

}  // namespace skel::test
