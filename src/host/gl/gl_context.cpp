// The board's life: a hidden window with an OpenGL 3.3 core context, the back
// buffer (colour and depth) and the front buffer as framebuffer objects of
// 640x480, the swap, showing the front buffer in the window through the gamma
// curve, and reading it back.
#include <malloc.h>

#include <cmath>
#include <cstddef>
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "host/gl/gl_board.h"
#include "host/sdl/display_rect.h"
#include "host/sdl/sdl_machine.h"

namespace skel::host {

namespace gl {
Board board;
}  // namespace gl

namespace {

using gl::board;

// Blocks of this size and more get a mapping of their own (see SetUpContext).
constexpr int kHeapBlockLimit = 256 * 1024;

bool Fail(std::string& error, const std::string& why) {
  error = why;
  BoardClose();
  return false;
}

GLuint MakeColourTexture() {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kBoardWidth, kBoardHeight, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

bool MakeBuffers() {
  board.backColour = MakeColourTexture();
  glGenRenderbuffers(1, &board.backDepth);
  glBindRenderbuffer(GL_RENDERBUFFER, board.backDepth);
  // Float depth keeps 1/w as finely near the far end as near the camera.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, kBoardWidth, kBoardHeight);
  glGenFramebuffers(1, &board.backFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, board.backFbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, board.backColour, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, board.backDepth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
  // The swap exchanges the two buffers, so both carry the depth buffer.
  board.frontColour = MakeColourTexture();
  glGenFramebuffers(1, &board.frontFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, board.frontFbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, board.frontColour, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, board.backDepth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, board.backFbo);
  return true;
}

void MakeVertexArray() {
  glGenVertexArrays(1, &board.vao);
  glBindVertexArray(board.vao);
  glGenBuffers(1, &board.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, board.vbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof(BoardVertex) * gl::kBatchVertices, nullptr, GL_STREAM_DRAW);
  glGenBuffers(1, &board.ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, board.ibo);
  const auto stride = static_cast<GLsizei>(sizeof(BoardVertex));
  auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(BoardVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(BoardVertex, r)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(BoardVertex, oow)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(BoardVertex, sow)));
  const GLint filters[4][2] = {{GL_NEAREST, GL_NEAREST},
                               {GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST},
                               {GL_LINEAR, GL_LINEAR},
                               {GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR}};
  glGenSamplers(4, board.samplers);
  for (int i = 0; i < 4; ++i) {
    glSamplerParameteri(board.samplers[i], GL_TEXTURE_MIN_FILTER, filters[i][0]);
    glSamplerParameteri(board.samplers[i], GL_TEXTURE_MAG_FILTER, filters[i][1]);
    glSamplerParameteri(board.samplers[i], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(board.samplers[i], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  const uint32_t texel = 0xFFFFFFFFu;
  glGenTextures(1, &board.white);
  glBindTexture(GL_TEXTURE_2D, board.white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &texel);
}

// The curve is made once per gamma (the show program must be in use), so
// showing costs a look-up per channel.
void UpdateCurve() {
  if (board.curveGamma == board.gamma) return;
  float levels[256];
  for (int i = 0; i < 256; ++i) {
    const double shown = std::pow(static_cast<double>(i) / 255.0, 1.0 / static_cast<double>(board.gamma));
    levels[i] = static_cast<float>(std::round(shown * 255.0) / 255.0);
  }
  glUniform1fv(board.show.levels, 256, levels);
  board.curveGamma = board.gamma;
}

// Blacks out the window around the picture: only the bars, not the whole
// window, since the picture covers the rest.
void ClearBars(int w, int h, const DisplayRect& r) {
  const int bottom = h - r.y - r.h;  // GL rows run bottom up
  const int bars[4][4] = {{0, 0, r.x, h},
                          {r.x + r.w, 0, w - r.x - r.w, h},
                          {r.x, 0, r.w, bottom},
                          {r.x, bottom + r.h, r.w, h - bottom - r.h}};
  glClearColor(0, 0, 0, 1);
  glEnable(GL_SCISSOR_TEST);
  for (const auto& b : bars) {
    if (b[2] <= 0 || b[3] <= 0) continue;
    glScissor(b[0], b[1], b[2], b[3]);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
}

// The front buffer into the window's back buffer, 4:3 with black bars,
// through the gamma, scaled as SKEL_SCALE asks (as the game's own window).
void DrawShown(int w, int h) {
  const DisplayRect r = FitDisplay(w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  ClearBars(w, h, r);
  glViewport(r.x, h - r.y - r.h, r.w, r.h);
  glUseProgram(board.show.program);
  UpdateCurve();
  glActiveTexture(GL_TEXTURE0);
  // Sharp pixels also cost the software GL much less than smooth ones.
  glBindSampler(0, board.samplers[SdlLinearScaling() ? gl::kBilinearSampler : gl::kPointSampler]);
  glBindTexture(GL_TEXTURE_2D, board.frontColour);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// Back to drawing into the board's own buffers.
void EndShown() {
  glBindFramebuffer(GL_FRAMEBUFFER, board.backFbo);
  glViewport(0, 0, kBoardWidth, kBoardHeight);
  gl::Invalidate();
  gl::ApplyState();
}

void Show() {
  if (!board.shown) return;
  gl::Flush();
  int w = 0;
  int h = 0;
  SDL_GL_GetDrawableSize(board.window, &w, &h);
  DrawShown(w, h);
  SDL_GL_SwapWindow(board.window);
  EndShown();
}

}  // namespace

namespace gl {

bool SetUpContext(std::string& error) {
  // Depth runs 0..1 straight from the vertex stage, unclipped and clamped.
  if (epoxy_gl_version() < 45 && !epoxy_has_gl_extension("GL_ARB_clip_control")) {
    error = "no board: OpenGL without clip control";
    return false;
  }
  glClipControl(GL_LOWER_LEFT, GL_ZERO_TO_ONE);
  // A software GL keeps textures and buffers in the process's heap: pages
  // (256 KB) and screens (1.2 MB) made and freed at every level. A fixed
  // threshold keeps such blocks in mappings of their own, which go back to
  // the system when freed; glibc's sliding threshold would move them into
  // the heap, whose holes stay resident and grow with every level change.
  mallopt(M_MMAP_THRESHOLD, kHeapBlockLimit);
  glEnable(GL_DEPTH_CLAMP);
  if (!BuildPrograms(error)) return false;
  if (!MakeBuffers()) {
    error = "no board: the OpenGL frame buffers are incomplete";
    return false;
  }
  MakeVertexArray();
  board.curveGamma = 0.0f;
  glViewport(0, 0, kBoardWidth, kBoardHeight);
  board.state = BoardState{};
  board.selected = -1;
  Invalidate();
  ApplyState();
  BoardClear(0, 0xFFFF);
  return true;
}

void DeleteObjects() {
  DeleteTextures();
  DeletePrograms();
  const GLuint textures[] = {board.backColour, board.frontColour, board.white};
  glDeleteTextures(3, textures);
  glDeleteRenderbuffers(1, &board.backDepth);
  const GLuint fbos[] = {board.backFbo, board.frontFbo};
  glDeleteFramebuffers(2, fbos);
  glDeleteSamplers(4, board.samplers);
  const GLuint buffers[] = {board.vbo, board.ibo};
  glDeleteBuffers(2, buffers);
  glDeleteVertexArrays(1, &board.vao);
}

bool ReadShown(std::vector<uint32_t>& pixels, int& width, int& height) {
  if (!board.shown || !Ready()) return false;
  Flush();
  SDL_GL_GetDrawableSize(board.window, &width, &height);
  pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  // Drawn again without the swap: the window's back buffer then holds what
  // the last swap showed.
  DrawShown(width, height);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels.data());
  EndShown();
  for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels.begin() + top * width, pixels.begin() + (top + 1) * width, pixels.begin() + bottom * width);
  }
  for (uint32_t& p : pixels) p |= 0xFF000000u;
  return true;
}

bool Ready() {
  if (board.eglContext != EGL_NO_CONTEXT) {
    if (eglGetCurrentContext() != board.eglContext) {
      eglMakeCurrent(board.eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, board.eglContext);
    }
    return true;
  }
  if (board.context == nullptr || SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  if (SDL_GL_GetCurrentContext() != board.context) SDL_GL_MakeCurrent(board.window, board.context);
  return true;
}

}  // namespace gl

bool BoardOpen(std::string& error) {
  BoardClose();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no board: no display (") + SDL_GetError() + ")";
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "dummy") == 0) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "no board: no display";
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The board draws into its own buffers; the window only shows the picture,
  // so it needs no depth or stencil (on a software GL they would take 4 bytes
  // a pixel of the window, resident all the time).
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  int width = 0;
  int height = 0;
  SdlWindowSize(width, height);
  board.window = SDL_CreateWindow("Skelvar (board)", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (board.window == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = std::string("no board: cannot open an OpenGL window (") + SDL_GetError() + ")";
    return false;
  }
  board.context = SDL_GL_CreateContext(board.window);
  // The attributes are SDL's globals: a window renderer made later must not
  // inherit the board's core profile.
  SDL_GL_ResetAttributes();
  if (board.context == nullptr) return Fail(error, std::string("no board: no OpenGL 3.3 (") + SDL_GetError() + ")");
  SDL_GL_SetSwapInterval(1);
  if (!gl::SetUpContext(error)) return Fail(error, error);
  return true;
}

void BoardClose() {
  if (board.eglContext != EGL_NO_CONTEXT) {
    gl::CloseOffscreen();
    return;
  }
  // When SDL's video has already been shut down, the window and the context
  // went with it.
  const bool alive = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  if (!alive) {
    board = gl::Board{};
    return;
  }
  if (board.context != nullptr) {
    SDL_GL_MakeCurrent(board.window, board.context);
    gl::DeleteObjects();
    SDL_GL_DeleteContext(board.context);
  }
  const bool hadWindow = board.window != nullptr;
  if (hadWindow) SDL_DestroyWindow(board.window);
  board = gl::Board{};
  if (hadWindow) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool BoardPresent() {
  return board.eglContext != EGL_NO_CONTEXT || (board.context != nullptr && SDL_WasInit(SDL_INIT_VIDEO) != 0);
}

void BoardPassthrough(bool on) {
  if (board.shown == on || !gl::Ready()) return;
  board.shown = on;
  // The keyboard goes with the window shown: a window manager would move it,
  // but without one a hidden window's focus goes nowhere.
  if (on) {
    SDL_ShowWindow(board.window);
    SDL_RaiseWindow(board.window);
    SDL_SetWindowInputFocus(board.window);
    Show();
  } else {
    SDL_HideWindow(board.window);
    SdlTakeFocus();
  }
}

void BoardGamma(float gamma) {
  if (gamma <= 0.0f) return;
  board.gamma = gamma;
  if (gl::Ready()) Show();  // the shown picture takes the new curve at once
}

void BoardClear(uint32_t rgb, uint16_t depth) {
  if (!gl::Ready()) return;
  gl::Flush();
  glDepthMask(GL_TRUE);
  glClearColor(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
               static_cast<float>(rgb & 0xFF) / 255.0f, 0.0f);
  // Larger is nearer in GL: the farthest, 0xFFFF, clears to 0.
  glClearDepth(1.0 - static_cast<double>(depth) / 65535.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDepthMask(board.state.depthWrite ? GL_TRUE : GL_FALSE);
}

void BoardSwap() {
  if (!gl::Ready()) return;
  gl::Flush();
  // The buffers change places, as a double-buffered board's do: the new
  // back buffer holds an older picture until it is cleared.
  std::swap(board.backFbo, board.frontFbo);
  std::swap(board.backColour, board.frontColour);
  glBindFramebuffer(GL_FRAMEBUFFER, board.backFbo);
  Show();
}

void BoardFinish() {
  if (!gl::Ready()) return;
  gl::Flush();
  glFinish();
}

bool BoardReadFrontRows(int top, int rows, uint32_t* argb) {
  if (argb == nullptr || top < 0 || rows <= 0 || top + rows > kBoardHeight || !gl::Ready()) return false;
  gl::Flush();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, board.frontFbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  // GL's rows run bottom up.
  glReadPixels(0, kBoardHeight - top - rows, kBoardWidth, rows, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, argb);
  glBindFramebuffer(GL_FRAMEBUFFER, board.backFbo);
  for (int a = 0, b = rows - 1; a < b; ++a, --b) {
    std::swap_ranges(argb + a * kBoardWidth, argb + (a + 1) * kBoardWidth, argb + b * kBoardWidth);
  }
  for (int i = 0; i < rows * kBoardWidth; ++i) argb[i] |= 0xFF000000u;
  return true;
}

bool BoardReadFront(uint32_t* argb) { return BoardReadFrontRows(0, kBoardHeight, argb); }

}  // namespace skel::host
