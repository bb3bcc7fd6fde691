// Writes configuration files as the setup program leaves them (a card with
// every setting, one without IRQ, no card) and a BLASTER-style line, as the
// sound configuration fuzzer's starting corpus.
#include <cstdio>
#include <string>

#include "../seed_files.h"

#include "setup/soundcfg/sound_cards.h"
#include "setup/soundcfg/sound_config.h"

int main(int argc, char** argv) {
  using namespace skel;
  const std::string dir = skel::fuzz::SeedFolder(argc, argv, "soundcfg_seeds");
  if (dir.empty()) return 2;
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
    if (!skel::fuzz::WriteSeed(dir, index++, "cfg", text, n)) return 1;
  }
  const std::string path = dir + "/blaster.txt";
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return 1;
  std::fputs("A220 I7 D1 H5 T6", out);
  std::fclose(out);
  return 0;
}
