// Key conflict flags.
#include <gtest/gtest.h>

#include "shell/keys.h"

namespace skel {
namespace {

TEST(KeyConflicts, StartClearedWhateverTheLayout) {
  // A reset of the layouts does not set any flag; the flags stay zero until RebuildKeyConflicts
  // runs.
  ResetKeyLayouts();
  for (int i = 0; i < kActionCount; ++i) EXPECT_EQ(keyConflict[i], 0) << i;
}

TEST(KeyConflicts, InitialUserLayoutOnlyFlagsLook) {
  ResetKeyLayouts();
  RebuildKeyConflicts();
  // The comparison gives 1 only at kActionLook, so in the initial user layout every other action
  // is free of conflicts.
  for (int i = 0; i < kActionCount; ++i) EXPECT_EQ(keyConflict[i], i == kActionLook) << kActionLabels[i];
}

TEST(KeyConflicts, TakingADefaultKeyFlagsItsAction) {
  ResetKeyLayouts();
  // The flag goes to Jump, whose default key 0xB8 was taken, and not to Action, the action that
  // took it.
  keyLayout[kUserLayout][kActionAction] = 0xB8;
  RebuildKeyConflicts();
  EXPECT_EQ(keyConflict[kActionJump], 1);
  EXPECT_EQ(keyConflict[kActionAction], 0);
  // Moving Action onto 0x9C frees 0xB8 again, and the rebuild clears Jump's flag.
  keyLayout[kUserLayout][kActionAction] = 0x9C;
  RebuildKeyConflicts();
  EXPECT_EQ(keyConflict[kActionJump], 0);
}

TEST(KeyCodes, ValidRange) {
  // Zero, negatives and 0x200 are rejected, while codes from 0x01 up to at least 0x101 are
  // accepted.
  EXPECT_FALSE(ValidKeyCode(0));
  EXPECT_TRUE(ValidKeyCode(0x01));
  EXPECT_TRUE(ValidKeyCode(0xFF));
  EXPECT_TRUE(ValidKeyCode(0x101));
  EXPECT_FALSE(ValidKeyCode(0x200));
  EXPECT_FALSE(ValidKeyCode(-1));
}

}  // namespace
}  // namespace skel
