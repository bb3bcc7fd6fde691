// Gallery plaques (see plaques.h): bronze plates with a raised rim and the
// name in bright gold with a dark drop shadow.
#include "content/plaques.h"

#include <algorithm>
#include <cctype>

#include "levelkit/font.h"
#include "levelkit/object_names.h"
#include "levelkit/palette.h"
#include "levelkit/shape_mesh.h"
#include "levelkit/texture_pages.h"

namespace skel::content {

using namespace levelkit;

namespace {

// Two 128-texel plates fill one 256-texel page row, so 32 slots take sixteen plate rows. Slot s
// sits at ((s % 2) * 128, (s / 2) * 16); for example, slot 5 sits at (128, 32).
constexpr int kPlateW = 128, kPlateH = 16;
constexpr int kTextTop = 4;  // glyph row 0 lands here

// Each glyph adds its lit span plus a one-column gap, and anything without lit columns (a space
// included) adds 3. The final gap is dropped, so glyphs spanning columns 1..3 and 0..4 give 4 + 6
// - 1 = 9. An empty name gives 0.
int TextWidth(const std::string& name) {
  int w = 0;
  for (char c : name) {
    const int g = GlyphIndexOf(c);
    int first = 0, last = -1;
    if (g >= 0) GlyphColumns(g, first, last);
    w += g >= 0 && first <= last ? last - first + 2 : 3;
  }
  return w > 0 ? w - 1 : 0;
}

uint16_t PlateCoord(int texel) { return static_cast<uint16_t>(texel * 256); }

}  // namespace

// Lays the name out exactly as TextWidth measures it, centred on the plate, so each call
// recomputes the width. A glyph shows its first lit column at x = pen. Plate row 4 holds glyph row
// 2, and column col is read from bit 4 - col of that row.
bool PlaqueLetterAt(const std::string& name, int x, int y) {
  const int row = y - kTextTop + 2;  // glyph rows start above the cap height
  if (row < 0 || row >= kGlyphRows) return false;
  int pen = (kPlateW - TextWidth(name)) / 2;
  for (char c : name) {
    const int g = GlyphIndexOf(c);
    int first = 0, last = -1;
    if (g >= 0) GlyphColumns(g, first, last);
    if (g < 0 || first > last) {
      pen += 3;
      continue;
    }
    const int col = x - pen + first;
    if (col >= first && col <= last && ((Glyph(g)[row] >> (4 - col)) & 1)) return true;
    pen += last - first + 2;
  }
  return false;
}

// The limit of 124 keeps centred text at least two texels in from each edge, clear of the rim and
// of the shadow's one-texel offset.
bool PlaqueFits(const std::string& text) {
  for (char c : text) {
    if (c != ' ' && GlyphIndexOf(c) < 0) return false;
  }
  return TextWidth(text) <= kPlateW - 4;
}

std::string PlaqueName(int type) {
  const char* tool = ObjectTypeName(type);
  std::string name = tool != nullptr ? tool : "TYPE " + std::to_string(type);
  for (char& c : name) c = c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// Opens a new zero-filled page whenever the slot wraps to 0, so 33 names take two new pages.
// Texels are painted in rising priority so letters always win: dithered bronze, then rim, then
// shadow where the letter one texel back along x and y is lit, then the letter itself.
std::vector<ObjectTextureDesc> AddPlaques(LevelDesc& level, const std::vector<std::string>& names) {
  const uint8_t rim = RampColour(kRampGold, 9), plate = RampColour(kRampGold, 4), shadow = RampColour(kRampGrey, 1),
                letter = RampColour(kRampGold, 15);
  std::vector<ObjectTextureDesc> textures;
  for (size_t n = 0; n < names.size(); ++n) {
    const size_t slot = n % kPlaquesPerPage;
    if (slot == 0) {
      level.texturePages.emplace_back();
      level.texturePages.back().fill(0);
    }
    TexturePage& page = level.texturePages.back();
    const int x0 = static_cast<int>(slot % 2) * kPlateW, y0 = static_cast<int>(slot / 2) * kPlateH;
    for (int y = 0; y < kPlateH; ++y) {
      for (int x = 0; x < kPlateW; ++x) {
        uint8_t c = plate + static_cast<uint8_t>(Hash3(x, y, 11) % 2);
        if (x == 0 || y == 0 || x == kPlateW - 1 || y == kPlateH - 1) c = rim;
        if (x > 0 && y > 0 && PlaqueLetterAt(names[n], x - 1, y - 1)) c = shadow;
        if (PlaqueLetterAt(names[n], x, y)) c = letter;
        page[(y0 + y) * 256 + x0 + x] = c;
      }
    }
    ObjectTextureDesc t;
    t.page = static_cast<uint16_t>(level.texturePages.size() - 1);
    const int corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) {
      // The far corners take one off, so slot 0 spans u 0..32767 and stops short of the next
      // plate. At the page edge, 256 * 256 wraps to 0 in 16 bits, and the minus one turns that
      // into 65535.
      t.uv[k][0] = static_cast<uint16_t>(PlateCoord(x0 + corners[k][0] * kPlateW) - corners[k][0]);
      t.uv[k][1] = static_cast<uint16_t>(PlateCoord(y0 + corners[k][1] * kPlateH) - corners[k][1]);
    }
    textures.push_back(t);
  }
  return textures;
}

// Half sizes of 600 and 75 make a 1200 x 150 plate, an eighth as tall as it is wide.
RoomPlate Plaque(const ObjectTextureDesc& texture, int32_t x, int32_t y, int32_t z, bool facingPlusZ) {
  constexpr int32_t kHalfW = kPlaqueWidth / 2, kHalfH = kPlaqueWidth / 16;
  // Seen from -z, +x is to the right; seen from +z, to the left.
  const int32_t right = facingPlusZ ? -kHalfW : kHalfW;
  RoomPlate p;
  const int32_t corners[4][3] = {{x - right, y - kHalfH, z}, {x + right, y - kHalfH, z},
                                 {x + right, y + kHalfH, z}, {x - right, y + kHalfH, z}};
  std::copy(&corners[0][0], &corners[0][0] + 12, &p.corners[0][0]);
  p.facing[2] = facingPlusZ ? 1 : -1;
  p.texture = texture;
  return p;
}

// Each name gets one piece in the rim colour whose back face carries its plate texture. The same
// box of plus or minus halfW, halfH and 24 serves for both visibility and collision.
void AddPlaqueStatics(LevelDesc& level, const std::vector<std::string>& names, int firstStatic, int width) {
  const uint8_t rim = RampColour(kRampGold, 9);
  const std::vector<ObjectTextureDesc> textures = AddPlaques(level, names);
  const auto halfW = static_cast<int16_t>(width / 2), halfH = static_cast<int16_t>(width / 16);
  for (size_t n = 0; n < textures.size(); ++n) {
    ShapePiece p = Piece(2, -24, 24, {0, 0}, {halfW, halfH}, {0, 0}, {halfW, halfH}, Painted(rim));
    p.faces[kFaceBack] = Textured(AddObjectTexture(level, textures[n]));
    StaticTypeDesc s;
    s.number = firstStatic + static_cast<int>(n);
    s.mesh = AddShapeMesh(level, {p});
    const int16_t bounds[6] = {static_cast<int16_t>(-halfW), halfW, static_cast<int16_t>(-halfH), halfH, -24, 24};
    std::copy(bounds, bounds + 6, s.visibility);
    std::copy(bounds, bounds + 6, s.collision);
    s.flags = 3;  // drawn, walked through
    level.staticTypes.push_back(s);
  }
}

}  // namespace skel::content
