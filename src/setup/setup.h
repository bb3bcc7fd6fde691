// The setup programs `install` and `vortanix`: one menu system over a still
// picture that installs the game, sets up the sound card and hands over to
// the game through what it leaves on disk and its exit code. This header
// holds the programs' state (named as the menus use it) and their routines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "frontend/text.h"

namespace skel {

// ---- The two builds ----------------------------------------------------------

enum class SetupBuild { kInstall, kVortanix };

// One file of the installation: copied from the distribution folder into the
// game folder; `progress` >= 0 shows "%d Complete" afterwards, -1 nothing,
// -2 "Installation Completed". Optional files are DOS-only drivers: copied
// when the distribution has them, skipped otherwise.
struct CopyStep {
  const char* source;
  const char* destination;
  int32_t progress;
  bool optional;
};

struct SetupVariant {
  SetupBuild build;
  const char* installerName;  // the program name that means "run from the disc"
  const char* noteFile;       // the installation note, in the base folder
  bool noteNamesProgram;      // the note is "%s\SKEL.EXE", not the folder alone
  int32_t copyBufferSize;
  const CopyStep* steps;
  int stepCount;
};
extern const SetupVariant kInstallVariant;
extern const SetupVariant kVortanixVariant;
extern const SetupVariant* setupVariant;

// ---- State --------------------------------------------------------------------

enum SetupModeValue : int32_t { kSoundSetupOnly = 0, kNotInstalled = 1, kInstalled = 2 };
extern int32_t setupMode;

enum MenuNumber : int32_t {
  MainMenu = 0,
  DirectoryMenu,
  SoundCardMenu,
  CardListMenu,
  PortListMenu,
  DmaListMenu,
  IrqListMenu,
  CompleteMenu,
  InstallingMenu,
};
constexpr int32_t kLeaveExit = -1;       // exit code 0
constexpr int32_t kLeaveStartGame = -2;  // exit code 1

constexpr int kMenuSlots = 20;
extern TextString* menuTexts[kMenuSlots];
extern int32_t menuCursor;
extern int32_t listLast;

constexpr int kInstallPathSize = 200;
// The text overlay shows at most 63 characters: the path and its "~" stay within.
constexpr int kMaxPathText = kTextBufferSize - 1;
constexpr const char* kDefaultInstallPath = "C:\\SKELVARD~";
extern char installPath[kInstallPathSize];
extern int32_t pathCursor;

extern int32_t cardIndex;
extern int32_t cardPort;
extern int32_t cardDma;
extern int32_t cardIrq;
extern const int16_t* portList;
extern const int16_t* dmaList;
extern const int16_t* irqList;
extern int32_t autoAdvance;

// Menu input bits.
constexpr uint32_t kMenuUp = 1u << 0;
constexpr uint32_t kMenuDown = 1u << 1;
constexpr uint32_t kMenuLeft = 1u << 2;
constexpr uint32_t kMenuRight = 1u << 3;
constexpr uint32_t kMenuDeleteRight = 1u << 10;
constexpr uint32_t kMenuDeleteLeft = 1u << 11;
constexpr uint32_t kMenuUpAndDown = 1u << 12;
constexpr uint32_t kMenuSelect = 1u << 20;
constexpr uint32_t kMenuDeselect = 1u << 21;
extern uint32_t menuHeld;
extern uint32_t menuEdge;
extern int32_t typedKey;

// Where the DOS names land: drive C: is `base` (SKEL_INSTALL_ROOT, else
// $HOME, made absolute at start), another drive letter X: is base/X.
// `distribution` holds the files an installation copies (the folder of the
// running program unless SKEL_DISTRIBUTION names one).
struct SetupPaths {
  std::string base;
  std::string distribution;
};
extern SetupPaths setupPaths;
// Fills setupPaths from the environment and the running program's folder.
void ResolveSetupPaths(const char* programPath);

// The background picture's palette: the menus are shown in it and the shade
// table is rebuilt from it.
extern uint8_t backgroundPalette[768];

// Back to the start values of every variable above (tests; SetupMain).
void ResetSetupState(const SetupVariant& variant);

// ---- Routines -------------------------------------------------------------------

// The whole program: returns the exit code.
int SetupMain(const SetupVariant& variant, const char* programPath);

int32_t DecideSetupMode(const char* programPath);
void ReadMenuInput();
void ResetMenuInput();
int32_t RunMenu(int32_t menu);
// Menu 1's frame: the path editor's rules; returns the next menu.
int32_t EditInstallPath();
void BuildMenu(int32_t menu);
void ClearMenu();
void MoveHighlight(int32_t menu, int32_t step);
void ShowSoundCardInfo();
// One frame of the menus: background, texts, present.
void DrawMenuFrame();

// The character a scan code types, or 0.
char TypedCharacter(int32_t code);
int IsValidInstallPath(const char* text);
// What the editor lets Enter through: a valid path with a drive, a colon and
// at least one folder letter.
int IsCompleteInstallPath(const char* text);
// Extra checks for a folder name from outside (the note file or the editor):
// not empty, no control characters, no "..". 1 when safe.
int IsSafeFolderName(const char* text);
// The host folder of a DOS path ("C:\GAMES\SKELVARD"), or "" when the text
// is not a drive and folders the editor could have made.
std::string HostFolder(const char* dosPath);
std::string NoteFilePath();
// Whether `path` (relative to the current folder), with every symbolic link
// in it followed, stays inside the base folder: the only place the setup
// programs write to, bar hmiset.cfg in the sound set-up mode.
bool InsideBase(const std::string& path);

// The note's first blank-delimited word, read as ReadInstallPath reads it
// (at most kMaxInstallNoteBytes of it), into `word`: 1 when it names a folder
// an installation can have been made in.
constexpr size_t kMaxInstallNoteBytes = kInstallPathSize + 15;
int ParseInstallNote(const char* note, size_t length, char word[kInstallPathSize]);
int ReadInstallPath();
int InstallFiles();
int WriteSoundConfig();
int LoadTitleLevel();
void RebuildShadeTable(const uint8_t* palette);

void SelectCard(int32_t row, int32_t port, int32_t dma, int32_t irq);
void GetCardLists();
int AutoDetectCard();
int DetectCard(int32_t row);
void TestCard(int32_t sample);
// The first sample of sound effect 205, or -1 when the level has none.
int32_t TestSampleNumber();

}  // namespace skel
