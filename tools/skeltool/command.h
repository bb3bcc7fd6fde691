// The subcommands of skeltool register themselves here: each lives in its own
// cmd_<name>.cpp and adds one row with SKELTOOL_COMMAND.
#pragma once

namespace skeltool {

using CommandMain = int (*)(int argc, char** argv);  // argv[0] is the subcommand name

struct Command {
  const char* name;
  const char* usage;    // arguments, e.g. "LEVEL OUT.png [--size WxH]"
  const char* summary;  // one line for --help
  CommandMain run;
};

bool RegisterCommand(const Command& command);

}  // namespace skeltool

#define SKELTOOL_COMMAND(ident, ...) \
  static const bool ident##_registered = ::skeltool::RegisterCommand(::skeltool::Command{__VA_ARGS__})
