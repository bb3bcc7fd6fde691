// The ring's texts: the headline by ring and mode with its arrows, and the
// quantity line of guns, ammunition and medipacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/inventory.h"
#include "frontend/options.h"
#include "frontend/ring.h"
#include "frontend/text.h"
#include "items/objects.h"
#include "player/player.h"

namespace skel {
namespace {

// Collects the text of every string flagged active, in textStrings order, so each expectation
// checks both which texts the ring code added and the order it added them in.
std::vector<std::string> ActiveTexts() {
  std::vector<std::string> texts;
  for (const TextString& t : textStrings) {
    if (t.flags & kTextActive) texts.emplace_back(t.text);
  }
  return texts;
}

class RingTextsTest : public ::testing::Test {
 protected:
  // Each test starts with no texts, a freshly prepared inventory, a default player record and a
  // zeroed ring, so no case sees texts or ring state left over from another test.
  void SetUp() override {
    TextRemoveAll();
    PrepareInventory();
    playerInfo = PlayerInfo{};
    ring = RingState{};
  }
  // ringMode is a global that the cases set, so it is put back to kRingGame and later tests start
  // in play mode.
  void TearDown() override {
    RemoveRingHeadline();
    RemoveObjectTexts();
    TextRemoveAll();
    ringMode = kRingGame;
  }
};

TEST_F(RingTextsTest, HeadlinesByRingAndMode) {
  GiveInventoryItem(Key1);
  const struct {
    int32_t mode;
    int32_t type;
    std::vector<std::string> texts;
  } cases[] = {
      {kRingGame, kMainRingType, {"INVENTORY", "[", "[", "]", "]"}},
      {kRingGame, kItemsRingType, {"ITEMS", "]", "]"}},
      {kRingGame, kOptionsRingType, {"OPTION", "[", "["}},
      {kRingDeath, kOptionsRingType, {"GAME OVER"}},
      {kRingUseKey, kItemsRingType, {"ITEMS"}},
      {kRingTitle, kOptionsRingType, {}},
  };
  // Each case shows the headline and then removes it; the empty check after removal proves the
  // arrows go too, not just the title, before the next case sets another mode.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " ring " << c.type);
    ringMode = c.mode;
    ring.type = c.type;
    ShowRingHeadline(ring);
    EXPECT_EQ(ActiveTexts(), c.texts);
    RemoveRingHeadline();
    EXPECT_TRUE(ActiveTexts().empty());
  }
}

// The slot list takes the top of a 320x200 screen: the headline and its
// arrows stay away while it is open, and come back when it closes.
TEST_F(RingTextsTest, NoHeadlineOverTheSlotList) {
  ring.type = kOptionsRingType;
  ShowRingHeadline(ring);
  ASSERT_FALSE(ActiveTexts().empty());
  // Calling ShowRingHeadline again while the list is open checks that a refresh does not bring the
  // title or its arrows back over the list.
  OpenSlotRequester(slotRequester, "Save Game");
  ShowRingHeadline(ring);
  for (const std::string& text : ActiveTexts()) EXPECT_TRUE(text != "OPTION" && text != "[") << text;
  CloseSlotRequester(slotRequester);
  ShowRingHeadline(ring);
  EXPECT_EQ(ActiveTexts(), (std::vector<std::string>{"OPTION", "[", "["}));
}

TEST_F(RingTextsTest, QuantityLines) {
  playerInfo.shotgun.ammo = 36;
  const struct {
    int16_t type;
    int16_t count;
    size_t texts;
  } cases[] = {{kInvShotgun, 1, 2}, {kInvPistols, 1, 1}, {kInvShotgunShells, 3, 2},
               {kInvSmallMedipack, 1, 1}, {kInvSmallMedipack, 2, 2}, {kInvCompass, 1, 1}};
  // The first active text must be the object's name; a second line appears only where the table
  // says so, e.g. one small medipack gives one text but two give two.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    ShowObjectTexts(*FindInventoryObject(c.type), c.count);
    EXPECT_EQ(ActiveTexts().size(), c.texts);
    EXPECT_EQ(ActiveTexts()[0], FindInventoryObject(c.type)->name);
    RemoveObjectTexts();
  }
  ShowObjectTexts(*FindInventoryObject(kInvShotgunShells), 3);
  EXPECT_EQ(ActiveTexts()[1], "6") << "two per box";
  RemoveObjectTexts();
  ShowObjectTexts(*FindInventoryObject(kInvShotgun), 1);
  // With shotgun ammo at 36 (set above), the shotgun's second line is seven characters long, and
  // the digit is checked at index 4.
  const std::string rounds = ActiveTexts()[1];
  EXPECT_EQ(rounds.size(), 7u);
  EXPECT_EQ(rounds[4], static_cast<char>('6' - 47)) << "36 rounds are 6 shells, in small glyphs";
}

}  // namespace
}  // namespace skel
