// Reading, loading and reloading the watched level, and keeping the camera.
#include "levelview/watched_level.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "level/level_probe.h"
#include "levelkit/level_writer.h"
#include "levelsrc/level_source.h"
#include "math/matrix.h"
#include "render3d/level_view.h"
#include "world/rooms.h"

namespace skel::levelview {

FileStamp StampOf(const std::string& path) {
  // When stat fails the stamp stays at its -1 defaults, so a file that stays missing compares
  // unchanged from one poll to the next.
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return {};
  return {int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec, int64_t{st.st_size}};
}

bool ReadViewedLevel(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  // A level source is built in memory: the viewer shows what `skeltool build` would write.
  if (path.ends_with(".toml")) {
    levelkit::LevelDesc level;
    if (!levelsrc::BuildLevelSource(path, level, error)) return false;
    bytes = levelkit::WriteLevel(level);
    return true;
  }
  // A non-null reason ends the read before the file is opened and becomes the error.
  if (const char* reason = UnreadableReason(path.c_str())) {
    error = reason;
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // Only a stream error fails the read; an empty file gives empty bytes and true.
  if (in.bad()) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

bool LoadViewedLevel(const std::string& path, std::string& error) {
  std::vector<uint8_t> bytes;
  return ReadViewedLevel(path, bytes, error) && LoadLevelBytesForView(bytes, path, error);
}

namespace {

bool LoadWatched(const std::string& path, WatchedLevel& level, std::string& error) {
  std::vector<uint8_t> bytes;
  // The stamp is taken before the read, even when the load then fails. A failed file is then not
  // retried until it changes again, and a write during the read changes the stamp for the next
  // poll.
  level.stamp = StampOf(path);
  if (!ReadViewedLevel(path, bytes, error) || !LoadLevelBytesForView(bytes, path, error)) return false;
  // The path and good bytes change only on success, so after a failure good still holds the last
  // level that loaded.
  level.path = path;
  level.good = std::move(bytes);
  return true;
}

}  // namespace

bool OpenWatchedLevel(const std::string& path, WatchedLevel& level, std::string& error) {
  return LoadWatched(path, level, error);
}

PollResult PollWatchedLevel(WatchedLevel& level, std::string& error) {
  if (StampOf(level.path) == level.stamp) return PollResult::kUnchanged;
  if (LoadWatched(level.path, level, error)) return PollResult::kReloaded;
  // The message from reloading the good bytes goes into a separate string, so error keeps the new
  // file's reason.
  std::string again;
  // The good bytes loaded before, so they load again.
  LoadLevelBytesForView(level.good, level.path, again);
  return PollResult::kFailed;
}

FreeCamera StartCamera() {
  const ViewCamera start = DefaultCamera();
  FreeCamera c;
  c.position = start.position;
  c.room = start.room;
  Angle angles[2];
  // The angles come from the vector from the start position to the target: yaw goes into the first
  // slot and pitch into the second.
  GetVectorAngles(start.target.x - c.position.x, start.target.y - c.position.y, start.target.z - c.position.z,
                  angles);
  c.yaw = angles[0];
  c.pitch = angles[1];
  return c;
}

FreeCamera CameraInRoom(const FreeCamera& from, int16_t room) {
  // Yaw and pitch are copied from `from`; only the position and room are replaced.
  FreeCamera c = from;
  const ViewCamera middle = RoomCamera(room);
  c.position = middle.position;
  c.room = middle.room;
  return c;
}

bool KeepCamera(FreeCamera& camera) {
  const int16_t holding = RoomHolding(camera.position);
  if (holding != kNone) {
    camera.room = holding;
    return true;
  }
  // The room index is checked against roomCount because a reloaded level may have fewer rooms than
  // before.
  if (camera.room >= 0 && camera.room < roomCount) {
    camera = CameraInRoom(camera, camera.room);
  } else {
    camera = StartCamera();
  }
  return false;
}

}  // namespace skel::levelview
