// Notes of each level's play in the input recording (SKEL_RECORD), as comment
// lines a replay skips: where the player starts, every change of the input
// word with the tick it came on, and how many ticks were played. The sample
// game's demo is made from them, so it holds exactly the words the recorded
// play read.
#pragma once

#include <cstdint>

namespace skel {

// "play LEVEL start X Y Z XROT YROT ZROT ROOM", before the first tick.
void NotePlayStart();
// "play LEVEL tick N input WORD" (WORD in 8 hex digits) when the word read by
// tick N differs from tick N-1's, and always for tick 0.
void NotePlayInput(int32_t word);
// "play LEVEL end N at X Y Z ROOM": N ticks read input, and where the player
// was left. Once per play: the play loop's end, or leaving the program.
void NotePlayEnd();

}  // namespace skel
