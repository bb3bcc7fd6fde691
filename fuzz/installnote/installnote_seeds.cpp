// Writes installation notes as the setup programs leave them, and one with
// a line end, as the installation note fuzzer's seeds.
#include <cstdio>
#include <cstring>
#include <string>

#include "../seed_files.h"

int main(int argc, char** argv) {
  const std::string dir = skel::fuzz::SeedFolder(argc, argv, "installnote_seeds");
  if (dir.empty()) return 2;
  // Notes end with an odd or even byte: the fuzzer reads them as either program's.
  const char* const seeds[] = {"C:\\SKELVARD", "C:\\GAMES\\SKELVARD\\SKEL.EXE", "D:\\SKELVARD\r\n",
                               "C:\\SKELVARD\\SKEL.EXE"};
  int index = 0;
  for (const char* seed : seeds) {
    if (!skel::fuzz::WriteSeed(dir, index++, "txt", seed, std::strlen(seed))) return 1;
  }
  return 0;
}
