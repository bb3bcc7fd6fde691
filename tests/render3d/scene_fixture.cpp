// The drawing tests' scenes: the level's tables filled directly (rooms,
// texture page, one model, items), a 320x200 frame and the camera at the
// origin looking along +z.
#include "render3d/scene_fixture.h"

#include <algorithm>

#include "items/objects.h"
#include "level/level_data.h"
#include "math/matrix.h"
#include "math/view.h"
#include "raster/textures.h"
#include "render3d/draw_objects.h"
#include "render3d/draw_rooms.h"

namespace skel::test {

// Indices start at the current vertex count, four words per vertex, so a second quad uses vertices
// 4..7. All four corners share one shade.
void RoomBuild::AddQuad(const int16_t corners[4][3], int16_t texture, int16_t shade) {
  const auto first = static_cast<int16_t>(vertices.size() / 4);
  for (int k = 0; k < 4; ++k) {
    vertices.insert(vertices.end(), {corners[k][0], corners[k][1], corners[k][2], shade});
  }
  quads.insert(quads.end(), {first, int16_t(first + 1), int16_t(first + 2), int16_t(first + 3), texture});
}

void RoomBuild::AddPortal(int16_t room, const int16_t normal[3], const int16_t corners[4][3]) {
  Portal p;
  p.room = room;
  p.normal = {normal[0], normal[1], normal[2]};
  for (int k = 0; k < 4; ++k) p.corners[k] = {corners[k][0], corners[k][1], corners[k][2]};
  portals.push_back(p);
}

// The page is four vertical stripes of 64 columns, one per kTextureColours entry. Texture k
// samples u from k*64+8 to k*64+56 and v from 8 to 56, stored times 256, staying 8 texels inside
// its stripe so it reads as one flat colour.
Scene::Scene() : pixels_(kWidth * kHeight, 0), page_(kTexturePageSize, 0) {
  ResetTextureTables();
  for (int v = 0; v < 256; ++v) {
    for (int u = 0; u < 256; ++u) page_[v * 256 + u] = kTextureColours[u / 64];
  }
  texturePages[0] = page_.data();
  texturePageCount = 1;
  for (int k = 0; k < 4; ++k) {
    ObjectTexture& t = objectTextures[k];
    const auto u0 = static_cast<uint16_t>((k * 64 + 8) << 8), u1 = static_cast<uint16_t>((k * 64 + 56) << 8);
    t.attribute = kTextureOpaque;
    t.page = 0;
    t.uv[0] = {u0, 8 << 8};
    t.uv[1] = {u1, 8 << 8};
    t.uv[2] = {u1, 56 << 8};
    t.uv[3] = {u0, 56 << 8};
  }
  objectTextureCount = 4;
  for (ObjectClass& o : objects) o = ObjectClass{};
  // Reserving kMaxItems keeps push_back from reallocating, so references from AddItem stay valid
  // while the count stays under kMaxItems.
  items_.reserve(kMaxItems);
  playerDraw = PlayerDrawState{};
  waterShadeFlag = wibbleFlag = wibblePhase = 0;
  ResetMatrixStack();
  SetViewWindow(0, 0, kWidth, kHeight, 10, 20480, 80, kWidth, pixels_.data());
}

// The level globals point into this object's vectors, so they are cleared here before those
// vectors are freed.
Scene::~Scene() {
  rooms = nullptr;
  roomCount = 0;
  items = nullptr;
  levelItemCount = 0;
  anims = nullptr;
  animCount = 0;
  meshPointers = nullptr;
  meshPointerCount = 0;
  boneData = nullptr;
  boneDataCount = 0;
  playerDraw = PlayerDrawState{};
  for (ObjectClass& o : objects) o = ObjectClass{};
  ResetTextureTables();
}

// Each mesh is vertex count, four words per vertex, quad count, five words per quad, then zero
// triangles and zero sprites. One quad gives 1 + 16 + 1 + 5 + 2 = 25 words.
void Scene::SetRooms(const std::vector<RoomBuild>& builds) {
  rooms_.assign(builds.size(), RoomData{});
  meshes_.clear();
  portals_.clear();
  for (const RoomBuild& b : builds) {
    std::vector<int16_t> mesh;
    mesh.push_back(static_cast<int16_t>(b.vertices.size() / 4));
    mesh.insert(mesh.end(), b.vertices.begin(), b.vertices.end());
    mesh.push_back(static_cast<int16_t>(b.quads.size() / 5));
    mesh.insert(mesh.end(), b.quads.begin(), b.quads.end());
    mesh.push_back(0);  // triangles
    mesh.push_back(0);  // sprites
    meshes_.push_back(mesh);
    portals_.push_back(b.portals);
  }
  // Room pointers are taken only after every mesh and portal list is in place.
  for (size_t r = 0; r < builds.size(); ++r) {
    RoomData& room = rooms_[r];
    room.x = builds[r].x;
    room.z = builds[r].z;
    room.mesh = meshes_[r].data();
    room.meshWords = static_cast<int32_t>(meshes_[r].size());
    // A room without portals gets a null pointer and a count of 0.
    room.portals = portals_[r].empty() ? nullptr : portals_[r].data();
    room.portalCount = static_cast<int16_t>(portals_[r].size());
    room.ambient = 0;
    room.flags = builds[r].flags;
  }
  rooms = rooms_.data();
  roomCount = static_cast<int16_t>(rooms_.size());
  ResetRoomBounds();
}

void Scene::SetSquareModel(int16_t type, int16_t half, uint8_t colour) {
  const int16_t h = half;
  // In order: sphere, flags, four vertices of a square at z 0, a count of -4 followed by four
  // fixed shades, zero textured quads and triangles, one quad over vertices 0..3 in colour, and a
  // final zero count.
  modelMesh_ = {0, 0, 0, h,  // sphere
                0,           // flags
                4, int16_t(-h), int16_t(-h), 0, h, int16_t(-h), 0, h, h, 0, int16_t(-h), h, 0,
                -4, 0, 0, 0, 0,  // fixed vertex shades
                0, 0,            // textured quads, textured triangles
                1, 0, 1, 2, 3, colour,
                0};
  meshPointer_[0] = modelMesh_.data();
  meshPointers = meshPointer_;
  meshPointerCount = 1;
  // Key frame words 0..5 bound the square at -h..h on each axis. Word 6 is the x shift that
  // AddSecondKeyFrame sets.
  frames_ = {int16_t(-h), h, int16_t(-h), h, int16_t(-h), h, 0, 0, 0, 0, 0, 0};
  anims_.assign(1, AnimData{});
  anims_[0].frames = frames_.data();
  anims_[0].frameRate = 1;
  anims = anims_.data();
  animCount = 1;
  squareType_ = type;
  ObjectClass& o = objects[type];
  o.meshCount = 1;
  o.firstMesh = 0;
  o.firstBone = 0;
  o.modelFrames = frames_.data();
  o.firstAnim = 0;
  o.draw = DrawAnimatedModel;
  o.flags = kObjectLoaded;
}

void Scene::AddSecondKeyFrame(int16_t rate, int16_t dx) {
  // The first frame is copied out first, because vector::insert may not take a range from the
  // vector itself.
  const std::vector<int16_t> first(frames_.begin(), frames_.begin() + 12);
  frames_.insert(frames_.end(), first.begin(), first.end());
  frames_[12 + 6] = dx;
  // insert may reallocate frames_, so both the animation and the object are re-pointed at the new
  // data.
  anims_[0].frames = frames_.data();
  anims_[0].frameRate = rate;
  anims_[0].lastFrame = rate;
  objects[SquareType()].modelFrames = frames_.data();
}

GameItem& Scene::AddItem(int16_t type, int16_t room, int32_t x, int32_t y, int32_t z, int16_t shade) {
  items_.push_back(GameItem{});
  GameItem& item = items_.back();
  item.objectType = type;
  item.room = room;
  item.pose.pos = {x, y, z};
  item.shade = shade;
  item.shownMeshes = 0xffffffff;
  // The new item goes to the head of the room's item list, with its link holding the previous
  // head.
  item.roomLink = rooms_[room].firstItem;
  rooms_[room].firstItem = static_cast<int16_t>(items_.size() - 1);
  items = items_.data();
  levelItemCount = static_cast<int16_t>(items_.size());
  return item;
}

void Scene::AimAlongZ() { AimView(0, 0, 0, 0, 0, 1024, 0); }

// With no matching pixel the count is 0 and the box stays empty, with left = kWidth and right = 0.
Scene::Coverage Scene::Cover(uint8_t colour) const {
  Coverage c;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (Pixel(x, y) != colour) continue;
      ++c.count;
      c.left = std::min(c.left, x);
      c.right = std::max(c.right, x + 1);
      c.top = std::min(c.top, y);
      c.bottom = std::max(c.bottom, y + 1);
    }
  }
  return c;
}

}  // namespace skel::test
