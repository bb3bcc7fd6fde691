// The objects tests' level, items, boxes, effects and animations.
#include "objects/object_fixture.h"

#include "camera/camera.h"
#include "frontend/inventory.h"
#include "frontend/ring.h"
#include "game/saved_game.h"
#include "objects/objects.h"
#include "player/player.h"
#include "player/player_states.h"
#include "shell/input.h"
#include "shell/memory.h"
#include "world/triggers.h"

namespace skel::test {

namespace {

// Number of key-frame headers that InstallAnims allocates. Every row shares these 64 boxes, and
// each row's frame span must stay below this count, which EXPECT_LT checks.
constexpr int kKeyFrames = 64;

// Body-sphere hook installed by TouchEverything. It writes a single sphere of radius 500, centred
// 400 units above the item's origin, ignores the third argument and reports a count of 1.
int OneSphere(const GameItem* item, BodySphere* spheres, int) {
  spheres[0] = {item->pose.pos.x, item->pose.pos.y - 400, item->pose.pos.z, 500};
  return 1;
}

}  // namespace

// Saves the collision hooks first so TearDown can restore whatever a test replaces. Place at the
// end relies on the pool, level, object table and registered routines being prepared above.
void ObjectsTest::SetUp() {
  savedHooks_ = collideHooks;
  // The pool is acquired only while poolBase is null, then reset for every test.
  if (poolBase == nullptr) AcquirePool();
  ResetPool();
  level_.rooms.push_back(MakeRoom(0, 0, 6, 6, 0, -8));
  level_.rooms.push_back(MakeRoom(kRoom1X, 0, 6, 6, 0, -8));
  // Each portal list holds a flags word with end and portal bits, then the destination room. Room
  // 0's column 5 leads to room 1 and room 1's column 0 leads back, both on kPortalRow.
  const uint16_t toRoom1 = AddFloorList(level_, {kFloorEnd | kFloorPortal, 1});
  const uint16_t toRoom0 = AddFloorList(level_, {kFloorEnd | kFloorPortal, 0});
  CellOf(level_, 0, 5, kPortalRow).floorIndex = toRoom1;
  CellOf(level_, 1, 0, kPortalRow).floorIndex = toRoom0;
  // Every cell of room 1 uses box 1, which is made blockable below, while room 0's cells keep box
  // 0.
  for (FloorCellDesc& cell : level_.rooms[1].cells) cell.box = 1;
  // A pad trigger naming item 255 (unused) until a test names its own.
  const uint16_t trigger = AddFloorList(level_, {kFloorEnd | (kTriggerPad << 8) | kFloorTrigger, 0,
                                                 static_cast<uint16_t>(kFloorEnd | (kMaxItems - 1))});
  // The third word of the trigger list, at index trigger + 2, is the item action that
  // NameItemInFloor rewrites.
  floorItemWord_ = static_cast<uint16_t>(trigger + 2);
  CellOf(level_, 0, 3, 1).floorIndex = trigger;
  installed_ = std::make_unique<InstalledLevel>(level_);

  // Index 0 serves room 0 and index 1 serves room 1. The box globals point into boxes_, so
  // TearDown nulls them before the vector goes away.
  boxes_.assign(2, PathBox{});
  boxes_[1].overlapWord = kBoxBlockable;
  boxes = boxes_.data();
  boxCount = static_cast<int32_t>(boxes_.size());

  // The effect globals point into effects_, which is sized kMaxEffects. The pool is reset only
  // after the pointer is set.
  effects_.assign(kMaxEffects, EffectItem{});
  effects = effects_.data();
  ResetEffectPool();

  ClearObjectTable();
  ResetAnimationTables();
  ResetTriggers();
  ResetObjectState();
  RegisterObjectRoutines();
  // The table's routines, but no set-up on placing: tests run set-ups themselves.
  InitialiseObjectTable();
  for (ObjectClass& object : objects) object.setup = nullptr;
  PrepareInventory();
  savedGame.pickups = 0;
  camera = CameraInfo{};
  inputBits = 0;
  inventoryChosen = kNone;

  // The player is the first item placed. Tests measure damage against the 1000 hit points set
  // here.
  player_ = Place(Player, 0, Centre(1), 0, Centre(1));
  PlayerItem = &items[player_];
  PlayerItem->hitPoints = 1000;
  PlayerItem->currentState = Stand;
  playerInfo = PlayerInfo{};
  playerInfo.itemNumber = player_;
}

// Undoes SetUp's global changes and detaches the box and effect pointers. The fixture's vectors
// are destroyed only after this runs.
void ObjectsTest::TearDown() {
  collideHooks = savedHooks_;
  PlayerItem = nullptr;
  playerInfo = PlayerInfo{};
  inputBits = 0;
  ResetAnimationTables();
  ClearObjectTable();
  boxes = nullptr;
  boxCount = 0;
  effects = nullptr;
  installed_.reset();
}

// The item is allocated from the pool and given its type, room and pose before SetUpItem runs.
// floorY is zeroed after SetUpItem, so it overrides any value computed there. levelItemCount rises
// by one per placed item.
int16_t ObjectsTest::Place(int16_t type, int16_t room, int32_t x, int32_t y, int32_t z, Angle yRot) {
  const int16_t n = AllocateItem();
  EXPECT_NE(n, kNone);
  GameItem& item = items[n];
  item.objectType = type;
  item.room = room;
  item.pose.pos = {x, y, z};
  item.pose.yRot = yRot;
  item.shade = -1;
  SetUpItem(n);
  item.floorY = 0;
  ++levelItemCount;
  return n;
}

void ObjectsTest::InstallAnims(const std::vector<AnimRow>& rows) {
  anims_.clear();
  changes_.clear();
  ranges_.clear();
  commands_.clear();
  keyFrames_.assign(size_t{kKeyFrames} * kKeyFrameHeader, 0);
  for (int k = 0; k < kKeyFrames; ++k) {
    int16_t* box = &keyFrames_[size_t(k) * kKeyFrameHeader];
    box[kBoxMinX] = -400;
    box[kBoxMaxX] = 400;
    box[kBoxMinY] = -800;
    box[kBoxMaxY] = 0;
    box[kBoxMinZ] = -400;
    box[kBoxMaxZ] = 400;
  }
  frameData = keyFrames_.data();
  frameDataCount = static_cast<int32_t>(keyFrames_.size());
  for (const AnimRow& row : rows) {
    EXPECT_LT(row.lastFrame - row.firstFrame + 1, kKeyFrames);
    AnimData anim;
    anim.frames = keyFrames_.data();
    anim.state = row.state;
    anim.firstFrame = row.firstFrame;
    anim.lastFrame = row.lastFrame;
    anim.nextAnim = row.nextAnim;
    anim.nextFrame = rows[static_cast<size_t>(row.nextAnim)].firstFrame;
    // Speed is stored with 16 fractional bits, so a row speed of 100 becomes 6553600.
    anim.speed = row.speed << 16;
    // Only rows with a wanted state get a change, and that change has one range covering the whole
    // animation.
    if (row.wantedState >= 0) {
      anim.changeCount = 1;
      anim.firstChange = static_cast<int16_t>(changes_.size());
      changes_.push_back({row.wantedState, 1, static_cast<int16_t>(ranges_.size())});
      ranges_.push_back({row.firstFrame, row.lastFrame, row.linkAnim, rows[static_cast<size_t>(row.linkAnim)].firstFrame});
    }
    // A deactivate row gets a single command word with no operands.
    if (row.deactivate) {
      anim.commandCount = 1;
      anim.firstCommand = static_cast<int16_t>(commands_.size());
      commands_.push_back(kCommandDeactivate);
    }
    anims_.push_back(anim);
  }
  // The globals are pointed at the vectors only after every push_back, because growth can move
  // their storage.
  anims = anims_.data();
  animCount = static_cast<int32_t>(anims_.size());
  animChanges = changes_.data();
  animChangeCount = static_cast<int32_t>(changes_.size());
  animRanges = ranges_.data();
  animRangeCount = static_cast<int32_t>(ranges_.size());
  animCommands = commands_.data();
  animCommandCount = static_cast<int32_t>(commands_.size());
}

// Keeps the end flag and puts the item number in the low bits, replacing the placeholder.
void ObjectsTest::NameItemInFloor(int16_t itemNumber) {
  floorData[floorItemWord_] = static_cast<uint16_t>(kFloorEnd | itemNumber);
}

void ObjectsTest::TouchEverything() { collideHooks.collectBodySpheres = OneSphere; }

// Walks the active effect list from firstActiveEffect through activeLink and counts the entries of
// the given type. An empty list gives 0.
int ObjectsTest::CountEffects(int16_t type) const {
  int count = 0;
  for (int16_t fx = firstActiveEffect; fx != kNone && count <= kMaxEffects; fx = effects[fx].activeLink) {
    if (effects[fx].objectType == type) ++count;
  }
  return count;
}

}  // namespace skel::test
