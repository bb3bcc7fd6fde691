// Start-up connects the subsystems: once the game has started every hook
// between them is connected and every routine the object type table names is
// registered; a hook left as the program started, or a routine nobody
// registered, stops the program with a message that names it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "fatal_catcher.h"
#include "game/game_loop.h"
#include "game/subsystems.h"
#include "items/anim.h"
#include "items/items.h"
#include "items/objects.h"
#include "items/routines.h"
#include "player/player_hooks.h"
#include "player/weapons.h"
#include "shell/platform.h"
#include "world/triggers.h"

namespace skel {
namespace {

// The trigger hooks as the program started: stand-ins, not empty.
const auto kStartSetPlayerCurrent = setPlayerCurrentHook;
const auto kStartUnpauseBaddie = unpauseBaddieHook;

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SKEL_VIDEO", "headless", 1);
    setenv("SKEL_AUDIO", "none", 1);
    unsetenv("SKEL_SCRIPT");
    started_ = test::FatalMessageOf([] { StartupSystem(); });
  }
  void TearDown() override { StopPlatform(); }

  std::string started_;
};

TEST_F(StartupTest, LeavesNoHookUnconnectedAndNoRoutineUnregistered) {
  EXPECT_EQ(started_, "");
  EXPECT_EQ(test::FatalMessageOf(CheckSubsystemsConnected), "");
  EXPECT_EQ(test::FatalMessageOf(CheckObjectRoutines), "");
}

TEST_F(StartupTest, AHookLeftAsTheProgramStartedIsFatal) {
  ASSERT_EQ(started_, "");
  struct Case {
    const char* name;
    void (*leave)();
  };
  const Case cases[] = {
      {"gameCompletedHook", [] { gameCompletedHook = nullptr; }},
      {"playerHooks.weaponControl", [] { playerHooks.weaponControl = nullptr; }},
      {"weaponHooks.countKill", [] { weaponHooks.countKill = nullptr; }},
      {"setPlayerCurrentHook", [] { setPlayerCurrentHook = kStartSetPlayerCurrent; }},
      {"unpauseBaddieHook", [] { unpauseBaddieHook = kStartUnpauseBaddie; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConnectSubsystems();
    c.leave();
    EXPECT_EQ(test::FatalMessageOf(CheckSubsystemsConnected),
              std::string("Start-up left the ") + c.name + " hook unconnected");
  }
  ConnectSubsystems();
  flipEffects[5] = nullptr;
  EXPECT_EQ(test::FatalMessageOf(CheckSubsystemsConnected), "Start-up left flip effect 5 unconnected");
}

TEST_F(StartupTest, ARoutineTheTableNamesButNobodyRegisteredIsFatal) {
  ASSERT_EQ(started_, "");
  RegisterRoutine(Routine::WaterRatTick, static_cast<ItemRoutine>(nullptr));
  EXPECT_EQ(test::FatalMessageOf(CheckObjectRoutines),
            "Object type 17: its tick routine (number " + std::to_string(static_cast<int>(Routine::WaterRatTick)) +
                ") was never registered");
}

}  // namespace
}  // namespace skel
