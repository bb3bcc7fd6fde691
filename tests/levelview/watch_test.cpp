// The watched level: a changed file is reloaded with the camera kept where it
// was, a damaged one leaves the last good level in place with the reason, and
// the camera finds a room again when its place or its room is gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "items/items.h"
#include "levelkit/level_writer.h"
#include "levelview/view_fixture.h"
#include "levelview/watched_level.h"
#include "render3d/level_view.h"
#include "support/scratch.h"
#include "world/rooms.h"

namespace skel {
namespace {

using levelview::FreeCamera;
using levelview::PollResult;

// Rewrites the file so that its stamp surely changes (the size, at least).
void Rewrite(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(WatchedLevel, ReloadsAChangedFileKeepsTheCameraAndSurvivesADamagedOne) {
  levelkit::LevelDesc level = test::ViewFixture();
  const auto path = test::WriteFixture("watched.qlv", level);
  levelview::WatchedLevel watched;
  std::string error;
  ASSERT_TRUE(levelview::OpenWatchedLevel(path.string(), watched, error)) << error;
  ASSERT_EQ(levelItemCount, 2);
  EXPECT_EQ(levelview::PollWatchedLevel(watched, error), PollResult::kUnchanged);

  FreeCamera camera;
  camera.position = {7 * 1024 + 100, -700, 2 * 1024 + 300};
  camera.yaw = 1234;
  camera.pitch = -2000;
  camera.room = 1;
  const FreeCamera before = camera;

  // A third item: the reloaded level has it, and the camera has not moved.
  level.items.push_back({7, 0, 3 * 1024 + 512, 0, 2 * 1024 + 512, 0, -1, 0});
  Rewrite(path, levelkit::WriteLevel(level));
  EXPECT_EQ(levelview::PollWatchedLevel(watched, error), PollResult::kReloaded) << error;
  EXPECT_EQ(levelItemCount, 3);
  EXPECT_TRUE(levelview::KeepCamera(camera));
  EXPECT_EQ(camera.position, before.position);
  EXPECT_EQ(camera.yaw, before.yaw);
  EXPECT_EQ(camera.pitch, before.pitch);
  EXPECT_EQ(camera.room, 1);

  // Half a file, as an editor might leave it for a moment: the reason is
  // given and the three-item level is what is shown.
  std::vector<uint8_t> cut = levelkit::WriteLevel(level);
  cut.resize(cut.size() / 2);
  Rewrite(path, cut);
  EXPECT_EQ(levelview::PollWatchedLevel(watched, error), PollResult::kFailed);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(levelItemCount, 3);
  EXPECT_EQ(roomCount, 2);
  EXPECT_EQ(RoomHolding(camera.position), 1);
  // Nothing new until the file changes again; then it loads.
  EXPECT_EQ(levelview::PollWatchedLevel(watched, error), PollResult::kUnchanged);
  level.items.pop_back();
  Rewrite(path, levelkit::WriteLevel(level));
  EXPECT_EQ(levelview::PollWatchedLevel(watched, error), PollResult::kReloaded) << error;
  EXPECT_EQ(levelItemCount, 2);

  // A file that is gone is a failed reload too.
  std::filesystem::remove(path);
  EXPECT_EQ(levelview::PollWatchedLevel(watched, error), PollResult::kFailed);
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
  EXPECT_EQ(levelItemCount, 2);
  std::filesystem::remove_all(test::TestScratchDir());
}

// A level source is built in memory, and saving it again rebuilds it; a
// mistake saved in it keeps the last good level and names its place.
TEST(WatchedLevel, ASourceIsRebuiltWhenSaved) {
  const std::filesystem::path dir = test::TestScratchDir();
  const std::filesystem::path path = dir / "two_rooms.toml";
  std::filesystem::copy_file(std::filesystem::path(SKEL_SOURCE_DIR) / "content/examples/two_rooms.toml", path,
                             std::filesystem::copy_options::overwrite_existing);
  levelview::WatchedLevel watched;
  std::string error;
  ASSERT_TRUE(levelview::OpenWatchedLevel(path.string(), watched, error)) << error;
  EXPECT_EQ(levelItemCount, 3);
  EXPECT_EQ(roomCount, 2);

  const auto append = [&](const char* text) {
    std::ofstream out(path, std::ios::app);
    out << text;
  };
  append("\n[[item]]\ntype = \"small_medi_pack_pickup\"\nroom = \"east\"\nsector = [2, 2]\n");
  EXPECT_EQ(levelview::PollWatchedLevel(watched, error), PollResult::kReloaded) << error;
  EXPECT_EQ(levelItemCount, 4);

  append("\n[[item]]\ntype = \"no_such_thing\"\nroom = \"east\"\nsector = [2, 1]\n");
  EXPECT_EQ(levelview::PollWatchedLevel(watched, error), PollResult::kFailed);
  EXPECT_NE(error.find("two_rooms.toml:"), std::string::npos) << error;
  EXPECT_NE(error.find("no_such_thing"), std::string::npos) << error;
  EXPECT_EQ(levelItemCount, 4);
  std::filesystem::remove_all(dir);
}

TEST(WatchedLevel, TheCameraFindsARoomWhenItsPlaceIsGone) {
  const auto path = test::WriteFixture("rooms.qlv", test::ViewFixture());
  std::string error;
  ASSERT_TRUE(LoadLevelForView(path.string(), error)) << error;
  const FreeCamera start = levelview::StartCamera();
  ASSERT_NE(RoomHolding(start.position), kNone);
  const Vec3 middleOfRoom1 = RoomCamera(1).position;
  struct Case {
    const char* name;
    Vec3 position;
    int16_t room;
    bool kept;
    Vec3 after;
    int16_t roomAfter;
  };
  const Case cases[] = {
      {"still inside its room", {7 * 1024, -600, 3 * 1024}, 1, true, {7 * 1024, -600, 3 * 1024}, 1},
      {"inside the other room", {2 * 1024, -600, 3 * 1024}, 1, true, {2 * 1024, -600, 3 * 1024}, 0},
      {"outside every room, its room still there", {90000, -600, 90000}, 1, false, middleOfRoom1, 1},
      {"outside every room, its room gone", {90000, -600, 90000}, 7, false, start.position, start.room},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreeCamera camera;
    camera.position = c.position;
    camera.room = c.room;
    camera.yaw = 500;
    EXPECT_EQ(levelview::KeepCamera(camera), c.kept);
    EXPECT_EQ(camera.position, c.after);
    EXPECT_EQ(camera.room, c.roomAfter);
    EXPECT_NE(RoomHolding(camera.position), kNone);
  }
  std::filesystem::remove_all(test::TestScratchDir());
}

}  // namespace
}  // namespace skel
