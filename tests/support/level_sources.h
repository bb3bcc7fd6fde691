// Where the sample game's level sources live, for tests that build its levels.
#pragma once

namespace skel::test {

inline constexpr const char* kLevelSources = SKEL_SOURCE_DIR "/content/levels";

}  // namespace skel::test
