// The player test fixture: the synthetic animation set and the world.
#include "player/player_fixture.h"

#include "camera/camera.h"
#include "items/objects.h"
#include "shell/input.h"

namespace skel::test {

// While a PlayerWorld exists, every effect sound played is appended here; the world's constructor
// clears it.
std::vector<int16_t> soundsPlayed;

namespace {

// Anim numbers go up to 150 and index the table directly, so it has 151 entries.
constexpr int kAnimCount = 151;
constexpr int16_t kFrameRate = 1000;  // one key frame pair covers every animation

// A state change offered from an anim: the target state, the anim it starts, and how many frames
// after the first frame it opens.
struct Link {
  int16_t state;
  int16_t anim;
  int16_t after = 0;  // frames into the animation before the change is offered
};

// One animation: its frame span, its state, its speed before the shift by 16, and its next anim
// and next frame choice.
struct AnimRow {
  int16_t number;
  int16_t first;
  int16_t last;
  int16_t state;
  int32_t speed;
  int16_t next;  // -1: itself
  bool holdLast;  // continue at its own last frame
  std::vector<Link> links;
  std::vector<int16_t> commands = {};  // whole commands, opcode first
};

// The jump command at the end of a take-off.
std::vector<int16_t> JumpCommand(int16_t vertical, int16_t speed) { return {kCommandJump, vertical, speed}; }

// The forced animations and the cycles the tests use; numbers and first
// frames as the player code forces them.
const std::vector<Link> kStandLinks = {{Walk, 1},     {Run, 0},       {TurnLeft, 6},   {TurnRight, 7},
                                       {JumpPrepare, 9}, {Death, 149}, {JumpUp, 28},   {HopBack, 5},
                                       {WalkBack, 40},  {StepRight, 65}, {StepLeft, 67}};
// From the air she can land (anim 11), die (149) or go on into a fast fall (32).
const std::vector<Link> kAirLinks = {{Stand, 11}, {Death, 149}, {FallFast, 32}};
const std::vector<Link> kHangLinks = {{ShimmyLeft, 136}, {ShimmyRight, 137}};
// Rows are not in number order. Every `next` and every link's anim must name a row in this table,
// because the constructor reads that row's first frame through byNumber.
const std::vector<AnimRow> kAnimRows = {
    {0, 0, 21, Run, kRunSpeed, -1, false, {{Walk, 1}, {Stand, 11}, {Death, 149}, {JumpForward, 12}}},
    {1, 22, 57, Walk, kWalkSpeed, -1, false, {{Run, 0}, {Stand, 11}}},
    {2, 58, 73, Stand, 0, 11, false, kStandLinks},
    {3, 74, 90, Stand, 0, 11, false, kStandLinks},
    {6, 100, 110, TurnLeft, 0, -1, false, {{Stand, 11}, {Walk, 1}, {Run, 0}, {TurnFast, 8}}},
    {7, 120, 130, TurnRight, 0, -1, false, {{Stand, 11}, {Walk, 1}, {Run, 0}, {TurnFast, 8}}},
    {8, 140, 150, TurnFast, 0, -1, false, {{Stand, 11}}},
    {9, 160, 170, JumpPrepare, 0, 28, false,
     {{JumpForward, 12}, {JumpBack, 13}, {JumpLeft, 15}, {JumpRight, 17}}, JumpCommand(-80, 0)},
    {5, 230, 240, HopBack, 20, 11, false, {}},
    {12, 171, 175, JumpForward, 0, 34, false, {}, JumpCommand(-60, 50)},
    {13, 176, 180, JumpBack, 0, 14, false, {}, JumpCommand(-60, 30)},
    {14, 181, 190, JumpBack, 0, -1, false, kAirLinks},
    {15, 191, 195, JumpLeft, 0, 16, false, {}, JumpCommand(-60, 30)},
    {16, 196, 205, JumpLeft, 0, -1, false, kAirLinks},
    {17, 206, 210, JumpRight, 0, 18, false, {}, JumpCommand(-60, 30)},
    {18, 211, 220, JumpRight, 0, -1, false, kAirLinks},
    {40, 964, 993, WalkBack, 10, -1, false, {{Stand, 11}}},
    {65, 250, 260, StepRight, 10, -1, false, {{Stand, 11}}},
    {67, 261, 271, StepLeft, 10, -1, false, {{Stand, 11}}},
    {95, 1481, 1490, JumpGrab, 0, -1, false, kAirLinks},
    {136, 3700, 3710, ShimmyLeft, 5, -1, false, {{Hang, 96}}},
    {137, 3720, 3730, ShimmyRight, 5, -1, false, {{Hang, 96}}},
    {140, 3600, 3610, JumpDive, 0, -1, false, {{Stand, 11}, {JumpDiveFall, 141}, {Dive, 112}}},
    {141, 3620, 3630, JumpDiveFall, 0, -1, false, {{Stand, 11}, {Death, 149}, {Dive, 112}}},
    {150, 3974, 3990, Hang, 0, -1, false, kHangLinks},
    {11, 185, 200, Stand, 0, -1, false, kStandLinks},
    {24, 358, 370, Stand, 0, 11, false, kStandLinks},
    {28, 448, 460, JumpUp, 0, -1, false, kAirLinks},
    {32, 481, 490, FallFast, 0, -1, false, {{Death, 149}}},
    {34, 492, 500, JumpForward, 0, -1, false,
     {{Stand, 11}, {Run, 0}, {Death, 149}, {FallFast, 32}, {JumpGrab, 95}, {JumpDive, 140}}},
    {53, 800, 814, WallSmash, 0, 11, false, {}},
    {54, 815, 829, WallSmash, 0, 11, false, {}},
    {55, 830, 836, Run, kRunSpeed, 0, false, {{Stand, 11}}},
    {56, 837, 843, Run, kRunSpeed, 0, false, {{Stand, 11}}},
    {57, 844, 857, Walk, kWalkSpeed, 1, false, {{Stand, 11}, {Run, 0}}},
    {58, 858, 873, Walk, kWalkSpeed, 1, false, {{Stand, 11}, {Run, 0}}},
    {59, 874, 886, Walk, kWalkSpeed, 1, false, {{Stand, 11}, {Run, 0}}},
    {60, 887, 898, Walk, kWalkSpeed, 1, false, {{Stand, 11}, {Run, 0}}},
    {70, 1133, 1145, Slide, kSlideSpeed, -1, false, {{Stand, 11}, {JumpForward, 34}}},
    {86, 1300, 1315, Swim, 0, -1, false, {{SwimDrift, 87}, {WaterDeath, 88}}},
    {87, 1320, 1335, SwimDrift, 0, -1, false, {{WaterIdle, 108}, {Swim, 86}, {WaterDeath, 88}}},
    {88, 1340, 1360, WaterDeath, 0, -1, true, {}},
    {93, 1473, 1480, FallBack, 0, -1, false, {{Stand, 11}, {FallFast, 32}, {Death, 149}, {JumpGrab, 95}}},
    {96, 1493, 1520, Hang, 0, -1, false, kHangLinks},
    {104, 1677, 1690, SlideBack, -kSlideSpeed, -1, false, {{Stand, 11}}},
    {108, 1736, 1750, WaterIdle, 0, -1, false, {{Swim, 86}, {WaterDeath, 88}}},
    {111, 1849, 1870, ClimbOutOfWater, 0, 11, false, {}},
    {112, 1895, 1905, Dive, 0, 108, false, {{Swim, 86, 5}}},
    {114, 1937, 1950, SurfaceIdle, 0, -1, false, {{WaterDeath, 88}}},
    {119, 2041, 2050, Dive, 0, 108, false, {{Swim, 86, 5}}},
    {146, 3857, 3870, Roll, 0, 11, false, {}},
    {149, 3887, 3900, Death, 0, -1, true, {}},
};

// Key frames: one box for the whole body (762 tall, 200 wide), twice.
constexpr int kKeyFrameWords = kKeyFrameHeader + 2;
constexpr int16_t kBodyBox[kKeyFrameWords] = {-100, 100, -762, 0, -100, 100, 0, 0, 0, 0, 0, 0};

// The position and the last argument are ignored; only the sound number is kept.
void RecordSound(int16_t sound, const Vec3*, uint16_t) { soundsPlayed.push_back(sound); }

}  // namespace

// These vectors are filled, and then the globals are pointed into them. They must not grow after
// that, and the object must outlive every tick.
PlayerAnimations::PlayerAnimations() {
  // The frame data holds the same body box twice.
  frames_.assign(kBodyBox, kBodyBox + kKeyFrameWords);
  frames_.insert(frames_.end(), kBodyBox, kBodyBox + kKeyFrameWords);
  // Animations nobody forces: a one-frame stand.
  anims_.assign(kAnimCount, AnimData{frames_.data(), kFrameRate, Stand, 0, 0, 185, 185, 11, 185, 0, 0, 0, 0});
  std::vector<const AnimRow*> byNumber(kAnimCount, nullptr);
  // All rows are indexed first, so a row can refer to the first frame of a row listed after it.
  for (const AnimRow& row : kAnimRows) byNumber[size_t(row.number)] = &row;

  for (const AnimRow& row : kAnimRows) {
    AnimData& a = anims_[size_t(row.number)];
    a.frames = frames_.data();
    a.frameRate = kFrameRate;
    a.state = row.state;
    // The speed is stored shifted left by 16: hop back's 20 becomes 1310720.
    a.speed = row.speed << 16;
    a.speedChange = 0;
    a.firstFrame = row.first;
    a.lastFrame = row.last;
    // A next of -1 makes the anim loop into itself.
    a.nextAnim = row.next < 0 ? row.number : row.next;
    // For example, anim 2 (next 11) continues at anim 11's first frame, 185. Anim 1 (next -1) goes
    // back to its own 22. Death holds at 3900.
    a.nextFrame = row.holdLast ? row.last : (row.next < 0 ? row.first : byNumber[size_t(row.next)]->first);
    a.firstCommand = static_cast<int16_t>(commands_.size());
    // Each row has at most one whole command, so the count is 0 or 1.
    a.commandCount = row.commands.empty() ? 0 : 1;
    commands_.insert(commands_.end(), row.commands.begin(), row.commands.end());
    a.firstChange = static_cast<int16_t>(changes_.size());
    a.changeCount = static_cast<int16_t>(row.links.size());
    for (const Link& link : row.links) {
      // Each link becomes one change with one range of its own. For example, Dive 112's link to
      // Swim after 5 frames covers frames 1900 to 1905 and goes to anim 86 at frame 1300.
      changes_.push_back({link.state, 1, static_cast<int16_t>(ranges_.size())});
      ranges_.push_back({static_cast<int16_t>(row.first + link.after), row.last, link.anim,
                         byNumber[size_t(link.anim)]->first});
    }
  }
  // The tables are published into the globals the player code reads.
  anims = anims_.data();
  animCount = kAnimCount;
  animChanges = changes_.data();
  animChangeCount = static_cast<int32_t>(changes_.size());
  animRanges = ranges_.data();
  animRangeCount = static_cast<int32_t>(ranges_.size());
  animCommands = commands_.data();
  animCommandCount = static_cast<int32_t>(commands_.size());
  frameData = frames_.data();
  frameDataCount = static_cast<int32_t>(frames_.size());
}

// The tables are reset so that no global keeps pointing into the freed vectors.
PlayerAnimations::~PlayerAnimations() { ResetAnimationTables(); }

// The shared globals are reset, so each test starts from the same player, hooks, camera, sounds
// and input.
PlayerWorld::PlayerWorld(const LevelDesc& level) : level_(level) {
  ClearObjectTable();
  objects[Player].meshCount = 1;
  objects[Player].flags = kObjectLoaded;
  objects[Player].hitPoints = kPlayerHitPoints;
  objects[Player].setup = PlayerSetup;
  playerInfo = PlayerInfo{};
  // Nothing is the player until Spawn runs.
  PlayerItem = nullptr;
  playerHooks = PlayerHooks{};
  camera = CameraInfo{};
  soundsPlayed.clear();
  playEffectSound = RecordSound;
  inputBits = 0;
}

// The destructor clears the globals this world set, so the next test begins without a stale player
// or sound hook.
PlayerWorld::~PlayerWorld() {
  PlayerItem = nullptr;
  playerInfo = PlayerInfo{};
  playEffectSound = nullptr;
  inputBits = 0;
  ClearObjectTable();
}

GameItem& PlayerWorld::Spawn(int16_t room, int i, int j, Angle yRot) {
  const int16_t number = AllocateItem();
  GameItem& item = items[number];
  item.objectType = Player;
  item.room = room;
  const RoomData& r = rooms[room];
  // She is placed at sector (i, j) of the room, measured from the room's origin.
  item.pose.pos = {At(r.x, i, 512), 0, At(r.z, j, 512)};
  int16_t found = room;
  // The floor is looked up from the fixed height -16384, and her y is set to the height found
  // under x and z.
  const FloorCell* cell = FindFloorCell(item.pose.pos.x, -16384, item.pose.pos.z, &found);
  item.pose.pos.y = GetHeight(cell, item.pose.pos.x, -16384, item.pose.pos.z);
  item.pose.yRot = yRot;
  SetUpItem(number);
  // PreparePlayer runs after the item is set up; this is the call that asks the prepareInventory
  // hook for the start items.
  PreparePlayer();
  return item;
}

void PlayerWorld::Tick(int32_t input, int count) {
  for (int t = 0; t < count; ++t) {
    // The input is set again before every tick, so the same bits apply for all `count` ticks.
    inputBits = input;
    PlayerControl();
  }
}

// This makes one room at the origin with the floor and ceiling given.
LevelDesc OneRoom(uint16_t xSectors, uint16_t zSectors, int8_t floor, int8_t ceiling) {
  LevelDesc level;
  level.rooms.push_back(MakeRoom(0, 0, xSectors, zSectors, floor, ceiling));
  return level;
}

}  // namespace skel::test
