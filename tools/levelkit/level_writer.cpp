// The level writer: LevelDesc to the bytes of a version-32 level file.
#include "levelkit/level_writer.h"

#include <cstdio>

namespace skel::levelkit {
namespace {

class Sink {
 public:
  explicit Sink(std::vector<uint8_t>& out) : out_(out) {}
  void U8(uint8_t v) { out_.push_back(v); }
  void U16(uint16_t v) {
    U8(uint8_t(v));
    U8(uint8_t(v >> 8));
  }
  void S16(int16_t v) { U16(uint16_t(v)); }
  void S32(int32_t v) {
    U16(uint16_t(uint32_t(v)));
    U16(uint16_t(uint32_t(v) >> 16));
  }
  void Count(size_t n) { S32(int32_t(n)); }
  void Bytes(const uint8_t* p, size_t n) { out_.insert(out_.end(), p, p + n); }
  template <class T>
  void Words(const std::vector<T>& v) {
    for (T w : v) U16(uint16_t(w));
  }
  void Longs(const std::vector<int32_t>& v) {
    for (int32_t w : v) S32(w);
  }

 private:
  std::vector<uint8_t>& out_;
};

void WriteRoom(Sink& s, const RoomDesc& r) {
  s.S32(r.x);
  s.S32(r.z);
  s.S32(r.yLimits[0]);
  s.S32(r.yLimits[1]);
  s.Count(r.meshWords.size());
  s.Words(r.meshWords);
  s.U16(uint16_t(r.portals.size()));
  for (const PortalDesc& p : r.portals) {
    s.S16(p.room);
    for (int16_t v : p.normal) s.S16(v);
    for (const auto& corner : p.corners)
      for (int16_t v : corner) s.S16(v);
  }
  s.U16(r.zSectors);
  s.U16(r.xSectors);
  for (const FloorCellDesc& c : r.cells) {
    s.U16(c.floorIndex);
    s.U16(c.box);
    s.U8(c.roomBelow);
    s.U8(uint8_t(c.floor));
    s.U8(c.roomAbove);
    s.U8(uint8_t(c.ceiling));
  }
  s.S16(r.ambient);
  s.U16(uint16_t(r.lights.size()));
  for (const RoomLightDesc& l : r.lights) {
    s.S32(l.x);
    s.S32(l.y);
    s.S32(l.z);
    s.S16(l.intensity);
    s.S32(l.falloff);
  }
  s.U16(uint16_t(r.statics.size()));
  for (const RoomStaticDesc& m : r.statics) {
    s.S32(m.x);
    s.S32(m.y);
    s.S32(m.z);
    s.S16(m.yRot);
    s.S16(m.shade);
    s.S16(m.type);
  }
  s.S16(r.flipRoom);
  s.U16(r.flags);
}

void WriteObjects(Sink& s, const LevelDesc& l) {
  s.Count(l.meshData.size());
  s.Words(l.meshData);
  s.Count(l.meshPointers.size());
  s.Longs(l.meshPointers);
  s.Count(l.anims.size());
  for (const AnimDesc& a : l.anims) {
    s.S32(int32_t(a.frameOffset));
    s.S16(a.frameRate);
    s.S16(a.state);
    s.S32(a.speed);
    s.S32(a.speedChange);
    s.S16(a.firstFrame);
    s.S16(a.lastFrame);
    s.S16(a.nextAnim);
    s.S16(a.nextFrame);
    s.S16(a.changeCount);
    s.S16(a.firstChange);
    s.S16(a.commandCount);
    s.S16(a.firstCommand);
  }
  s.Count(l.stateChanges.size());
  for (const StateChangeDesc& c : l.stateChanges) {
    s.S16(c.wantedState);
    s.S16(c.rangeCount);
    s.S16(c.firstRange);
  }
  s.Count(l.ranges.size());
  for (const AnimRangeDesc& r : l.ranges) {
    s.S16(r.lowFrame);
    s.S16(r.highFrame);
    s.S16(r.linkAnim);
    s.S16(r.linkFrame);
  }
  s.Count(l.commands.size());
  s.Words(l.commands);
  s.Count(l.bones.size());
  s.Longs(l.bones);
  s.Count(l.frames.size());
  s.Words(l.frames);
  s.Count(l.models.size());
  for (const ModelDesc& m : l.models) {
    s.S32(m.type);
    s.S16(m.meshCount);
    s.S16(m.firstMesh);
    s.S32(m.firstBone);
    s.S32(m.frameOffset);
    s.S16(m.firstAnim);
  }
  s.Count(l.staticTypes.size());
  for (const StaticTypeDesc& t : l.staticTypes) {
    s.S32(t.number);
    s.S16(t.mesh);
    for (int16_t v : t.visibility) s.S16(v);
    for (int16_t v : t.collision) s.S16(v);
    s.U16(t.flags);
  }
  s.Count(l.objectTextures.size());
  for (const ObjectTextureDesc& t : l.objectTextures) {
    s.U16(t.attribute);
    s.U16(t.page);
    for (const auto& uv : t.uv) {
      s.U16(uv[0]);
      s.U16(uv[1]);
    }
  }
}

void WriteSprites(Sink& s, const LevelDesc& l) {
  s.Count(l.spriteTextures.size());
  for (const SpriteTextureDesc& t : l.spriteTextures) {
    s.U16(t.page);
    s.U16(t.offset);
    s.U16(t.width);
    s.U16(t.height);
    s.S16(t.x1);
    s.S16(t.y1);
    s.S16(t.x2);
    s.S16(t.y2);
  }
  s.Count(l.spriteSequences.size());
  for (const SpriteSequenceDesc& q : l.spriteSequences) {
    s.S32(q.type);
    s.S16(q.negCount);
    s.S16(q.firstSprite);
  }
}

void WriteNavigation(Sink& s, const LevelDesc& l) {
  s.Count(l.boxes.size());
  for (const BoxDesc& b : l.boxes) {
    s.S32(b.zMin);
    s.S32(b.zMax);
    s.S32(b.xMin);
    s.S32(b.xMax);
    s.S16(b.floorY);
    s.U16(b.overlapWord);
  }
  s.Count(l.overlaps.size());
  s.Words(l.overlaps);
  // Each zone array holds one word per box; a short one is padded with zeros.
  for (const std::vector<uint16_t>& zone : l.zones) {
    for (size_t i = 0; i < l.boxes.size(); ++i) s.U16(i < zone.size() ? zone[i] : 0);
  }
}

// Everything up to and including the demo data.
void WriteLevelBody(Sink& s, const LevelDesc& l) {
  s.S32(l.version);
  s.Count(l.texturePages.size());
  for (const TexturePage& page : l.texturePages) s.Bytes(page.data(), page.size());
  s.S32(l.unused);
  s.U16(uint16_t(l.rooms.size()));
  for (const RoomDesc& r : l.rooms) WriteRoom(s, r);
  s.Count(l.floorData.size());
  s.Words(l.floorData);
  WriteObjects(s, l);
  WriteSprites(s, l);
  s.Bytes(l.palette.data(), l.palette.size());
  s.Count(l.cameras.size());
  for (const CameraDesc& c : l.cameras) {
    s.S32(c.x);
    s.S32(c.y);
    s.S32(c.z);
    s.S16(c.room);
    s.U16(c.flags);
  }
  s.Count(l.soundSources.size());
  for (const SoundSourceDesc& c : l.soundSources) {
    s.S32(c.x);
    s.S32(c.y);
    s.S32(c.z);
    s.S16(c.effect);
    s.U16(c.flags);
  }
  WriteNavigation(s, l);
  s.Count(l.animatedTextures.size());
  s.Words(l.animatedTextures);
  s.Count(l.items.size());
  for (const ItemDesc& it : l.items) {
    s.S16(it.type);
    s.S16(it.room);
    s.S32(it.x);
    s.S32(it.y);
    s.S32(it.z);
    s.S16(it.yRot);
    s.S16(it.shade);
    s.U16(it.flags);
  }
  s.Bytes(l.shadeTable.data(), l.shadeTable.size());
  s.U16(uint16_t(l.cinematicFrames.size()));
  for (const CinematicFrameDesc& f : l.cinematicFrames) {
    for (int16_t v : f.target) s.S16(v);
    for (int16_t v : f.camera) s.S16(v);
    s.S16(f.fov);
    s.S16(f.roll);
  }
  s.U16(uint16_t(l.demo.size()));
  s.Bytes(l.demo.data(), l.demo.size());
}

void WriteSamples(Sink& s, const LevelDesc& l) {
  for (int16_t v : l.sampleMap) s.S16(v);
  s.Count(l.sampleInfos.size());
  for (const SampleInfoDesc& i : l.sampleInfos) {
    s.S16(i.sample);
    s.S16(i.volume);
    s.S16(i.chance);
    s.U16(i.flags);
  }
  s.Count(l.sampleData.size());
  s.Bytes(l.sampleData.data(), l.sampleData.size());
  s.Count(l.sampleOffsets.size());
  s.Longs(l.sampleOffsets);
}

}  // namespace

std::vector<uint8_t> WriteLevel(const LevelDesc& level) {
  std::vector<uint8_t> out;
  Sink sink(out);
  WriteLevelBody(sink, level);
  WriteSamples(sink, level);
  return out;
}

size_t DemoEndOffset(const LevelDesc& level) {
  std::vector<uint8_t> out;
  Sink sink(out);
  WriteLevelBody(sink, level);
  return out.size();
}

bool WriteLevelFile(const LevelDesc& level, const std::string& path, std::string& error) {
  const std::vector<uint8_t> bytes = WriteLevel(level);
  const std::string temp = path + ".tmp";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    error = "cannot create " + temp;
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  const bool closed = std::fclose(f) == 0;
  if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace skel::levelkit
