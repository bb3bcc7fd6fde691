// The voices by object type, and where their sounds go in the animations of
// the rig families (the clips of four_legged.h).
#include "content/creature_voices.h"

#include "content/four_legged.h"

namespace skel::content {

namespace {

using levelkit::SoundShape;

struct Voice {
  int type;
  int16_t call, attack;  // effect numbers
  SoundShape callShape, attackShape;
  int16_t volume;
};

// Types sharing a voice share its effects (lion and lioness and panther, the
// rats and the crocodiles on land and in water).
constexpr Voice kVoices[] = {
    {7, 24, 25, SoundShape::kGrowl, SoundShape::kSnap, 22000},      // wolf
    {8, 28, 29, SoundShape::kRoar, SoundShape::kSnap, 28000},       // bear
    {9, 56, 57, SoundShape::kSqueak, SoundShape::kSnap, 14000},     // bat
    {10, 42, 46, SoundShape::kHiss, SoundShape::kSnap, 24000},      // crocodile
    {11, 42, 46, SoundShape::kHiss, SoundShape::kSnap, 24000},      // crocodile in water
    {12, 34, 35, SoundShape::kRoar, SoundShape::kSnap, 26000},      // lion
    {13, 34, 35, SoundShape::kRoar, SoundShape::kSnap, 26000},      // lioness
    {14, 34, 35, SoundShape::kRoar, SoundShape::kSnap, 26000},      // panther
    {16, 39, 40, SoundShape::kSqueak, SoundShape::kSnap, 14000},    // rat
    {17, 39, 40, SoundShape::kSqueak, SoundShape::kSnap, 14000},    // rat in water
    {18, 53, 54, SoundShape::kRoar, SoundShape::kSnap, 32000},      // tyrant
    {19, 49, 51, SoundShape::kRoar, SoundShape::kSnap, 26000},      // raptor
};

const Voice* VoiceOf(int type) {
  for (const Voice& v : kVoices) {
    if (v.type == type) return &v;
  }
  return nullptr;
}

}  // namespace

std::vector<levelkit::AnimRow> WithVoice(int type, std::vector<levelkit::AnimRow> rows) {
  const Voice* voice = VoiceOf(type);
  if (voice == nullptr) return rows;
  for (levelkit::AnimRow& row : rows) {
    const int16_t mid = static_cast<int16_t>(row.frames / 2);
    if (row.pose == kClipRoar || row.pose == kClipRear) {
      row.commands.push_back(levelkit::SoundCommand(row.frames > 2 ? 2 : 0, voice->call));
    } else if (row.pose == kClipBite || row.pose == kClipSwipe || row.pose == kClipSwimBite ||
               row.pose == kClipRunBite || row.pose == kClipPounce) {
      row.commands.push_back(levelkit::SoundCommand(mid, voice->attack));
    }
  }
  return rows;
}

std::vector<EffectSound> CreatureSounds() {
  std::vector<EffectSound> sounds;
  for (const Voice& v : kVoices) {
    // One entry per effect, however many types share it.
    bool listed = false;
    for (const EffectSound& s : sounds) listed = listed || s.effect == v.call;
    if (listed) continue;
    sounds.push_back({v.call, v.callShape, v.volume});
    sounds.push_back({v.attack, v.attackShape, static_cast<int16_t>(v.volume - 2000)});
  }
  return sounds;
}

}  // namespace skel::content
