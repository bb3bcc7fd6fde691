// SKEL_* variables: defaults, every accepted value, and a clear message
// naming the variable for a bad one. Also where the frame lands in a window.
#include "host/options.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "host/sdl/display_rect.h"

namespace skel::host {
namespace {

// Feeds a std::map to ParseOptions as the environment through a lookup lambda; a name missing from
// the map yields nullptr, as getenv does for an unset variable, so an empty map exercises every
// default.
bool Parse(const std::map<std::string, std::string>& env, Options& options, std::string& error) {
  return ParseOptions(
      [&](const char* name) -> const char* {
        const auto it = env.find(name);
        // The returned pointer is into the map's own string, which outlives the ParseOptions call
        // that reads it.
        return it == env.end() ? nullptr : it->second.c_str();
      },
      options, error);
}

TEST(HostOptions, DefaultsToAWindowWithSound) {
  Options o;
  std::string error;
  ASSERT_TRUE(Parse({}, o, error)) << error;
  EXPECT_EQ(o.video, VideoBackend::Sdl);
  EXPECT_EQ(o.audio, AudioBackend::Sdl);
  EXPECT_FALSE(o.linearScaling);
  EXPECT_FALSE(o.fullscreen);
  // Checks the default window is 4:3 without fixing its size; for 640x480 both sides give 1920.
  EXPECT_EQ(o.windowWidth * 3, o.windowHeight * 4);
  EXPECT_TRUE(o.script.empty());
  EXPECT_TRUE(o.captureDir.empty());
  EXPECT_FALSE(o.seedGiven);
  EXPECT_EQ(o.traceEvery, 0u) << "no trace unless asked for";
  EXPECT_FALSE(o.recordDemo);
}

TEST(HostOptions, ReadsEveryVariable) {
  Options o;
  std::string error;
  // 4294967295 is the largest uint32_t value, so the seed's upper bound is accepted here while
  // 4294967296 is refused in BadValueNamesTheVariable.
  ASSERT_TRUE(Parse({{"SKEL_VIDEO", "headless"},
                     {"SKEL_SCALE", "linear"},
                     {"SKEL_FULLSCREEN", "1"},
                     {"SKEL_WINDOW", "1280x960"},
                     {"SKEL_SCRIPT", "keys.txt"},
                     {"SKEL_CAPTURE", "shots"},
                     {"SKEL_SEED", "4294967295"},
                     {"SKEL_TRACE", "30"},
                     {"SKEL_RECORD_DEMO", "1"}},
                    o, error))
      << error;
  EXPECT_EQ(o.video, VideoBackend::Headless);
  // SKEL_AUDIO is not set here, so the audio backend comes from the video choice.
  EXPECT_EQ(o.audio, AudioBackend::Headless) << "headless video defaults to device-less audio";
  EXPECT_TRUE(o.linearScaling);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.windowWidth, 1280);
  EXPECT_EQ(o.windowHeight, 960);
  EXPECT_EQ(o.script, "keys.txt");
  EXPECT_EQ(o.captureDir, "shots");
  EXPECT_TRUE(o.seedGiven);
  EXPECT_EQ(o.seed, 4294967295u);
  EXPECT_EQ(o.traceEvery, 30u);
  EXPECT_TRUE(o.recordDemo);

  // The same Options is reused, so these two parses only show that an explicit SKEL_AUDIO
  // overrides the default tied to the video backend: none gives None under sdl video, and sdl
  // gives Sdl under headless video.
  ASSERT_TRUE(Parse({{"SKEL_VIDEO", "sdl"}, {"SKEL_AUDIO", "none"}, {"SKEL_SCALE", "nearest"}}, o, error));
  EXPECT_EQ(o.audio, AudioBackend::None);
  ASSERT_TRUE(Parse({{"SKEL_VIDEO", "headless"}, {"SKEL_AUDIO", "sdl"}}, o, error));
  EXPECT_EQ(o.audio, AudioBackend::Sdl);
}

TEST(HostOptions, BadValueNamesTheVariable) {
  struct Case {
    const char* name;
    const char* value;
  };
  // Each bad form once: a window size with no x, with three parts, too small, or negative; a seed
  // that is negative, one past uint32_t, or has trailing letters; a trace interval of zero,
  // negative, with a suffix, or above 1000000.
  const Case cases[] = {
      {"SKEL_VIDEO", "vga"},       {"SKEL_AUDIO", "loud"},     {"SKEL_SCALE", "smooth"},
      {"SKEL_FULLSCREEN", "yes"},  {"SKEL_WINDOW", "800"},     {"SKEL_WINDOW", "800x600x2"},
      {"SKEL_WINDOW", "10x10"},    {"SKEL_WINDOW", "-640x480"},
      {"SKEL_SEED", "-1"},         {"SKEL_SEED", "4294967296"}, {"SKEL_SEED", "12a"},
      {"SKEL_TRACE", "0"},         {"SKEL_TRACE", "-5"},       {"SKEL_TRACE", "30s"},
      {"SKEL_TRACE", "1000001"},   {"SKEL_RECORD_DEMO", "yes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "=" + c.value);
    Options o;
    std::string error;
    // A fresh Options and error for each case, so only this one variable can be the cause of the
    // failure and the message must name it.
    EXPECT_FALSE(Parse({{c.name, c.value}}, o, error));
    EXPECT_NE(error.find(c.name), std::string::npos) << error;
  }
}

TEST(HostDisplayRect, FitsTheLargestCentredFourByThree) {
  struct Case {
    int w, h;
    DisplayRect expected;
  };
  // Worked case 640x400: the height limits, so the width is 400 * 4 / 3 = 533 (truncated) and x =
  // (640 - 533) / 2 = 53. For 800x800 the width limits: height 600, y = (800 - 600) / 2 = 100. A
  // zero width yields an all-zero rectangle.
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}},     // exact
      {640, 400, {53, 0, 533, 400}},    // wide window: bars left and right
      {800, 800, {0, 100, 800, 600}},   // tall window: bars above and below
      {1920, 1080, {240, 0, 1440, 1080}},
      {0, 480, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(FitDisplay(c.w, c.h), c.expected);
  }
}

}  // namespace
}  // namespace skel::host
