// Writing the recorded input script, in the format script.h reads.
#include "host/recorder.h"

#include <cstdio>

namespace skel::host {

namespace {

// The recorder is a single module-level state, so only one recording can be open at a time.
// `joystick` remembers the last state written so that only changes produce lines, and `quit` makes
// sure at most one quit line is written.
struct RecorderState {
  std::FILE* file = nullptr;
  JoystickState joystick;  // as the script last set it
  bool quit = false;
};
RecorderState recorder;

bool SameJoystick(const JoystickState& a, const JoystickState& b) {
  if (a.present != b.present || a.buttons != b.buttons) return false;
  for (int i = 0; i < 4; ++i) {
    if (a.axes[i] != b.axes[i]) return false;
  }
  return true;
}

}  // namespace

bool OpenRecording(const std::string& path, uint32_t seed, bool demo, std::string& error) {
  // Closing first ends any earlier recording and resets the remembered joystick and quit flag. The
  // new file then starts with the comment line, the seed line and, for a demo run, the demo line.
  CloseRecording();
  recorder.file = std::fopen(path.c_str(), "w");
  if (recorder.file == nullptr) {
    error = "cannot write the recording '" + path + "' (SKEL_RECORD)";
    return false;
  }
  std::fprintf(recorder.file, "# recorded input: replay with SKEL_VIDEO=headless SKEL_SCRIPT=this file\nseed %u\n",
               seed);
  if (demo) std::fputs("demo\n", recorder.file);
  return true;
}

void CloseRecording() {
  if (recorder.file != nullptr) std::fclose(recorder.file);
  recorder = RecorderState{};
}

bool Recording() { return recorder.file != nullptr; }

void RecordPump(uint32_t tick, const uint8_t* bytes, int count, const JoystickState& joystick, bool quit) {
  if (recorder.file == nullptr) return;
  // A pump that delivered no bytes writes no key line. Otherwise the line is the tick followed by
  // each byte as two uppercase hex digits: tick 12 with bytes 0x1C and 0x9C becomes "12 1C 9C".
  if (count > 0) {
    std::fprintf(recorder.file, "%u", tick);
    for (int i = 0; i < count; ++i) std::fprintf(recorder.file, " %02X", bytes[i]);
    std::fputc('\n', recorder.file);
  }
  // A script cannot take a joystick away again: an unplugged one stays as it was.
  if (joystick.present && !SameJoystick(joystick, recorder.joystick)) {
    std::fprintf(recorder.file, "%u joy %d %d %d %d %x\n", tick, joystick.axes[0], joystick.axes[1],
                 joystick.axes[2], joystick.axes[3], joystick.buttons);
    recorder.joystick = joystick;
  }
  // The quit request stays set on later pumps, and the flag keeps it to a single line.
  if (quit && !recorder.quit) {
    std::fprintf(recorder.file, "%u quit\n", tick);
    recorder.quit = true;
  }
}

void RecordNote(const char* text) {
  if (recorder.file != nullptr) std::fprintf(recorder.file, "# %s\n", text);
}

}  // namespace skel::host
