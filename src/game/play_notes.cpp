// The play notes go to the host's recording only while one is written.
#include "game/play_notes.h"

#include <cstdio>

#include "game/game_loop.h"
#include "host/host.h"
#include "items/items.h"
#include "player/player.h"

namespace skel {

namespace {

// Counts the NotePlayInput calls since the last NotePlayStart. It is both the tick number of the
// next input and the total that NotePlayEnd writes.
int32_t playTicks = 0;
// The previous tick's input word. It is compared only once playTicks is above zero, so whatever it
// held before a play starts never hides tick 0.
int32_t lastWord = 0;
// Set by NotePlayStart and cleared by the first NotePlayEnd, so a second end call writes nothing.
bool playing = false;

}  // namespace

void NotePlayStart() {
  playTicks = 0;
  playing = true;
  // The counters are reset even when no recording is open, so notes always count ticks from this
  // start.
  if (!host::RecordingOpen() || PlayerItem == nullptr) return;
  const GameItem& player = *PlayerItem;
  char text[128];
  std::snprintf(text, sizeof text, "play %d start %d %d %d %d %d %d %d", currentLevel, player.pose.pos.x,
                player.pose.pos.y, player.pose.pos.z, player.pose.xRot, player.pose.yRot, player.pose.zRot,
                player.room);
  host::NoteInRecording(text);
}

void NotePlayInput(int32_t word) {
  // Example: words 5, 5, 9 on ticks 0, 1 and 2 give notes for ticks 0 and 2 only.
  if (host::RecordingOpen() && (playTicks == 0 || word != lastWord)) {
    char text[64];
    std::snprintf(text, sizeof text, "play %d tick %d input %08X", currentLevel, playTicks,
                  static_cast<uint32_t>(word));
    host::NoteInRecording(text);
  }
  // Updated whether or not a note was written, so changes are judged tick to tick.
  lastWord = word;
  ++playTicks;
}

void NotePlayEnd() {
  if (!playing) return;
  playing = false;
  if (!host::RecordingOpen()) return;
  char text[128];
  if (PlayerItem != nullptr) {
    const GameItem& player = *PlayerItem;
    std::snprintf(text, sizeof text, "play %d end %d at %d %d %d %d", currentLevel, playTicks, player.pose.pos.x,
                  player.pose.pos.y, player.pose.pos.z, player.room);
  } else {
    std::snprintf(text, sizeof text, "play %d end %d", currentLevel, playTicks);
  }
  host::NoteInRecording(text);
}

}  // namespace skel
