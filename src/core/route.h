// A route over the navigation boxes: one BoxNode per box of the level and
// the state of the breadth-first search that fills them. Creatures hold one
// each; the player holds one to follow water currents. The search itself is
// the creatures' (creatures/boxes.h).
#pragma once

#include <cstdint>

#include "core/types.h"

namespace skel {

struct BoxNode {
  int16_t exitBox = kNone;      // neighbour that leads toward targetBox
  uint16_t visit = 0;
  int16_t nextInQueue = kNone;
  int16_t zoneBox = kNone;      // entry i of the zone box list
};

struct RouteData {
  BoxNode* nodes = nullptr;     // one per box ("Creature LOT")
  int16_t queueHead = kNone;
  int16_t queueTail = kNone;
  uint16_t searchNumber = 0;
  uint16_t blockMask = 0x4000;  // kBoxBlocked ordinary, kBoxBlockable large
  int16_t maxRise = 256;
  int16_t maxFall = -256;
  int16_t flySpeed = 0;         // nonzero: flying, vertical speed per frame
  int16_t zoneBoxCount = 0;
  int16_t targetBox = kNone;
  int16_t wantedBox = kNone;    // a new value starts a new search
  Vec3 target;                  // the point inside wantedBox to head for
};

}  // namespace skel
