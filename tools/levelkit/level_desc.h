// The in-memory description of a whole level file: one plain field per file
// section, in file order, each record holding exactly the fields the file
// stores. The level writer turns a LevelDesc into a version-32 file; the
// sample-game generator and the test fixtures build levels as LevelDescs.
// Counts are the sizes of the vectors (the writer derives them), except where
// a field says otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace skel::levelkit {

constexpr int32_t kLevelVersion = 32;
constexpr int kPageBytes = 256 * 256;

using TexturePage = std::array<uint8_t, kPageBytes>;  // palette indices, row-major

// ---- Rooms ------------------------------------------------------------------

struct PortalDesc {
  int16_t room = 0;                     // adjoining room
  int16_t normal[3] = {0, 0, 0};        // x, y, z
  int16_t corners[4][3] = {};           // four x, y, z, relative to the room origin
};

struct FloorCellDesc {
  uint16_t floorIndex = 0;  // into floorData, 0 = none
  uint16_t box = 0;
  uint8_t roomBelow = 255;
  int8_t floor = 0;         // clicks
  uint8_t roomAbove = 255;
  int8_t ceiling = 0;       // clicks
};

struct RoomLightDesc {
  int32_t x = 0, y = 0, z = 0;
  int16_t intensity = 0;
  int32_t falloff = 0;
};

struct RoomStaticDesc {
  int32_t x = 0, y = 0, z = 0;
  int16_t yRot = 0;
  int16_t shade = 0;
  int16_t type = 0;  // static type number
};

struct RoomDesc {
  int32_t x = 0;  // origin x
  int32_t z = 0;  // origin z
  int32_t yLimits[2] = {0, 0};
  // Room geometry as stored: vertex count, vertices, quads, triangles, sprites.
  std::vector<uint16_t> meshWords;
  std::vector<PortalDesc> portals;
  uint16_t zSectors = 0;
  uint16_t xSectors = 0;
  std::vector<FloorCellDesc> cells;  // xSectors * zSectors, cell (x, z) at x * zSectors + z
  int16_t ambient = 0;
  std::vector<RoomLightDesc> lights;
  std::vector<RoomStaticDesc> statics;
  int16_t flipRoom = -1;
  uint16_t flags = 0;
};

// ---- Models and animations ----------------------------------------------------

struct AnimDesc {
  uint32_t frameOffset = 0;  // byte offset into frames
  int16_t frameRate = 1;
  int16_t state = 0;
  int32_t speed = 0;
  int32_t speedChange = 0;
  int16_t firstFrame = 0;
  int16_t lastFrame = 0;
  int16_t nextAnim = 0;
  int16_t nextFrame = 0;
  int16_t changeCount = 0;
  int16_t firstChange = 0;
  int16_t commandCount = 0;
  int16_t firstCommand = 0;
};

struct StateChangeDesc {
  int16_t wantedState = 0;
  int16_t rangeCount = 0;
  int16_t firstRange = 0;
};

struct AnimRangeDesc {
  int16_t lowFrame = 0;
  int16_t highFrame = 0;
  int16_t linkAnim = 0;
  int16_t linkFrame = 0;
};

struct ModelDesc {
  int32_t type = 0;        // object type, below 191
  int16_t meshCount = 0;
  int16_t firstMesh = 0;   // index into meshPointers
  int32_t firstBone = 0;   // index into bones (int32 values)
  int32_t frameOffset = 0; // byte offset into frames
  int16_t firstAnim = 0;
};

struct StaticTypeDesc {
  int32_t number = 0;  // 0..49
  int16_t mesh = 0;
  int16_t visibility[6] = {};  // min x, max x, min y, max y, min z, max z
  int16_t collision[6] = {};
  uint16_t flags = 0;          // bit 0 no collision, bit 1 drawn
};

// ---- Textures and sprites -------------------------------------------------------

struct ObjectTextureDesc {
  uint16_t attribute = 0;
  uint16_t page = 0;
  uint16_t uv[4][2] = {};  // u, v (8.8) of vertices 0..3
};

struct SpriteTextureDesc {
  uint16_t page = 0;
  uint16_t offset = 0;
  uint16_t width = 0;
  uint16_t height = 0;
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct SpriteSequenceDesc {
  int32_t type = 0;        // object type (0..190) or 191 + static type
  int16_t negCount = 0;    // minus the number of sprites
  int16_t firstSprite = 0;
};

// ---- Cameras, sound, navigation ---------------------------------------------------

struct CameraDesc {
  int32_t x = 0, y = 0, z = 0;
  int16_t room = 0;
  uint16_t flags = 0;
};

struct SoundSourceDesc {
  int32_t x = 0, y = 0, z = 0;
  int16_t effect = 0;
  uint16_t flags = 0;  // bit 7 plays unflipped, bit 6 plays flipped
};

struct BoxDesc {
  int32_t zMin = 0, zMax = 0, xMin = 0, xMax = 0;
  int16_t floorY = 0;
  uint16_t overlapWord = 0;
};

// The six zone arrays in file order, one entry per box each.
enum ZoneArray { kGroundZone, kGround2Zone, kFlyZone, kFlipGroundZone, kFlipGround2Zone, kFlipFlyZone };

// ---- Items, cut scene, sound ---------------------------------------------------------

struct ItemDesc {
  int16_t type = 0;
  int16_t room = 0;
  int32_t x = 0, y = 0, z = 0;
  int16_t yRot = 0;
  int16_t shade = 0;
  uint16_t flags = 0;
};

struct CinematicFrameDesc {
  int16_t target[3] = {0, 0, 0};
  int16_t camera[3] = {0, 0, 0};
  int16_t fov = 0;
  int16_t roll = 0;
};

struct SampleInfoDesc {
  int16_t sample = 0;
  int16_t volume = 0;
  int16_t chance = 0;
  uint16_t flags = 0;
};

// ---- The whole file ------------------------------------------------------------------

struct LevelDesc {
  int32_t version = kLevelVersion;
  std::vector<TexturePage> texturePages;
  int32_t unused = 0;
  std::vector<RoomDesc> rooms;
  std::vector<uint16_t> floorData;
  std::vector<uint16_t> meshData;
  std::vector<int32_t> meshPointers;  // byte offsets into meshData
  std::vector<AnimDesc> anims;
  std::vector<StateChangeDesc> stateChanges;
  std::vector<AnimRangeDesc> ranges;
  std::vector<int16_t> commands;
  std::vector<int32_t> bones;
  std::vector<uint16_t> frames;
  std::vector<ModelDesc> models;
  std::vector<StaticTypeDesc> staticTypes;
  std::vector<ObjectTextureDesc> objectTextures;
  std::vector<SpriteTextureDesc> spriteTextures;
  std::vector<SpriteSequenceDesc> spriteSequences;
  std::array<uint8_t, 768> palette{};  // 256 x (r, g, b), 0..63
  std::vector<CameraDesc> cameras;
  std::vector<SoundSourceDesc> soundSources;
  std::vector<BoxDesc> boxes;
  std::vector<uint16_t> overlaps;
  std::array<std::vector<uint16_t>, 6> zones;  // indexed by ZoneArray, boxes.size() entries each
  std::vector<uint16_t> animatedTextures;      // range count, then per range n and n + 1 numbers
  std::vector<ItemDesc> items;
  std::array<uint8_t, 32 * 256> shadeTable{};  // 32 rows of 256
  std::vector<CinematicFrameDesc> cinematicFrames;
  // Demo: seven int32 start values, then one int32 input word per tick, -1 ending it.
  std::vector<uint8_t> demo;
  std::array<int16_t, 256> sampleMap{};        // first sample info per effect, -1 none
  std::vector<SampleInfoDesc> sampleInfos;
  std::vector<uint8_t> sampleData;             // RIFF WAVE images back to back
  std::vector<int32_t> sampleOffsets;          // byte offset of each sample in sampleData
};

}  // namespace skel::levelkit
