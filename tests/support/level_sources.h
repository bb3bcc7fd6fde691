// Where the sample game's level sources live, for tests that build its levels.
#pragma once

namespace skel::test {

inline constexpr const char* kLevelSources = SKEL_SOURCE_DIR "/content/levels";
// The first, nine-room level 2, on whose rooms the player and wolf play tests
// stand: built as level 2 from this folder.
inline constexpr const char* kFormerLevel2Sources = SKEL_SOURCE_DIR "/tests/support/former_level2";

}  // namespace skel::test
