// Writes settings files as the programs leave them (the built-in values, a
// changed layout and volumes, a short file) as the settings fuzzer's seeds.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "shell/keys.h"
#include "shell/screen.h"
#include "shell/settings.h"

int main(int argc, char** argv) {
  using namespace skel;
  if (argc != 2) {
    std::fprintf(stderr, "usage: settings_seeds DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, "settings_seeds: %s: %s\n", dir.c_str(), error.message().c_str());
    return 1;
  }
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
    const std::string path = dir + "/seed" + std::to_string(i) + ".dat";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out || std::fwrite(bytes[i], 1, sizes[i], out) != sizes[i]) return 1;
    std::fclose(out);
  }
  return 0;
}
