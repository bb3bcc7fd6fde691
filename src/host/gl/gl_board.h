// The OpenGL board's shared state: the hidden window and its context, the
// back and front buffers (framebuffer objects), the two shader programs, the
// texture table and the draw state. Internal to src/host/gl.
#pragma once

#include <SDL.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "host/host.h"

namespace skel::host::gl {

struct BoardTexture {
  GLuint name = 0;
  int width = 0;
  int height = 0;
  bool mipmaps = false;
};

// The draw programs, one per combine: texture keyed, texture, iterated
// colour, constant colour.
constexpr int kDrawPrograms = 4;
struct DrawProgram {
  GLuint program = 0;
  GLint constant = -1;
  GLint texScale = -1;
  GLint bias = -1;
};

// What ApplyState last put into GL, so only what changes is sent again.
struct AppliedState {
  int program = -1;
  uint32_t constant = 0;
  float bias = 0.0f;
  float texScaleS = 0.0f;
  float texScaleT = 0.0f;
  GLuint texture = 0;
  GLuint sampler = 0;
  bool depthWrite = true;
  bool blend = false;
  bool valid = false;  // false: nothing is known, send everything
};

struct ShowProgram {
  GLuint program = 0;
  GLint levels = -1;  // the gamma curve: 256 shown levels, one per 8-bit level
};

// The samplers: point and bilinear, each followed by its mipmapped form.
constexpr int kPointSampler = 0;
constexpr int kBilinearSampler = 2;

// Polygons waiting for one upload and one draw (see Flush): each polygon's
// vertices once, and the triangles of its fan as indices into them.
constexpr int kBatchVertices = 4096;
constexpr int kBatchIndices = 3 * kBatchVertices;

struct Board {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // The off-screen board has an EGL context instead of a window and its own.
  EGLDisplay eglDisplay = EGL_NO_DISPLAY;
  EGLContext eglContext = EGL_NO_CONTEXT;
  GLuint backFbo = 0;
  GLuint backColour = 0;
  GLuint backDepth = 0;
  GLuint frontFbo = 0;
  GLuint frontColour = 0;
  GLuint vao = 0;
  GLuint vbo = 0;
  GLuint ibo = 0;
  GLuint white = 0;  // stands in for a handle with no texture
  // Samplers: point and bilinear, each without and with mipmaps.
  GLuint samplers[4] = {};
  float curveGamma = 0.0f;  // the gamma the show program's curve was made for
  DrawProgram draw[kDrawPrograms];
  AppliedState applied;
  ShowProgram show;
  BoardTexture textures[kBoardTextures];
  int selected = -1;
  BoardState state;
  bool shown = false;
  float gamma = 1.0f;
};
extern Board board;

// True when the board is open and its context is current (another GL user in
// the program, such as the window's renderer, may have taken the thread).
bool Ready();

// What follows the context's creation and precedes its end: programs,
// buffers, vertex array and draw state; false with a reason.
bool SetUpContext(std::string& error);
void DeleteObjects();
// Ends the off-screen board: its objects, its context and its display.
void CloseOffscreen();

// Compiles both programs; false with the compiler's words in `error`.
bool BuildPrograms(std::string& error);
void DeletePrograms();
// Puts the draw state into GL (program, uniforms, depth writes, blend,
// texture and sampler), sending only what differs from what GL holds; after
// anything else touched GL state, Invalidate() makes it send everything.
void ApplyState();
void Invalidate();
// The polygons drawn since the last change of state, texture or target wait
// as triangles; this draws them. Every such change flushes first, so the
// board draws in the order it was given.
void Flush();
void DeleteTextures();

// The window's picture as last shown (its front buffer), 0xFFRRGGBB top row
// first, for tests; false when the board has no shown window.
bool ReadShown(std::vector<uint32_t>& pixels, int& width, int& height);

}  // namespace skel::host::gl
