// The level writer: LevelDesc to the bytes of a version-32 level file.
#include "levelkit/level_writer.h"

#include <array>
#include <cstdio>

namespace skel::levelkit {
namespace {

// The Sink appends little-endian values to a vector it does not own, so that vector must outlive
// it.
class Sink {
 public:
  explicit Sink(std::vector<uint8_t>& out) : out_(out) {}
  void U8(uint8_t v) { out_.push_back(v); }
  void U16(uint16_t v) {
    U8(uint8_t(v));
    U8(uint8_t(v >> 8));
  }
  void S32(int32_t v) {
    U16(uint16_t(uint32_t(v)));
    U16(uint16_t(uint32_t(v) >> 16));
  }
  // Table counts are 32-bit signed.
  void Count(size_t n) { S32(int32_t(n)); }
  void Bytes(const uint8_t* p, size_t n) { out_.insert(out_.end(), p, p + n); }
  // Fields in file order, each as wide as its type; arrays element by element.
  template <class... T>
  void Fields(const T&... v) {
    (Field(v), ...);
  }
  // A table with a 32-bit count: words, longs, or records written by `write`.
  template <class T, class Write>
  void Table(const std::vector<T>& v, Write write) {
    Count(v.size());
    for (const T& record : v) write(record);
  }
  template <class T>
  void Table(const std::vector<T>& v) {
    // A table with no writer writes each element through the Field overloads, so it only compiles
    // for the integer widths they cover.
    Table(v, [this](const T& w) { Field(w); });
  }

 private:
  // Each overload fixes a field's width in the file by its C++ type. Changing a type in
  // level_desc.h therefore changes the file layout.
  void Field(uint8_t v) { U8(v); }
  void Field(int8_t v) { U8(uint8_t(v)); }
  void Field(uint16_t v) { U16(v); }
  void Field(int16_t v) { U16(uint16_t(v)); }
  void Field(int32_t v) { S32(v); }
  void Field(uint32_t v) { S32(int32_t(v)); }
  template <class T, size_t N>
  void Field(const T (&a)[N]) {
    for (const T& v : a) Field(v);
  }
  template <class T, size_t N>
  void Field(const std::array<T, N>& a) {
    for (const T& v : a) Field(v);
  }

  std::vector<uint8_t>& out_;
};

void WriteRoom(Sink& s, const RoomDesc& r) {
  s.Fields(r.x, r.z, r.yLimits);
  s.Table(r.meshWords);
  // Portals, lights, statics, rooms, cinematic frames and the demo take a 16-bit count here rather
  // than Table's 32-bit one.
  s.U16(uint16_t(r.portals.size()));
  for (const PortalDesc& p : r.portals) s.Fields(p.room, p.normal, p.corners);
  s.Fields(r.zSectors, r.xSectors);
  // The cells have no count of their own; the sector sizes written just before determine how many
  // there are. They go out in vector order, x-major.
  for (const FloorCellDesc& c : r.cells) s.Fields(c.floorIndex, c.box, c.roomBelow, c.floor, c.roomAbove, c.ceiling);
  s.Fields(r.ambient);
  s.U16(uint16_t(r.lights.size()));
  for (const RoomLightDesc& l : r.lights) s.Fields(l.x, l.y, l.z, l.intensity, l.falloff);
  s.U16(uint16_t(r.statics.size()));
  for (const RoomStaticDesc& m : r.statics) s.Fields(m.x, m.y, m.z, m.yRot, m.shade, m.type);
  s.Fields(r.flipRoom, r.flags);
}

void WriteObjects(Sink& s, const LevelDesc& l) {
  s.Table(l.meshData);
  s.Table(l.meshPointers);
  s.Table(l.anims, [&](const AnimDesc& a) {
    s.Fields(a.frameOffset, a.frameRate, a.state, a.speed, a.speedChange, a.firstFrame, a.lastFrame, a.nextAnim,
             a.nextFrame, a.changeCount, a.firstChange, a.commandCount, a.firstCommand);
  });
  s.Table(l.stateChanges, [&](const StateChangeDesc& c) { s.Fields(c.wantedState, c.rangeCount, c.firstRange); });
  s.Table(l.ranges, [&](const AnimRangeDesc& r) { s.Fields(r.lowFrame, r.highFrame, r.linkAnim, r.linkFrame); });
  s.Table(l.commands);
  s.Table(l.bones);
  s.Table(l.frames);
  s.Table(l.models, [&](const ModelDesc& m) {
    s.Fields(m.type, m.meshCount, m.firstMesh, m.firstBone, m.frameOffset, m.firstAnim);
  });
  s.Table(l.staticTypes, [&](const StaticTypeDesc& t) { s.Fields(t.number, t.mesh, t.visibility, t.collision, t.flags); });
  s.Table(l.objectTextures, [&](const ObjectTextureDesc& t) { s.Fields(t.attribute, t.page, t.uv); });
}

void WriteSprites(Sink& s, const LevelDesc& l) {
  s.Table(l.spriteTextures, [&](const SpriteTextureDesc& t) {
    s.Fields(t.page, t.offset, t.width, t.height, t.x1, t.y1, t.x2, t.y2);
  });
  s.Table(l.spriteSequences, [&](const SpriteSequenceDesc& q) { s.Fields(q.type, q.negCount, q.firstSprite); });
}

void WriteNavigation(Sink& s, const LevelDesc& l) {
  s.Table(l.boxes, [&](const BoxDesc& b) { s.Fields(b.zMin, b.zMax, b.xMin, b.xMax, b.floorY, b.overlapWord); });
  s.Table(l.overlaps);
  // Each zone array holds one word per box; a short one is padded with zeros.
  for (const std::vector<uint16_t>& zone : l.zones) {
    // The zone arrays carry no counts; each is exactly boxes.size() words long, so a longer vector
    // is cut off and a shorter one is padded.
    for (size_t i = 0; i < l.boxes.size(); ++i) s.U16(i < zone.size() ? zone[i] : 0);
  }
}

// Everything up to and including the demo data.
void WriteLevelBody(Sink& s, const LevelDesc& l) {
  s.Fields(l.version);
  s.Count(l.texturePages.size());
  // Each texture page goes out as 65536 raw bytes after the 32-bit page count. The palette and the
  // shade table that follow have no count at all.
  for (const TexturePage& page : l.texturePages) s.Bytes(page.data(), page.size());
  s.Fields(l.unused);
  s.U16(uint16_t(l.rooms.size()));
  for (const RoomDesc& r : l.rooms) WriteRoom(s, r);
  s.Table(l.floorData);
  WriteObjects(s, l);
  WriteSprites(s, l);
  s.Bytes(l.palette.data(), l.palette.size());
  s.Table(l.cameras, [&](const CameraDesc& c) { s.Fields(c.x, c.y, c.z, c.room, c.flags); });
  s.Table(l.soundSources, [&](const SoundSourceDesc& c) { s.Fields(c.x, c.y, c.z, c.effect, c.flags); });
  WriteNavigation(s, l);
  s.Table(l.animatedTextures);
  s.Table(l.items, [&](const ItemDesc& it) { s.Fields(it.type, it.room, it.x, it.y, it.z, it.yRot, it.shade, it.flags); });
  s.Bytes(l.shadeTable.data(), l.shadeTable.size());
  s.U16(uint16_t(l.cinematicFrames.size()));
  for (const CinematicFrameDesc& f : l.cinematicFrames) s.Fields(f.target, f.camera, f.fov, f.roll);
  s.U16(uint16_t(l.demo.size()));
  // The demo's count is its length in bytes.
  s.Bytes(l.demo.data(), l.demo.size());
}

void WriteSamples(Sink& s, const LevelDesc& l) {
  // The sample map is a fixed array of 256 words and has no count.
  s.Fields(l.sampleMap);
  s.Table(l.sampleInfos, [&](const SampleInfoDesc& i) { s.Fields(i.sample, i.volume, i.chance, i.flags); });
  s.Count(l.sampleData.size());
  s.Bytes(l.sampleData.data(), l.sampleData.size());
  s.Table(l.sampleOffsets);
}

}  // namespace

std::vector<uint8_t> WriteLevel(const LevelDesc& level) {
  std::vector<uint8_t> out;
  Sink sink(out);
  WriteLevelBody(sink, level);
  WriteSamples(sink, level);
  return out;
}

// Only the body is built, and its length is measured. That length is the offset in WriteLevel's
// output where the sample section begins.
size_t DemoEndOffset(const LevelDesc& level) {
  std::vector<uint8_t> out;
  Sink sink(out);
  WriteLevelBody(sink, level);
  return out.size();
}

// The bytes go to path + ".tmp" and are renamed only when writing and closing both succeeded. A
// partly written file therefore never appears under path, and the temporary file is removed on any
// later failure.
bool WriteLevelFile(const LevelDesc& level, const std::string& path, std::string& error) {
  const std::vector<uint8_t> bytes = WriteLevel(level);
  const std::string temp = path + ".tmp";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    error = "cannot create " + temp;
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose is checked as well as fwrite, because buffered data is flushed at close and that flush
  // can fail.
  const bool closed = std::fclose(f) == 0;
  if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace skel::levelkit
