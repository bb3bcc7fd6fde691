// Writes input scripts of every kind of line as the script fuzzer's seeds.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: script_seeds DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, "script_seeds: %s: %s\n", dir.c_str(), error.message().c_str());
    return 1;
  }
  const char* const seeds[] = {
      "0   1C            # Enter pressed\n6   9C\n60  E0 48\n120 joy 0 -32768 0 0 1\n600 quit\n",
      "# a comment alone\n\n10 2a 1e aa 9e\n10 joy 32767 0 -1 5 ff\n",
      "5 quit\n",
  };
  int index = 0;
  for (const char* seed : seeds) {
    const std::string path = dir + "/seed" + std::to_string(index++) + ".txt";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out || std::fputs(seed, out) < 0) return 1;
    std::fclose(out);
  }
  return 0;
}
