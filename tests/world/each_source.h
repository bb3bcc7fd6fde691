// Runs a test on the test world twice: installed straight into the world's
// globals, and written to a level file image and read by the level loader.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "world/loaded_level.h"
#include "world/test_world.h"

namespace skel::test {

enum class Source { kInstalled, kLoaded };

class EachSource : public ::testing::TestWithParam<Source> {
 protected:
  void SetUp() override {
    if (GetParam() == Source::kInstalled) {
      installed_.emplace(TestWorld());
    } else {
      loaded_.emplace(TestWorldToLoad());
      ASSERT_TRUE(loaded_->Loaded()) << loaded_->Message();
    }
    ignoreSteepSlopes = false;
  }

  std::optional<InstalledLevel> installed_;
  std::optional<LoadedLevel> loaded_;
};

inline std::string SourceName(const ::testing::TestParamInfo<Source>& info) {
  return info.param == Source::kInstalled ? "Installed" : "Loaded";
}

#define SKEL_EACH_SOURCE(suite)                                                                          \
  INSTANTIATE_TEST_SUITE_P(FromEachSource, suite,                                                        \
                           ::testing::Values(::skel::test::Source::kInstalled, ::skel::test::Source::kLoaded), \
                           ::skel::test::SourceName)

}  // namespace skel::test
