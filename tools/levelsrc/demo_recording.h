// A demo from a recorded play: the game notes, in its SKEL_RECORD recording,
// where the player started each level and every input word its ticks read
// (comment lines a replay skips). The first play of the demo's level noted
// becomes the demo.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skel::levelsrc {

// The game's demo buffer holds this many words, the seven start values and
// the closing -1 included.
constexpr size_t kDemoWords = 9000;

// The demo words of the first play of level `wanted` in the recording at
// `path` (plays of other levels before it are passed over): the start (x, y,
// z, three rotations, room), one word per tick read, -1 at the end; a play
// longer than the buffer keeps its first ticks. False with "path:line: what"
// for a recording that cannot be read, notes no play of that level or a
// broken one, or whose play opens the inventory (a demo cannot).
bool DemoFromRecording(const std::string& path, int wanted, std::vector<int32_t>& words, std::string& error);

}  // namespace skel::levelsrc
