// Small scenes built in code for the drawing tests: rooms with portals and
// flat-coloured walls, one-mesh models, a 320x200 view window, and the view
// aimed along +z from the world origin.
#pragma once

#include <cstdint>
#include <vector>

#include "items/anim.h"
#include "items/items.h"
#include "world/rooms.h"

namespace skel::test {

constexpr int kWidth = 320;
constexpr int kHeight = 200;

// Texture k (0..3) is a plain square of colour kTextureColours[k].
constexpr uint8_t kTextureColours[4] = {10, 20, 30, 40};

// One room under construction: its mesh words are built from quads.
struct RoomBuild {
  int32_t x = 0;
  int32_t z = 0;
  std::vector<int16_t> vertices;  // x, y, z, shade
  std::vector<int16_t> quads;     // four indices, texture
  std::vector<Portal> portals;
  uint16_t flags = 0;

  // A quad with corners relative to the room origin, in front-facing order
  // (clockwise as seen).
  void AddQuad(const int16_t corners[4][3], int16_t texture, int16_t shade = 0);
  // A portal with corners relative to the room origin; normal points into this room.
  void AddPortal(int16_t room, const int16_t normal[3], const int16_t corners[4][3]);
};

class Scene {
 public:
  Scene();
  ~Scene();
  // Installs the rooms as the level's room array.
  void SetRooms(const std::vector<RoomBuild>& builds);
  // One model (object type `type`) of a single mesh: a flat-coloured square of
  // side 2 * half facing -z, and one animation with one key frame.
  void SetSquareModel(int16_t type, int16_t half, uint8_t colour);
  // Gives the square model a second key frame `rate` frames on, its mesh moved
  // by dx along x.
  void AddSecondKeyFrame(int16_t rate, int16_t dx);
  // Places an item of `type` in `room` at a world position, shade fixed.
  GameItem& AddItem(int16_t type, int16_t room, int32_t x, int32_t y, int32_t z, int16_t shade);
  // Camera at the world origin looking along +z.
  void AimAlongZ();
  uint8_t Pixel(int x, int y) const { return pixels_[y * kWidth + x]; }
  // Pixels of this colour: how many, and their bounding box (half-open).
  struct Coverage {
    int count = 0;
    int left = kWidth, top = kHeight, right = 0, bottom = 0;
  };
  Coverage Cover(uint8_t colour) const;

 private:
  int16_t SquareType() const { return squareType_; }
  int16_t squareType_ = 0;
  std::vector<uint8_t> pixels_;
  std::vector<RoomData> rooms_;
  std::vector<std::vector<int16_t>> meshes_;
  std::vector<std::vector<Portal>> portals_;
  std::vector<uint8_t> page_;
  std::vector<int16_t> modelMesh_;
  int16_t* meshPointer_[1] = {nullptr};
  std::vector<int16_t> frames_;
  std::vector<AnimData> anims_;
  std::vector<GameItem> items_;
};

}  // namespace skel::test
