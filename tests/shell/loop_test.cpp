// The request loop: dispatch on request kinds, the logic tick accounting, the
// idle timeout, the demo recording, statistics times, the level sequence
// table and the start records.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fatal_catcher.h"
#include "game/game_loop.h"
#include "game/saved_game.h"
#include "game/subsystems.h"
#include "items/effects.h"
#include "items/items.h"
#include "level/level_data.h"
#include "player/weapons.h"
#include "shell/input.h"
#include "shell/keyboard.h"

namespace skel {
namespace {

// ---- Dispatch -------------------------------------------------------------------

struct Call {
  // The name of the stage the last recorder stood in for.
  const char* stage;
  // The level the stage received, or -1 for the stages that take none.
  int level;
};
// Each recorder overwrites this, so a check sees only the most recent dispatch.
Call lastCall;
// Thrown by the exit recorder, since the exit stage is noreturn and must not return into the test.
struct ExitCalled {};

int32_t RecordStartLevel(int level) { lastCall = {"startLevel", level}; return 0; }
int32_t RecordCutscene(int level) { lastCall = {"startCutscene", level}; return 0; }
int32_t RecordDemo() { lastCall = {"runDemo", -1}; return 0; }
int32_t RecordTitle() { lastCall = {"runTitle", -1}; return 0; }
int32_t RecordComplete(int level) { lastCall = {"levelComplete", level}; return 0; }
[[noreturn]] void RecordExit() { throw ExitCalled{}; }

class DispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order of the entries follows the slots of requestStages: start level, cutscene, demo,
    // title, level complete and exit.
    requestStages = {RecordStartLevel, RecordCutscene, RecordDemo, RecordTitle, RecordComplete, RecordExit};
    lastCall = {"", -1};
  }
  // The real stages go back so later tests dispatch normally.
  void TearDown() override { requestStages = kGameStages; }
};

TEST_F(DispatchTest, EveryKind) {
  struct Case {
    int32_t request;
    const char* stage;
    int level;
  };
  // The bits from 0x040 up choose the kind of request and the low six bits carry the level. For
  // example 0x040 | 16 starts cutscene 16, while levels 5, 1 and 63 in a start request are
  // replaced by level 2, and 0 and 21 pass through unchanged.
  const Case cases[] = {
      {0x000 | 5, "startLevel", 2},   {0x000 | 0, "startLevel", 0},
      {0x000 | 1, "startLevel", 2},   {0x000 | 63, "startLevel", 2},
      {0x000 | 21, "startLevel", 21}, {0x040 | 16, "startCutscene", 16},
      {0x0C0, "runDemo", -1},         {0x100 | 7, "runTitle", -1},
      {0x1C0, "runTitle", -1},        {0x140 | 2, "levelComplete", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    DispatchRequest(c.request);
    EXPECT_STREQ(lastCall.stage, c.stage);
    EXPECT_EQ(lastCall.level, c.level);
  }
  // 0x180 reaches the exit stage, which never returns.
  EXPECT_THROW(DispatchRequest(0x180), ExitCalled);
}

TEST_F(DispatchTest, UnknownKindsAreFatal) {
  // The kind is printed in hex and the level in decimal: 0x085 gives "80 5".
  EXPECT_EQ(test::FatalMessageOf([] { DispatchRequest(0x080 | 5); }), "MAIN: Unknown request 80 5");
  EXPECT_EQ(test::FatalMessageOf([] { DispatchRequest(0x200 | 3); }), "MAIN: Unknown request 200 3");
  // Still the empty name from SetUp, so an unknown request never reaches a stage.
  EXPECT_STREQ(lastCall.stage, "") << "no stage ran";
}

// ---- Logic ticks ----------------------------------------------------------------------

class LogicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetKeyboard();
    // Every global that LogicPhase reads is reset here, so each case starts with no player, no
    // effects, no demo and no idle count.
    currentLevel = 2;
    levelComplete = 0;
    idleRequest = 0;
    idleFrames = 0;
    ringRequest = 1;
    playerInfo = PlayerInfo{};
    PlayerItem = nullptr;
    firstActiveItem = kNone;
    effects = nullptr;
    savedGame.timer = 0;
    demoBuffer = nullptr;
    demoSize = 0;
  }
  void TearDown() override {
    ResetKeyboard();
    demoBuffer = nullptr;
    demoSize = 0;
  }
  // Logic ticks run by one call (the level timer counts them).
  static uint32_t TicksRun(int32_t accumulator, int32_t elapsed, int demoMode = 0) {
    // The accumulator is a fixed-point count of logic ticks owed, with 0x10000 standing for one
    // tick.
    tickAccumulator = accumulator;
    const uint32_t before = savedGame.timer;
    EXPECT_EQ(LogicPhase(elapsed, demoMode), 0);
    // savedGame.timer rises once per logic tick, so the difference is the number of ticks this
    // call ran.
    return savedGame.timer - before;
  }
};

TEST_F(LogicTest, TickCounts) {
  struct Case {
    const char* name;
    int32_t accumulator;
    int32_t elapsed;
    uint32_t ticks;
  };
  // These cases fit each elapsed timer tick adding 0x8000 and ticks running while the accumulator
  // is not negative. For example -0x8000 plus 10 × 0x8000 is 0x48000, and five ticks of 0x10000
  // bring it to -0x8000. From -0x10000 the same sum is 0x40000, and the fifth tick is still run at
  // exactly 0.
  const Case cases[] = {
      {"negative accumulator, no time", -0x30000, 0, 0},
      {"still negative after the add", -0x30000, 2, 0},
      {"two timer ticks pay one logic tick", -0x10000, 2, 1},
      {"one timer tick leaves half a tick owed", -0x10000, 1, 0},
      {"25 elapsed is clamped to 10: five ticks", -0x8000, 25, 5},
      {"25 elapsed from just below zero", -1, 25, 5},
      {"25 elapsed from a whole tick owed", -0x10000, 25, 5},
      {"first call of a level", 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TicksRun(c.accumulator, c.elapsed), c.ticks);
    EXPECT_LT(tickAccumulator, 0);
    // After a call the accumulator is always negative, and once a tick has run it owes at most one
    // whole tick.
    EXPECT_GE(tickAccumulator, c.ticks > 0 ? -0x10000 : -0x30000);
  }
}

TEST_F(LogicTest, LevelCompleteEndsBeforeTheTick) {
  levelComplete = 1;
  tickAccumulator = -0x8000;
  // A completed level returns 1 before the tick is paid for, so the level timer does not move.
  EXPECT_EQ(LogicPhase(2, 0), 1);
  EXPECT_EQ(savedGame.timer, 0u);
}

TEST_F(LogicTest, IdleTimeoutAfter900Ticks) {
  // Starting at -0x10000 with two elapsed timer ticks each call pays exactly one logic tick, so
  // calls and ticks line up.
  tickAccumulator = -0x10000;
  int32_t result = 0;
  int ticks = 0;
  for (; ticks < 2000 && result == 0; ++ticks) {
    if (ticks == 400) keyboard.keyState[0x48] = 1;  // any input starts the count again
    if (ticks == 401) keyboard.keyState[0x48] = 0;
    // Calls 0 to 1300 each counted a tick. Call 1301, the 901st quiet call after the key was let
    // go, returns the exit before its tick is counted, which is why the timer is one short of the
    // number of calls.
    result = LogicPhase(2, 0);
  }
  EXPECT_EQ(result, REQUEST_EXIT_TO_TITLE);
  EXPECT_EQ(ticks, 401 + 901) << "the 901st quiet tick ends the level";
  EXPECT_EQ(savedGame.timer, 401u + 900u);
}

TEST_F(LogicTest, DemoEndsOnAnyKeyOrTheEndOfTheRecording) {
  std::vector<uint8_t> buffer(kDemoBufferSize, 0);
  // The position is counted in 32-bit words starting at demoCount = 7, so the seven zeros are
  // never read.
  const int32_t words[] = {0, 0, 0, 0, 0, 0, 0, InputForward, InputJump, -1};
  std::memcpy(buffer.data(), words, sizeof words);
  demoBuffer = buffer.data();
  demoSize = sizeof words;
  demoCount = 7;
  tickAccumulator = -0x10000;
  // Each call takes one word into inputBits and moves on by one.
  EXPECT_EQ(LogicPhase(2, 1), 0);
  EXPECT_EQ(inputBits, InputForward);
  EXPECT_EQ(LogicPhase(2, 1), 0);
  EXPECT_EQ(inputBits, InputJump);
  EXPECT_EQ(LogicPhase(2, 1), 1) << "-1 ends the recording";
  // After reading words 7 and 8 the position stays on the -1 at word 9.
  EXPECT_EQ(demoCount, 9);

  demoCount = 7;
  keyboard.keysDown = 1;
  tickAccumulator = -0x10000;
  // A held key ends the demo before any word is read, so the position stays at 7.
  EXPECT_EQ(LogicPhase(2, 1), 1) << "a key held ends the demo";
  EXPECT_EQ(demoCount, 7);
}

TEST_F(LogicTest, DemoReadsNothingBeyondTheRecording) {
  // Bytes past the recording hold 0xAB, so reading them would give a value other than -1.
  std::vector<uint8_t> buffer(kDemoBufferSize, 0xAB);  // what an unwritten pool holds
  const int32_t words[] = {0, 0, 0, 0, 0, 0, 0, InputLeft};
  std::memcpy(buffer.data(), words, sizeof words);
  demoBuffer = buffer.data();
  // demoSize is in bytes: eight words make 32 bytes, so word 8 lies outside the recording and
  // reads as -1 without moving the position.
  demoSize = sizeof words;
  demoCount = 7;
  NextDemoInput();
  EXPECT_EQ(inputBits, InputLeft);
  NextDemoInput();
  EXPECT_EQ(inputBits, -1);
  EXPECT_EQ(demoCount, 8) << "the position stays at the end";

  demoSize = kDemoBufferSize;
  // Even with the whole buffer marked as recorded, position 9000 counts as past the end.
  demoCount = 9000;
  NextDemoInput();
  EXPECT_EQ(inputBits, -1) << "positions above 8999 are the end";
}

// ---- Statistics and the level sequence ------------------------------------------------

TEST(Statistics, TimeFormats) {
  struct Case {
    uint32_t seconds;
    const char* text;
  };
  const Case cases[] = {
      {3723, "TIME TAKEN 1:02:03"}, {61, "TIME TAKEN 1:01"},     {0, "TIME TAKEN 0:00"},
      {3599, "TIME TAKEN 59:59"},   {36000, "TIME TAKEN 10:00:00"},
  };
  for (const Case& c : cases) {
    char text[48];
    // The argument is in ticks at 30 a second; adding 29 checks that a part second is dropped.
    // 3723 seconds show as 1:02:03, and times under an hour have no hours field.
    FormatLevelTime(c.seconds * 30 + 29, text, sizeof text);
    EXPECT_STREQ(text, c.text);
  }
}

TEST(LevelSequence, RowsWithoutAStatisticsScreen) {
  struct Case {
    int level;
    int32_t next;
  };
  // Level 0 returns to the title, 4 and 9 lead to cutscenes, 18 starts level 14, and 20 and 63
  // exit to the title.
  const Case cases[] = {
      {0, REQUEST_RETURN_TO_TITLE},      {4, REQUEST_START_CUTSCENE | 16},
      {9, REQUEST_START_CUTSCENE | 17},  {18, REQUEST_START_LEVEL | 14},
      {20, REQUEST_EXIT_TO_TITLE},       {63, REQUEST_EXIT_TO_TITLE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(LevelComplete(c.level), c.next);
  }
}

TEST(LevelTables, TheSampleGameFiles) {
  EXPECT_STREQ(levelPaths[0], "data/training.qlv");
  EXPECT_STREQ(levelPaths[2], "data/level2.qlv");
  EXPECT_STREQ(levelPaths[20], "data/title.qlv");
  EXPECT_EQ(levelTracks[20], 2);
  EXPECT_EQ(levelSecrets[2], 2);
}

// ---- Start records ------------------------------------------------------------------------

class StartRecordTest : public ::testing::Test {
 protected:
  // Every test starts and ends with an empty saved game, since the records are a shared global.
  void SetUp() override { savedGame = SavedGame{}; }
  void TearDown() override { savedGame = SavedGame{}; }
};

TEST_F(StartRecordTest, NewGame) {
  ResetAllStartRecords();
  const StartRecord& training = savedGame.start[0];
  EXPECT_EQ(training.flags, kStartAvailable | kStartTraining);
  EXPECT_EQ(training.pistolAmmo, 0);
  EXPECT_EQ(training.gunType, 0);
  EXPECT_EQ(savedGame.start[1].flags, kStartAvailable | kStartPistols);
  EXPECT_EQ(savedGame.start[1].pistolAmmo, 1000);
  EXPECT_EQ(savedGame.start[2].flags, kStartPistols) << "only levels 0 and 1 are available";
  for (int level : {1, kNewGameLevel, 21}) {
    EXPECT_EQ(savedGame.start[level].gunType, kGunTypePistols) << "level " << level << ": the pistols are current";
  }
  // On level 13 both gun flags are clear and no gun is current.
  EXPECT_EQ(savedGame.start[13].flags & (kStartPistols | kStartMagnums), 0) << "level 13 takes the weapons";
  EXPECT_EQ(savedGame.start[13].gunType, 0);
}

TEST_F(StartRecordTest, ANewGameDrawsThePistolsOnTheFirstDraw) {
  ResetAllStartRecords();
  GameItem player;
  player.hitPoints = kPlayerHitPoints;
  PlayerItem = &player;
  playerInfo = PlayerInfo{};
  // The start record of the new-game level is turned into the player's starting inventory.
  PreparePlayerInventory(PlayerStartOf(savedGame.start[kNewGameLevel]));
  EXPECT_EQ(playerInfo.gunType, kGunTypePistols);
  EXPECT_EQ(playerInfo.gunStatus, kGunStatusFree);
  inputBits = InputDraw;
  UpdateWeapons();
  // The draw input lasts one update and is cleared so that later code does not see it.
  inputBits = 0;
  EXPECT_EQ(playerInfo.gunStatus, kGunStatusDrawing);
  // PlayerItem points at a local and is cleared before that local goes out of scope.
  PlayerItem = nullptr;
  playerInfo = PlayerInfo{};
}

TEST_F(StartRecordTest, AGunCarriedIntoTheLevelStaysCurrent) {
  for (int16_t gun : {kGunTypeMagnums, kGunTypeShotgun}) {
    SCOPED_TRACE(gun);
    savedGame.start[4].gunType = static_cast<uint8_t>(gun);
    // Whichever gun was stored for level 4 stays current after the reset.
    ResetStartRecord(4);
    EXPECT_EQ(savedGame.start[4].gunType, gun);
  }
}

TEST_F(StartRecordTest, LevelOneForgetsWhatWasCarried) {
  StartRecord& record = savedGame.start[1];
  record.flags = kStartMagnums | kStartShotgun;
  record.magnumAmmo = 40;
  record.smallMedipacks = 3;
  record.artefacts = 1;
  ResetStartRecord(1);
  EXPECT_EQ(record.flags, kStartAvailable | kStartPistols);
  EXPECT_EQ(record.magnumAmmo, 0);
  EXPECT_EQ(record.smallMedipacks, 0);
  EXPECT_EQ(record.artefacts, 0);
}

TEST_F(StartRecordTest, SecondPlayThroughCarriesEverything) {
  savedGame.gameCompleted = 1;
  // Once the game is completed a reset gives every gun, 1234 rounds for each, and gun type 3.
  ResetStartRecord(5);
  const StartRecord& record = savedGame.start[5];
  EXPECT_EQ(record.flags, kStartAvailable | kStartPistols | kStartMagnums | kStartUzis | kStartShotgun);
  EXPECT_EQ(record.magnumAmmo, 1234);
  EXPECT_EQ(record.uziAmmo, 1234);
  EXPECT_EQ(record.shotgunAmmo, 1234);
  EXPECT_EQ(record.gunType, 3);
  // Level 0 keeps the training flags even after the game is completed.
  ResetStartRecord(0);
  EXPECT_EQ(savedGame.start[0].flags, kStartAvailable | kStartTraining) << "not the training level";

  savedGame.start[7].flags = 0;
  ResetAllStartRecords();
  // ResetAllStartRecords leaves level 7 alone once the game is completed.
  EXPECT_EQ(savedGame.start[7].flags, 0) << "skipped once the game is completed";
}

TEST_F(StartRecordTest, StoredGunStatusIsReadyOrNothing) {
  playerInfo.gunType = 1;
  playerInfo.gunStatus = 4;
  // A gun status of 4 is stored unchanged, along with the gun type and the available flag.
  StoreStartRecord(3);
  EXPECT_EQ(savedGame.start[3].gunStatus, 4);
  EXPECT_EQ(savedGame.start[3].gunType, 1);
  EXPECT_TRUE(savedGame.start[3].flags & kStartAvailable);
  playerInfo.gunStatus = 2;  // still drawing
  StoreStartRecord(3);
  // Any other status, here 2, is stored as 0.
  EXPECT_EQ(savedGame.start[3].gunStatus, 0);
  playerInfo = PlayerInfo{};
}

}  // namespace
}  // namespace skel
