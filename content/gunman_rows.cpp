// The gunmen's animation table (see gunman_rows.h).
#include "content/gunman_rows.h"

#include <algorithm>

#include "content/two_legged.h"

namespace skel::content {

using namespace levelkit;

namespace {

enum GunmanState : int16_t { kStand = 1, kWalk = 2, kRun = 3, kAim = 4, kDeath = 5, kLook = 6, kShoot = 7 };

}  // namespace

std::vector<AnimRow> GunmanRows(const GunmanNumbers& n, const GunmanPace& pace, int16_t walkClip, int16_t runClip,
                                int16_t walk, int16_t run) {
  const auto steady = static_cast<int16_t>(pace.aim - 4);  // the aim is held this long before a shot
  const std::vector<ChangeRow> standChanges = {{kWalk, n.walk}, {kRun, n.run}, {kAim, n.raise}, {kLook, n.look}};
  std::vector<AnimRow> rows = {
      {n.stand, kStand, -1, 24, 4, kFigStand, 0, 0, n.stand, 0, standChanges, {}},
      {n.walk, kWalk, -1, 32, 4, walkClip, walk, walk, n.walk, 0, {{kStand, n.stand}}, {}},
      {n.run, kRun, -1, 20, 2, runClip, run, run, n.run, 0, {{kStand, n.stand}}, {}},
      // The guns come all the way up before it fires or stands down.
      {n.raise, kAim, -1, 12, 3, kFigRaise, 0, 0, n.aim, 0, {{kShoot, n.shoot, kLast}, {kStand, n.stand, kLast}}, {}},
      {n.aim, kAim, -1, pace.aim, 4, kFigAim, 0, 0, n.aim, 0, {{kShoot, n.shoot, steady}, {kStand, n.stand}}, {}},
      {n.shoot, kShoot, -1, pace.shot, 3, kFigShoot, 0, 0, n.aim, 0, {}, {SoundCommand(0, pace.sound)}},
      {n.look, kLook, -1, 48, 6, kFigLook, 0, 0, n.look, 0, {{kStand, n.stand}}, {}},
      {n.death, kDeath, -1, 30, 5, kFigDieBack, 0, 0, n.death, 29, {}, {DeactivateCommand()}},
  };
  // Numbers nothing uses: short stands offering what standing offers (two
  // frames, as the game steps the frame before it looks for a change).
  for (int16_t spare = 0; spare < n.death; ++spare) {
    if (std::none_of(rows.begin(), rows.end(), [&](const AnimRow& r) { return r.number == spare; })) {
      rows.push_back({spare, kStand, -1, 2, 1, kFigStand, 0, 0, n.stand, 0, standChanges, {}});
    }
  }
  std::sort(rows.begin(), rows.end(), [](const AnimRow& a, const AnimRow& b) { return a.number < b.number; });
  return rows;
}

}  // namespace skel::content
