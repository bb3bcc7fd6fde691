// The sample game's file list: the three levels and the six pictures, and
// writing them into the data directory.
#include "content/game.h"

#include <filesystem>
#include <fstream>

#include "levelkit/level_writer.h"
#include "levelkit/palette.h"
#include "levelkit/pcx_writer.h"
#include "content/gallery.h"
#include "content/levels.h"
#include "content/pictures.h"

namespace skel::content {

bool BuildLevel(int number, levelkit::LevelDesc& level, std::string& error) {
  level = levelkit::LevelDesc{};
  switch (number) {
    case kTrainingLevel: return BuildTrainingLevel(level, error);
    case kPlayableLevel: return BuildLevel2(level, error);
    case kTitleLevel: return BuildTitleLevel(level, error);
    default:
      error = "the sample game has no level " + std::to_string(number);
      return false;
  }
}

bool GenerateGame(std::vector<GameFile>& files, std::string& error) {
  files.clear();
  const struct {
    int number;
    const char* name;
  } levels[] = {{kPlayableLevel, "level2.qlv"}, {kTitleLevel, "title.qlv"}, {kTrainingLevel, "training.qlv"}};
  for (const auto& l : levels) {
    levelkit::LevelDesc level;
    if (!BuildLevel(l.number, level, error)) {
      error = std::string(l.name) + ": " + error;
      return false;
    }
    files.push_back({l.name, levelkit::WriteLevel(level)});
  }
  {
    levelkit::LevelDesc gallery;
    if (!BuildGalleryLevel(gallery, error)) {
      error = "gallery.qlv: " + error;
      return false;
    }
    files.push_back({"gallery.qlv", levelkit::WriteLevel(gallery)});
  }
  const levelkit::Palette palette = levelkit::MakeMasterPalette();
  for (const Picture& p : DrawPictures()) {
    files.push_back({p.name + ".pcx", levelkit::EncodePcx(kPictureWidth, kPictureHeight, p.pixels, palette)});
  }
  return true;
}

bool WriteGame(const std::string& dir, std::string& error) {
  std::vector<GameFile> files;
  if (!GenerateGame(files, error)) return false;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    error = "cannot create " + dir + ": " + ec.message();
    return false;
  }
  for (const GameFile& f : files) {
    // Write beside the target and rename, so a reader never sees half a file.
    const std::string path = dir + "/" + f.name;
    const std::string temp = path + ".tmp";
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size()));
      if (!out) {
        error = "cannot write " + temp;
        return false;
      }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
      error = "cannot rename " + temp + ": " + ec.message();
      return false;
    }
  }
  return true;
}

}  // namespace skel::content
