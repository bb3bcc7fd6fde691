// Item actions: code bits by trigger type, activation once the bits are
// complete, one-shot items, timers and the reversed sense, creatures, and
// the trigger types that decide whether a trigger fires.
#include "triggers/trigger_fixture.h"

namespace skel::test {
namespace {

using ItemTriggerTest = TriggerTest;

TEST_F(ItemTriggerTest, CompleteCodeActivatesTheItemOnce) {
  // A complete code makes the door active and puts it on the active list exactly once.
  Fire(Trigger(kTriggerPlain, kAllCode, {Last(Action(kActionItem, kDoorItem))}));
  EXPECT_EQ(GetItemStatus(Item(kDoorItem)), kStatusActive);
  EXPECT_EQ(ActiveItems(), std::vector<int16_t>{kDoorItem});
  // Standing on it again changes nothing (a second ActivateItem would stop the game).
  Fire(Trigger(kTriggerPlain, kAllCode, {Last(Action(kActionItem, kDoorItem))}));
  EXPECT_EQ(ActiveItems(), std::vector<int16_t>{kDoorItem});
}

TEST_F(ItemTriggerTest, CodeBitsCombineByType) {
  struct Case {
    const char* name;
    uint16_t type;
    uint16_t before;
    uint16_t code;
    uint16_t after;
  };
  const Case cases[] = {
      {"plain sets its bits", kTriggerPlain, 0x0600, 0x3800, 0x3e00},
      {"pad sets its bits", kTriggerPad, 0x0200, 0x0400, 0x0600},
      {"switch toggles on", kTriggerSwitch, 0x0000, 0x3e00, 0x3e00},
      {"switch toggles off", kTriggerSwitch, 0x3e00, 0x0600, 0x3800},
      {"anti-pad clears its bits", kTriggerAntipad, 0x3e00, 0x0600, 0x3800},
      {"plain without code bits keeps them", kTriggerPlain, 0x0a00, 0x0000, 0x0a00},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameItem& door = Item(kDoorItem);
    door.flags = c.before;
    // The door is taken off the active list before its status is cleared, so each case starts with
    // it inactive and unlisted.
    if (door.status & kItemActive) DeactivateItem(kDoorItem);
    door.status = 0;
    // The switch trigger goes through its own switch, ready to accept.
    GameItem& lever = Item(kSwitchItem);
    lever.status = 0;
    // The status is cleared first so that the deactivated state is the only one set.
    SetItemStatus(lever, kStatusDeactivated);
    // Only the switch trigger carries the switch item as an extra word before its actions.
    std::vector<uint16_t> words = c.type == kTriggerSwitch
                                      ? Trigger(c.type, c.code, {kSwitchItem, Last(Action(kActionItem, kDoorItem))})
                                      : Trigger(c.type, c.code, {Last(Action(kActionItem, kDoorItem))});
    Fire(words);
    EXPECT_EQ(door.flags & kCodeBits, c.after);
    // The door must be active exactly when the code bits after the fire are complete.
    EXPECT_EQ((door.status & kItemActive) != 0, c.after == kCodeBits);
  }
}

TEST_F(ItemTriggerTest, MasksFromTwoTriggersCompleteTheCode) {
  // 0x0e00 and then 0x3000 together make 0x3e00. Neither half alone activates the door or makes
  // IsTriggered true.
  Fire(Trigger(kTriggerPlain, 0x0e00, {Last(Action(kActionItem, kDoorItem))}));
  EXPECT_EQ(GetItemStatus(Item(kDoorItem)), kStatusInactive);
  EXPECT_FALSE(IsTriggered(&Item(kDoorItem)));
  Fire(Trigger(kTriggerPlain, 0x3000, {Last(Action(kActionItem, kDoorItem))}));
  EXPECT_EQ(GetItemStatus(Item(kDoorItem)), kStatusActive);
  EXPECT_TRUE(IsTriggered(&Item(kDoorItem)));
}

TEST_F(ItemTriggerTest, OneShotItemKeepsItsBits) {
  Fire(Trigger(kTriggerPlain, kAllCode | kSetupOneShot, {Last(Action(kActionItem, kDoorItem))}));
  // The one-shot setup bit is carried onto the item's flags.
  EXPECT_TRUE(Item(kDoorItem).flags & kItemOneShot);
  Fire(Trigger(kTriggerAntipad, kAllCode, {Last(Action(kActionItem, kDoorItem))}));
  EXPECT_EQ(Item(kDoorItem).flags & kCodeBits, kCodeBits) << "the anti-pad must not undo a one-shot";
  EXPECT_TRUE(IsTriggered(&Item(kDoorItem)));
}

TEST_F(ItemTriggerTest, TimerRunsOutAfterThirtyTicksASecond) {
  // The low bits of the mask word give the timer in seconds: 2 × 30 = 60 ticks.
  Fire(Trigger(kTriggerPlain, kAllCode | 2, {Last(Action(kActionItem, kDoorItem))}));
  GameItem& door = Item(kDoorItem);
  EXPECT_EQ(door.timer, 60);
  // IsTriggered counts the timer down on each call. The sixtieth call is still on and leaves the
  // timer at -1, after which the door is off.
  for (int tick = 0; tick < 60; ++tick) ASSERT_TRUE(IsTriggered(&door)) << "tick " << tick;
  EXPECT_EQ(door.timer, -1);
  EXPECT_FALSE(IsTriggered(&door));
  // A timer of 1 means one frame.
  Fire(Trigger(kTriggerPlain, kAllCode | 1, {Last(Action(kActionItem, kDoorItem))}));
  EXPECT_EQ(door.timer, 1);
  EXPECT_TRUE(IsTriggered(&door));
  EXPECT_FALSE(IsTriggered(&door));
}

TEST_F(ItemTriggerTest, IsTriggeredTable) {
  struct Case {
    const char* name;
    uint16_t flags;
    int16_t timer;
    int on;
    int16_t timerAfter;
  };
  const Case cases[] = {
      {"incomplete code is off", 0x1e00, 0, 0, 0},
      {"complete code, no timer, is on", kCodeBits, 0, 1, 0},
      {"expired timer is off", kCodeBits, -1, 0, -1},
      {"last timer tick is on and expires", kCodeBits, 1, 1, -1},
      {"running timer counts down", kCodeBits, 5, 1, 4},
      {"reversed: incomplete code is on", kItemReversed, 0, 1, 0},
      {"reversed: complete code is off", kItemReversed | kCodeBits, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh item is used for each case. IsTriggered changes the timer, so the timer after the
    // call is checked as well.
    GameItem item;
    item.flags = c.flags;
    item.timer = c.timer;
    EXPECT_EQ(IsTriggered(&item), c.on);
    EXPECT_EQ(item.timer, c.timerAfter);
  }
}

TEST_F(ItemTriggerTest, CreatureGetsASlotOrWaitsForOne) {
  static int forced = -1;
  static int grant = 0;
  // The hook records whether a slot was forced. It grants one when forced and otherwise returns
  // grant, which stays 0 here so no slot is free.
  unpauseBaddieHook = [](GameItem*, int force) {
    forced = force;
    return force ? 1 : grant;
  };
  Fire(Trigger(kTriggerPlain, kAllCode, {Last(Action(kActionItem, kWolfItem))}));
  EXPECT_EQ(forced, 1) << "an inactive creature is forced into a slot";
  EXPECT_EQ(GetItemStatus(Item(kWolfItem)), kStatusActive);

  // Waiting for a slot: activated, but stays invisible while none is free.
  GameItem& wolf = Item(kWolfItem);
  // The wolf is taken off the active list, made invisible and given empty flags, so the next
  // trigger completes its code from nothing.
  DeactivateItem(kWolfItem);
  SetItemStatus(wolf, kStatusInvisible);
  wolf.flags = 0;
  Fire(Trigger(kTriggerPlain, kAllCode, {Last(Action(kActionItem, kWolfItem))}));
  // Once the creature is invisible and waiting, the slot is asked for without force.
  EXPECT_EQ(forced, 0);
  EXPECT_EQ(GetItemStatus(wolf), kStatusInvisible);
  EXPECT_TRUE(wolf.status & kItemActive);
}

TEST_F(ItemTriggerTest, TypeDecidesWhetherItFires) {
  struct Case {
    const char* name;
    uint16_t type;
    int heavy;
    bool onFloor;
    int16_t gunStatus;
    bool fires;
  };
  const Case cases[] = {
      {"plain", kTriggerPlain, 0, false, 0, true},
      {"type past the known ones acts as plain", 12, 0, false, 0, true},
      {"pad with the player on the floor", kTriggerPad, 0, true, 0, true},
      {"pad with the player in the air", kTriggerPad, 0, false, 0, false},
      {"heavy without the heavy flag", kTriggerHeavy, 0, true, 0, false},
      {"heavy with the heavy flag", kTriggerHeavy, 1, false, 0, true},
      {"plain with the heavy flag", kTriggerPlain, 1, true, 0, false},
      {"combat with a weapon ready", kTriggerCombat, 0, false, 4, true},
      {"combat with hands free", kTriggerCombat, 0, false, 0, false},
      {"dummy", kTriggerDummy, 0, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameItem& door = Item(kDoorItem);
    if (door.status & kItemActive) DeactivateItem(kDoorItem);
    door.status = 0;
    door.flags = 0;
    GameItem& player = Item(kPlayerItem);
    player.floorY = 0;
    // With floorY at 0, a height of -300 puts the player in the air.
    player.pose.pos.y = c.onFloor ? 0 : -300;
    playerInfo.gunStatus = c.gunStatus;
    Fire(Trigger(c.type, kAllCode, {Last(Action(kActionItem, kDoorItem))}), c.heavy);
    EXPECT_EQ((door.status & kItemActive) != 0, c.fires);
  }
}

TEST_F(ItemTriggerTest, SwitchFiresOnlyWhenItsAnimationHasEnded) {
  GameItem& lever = Item(kSwitchItem);
  const auto entry = Trigger(kTriggerSwitch, kAllCode, {kSwitchItem, Last(Action(kActionItem, kDoorItem))});
  // The lever's status has not been set to deactivated, so the switch refuses and no code bits
  // reach the door.
  Fire(entry);
  EXPECT_EQ(Item(kDoorItem).flags & kCodeBits, 0) << "a switch still moving refuses";

  ActivateItem(kSwitchItem);
  SetItemStatus(lever, kStatusDeactivated);
  // The lever is on the active list and deactivated, and currentState is set to 1. The fire then
  // accepts it.
  lever.currentState = 1;
  Fire(entry);
  // Once accepted, the lever is made inactive and taken off the active list.
  EXPECT_EQ(GetItemStatus(lever), kStatusInactive);
  EXPECT_FALSE(lever.status & kItemActive);
  EXPECT_EQ(GetItemStatus(Item(kDoorItem)), kStatusActive);
}

TEST_F(ItemTriggerTest, TimedSwitchRunsItsOwnTimer) {
  GameItem& lever = Item(kSwitchItem);
  SetItemStatus(lever, kStatusDeactivated);
  lever.currentState = 0;
  // Called with 3 seconds, the switch accepts, becomes active and holds its own timer of 3 × 30 =
  // 90.
  EXPECT_EQ(SwitchTrigger(kSwitchItem, 3), 1);
  EXPECT_EQ(lever.timer, 90);
  EXPECT_EQ(GetItemStatus(lever), kStatusActive);
}

TEST_F(ItemTriggerTest, KeyAndPickUpTriggersFireOnce) {
  GameItem& keyhole = Item(kKeyholeItem);
  const auto key = Trigger(kTriggerKey, kAllCode, {kKeyholeItem, Last(Action(kActionItem, kDoorItem))});
  SetItemStatus(keyhole, kStatusActive);
  // A non-zero gunStatus keeps the key trigger from firing.
  playerInfo.gunStatus = 1;
  Fire(key);
  EXPECT_EQ(GetItemStatus(Item(kDoorItem)), kStatusInactive) << "busy hands cannot use the key";
  playerInfo.gunStatus = 0;
  Fire(key);
  EXPECT_EQ(GetItemStatus(keyhole), kStatusDeactivated);
  EXPECT_EQ(GetItemStatus(Item(kDoorItem)), kStatusActive);
  // After use the keyhole is deactivated, and KeyTrigger refuses it from then on.
  EXPECT_EQ(KeyTrigger(kKeyholeItem), 0) << "a used keyhole refuses";

  GameItem& pickup = Item(kPickupItem);
  EXPECT_EQ(PickupTrigger(kPickupItem), 0) << "not picked up yet";
  SetItemStatus(pickup, kStatusInvisible);
  // The first call after the pickup turns invisible succeeds, and later calls return 0.
  EXPECT_EQ(PickupTrigger(kPickupItem), 1);
  EXPECT_EQ(PickupTrigger(kPickupItem), 0);
}

TEST_F(ItemTriggerTest, DeadlyFloorBurnsThePlayerAndStillFires) {
  static GameItem* burnt = nullptr;
  setPlayerOnFireHook = [](GameItem* player) { burnt = player; };
  // The deadly word comes first and the trigger entry follows it in the same list, so one fire
  // both burns the player and opens the door.
  std::vector<uint16_t> words{kFloorDeadly};
  const auto trigger = Trigger(kTriggerPlain, kAllCode, {Last(Action(kActionItem, kDoorItem))});
  words.insert(words.end(), trigger.begin(), trigger.end());
  Fire(words);
  EXPECT_EQ(burnt, &Item(kPlayerItem));
  EXPECT_EQ(GetItemStatus(Item(kDoorItem)), kStatusActive);

  burnt = nullptr;
  // The deadly word alone with the end bit set, fired with the heavy flag, must not burn the
  // player.
  Fire({static_cast<uint16_t>(kFloorDeadly | kFloorEnd)}, 1);
  EXPECT_EQ(burnt, nullptr) << "a heavy item does not burn the player";
}

}  // namespace
}  // namespace skel::test
