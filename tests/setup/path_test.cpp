// The installation path: what the editor accepts, how typing, moving and
// deleting change it, and where a DOS path lands on this machine.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "setup/setup.h"

namespace skel {
namespace {

TEST(InstallPath, ValidityTable) {
  struct Case {
    const char* text;
    int valid;
  };
  // The checker also accepts prefixes of a path: empty, "C", "C:" and "C:\" all pass. The '~'
  // cursor mark is ignored wherever it stands. Each folder name must be one to eight upper-case
  // letters. Digits, lower case, "..", and a colon after the drive all fail.
  const Case kCases[] = {
      {"", 1},
      {"C", 1},
      {"C:", 1},
      {"C:\\", 1},
      {"C:\\SKELVARD~", 1},
      {"~C:\\SKELVARD", 1},
      {"C:\\GAMES\\SKELVARD", 1},
      {"C:\\ABCDEFGH", 1},
      {"C:\\ABCDEFGHI", 0},  // a ninth letter
      {"C:\\SKELVARD1", 0},  // digits can be typed but never pass
      {"1:", 0},
      {"CC", 0},
      {"C\\", 0},
      {"C:SKEL", 0},
      {"C:\\skel", 0},
      {"C:\\..", 0},
      {"C:\\A:B", 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsValidInstallPath(c.text), c.valid);
  }
}

// A null or empty name is refused. So are names with control characters (newline, DEL) and names
// with a ".." component.
TEST(InstallPath, SafeFolderNames) {
  EXPECT_EQ(IsSafeFolderName("C:\\SKELVARD"), 1);
  EXPECT_EQ(IsSafeFolderName(""), 0);
  EXPECT_EQ(IsSafeFolderName(nullptr), 0);
  EXPECT_EQ(IsSafeFolderName("C:\\A\nB"), 0);
  EXPECT_EQ(IsSafeFolderName("C:\\A\x7F"), 0);
  EXPECT_EQ(IsSafeFolderName("C:\\..\\ETC"), 0);
}

// Drive C maps directly onto the base folder, and any other drive becomes a subfolder named by its
// letter. The cursor mark is dropped, and trailing or doubled backslashes vanish. An empty result
// means the path names no folder, is not valid, or no base folder is known.
TEST(InstallPath, HostFolders) {
  setupPaths.base = "/base";
  EXPECT_EQ(HostFolder("C:\\SKELVARD"), "/base/SKELVARD");
  EXPECT_EQ(HostFolder("C:\\GAMES\\SKELVARD~"), "/base/GAMES/SKELVARD");
  EXPECT_EQ(HostFolder("D:\\GAMES\\"), "/base/D/GAMES");
  EXPECT_EQ(HostFolder("C:\\\\X"), "/base/X");
  EXPECT_EQ(HostFolder("C:"), "");       // no folder of its own
  EXPECT_EQ(HostFolder("C:\\"), "");
  EXPECT_EQ(HostFolder("C"), "");
  EXPECT_EQ(HostFolder(""), "");
  EXPECT_EQ(HostFolder("C:\\SKEL1"), "");
  EXPECT_EQ(HostFolder("C:\\..\\ETC"), "");
  EXPECT_EQ(HostFolder("/etc"), "");
  setupPaths.base.clear();
  EXPECT_EQ(HostFolder("C:\\SKELVARD"), "");  // no base folder known
}

TEST(InstallPath, NotesAsEitherProgramReadsThem) {
  setupPaths.base = "/base";
  struct Case {
    const SetupVariant* variant;
    const char* note;
    int taken;
    const char* word;
  };
  // The default build skips leading spaces and takes the first word up to the line end. A drive
  // alone or an empty note is refused. The earlier build needs the note to end in the program
  // file, and it returns only the folder before it.
  const Case cases[] = {
      {&kInstallVariant, "C:\\SKELVARD", 1, "C:\\SKELVARD"},
      {&kInstallVariant, "  C:\\GAMES\\SKELVARD\r\nrest", 1, "C:\\GAMES\\SKELVARD"},
      {&kInstallVariant, "C:", 0, ""},
      {&kInstallVariant, "", 0, ""},
      {&kVortanixVariant, "C:\\SKELVARD\\SKEL.EXE", 1, "C:\\SKELVARD"},
      {&kVortanixVariant, "C:\\SKELVARD", 0, ""},  // names no program
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    ResetSetupState(*c.variant);
    char word[kInstallPathSize] = {};
    EXPECT_EQ(ParseInstallNote(c.note, std::strlen(c.note), word), c.taken);
    if (c.taken) {
      EXPECT_STREQ(word, c.word);
    }
  }
  // Only the first bytes count, as ReadInstallPath reads no more.
  ResetSetupState(kInstallVariant);
  // The path is followed by kMaxInstallNoteBytes spaces, so the closing "X" lies past the limit
  // and is never seen. The note still parses as C:\SKELVARD.
  const std::string longNote = "C:\\SKELVARD" + std::string(kMaxInstallNoteBytes, ' ') + "X";
  char word[kInstallPathSize] = {};
  EXPECT_EQ(ParseInstallNote(longNote.c_str(), longNote.size(), word), 1);
  setupPaths.base.clear();
}

class PathEditor : public ::testing::Test {
 protected:
  // Each test starts on the path editor with the default "C:\SKELVARD~". The cursor is 11, which
  // is where the '~' mark sits.
  void SetUp() override {
    ResetSetupState(kInstallVariant);
    TextRemoveAll();
    setupMode = kNotInstalled;
    BuildMenu(DirectoryMenu);
  }
  void TearDown() override {
    ClearMenu();
    TextRemoveAll();
  }
  // One frame with these edge bits and typed key; returns the next menu.
  int32_t Frame(uint32_t edge, int32_t key = 0) {
    menuEdge = edge;
    typedKey = key;
    return RunMenu(DirectoryMenu);
  }
  // Types the characters of `text` through their scan codes.
  void Type(const char* text) {
    for (const char* p = text; *p != '\0'; ++p) {
      int32_t code = 0;
      for (int c = 1; c < 256 && code == 0; ++c) {
        if (TypedCharacter(c) == *p) code = c;
      }
      ASSERT_NE(code, 0) << *p;
      Frame(0, code);
    }
  }
  // Slot 2 shows the path with its cursor mark.
  std::string Shown() const { return menuTexts[2] ? menuTexts[2]->text : ""; }
};

TEST_F(PathEditor, TypingTableMapsTheKeysItNames) {
  // Two different codes give '0'. Codes with no character, and codes out of range such as 211, 212
  // and -1, give 0.
  EXPECT_EQ(TypedCharacter(0x02), '1');
  EXPECT_EQ(TypedCharacter(0x0B), '0');
  EXPECT_EQ(TypedCharacter(0x10), 'Q');
  EXPECT_EQ(TypedCharacter(0x27), ':');
  EXPECT_EQ(TypedCharacter(0x32), 'M');
  EXPECT_EQ(TypedCharacter(0xB5), '\\');
  EXPECT_EQ(TypedCharacter(0x52), '0');
  EXPECT_EQ(TypedCharacter(0x1C), 0);
  EXPECT_EQ(TypedCharacter(211), 0);
  EXPECT_EQ(TypedCharacter(212), 0);
  EXPECT_EQ(TypedCharacter(-1), 0);
}

TEST_F(PathEditor, DigitsAndNinthLettersChangeNothing) {
  // Typing is refused whenever the result would fail the checker, so a digit or a ninth letter
  // changes nothing. After "\ABCDEFGHI", the backslash and eight letters are taken and the "I" is
  // not, so the cursor goes from 11 to 20.
  EXPECT_EQ(Frame(0, 0x02), DirectoryMenu);  // "1"
  EXPECT_STREQ(installPath, "C:\\SKELVARD~");
  EXPECT_EQ(pathCursor, 11);
  Type("X");  // "SKELVARD" has eight letters already
  EXPECT_STREQ(installPath, "C:\\SKELVARD~");
  EXPECT_EQ(pathCursor, 11);
  Type("\\ABCDEFGHI");
  EXPECT_STREQ(installPath, "C:\\SKELVARD\\ABCDEFGH~");
  EXPECT_EQ(pathCursor, 20);
  EXPECT_EQ(Shown(), "C:\\SKELVARD\\ABCDEFGH~");
}

TEST_F(PathEditor, ATwoLevelPathCanBeTypedFromScratch) {
  // Eleven deletes remove every character left of the cursor. A twelfth has nothing left to
  // remove.
  for (int i = 0; i < 11; ++i) Frame(kMenuDeleteLeft);
  EXPECT_STREQ(installPath, "~");
  Frame(kMenuDeleteLeft);  // nothing left to delete
  EXPECT_STREQ(installPath, "~");
  Type("C:\\GAMES\\SKELVARD");
  EXPECT_STREQ(installPath, "C:\\GAMES\\SKELVARD~");
  EXPECT_EQ(Shown(), "C:\\GAMES\\SKELVARD~");
}

TEST_F(PathEditor, CursorMovesAndDeletes) {
  // Moving the cursor moves the '~' mark through the text. Delete-right removes the character
  // after the mark, and delete-left removes the one before it and steps the cursor back. Neither
  // moves past either end.
  Frame(kMenuLeft);
  Frame(kMenuLeft);
  EXPECT_STREQ(installPath, "C:\\SKELVA~RD");
  EXPECT_EQ(pathCursor, 9);
  Frame(kMenuDeleteRight);
  EXPECT_STREQ(installPath, "C:\\SKELVA~D");
  Frame(kMenuDeleteLeft);
  EXPECT_STREQ(installPath, "C:\\SKELV~D");
  EXPECT_EQ(pathCursor, 8);
  Frame(kMenuRight);
  Frame(kMenuRight);  // already at the end
  EXPECT_STREQ(installPath, "C:\\SKELVD~");
  Frame(kMenuDeleteRight);
  EXPECT_STREQ(installPath, "C:\\SKELVD~");
  for (int i = 0; i < 20; ++i) Frame(kMenuLeft);
  EXPECT_STREQ(installPath, "~C:\\SKELVD");
  EXPECT_EQ(pathCursor, 0);
  Type("D");  // "DC:..." is not a path
  EXPECT_STREQ(installPath, "~C:\\SKELVD");
}

TEST_F(PathEditor, PathStaysWithinOneText) {
  // Up to 270 characters are typed. The length stops at kMaxPathText while the path stays valid
  // and is shown whole.
  for (int i = 0; i < 30; ++i) Type("\\ABCDEFGH");
  EXPECT_LE(std::strlen(installPath), static_cast<size_t>(kMaxPathText));
  EXPECT_EQ(IsValidInstallPath(installPath), 1);
  EXPECT_EQ(Shown(), installPath);
}

TEST_F(PathEditor, EscapeRestoresTheDefaultAndEnterMovesOn) {
  Type("\\X");
  // Escape throws away the edits, restores the default path and cursor, and goes to the main menu
  // on Install (2).
  EXPECT_EQ(Frame(kMenuDeselect), MainMenu);
  EXPECT_STREQ(installPath, "C:\\SKELVARD~");
  EXPECT_EQ(pathCursor, 11);
  EXPECT_EQ(menuCursor, 2);
  EXPECT_EQ(menuTexts[0], nullptr);  // the next frame builds the main menu
  BuildMenu(DirectoryMenu);
  Type("\\X");
  // Enter on a complete path keeps the path and opens the sound card menu on Auto Detect (6).
  EXPECT_EQ(Frame(kMenuSelect), SoundCardMenu);
  EXPECT_EQ(menuCursor, 6);
  EXPECT_STREQ(installPath, "C:\\SKELVARD\\X~");
}

TEST_F(PathEditor, EnterRefusesAnIncompletePath) {
  struct Case {
    const char* path;
    int32_t cursor;
    int32_t next;
  };
  // Enter is refused while no folder name is complete: a drive alone, a bare root, an empty path,
  // or an empty name after a doubled backslash. A refusal changes neither the path nor the cursor.
  // "C:\X" is accepted wherever the mark stands.
  const Case cases[] = {
      {"C~", 1, DirectoryMenu},    {"C:~", 2, DirectoryMenu},         {"C:\\~", 3, DirectoryMenu},
      {"~", 0, DirectoryMenu},     {"C:\\\\~", 4, DirectoryMenu}, {"C:\\X~", 4, SoundCardMenu},
      {"~C:\\X", 0, SoundCardMenu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    BuildMenu(DirectoryMenu);
    std::strcpy(installPath, c.path);
    pathCursor = c.cursor;
    menuCursor = 2;
    EXPECT_EQ(Frame(kMenuSelect), c.next);
    EXPECT_EQ(menuCursor, c.next == DirectoryMenu ? 2 : 6);
    EXPECT_STREQ(installPath, c.path);
    ClearMenu();
  }
}

}  // namespace
}  // namespace skel
