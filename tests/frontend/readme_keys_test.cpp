// The README's key tables against the key tables of the game: every action
// with the names the controls page shows for its default key and its first
// user key, and every function key the game reads.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/options.h"
#include "shell/keys.h"

namespace skel {
namespace {

// The cells of the README table row whose first cell is `first`; empty when none.
std::vector<std::string> TableRow(const std::string& readme, const std::string& first) {
  std::istringstream lines(readme);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("| " + first + " |", 0) != 0) continue;
    std::vector<std::string> cells;
    std::istringstream row(line.substr(1));
    for (std::string cell; std::getline(row, cell, '|');) cells.push_back(cell);
    return cells;
  }
  return {};
}

std::string ReadReadme() {
  std::ifstream file(std::string(SKEL_SOURCE_DIR) + "/README.md");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool Names(const std::string& cell, int32_t code) {
  const char* name = KeyName(code);
  return name != nullptr && cell.find(std::string("`") + name + "`") != std::string::npos;
}

TEST(ReadmeKeys, EveryActionListsItsDefaultAndFirstUserKey) {
  const std::string readme = ReadReadme();
  ASSERT_FALSE(readme.empty());
  ResetKeyLayouts();
  for (int action = 0; action < kActionCount; ++action) {
    SCOPED_TRACE(kActionLabels[action]);
    const std::vector<std::string> cells = TableRow(readme, kActionLabels[action]);
    ASSERT_GE(cells.size(), 3u) << "no row for the action";
    EXPECT_TRUE(Names(cells[1], keyLayout[kDefaultLayout][action])) << cells[1];
    EXPECT_TRUE(Names(cells[2], kInitialUserKeys[action])) << cells[2];
  }
}

TEST(ReadmeKeys, LookIsTheKeypadKeyNotInsert) {
  ResetKeyLayouts();
  const std::vector<std::string> cells = TableRow(ReadReadme(), kActionLabels[kActionLook]);
  ASSERT_GE(cells.size(), 2u);
  EXPECT_STREQ(KeyName(keyLayout[kDefaultLayout][kActionLook]), "PAD0");
  EXPECT_EQ(cells[1].find("keypad 0"), 1u) << cells[1];
}

TEST(ReadmeKeys, EveryFunctionKeyIsListed) {
  const std::string readme = ReadReadme();
  for (const char* key : {"F1", "F2", "F3", "F4", "F5", "F6"}) {
    SCOPED_TRACE(key);
    const std::vector<std::string> cells = TableRow(readme, key);
    ASSERT_GE(cells.size(), 2u);
    EXPECT_GT(cells[1].size(), 3u) << "says what it does";
  }
}

}  // namespace
}  // namespace skel
