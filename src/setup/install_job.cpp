// The installation: the game folder is created and entered, the files of the
// distribution folder are copied into it through the copy buffer, and the
// note file in the base folder names it for later runs. Also reading that
// note back at start. Copies go through a temporary file renamed into place,
// so an interrupted copy never leaves a damaged program behind.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "host/host.h"
#include "setup/setup.h"
#include "shell/platform.h"

namespace skel {

namespace {

constexpr const char* kProgressFormat = "%d Complete";
constexpr const char* kCompleted = "Installation Completed";
constexpr int32_t kNoProgress = -1;
constexpr int32_t kLastStep = -2;
constexpr const char* kGameProgram = "\\SKEL.EXE";

void ShowProgress(int32_t progress) {
  if (progress == kNoProgress) return;
  char text[32];
  if (progress == kLastStep) {
    std::snprintf(text, sizeof text, "%s", kCompleted);
  } else {
    std::snprintf(text, sizeof text, kProgressFormat, progress);
  }
  TextChange(menuTexts[2], text);
  DrawMenuFrame();
}

[[noreturn]] void CopyFailed(const std::string& name, int reason) {
  PlatformError("File '%s': %s", name.c_str(), std::strerror(reason));
}

// Source to destination through `buffer`; any failure ends the program with
// the file's name and the system's reason, leaving earlier copies in place.
void CopyFile(const std::string& source, const std::string& destination, uint8_t* buffer,
              int32_t capacity) {
  FILE* in = std::fopen(source.c_str(), "rb");
  if (in == nullptr) PlatformError("Cannot find file '%s': %s", source.c_str(), std::strerror(errno));
  struct stat info {};
  if (fstat(fileno(in), &info) != 0 || !S_ISREG(info.st_mode)) {
    std::fclose(in);
    CopyFailed(source, EISDIR);
  }
  const std::string temporary = destination + ".part";
  // Made afresh ("x": never through a link someone left under that name).
  unlink(temporary.c_str());
  FILE* out = std::fopen(temporary.c_str(), "wbx");
  if (out == nullptr) {
    const int reason = errno;
    std::fclose(in);
    CopyFailed(destination, reason);
  }
  for (;;) {
    const size_t got = std::fread(buffer, 1, static_cast<size_t>(capacity), in);
    if (got > 0 && std::fwrite(buffer, 1, got, out) != got) {
      const int reason = errno;
      std::fclose(in);
      std::fclose(out);
      std::remove(temporary.c_str());
      CopyFailed(destination, reason);
    }
    if (got < static_cast<size_t>(capacity)) break;
  }
  const bool readFailed = std::ferror(in) != 0;
  std::fclose(in);
  const bool writeFailed = std::fclose(out) != 0;
  if (readFailed || writeFailed) {
    std::remove(temporary.c_str());
    CopyFailed(readFailed ? source : destination, EIO);
  }
  chmod(temporary.c_str(), info.st_mode & 07777);
  if (std::rename(temporary.c_str(), destination.c_str()) != 0) {
    const int reason = errno;
    std::remove(temporary.c_str());
    CopyFailed(destination, reason);
  }
}

bool Exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

void WriteNote(const char* folder) {
  char note[kInstallPathSize + 16];
  std::snprintf(note, sizeof note, "%s%s", folder, setupVariant->noteNamesProgram ? kGameProgram : "");
  const std::string path = NoteFilePath();
  if (!InsideBase(path) || !host::WriteFileAtomic(path, note, std::strlen(note))) {
    std::fprintf(stderr, "Cannot write the installation note %s\n", path.c_str());
  }
}

// Every file the steps write, checked before the first is copied.
bool StepsStayInsideBase() {
  for (int i = 0; i < setupVariant->stepCount; ++i) {
    const char* destination = setupVariant->steps[i].destination;
    if (!InsideBase(destination)) {
      std::fprintf(stderr, "%s leads outside %s: nothing is copied\n", destination, setupPaths.base.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

int InstallFiles() {
  char* mark = std::strchr(installPath, '~');
  if (mark != nullptr) std::memmove(mark, mark + 1, std::strlen(mark));
  // Drive C:'s folder first: a failed installation leaves the program there,
  // not where it was started, and hmiset.cfg is written to the current folder.
  if (setupPaths.base.empty() || chdir(setupPaths.base.c_str()) != 0) return 0;
  const std::string folder = HostFolder(installPath);
  if (folder.empty()) return 0;
  if (!InsideBase(folder)) {
    std::fprintf(stderr, "%s leads outside %s\n", folder.c_str(), setupPaths.base.c_str());
    return 0;
  }
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  if (chdir(folder.c_str()) != 0 || !StepsStayInsideBase()) return 0;
  ShowProgress(0);
  // Freed on every way out, the fatal exit of a missing file included.
  const std::unique_ptr<uint8_t, decltype(&std::free)> buffer(
      static_cast<uint8_t*>(std::malloc(static_cast<size_t>(setupVariant->copyBufferSize))), &std::free);
  if (buffer == nullptr) return 0;
  for (int i = 0; i < setupVariant->stepCount; ++i) {
    const CopyStep& step = setupVariant->steps[i];
    const std::string source = setupPaths.distribution + "/" + step.source;
    if (!(step.optional && !Exists(source))) {
      const std::filesystem::path parent = std::filesystem::path(step.destination).parent_path();
      if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
      CopyFile(source, step.destination, buffer.get(), setupVariant->copyBufferSize);
    }
    ShowProgress(step.progress);
  }
  WriteNote(installPath);
  return 1;
}

int ParseInstallNote(const char* note, size_t length, char word[kInstallPathSize]) {
  char text[kMaxInstallNoteBytes + 1];
  if (length > kMaxInstallNoteBytes) length = kMaxInstallNoteBytes;
  if (length > 0) std::memcpy(text, note, length);
  text[length] = '\0';
  // One blank-delimited word.
  const size_t start = std::strspn(text, " \t\r\n");
  const size_t span = std::strcspn(text + start, " \t\r\n");
  if (span == 0 || span >= kInstallPathSize) return 0;
  std::memcpy(word, text + start, span);
  word[span] = '\0';
  if (setupVariant->noteNamesProgram) {
    // The note names the game program: its folder is what matters.
    char* slash = std::strrchr(word, '\\');
    if (slash == nullptr) return 0;
    *slash = '\0';
  }
  return HostFolder(word).empty() ? 0 : 1;
}

int ReadInstallPath() {
  const std::string notePath = NoteFilePath();
  if (notePath.empty()) return 0;
  FILE* file = std::fopen(notePath.c_str(), "rb");
  if (file == nullptr) return 0;
  char text[kMaxInstallNoteBytes];
  const size_t length = std::fread(text, 1, sizeof text, file);
  std::fclose(file);
  char word[kInstallPathSize];
  if (!ParseInstallNote(text, length, word)) return 0;
  if (chdir(HostFolder(word).c_str()) != 0) return 0;
  std::strcpy(installPath, word);
  return 1;
}

}  // namespace skel
