// Writes installation notes as the setup programs leave them, and one with
// a line end, as the installation note fuzzer's seeds.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: installnote_seeds DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, "installnote_seeds: %s: %s\n", dir.c_str(), error.message().c_str());
    return 1;
  }
  // Notes end with an odd or even byte: the fuzzer reads them as either program's.
  const char* const seeds[] = {"C:\\SKELVARD", "C:\\GAMES\\SKELVARD\\SKEL.EXE", "D:\\SKELVARD\r\n",
                               "C:\\SKELVARD\\SKEL.EXE"};
  int index = 0;
  for (const char* seed : seeds) {
    const std::string path = dir + "/seed" + std::to_string(index++) + ".txt";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out || std::fputs(seed, out) < 0) return 1;
    std::fclose(out);
  }
  return 0;
}
