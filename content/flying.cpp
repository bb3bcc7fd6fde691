// The flying family's page and key poses (see flying.h).
#include "content/flying.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "levelkit/palette.h"
#include "levelkit/texture_pages.h"

namespace skel::content {

using namespace levelkit;

namespace {

int16_t S(double v) { return static_cast<int16_t>(std::lround(v)); }

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// Distance to the nearest of a few jittered points per 16-texel cell, and to
// the second nearest: where they are close the texel lies on a crack.
void CellDistances(int x, int y, int seed, int& nearest, int& second) {
  nearest = second = 1 << 20;
  for (int cy = y / 16 - 1; cy <= y / 16 + 1; ++cy) {
    for (int cx = x / 16 - 1; cx <= x / 16 + 1; ++cx) {
      const int wx = (cx + 4) % 4, wy = (cy + 4) % 4;  // the tile wraps every four cells
      const int px = cx * 16 + static_cast<int>(Hash3(wx, wy, seed) % 16);
      const int py = cy * 16 + static_cast<int>(Hash3(wy, wx, seed + 1) % 16);
      const int d = (px - x) * (px - x) + (py - y) * (py - y);
      if (d < nearest) {
        second = nearest;
        nearest = d;
      } else if (d < second) {
        second = d;
      }
    }
  }
}

// A membrane stretched between fingers that run down the tile, fanning out:
// true on a finger bone.
bool Finger(int x, int y) {
  const int spread = 16 + y / 8;  // the fingers part toward the trailing edge
  return (x + 8) % spread < 2;
}

// Veins branching off the fingers.
bool Vein(int x, int y, int seed) { return std::abs(Noise(x, y, 8, seed) - 128) < 6; }

}  // namespace

uint8_t HideTexel(Hide hide, int x, int y) {
  const int seed = static_cast<int>(hide) * 29 + 101;
  const int grain = static_cast<int>(Hash3(x, y, seed) & 7);
  switch (hide) {
    case Hide::kBatFur: {
      // Short dark fur with a violet cast, strands down the tile.
      const int strand = static_cast<int>(Hash3(x, y / 5, seed) % 3);
      const int l = Clamp(2 + Turbulence(x, y, seed) * 4 / 256 + strand - 1, 0, 15);
      return (grain & 3) == 0 ? RampColour(kRampWood, l + 1) : RampColour(kRampDusk, l);
    }
    case Hide::kBatWing: {
      if (Finger(x, y)) return RampColour(kRampDusk, 1);
      if (Vein(x, y, seed)) return RampColour(kRampDusk, 2);
      return RampColour(kRampDusk, Clamp(4 + Turbulence(x, y, seed) / 110 - (grain == 0), 2, 6));
    }
    case Hide::kMutantSkin: {
      // Pale, blotched, with amber flecks breaking through.
      if (Noise(x, y, 8, seed) > 200 && (grain & 1)) return RampColour(kRampGold, 10 + grain / 3);
      const int blotch = Noise(x, y, 16, seed + 3) > 150 ? -3 : 0;
      const int vein = std::abs(Noise(x, y, 16, seed + 5) - 128) < 5 ? -4 : 0;
      return RampColour(kRampSkin, Clamp(11 + blotch + vein + Turbulence(x, y, seed) / 96 - 1, 5, 14));
    }
    case Hide::kMutantWing: {
      if (Finger(x, y)) return RampColour(kRampSkin, 6);
      if (Vein(x, y, seed)) return RampColour(kRampRed, 5);
      return RampColour(kRampSkin, Clamp(10 + Turbulence(x, y, seed) / 100 - 1, 8, 13));
    }
    case Hide::kAmberGrowth: {
      // Facets: cells of one shade each, lighter toward their middle, with
      // bright edges.
      int nearest = 0, second = 0;
      CellDistances(x, y, seed, nearest, second);
      if (second - nearest < 10) return RampColour(kRampGold, 15);
      const int facet = static_cast<int>(Hash3(x / 16, y / 16, seed) % 4);
      return RampColour(kRampGold, Clamp(13 - facet - nearest / 40, 7, 14));
    }
    case Hide::kAmberFlesh: {
      // Glowing amber split by dark cracks.
      int nearest = 0, second = 0;
      CellDistances(x, y, seed, nearest, second);
      const int edge = second - nearest;
      if (edge < 10) return RampColour(kRampWood, 1 + grain / 4);
      if (edge < 22) return RampColour(kRampTorch, 5 + grain / 4);
      return RampColour(kRampGold, Clamp(5 + nearest / 24 + Turbulence(x, y, seed) / 96, 4, 12));
    }
    case Hide::kAmberWing: {
      if (Finger(x, y)) return RampColour(kRampWood, 2);
      if (Vein(x, y, seed)) return RampColour(kRampTorch, 5);
      return RampColour(kRampTorch, Clamp(6 + Turbulence(x, y, seed) / 64, 5, 10));
    }
    case Hide::kCount: break;
  }
  return 0;
}

HideTextures AddFlyingPage(LevelDesc& level) {
  TexturePage page;
  page.fill(0);
  for (int h = 0; h < kHideCount; ++h) {
    const int x0 = (h % 4) * kTileSize, y0 = (h / 4) * kTileSize;
    for (int y = 0; y < kTileSize; ++y)
      for (int x = 0; x < kTileSize; ++x) page[(y0 + y) * 256 + x0 + x] = HideTexel(static_cast<Hide>(h), x, y);
  }
  auto found = std::find(level.texturePages.begin(), level.texturePages.end(), page);
  if (found == level.texturePages.end()) {
    level.texturePages.push_back(page);
    found = level.texturePages.end() - 1;
  }
  const auto pageIndex = static_cast<uint16_t>(found - level.texturePages.begin());
  HideTextures out{};
  for (int h = 0; h < kHideCount; ++h) {
    TileRef tile;
    tile.page = pageIndex;
    tile.x = static_cast<uint8_t>((h % 4) * kTileSize);
    tile.y = static_cast<uint8_t>((h / 4) * kTileSize);
    out.texture[h] = WholeTileTexture(level, tile);  // an identical record already there is reused
  }
  return out;
}

std::vector<Clip> WingClips(const WingBuild& b) {
  const double beat = b.beat, hover = b.hover, stride = b.stride, L = b.legLength;
  std::vector<Clip> c(kWingClipCount);
  // Folded: the inner wing down along the side and swept back, the outer
  // part doubled up against it.
  const KeyPose folded{.flap = S(b.foldFlap), .tip = S(b.foldTip), .sweep = S(b.foldSweep)};
  KeyPose breathe = folded;
  breathe.lift = -4, breathe.neck = 300, breathe.tip = S(b.foldTip * 0.95);
  c[kWingRest] = {{folded, breathe}, true};
  // A beat: up with the tips trailing down, down with them trailing up; the
  // body rises on the down stroke. Feet (or legs) trail behind.
  auto beatKeys = [&](double amplitude, double lift) {
    KeyPose up{.lift = S(lift * 0.5), .flap = S(amplitude), .tip = S(-amplitude * 0.35)};
    KeyPose down{.lift = S(-lift), .flap = S(-amplitude * 0.8), .tip = S(amplitude * 0.3)};
    KeyPose mid1{.lift = S(-lift * 0.5), .flap = S(amplitude * 0.1), .tip = S(amplitude * 0.2)};
    KeyPose mid2{.lift = S(lift * 0.3), .flap = S(-amplitude * 0.2), .tip = S(-amplitude * 0.3)};
    std::vector<KeyPose> keys = {up, mid1, down, mid2};
    for (KeyPose& k : keys) {
      k.legs[2] = k.legs[3] = -4000;
      k.knees[2] = k.knees[3] = 3000;
      k.pitch = -800;
      k.lift = S(k.lift + b.flightDrop);
    }
    return keys;
  };
  c[kWingBeat] = {beatKeys(beat, hover), true};
  {
    std::vector<KeyPose> keys = beatKeys(beat * 1.2, hover);
    keys.front().tip = S(keys.front().tip + 4000);
    c[kWingTakeOff] = {{folded, keys[0], keys[1], keys[2]}, false};
    for (KeyPose& k : keys) k.lift = S(k.lift - b.flightDrop);  // landing ends where it stands
    c[kWingLand] = {{keys[0], keys[2], keys[3], folded}, false};
  }
  c[kWingGlide] = {{{.lift = S(b.flightDrop), .pitch = -400, .flap = 1500, .tip = 800, .sweep = -800},
                    {.lift = S(b.flightDrop + 20), .pitch = -200, .flap = -1200, .tip = -600}},
                   true};
  {
    // The strike: head and claws thrust forward on quick short beats.
    std::vector<KeyPose> keys = beatKeys(beat * 0.6, hover * 0.3);
    for (size_t i = 0; i < keys.size(); ++i) {
      keys[i].shift = S(i % 2 == 0 ? 90 : 0);
      keys[i].neck = S(i % 2 == 0 ? -2000 : 600);
      keys[i].head = S(i % 2 == 0 ? -1200 : 400);
      keys[i].jaw = S(i % 2 == 0 ? 5000 : 0);
      keys[i].legs[2] = keys[i].legs[3] = 4000;  // feet forward to cling
      keys[i].legs[0] = keys[i].legs[1] = S(i % 2 == 0 ? 12000 : 5000);
    }
    c[kWingStrike] = {keys, true};
  }
  // Hit: the wings flail up as it drops, tumbling onto its side; dead it
  // lies on its back, wings spread flat.
  c[kWingFall] = {{{.lift = S(b.flightDrop), .pitch = -3000, .roll = 6000, .flap = S(beat * 1.3), .tip = -5000},
                   {.lift = S(b.flightDrop), .pitch = -5000, .roll = 12000, .flap = S(beat * 0.6), .tip = -1500}},
                  true};
  const KeyPose flat{.lift = S(L * 0.8), .roll = 30000, .neck = -1200, .flap = 800, .tip = 1200, .sweep = -1500};
  c[kWingDead] = {{c[kWingFall].keys[1], flat, flat}, false};

  // The winged walkers: legs are 2 and 3, arms 0 and 1; the wings fold
  // while they walk.
  auto walker = [&](double armL, double armR, double elbow) {
    KeyPose k = folded;
    k.legs[0] = S(armL), k.legs[1] = S(armR);
    k.knees[0] = k.knees[1] = S(elbow);
    k.knees[2] = k.knees[3] = -600;
    k.legs[2] = k.legs[3] = 300;
    return k;
  };
  const KeyPose stand = walker(1500, 1500, 3000);
  KeyPose stand2 = stand;
  stand2.lift = 8, stand2.neck = 500, stand2.knees[0] = stand2.knees[1] = 3600, stand2.tip = S(b.foldTip * 0.9);
  c[kWalkerStand] = {{stand, stand2}, true};
  auto gait = [&](double swing, double lean, double bob, double pump) {
    std::vector<KeyPose> keys;
    for (int phase = 0; phase < 4; ++phase) {
      KeyPose k = walker(0, 0, 4000 + pump * 0.5);
      const double s = phase == 0 ? 1 : phase == 2 ? -1 : 0;
      k.legs[2] = S(swing * s), k.legs[3] = S(-swing * s);
      k.knees[2] = S(phase == 1 ? -swing * 1.2 : -800);
      k.knees[3] = S(phase == 3 ? -swing * 1.2 : -800);
      k.legs[0] = S(-pump * s), k.legs[1] = S(pump * s);
      k.lift = S(phase % 2 == 1 ? -bob : 0);
      k.pitch = S(-lean);
      k.neck = S(lean * 0.6);
      keys.push_back(k);
    }
    return Clip{keys, true};
  };
  c[kWalkerWalk] = gait(stride, 600, 10, 2500);
  c[kWalkerRun] = gait(stride * 1.8, 2500, 30, 5000);
  // A claw: the right arm goes up over the head, then rakes forward and down
  // as the body lunges after it.
  KeyPose raise = walker(1500, 24000, 5000), rake = walker(1500, 13000, -1000);
  raise.pitch = 900, raise.jaw = 3000;
  rake.pitch = -2800, rake.shift = 120, rake.jaw = 5000, rake.legs[2] = -3000, rake.legs[3] = 3500;
  c[kWalkerClaw] = {{stand, raise, rake, rake, stand}, false};
  KeyPose both = walker(22000, 22000, 4000), cross = walker(12000, 12000, -1500);
  both.pitch = 1000, both.flap = S(b.beat * 0.5), both.tip = 0;
  cross.pitch = -3000, cross.shift = 150, cross.jaw = 6000, cross.legs[2] = -3500, cross.legs[3] = 4000;
  c[kWalkerSlash] = {{stand, both, cross, cross, stand}, false};
  {
    std::vector<KeyPose> keys = c[kWalkerRun].keys;
    keys[0].legs[1] = 24000, keys[1].legs[1] = 14000, keys[2].legs[1] = 12000, keys[3].legs[1] = 3000;
    keys[1].pitch = keys[2].pitch = -3500;
    c[kWalkerRunClaw] = {keys, false};
  }
  KeyPose look1 = stand, look2 = stand;
  look1.neck = 2000, look1.head = 1500, look2.neck = -1500, look2.head = -500, look2.lift = 6;
  c[kWalkerLook] = {{stand, look1, look2, stand}, true};
  // Aiming: the right arm straight out ahead, a slight lean into it.
  KeyPose aim = walker(2500, 16000, 0);
  aim.pitch = -600, aim.legs[2] = -1500, aim.legs[3] = 2000;
  c[kWalkerAim] = {{stand, aim}, false};
  KeyPose kick = aim;
  kick.legs[1] = 19000, kick.knees[1] = -2500, kick.pitch = 600, kick.shift = -30;
  c[kWalkerFire] = {{aim, kick, aim}, false};
  c[kWalkerRecover] = {{aim, stand}, false};
  KeyPose kneel = walker(6000, 6000, 8000);
  kneel.lift = S(L * 0.45), kneel.pitch = -2500, kneel.legs[2] = kneel.legs[3] = 12000;
  kneel.knees[2] = kneel.knees[3] = -22000, kneel.neck = -2500, kneel.sweep = S(b.foldSweep / 2);
  KeyPose kneel2 = kneel;
  kneel2.lift = S(kneel.lift + 8), kneel2.neck = -2200;
  c[kWalkerKneel] = {{kneel, kneel2}, true};
  return c;
}

}  // namespace skel::content
