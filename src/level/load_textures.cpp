// The picture sections: texture pages, sprite textures and sequences, the
// palette with its water palette, and the shade table with its transpose.
#include <algorithm>

#include "items/objects.h"
#include "level/level_checks.h"
#include "level/level_data.h"
#include "level/level_loader.h"
#include "raster/textures.h"

namespace skel {

int LoadTexturePages(LevelReader& file) {
  const int32_t n = file.S32();
  if (EndedEarly(file, "LoadTexturePages")) return 0;
  // texturePages holds kMaxTexturePages pointers, so the limit is checked before the loop at the
  // end fills it.
  if (n > kMaxTexturePages) {
    return Refuse("LoadTexturePages(): Too many texture pages (%d of %d)", n, kMaxTexturePages);
  }
  if (!CountFits(file, "LoadTexturePages", "texture pages", n, kTexturePageSize)) return 0;
  // n is already at most kMaxTexturePages, so n * kTexturePageSize is computed in int.
  auto* base = static_cast<uint8_t*>(game_malloc(n * kTexturePageSize, kSpriteTexturesLabel));
  ReadPoolTop(file, base, int64_t{n} * kTexturePageSize);
  // The pages sit back to back in one block: page i starts i * kTexturePageSize bytes in.
  for (int32_t i = 0; i < n; ++i) texturePages[i] = base + i * kTexturePageSize;
  texturePageCount = n;
  return EndedEarly(file, "LoadTexturePages") ? 0 : 1;
}

namespace {

int ReadSpriteTextures(LevelReader& file) {
  const int32_t n = file.S32();
  if (EndedEarly(file, "LoadSprites")) return 0;
  if (n > kMaxSpriteTextures) {
    return Refuse("LoadSprites(): Too many sprite textures (%d of %d)", n, kMaxSpriteTextures);
  }
  // Each sprite texture is 16 file bytes, eight 16-bit fields. They are stored straight into the
  // fixed spriteTextures table, hence the limit above.
  if (!CountFits(file, "LoadSprites", "sprite textures", n, 16)) return 0;
  for (int32_t i = 0; i < n; ++i) {
    SpriteTexture& t = spriteTextures[i];
    t.page = file.U16();
    t.offset = file.U16();
    t.width = file.U16();
    t.height = file.U16();
    t.x1 = file.S16();
    t.y1 = file.S16();
    t.x2 = file.S16();
    t.y2 = file.S16();
    if (file.failed()) break;
    if (t.page >= texturePageCount) {
      return Refuse("LoadSprites(): sprite texture %d is on page %d of %d", i, t.page, texturePageCount);
    }
  }
  spriteTextureCount = n;
  return 1;
}

}  // namespace

int LoadSprites(LevelReader& file) {
  if (!ReadSpriteTextures(file)) return 0;
  const int32_t n = file.S32();
  if (!CountFits(file, "LoadSprites", "sprite sequences", n, 8)) return 0;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t type = file.S32();
    const int16_t negCount = file.S16();
    const int16_t first = file.S16();
    if (EndedEarly(file, "LoadSprites")) return 0;
    if (type >= 0 && type < kObjectTypeCount) {
      // A sprite object stores its count negated. For negCount -4 and first 10, sprites 10..13 are
      // used, and first - negCount = 14 must not exceed spriteTextureCount.
      if (negCount >= 0 || first < 0 || first - negCount > spriteTextureCount) {
        return Refuse("LoadSprites(): sequence %d (type %d) uses sprites %d..%d of %d", i, type, first,
                      first - negCount - 1, spriteTextureCount);
      }
      objects[type].meshCount = negCount;
      objects[type].firstMesh = first;
      objects[type].flags |= kObjectLoaded;
    } else if (type >= kObjectTypeCount && type - kObjectTypeCount < kStaticTypeCount) {
      if (first < 0 || first >= spriteTextureCount) {
        return Refuse("LoadSprites(): sequence %d (static type %d) uses sprite %d of %d", i,
                      type - kObjectTypeCount, first, spriteTextureCount);
      }
      staticInfos[type - kObjectTypeCount].meshNumber = first;
      staticTypeSource[type - kObjectTypeCount] = kStaticSprite;
    } else {
      return Refuse("LoadSprites(): sequence %d has type %d (0..%d)", i, type,
                    kObjectTypeCount + kStaticTypeCount - 1);
    }
  }
  return 1;
}

int LoadPalette(LevelReader& file) {
  file.Bytes(gamePalette, kPaletteBytes);
  if (EndedEarly(file, "LoadPalette")) return 0;
  for (int i = 0; i < kPaletteBytes; ++i) {
    // Components are 6-bit, 0..63; anything larger is refused before any colour is changed.
    if (gamePalette[i] > 63) {
      return Refuse("LoadPalette(): colour %d has a component of %d (0..63)", i / 3, gamePalette[i]);
    }
  }
  // Colour 0 is forced to black after the check.
  gamePalette[0] = gamePalette[1] = gamePalette[2] = 0;
  for (int i = 0; i < kPaletteBytes; i += 3) {
    // The water palette scales red and green by two thirds and keeps blue: a component of 63
    // becomes 42.
    waterPalette[i] = uint8_t(gamePalette[i] * 2 / 3);
    waterPalette[i + 1] = uint8_t(gamePalette[i + 1] * 2 / 3);
    waterPalette[i + 2] = gamePalette[i + 2];
  }
  return 1;
}

int LoadShadeTable(LevelReader& file) {
  // The table is read whole. BuildColourShades then derives the colour shades from it, so it must
  // follow the read.
  file.Bytes(ShadeRowTable, sizeof ShadeRowTable);
  if (EndedEarly(file, "LoadShadeTable")) return 0;
  BuildColourShades();
  return 1;
}

}  // namespace skel
