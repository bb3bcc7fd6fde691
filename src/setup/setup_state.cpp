// The setup programs' state, its start values, where DOS names land on this
// machine, and the setup mode decided from the program's own name.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "setup/setup.h"
#include "setup/soundcfg/sound_config.h"

namespace skel {

int32_t setupMode = kSoundSetupOnly;
TextString* menuTexts[kMenuSlots] = {};
// Menu lines are counted so that 2 is the first line a cursor reaches (MoveWithin starts at 2 on
// the main menu), so every reset puts the cursor there.
int32_t menuCursor = 2;
int32_t listLast = 2;
char installPath[kInstallPathSize] = {};
int32_t pathCursor = 0;
int32_t cardIndex = 0;
int32_t cardPort = 0;
int32_t cardDma = 0;
int32_t cardIrq = 0;
const int16_t* portList = nullptr;
const int16_t* dmaList = nullptr;
const int16_t* irqList = nullptr;
int32_t autoAdvance = 0;
SetupPaths setupPaths;
uint8_t backgroundPalette[768] = {};

namespace {

// Cuts at the last slash: "/opt/skel/install" gives "/opt/skel", "/install" gives "/" rather than
// an empty string, and a bare "install" gives ".".
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

// The path starts as the default with its "~" last and pathCursor on it: "C:\SKELVARD~" is 12
// characters, so the cursor is 11, the same value EditInstallPath restores on Escape.
void ResetSetupState(const SetupVariant& variant) {
  setupVariant = &variant;
  setupMode = kSoundSetupOnly;
  for (TextString*& text : menuTexts) text = nullptr;
  menuCursor = 2;
  listLast = 2;
  std::strcpy(installPath, kDefaultInstallPath);
  pathCursor = static_cast<int32_t>(std::strlen(kDefaultInstallPath)) - 1;
  cardIndex = 0;
  cardPort = 0;
  cardDma = 0;
  cardIrq = 0;
  portList = nullptr;
  dmaList = nullptr;
  irqList = nullptr;
  autoAdvance = 0;
  soundKit = SoundKitSettings{};
  // Clearing the previous frame's bits here means a key already held when the program starts
  // counts as newly pressed on the first frame.
  ResetMenuInput();
}

// An empty SKEL_INSTALL_ROOT counts as unset; with neither variable set the base stays empty and
// is not made absolute.
void ResolveSetupPaths(const char* programPath) {
  const char* root = std::getenv("SKEL_INSTALL_ROOT");
  if (root == nullptr || root[0] == '\0') root = std::getenv("HOME");
  setupPaths.base = root != nullptr ? root : "";
  // The programs change folder: a relative root would move with them.
  std::error_code ec;
  if (!setupPaths.base.empty()) {
    const std::filesystem::path absolute = std::filesystem::absolute(setupPaths.base, ec);
    if (!ec) setupPaths.base = absolute.lexically_normal().string();
  }
  while (setupPaths.base.size() > 1 && setupPaths.base.back() == '/') setupPaths.base.pop_back();
  const char* distribution = std::getenv("SKEL_DISTRIBUTION");
  if (distribution != nullptr && distribution[0] != '\0') {
    setupPaths.distribution = distribution;
    return;
  }
  char self[4096];
  // readlink writes no terminator, so one byte is held back for it; on failure the folder comes
  // from programPath, and a null path gives ".".
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    self[n] = '\0';
    setupPaths.distribution = FolderOf(self);
  } else {
    setupPaths.distribution = FolderOf(programPath != nullptr ? programPath : "");
  }
}

int32_t DecideSetupMode(const char* programPath) {
  const char* name = programPath != nullptr ? programPath : "";
  const char* slash = std::strrchr(name, '/');
  if (slash != nullptr) name = slash + 1;
  // Only the last path part is compared, exactly, so a renamed copy of the installer runs the
  // sound set-up alone.
  if (std::strcmp(name, setupVariant->installerName) != 0) return kSoundSetupOnly;
  return ReadInstallPath() ? kInstalled : kNotInstalled;
}

}  // namespace skel
