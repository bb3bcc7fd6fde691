// The ring's frame loop on the headless host, driven by scripted keys: the
// title menu's passport pages, the idle timeout, the death ring, the use-key
// ring with nothing to use, and whole selections in play.
#include <gtest/gtest.h>

#include <filesystem>

#include "frontend/options.h"
#include "frontend/ring.h"
#include "frontend/text.h"
#include "game/game_loop.h"
#include "hwrender/hw_state.h"
#include "items/objects.h"
#include "math/view.h"
#include "player/player.h"
#include "shell/headless_platform.h"
#include "shell/input.h"
#include "shell/keys.h"
#include "shell/screen.h"
#include "shell/settings.h"
#include "shell/show_frame.h"
#include "shell/timer.h"
#include "support/scratch.h"

namespace skel {
namespace {

class RingRunTest : public ::testing::Test {
 protected:
  void Start(const char* script) {
    dir_ = test::TestScratchDir();
    test::StartHeadlessPlatform(dir_, script);
    tickCount = 0;  // the script's ticks count from this start
    ResetFrameClock();
    ResetKeyLayouts();
    SetViewWindow(0, 0, screen.width, screen.height, 10, 20480, 80, screen.width, screen.frameBuffer);
    PrepareInventory();
    ClearSaveSlotList();
    slotRequester = SlotRequester{};
    playerInfo = PlayerInfo{};
    PlayerItem = nullptr;
    idleRequest = 0;
    currentLevel = 2;
    started_ = true;
  }
  void TearDown() override {
    if (started_) test::StopHeadlessPlatform(dir_);
    TextRemoveAll();
    idleRequest = 0;
  }
  std::filesystem::path dir_;
  bool started_ = false;
};


TEST_F(RingRunTest, TitleNewGame) {
  // The passport opens on page 1 (no saved games); Enter chooses it.
  Start("60 1c\n66 9c\n200 1c\n206 9c\n");
  EXPECT_EQ(RunInventoryRing(kRingTitle), 1);
  EXPECT_EQ(inventoryChosen, kPassportObject);
  EXPECT_EQ(passportPage, 1);
  EXPECT_EQ(idleRequest, 0);
}

TEST_F(RingRunTest, TitleMenuBeforeAnyLevelPreparedTheInventory) {
  Start("60 1c\n66 9c\n200 1c\n206 9c\n");
  mainRing = InventoryList{};
  optionsRing = InventoryList{};
  EXPECT_EQ(RunInventoryRing(kRingTitle), 1);
  EXPECT_EQ(passportPage, 1);
  EXPECT_EQ(optionsRing.count, kOptionsShownOnTitle);
}

// With the photograph's model in the title scene the title ring shows it,
// fifth and so one turn right of the passport; choosing it asks for the
// training level. Without the model it stays hidden (the test above).
TEST_F(RingRunTest, TitlePhotographChosenWhenItsModelIsLoaded) {
  Start("60 e0 4d\n66 e0 cd\n120 1c\n126 9c\n260 1c\n266 9c\n");
  objects[kInvPhoto].flags |= kObjectLoaded;
  const int32_t result = RunInventoryRing(kRingTitle);
  objects[kInvPhoto].flags &= static_cast<uint16_t>(~kObjectLoaded);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(optionsRing.count, kOptionsObjects);
  EXPECT_EQ(inventoryChosen, kTrainingPhotoObject);
  EXPECT_EQ(passportSlot, 0);
}

TEST_F(RingRunTest, TitleExitGame) {
  // Right arrow turns to page 2.
  Start("60 1c\n66 9c\n200 e0 4d\n206 e0 cd\n300 1c\n306 9c\n");
  EXPECT_EQ(RunInventoryRing(kRingTitle), 1);
  EXPECT_EQ(inventoryChosen, kPassportObject);
  EXPECT_EQ(passportPage, 2);
}

TEST_F(RingRunTest, TitleLoadGame) {
  Start("60 1c\n66 9c\n200 1c\n206 9c\n260 e0 50\n266 e0 d0\n300 1c\n306 9c\n");
  std::snprintf(saveSlots.text[1], kTextBufferSize, "Level 2 4");
  saveSlots.savedGames = 1;
  EXPECT_EQ(RunInventoryRing(kRingTitle), 1);
  EXPECT_EQ(passportPage, 0);
  EXPECT_EQ(passportSlot, 1);
}

TEST_F(RingRunTest, TitleIgnoresDeselectAndClosesWhenIdle) {
  Start("60 01\n66 81\n");
  EXPECT_EQ(RunInventoryRing(kRingTitle), REQUEST_EXIT_TO_TITLE);
  EXPECT_EQ(idleRequest, 1);
  EXPECT_GT(ReadTickCount(), 2 * kRingIdleFrames) << "only the timeout closed it";
}

// With the board in use the detail page offers "Normal" and "Mipmapping";
// once the page closes, the board's pages follow the choice. Two turns
// right reach the detail object, Enter opens it, up chooses "Mipmapping",
// Enter closes it; the title ring then stays open until it is idle.
TEST_F(RingRunTest, MipmappingChoiceIsSentToTheBoardWhenTheDetailPageCloses) {
  Start("60 e0 4d\n66 e0 cd\n120 e0 4d\n126 e0 cd\n200 1c\n206 9c\n300 e0 48\n306 e0 c8\n340 1c\n346 9c\n");
  const int32_t savedLevel = detailLevel;
  detailLevel = 0;
  hwRenderer.active = true;  // no board is opened: only what would be sent is kept
  hwRenderer.loadedMipmapping = false;
  boardInUse = true;
  EXPECT_EQ(RunInventoryRing(kRingTitle), REQUEST_EXIT_TO_TITLE);
  EXPECT_EQ(detailLevel, 1);
  EXPECT_TRUE(hwRenderer.loadedMipmapping);
  boardInUse = false;
  ResetHwRenderer();
  detailLevel = savedLevel;
}

TEST_F(RingRunTest, DeathRingOffersNoSaveAndCannotBeClosed) {
  // The passport opens by itself; without saved games it turns past the save
  // page to "Exit to Title"; Escape is ignored.
  Start("200 01\n206 81\n300 1c\n306 9c\n");
  EXPECT_EQ(RunInventoryRing(kRingDeath), 1);
  EXPECT_EQ(inventoryChosen, kPassportObject);
  EXPECT_EQ(passportPage, 2);
  EXPECT_GT(ReadTickCount(), 300);
}

TEST_F(RingRunTest, SaveKeyOpensTheSaveListAtOnce) {
  // The passport turns to the save page and opens the list by itself; down
  // arrow and Enter save into slot 2.
  Start("200 e0 50\n206 e0 d0\n230 e0 50\n236 e0 d0\n300 1c\n306 9c\n");
  EXPECT_EQ(RunInventoryRing(kRingSave), 1);
  EXPECT_EQ(inventoryChosen, kPassportObject);
  EXPECT_EQ(passportPage, 1);
  EXPECT_EQ(passportSlot, 2);
}

TEST_F(RingRunTest, LoadKeyOpensTheLoadListAndEscapeLeaves) {
  Start("200 01\n206 81\n");
  std::snprintf(saveSlots.text[0], kTextBufferSize, "Level 2 1");
  saveSlots.savedGames = 1;
  EXPECT_EQ(RunInventoryRing(kRingLoad), 0);
  EXPECT_NE(inventoryChosen, kPassportObject) << "nothing chosen: play goes on";
  EXPECT_LT(ReadTickCount(), 400);
}

TEST_F(RingRunTest, UseKeyWithNothingToUseReturnsAtOnce) {
  Start("");
  EXPECT_EQ(RunInventoryRing(kRingUseKey), 0);
  EXPECT_EQ(inventoryChosen, -1);
  EXPECT_LT(ReadTickCount(), 2);
}

TEST_F(RingRunTest, ChoosingTheCompassInPlay) {
  // Enter opens the compass, Enter again closes it and leaves the ring.
  Start("60 1c\n66 9c\n160 1c\n166 9c\n");
  GiveInventoryItem(PistolsPickup);
  EXPECT_EQ(RunInventoryRing(kRingGame), 0);
  EXPECT_EQ(inventoryChosen, kInvCompass);
  EXPECT_EQ(mainRing.current, 0);
}

TEST_F(RingRunTest, TurningToThePistolsAndDrawingThem) {
  // Right arrow for a moment turns the ring once; Enter chooses the pistols.
  Start("50 e0 4d\n54 e0 cd\n120 1c\n126 9c\n");
  GiveInventoryItem(PistolsPickup);
  EXPECT_EQ(RunInventoryRing(kRingGame), 0);
  EXPECT_EQ(inventoryChosen, kInvPistols);
  EXPECT_EQ(mainRing.current, 1);
  EXPECT_EQ(playerInfo.requestGunType, 1) << "the pistols are drawn";
}

TEST_F(RingRunTest, EscapeClosesTheRingInPlay) {
  Start("60 01\n66 81\n");
  EXPECT_EQ(RunInventoryRing(kRingGame), 0);
  EXPECT_EQ(inventoryChosen, -1);
  EXPECT_LT(ReadTickCount(), 200);
}

// An object chosen at the front leaves the ring without the motion back, so
// its close-up pose must not survive into the next opening.
TEST_F(RingRunTest, TheNextOpeningShowsEveryObjectInItsRingPose) {
  struct Case {
    const char* name;
    const char* script;  // the first ring chooses, the second (in play) is closed with Escape
    int32_t mode;
    int16_t chosen;
    int16_t record;  // the catalogue record (the passport's is its closed type)
  };
  const Case kCases[] = {
      {"passport: exit to title", "60 1c\n66 9c\n200 e0 4d\n206 e0 cd\n300 1c\n306 9c\n500 01\n506 81\n",
       kRingTitle, kPassportObject, kInvPassport},
      {"a key used from the items ring", "60 1c\n66 9c\n300 01\n306 81\n", kRingUseKey, 133, 133},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Start(c.script);
    GiveInventoryItem(129);
    RunInventoryRing(c.mode);
    ASSERT_EQ(inventoryChosen, c.chosen);
    const InventoryObject* chosen = FindInventoryObject(c.record);
    ASSERT_NE(chosen, nullptr);
    ASSERT_NE(chosen->tilt, 0) << "left the ring in its close-up pose";
    EXPECT_EQ(RunInventoryRing(kRingGame), 0);
    for (const InventoryObject& o : inventoryObjects) {
      SCOPED_TRACE(o.objectType);
      EXPECT_EQ(o.tilt, 0);
      EXPECT_EQ(o.xRot, 0);
      EXPECT_EQ(o.yTrans, 0);
      EXPECT_EQ(o.zTrans, 0);
    }
    TearDown();
    started_ = false;
  }
}

}  // namespace
}  // namespace skel
