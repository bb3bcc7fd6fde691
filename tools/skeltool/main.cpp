// skeltool: one command for players, modders and us. Each subcommand is a row
// registered from its own file; this file only dispatches and prints help.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "skeltool/command.h"

namespace skeltool {
namespace {

std::vector<Command>& Commands() {
  static std::vector<Command> commands;
  return commands;
}

void PrintHelp(FILE* out) {
  std::fprintf(out, "usage: skeltool COMMAND [ARGS]\n\ncommands:\n");
  auto commands = Commands();
  std::sort(commands.begin(), commands.end(),
            [](const Command& a, const Command& b) { return std::strcmp(a.name, b.name) < 0; });
  for (const Command& c : commands) {
    std::fprintf(out, "  %-8s %s\n           %s\n", c.name, c.usage, c.summary);
  }
}

}  // namespace

bool RegisterCommand(const Command& command) {
  Commands().push_back(command);
  return true;
}

}  // namespace skeltool

int main(int argc, char** argv) {
  using namespace skeltool;
  if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h") ||
      !std::strcmp(argv[1], "help")) {
    PrintHelp(argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  for (const Command& c : Commands()) {
    if (!std::strcmp(c.name, argv[1])) return c.run(argc - 1, argv + 1);
  }
  std::fprintf(stderr, "skeltool: unknown command '%s' (see skeltool --help)\n", argv[1]);
  return 2;
}
