// Writes input scripts of every kind of line as the script fuzzer's seeds.
#include <cstdio>
#include <cstring>
#include <string>

#include "../seed_files.h"

int main(int argc, char** argv) {
  const std::string dir = skel::fuzz::SeedFolder(argc, argv, "script_seeds");
  if (dir.empty()) return 2;
  const char* const seeds[] = {
      "0   1C            # Enter pressed\n6   9C\n60  E0 48\n120 joy 0 -32768 0 0 1\n600 quit\n",
      "# a comment alone\n\n10 2a 1e aa 9e\n10 joy 32767 0 -1 5 ff\n",
      "5 quit\n",
      "seed 4294967295\n0 1C\n4 9C\n",
  };
  int index = 0;
  for (const char* seed : seeds) {
    if (!skel::fuzz::WriteSeed(dir, index++, "txt", seed, std::strlen(seed))) return 1;
  }
  return 0;
}
