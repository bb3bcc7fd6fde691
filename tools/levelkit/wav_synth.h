// Synthesized sound effects as RIFF WAVE images with the canonical 44-byte
// header (8-bit unsigned mono, 11025 Hz), ready for a level's sample data.
#pragma once

#include <cstdint>
#include <vector>

namespace skel::levelkit {

enum class SoundShape : uint8_t {
  kClick,    // short tick (ring turns, page turns)
  kChime,    // bright two-note bell (ring opens, secrets)
  kLowChime, // falling two notes (ring closes)
  kThud,     // heavy low hit
  kShot,     // noise burst with a fast decay
  kSplash,   // long noise swell
  kBreath,   // soft filtered noise
  kHurt,     // short falling tone
  kRumble,   // long low noise (ambience, earthquakes)
  kBeep,     // plain tone (the setup's test sound)
  kScream,   // long falling wail
  kPing,     // short high falling ring (ricochets, hits)
  kPump,     // two quick metal clacks
  kCrackle,  // spitting noise bursts (lightning, fire)
  kStep,     // soft short tap (footsteps)
  kSwish,    // water pushed aside (swim strokes)
  kGrunt,    // short effort (jumps, climbs)
  kGrind,    // stone dragged on stone (doors, blocks)
  kClunk,    // lever thrown
  kGrowl,    // low rough snarl (wolves, bears)
  kSnap,     // jaws shutting (bites)
  kRoar,     // big animal's roar (cats, bears, dinosaurs)
  kHiss,     // reptile's hiss (crocodiles)
  kSqueak,   // small high cry (rats, bats)
  kJingle,   // a rising bell figure: the secret found
};

constexpr int kSampleRate = 11025;

// The WAVE image of one effect; identical for identical arguments.
std::vector<uint8_t> SynthesizeWav(SoundShape shape);

// Wraps raw unsigned 8-bit mono samples in the canonical header. The data
// is followed by 44 bytes of silence, counted in the data size, so a player
// that drops the last 44 bytes still plays the whole sound.
std::vector<uint8_t> MakeWav(const std::vector<uint8_t>& samples);

}  // namespace skel::levelkit
