// S_LoadLevel: reads one level file into the memory pool and fills the world,
// model, animation, texture, navigation, item and sound tables from it.
// Returns 1 on success and 0 when a section refused the file (its message is
// left in messageBuffer, not shown); the file that cannot be opened, a wrong
// version, a bad object type on an item, empty sample sections and an
// exhausted pool end through FatalError.
#pragma once

#include <cstdio>

namespace skel {

class LevelReader;

int S_LoadLevel(const char* path, int level);

// The same from a file already open and positioned at the version word (the
// file stays the caller's and is left just after the last byte consumed).
// path and level only go into messages.
int LoadLevelFromFile(std::FILE* file, const char* path, int level);

// The section loaders, in file order; each returns 1, or 0 with its message
// in messageBuffer.
int LoadTexturePages(LevelReader& file);
int LoadRoom(LevelReader& file);
int LoadObjects(LevelReader& file);
int LoadSprites(LevelReader& file);
int LoadPalette(LevelReader& file);
int LoadCameras(LevelReader& file);
int LoadSoundSources(LevelReader& file);
int LoadBoxes(LevelReader& file);
int LoadAnimatedTextures(LevelReader& file);
int LoadItems(LevelReader& file);
int LoadShadeTable(LevelReader& file);
int LoadCinematic(LevelReader& file);
int LoadDemo(LevelReader& file);
int LoadSamples(LevelReader& file);

}  // namespace skel
