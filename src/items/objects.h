// The object type table: one ObjectClass per type number 0..190 with the
// type's model, routines, creature numbers and save flags, and the record of
// the 50 static scenery types. The level loader fills the model fields (and
// sets `loaded`) and then calls InitialiseObjectTable, which fills the rest.
// Nothing calls a type's routine directly: dispatchers read these slots and
// skip an empty one.
#pragma once

#include <cstdint>

namespace skel {

struct GameItem;
struct CollisionProbe;

constexpr int kObjectTypeCount = 191;
constexpr int kStaticTypeCount = 50;

// Hit points of types that are never targets.
constexpr int16_t kNoHitPoints = -16384;

// ObjectClass flags.
constexpr uint16_t kObjectLoaded = 1;
constexpr uint16_t kObjectCreature = 2;
constexpr uint16_t kObjectSavePosition = 4;
constexpr uint16_t kObjectSaveHitPoints = 8;
constexpr uint16_t kObjectSaveFlags = 16;
constexpr uint16_t kObjectSaveAnimation = 32;

// Bone flags words: the level sets pop and push; the set-up adds the
// extra-rotation marks of creature heads and necks.
constexpr int32_t kBonePop = 1;
constexpr int32_t kBonePush = 2;
constexpr int32_t kBoneRotateX = 4;
constexpr int32_t kBoneRotateY = 8;
constexpr int32_t kBoneRotateZ = 16;

using ItemRoutine = void (*)(int16_t itemNumber);  // setup; tick (item or effect number)
// Lets an item act as a floor or ceiling: may change height (16-bit, y down).
using HeightRoutine = void (*)(GameItem* item, int32_t x, int32_t y, int32_t z, int16_t* height);
using DrawRoutine = void (*)(GameItem* item);
using TouchRoutine = void (*)(int16_t itemNumber, GameItem* player, CollisionProbe* probe);

struct ObjectClass {
  int16_t meshCount = 0;     // negative: minus the sprite count of a sprite sequence
  int16_t firstMesh = 0;     // first mesh pointer, or first sprite
  int32_t firstBone = 0;     // in 32-bit words, into boneData
  int16_t* modelFrames = nullptr;  // first key frame in frameData
  ItemRoutine setup = nullptr;
  ItemRoutine tick = nullptr;
  HeightRoutine floorHeight = nullptr;
  HeightRoutine ceilingHeight = nullptr;
  DrawRoutine draw = nullptr;
  TouchRoutine touch = nullptr;
  int16_t firstAnim = 0;
  int16_t hitPoints = kNoHitPoints;
  int16_t frontOffset = 0;
  int16_t radius = 10;
  int16_t retargetChance = 0;  // out of 32768 per frame; never reset between levels
  int16_t shadow = 0;
  uint16_t flags = 0;
};

extern ObjectClass objects[kObjectTypeCount];

// A static scenery type; the loader fills the table of 50 (staticInfos in
// level/level_data.h).
constexpr uint16_t kStaticNoCollision = 1;  // the player passes through
constexpr uint16_t kStaticDrawn = 2;

struct StaticInfo {
  int16_t meshNumber = 0;
  uint16_t flags = 0;
  int16_t visibility[6] = {0, 0, 0, 0, 0, 0};  // min x, max x, min y, max y, min z, max z
  int16_t collision[6] = {0, 0, 0, 0, 0, 0};   // same order
};

// Fills routines, defaults and the per-type set-up of every type (including
// the bone marks of creature models). Called by the loader after the models
// are read and before the items are set up; running it twice changes nothing.
void InitialiseObjectTable();
// A loaded model with fewer meshes than its set-up marks: the type and the
// marked bone (bone b turns mesh b + 1). False when every mark fits.
bool FindBoneMarkBeyondModel(int16_t& type, int16_t& bone);

// Object type numbers.
enum ObjectType : int16_t {
  Player = 0, PistolsAnimation = 1, ShotgunAnimation = 2, MagnumsAnimation = 3,
  UzisAnimation = 4, PlayerExtra = 5, PlayerDouble = 6,
  Wolf = 7, Bear = 8, Bat = 9, Crocodile = 10, WaterCrocodile = 11, Lion = 12,
  Lioness = 13, Panther = 14, Ape = 15, Rat = 16, WaterRat = 17, Tyrant = 18,
  Raptor = 19, WingedMutant = 20, ShootingMutant = 21, WalkingMutant = 22,
  Centaur = 23, Mummy = 24, Gunman1 = 27, Gunman2 = 28, Skateboard = 29,
  Skateboarder = 30, Gunman3 = 31, Gunman4 = 32, FlyingBoss = 33, GiantMutant = 34,
  CrumblingTile = 35, SwingingBlade = 36, Spikes = 37, RollingBoulder = 38,
  Dart = 39, DartEmitter = 40, Drawbridge = 41, SlammingJaws = 42,
  FallingSword = 43, HammerHandle = 44, HammerHead = 45, LightningEmitter = 46,
  MovingBar = 47, PushableBlock1 = 48, PushableBlock2 = 49, PushableBlock3 = 50,
  PushableBlock4 = 51, RollingBlock = 52, FallingCeiling1 = 53, FallingCeiling2 = 54,
  WallSwitch = 55, UnderwaterSwitch = 56,
  Door1 = 57, Door2 = 58, Door3 = 59, Door4 = 60, Door5 = 61, Door6 = 62,
  Door7 = 63, Door8 = 64, Trapdoor1 = 65, Trapdoor2 = 66,
  FlatBridge = 68, TiltedBridge1 = 69, TiltedBridge2 = 70,
  Cog1 = 74, Cog2 = 75, Cog3 = 76,
  CutsceneActor1 = 77, CutsceneActor2 = 78, CutsceneActor3 = 79, CutsceneActor4 = 80,
  HiddenItem = 83,
  PistolsPickup = 84, ShotgunPickup = 85, MagnumsPickup = 86, UzisPickup = 87,
  PistolClipsPickup = 88, ShotgunShellsPickup = 89, MagnumClipsPickup = 90,
  UziClipsPickup = 91, GrenadePickup = 92, SmallMediPackPickup = 93,
  LargeMediPackPickup = 94,
  Puzzle1 = 110, Puzzle2 = 111, Puzzle3 = 112, Puzzle4 = 113,
  PuzzleHole1 = 118, PuzzleHole2 = 119, PuzzleHole3 = 120, PuzzleHole4 = 121,
  PuzzleDone1 = 122, PuzzleDone2 = 123, PuzzleDone3 = 124, PuzzleDone4 = 125,
  LeadBar = 126, Transmuter = 128, Key1 = 129, Key2 = 130, Key3 = 131, Key4 = 132,
  Keyhole1 = 137, Keyhole2 = 138, Keyhole3 = 139, Keyhole4 = 140,
  QuestItem1 = 141, QuestItem2 = 142,
  Artefact1 = 143, Artefact2 = 144, Artefact3 = 145, Artefact4 = 146, ArtefactHolder = 147,
  Explosion = 151, Splash = 153, Bubble = 155, Blood = 158, DartPuff = 160,
  CentaurStatue = 161, MovingCabin = 162, MutantPod = 163, Ricochet = 164,
  Sparkle = 165, GunFlash = 166, BodyPart = 168, CameraTarget = 169,
  WaterfallMist = 170, BossMissile = 171, MutantMissile1 = 172, MutantMissile2 = 173,
  LavaParticle = 176, LavaEmitter = 177, Flame = 178, FlameEmitter = 179,
  LavaWedge = 180, BigMutantPod = 181, ThreeStageObject = 182, Earthquake = 183,
  FontSprites = 190,
};

}  // namespace skel
