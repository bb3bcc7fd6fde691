// The status display: the health bar's show timer and length, the air bar at
// the right, the pick-up row and the ammunition counter, drawn into a
// 320x200 frame.
#include <gtest/gtest.h>

#include <string>

#include "frontend/bars.h"
#include "frontend/text.h"
#include "frontend/text_fixture.h"
#include "game/game_loop.h"
#include "game/saved_game.h"
#include "items/objects.h"
#include "player/player.h"
#include "render3d/sprites.h"

namespace skel::test {
namespace {

constexpr int kFillRow = 10;  // the middle of the five fill rows

class StatusBars : public TextFrame {
 protected:
  void SetUp() override {
    TextFrame::SetUp();
    ResetStatusDisplay();
    // Starting at full health with the player present means the first Frame sees no change of
    // health and so starts no timer.
    readings.playerPresent = true;
    readings.hitPoints = kMaxHealth;
    readings.levelTimer = 100;
  }
  void TearDown() override {
    // The display is reset here as well, so its timer and pickup slots do not carry into the next
    // test.
    ResetStatusDisplay();
    TextFrame::TearDown();
  }
  // One frame of the display one logic tick after the previous one.
  void Frame() {
    // One tick passes per Frame; a test that adds to levelTimer before calling it simulates a
    // longer gap, since the added ticks and this one are counted together.
    ++readings.levelTimer;
    DrawFrame([this] { DrawStatus(readings); });
  }
  // Colours are looked up as the nearest palette entry, so the tests never depend on palette
  // indices.
  static int32_t Red() { return FindNearestColour(255, 64, 64); }
  static int32_t Blue() { return FindNearestColour(64, 64, 255); }
  static int32_t Black() { return FindNearestColour(0, 0, 0); }

  StatusReadings readings;
};

TEST_F(StatusBars, HealthFallShowsTheBarFor40TicksAtItsNewLength) {
  Frame();
  EXPECT_EQ(Pixel(8, kFillRow), kFrameFill) << "unchanged full health shows no bar";

  // With a maximum of 1000, 990 gives a bar length of 990 * 100 / 1000 = 99, filling x 8 to 106.
  readings.hitPoints = 990;
  Frame();
  EXPECT_EQ(healthBarTimer, kHealthBarChangeTicks);
  EXPECT_EQ(Pixel(8, kFillRow), Red());
  EXPECT_EQ(Pixel(8 + 98, kFillRow), Red());   // length 99: x 8..106
  EXPECT_EQ(Pixel(8 + 99, kFillRow), Black());  // the bed beyond it

  // The timer is wound down by hand to one tick left; the bar still shows on that frame, and only
  // once the timer reaches zero does the next frame draw no bar.
  for (int tick = 0; tick < kHealthBarChangeTicks - 1; ++tick) --healthBarTimer;
  Frame();
  EXPECT_EQ(Pixel(8, kFillRow), Red()) << "still up on the last tick";
  --healthBarTimer;
  Frame();
  EXPECT_EQ(Pixel(8, kFillRow), kFrameFill) << "down once the timer has run out";
}

TEST_F(StatusBars, HealthBarStaysUpWhileDeadOrArmed) {
  const struct {
    const char* name;
    int32_t hitPoints;
    int32_t gunStatus;
    bool shown;
    int firstBed;  // first bed column after the fill
  } cases[] = {
      {"full, hands free", 1000, 0, false, 0},
      {"full, weapon ready", 1000, 4, true, 108},
      {"half, weapon drawing", 500, 2, false, 0},
      {"dead", 0, 0, true, 8},
      {"below zero clamps", -50, 0, true, 8},
      {"above full clamps", 1500, 4, true, 108},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetStatusDisplay();
    readings.hitPoints = c.hitPoints;
    readings.gunStatus = c.gunStatus;
    // The first frame starts the timer because health changed; zeroing it means the second frame
    // shows the bar only when the player is dead or gunStatus is 4, and a drawing weapon (status
    // 2) is not enough.
    Frame();  // a change of health starts the timer: let it run out
    healthBarTimer = 0;
    Frame();
    if (!c.shown) {
      EXPECT_EQ(Pixel(7, kFillRow), kFrameFill);
      continue;
    }
    // Column 7 is the bed just left of the fill, which starts at x 8, so black there shows the
    // bar's frame is drawn even when the fill is empty.
    EXPECT_EQ(Pixel(7, kFillRow), Black());
    EXPECT_EQ(Pixel(c.firstBed, kFillRow), Black());
    if (c.firstBed > 8) {
      EXPECT_EQ(Pixel(c.firstBed - 1, kFillRow), Red());
    }
  }
}

TEST_F(StatusBars, BarFrameBedAndFillRows) {
  // At full length the light frame runs along the top row 6 and left column 6, the dark frame
  // along bottom row 14 and right column 110, and the black bed fills x 7 to 109, rows 7 to 13.
  DrawFrame([] { DrawHealthBar(100); });
  const int32_t light = FindNearestColour(176, 176, 176), dark = FindNearestColour(72, 72, 72);
  EXPECT_EQ(Pixel(6, 6), light);
  EXPECT_EQ(Pixel(60, 6), light);
  EXPECT_EQ(Pixel(6, 10), light);
  EXPECT_EQ(Pixel(60, 14), dark);
  EXPECT_EQ(Pixel(110, 10), dark);
  EXPECT_EQ(Pixel(5, 10), kFrameFill);
  EXPECT_EQ(Pixel(111, 10), kFrameFill);
  EXPECT_EQ(Pixel(60, 5), kFrameFill);
  EXPECT_EQ(Pixel(60, 15), kFrameFill);
  EXPECT_EQ(Pixel(7, 7), Black());
  EXPECT_EQ(Pixel(109, 13), Black());
  EXPECT_EQ(Pixel(60, 7), Black());  // the bed row above the fill
  EXPECT_EQ(Pixel(60, 13), Black());
  // Five fill rows from dark over bright to dark, x 8..107.
  const int32_t rows[5] = {FindNearestColour(120, 0, 0), FindNearestColour(200, 24, 24), Red(),
                           FindNearestColour(200, 24, 24), FindNearestColour(120, 0, 0)};
  for (int row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Pixel(8, 8 + row), rows[row]);
    EXPECT_EQ(Pixel(107, 8 + row), rows[row]);
    EXPECT_EQ(Pixel(108, 8 + row), Black());
  }
}

TEST_F(StatusBars, AirBarAtTheRightOnlyInWater) {
  // The same layout as the health bar is shifted right by kFrameWidth - 118, so every offset below
  // is measured from kLeft.
  constexpr int kLeft = kFrameWidth - 118;  // the health bar's layout moved here
  const struct {
    const char* name;
    bool inWater;
    int32_t air;
    int length;
  } cases[] = {
      {"on land", false, 1800, -1},
      {"full", true, 1800, 100},
      {"half", true, 900, 50},
      {"exhausted", true, -1, 0},
      {"over full clamps", true, 5000, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    readings.inWater = c.inWater;
    // Full air is 1800: 900 gives 900 * 100 / 1800 = 50, a value below zero gives 0 and any value
    // above 1800 clamps to 100.
    readings.air = c.air;
    Frame();
    if (c.length < 0) {
      EXPECT_EQ(Pixel(kLeft + 7, kFillRow), kFrameFill);
      continue;
    }
    EXPECT_EQ(Pixel(kLeft + 6, 6), FindNearestColour(176, 176, 176));
    EXPECT_EQ(Pixel(kFrameWidth - 8, kFillRow), FindNearestColour(72, 72, 72));
    // The first column after a fill of this length is the black bed.
    EXPECT_EQ(Pixel(kLeft + 8 + c.length, kFillRow), Black());
    if (c.length > 0) {
      EXPECT_EQ(Pixel(kLeft + 8 + c.length - 1, kFillRow), Blue());
    }
  }
}

TEST_F(StatusBars, RingAboutToOpenLeavesOnlyTheTexts) {
  readings.hitPoints = 0;
  readings.inWater = true;
  // With the ring about to open, both bars are hidden even though the player is dead and in water,
  // while the created text is still queued at its left edge 10.
  readings.ringOpening = true;
  TextCreate(10, 100, 0, "I");
  Frame();
  EXPECT_EQ(Pixel(7, kFillRow), kFrameFill);
  EXPECT_EQ(Pixel(kFrameWidth - 111, kFillRow), kFrameFill);
  EXPECT_EQ(QueuedSpriteLefts(), std::vector<int>{10});
}

TEST_F(StatusBars, FourQuickPickupsShowThreeUntilTheirTimeRunsOut) {
  // Types 84 to 87 are given meshes 0 to 3 so that each icon has a sprite to queue.
  for (int16_t type : {84, 85, 86, 87}) objects[type].firstMesh = static_cast<int16_t>(type - 84);
  // This first frame sets the tick the row counts from; without it the next frame would measure
  // its elapsed time from the fixture's starting timer.
  Frame();  // the row counts from the frame before
  // Four icons arrive but the row has three slots, so only the first three types appear.
  for (int16_t type : {84, 85, 86, 87}) ShowPickupIcon(type);
  Frame();
  // Slot k at 320 - 32 - k x 42; glyph sprites start at their pen.
  EXPECT_EQ(QueuedSpriteLefts(), (std::vector<int>{288, 246, 204}));

  // A slot lasts 75 ticks: the frame after showing used 1, leaving 74; these 50 leave 24, the next
  // 23 leave 1, and the single tick after that empties the row.
  readings.levelTimer += 49;  // 50 ticks: 24 left
  Frame();
  EXPECT_EQ(QueuedSpriteLefts().size(), 3u);
  readings.levelTimer += 22;  // 23 ticks: 1 left
  Frame();
  EXPECT_EQ(QueuedSpriteLefts().size(), 3u);
  Frame();
  EXPECT_TRUE(QueuedSpriteLefts().empty());

  ShowPickupIcon(87);  // a slot is free again: the first one
  Frame();
  // The freed slot is handed out again from the first position, at x 288.
  EXPECT_EQ(QueuedSpriteLefts(), std::vector<int>{288});
}

TEST_F(StatusBars, PickupRowSkipsFramesAfterALongGap) {
  objects[84].firstMesh = 0;
  Frame();
  ShowPickupIcon(84);
  // Together with the frame's own tick this is a gap of 61 ticks, which the row treats as no time
  // passed: nothing is drawn on this frame, and the slot has not lost its time.
  readings.levelTimer += 60;  // a load or the ring: 61 ticks count as none
  Frame();
  EXPECT_TRUE(QueuedSpriteLefts().empty());
  Frame();
  EXPECT_EQ(QueuedSpriteLefts().size(), 1u) << "the slot kept its 75 ticks";
}

TEST_F(StatusBars, ShowPickupIconIgnoresUnknownTypes) {
  ShowPickupIcon(-1);
  // Both a negative type and one past the last valid type are ignored, so nothing is queued.
  ShowPickupIcon(kObjectTypeCount);
  Frame();
  EXPECT_TRUE(QueuedSpriteLefts().empty());
}

TEST_F(StatusBars, AmmunitionCounterInSmallGlyphsAtTheRight) {
  readings.gunStatus = 4;
  readings.magnumAmmo = 50;
  readings.uziAmmo = 123;
  readings.shotgunAmmo = 60;
  const struct {
    const char* name;
    int32_t gunType;
    const char* text;  // after the change to control codes
  } cases[] = {
      {"magnums", 2, "   \x06\x01 \x0d"},
      {"uzis", 3, "  \x02\x03\x04 \x0e"},
      {"shotgun shells", 4, "   \x02\x01 \x0c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    readings.gunType = c.gunType;
    Frame();
    ASSERT_EQ(textCount, 1);
    const TextString& s = textStrings[0];
    EXPECT_EQ(std::string(s.text), std::string(c.text));
    // The counter is a single right-aligned text at x -17, y 22; the expected strings hold the
    // values after conversion to control codes, not the typed characters.
    EXPECT_EQ(s.x, -17);
    EXPECT_EQ(s.y, 22);
    EXPECT_TRUE(s.flags & kTextRight);
  }
  // The counter's right edge sits 17 pixels in from the window's.
  const int32_t width = TextWidth(&textStrings[0]);
  // Only the last case's text is measured; its three leading spaces advance the pen 6 pixels each
  // without a sprite, so its first queued sprite lies 18 pixels right of the text's left edge.
  EXPECT_EQ(QueuedSpriteLefts().front(), kFrameWidth - 17 - width + 3 * 6);

  const struct {
    const char* name;
    int32_t gunType, gunStatus;
    bool ringOpening, gameCompleted;
  } hidden[] = {
      {"pistols", 1, 4, false, false},
      {"holstering", 3, 3, false, false},
      {"ring about to open", 3, 4, true, false},
      {"game completed", 3, 4, false, true},
  };
  for (const auto& h : hidden) {
    SCOPED_TRACE(h.name);
    readings.gunType = h.gunType;
    readings.gunStatus = h.gunStatus;
    readings.ringOpening = h.ringOpening;
    readings.gameCompleted = h.gameCompleted;
    Frame();
    EXPECT_EQ(textCount, 0);
    // The readings are reset to a shown uzi state between cases, keeping levelTimer so that time
    // keeps running forward.
    readings = StatusReadings{.playerPresent = true, .hitPoints = kMaxHealth, .gunStatus = 4,
                              .gunType = 3, .uziAmmo = 5, .levelTimer = readings.levelTimer};
    Frame();
    EXPECT_EQ(textCount, 1) << "shown again";
  }
}

TEST_F(StatusBars, CounterSurvivesTheTableBeingClearedUnderIt) {
  readings.gunStatus = 4;
  readings.gunType = 3;
  readings.uziAmmo = 9;
  Frame();
  ASSERT_EQ(textCount, 1);
  // Wiping the table leaves the display holding a slot that the new text then reuses; the next
  // frame must build a fresh counter, giving two texts, and ClearAmmoText must remove only its
  // own.
  TextRemoveAll();
  TextString* other = TextCreate(0, 0, 0, "SECRETS");  // takes the counter's old slot
  Frame();
  EXPECT_STREQ(other->text, "SECRETS");
  EXPECT_EQ(textCount, 2);
  ClearAmmoText();
  EXPECT_EQ(textCount, 1);
  EXPECT_STREQ(other->text, "SECRETS");
}

TEST_F(StatusBars, OverlayReadsThePlayerAndTheLoop) {
  GameItem player;
  player.hitPoints = 500;
  PlayerItem = &player;
  playerInfo = PlayerInfo{};
  playerInfo.waterStatus = kWaterStatusSurface;
  // DrawStatusOverlay gathers its readings from these globals; air 450 of 1800 gives a length of
  // 25, and health 500 of 1000 gives 50.
  playerInfo.air = 450;
  ringRequest = 1;
  savedGame.gameCompleted = 0;
  DrawFrame([] { DrawStatusOverlay(); });
  EXPECT_EQ(Pixel(8 + 49, kFillRow), Red());  // health 500: length 50
  EXPECT_EQ(Pixel(8 + 50, kFillRow), Black());
  constexpr int kAirFill = kFrameWidth - 118 + 8;
  EXPECT_EQ(Pixel(kAirFill + 24, kFillRow), Blue());  // air 450: length 25
  EXPECT_EQ(Pixel(kAirFill + 25, kFillRow), Black());

  // A ringRequest of 0 means the ring opens on the next tick, which hides the bars as ringOpening
  // does.
  ringRequest = 0;  // the ring opens on the next tick
  DrawFrame([] { DrawStatusOverlay(); });
  EXPECT_EQ(Pixel(8, kFillRow), kFrameFill);
  ringRequest = 1;
  // The globals set for this test are restored so that later tests do not see this player or air.
  PlayerItem = nullptr;
  playerInfo = PlayerInfo{};
}

}  // namespace
}  // namespace skel::test
