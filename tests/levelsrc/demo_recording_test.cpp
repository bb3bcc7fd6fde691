// Demos from recorded plays: the play notes a recording carries become the
// demo's words (start, one word per tick, -1), a broken or unusable recording
// is refused with its line, and the sample level's demo is its recording's.
#include <gtest/gtest.h>

#include <fstream>

#include "content/game.h"
#include "levelsrc/demo_recording.h"
#include "support/level_sources.h"
#include "support/scratch.h"

namespace skel::test {
namespace {

using levelsrc::DemoFromRecording;

// Writes the text to play.txt in the given directory, replacing anything there, and returns that
// path; the refusal test reuses the one file for every case.
std::string WriteRecording(const std::filesystem::path& dir, const std::string& text) {
  const std::filesystem::path path = dir / "play.txt";
  // The temporary stream is destroyed at the end of this statement, so the text is flushed and the
  // file closed before DemoFromRecording opens it.
  std::ofstream(path) << text;
  return path.string();
}

TEST(DemoRecordingTest, TheNotedWordsHoldUntilTheNextChange) {
  const std::filesystem::path dir = TestScratchDir();
  // Lines without the "# play" prefix (the seed and the numbered lines) must be skipped, and so
  // must the level 0 play that starts after level 2's end note.
  const std::string path = WriteRecording(dir,
                                          "seed 7\n"
                                          "120 1C\n"
                                          "# play 2 start 2560 0 2560 0 16384 0 3\n"
                                          "# play 2 tick 0 input 00000000\n"
                                          "400 E0 48\n"
                                          "# play 2 tick 2 input 00000001\n"
                                          "# play 2 tick 5 input 00000011\n"
                                          "# play 2 tick 6 input 00000000\n"
                                          "# play 2 end 8 at 1 2 3 4\n"
                                          "# play 0 start 1 1 1 0 0 0 0\n");
  std::vector<int32_t> words;
  std::string error;
  ASSERT_TRUE(DemoFromRecording(path, 2, words, error)) << error;
  // The seven start numbers, then one word per tick from 0 up to the end tick 8. Ticks 0 and 1
  // hold 0, ticks 2..4 hold tick 2's 1, and tick 5's 00000011 is read as hex, giving 0x11. Ticks 6
  // and 7 hold 0, then the closing -1. The end note's "at" numbers add no words.
  const std::vector<int32_t> want = {2560, 0, 2560, 0, 16384, 0, 3, 0, 0, 1, 1, 1, 0x11, 0, 0, -1};
  EXPECT_EQ(words, want);
  std::filesystem::remove_all(dir);
}

// Trained first, then a new game: the training's play is passed over.
TEST(DemoRecordingTest, PlaysOfOtherLevelsArePassedOver) {
  const std::filesystem::path dir = TestScratchDir();
  const std::string path = WriteRecording(dir,
                                          "# play 0 start 9 9 9 0 0 0 1\n"
                                          "# play 0 tick 0 input 00000004\n"
                                          "# play 0 end 3 at 9 9 9 1\n"
                                          "# play 2 start 2560 0 2560 0 16384 0 3\n"
                                          "# play 2 tick 0 input 00000001\n"
                                          "# play 2 end 2 at 1 2 3 4\n");
  std::vector<int32_t> words;
  std::string error;
  ASSERT_TRUE(DemoFromRecording(path, 2, words, error)) << error;
  // Level 2's start, then its ticks 0 and 1 (end 2) holding 1, then -1; nothing from the level 0
  // play appears.
  const std::vector<int32_t> want = {2560, 0, 2560, 0, 16384, 0, 3, 1, 1, -1};
  EXPECT_EQ(words, want);
  std::filesystem::remove_all(dir);
}

TEST(DemoRecordingTest, ALongPlayKeepsWhatTheBufferHolds) {
  const std::filesystem::path dir = TestScratchDir();
  const std::string path = WriteRecording(dir,
                                          "# play 2 start 0 0 0 0 0 0 0\n"
                                          "# play 2 tick 0 input 00000001\n"
                                          "# play 2 tick 9500 input 00000002\n"
                                          "# play 2 end 12000 at 0 0 0 0\n");
  std::vector<int32_t> words;
  std::string error;
  ASSERT_TRUE(DemoFromRecording(path, 2, words, error)) << error;
  // A 12000-tick play is cut to the buffer's size rather than refused.
  ASSERT_EQ(words.size(), levelsrc::kDemoWords);
  EXPECT_EQ(words[7], 1);
  // The word just before the -1 still holds tick 0's input, so the change noted at tick 9500 falls
  // beyond what the buffer keeps.
  EXPECT_EQ(words[levelsrc::kDemoWords - 2], 1);
  EXPECT_EQ(words.back(), -1);
  std::filesystem::remove_all(dir);
}

TEST(DemoRecordingTest, RefusesWhatCannotBeADemo) {
  struct Case {
    const char* name;
    const char* text;
    const char* message;
  };
  // Each message follows the path and the line it refers to. A recording with no usable play of
  // level 2 is reported one past its last line: ":3:" for the two-line text, ":4:" for the
  // three-line one.
  const Case cases[] = {
      {"no play", "seed 1\n120 1C\n", ":3: the recording notes no play of level 2"},
      {"only another level's play", "# play 0 start 0 0 0 0 0 0 0\n# play 0 tick 0 input 00000000\n# play 0 end 1\n",
       ":4: the recording notes no play of level 2"},
      {"a tick before the start", "# play 2 tick 0 input 00000000\n", ":1: a play note before the play's start"},
      {"a short start", "# play 2 start 1 2 3\n", ":1: a play's start needs"},
      {"the inventory opened",
       "# play 2 start 0 0 0 0 0 0 0\n# play 2 tick 0 input 00000000\n# play 2 tick 40 input 00200100\n",
       ":3: the play opens the inventory or a save or load page at tick 40"},
      {"the load key", "# play 2 start 0 0 0 0 0 0 0\n# play 2 tick 0 input 00800000\n", ":2: the play opens"},
      {"ticks going back",
       "# play 2 start 0 0 0 0 0 0 0\n# play 2 tick 5 input 00000001\n# play 2 tick 3 input 00000000\n",
       ":3: tick 3 comes after tick 5"},
      {"a bad word", "# play 2 start 0 0 0 0 0 0 0\n# play 2 tick 0 input 1\n", ":2: the input word '1' is not 8 hex"},
      {"another level's note", "# play 2 start 0 0 0 0 0 0 0\n# play 0 tick 0 input 00000000\n",
       ":2: a note of level 0 in the play of level 2"},
      {"no end", "# play 2 start 0 0 0 0 0 0 0\n# play 2 tick 0 input 00000001\n", ":3: the play has no end note"},
      {"an unknown note", "# play 2 start 0 0 0 0 0 0 0\n# play 2 pause 4\n", ":2: unknown play note 'pause'"},
  };
  const std::filesystem::path dir = TestScratchDir();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = WriteRecording(dir, c.text);
    // Prefilled so the check below shows that a refusal empties the output instead of leaving old
    // words.
    std::vector<int32_t> words = {1, 2};
    std::string error;
    EXPECT_FALSE(DemoFromRecording(path, 2, words, error));
    EXPECT_TRUE(words.empty());
    // rfind from position 0 only matches a prefix, so this checks that the error begins with the
    // recording's path.
    EXPECT_EQ(error.rfind(path, 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  std::vector<int32_t> words;
  std::string error;
  // A file that cannot be read is refused with its own message.
  EXPECT_FALSE(DemoFromRecording((dir / "missing.txt").string(), 2, words, error));
  EXPECT_NE(error.find("cannot read the recording"), std::string::npos) << error;
  std::filesystem::remove_all(dir);
}

TEST(DemoRecordingTest, TheSampleLevelsDemoIsItsRecordedPlay) {
  levelkit::LevelDesc level;
  std::string error;
  ASSERT_TRUE(content::BuildLevel(kLevelSources, content::kPlayableLevel, level, error)) << error;
  std::vector<int32_t> words;
  ASSERT_TRUE(DemoFromRecording(std::string(kLevelSources) + "/level2_demo.txt", 2, words, error)) << error;
  // Seven start words plus more than 300 tick words, the -1 included.
  ASSERT_GT(words.size(), 7u + 300u) << "at least ten seconds of play";
  std::vector<uint8_t> bytes;
  for (int32_t w : words) {
    // Each word becomes four bytes, low byte first, so the closing -1 turns into four 0xff bytes.
    for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(w) >> (8 * b)));
  }
  // The built level's demo must equal those bytes exactly, in length as well as content.
  EXPECT_EQ(level.demo, bytes);
}

}  // namespace
}  // namespace skel::test
