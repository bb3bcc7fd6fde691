// Writes settings files as the programs leave them (the built-in values, a
// changed layout and volumes, a short file) as the settings fuzzer's seeds.
#include <cstdio>
#include <string>

#include "../seed_files.h"

#include "shell/keys.h"
#include "shell/screen.h"
#include "shell/settings.h"

int main(int argc, char** argv) {
  using namespace skel;
  const std::string dir = skel::fuzz::SeedFolder(argc, argv, "settings_seeds");
  if (dir.empty()) return 2;
  uint8_t bytes[3][kSettingsFileSize];
  ResetSettings();
  WriteSettingsBytes(bytes[0]);
  musicVolume = 7;
  soundVolume = 3;
  detailLevel = 2;
  userResolution = 1;
  userScreenSize = 0.6;
  keyLayout[kUserLayout][0] = 0xC8;
  keyLayout[kUserLayout][5] = 0x101;
  WriteSettingsBytes(bytes[1]);
  WriteSettingsBytes(bytes[2]);
  const size_t sizes[] = {sizeof bytes[0], sizeof bytes[1], 20};
  for (int i = 0; i < 3; ++i) {
    if (!skel::fuzz::WriteSeed(dir, i, "dat", bytes[i], sizes[i])) return 1;
  }
  return 0;
}
