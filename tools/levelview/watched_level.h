// The level a viewer shows, as a file it can watch: one function turns a path
// into a loaded level, a poll reloads it when the file changes on disc, and a
// reload that fails puts the last good level back. The free camera keeps its
// place across reloads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"

namespace skel::levelview {

// What a poll compares: a change of either means the file was written.
struct FileStamp {
  int64_t modified = -1;  // nanoseconds; -1 when the file cannot be seen
  int64_t size = -1;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
FileStamp StampOf(const std::string& path);

// Turns a path into level file bytes: a level file is read as it stands.
// Every command that shows a level reads it through here.
bool ReadViewedLevel(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);
// Reads and loads a level for drawing (LoadLevelBytesForView).
bool LoadViewedLevel(const std::string& path, std::string& error);

struct WatchedLevel {
  std::string path;
  FileStamp stamp;
  std::vector<uint8_t> good;  // the bytes of the level being shown
};

// Reads and loads the level at `path` for viewing; on success `level` holds it.
bool OpenWatchedLevel(const std::string& path, WatchedLevel& level, std::string& error);

enum class PollResult { kUnchanged, kReloaded, kFailed };
// Reloads the level when its file changed since the last poll. kFailed: the
// new file did not load (error says why) and the last good level is shown
// again; the next change is tried anew.
PollResult PollWatchedLevel(WatchedLevel& level, std::string& error);

// The viewer's free camera.
struct FreeCamera {
  Vec3 position;
  int32_t yaw = 0;
  int32_t pitch = 0;
  int16_t room = 0;
};
// Behind the player as the render command starts, or in room 0.
FreeCamera StartCamera();
// In the middle of a room, looking the way it looked before.
FreeCamera CameraInRoom(const FreeCamera& from, int16_t room);

// After a reload: the camera stays where it was when that point is still
// inside a room; else it moves to the middle of the room it was in, or to the
// start camera when that room is gone. Returns false when it had to move.
bool KeepCamera(FreeCamera& camera);

}  // namespace skel::levelview
