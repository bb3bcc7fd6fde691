// The rolling demo: level 2 played from the recording stored in its level
// file, with both generators seeded to a fixed value so it replays exactly.
// A play recorded to become the demo starts the same way.
#include <cstring>

#include "frontend/text.h"
#include "game/game_loop.h"
#include "game/saved_game.h"
#include "game/subsystems.h"
#include "level/level_data.h"
#include "shell/input.h"
#include "shell/random.h"
#include "shell/screen.h"
#include "world/floor.h"
#include "world/rooms.h"

namespace skel {

namespace {

constexpr int32_t kDemoSeed = static_cast<int32_t>(0xD371F947);
constexpr int32_t kLastDemoWord = 8999;
constexpr int32_t kDemoStartWords = 7;
constexpr int32_t kDemoTextFlashRate = 20;

// Word `index` of the recording; -1 past what the level stored.
int32_t DemoWord(int32_t index) {
  if (demoBuffer == nullptr || index < 0 || index > kLastDemoWord ||
      (index + 1) * 4 > demoSize) {
    return -1;
  }
  const uint8_t* at = demoBuffer + index * 4;
  return static_cast<int32_t>(at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<uint32_t>(at[3]) << 24));
}

}  // namespace

void NextDemoInput() {
  const int32_t word = DemoWord(demoCount);
  inputBits = word;
  if (word != -1) ++demoCount;
}

void PlaceDemoPlayer() {
  demoCount = kDemoStartWords;
  if (PlayerItem == nullptr || DemoWord(kDemoStartWords - 1) == -1) return;
  GameItem& player = *PlayerItem;
  player.pose.pos = {DemoWord(0), DemoWord(1), DemoWord(2)};
  player.pose.xRot = static_cast<Angle>(DemoWord(3));
  player.pose.yRot = static_cast<Angle>(DemoWord(4));
  player.pose.zRot = static_cast<Angle>(DemoWord(5));
  int16_t room = static_cast<int16_t>(DemoWord(6));
  // A recording that names no room of this level keeps the player's own.
  if (room < 0 || room >= roomCount) room = player.room;
  if (room != player.room) MoveItemToRoom(playerInfo.itemNumber, room);
  const FloorCell* cell = FindFloorCell(player.pose.pos.x, player.pose.pos.y, player.pose.pos.z, &room);
  player.floorY = GetHeight(cell, player.pose.pos.x, player.pose.pos.y, player.pose.pos.z);
}

void SeedDemoRandom() {
  SeedControlRandom(kDemoSeed);
  SeedEffectRandom(kDemoSeed);
}

void ArmDemoStart() {
  StartRecord& record = savedGame.start[kDemoPlayLevel];
  record.flags |= kStartAvailable | kStartPistols;
  record.pistolAmmo = 1000;
  record.gunType = 1;
  record.gunStatus = 0;
  SeedDemoRandom();
}

int32_t RunDemo() {
  levelComplete = 0;
  demoLevel = kDemoPlayLevel;
  const StartRecord kept = savedGame.start[demoLevel];
  ArmDemoStart();
  if (!PrepareLevel(demoLevel)) {
    savedGame.start[demoLevel] = kept;
    return REQUEST_EXIT_TO_TITLE;
  }
  titleLoaded = 0;
  PlaceDemoPlayer();
  SeedDemoRandom();

  TextString* text = TextCreate(0, gameWindow.height / 2 - 16, 0, "Demo Mode");
  TextFlash(text, 1, kDemoTextFlashRate);
  TextCentreX(text, 1);
  TextCentreY(text, 1);
  PlayLoop(1);
  TextRemove(text);
  savedGame.start[demoLevel] = kept;
  FadeScreenOut();
  return REQUEST_EXIT_TO_TITLE;
}

}  // namespace skel
