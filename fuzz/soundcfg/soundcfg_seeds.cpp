// Writes configuration files as the setup program leaves them (a card with
// every setting, one without IRQ, no card) and a BLASTER-style line, as the
// sound configuration fuzzer's starting corpus.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "setup/soundcfg/sound_cards.h"
#include "setup/soundcfg/sound_config.h"

int main(int argc, char** argv) {
  using namespace skel;
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundcfg_seeds DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, "soundcfg_seeds: %s: %s\n", dir.c_str(), error.message().c_str());
    return 1;
  }
  struct Seed {
    int row;
    int32_t port, dma, irq;
  };
  const Seed kSeeds[] = {{3, 0x220, 1, 5}, {4, 0x330, 3, 0}, {0, 0, 0, 0}, {7, 0x260, 7, 15}};
  int index = 0;
  for (const Seed& s : kSeeds) {
    const SoundCard& card = kSoundCards[s.row];
    char text[kMaxSoundConfigBytes];
    const size_t n = FormatSoundConfig(text, sizeof text, card.name, card.deviceId, s.port, s.dma, s.irq,
                                       card.ports != nullptr, card.dmas != nullptr, card.irqs != nullptr);
    const std::string path = dir + "/seed" + std::to_string(index++) + ".cfg";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out || std::fwrite(text, 1, n, out) != n) return 1;
    std::fclose(out);
  }
  const std::string path = dir + "/blaster.txt";
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return 1;
  std::fputs("A220 I7 D1 H5 T6", out);
  std::fclose(out);
  return 0;
}
