// The modders' skeltool commands on the fixture level: render refuses a
// camera outside every room, sounds writes WAVs that read back, models draws
// one named cell per model.
#include <gtest/gtest.h>
#include <png.h>
#include <sndfile.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "content/assets.h"
#include "levelview/model_sheet.h"
#include "levelview/view_fixture.h"
#include "render3d/level_view.h"
#include "support/run_command.h"
#include "support/scratch.h"

namespace skel {
namespace {

namespace fs = std::filesystem;

// Runs the built skeltool with stderr merged into stdout, so a message written to either stream
// ends up in the run's output.
test::CommandRun Tool(const std::string& arguments) {
  return test::RunCommand("'" + std::string(SKEL_BIN_DIR) + "/skeltool' " + arguments + " 2>&1");
}

// Wraps the path in single quotes and adds a trailing space, so arguments can be concatenated
// directly. The quotes keep scratch names with spaces, such as "a file", as one argument.
std::string Quoted(const fs::path& p) { return "'" + p.string() + "' "; }

// Cameras inside room 0 or room 1 must render and name their room with status 0. One beyond the
// rooms in x and one at y -9000 must fail with status 1 and leave no picture.
TEST(RenderCommand, SaysSoWhenTheCameraIsOutsideEveryRoom) {
  const fs::path level = test::WriteFixture("level.qlv", test::ViewFixture());
  struct Case {
    const char* name;
    const char* camera;
    int status;
    const char* says;
  };
  const Case cases[] = {
      {"inside room 0", "2560,-1000,2000", 0, "room 0, camera 2560,-1000,2000"},
      {"inside room 1", "7000,-1000,2000", 0, "room 1, camera 7000,-1000,2000"},
      {"beside the rooms", "30000,-1000,2000", 1, "the camera at 30000,-1000,2000 is outside every room of"},
      {"above the rooms", "2560,-9000,2000", 1, "the camera at 2560,-9000,2000 is outside every room of"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path out = test::TestScratchDir() / "out.png";
    // The picture is removed before each case so that fs::exists reflects only this run, not a
    // picture left by an earlier case.
    fs::remove(out);
    const test::CommandRun run = Tool("render " + Quoted(level) + Quoted(out) + "--camera " + c.camera);
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    EXPECT_EQ(fs::exists(out), c.status == 0) << "no picture is written for a camera outside";
  }
  fs::remove_all(test::TestScratchDir());
}

// The file names show the fixture's two sound effects, 0 and 8. In the unchanged fixture each
// effect yields one WAV; in the changed copy effect 0 yields one WAV per sample, suffixed _0 and
// _1.
TEST(SoundsCommand, WritesEachEffectsSamplesAsWavsThatReadBack) {
  levelkit::LevelDesc choosing = test::ViewFixture();
  // Effect 0 chooses between its own sample and the next one.
  const int16_t info = choosing.sampleMap[test::kFixtureEffects[0]];
  ASSERT_EQ(choosing.sampleInfos[info].sample, 0);
  ASSERT_EQ(choosing.sampleOffsets.size(), 2u);
  // The asserts above guarantee that the effect starts at sample 0 and that the level holds
  // exactly two samples, so a second sample exists for the choice to reach. 2 << 2 is 8, ORed into
  // the flags.
  choosing.sampleInfos[info].flags |= 2 << 2;
  struct Case {
    const char* name;
    levelkit::LevelDesc level;
    std::set<std::string> files;
  };
  const Case cases[] = {
      {"one sample per effect", test::ViewFixture(), {"effect_000.wav", "effect_008.wav"}},
      {"an effect with two samples", choosing, {"effect_000_0.wav", "effect_000_1.wav", "effect_008.wav"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path level = test::WriteFixture("level.qlv", c.level);
    const fs::path dir = test::TestScratchDir() / "sounds";
    // The directory is cleared between cases. Without this, the first case's effect_000.wav would
    // still be there when the second case lists its files.
    fs::remove_all(dir);
    const test::CommandRun run = Tool("sounds " + Quoted(level) + Quoted(dir));
    ASSERT_EQ(run.status, 0) << run.output;
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) files.insert(entry.path().filename().string());
    EXPECT_EQ(files, c.files);
    for (const std::string& name : files) {
      SCOPED_TRACE(name);
      // Reads each WAV back with libsndfile and checks it is 11025 Hz, mono, unsigned 8-bit PCM
      // with more than 100 frames. sf_strerror(nullptr) reports why the last open failed.
      SF_INFO format{};
      SNDFILE* wav = sf_open((dir / name).c_str(), SFM_READ, &format);
      ASSERT_NE(wav, nullptr) << sf_strerror(nullptr);
      EXPECT_EQ(format.samplerate, 11025);
      EXPECT_EQ(format.channels, 1);
      EXPECT_EQ(format.format & SF_FORMAT_SUBMASK, SF_FORMAT_PCM_U8);
      EXPECT_GT(format.frames, 100);
      sf_close(wav);
    }
  }
  fs::remove_all(test::TestScratchDir());
}

TEST(SoundsCommand, BadInputGetsAMessage) {
  const fs::path level = test::WriteFixture("level.qlv", test::ViewFixture());
  const fs::path blocker = test::TestScratchDir() / "a file";
  { std::ofstream(blocker) << "not a folder"; }
  struct Case {
    const char* name;
    std::string arguments;
    int status;
    const char* says;
  };
  // A failure to read or write exits with 1, while a missing argument exits with 2 and prints the
  // usage line.
  const Case cases[] = {
      {"no level file", "sounds " + Quoted(test::TestScratchDir() / "missing.qlv") + Quoted(blocker), 1,
       "No such file or directory"},
      {"the folder is a file", "sounds " + Quoted(level) + Quoted(blocker), 1, "a file"},
      {"a missing argument", "sounds " + Quoted(level), 2, "usage: skeltool sounds LEVEL DIR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const test::CommandRun run = Tool(c.arguments);
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
  fs::remove_all(test::TestScratchDir());
}

// Holds tightly packed RGB rows, three bytes per pixel, row after row. Dark checks the half-open
// rectangle [x0, x1) by [y0, y1) without bounds checks, so callers must keep it inside width by
// height.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  bool Dark(int x0, int y0, int x1, int y1) const {  // every pixel of the rectangle black
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        if (p[0] || p[1] || p[2]) return false;
      }
    }
    return true;
  }
};

// Uses libpng's simplified API. Setting the format to RGB after the header is read makes libpng
// convert the pixels to three bytes each, so PNG_IMAGE_SIZE is width times height times 3. A
// stride of 0 asks for rows packed with no gaps. Returns false if either the begin or the finish
// step fails.
bool ReadPng(const fs::path& path, Picture& picture) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
  png.format = PNG_FORMAT_RGB;
  picture.width = static_cast<int>(png.width);
  picture.height = static_cast<int>(png.height);
  picture.rgb.resize(PNG_IMAGE_SIZE(png));
  const bool ok = png_image_finish_read(&png, nullptr, picture.rgb.data(), 0, nullptr) != 0;
  png_image_free(&png);
  return ok;
}

TEST(ModelsCommand, DrawsOneNamedCellPerModel) {
  levelkit::LevelDesc withRing = test::ViewFixture();
  content::AddRingModels(withRing, false);
  struct Case {
    const char* name;
    levelkit::LevelDesc level;
  };
  const Case cases[] = {{"the player and the wolf", test::ViewFixture()}, {"with the ring's models", withRing}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path level = test::WriteFixture("level.qlv", c.level);
    std::string error;
    ASSERT_TRUE(LoadLevelForView(level.string(), error)) << error;
    // The expected count comes from loading the same level in this process and asking for its
    // model types, so the ring's models raise it in the second case.
    const int models = static_cast<int>(levelview::ModelTypes().size());
    ASSERT_GE(models, 2);
    const fs::path out = test::TestScratchDir() / "models.png";
    const test::CommandRun run = Tool("models " + Quoted(level) + Quoted(out));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(std::to_string(models) + " models"), std::string::npos) << run.output;
    Picture sheet;
    ASSERT_TRUE(ReadPng(out, sheet));
    // A sheet with fewer models than kSheetColumns is only as wide as its models, and the row
    // count is a ceiling division. With, say, 4 columns and 6 models, the sheet has 4 columns and
    // 2 rows, and cells 6 and 7 stay black.
    const int columns = std::min(models, levelview::kSheetColumns);
    const int rows = (models + levelview::kSheetColumns - 1) / levelview::kSheetColumns;
    EXPECT_EQ(sheet.width, columns * levelview::kCellWidth);
    EXPECT_EQ(sheet.height, rows * levelview::kCellHeight);
    // In each cell, the top kCellPicture rows hold the model and the rows below, down to
    // kCellHeight, hold its name. A used cell must have some non-black pixel in both parts; a
    // trailing unused cell must be all black.
    for (int k = 0; k < rows * columns; ++k) {
      SCOPED_TRACE("cell " + std::to_string(k));
      const int x = (k % levelview::kSheetColumns) * levelview::kCellWidth;
      const int y = (k / levelview::kSheetColumns) * levelview::kCellHeight;
      const bool used = k < models;
      EXPECT_EQ(sheet.Dark(x, y, x + levelview::kCellWidth, y + levelview::kCellPicture), !used) << "the model";
      EXPECT_EQ(sheet.Dark(x, y + levelview::kCellPicture, x + levelview::kCellWidth, y + levelview::kCellHeight),
                !used)
          << "its name";
    }
  }
  fs::remove_all(test::TestScratchDir());
}

TEST(ModelsCommand, ALevelWithoutModelsGetsAMessage) {
  levelkit::LevelDesc level = test::ViewFixture();
  // With every model removed, the command must exit with 1 and say that the level has no models.
  level.models.clear();
  const fs::path path = test::WriteFixture("bare.qlv", level);
  const test::CommandRun run = Tool("models " + Quoted(path) + Quoted(test::TestScratchDir() / "m.png"));
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("has no models"), std::string::npos) << run.output;
  fs::remove_all(test::TestScratchDir());
}

}  // namespace
}  // namespace skel
