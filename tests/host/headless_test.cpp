// The headless machine: the virtual clock moves only in WaitTick, scripted
// input arrives at its tick, and the same script gives the same bytes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <vector>

#include "host/headless.h"
#include "host/headless/script.h"
#include "host/sdl/sdl_machine.h"
#include "host_fixture.h"

namespace skel::host {
namespace {

using HostHeadless = HeadlessHost;

// Asks for up to 64 bytes and shrinks the vector to the count ReadScanCodes returns, so an empty
// queue gives an empty vector.
std::vector<uint8_t> ReadAll() {
  std::vector<uint8_t> bytes(64);
  bytes.resize(static_cast<size_t>(ReadScanCodes(bytes.data(), static_cast<int>(bytes.size()))));
  return bytes;
}

// PumpEvents never moves the clock, each WaitTick adds exactly one tick, and a Stop followed by
// Start resets the count.
TEST_F(HostHeadless, ClockMovesOnlyWhenWaiting) {
  StartHost();
  EXPECT_TRUE(IsHeadless());
  EXPECT_EQ(Ticks(), 0u);
  for (int i = 0; i < 1000; ++i) PumpEvents();
  EXPECT_EQ(Ticks(), 0u);
  for (uint32_t i = 1; i <= 300; ++i) {
    WaitTick();
    ASSERT_EQ(Ticks(), i);
  }
  Stop();
  StartHost();
  EXPECT_EQ(Ticks(), 0u) << "a new start begins at tick 0";
}

// Script lines hold a tick followed by hex bytes, a joy event, or quit. Comments and blank lines
// are skipped. Each pump delivers what is due at the current tick.
TEST_F(HostHeadless, ScriptDeliversBytesAtTheirTick) {
  const auto path = Scratch() / "input.txt";
  std::ofstream(path) << "# walk forward, then pause and quit\n"
                         "0 1C\n"
                         "\n"
                         "2 9C E0 48   # up arrow\n"
                         "2 e0 c8\n"
                         "5 joy -100 200 0 32767 5\n"
                         "6 quit\n";
  setenv("SKEL_SCRIPT", path.c_str(), 1);
  StartHost();
  // Even the tick-0 line waits for a pump.
  EXPECT_TRUE(ReadAll().empty()) << "nothing before the first pump";
  PumpEvents();
  EXPECT_EQ(ReadAll(), std::vector<uint8_t>{0x1C});
  WaitTick();
  PumpEvents();
  // At tick 1 the script has nothing, so this pump delivers no bytes.
  EXPECT_TRUE(ReadAll().empty());
  WaitTick();
  PumpEvents();
  // Both tick-2 lines come in file order on one pump, and lower-case hex reads the same as upper
  // case.
  EXPECT_EQ(ReadAll(), (std::vector<uint8_t>{0x9C, 0xE0, 0x48, 0xE0, 0xC8}));
  EXPECT_FALSE(ReadJoystick().present);
  // Three more waits bring the clock from tick 2 to tick 5, the joy event's tick.
  for (int i = 0; i < 3; ++i) WaitTick();
  PumpEvents();
  const JoystickState joy = ReadJoystick();
  EXPECT_TRUE(joy.present);
  EXPECT_EQ(joy.axes[0], -100);
  EXPECT_EQ(joy.axes[1], 200);
  EXPECT_EQ(joy.axes[3], 32767);
  EXPECT_EQ(joy.buttons, 5u);
  // The quit is scripted for tick 6, so at tick 5 it has not arrived.
  EXPECT_FALSE(QuitRequested());
  WaitTick();
  PumpEvents();
  EXPECT_TRUE(QuitRequested());
}

TEST_F(HostHeadless, ReadScanCodesTakesAtMostWhatIsAskedFor) {
  const auto path = Scratch() / "input.txt";
  std::ofstream(path) << "0 01 02 03 04 05\n";
  setenv("SKEL_SCRIPT", path.c_str(), 1);
  StartHost();
  PumpEvents();
  uint8_t out[3];
  EXPECT_EQ(ReadScanCodes(out, 3), 3);
  EXPECT_EQ(out[2], 0x03);
  // Asking for zero bytes returns 0 and takes nothing, so 04 and 05 are still queued for the next
  // read.
  EXPECT_EQ(ReadScanCodes(out, 0), 0);
  EXPECT_EQ(ReadScanCodes(out, 3), 2);
  EXPECT_EQ(out[0], 0x04);
  EXPECT_EQ(ReadScanCodes(out, 3), 0);
}

TEST_F(HostHeadless, BadScriptStopsStartWithTheLine) {
  const auto path = Scratch() / "input.txt";
  std::ofstream(path) << "0 1C\n5 quit now\n";
  setenv("SKEL_SCRIPT", path.c_str(), 1);
  std::string error;
  EXPECT_FALSE(Start("test", error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;

  // A script path that cannot be opened gives an error naming the environment variable.
  setenv("SKEL_SCRIPT", (Scratch() / "missing.txt").c_str(), 1);
  EXPECT_FALSE(Start("test", error));
  EXPECT_NE(error.find("SKEL_SCRIPT"), std::string::npos) << error;
}

TEST_F(HostHeadless, ScriptThatIsAFolderStopsStart) {
  setenv("SKEL_SCRIPT", Scratch().c_str(), 1);
  std::string error;
  EXPECT_FALSE(Start("test", error));
  EXPECT_NE(error.find("is a directory"), std::string::npos) << error;
}

// SIGTERM is the headless run's window close: a quit request, not a kill.
TEST_F(HostHeadless, TerminateSignalAsksToQuit) {
  // Raising SIGTERM runs the handler installed by Start before raise returns, so the quit request
  // shows immediately.
  StartHost();
  EXPECT_FALSE(QuitRequested());
  ASSERT_EQ(raise(SIGTERM), 0);
  EXPECT_TRUE(QuitRequested());
  Stop();
  StartHost();
  EXPECT_FALSE(QuitRequested()) << "a new start begins without the old request";
  Stop();
  // After Stop, SIGTERM's disposition must be back to the default.
  struct sigaction now {};
  ASSERT_EQ(sigaction(SIGTERM, nullptr, &now), 0);
  EXPECT_EQ(now.sa_handler, SIG_DFL) << "the handler goes with the host";
}

TEST_F(HostHeadless, FullQueueDropsTheNewestBytes) {
  const auto path = Scratch() / "input.txt";
  {
    std::ofstream script(path);
    // 70 lines, each holding 16 copies of its own line number in hex, all due at tick 0: 1120
    // bytes in one pump.
    for (int line = 0; line < 70; ++line) {
      script << "0";
      for (int i = 0; i < 16; ++i) script << ' ' << std::hex << (line & 0x7F);
      script << '\n';
    }
  }
  setenv("SKEL_SCRIPT", path.c_str(), 1);
  StartHost();
  PumpEvents();
  std::vector<uint8_t> all(2000);
  ASSERT_EQ(ReadScanCodes(all.data(), 2000), 1024);  // 64 lines of 16 bytes
  EXPECT_EQ(all[1023], 63);
}

// One scripted run: the bytes seen each tick, the channel states and the
// final frame as PNG bytes.
struct RunRecord {
  // Holds the bytes read at each tick, one vector per tick, empty when nothing arrived.
  std::vector<std::vector<uint8_t>> bytes;
  // Every channel's playing flag, kMixerChannels entries per tick, appended in tick order.
  std::vector<bool> playing;
  // The captured final frame, read back as the bytes of the PNG file.
  std::vector<uint8_t> png;
  bool operator==(const RunRecord&) const = default;
};

// Runs a loop until the script's quit: pump, read bytes, start sounds and set pixels from them,
// record, present, then wait a tick. It ends by capturing and reading back the last frame.
RunRecord RecordRun(const std::filesystem::path& script, const std::filesystem::path& shot) {
  setenv("SKEL_SCRIPT", script.c_str(), 1);
  RunRecord record;
  std::string error;
  EXPECT_TRUE(Start("test", error)) << error;
  static const std::vector<uint8_t> sound(3000, 0xB0);
  std::vector<uint8_t> frame(320 * 200, 0);
  uint8_t palette[768] = {};
  for (int i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>(i % 64);
  while (!QuitRequested()) {
    PumpEvents();
    std::vector<uint8_t> bytes(64);
    bytes.resize(static_cast<size_t>(ReadScanCodes(bytes.data(), 64)));
    for (uint8_t b : bytes) {
      // Each byte below 0x80 starts a sound on channel b mod kMixerChannels, with one argument set
      // to 8000 + b*100. For 0x1E (30) that argument is 11000.
      if (b < 0x80) StartChannel(b % kMixerChannels, sound.data(), 3000, SampleFormat{}, 20000, 8000 + b * 100, 0, false);
      // The pixel index mixes tick and byte. Byte 0x1E at tick 3 writes index 3*131+30 = 423, and
      // the result wraps modulo the 64000 pixels.
      frame[(Ticks() * 131 + b) % frame.size()] = b;
    }
    record.bytes.push_back(bytes);
    // Recording every channel's state each tick makes the comparison cover when sounds end as well
    // as which ones start.
    for (int c = 0; c < kMixerChannels; ++c) record.playing.push_back(ChannelPlaying(c));
    PresentFrame(frame.data(), 320, 200, palette);
    WaitTick();
  }
  EXPECT_TRUE(CaptureFrame(shot.string(), error)) << error;
  Stop();
  std::ifstream png(shot, std::ios::binary);
  record.png.assign(std::istreambuf_iterator<char>(png), {});
  return record;
}

// Two runs of one script must agree on bytes, channel states and PNG bytes, which shows nothing
// outside the script and the virtual clock affects them.
TEST_F(HostHeadless, SameScriptSameRun) {
  const auto path = Scratch() / "input.txt";
  std::ofstream(path) << "3 1E 9E\n10 E0 48\n11 20\n40 E0 C8 A0\n41 1F 9F 1E 9E 2C\n200 quit\n";
  const RunRecord first = RecordRun(path, Scratch() / "a.png");
  const RunRecord second = RecordRun(path, Scratch() / "b.png");
  // The loop checks for quit before pumping, so the tick-200 quit is seen only after that tick's
  // pump: 201 entries, for ticks 0 to 200.
  ASSERT_EQ(first.bytes.size(), 201u) << "ticks 0..200: the quit is seen in the last";
  EXPECT_FALSE(first.png.empty());
  EXPECT_TRUE(first == second);
}

TEST_F(HostHeadless, StateLogHasALinePerCall) {
  const auto path = Scratch() / "state.log";
  // With no host started, there is no state log.
  EXPECT_FALSE(StateLogOpen());
  setenv("SKEL_STATE_LOG", path.c_str(), 1);
  StartHost();
  EXPECT_TRUE(StateLogOpen());
  LogState(1, 2, 0xFFull);
  LogState(2, 2, 0x0123456789ABCDEFull);
  LogStateLine("stats 2 time 60 kills 1 pickups 0 secrets 2");
  Stop();
  unsetenv("SKEL_STATE_LOG");
  std::ifstream file(path);
  std::string text((std::istreambuf_iterator<char>(file)), {});
  // The first two numbers are written in decimal and the last as 16 lower-case hex digits padded
  // with zeros. Text lines go in verbatim, one line per call in call order.
  EXPECT_EQ(text, "1 2 00000000000000ff\n2 2 0123456789abcdef\nstats 2 time 60 kills 1 pickups 0 secrets 2\n");
}

// A recorded run's script holds its seed and what each pump delivered, at
// the tick it was delivered: parsed back, the same events.
TEST_F(HostHeadless, RecordingReplaysTheRunsInput) {
  const auto script = Scratch() / "input.txt";
  const auto recording = Scratch() / "recorded.txt";
  // The script includes a seed line and a joy event sharing tick 10 with key bytes, so ordering
  // within a tick is tested too.
  std::ofstream(script) << "seed 31\n3 1E 9E\n10 E0 48\n10 joy 5 -6 0 0 3\n11 20\n40 E0 C8 A0\n60 quit\n";
  setenv("SKEL_SCRIPT", script.c_str(), 1);
  setenv("SKEL_RECORD", recording.c_str(), 1);
  StartHost();
  std::vector<uint8_t> delivered;
  // 61 pumps, ticks 0 to 60, so the tick-60 quit is delivered and recorded.
  for (int t = 0; t <= 60; ++t) {
    PumpEvents();
    const std::vector<uint8_t> bytes = ReadAll();
    delivered.insert(delivered.end(), bytes.begin(), bytes.end());
    WaitTick();
  }
  Stop();
  // Without unsetting it, the replay below would record again, into the file it is reading.
  unsetenv("SKEL_RECORD");
  std::vector<ScriptEvent> original, recorded;
  std::optional<uint32_t> seed;
  std::string error;
  ASSERT_TRUE(LoadScript(script.string(), original, error)) << error;
  ASSERT_TRUE(LoadScript(recording.string(), recorded, error, &seed)) << error;
  EXPECT_EQ(seed, 31u);
  ASSERT_EQ(recorded.size(), original.size());
  for (size_t i = 0; i < recorded.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(recorded[i].tick, original[i].tick);
    EXPECT_EQ(recorded[i].action, original[i].action);
    EXPECT_EQ(recorded[i].bytes, original[i].bytes);
    // Joystick events are compared by buttons and the second axis only.
    EXPECT_EQ(recorded[i].joystick.buttons, original[i].joystick.buttons);
    EXPECT_EQ(recorded[i].joystick.axes[1], original[i].joystick.axes[1]);
  }

  // The recording replays to the same bytes.
  setenv("SKEL_SCRIPT", recording.c_str(), 1);
  StartHost();
  std::vector<uint8_t> replayed;
  // The loop stops once the replayed quit arrives.
  for (int t = 0; t <= 60 && !QuitRequested(); ++t) {
    PumpEvents();
    const std::vector<uint8_t> bytes = ReadAll();
    replayed.insert(replayed.end(), bytes.begin(), bytes.end());
    WaitTick();
  }
  EXPECT_EQ(replayed, delivered);
  uint32_t runSeed = 0;
  // The replay takes its seed, 31, from the recording's seed line.
  EXPECT_TRUE(RunSeed(runSeed));
  EXPECT_EQ(runSeed, 31u);
}

// The game's notes go into the recording as comment lines, between the
// events of the pumps around them; the recording still parses to its events.
TEST_F(HostHeadless, NotesGoIntoTheRecordingAsComments) {
  const auto script = Scratch() / "input.txt";
  const auto recording = Scratch() / "noted.txt";
  std::ofstream(script) << "seed 5\n2 1E\n4 9E\n";
  setenv("SKEL_SCRIPT", script.c_str(), 1);
  EXPECT_FALSE(RecordingOpen());
  // Called before any recording exists. It must have no effect, and the later recording shows only
  // the tick-3 note.
  NoteInRecording("nobody reads this");  // no recording: nothing happens
  setenv("SKEL_RECORD", recording.c_str(), 1);
  StartHost();
  EXPECT_TRUE(RecordingOpen());
  for (int t = 0; t <= 4; ++t) {
    PumpEvents();
    ReadAll();
    // A note made at tick 3 sits after the tick-2 event and before the tick-4 event, as a comment
    // line starting with # and a space.
    if (t == 3) NoteInRecording("play 2 tick 1 input 00000001");
    WaitTick();
  }
  Stop();
  unsetenv("SKEL_RECORD");
  std::ifstream file(recording);
  std::string text((std::istreambuf_iterator<char>(file)), {});
  EXPECT_NE(text.find("2 1E\n# play 2 tick 1 input 00000001\n4 9E\n"), std::string::npos) << text;
  std::vector<ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(LoadScript(recording.string(), events, error)) << error;
  // The comment line is skipped when parsing, so only the two events remain.
  EXPECT_EQ(events.size(), 2u);
}

// A run played to become the demo says so in its recording, and the replay
// of that recording is such a run too; a plain run and its replay are not.
TEST_F(HostHeadless, ARecordingForTheDemoSaysSoAndItsReplayFollows) {
  const auto script = Scratch() / "input.txt";
  std::ofstream(script) << "seed 5\n2 1E\n4 9E\n";
  struct Case {
    const char* name;
    const char* variable;  // SKEL_RECORD_DEMO, null when unset
    bool demo;
  };
  // The variable set to 0 counts as off, like leaving it unset. Only 1 marks a demo recording
  // here.
  const Case cases[] = {{"plain", nullptr, false}, {"turned off", "0", false}, {"for the demo", "1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto recording = Scratch() / (std::string(c.name) + ".txt");
    setenv("SKEL_SCRIPT", script.c_str(), 1);
    setenv("SKEL_RECORD", recording.c_str(), 1);
    if (c.variable) setenv("SKEL_RECORD_DEMO", c.variable, 1); else unsetenv("SKEL_RECORD_DEMO");
    StartHost();
    EXPECT_EQ(DemoRecording(), c.demo);
    for (int t = 0; t <= 4; ++t) {
      PumpEvents();
      ReadAll();
      WaitTick();
    }
    Stop();
    // The demo flag is tied to a running host and reads false after Stop.
    EXPECT_FALSE(DemoRecording()) << "no host, no run";
    unsetenv("SKEL_RECORD");
    unsetenv("SKEL_RECORD_DEMO");
    std::vector<ScriptEvent> events;
    std::string error;
    // Starting from the opposite of the expected value shows that LoadScript wrote the flag,
    // rather than the check passing on the initial value.
    bool demo = !c.demo;
    ASSERT_TRUE(LoadScript(recording.string(), events, error, nullptr, &demo)) << error;
    EXPECT_EQ(demo, c.demo);
    EXPECT_EQ(events.size(), 2u);
    setenv("SKEL_SCRIPT", recording.c_str(), 1);
    StartHost();
    // Replaying the recording turns the flag on or off from the recording's demo line alone, since
    // SKEL_RECORD_DEMO is unset now.
    EXPECT_EQ(DemoRecording(), c.demo) << "the replay";
    Stop();
  }
}

// Ticks are elapsed*60/frequency rounded down. For example, 16666667*60 = 1000000020 ns gives 1,
// while 16666666*60 = 999999960 gives 0.
TEST(HostClock, CounterBecomesWholeTicks) {
  struct Case {
    const char* name;
    uint64_t elapsed;
    uint64_t frequency;
    uint32_t ticks;
  };
  const Case cases[] = {
      {"start", 0, 1000000000, 0},
      {"just before the first tick", 16666666, 1000000000, 0},
      {"first tick", 16666667, 1000000000, 1},
      {"one second", 1000000000, 1000000000, 60},
      {"a second less one count", 999999999, 1000000000, 59},
      {"a year of nanoseconds", 31536000000000000ull, 1000000000, 1892160000u},
      {"a counter near 2^64 at 10 GHz", 18000000000000000000ull, 10000000000ull, 108000000000ull & 0xFFFFFFFFu},
      {"millisecond counter", 1000, 1000, 60},
      {"no frequency", 5, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CounterToTicks(c.elapsed, c.frequency), c.ticks);
  }
}

TEST(HostScript, RejectsWhatItCannotRead) {
  struct Case {
    const char* name;
    const char* text;
    const char* message;
  };
  // Each malformed line must be refused, with an error containing the given text. Several cases
  // point at the line number, others at what the line needed.
  const Case cases[] = {
      {"byte above FF", "0 100\n", "line 1"},
      {"not hex", "0 1G\n", "line 1"},
      {"tick not a number", "x 1C\n", "not a tick"},
      {"negative tick", "-1 1C\n", "not a tick"},
      {"tick going back", "5 1C\n4 9C\n", "line 2"},
      {"tick without action", "3\n", "nothing to do"},
      {"joy missing the buttons", "0 joy 1 2 3 4\n", "joy needs"},
      {"joy axis too large", "0 joy 40000 0 0 0 0\n", "joy needs"},
      {"words after quit", "0 quit please\n", "unexpected"},
      {"seed after an event", "0 1C\nseed 5\n", "before the first event"},
      {"seed not a number", "seed five\n", "seed needs"},
      {"seed too large", "seed 4294967296\n", "seed needs"},
      {"seed with two numbers", "seed 1 2\n", "seed needs"},
      {"demo after an event", "0 1C\ndemo\n", "the demo line must come before the first event"},
      {"demo with a word", "demo 2\n", "unexpected '2' after demo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_FALSE(ParseScript(c.text, events, error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(HostScript, ReadsEveryKindOfLine) {
  std::vector<ScriptEvent> events;
  std::string error;
  // A comment may follow leading spaces. Joy axes are decimal, down to -32768, while the buttons
  // field is hex, so ffffffff is all bits set.
  ASSERT_TRUE(ParseScript("  # only a comment\n10 E1 1D 45 E1 9D C5\n10 joy 0 0 -32768 0 ffffffff\n12 quit\n", events,
                          error))
      << error;
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].tick, 10u);
  EXPECT_EQ(events[0].bytes, (std::vector<uint8_t>{0xE1, 0x1D, 0x45, 0xE1, 0x9D, 0xC5}));
  EXPECT_EQ(events[1].action, ScriptAction::Joystick);
  EXPECT_EQ(events[1].joystick.axes[2], -32768);
  EXPECT_EQ(events[1].joystick.buttons, 0xFFFFFFFFu);
  EXPECT_EQ(events[2].action, ScriptAction::Quit);
  EXPECT_EQ(events[2].tick, 12u);
}

TEST(HostScript, ReadsTheSeedLine) {
  std::vector<ScriptEvent> events;
  std::string error;
  std::optional<uint32_t> seed;
  ASSERT_TRUE(ParseScript("# recorded\nseed 4294967295\n0 1C\n", events, error, &seed)) << error;
  EXPECT_EQ(seed, 4294967295u);
  EXPECT_EQ(events.size(), 1u);
  // Parsing a script without a seed line clears a seed left over from an earlier parse.
  ASSERT_TRUE(ParseScript("0 1C\n", events, error, &seed)) << error;
  EXPECT_FALSE(seed.has_value());
}

TEST(HostScript, ReadsTheDemoLine) {
  std::vector<ScriptEvent> events;
  std::string error;
  std::optional<uint32_t> seed;
  bool demo = false;
  ASSERT_TRUE(ParseScript("seed 3\ndemo\n0 1C\n", events, error, &seed, &demo)) << error;
  EXPECT_TRUE(demo);
  EXPECT_EQ(seed, 3u);
  EXPECT_EQ(events.size(), 1u);
  // Likewise, the demo flag goes back to false when the demo line is missing.
  ASSERT_TRUE(ParseScript("seed 3\n0 1C\n", events, error, &seed, &demo)) << error;
  EXPECT_FALSE(demo);
}

// The seed of a run: SKEL_SEED over the script's seed line over the fixed
// seed every headless run takes.
TEST_F(HostHeadless, RunSeedComesFromTheVariableTheScriptOrTheFixedSeed) {
  const auto path = Scratch() / "input.txt";
  std::ofstream(path) << "seed 77\n0 1C\n";
  struct Case {
    const char* name;
    const char* variable;  // SKEL_SEED, null when unset
    bool script;
    uint32_t seed;
  };
  // SKEL_SEED takes priority over the script's seed line, which takes priority over kHeadlessSeed.
  // A variable of 0 still counts, so zero is not treated as unset.
  const Case cases[] = {
      {"nothing given", nullptr, false, kHeadlessSeed},
      {"the script's line", nullptr, true, 77},
      {"the variable", "12345", false, 12345},
      {"the variable over the script", "0", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.variable) setenv("SKEL_SEED", c.variable, 1); else unsetenv("SKEL_SEED");
    if (c.script) setenv("SKEL_SCRIPT", path.c_str(), 1); else unsetenv("SKEL_SCRIPT");
    StartHost();
    // 0xDEAD is preset so the check shows that RunSeed wrote the seed for every case.
    uint32_t seed = 0xDEAD;
    EXPECT_TRUE(RunSeed(seed));
    EXPECT_EQ(seed, c.seed);
    Stop();
  }
  unsetenv("SKEL_SEED");
  unsetenv("SKEL_SCRIPT");
  uint32_t seed = 0;
  // With no host running there is no seed, and RunSeed returns false.
  EXPECT_FALSE(RunSeed(seed)) << "no host, no seed";
}

}  // namespace
}  // namespace skel::host
