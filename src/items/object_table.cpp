// The object type table: one row per type saying which routines, numbers
// and save flags InitialiseObjectTable gives it, the bone marks of creature
// heads and necks, and InitialiseObjectTable itself.
#include <iterator>

#include "items/anim.h"
#include "items/objects.h"
#include "items/routines.h"
#include "shell/memory.h"
#include "shell/program.h"

namespace skel {

// One record per object type. InitialiseObjectTable writes the routines, hit points, radius,
// offsets, shadow and save flags. It does not write meshCount, firstBone or the loaded flag,
// except for noModel rows, or retargetChance, except where a row gives one. Those fields keep
// whatever they held before the call.
ObjectClass objects[kObjectTypeCount];

namespace {

// kAlways rows are applied to every type. kIfLoaded rows are skipped when the type's kObjectLoaded
// bit is clear, so an absent type keeps the defaults from the first loop of InitialiseObjectTable.
enum SetUpWhen : uint8_t { kAlways, kIfLoaded };

// Sentinel for "leave it alone". It is the lowest int16_t, so it cannot clash with a real chance
// such as 0 (Mummy) or 32767 (Lion). Rows that keep the default leave the type's previous
// retargetChance in place.
constexpr int16_t kKeepRetarget = -32768;  // the row does not write retargetChance
// Type numbers start at 0, so -1 cannot name a real type to copy from.
constexpr int16_t kNoCopy = -1;

constexpr uint16_t kPos = kObjectSavePosition;
constexpr uint16_t kHp = kObjectSaveHitPoints;
constexpr uint16_t kFlg = kObjectSaveFlags;
constexpr uint16_t kAnim = kObjectSaveAnimation;
// The player gets all four save bits but not kObjectCreature. Creature() rows add kObjectCreature
// on top of the same four bits.
constexpr uint16_t kPlayerFlags = kPos | kHp | kFlg | kAnim;
constexpr uint16_t kCreatureFlags = kObjectCreature | kPos | kHp | kFlg | kAnim;
// InitialiseObjectTable clears these and keeps loaded and bits 6, 7.
constexpr uint16_t kSetUpFlags = kObjectCreature | kPos | kHp | kFlg | kAnim;

// What a row gives its type on top of the defaults (draw DrawAnimatedModel,
// radius 10, no hit points, no other routine).
struct ObjectRow {
  // Must equal the row's index in kObjectRows; RowsInTypeOrder checks this at compile time.
  int16_t type = 0;
  SetUpWhen when = kAlways;
  // ApplyRow writes this slot for every row, copies included, so Routine::None here replaces any
  // earlier setup routine with whatever RegisteredItemRoutine gives for None.
  Routine setup = Routine::None;
  Routine tick = Routine::None;
  Routine floorHeight = Routine::None;
  Routine ceilingHeight = Routine::None;
  Routine touch = Routine::None;
  Routine draw = Routine::DrawAnimatedModel;
  // Copied into ObjectClass::hitPoints. SetUpItem gives each new item this number, doubled when
  // gameCompletedHook reports a completed game.
  int16_t hitPoints = kNoHitPoints;
  int16_t frontOffset = 0;
  int16_t radius = 10;
  int16_t retargetChance = kKeepRetarget;
  int16_t shadow = 0;
  // Can only add bits. Clearing is done by the first loop of InitialiseObjectTable through
  // kSetUpFlags, so any bit a row ORs in must also be in kSetUpFlags or it would carry over from
  // an earlier call.
  uint16_t flags = 0;     // ORed into the type's flags
  // For types whose items carry no model of their own: the type counts as loaded even when the
  // level supplies no model for it.
  bool noModel = false;   // meshCount 0 and loaded forced on
  // For a copy, ApplyRow returns right after setup and retargetChance, so any tick, draw,
  // hitPoints or flags written in the row are ignored. The record is read as it stands at that
  // moment, so the original's row must come earlier in kObjectRows; WingedMutant (20) precedes its
  // copies 21 and 22.
  int16_t copyOf = kNoCopy;  // take this type's whole record first, then setup and retargetChance
};

// Builds the common creature row: kIfLoaded, CreatureTouch and kCreatureFlags, with the numbers
// given positionally. For example, Wolf reads hit points 6, front offset 375, radius 341, retarget
// chance 8192, shadow 128.
constexpr ObjectRow Creature(int16_t type, Routine setup, Routine tick, int16_t hitPoints, int16_t frontOffset,
                             int16_t radius, int16_t retargetChance, int16_t shadow,
                             Routine draw = Routine::DrawAnimatedModel) {
  // Designated initialisers must follow the member order of ObjectRow. Unnamed members keep their
  // defaults: no height routines, noModel false and copyOf kNoCopy.
  return {.type = type, .when = kIfLoaded, .setup = setup, .tick = tick, .touch = Routine::CreatureTouch,
          .draw = draw, .hitPoints = hitPoints, .frontOffset = frontOffset, .radius = radius,
          .retargetChance = retargetChance, .shadow = shadow, .flags = kCreatureFlags};
}

// One row per type, in type order.
constexpr ObjectRow kObjectRows[] = {
    /*   0 Player                  */ {.type = 0, .setup = Routine::PlayerSetup, .draw = Routine::DrawNothing, .hitPoints = 1000, .shadow = 160, .flags = kPlayerFlags},
    /*   1 PistolsAnimation        */ {.type = 1},
    /*   2 ShotgunAnimation        */ {.type = 2},
    /*   3 MagnumsAnimation        */ {.type = 3},
    /*   4 UzisAnimation           */ {.type = 4},
    /*   5 PlayerExtra             */ {.type = 5, .tick = Routine::PlainAnimationTick},
    /*   6 PlayerDouble            */ {.type = 6, .setup = Routine::PlayerDoubleSetup, .tick = Routine::PlayerDoubleTick, .draw = Routine::DrawPlayerDouble, .hitPoints = 1000, .shadow = 160, .flags = kPos | kHp | kFlg},
    /*   7 Wolf                    */ Creature(7, Routine::WolfSetup, Routine::WolfTick, 6, 375, 341, 8192, 128),
    /*   8 Bear                    */ Creature(8, Routine::CreatureSetup, Routine::BearTick, 20, 500, 341, 16384, 128),
    /*   9 Bat                     */ Creature(9, Routine::CreatureSetup, Routine::BatTick, 1, 0, 102, 1024, 128),
    /*  10 Crocodile               */ Creature(10, Routine::CreatureSetup, Routine::CrocodileTick, 20, 600, 341, 8192, 85),
    /*  11 WaterCrocodile          */ Creature(11, Routine::CreatureSetup, Routine::WaterCrocodileTick, 20, 600, 341, 1024, 85),
    /*  12 Lion                    */ Creature(12, Routine::CreatureSetup, Routine::BigCatTick, 30, 400, 341, 32767, 128),
    /*  13 Lioness                 */ Creature(13, Routine::CreatureSetup, Routine::BigCatTick, 25, 400, 341, 8192, 128),
    /*  14 Panther                 */ Creature(14, Routine::CreatureSetup, Routine::BigCatTick, 45, 400, 341, 8192, 128),
    /*  15 Ape                     */ Creature(15, Routine::CreatureSetup, Routine::ApeTick, 22, 250, 341, 32767, 128),
    /*  16 Rat                     */ Creature(16, Routine::CreatureSetup, Routine::RatTick, 5, 200, 204, 8192, 128),
    /*  17 WaterRat                */ Creature(17, Routine::CreatureSetup, Routine::WaterRatTick, 5, 200, 204, 8192, 128),
    /*  18 Tyrant                  */ Creature(18, Routine::CreatureSetup, Routine::TyrantTick, 100, 2000, 341, 32767, 64, Routine::DrawAnimatedModelUnclipped),
    /*  19 Raptor                  */ Creature(19, Routine::CreatureSetup, Routine::RaptorTick, 20, 400, 341, 16384, 128),
    /*  20 WingedMutant            */ Creature(20, Routine::CreatureSetup, Routine::WingedMutantTick, 50, 150, 341, 32767, 85),
    /*  21 ShootingMutant          */ {.type = 21, .when = kIfLoaded, .setup = Routine::WinglessMutantSetup, .retargetChance = 8192, .copyOf = WingedMutant},
    /*  22 WalkingMutant           */ {.type = 22, .when = kIfLoaded, .setup = Routine::WinglessMutantSetup, .retargetChance = 8192, .copyOf = WingedMutant},
    /*  23 Centaur                 */ Creature(23, Routine::CreatureSetup, Routine::CentaurTick, 120, 400, 341, 32767, 85),
    /*  24 Mummy                   */ {.type = 24, .when = kIfLoaded, .setup = Routine::MummySetup, .tick = Routine::MummyTick, .touch = Routine::SolidTouch, .hitPoints = 18, .radius = 10, .retargetChance = 0, .flags = kPos | kHp | kFlg | kAnim},
    /*  25 (unused)                */ {.type = 25},
    /*  26 (unused)                */ {.type = 26},
    /*  27 Gunman1                 */ Creature(27, Routine::CreatureSetup, Routine::Gunman1Tick, 50, 0, 102, 32767, 128),
    /*  28 Gunman2                 */ Creature(28, Routine::CreatureSetup, Routine::Gunman2Tick, 70, 0, 102, 32767, 128),
    /*  29 Skateboard              */ {.type = 29},
    /*  30 Skateboarder            */ Creature(30, Routine::SkateboarderSetup, Routine::SkateboarderTick, 125, 0, 204, 32767, 128, Routine::DrawSkateboarder),
    /*  31 Gunman3                 */ Creature(31, Routine::CreatureSetup, Routine::Gunman3Tick, 150, 0, 102, 32767, 128),
    /*  32 Gunman4                 */ Creature(32, Routine::Gunman4Setup, Routine::Gunman4Tick, 200, 0, 102, 32767, 128),
    /*  33 FlyingBoss              */ Creature(33, Routine::CreatureSetup, Routine::FlyingBossTick, 400, 0, 204, 32767, 128),
    /*  34 GiantMutant             */ Creature(34, Routine::CreatureSetup, Routine::GiantMutantTick, 500, 0, 341, 32767, 85),
    /*  35 CrumblingTile           */ {.type = 35, .tick = Routine::CrumblingTileTick, .floorHeight = Routine::CrumblingTileFloorHeight, .ceilingHeight = Routine::CrumblingTileCeilingHeight, .flags = kPos | kFlg | kAnim},
    /*  36 SwingingBlade           */ {.type = 36, .tick = Routine::SwingingBladeTick, .touch = Routine::HarmfulTouch, .shadow = 128, .flags = kFlg | kAnim},
    /*  37 Spikes                  */ {.type = 37, .touch = Routine::SpikesTouch},
    /*  38 RollingBoulder          */ {.type = 38, .setup = Routine::RollingBoulderSetup, .tick = Routine::RollingBoulderTick, .touch = Routine::RollingBoulderTouch, .flags = kPos | kFlg | kAnim},
    /*  39 Dart                    */ {.type = 39, .tick = Routine::DartTick, .touch = Routine::SolidTouch, .shadow = 128, .flags = kFlg},
    /*  40 DartEmitter             */ {.type = 40, .tick = Routine::DartEmitterTick},
    /*  41 Drawbridge              */ {.type = 41, .when = kIfLoaded, .tick = Routine::TriggeredAnimationTick, .floorHeight = Routine::DrawbridgeFloorHeight, .ceilingHeight = Routine::DrawbridgeCeilingHeight, .touch = Routine::DrawbridgeTouch, .flags = kFlg | kAnim},
    /*  42 SlammingJaws            */ {.type = 42, .tick = Routine::SlammingJawsTick, .touch = Routine::HarmfulTouch, .flags = kFlg | kAnim},
    /*  43 FallingSword            */ {.type = 43, .setup = Routine::FallingSwordSetup, .tick = Routine::FallingSwordTick, .touch = Routine::FallingSwordTouch, .shadow = 256, .flags = kPos | kFlg | kAnim},
    /*  44 HammerHandle            */ {.type = 44, .setup = Routine::HammerSetup, .tick = Routine::HammerTick, .touch = Routine::HammerHandleTouch, .draw = Routine::DrawAnimatedModelUnclipped, .flags = kFlg | kAnim},
    /*  45 HammerHead              */ {.type = 45, .touch = Routine::HammerHeadTouch, .draw = Routine::DrawAnimatedModelUnclipped, .flags = kFlg | kAnim},
    /*  46 LightningEmitter        */ {.type = 46, .setup = Routine::LightningSetup, .tick = Routine::LightningTick, .touch = Routine::LightningTouch, .draw = Routine::DrawLightning, .flags = kFlg},
    /*  47 MovingBar               */ {.type = 47, .tick = Routine::TriggeredAnimationTick, .touch = Routine::SolidTouch, .flags = kPos | kFlg | kAnim},
    /*  48 PushableBlock1          */ {.type = 48, .setup = Routine::PushableBlockSetup, .tick = Routine::PushableBlockTick, .touch = Routine::PushableBlockTouch, .draw = Routine::DrawPushableBlock, .flags = kPos | kFlg | kAnim},
    /*  49 PushableBlock2          */ {.type = 49, .setup = Routine::PushableBlockSetup, .tick = Routine::PushableBlockTick, .touch = Routine::PushableBlockTouch, .draw = Routine::DrawPushableBlock, .flags = kPos | kFlg | kAnim},
    /*  50 PushableBlock3          */ {.type = 50, .setup = Routine::PushableBlockSetup, .tick = Routine::PushableBlockTick, .touch = Routine::PushableBlockTouch, .draw = Routine::DrawPushableBlock, .flags = kPos | kFlg | kAnim},
    /*  51 PushableBlock4          */ {.type = 51, .setup = Routine::PushableBlockSetup, .tick = Routine::PushableBlockTick, .touch = Routine::PushableBlockTouch, .draw = Routine::DrawPushableBlock, .flags = kPos | kFlg | kAnim},
    /*  52 RollingBlock            */ {.type = 52, .setup = Routine::RollingBlockSetup, .tick = Routine::RollingBlockTick, .flags = kPos | kFlg | kAnim},
    /*  53 FallingCeiling1         */ {.type = 53, .tick = Routine::FallingCeilingTick, .touch = Routine::HarmfulTouch, .flags = kPos | kFlg | kAnim},
    /*  54 FallingCeiling2         */ {.type = 54, .tick = Routine::FallingCeilingTick, .touch = Routine::HarmfulTouch, .flags = kPos | kFlg | kAnim},
    /*  55 WallSwitch              */ {.type = 55, .tick = Routine::SwitchTick, .touch = Routine::WallSwitchTouch, .flags = kFlg | kAnim},
    /*  56 UnderwaterSwitch        */ {.type = 56, .tick = Routine::SwitchTick, .touch = Routine::UnderwaterSwitchTouch, .flags = kFlg | kAnim},
    /*  57 Door1                   */ {.type = 57, .setup = Routine::DoorSetup, .tick = Routine::DoorTick, .touch = Routine::DoorTouch, .draw = Routine::DrawAnimatedModelUnclipped, .flags = kFlg | kAnim},
    /*  58 Door2                   */ {.type = 58, .setup = Routine::DoorSetup, .tick = Routine::DoorTick, .touch = Routine::DoorTouch, .draw = Routine::DrawAnimatedModelUnclipped, .flags = kFlg | kAnim},
    /*  59 Door3                   */ {.type = 59, .setup = Routine::DoorSetup, .tick = Routine::DoorTick, .touch = Routine::DoorTouch, .draw = Routine::DrawAnimatedModelUnclipped, .flags = kFlg | kAnim},
    /*  60 Door4                   */ {.type = 60, .setup = Routine::DoorSetup, .tick = Routine::DoorTick, .touch = Routine::DoorTouch, .draw = Routine::DrawAnimatedModelUnclipped, .flags = kFlg | kAnim},
    /*  61 Door5                   */ {.type = 61, .setup = Routine::DoorSetup, .tick = Routine::DoorTick, .touch = Routine::DoorTouch, .draw = Routine::DrawAnimatedModelUnclipped, .flags = kFlg | kAnim},
    /*  62 Door6                   */ {.type = 62, .setup = Routine::DoorSetup, .tick = Routine::DoorTick, .touch = Routine::DoorTouch, .draw = Routine::DrawAnimatedModelUnclipped, .flags = kFlg | kAnim},
    /*  63 Door7                   */ {.type = 63, .setup = Routine::DoorSetup, .tick = Routine::DoorTick, .touch = Routine::DoorTouch, .draw = Routine::DrawAnimatedModelUnclipped, .flags = kFlg | kAnim},
    /*  64 Door8                   */ {.type = 64, .setup = Routine::DoorSetup, .tick = Routine::DoorTick, .touch = Routine::DoorTouch, .draw = Routine::DrawAnimatedModelUnclipped, .flags = kFlg | kAnim},
    /*  65 Trapdoor1               */ {.type = 65, .tick = Routine::TrapdoorTick, .floorHeight = Routine::TrapdoorFloorHeight, .ceilingHeight = Routine::TrapdoorCeilingHeight, .flags = kFlg | kAnim},
    /*  66 Trapdoor2               */ {.type = 66, .tick = Routine::TrapdoorTick, .floorHeight = Routine::TrapdoorFloorHeight, .ceilingHeight = Routine::TrapdoorCeilingHeight, .flags = kFlg | kAnim},
    /*  67 (unused)                */ {.type = 67},
    /*  68 FlatBridge              */ {.type = 68, .floorHeight = Routine::FlatBridgeFloorHeight, .ceilingHeight = Routine::FlatBridgeCeilingHeight},
    /*  69 TiltedBridge1           */ {.type = 69, .floorHeight = Routine::TiltedBridge1FloorHeight, .ceilingHeight = Routine::TiltedBridge1CeilingHeight},
    /*  70 TiltedBridge2           */ {.type = 70, .floorHeight = Routine::TiltedBridge2FloorHeight, .ceilingHeight = Routine::TiltedBridge2CeilingHeight},
    /*  71 passport, open (ring)   */ {.type = 71},
    /*  72 compass (ring)          */ {.type = 72},
    /*  73 home photograph (ring)  */ {.type = 73},
    /*  74 Cog1                    */ {.type = 74, .tick = Routine::TriggeredAnimationTick, .flags = kFlg},
    /*  75 Cog2                    */ {.type = 75, .tick = Routine::TriggeredAnimationTick, .flags = kFlg},
    /*  76 Cog3                    */ {.type = 76, .tick = Routine::TriggeredAnimationTick, .flags = kFlg},
    /*  77 CutsceneActor1          */ {.type = 77, .setup = Routine::CutsceneLeadSetup, .tick = Routine::CutsceneActorTick, .hitPoints = 1},
    /*  78 CutsceneActor2          */ {.type = 78, .setup = Routine::CutsceneActorSetup, .tick = Routine::CutsceneActorTick, .hitPoints = 1},
    /*  79 CutsceneActor3          */ {.type = 79, .setup = Routine::CutsceneActorSetup, .tick = Routine::CutsceneActorTick, .hitPoints = 1},
    /*  80 CutsceneActor4          */ {.type = 80, .setup = Routine::CutsceneActorSetup, .tick = Routine::PlainAnimationTick, .hitPoints = 1},
    /*  81 passport, closed (ring) */ {.type = 81},
    /*  82 ring model, unused      */ {.type = 82},
    /*  83 HiddenItem              */ {.type = 83, .setup = Routine::HiddenItemSetup},
    /*  84 PistolsPickup           */ {.type = 84, .touch = Routine::PickUpTouch, .draw = Routine::DrawSpriteObject, .flags = kFlg},
    /*  85 ShotgunPickup           */ {.type = 85, .touch = Routine::PickUpTouch, .draw = Routine::DrawSpriteObject, .flags = kFlg},
    /*  86 MagnumsPickup           */ {.type = 86, .touch = Routine::PickUpTouch, .draw = Routine::DrawSpriteObject, .flags = kFlg},
    /*  87 UzisPickup              */ {.type = 87, .touch = Routine::PickUpTouch, .draw = Routine::DrawSpriteObject, .flags = kFlg},
    /*  88 PistolClipsPickup       */ {.type = 88, .touch = Routine::PickUpTouch, .draw = Routine::DrawSpriteObject, .flags = kFlg},
    /*  89 ShotgunShellsPickup     */ {.type = 89, .touch = Routine::PickUpTouch, .draw = Routine::DrawSpriteObject, .flags = kFlg},
    /*  90 MagnumClipsPickup       */ {.type = 90, .touch = Routine::PickUpTouch, .draw = Routine::DrawSpriteObject, .flags = kFlg},
    /*  91 UziClipsPickup          */ {.type = 91, .touch = Routine::PickUpTouch, .draw = Routine::DrawSpriteObject, .flags = kFlg},
    /*  92 GrenadePickup           */ {.type = 92, .touch = Routine::PickUpTouch, .draw = Routine::DrawSpriteObject, .flags = kFlg},
    /*  93 SmallMediPackPickup     */ {.type = 93, .touch = Routine::PickUpTouch, .draw = Routine::DrawSpriteObject, .flags = kFlg},
    /*  94 LargeMediPackPickup     */ {.type = 94, .touch = Routine::PickUpTouch, .draw = Routine::DrawSpriteObject, .flags = kFlg},
    /*  95 detail levels (ring)    */ {.type = 95},
    /*  96 sound (ring)            */ {.type = 96},
    /*  97 controls (ring)         */ {.type = 97},
    /*  98 gamma (ring)            */ {.type = 98},
    /*  99 Pistols (ring)          */ {.type = 99},
    /* 100 Shotgun (ring)          */ {.type = 100},
    /* 101 Magnums (ring)          */ {.type = 101},
    /* 102 Uzis (ring)             */ {.type = 102},
    /* 103 PistolClips (ring)      */ {.type = 103},
    /* 104 ShotgunShells (ring)    */ {.type = 104},
    /* 105 MagnumClips (ring)      */ {.type = 105},
    /* 106 UziClips (ring)         */ {.type = 106},
    /* 107 Grenade (ring)          */ {.type = 107},
    /* 108 SmallMediPack (ring)    */ {.type = 108},
    /* 109 LargeMediPack (ring)    */ {.type = 109},
    /* 110 Puzzle1                 */ {.type = 110, .touch = Routine::PickUpTouch, .draw = Routine::DrawSpriteObject, .flags = kFlg},
    /* 111 Puzzle2                 */ {.type = 111, .touch = Routine::PickUpTouch, .draw = Routine::DrawSpriteObject, .flags = kFlg},
    /* 112 Puzzle3                 */ {.type = 112, .touch = Routine::PickUpTouch, .draw = Routine::DrawSpriteObject, .flags = kFlg},
    /* 113 Puzzle4                 */ {.type = 113, .touch = Routine::PickUpTouch, .draw = Routine::DrawSpriteObject, .flags = kFlg},
    /* 114 puzzle 1 (ring)         */ {.type = 114},
    /* 115 puzzle 2 (ring)         */ {.type = 115},
    /* 116 puzzle 3 (ring)         */ {.type = 116},
    /* 117 puzzle 4 (ring)         */ {.type = 117},
    /* 118 PuzzleHole1             */ {.type = 118, .touch = Routine::PuzzleHoleTouch, .flags = kFlg},
    /* 119 PuzzleHole2             */ {.type = 119, .touch = Routine::PuzzleHoleTouch, .flags = kFlg},
    /* 120 PuzzleHole3             */ {.type = 120, .touch = Routine::PuzzleHoleTouch, .flags = kFlg},
    /* 121 PuzzleHole4             */ {.type = 121, .touch = Routine::PuzzleHoleTouch, .flags = kFlg},
    /* 122 PuzzleDone1             */ {.type = 122, .flags = kFlg},
    /* 123 PuzzleDone2             */ {.type = 123, .flags = kFlg},
    /* 124 PuzzleDone3             */ {.type = 124, .flags = kFlg},
    /* 125 PuzzleDone4             */ {.type = 125, .flags = kFlg},
    /* 126 LeadBar                 */ {.type = 126, .touch = Routine::PickUpTouch, .draw = Routine::DrawSpriteObject, .flags = kFlg},
    /* 127 lead bar (ring)         */ {.type = 127},
    /* 128 Transmuter              */ {.type = 128, .touch = Routine::TransmuterTouch, .draw = Routine::DrawNothing},
    /* 129 Key1                    */ {.type = 129, .touch = Routine::PickUpTouch, .draw = Routine::DrawSpriteObject, .flags = kFlg},
    /* 130 Key2                    */ {.type = 130, .touch = Routine::PickUpTouch, .draw = Routine::DrawSpriteObject, .flags = kFlg},
    /* 131 Key3                    */ {.type = 131, .touch = Routine::PickUpTouch, .draw = Routine::DrawSpriteObject, .flags = kFlg},
    /* 132 Key4                    */ {.type = 132, .touch = Routine::PickUpTouch, .draw = Routine::DrawSpriteObject, .flags = kFlg},
    /* 133 key 1 (ring)            */ {.type = 133},
    /* 134 key 2 (ring)            */ {.type = 134},
    /* 135 key 3 (ring)            */ {.type = 135},
    /* 136 key 4 (ring)            */ {.type = 136},
    /* 137 Keyhole1                */ {.type = 137, .touch = Routine::KeyholeTouch, .flags = kFlg},
    /* 138 Keyhole2                */ {.type = 138, .touch = Routine::KeyholeTouch, .flags = kFlg},
    /* 139 Keyhole3                */ {.type = 139, .touch = Routine::KeyholeTouch, .flags = kFlg},
    /* 140 Keyhole4                */ {.type = 140, .touch = Routine::KeyholeTouch, .flags = kFlg},
    /* 141 QuestItem1              */ {.type = 141, .touch = Routine::PickUpTouch, .draw = Routine::DrawSpriteObject, .flags = kFlg},
    /* 142 QuestItem2              */ {.type = 142, .touch = Routine::PickUpTouch, .draw = Routine::DrawSpriteObject, .flags = kFlg},
    /* 143 Artefact1               */ {.type = 143, .touch = Routine::PedestalPickUpTouch, .draw = Routine::DrawSpriteObject},
    /* 144 Artefact2               */ {.type = 144, .touch = Routine::PickUpTouch, .draw = Routine::DrawSpriteObject, .flags = kFlg},
    /* 145 Artefact3               */ {.type = 145, .tick = Routine::ShootableArtefactTick, .hitPoints = 5, .flags = kFlg},
    /* 146 Artefact4               */ {.type = 146, .tick = Routine::PlainAnimationTick, .touch = Routine::ArtefactHolderTouch, .flags = kFlg},
    /* 147 ArtefactHolder          */ {.type = 147, .tick = Routine::PlainAnimationTick, .touch = Routine::SolidTouch, .flags = kFlg | kAnim},
    /* 148 quest item 1 (ring)     */ {.type = 148},
    /* 149 quest item 2 (ring)     */ {.type = 149},
    /* 150 artefact (ring)         */ {.type = 150},
    /* 151 Explosion               */ {.type = 151, .tick = Routine::ExplosionTick},
    /* 152 (unused)                */ {.type = 152},
    /* 153 Splash                  */ {.type = 153, .tick = Routine::SplashTick},
    /* 154 (unused)                */ {.type = 154},
    /* 155 Bubble                  */ {.type = 155, .tick = Routine::BubbleTick},
    /* 156 (unused)                */ {.type = 156},
    /* 157 (unused)                */ {.type = 157},
    /* 158 Blood                   */ {.type = 158, .tick = Routine::BloodTick},
    /* 159 (unused)                */ {.type = 159},
    /* 160 DartPuff                */ {.type = 160, .tick = Routine::DartPuffTick, .draw = Routine::DrawSpriteObject},
    /* 161 CentaurStatue           */ {.type = 161, .when = kIfLoaded, .setup = Routine::StatueSetup, .tick = Routine::StatueTick, .touch = Routine::SolidTouch, .flags = kFlg | kAnim},
    /* 162 MovingCabin             */ {.type = 162, .tick = Routine::MovingCabinTick, .touch = Routine::SolidTouch, .draw = Routine::DrawAnimatedModelUnclipped, .flags = kFlg | kAnim},
    /* 163 MutantPod               */ {.type = 163, .when = kIfLoaded, .setup = Routine::PodSetup, .tick = Routine::PodTick, .touch = Routine::SolidTouch, .flags = kFlg | kAnim},
    /* 164 Ricochet                */ {.type = 164, .tick = Routine::RicochetTick},
    /* 165 Sparkle                 */ {.type = 165, .tick = Routine::SparkleTick},
    /* 166 GunFlash                */ {.type = 166, .tick = Routine::GunFlashTick},
    /* 167 (unused)                */ {.type = 167},
    /* 168 BodyPart                */ {.type = 168, .tick = Routine::BodyPartTick, .noModel = true},
    /* 169 CameraTarget            */ {.type = 169, .draw = Routine::DrawNothing},
    /* 170 WaterfallMist           */ {.type = 170, .tick = Routine::WaterfallMistTick, .draw = Routine::DrawNothing},
    /* 171 BossMissile             */ {.type = 171, .tick = Routine::BossMissileTick},
    /* 172 MutantMissile1          */ {.type = 172, .tick = Routine::MutantMissileTick},
    /* 173 MutantMissile2          */ {.type = 173, .tick = Routine::MutantMissileTick},
    /* 174 (unused)                */ {.type = 174},
    /* 175 (unused)                */ {.type = 175},
    /* 176 LavaParticle            */ {.type = 176, .tick = Routine::LavaParticleTick},
    /* 177 LavaEmitter             */ {.type = 177, .tick = Routine::LavaEmitterTick, .touch = Routine::SolidTouch, .draw = Routine::DrawNothing},
    /* 178 Flame                   */ {.type = 178, .tick = Routine::FlameTick},
    /* 179 FlameEmitter            */ {.type = 179, .tick = Routine::FlameEmitterTick, .draw = Routine::DrawNothing},
    /* 180 LavaWedge               */ {.type = 180, .tick = Routine::LavaWedgeTick, .touch = Routine::CreatureTouch, .flags = kPos | kFlg | kAnim},
    /* 181 BigMutantPod            */ {.type = 181, .when = kIfLoaded, .setup = Routine::PodSetup, .tick = Routine::PodTick, .touch = Routine::SolidTouch, .flags = kFlg | kAnim},
    /* 182 ThreeStageObject        */ {.type = 182, .tick = Routine::ThreeStageTick, .flags = kPos | kFlg | kAnim},
    /* 183 Earthquake              */ {.type = 183, .tick = Routine::EarthquakeTick, .draw = Routine::DrawNothing, .flags = kFlg},
    /* 184 (unused)                */ {.type = 184},
    /* 185 (unused)                */ {.type = 185},
    /* 186 (unused)                */ {.type = 186},
    /* 187 (unused)                */ {.type = 187},
    /* 188 (unused)                */ {.type = 188},
    /* 189 (unused)                */ {.type = 189},
    /* 190 FontSprites             */ {.type = 190},
};
// Together with the order check below, this makes each type from 0 to kObjectTypeCount - 1 have
// exactly one row. Adding a type without a row, or a row without a type, stops the build.
static_assert(std::size(kObjectRows) == kObjectTypeCount);

// Evaluated at compile time. It returns false at the first row whose type differs from its
// position, for example a row inserted out of sequence.
constexpr bool RowsInTypeOrder() {
  for (int t = 0; t < kObjectTypeCount; ++t) {
    if (kObjectRows[t].type != t) return false;
  }
  return true;
}
// This lets ApplyRow and the copyOf lookup treat a type number and a row position as the same
// thing.
static_assert(RowsInTypeOrder());

// Extra-rotation marks ORed into bone flags words; bone 0 is the record of
// the model's second mesh.
struct BoneMark {
  // An object type that kBoneMarks names. MarkBones touches its bone data only when the type is
  // loaded.
  int16_t type;
  // Zero-based bone index. MarkInsideModel requires bone + 1 < meshCount, so bone 2 of Wolf needs
  // a model of at least four meshes.
  int16_t bone;
  // Bits ORed into the bone's flags word. Bits already set by the level data stay set.
  int32_t bits;
};

// A type may appear more than once with different bones (Tyrant 10 and 11, WingedMutant 0 and 2).
// Since marks are ORed, their order in the array has no effect.
constexpr BoneMark kBoneMarks[] = {
    {Wolf, 2, kBoneRotateY},          {Bear, 13, kBoneRotateY},
    {Crocodile, 7, kBoneRotateY},     {WaterCrocodile, 7, kBoneRotateY},
    {Lion, 19, kBoneRotateY},         {Lioness, 19, kBoneRotateY},
    {Panther, 19, kBoneRotateY},      {Ape, 13, kBoneRotateY},
    {Rat, 1, kBoneRotateY},           {WaterRat, 1, kBoneRotateY},
    {Tyrant, 10, kBoneRotateY},       {Tyrant, 11, kBoneRotateY},
    {Raptor, 21, kBoneRotateY},       {WingedMutant, 0, kBoneRotateY},
    {WingedMutant, 2, kBoneRotateY},  {Centaur, 10, kBoneRotateY | kBoneRotateX},
    {Mummy, 2, kBoneRotateY},         {Gunman1, 6, kBoneRotateY},
    {Gunman2, 6, kBoneRotateY},       {Skateboarder, 0, kBoneRotateY},
    {Gunman3, 0, kBoneRotateY},       {Gunman4, 0, kBoneRotateY},
    {FlyingBoss, 2, kBoneRotateY | kBoneRotateZ},
    {GiantMutant, 1, kBoneRotateY},
};

// Each bone record spans four words with the flags first. Bone b of a type therefore starts at
// firstBone + 4 * b; Wolf bone 2 is at firstBone + 8.
constexpr int kBoneWords = 4;  // flags, x, y, z

// Reads only the kObjectLoaded bit, which the first loop of InitialiseObjectTable leaves untouched
// because it is outside kSetUpFlags.
bool IsLoaded(int type) { return (objects[type].flags & kObjectLoaded) != 0; }

// Applies one row. A copy first takes the source's whole record, then only setup and possibly
// retargetChance; every other row overwrites the routine slots and numbers and ORs in its flags.
void ApplyRow(const ObjectRow& row) {
  ObjectClass& object = objects[row.type];
  // Overwrites every field of the target, flags included. The setup and retargetChance writes that
  // follow are therefore the only differences from the source.
  if (row.copyOf != kNoCopy) object = objects[row.copyOf];
  // Written for copies too. This is how ShootingMutant and WalkingMutant get WinglessMutantSetup
  // instead of the WingedMutant setup they just copied.
  object.setup = RegisteredItemRoutine(row.setup);
  if (row.retargetChance != kKeepRetarget) object.retargetChance = row.retargetChance;
  // Copies stop here, so the source's tick, touch, draw, hit points, radius, shadow and flags stay
  // as copied.
  if (row.copyOf != kNoCopy) return;
  object.tick = RegisteredItemRoutine(row.tick);
  object.floorHeight = RegisteredHeightRoutine(row.floorHeight);
  object.ceilingHeight = RegisteredHeightRoutine(row.ceilingHeight);
  object.touch = RegisteredTouchRoutine(row.touch);
  object.draw = RegisteredDrawRoutine(row.draw);
  // Unlike setup, these are plain numbers from the row and need no routine lookup.
  object.hitPoints = row.hitPoints;
  object.frontOffset = row.frontOffset;
  object.radius = row.radius;
  object.shadow = row.shadow;
  // OR rather than assignment keeps the loaded bit and bits 6 and 7, which the first loop
  // preserved.
  object.flags |= row.flags;
  // BodyPart is the only row that sets this. Forcing the loaded bit also makes IsLoaded true for
  // it in later checks within this call.
  if (row.noModel) {
    object.meshCount = 0;
    object.flags |= kObjectLoaded;
  }
}

// One routine slot of a row, as CheckObjectRoutines examines it. The slot name is used only in the
// error message.
struct RoutineUse {
  // Text printed by FatalError, such as "tick" or "floor height".
  const char* slot;
  // Routine::None means the slot is unused and is not checked.
  Routine id;
  // Whether the registry returned a function for id; computed even when id is None, where it is
  // ignored.
  bool registered;
};

// Bone b is the record of mesh b + 1: the model must have that mesh.
bool MarkInsideModel(const BoneMark& mark) { return mark.bone + 1 < objects[mark.type].meshCount; }

// Marks the bones of loaded models; a mark beyond its model or outside the
// level's bone data is skipped (the loader refuses such a level).
void MarkBones() {
  // Every mark is tried on each call. Re-running on the same bone data only ORs in bits that are
  // already set.
  for (const BoneMark& mark : kBoneMarks) {
    // An unloaded type has no bones to mark, a null boneData means the level has none at all, and
    // MarkInsideModel rejects bones past the model's last record. Any of these skips just this
    // mark.
    if (!IsLoaded(mark.type) || boneData == nullptr || !MarkInsideModel(mark)) continue;
    // Computed in 64 bits so that a large firstBone plus bone * 4 cannot wrap before the range
    // check below.
    int64_t at = static_cast<int64_t>(objects[mark.type].firstBone) + mark.bone * kBoneWords;
    // Keeps the write inside boneData[0 .. boneDataCount - 1] even when firstBone itself is out of
    // range, which MarkInsideModel does not check.
    if (at < 0 || at >= boneDataCount) continue;
    // OR, not assignment, so flag bits from the level file and from other marks survive.
    boneData[at] |= mark.bits;
  }
}

}  // namespace

// Looks for the first loaded type in kBoneMarks whose marked bone lies past the end of its model.
// Sets type and bone through the references and returns true when it finds one; returns false and
// leaves both untouched otherwise. It checks the model size only, not whether the bone data range
// holds the record.
bool FindBoneMarkBeyondModel(int16_t& type, int16_t& bone) {
  for (const BoneMark& mark : kBoneMarks) {
    // Unloaded types are not reported even if their mark would not fit, because MarkBones never
    // touches them.
    if (!IsLoaded(mark.type) || MarkInsideModel(mark)) continue;
    type = mark.type;
    bone = mark.bone;
    return true;
  }
  return false;
}

// Reads the loaded bits, so it must run after they are set for the level. Otherwise every
// kIfLoaded row is skipped and those types keep the defaults. It resets first, then applies rows,
// then marks bones.
void InitialiseObjectTable() {
  // Resets every type, loaded or not, to the defaults listed above ObjectRow. This keeps a type
  // skipped by its kIfLoaded row from keeping routines from a previous call.
  for (ObjectClass& object : objects) {
    // The default draw routine comes from the registry, like every other routine slot.
    object.draw = RegisteredDrawRoutine(Routine::DrawAnimatedModel);
    object.radius = 10;
    // kNoHitPoints matches the ObjectRow default, so a row that names no hit points changes
    // nothing here.
    object.hitPoints = kNoHitPoints;
    object.setup = nullptr;
    object.tick = nullptr;
    object.floorHeight = nullptr;
    object.ceilingHeight = nullptr;
    object.touch = nullptr;
    object.frontOffset = 0;
    object.shadow = 0;
    // Only bits that rows may set are cleared; kObjectLoaded and bits 6 and 7 survive into the row
    // pass.
    object.flags &= ~kSetUpFlags;
  }
  // Rows run in type order, which is what lets a copyOf row read its already finished source.
  for (const ObjectRow& row : kObjectRows) {
    // The row is skipped only for kIfLoaded rows of absent types. kAlways rows are applied even
    // for types the level lacks.
    if (row.when == kIfLoaded && !IsLoaded(row.type)) continue;
    ApplyRow(row);
  }
  // The skelfx build saves less of the player's double.
  if (program == Program::kSkelfx) objects[PlayerDouble].flags &= ~kObjectSaveFlags;
  // Runs after all rows, since it reads the loaded bits, including any a noModel row forced on.
  MarkBones();
}

// Walks every row, loaded or not, and calls FatalError for the first slot that names a routine the
// registry does not know. This catches a missing registration even for types the current level
// does not use.
void CheckObjectRoutines() {
  for (const ObjectRow& row : kObjectRows) {
    // Mirrors the early return in ApplyRow: of a copy's row, only setup is ever used, so only
    // setup is checked.
    const bool own = row.copyOf == kNoCopy;  // a copy takes all but its setup from its original
    // The other slots of a copy are given as Routine::None so the loop below passes over them.
    // Their registered flag is still computed but is not read.
    const RoutineUse uses[] = {
        {"setup", row.setup, RegisteredItemRoutine(row.setup) != nullptr},
        {"tick", own ? row.tick : Routine::None, RegisteredItemRoutine(row.tick) != nullptr},
        {"floor height", own ? row.floorHeight : Routine::None, RegisteredHeightRoutine(row.floorHeight) != nullptr},
        {"ceiling height", own ? row.ceilingHeight : Routine::None,
         RegisteredHeightRoutine(row.ceilingHeight) != nullptr},
        {"touch", own ? row.touch : Routine::None, RegisteredTouchRoutine(row.touch) != nullptr},
        {"draw", own ? row.draw : Routine::None, RegisteredDrawRoutine(row.draw) != nullptr},
    };
    // Checks the six slots in the order listed, so the error names the first failing slot of the
    // lowest-numbered failing type.
    for (const RoutineUse& use : uses) {
      if (use.id != Routine::None && !use.registered) {
        // Prints the type number, the slot name and the routine's number as an integer, since
        // Routine has no printable name here.
        FatalError("Object type %d: its %s routine (number %d) was never registered", row.type, use.slot,
                   static_cast<int>(use.id));
      }
    }
  }
}

}  // namespace skel
