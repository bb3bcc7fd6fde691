// SDL input under a virtual X server: key events become set-1 bytes in
// order, Alt+Enter stays with the window, keys held when focus goes are
// released, and a joystick plugged in and out is followed.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/headless/script.h"
#include "host/host.h"
#include "host/sdl/sdl_machine.h"
#include "support/scratch.h"

namespace skel::host {
namespace {

// Each test gets a freshly started SDL host with sound off and the script, capture, fullscreen,
// window, record and seed variables cleared, so settings from the environment or an earlier test
// cannot change what is read back.
class HostInput : public ::testing::Test {
 protected:
  void SetUp() override {
    if (getenv("SKEL_NO_XVFB") != nullptr) GTEST_SKIP() << "xvfb-run is not installed: no window test";
    setenv("SKEL_VIDEO", "sdl", 1);
    setenv("SKEL_AUDIO", "none", 1);
    for (const char* name : {"SKEL_SCRIPT", "SKEL_CAPTURE", "SKEL_FULLSCREEN", "SKEL_WINDOW", "SKEL_RECORD", "SKEL_SEED"}) {
      unsetenv(name);
    }
    std::string error;
    ASSERT_TRUE(Start("input test", error)) << error;
    // Pumping then draining throws away any bytes produced while the window was being created, so
    // each test sees only its own keys.
    PumpEvents();
    Drain();
  }
  void TearDown() override { Stop(); }

  // Reads up to 256 queued bytes and shrinks the vector to the count ReadScanCodes returns; an
  // empty result means nothing was queued.
  std::vector<uint8_t> Drain() {
    std::vector<uint8_t> bytes(256);
    bytes.resize(static_cast<size_t>(ReadScanCodes(bytes.data(), static_cast<int>(bytes.size()))));
    return bytes;
  }
  // Pushes a synthetic keyboard event into SDL's queue; the host sees it only at the next
  // PumpEvents. The ASSERT here, in a void helper, aborts only this helper and not the calling
  // test.
  static void Key(SDL_Scancode key, bool down, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = key;
    e.key.keysym.mod = mod;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
};

TEST_F(HostInput, KeysArriveInOrder) {
  Key(SDL_SCANCODE_A, true);
  Key(SDL_SCANCODE_UP, true);
  // A repeat flag does not change the encoding: the second Up press is E0 48 again.
  Key(SDL_SCANCODE_UP, true, KMOD_NONE, true);  // typematic repeat: the make code again
  Key(SDL_SCANCODE_A, false);
  Key(SDL_SCANCODE_UP, false);
  Key(SDL_SCANCODE_PAUSE, true);
  Key(SDL_SCANCODE_PAUSE, false);
  PumpEvents();
  // Pause gives its six bytes on the press, and its release adds none, so the sequence ends at
  // 0xC5.
  EXPECT_EQ(Drain(), (std::vector<uint8_t>{0x1E, 0xE0, 0x48, 0xE0, 0x48, 0x9E, 0xE0, 0xC8, 0xE1, 0x1D, 0x45, 0xE1,
                                           0x9D, 0xC5}));
}

TEST_F(HostInput, AltEnterStaysWithTheWindow) {
  Key(SDL_SCANCODE_LALT, true, KMOD_LALT);
  Key(SDL_SCANCODE_RETURN, true, KMOD_LALT);
  Key(SDL_SCANCODE_RETURN, true, KMOD_LALT, true);
  Key(SDL_SCANCODE_RETURN, false, KMOD_LALT);
  Key(SDL_SCANCODE_LALT, false);
  Key(SDL_SCANCODE_RETURN, true);
  Key(SDL_SCANCODE_RETURN, false);
  // The queued events are handled only by PumpEvents, so fullscreen has not changed yet.
  EXPECT_FALSE(SdlIsFullscreen());
  PumpEvents();
  // Only Alt itself and the later plain Enter reach the game.
  EXPECT_EQ(Drain(), (std::vector<uint8_t>{0x38, 0xB8, 0x1C, 0x9C}));
  EXPECT_TRUE(SdlIsFullscreen()) << "one toggle: the repeat does not toggle back";
  // Right Alt+Enter toggles back and sends no bytes either.
  Key(SDL_SCANCODE_RETURN, true, KMOD_RALT);
  Key(SDL_SCANCODE_RETURN, false, KMOD_RALT);
  PumpEvents();
  EXPECT_FALSE(SdlIsFullscreen());
  EXPECT_TRUE(Drain().empty());
}

// A recorded window run: its clock moves only when the game waits, events
// are taken once per tick, and the script holds them at those ticks under
// the clock seed the run took.
TEST_F(HostInput, RecordedRunKeepsTheClockItsReplayWillHave) {
  // The fixture's host is stopped so the next Start reads SKEL_RECORD.
  Stop();
  const std::filesystem::path dir = test::TestScratchDir();
  const std::filesystem::path path = dir / "recorded.txt";
  setenv("SKEL_RECORD", path.c_str(), 1);
  std::string error;
  ASSERT_TRUE(Start("input test", error)) << error;
  uint32_t seed = 0;
  // The seed reported here must match the one stored in the recording, checked after it is
  // reloaded.
  EXPECT_TRUE(RunSeed(seed)) << "a recording needs its seed";
  Key(SDL_SCANCODE_A, true);
  PumpEvents();
  EXPECT_EQ(Drain(), std::vector<uint8_t>{0x1E});
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(Ticks(), 0u) << "real time alone does not move the clock";
  Key(SDL_SCANCODE_A, false);
  PumpEvents();
  // The release stays queued because the clock has not moved since the last pump.
  EXPECT_TRUE(Drain().empty()) << "one pump a tick";
  // Each WaitTick advances the clock by one, so the release is taken at tick 3.
  for (int i = 0; i < 3; ++i) WaitTick();
  EXPECT_EQ(Ticks(), 3u);
  PumpEvents();
  EXPECT_EQ(Drain(), std::vector<uint8_t>{0x9E});
  Stop();
  unsetenv("SKEL_RECORD");

  std::vector<ScriptEvent> events;
  std::optional<uint32_t> recordedSeed;
  // The reloaded script must hold the two drained events at the ticks they were taken and the seed
  // the run reported.
  ASSERT_TRUE(LoadScript(path.string(), events, error, &recordedSeed)) << error;
  EXPECT_EQ(recordedSeed, seed);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].tick, 0u);
  EXPECT_EQ(events[0].bytes, std::vector<uint8_t>{0x1E});
  EXPECT_EQ(events[1].tick, 3u);
  EXPECT_EQ(events[1].bytes, std::vector<uint8_t>{0x9E});
  std::filesystem::remove_all(dir);
  // Restarting leaves a running host for TearDown's Stop.
  ASSERT_TRUE(Start("input test", error)) << error;
}

TEST_F(HostInput, LosingFocusReleasesHeldKeys) {
  Key(SDL_SCANCODE_W, true);
  Key(SDL_SCANCODE_RCTRL, true);
  Key(SDL_SCANCODE_Q, true);
  Key(SDL_SCANCODE_Q, false);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  PumpEvents();
  // Q was released before focus went, so only W and Right Ctrl get releases, in the order they
  // were pressed: 0x91 after W's 0x11, then E0 9D.
  EXPECT_EQ(Drain(), (std::vector<uint8_t>{0x11, 0xE0, 0x1D, 0x10, 0x90, 0x11 | 0x80, 0xE0, 0x9D}));
}

TEST_F(HostInput, CloseButtonAsksToQuit) {
  EXPECT_FALSE(QuitRequested());
  SDL_Event e{};
  e.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  PumpEvents();
  EXPECT_TRUE(QuitRequested());
}

// A virtual joystick with four axes and six buttons; it is seen only after a pump, axes untouched
// read 0, each pressed button sets the bit of its number, and detaching clears present.
TEST_F(HostInput, JoystickIsFollowedThroughHotPlug) {
  EXPECT_FALSE(ReadJoystick().present);
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 4, 6, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  PumpEvents();
  ASSERT_TRUE(ReadJoystick().present);
  SDL_Joystick* stick = SDL_JoystickOpen(index);
  ASSERT_NE(stick, nullptr) << SDL_GetError();
  SDL_JoystickSetVirtualAxis(stick, 0, -20000);
  SDL_JoystickSetVirtualAxis(stick, 3, 12345);
  SDL_JoystickSetVirtualButton(stick, 0, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(stick, 5, SDL_PRESSED);
  SDL_JoystickUpdate();
  PumpEvents();
  const JoystickState state = ReadJoystick();
  EXPECT_EQ(state.axes[0], -20000);
  EXPECT_EQ(state.axes[1], 0);
  EXPECT_EQ(state.axes[3], 12345);
  EXPECT_EQ(state.buttons, (1u << 0) | (1u << 5));
  SDL_JoystickClose(stick);
  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
  PumpEvents();
  EXPECT_FALSE(ReadJoystick().present);
}

// A controller-typed stick is read through its controller mapping: axes 1 and 2 land in the same
// slots, the trigger axis 4 is not reported, and virtual buttons 1 and 3 become SDL's B and Y
// bits.
TEST_F(HostInput, GameControllerGivesSticksAndButtons) {
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  PumpEvents();
  ASSERT_TRUE(ReadJoystick().present);
  SDL_Joystick* stick = SDL_JoystickOpen(index);
  ASSERT_NE(stick, nullptr) << SDL_GetError();
  // Virtual controllers map axes 0..3 to the two sticks and buttons in order.
  SDL_JoystickSetVirtualAxis(stick, 1, 30000);
  SDL_JoystickSetVirtualAxis(stick, 2, -1234);
  SDL_JoystickSetVirtualAxis(stick, 4, 32767);  // a trigger: not one of the four axes
  SDL_JoystickSetVirtualButton(stick, 1, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(stick, 3, SDL_PRESSED);
  SDL_JoystickUpdate();
  PumpEvents();
  const JoystickState state = ReadJoystick();
  EXPECT_EQ(state.axes[0], 0);
  EXPECT_EQ(state.axes[1], 30000);
  EXPECT_EQ(state.axes[2], -1234);
  EXPECT_EQ(state.axes[3], 0);
  EXPECT_EQ(state.buttons, (1u << SDL_CONTROLLER_BUTTON_B) | (1u << SDL_CONTROLLER_BUTTON_Y));
  SDL_JoystickClose(stick);
  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
  PumpEvents();
  EXPECT_FALSE(ReadJoystick().present);
}

}  // namespace
}  // namespace skel::host
