// Storage for the texture tables the level loader fills (see textures.h).
#include "raster/textures.h"

namespace skel {

ObjectTexture objectTextures[kMaxObjectTextures];
int32_t objectTextureCount = 0;
SpriteTexture spriteTextures[kMaxSpriteTextures];
int32_t spriteTextureCount = 0;
uint8_t* texturePages[kMaxTexturePages];
int32_t texturePageCount = 0;
uint8_t ShadeRowTable[kShadeLevels][256];
uint8_t ColourShades[256 * kShadeLevels];

void BuildColourShades() {
  for (int level = 0; level < kShadeLevels; ++level) {
    ShadeRowTable[level][0] = 0;
  }
  for (int colour = 0; colour < 256; ++colour) {
    for (int level = 0; level < kShadeLevels; ++level) {
      ColourShades[colour * kShadeLevels + level] = ShadeRowTable[level][colour];
    }
  }
}

void ResetTextureTables() {
  for (ObjectTexture& texture : objectTextures) texture = {};
  for (SpriteTexture& sprite : spriteTextures) sprite = {};
  objectTextureCount = 0;
  spriteTextureCount = 0;
  for (uint8_t*& page : texturePages) {
    page = nullptr;
  }
  texturePageCount = 0;
  for (int level = 0; level < kShadeLevels; ++level) {
    for (int colour = 0; colour < 256; ++colour) {
      ShadeRowTable[level][colour] = static_cast<uint8_t>(colour);
    }
  }
  BuildColourShades();
}

}  // namespace skel
