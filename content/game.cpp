// The sample game's file list: the three levels, built from their sources,
// the gallery, cut scene 16, the six pictures and the music tracks; and
// writing them into the data directory.
#include "content/game.h"

#include <filesystem>
#include <fstream>

#include "levelkit/level_writer.h"
#include "levelkit/palette.h"
#include "levelkit/pcx_writer.h"
#include "levelsrc/level_source.h"
#include "content/cutscene.h"
#include "content/gallery.h"
#include "content/music.h"
#include "content/pictures.h"

namespace skel::content {

namespace {

// The game's levels in file order, each with its source's name.
struct LevelFile {
  int number;
  const char* name;  // the level file; the source is the same name with .toml
};
// The order of this table sets the order of the level files in GenerateGame: level2 (number 2),
// title (20), then training (0).
constexpr LevelFile kLevels[] = {{kPlayableLevel, "level2"}, {kTitleLevel, "title"}, {kTrainingLevel, "training"}};

}  // namespace

bool BuildLevel(const std::string& sourceDir, int number, levelkit::LevelDesc& level, std::string& error) {
  // A linear search by number; for example, 20 matches "title", so the source read is sourceDir +
  // "/title.toml".
  for (const LevelFile& l : kLevels) {
    if (l.number == number) return levelsrc::BuildLevelSource(sourceDir + "/" + l.name + ".toml", level, error);
  }
  error = "the sample game has no level " + std::to_string(number);
  return false;
}

bool GenerateGame(const std::string& sourceDir, std::vector<GameFile>& files, std::string& error) {
  // Cleared first, so the list holds only this run's files; after a failure it still holds those
  // built before the failing step.
  files.clear();
  for (const LevelFile& l : kLevels) {
    levelkit::LevelDesc level;
    if (!BuildLevel(sourceDir, l.number, level, error)) return false;
    files.push_back({std::string(l.name) + ".qlv", levelkit::WriteLevel(level)});
  }
  {
    levelkit::LevelDesc gallery;
    if (!BuildGalleryLevel(gallery, error)) {
      // The file name is put in front of the builder's reason so the caller can tell which file
      // failed.
      error = "gallery.qlv: " + error;
      return false;
    }
    files.push_back({"gallery.qlv", levelkit::WriteLevel(gallery)});
  }
  {
    levelkit::LevelDesc cutscene;
    if (!BuildCutsceneLevel(cutscene, error)) {
      error = "cutscene1.qlv: " + error;
      return false;
    }
    files.push_back({"cutscene1.qlv", levelkit::WriteLevel(cutscene)});
  }
  // The palette is made once, and every picture is encoded against it.
  const levelkit::Palette palette = levelkit::MakeMasterPalette();
  for (const Picture& p : DrawPictures()) {
    files.push_back({p.name + ".pcx", levelkit::EncodePcx(kPictureWidth, kPictureHeight, p.pixels, palette)});
  }
  // The music tracks come last, and their result is the result of the whole run.
  return GenerateMusic(files, error);
}

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
  // For example, "data/level2.qlv" is written first as "data/level2.qlv.tmp".
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream false, so this one check covers both opening and
    // writing; the partial temp is removed, and any error from removing it is ignored.
    if (!out) {
      error = "cannot write " + temp;
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  // The stream was closed at the end of the block above, before the rename.
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    error = "cannot rename " + temp + ": " + ec.message();
    return false;
  }
  return true;
}

bool WriteGame(const std::string& sourceDir, const std::string& dir, std::string& error) {
  std::vector<GameFile> files;
  // The whole game is built in memory before anything is created on disk, so a build error writes
  // nothing.
  if (!GenerateGame(sourceDir, files, error)) return false;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    error = "cannot create " + dir + ": " + ec.message();
    return false;
  }
  for (const GameFile& f : files) {
    const std::filesystem::path path = std::filesystem::path(dir) / f.name;
    // Names can include a subdirectory, such as "music/track02.ogg", so each file's parent is
    // created.
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
      error = "cannot create " + path.parent_path().string() + ": " + ec.message();
      return false;
    }
    // Stops at the first failed write; files written before it stay in place.
    if (!WriteWholeFile(path.string(), f.bytes, error)) return false;
  }
  return true;
}

}  // namespace skel::content
