// hmiset.cfg: the exact text the writer leaves, reading it back for every
// card, damaged files falling back to no card with a reason, and the BLASTER
// variable.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "setup/setup.h"
#include "setup/soundcfg/sound_cards.h"
#include "setup/soundcfg/sound_config.h"
#include "support/scratch.h"

namespace skel {
namespace {

// Looks up row `row` of kSoundCards and formats its settings with the given values. It passes
// whether the card has port, DMA and IRQ lists, so a card without a list gets that field's none
// value instead of the number passed. The string keeps exactly the `n` bytes reported.
std::string Format(int row, int32_t port, int32_t dma, int32_t irq) {
  const SoundCard& card = kSoundCards[row];
  char text[kMaxSoundConfigBytes];
  const size_t n = FormatSoundConfig(text, sizeof text, card.name, card.deviceId, port, dma, irq,
                                     card.ports != nullptr, card.dmas != nullptr, card.irqs != nullptr);
  return std::string(text, n);
}

// Row 3 with port 0x220, DMA 1 and IRQ 5 gives the digital section followed by a MIDI section with
// no device. Ports and identifiers are written as lower-case hexadecimal, IRQ and DMA as decimal.
TEST(SoundConfig, WriterLeavesTheTwelveLines) {
  EXPECT_EQ(Format(3, 0x220, 1, 5),
            "\n[DIGITAL]\n"
            "DeviceName  = Sound Blaster 16/AWE32\n"
            "DeviceIRQ   = 5\n"
            "DeviceDMA   = 1\n"
            "DevicePort  = 0x220\n"
            "DeviceID    = 0xe016\n"
            "\n[MIDI]\n"
            "DeviceName  = No MIDI Device\n"
            "DevicePort  = 0xffffffff\n"
            "DeviceID    = 0xffffffff\n");
}

// Row 4 has no IRQ list, so its IRQ is written as -1 although 9 was passed, while its DMA 3 stays.
// Row 0 has no lists at all, so every field takes its none value: IRQ and DMA -1, port and
// identifier 0xffffffff.
TEST(SoundConfig, MissingListsWriteTheNoneValues) {
  const std::string scape = Format(4, 0x330, 3, 9);
  EXPECT_NE(scape.find("DeviceIRQ   = -1\n"), std::string::npos);
  EXPECT_NE(scape.find("DeviceDMA   = 3\n"), std::string::npos);
  const std::string none = Format(0, 0x220, 1, 5);
  EXPECT_NE(none.find("DeviceName  = No Sound Card\nDeviceIRQ   = -1\nDeviceDMA   = -1\n"
                      "DevicePort  = 0xffffffff\nDeviceID    = 0xffffffff\n"),
            std::string::npos);
}

// Twenty bytes cannot hold the text, so the writer returns 0 rather than a cut-short file.
TEST(SoundConfig, TooSmallABufferWritesNothing) {
  char text[20];
  EXPECT_EQ(FormatSoundConfig(text, sizeof text, "Sound Blaster", 0xE000, 0x220, 1, 5, true, true, true), 0u);
}

// Round trip for every row: take the first port and DMA and the last IRQ of the card's lists, or 0
// where a list is absent. Then check that parsing gives back the same values, with -1 for each
// absent list.
TEST(SoundConfig, EveryCardReadsBackAsWritten) {
  for (int row = 0; row < kCardRows; ++row) {
    SCOPED_TRACE(kSoundCards[row].name);
    const SoundCard& card = kSoundCards[row];
    const int32_t port = card.ports ? card.ports[0] : 0;
    const int32_t dma = card.dmas ? card.dmas[0] : 0;
    const int32_t irq = card.irqs ? card.irqs[ListLength(card.irqs) - 1] : 0;
    const std::string text = Format(row, port, dma, irq);
    SoundKitSettings read;
    char message[kSoundConfigMessageSize];
    // On failure, the parser's reason in `message` is printed with the assertion.
    ASSERT_EQ(ParseSoundConfig(text.data(), text.size(), read, message), SoundConfigResult::kRead) << message;
    EXPECT_EQ(read.deviceId, card.deviceId);
    EXPECT_EQ(read.port, card.ports ? port : -1);
    EXPECT_EQ(read.dma, card.dmas ? dma : -1);
    EXPECT_EQ(read.irq, card.irqs ? irq : -1);
  }
}

// CRLF line ends and spaces around '=' are accepted. The port is read after the identifier, but
// DeviceDMA is absent, so the DeviceIRQ line that follows is never reached. Both fields stay 0,
// and the result is still kRead.
TEST(SoundConfig, ReadingStopsAtTheFirstMissingKey) {
  const char kText[] = "[DIGITAL]\r\nDeviceID = 0xe001\r\nDevicePort = 0x240\r\nDeviceIRQ = 7\r\n";
  SoundKitSettings read;
  char message[kSoundConfigMessageSize];
  ASSERT_EQ(ParseSoundConfig(kText, std::strlen(kText), read, message), SoundConfigResult::kRead);
  EXPECT_EQ(read.deviceId, 0xE001);
  EXPECT_EQ(read.port, 0x240);
  EXPECT_EQ(read.dma, 0);  // missing: the IRQ after it is not read either
  EXPECT_EQ(read.irq, 0);
}

// The DeviceID under [MIDI] is ignored; only keys after [DIGITAL] fill the settings.
TEST(SoundConfig, OnlyTheDigitalSectionCounts) {
  const char kText[] = "[MIDI]\nDeviceID = 0xe000\n[DIGITAL]\nDeviceID = 0xe024\nDevicePort = 0x260\n";
  SoundKitSettings read;
  char message[kSoundConfigMessageSize];
  ASSERT_EQ(ParseSoundConfig(kText, std::strlen(kText), read, message), SoundConfigResult::kRead);
  EXPECT_EQ(read.deviceId, 0xE024);
  EXPECT_EQ(read.port, 0x260);
}

TEST(SoundConfig, DamagedFilesGiveNoCardAndAReason) {
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  };
  // In the decimal case, "DeviceID = -1" is accepted and the failure named is DevicePort. The
  // binary case is built with an explicit length of 28 so the NUL and the bytes after it stay in
  // the text.
  const Case kCases[] = {
      {"empty file", "", "no [DIGITAL] section"},
      {"cut before the section", "\n[DIGI", "no [DIGITAL] section"},
      {"binary bytes", std::string("[DIGITAL]\nDeviceID = 0xe016\0\x01\x02", 28), "not a text file"},
      {"identifier of no card", "[DIGITAL]\nDeviceID = 0x1234\n", "DeviceID = 0x1234"},
      {"identifier not a number", "[DIGITAL]\nDeviceID = loud\n", "DeviceID = loud"},
      {"port past 16 bits", "[DIGITAL]\nDeviceID = 0xe016\nDevicePort = 0x12345\n", "DevicePort"},
      {"DMA channel 9", "[DIGITAL]\nDeviceID = 0xe016\nDevicePort = 0x220\nDeviceDMA = 9\n", "DeviceDMA"},
      {"IRQ 99", "[DIGITAL]\nDeviceID=0xe016\nDevicePort=0x220\nDeviceDMA=1\nDeviceIRQ=99\n", "DeviceIRQ"},
      {"IRQ with junk after it", "[DIGITAL]\nDeviceID=0xe016\nDevicePort=0x220\nDeviceDMA=1\nDeviceIRQ=5x\n",
       "DeviceIRQ"},
      {"hexadecimal too long", "[DIGITAL]\nDeviceID = 0x1ffffffff\n", "DeviceID"},
      {"decimal past 32 bits", "[DIGITAL]\nDeviceID = -1\nDevicePort = 99999999999\n", "DevicePort"},
      {"empty value", "[DIGITAL]\nDeviceID =\n", "DeviceID"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // The settings start non-empty so the check below proves that a damaged file resets the
    // identifier to kNoDevice and the port to 0.
    SoundKitSettings read{0xE016, 1, 2, 3};
    char message[kSoundConfigMessageSize];
    EXPECT_EQ(ParseSoundConfig(c.text.data(), c.text.size(), read, message), SoundConfigResult::kDamaged);
    EXPECT_EQ(read.deviceId, kNoDevice);
    EXPECT_EQ(read.port, 0);
    EXPECT_NE(std::string(message).find(c.reason), std::string::npos) << message;
  }
}

TEST(SoundConfig, BlasterValueSetsTheSoundBlaster16) {
  SoundKitSettings kit;
  ASSERT_TRUE(ParseBlasterValue("A220 I7 D1 H5 T6", kit));
  EXPECT_EQ(kit.deviceId, 0xE016);
  EXPECT_EQ(kit.port, 0x220);
  EXPECT_EQ(kit.irq, 7);
  EXPECT_EQ(kit.dma, 1);
  // Out of order: what does not parse keeps its value.
  SoundKitSettings partial{kNoDevice, 0x240, 3, 10};
  // Only A260 takes effect here: the IRQ stays 10 and the DMA stays 3 despite "D1 I5".
  ASSERT_TRUE(ParseBlasterValue("A260 D1 I5", partial));
  EXPECT_EQ(partial.port, 0x260);
  EXPECT_EQ(partial.irq, 10);
  EXPECT_EQ(partial.dma, 3);
  // A null value returns false.
  EXPECT_FALSE(ParseBlasterValue(nullptr, partial));
}

// Runs ReadSoundConfig in a scratch folder holding `text` as hmiset.cfg
// (none when null); returns what stderr said.
std::string ReadConfigIn(const std::filesystem::path& dir, const char* text, SoundConfigResult& result) {
  // ReadSoundConfig reads from the current folder, so the folder is switched and restored around
  // the call. A null `text` writes nothing, and a file left by an earlier call in the same folder
  // is then read again.
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  if (text != nullptr) std::ofstream(dir / kSoundConfigFile, std::ios::binary) << text;
  ::testing::internal::CaptureStderr();
  result = ReadSoundConfig();
  const std::string said = ::testing::internal::GetCapturedStderr();
  std::filesystem::current_path(previous);
  return said;
}

// With no file, the result is kMissing but BLASTER still fills soundKit; without BLASTER, there is
// no card.
TEST(SoundConfig, StartReadsTheFileOrTheBlasterVariable) {
  const std::filesystem::path dir = test::TestScratchDir();
  SoundConfigResult result;
  setenv("BLASTER", "A220 I7 D1 H5 T6", 1);
  ReadConfigIn(dir, nullptr, result);
  EXPECT_EQ(result, SoundConfigResult::kMissing);
  EXPECT_EQ(soundKit.deviceId, 0xE016);
  EXPECT_EQ(soundKit.irq, 7);
  unsetenv("BLASTER");
  ReadConfigIn(dir, nullptr, result);
  EXPECT_EQ(soundKit.deviceId, kNoDevice);

  // A file ending in a key with no '=' counts as incomplete, not damaged: kRead, nothing on
  // stderr, and the identifier already read kept. This differs from "DeviceID =" with an empty
  // value, which is damaged.
  const std::string damaged = ReadConfigIn(dir, "[DIGITAL]\nDeviceID = 0xe016\nDeviceDMA", result);
  EXPECT_EQ(result, SoundConfigResult::kRead);  // incomplete is not damage
  EXPECT_TRUE(damaged.empty());
  EXPECT_EQ(soundKit.deviceId, 0xE016);

  const std::string said = ReadConfigIn(dir, "[DIGITAL]\nDeviceID = 0xe016\nDevicePort = soon\n", result);
  EXPECT_EQ(result, SoundConfigResult::kDamaged);
  EXPECT_EQ(soundKit.deviceId, kNoDevice);
  EXPECT_NE(said.find("no sound card assumed"), std::string::npos) << said;

  // A file of only newlines, 10 bytes over kMaxSoundConfigBytes, is damaged by its size alone.
  const std::string huge(kMaxSoundConfigBytes + 10, '\n');
  ReadConfigIn(dir, huge.c_str(), result);
  EXPECT_EQ(result, SoundConfigResult::kDamaged);
  std::filesystem::remove_all(dir);
}

// Unlike ReadSoundConfig, ReadGameSoundConfig does not fall back to BLASTER. It returns 1 only for
// a file naming a card, and 0 for no file, identifier 0xffffffff or a damaged file.
TEST(SoundConfig, TheGamesReadTheFileAlone) {
  const std::filesystem::path dir = test::TestScratchDir();
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  setenv("BLASTER", "A220 I7 D1", 1);
  EXPECT_EQ(ReadGameSoundConfig(), 0);  // no file: no sound, whatever BLASTER says
  EXPECT_EQ(soundKit.deviceId, kNoDevice);
  unsetenv("BLASTER");
  struct Case {
    const char* name;
    const char* text;
    int sound;
  };
  const Case kCases[] = {
      {"a card", "[DIGITAL]\nDeviceID = 0xe016\nDevicePort = 0x220\nDeviceDMA = 1\nDeviceIRQ = 5\n", 1},
      {"no card", "[DIGITAL]\nDeviceID = 0xffffffff\n", 0},
      {"damaged", "[DIGITAL]\nDeviceID = 0xe016\nDeviceDMA\n= 1\nDevicePort = 0x2200000\n", 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case truncates and rewrites the file. Stderr is captured only to keep the damaged
    // case's message out of the test output.
    std::ofstream(dir / kSoundConfigFile, std::ios::binary) << c.text;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ReadGameSoundConfig(), c.sound);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(soundKit.deviceId, c.sound ? 0xE016 : kNoDevice);
  }
  // The last case is the damaged one, so this checks that its port 0x2200000 was not kept.
  EXPECT_EQ(soundKit.port, 0);  // the damaged file left nothing behind
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(dir);
}

// An "old" file is already present, and the card globals are set to row 3 with port 0x220, DMA 1
// and IRQ 5 before writing. Reading back through ReadSoundConfig must give the same values.
TEST(SoundConfig, WriteSoundConfigReplacesTheFileInTheCurrentFolder) {
  const std::filesystem::path dir = test::TestScratchDir();
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  ResetSetupState(kInstallVariant);
  std::ofstream(dir / kSoundConfigFile) << "old";
  cardIndex = 3;
  SelectCard(3, 0x220, 1, 5);
  cardPort = 0x220;
  cardDma = 1;
  cardIrq = 5;
  EXPECT_EQ(WriteSoundConfig(), 1);
  SoundConfigResult result;
  ReadConfigIn(dir, nullptr, result);
  EXPECT_EQ(result, SoundConfigResult::kRead);
  EXPECT_EQ(soundKit.deviceId, 0xE016);
  EXPECT_EQ(soundKit.port, 0x220);
  EXPECT_EQ(soundKit.dma, 1);
  EXPECT_EQ(soundKit.irq, 5);
  // Only the one file is left: the temporary one was renamed over the old.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace skel
