// The audio log (SKEL_AUDIO_LOG): one line per sound event the host sees,
// starting with the clock's tick, so tests and players can check that sounds
// play at the right moments:
//   <tick> channel <c> start sample <s> volume <v> pan <p> rate <hz> of <hz> loop <0|1>
//   <tick> channel <c> volume <v> | pan <p> | stop      (changes of a playing channel)
//   <tick> track <n> start loop <0|1> [no file] | track stop
// The rate is the playback rate; "of" the sample's own rate (their ratio is
// the pitch).
#pragma once

#include <string>

namespace skel::host {

// False when the file cannot be written.
bool OpenAudioLog(const std::string& path);
void CloseAudioLog();
bool AudioLogOpen();
void LogAudio(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace skel::host
