// The SDL window: palette lookup into a streaming ARGB texture, drawn into
// the largest centred 4:3 rectangle of the window with black borders.
#include <SDL.h>

#include "host/frame_store.h"
#include "host/sdl/display_rect.h"
#include "host/sdl/sdl_machine.h"

namespace skel::host {

namespace {

// Stores the single window, its renderer and the streaming texture. `textureWidth` and
// `textureHeight` let a frame of the same size reuse the texture.
struct SdlVideo {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int textureWidth = 0;
  int textureHeight = 0;
  bool linear = false;
};
SdlVideo video;

// The texture is rebuilt only when the frame size changes. It takes its scale mode from
// `video.linear` when it is created, so that flag must be set before the first frame arrives.
bool MakeTexture(int width, int height) {
  if (video.texture != nullptr && video.textureWidth == width && video.textureHeight == height) return true;
  if (video.texture != nullptr) SDL_DestroyTexture(video.texture);
  video.texture =
      SDL_CreateTexture(video.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (video.texture == nullptr) return false;
  SDL_SetTextureScaleMode(video.texture, video.linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  video.textureWidth = width;
  video.textureHeight = height;
  return true;
}

bool ShowsAWindow(const char* driver) {
  if (driver == nullptr) return false;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  // A driver named explicitly in SDL_VIDEODRIVER counts as a window even when it is offscreen or
  // dummy. This lets an invisible run work when someone asks for one.
  if (asked != nullptr && *asked != '\0') return true;
  return SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0;
}

// Clears the whole output to black, then stretches the texture into the 4:3 rectangle. On a
// 1920x1080 output: 1920*3 > 1080*4, so w = 1440 and x = (1920-1440)/2 = 240, with black bars on
// both sides.
void Draw() {
  SDL_SetRenderDrawColor(video.renderer, 0, 0, 0, 255);
  SDL_RenderClear(video.renderer);
  if (video.texture == nullptr) return;
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(video.renderer, &w, &h);
  const DisplayRect r = FitDisplay(w, h);
  const SDL_Rect dest{r.x, r.y, r.w, r.h};
  SDL_RenderCopy(video.renderer, video.texture, nullptr, &dest);
}

}  // namespace

bool SdlVideoStart(const Options& options, const char* title, std::string& error) {
  // Stopping first releases any earlier window, so starting twice does not leak it.
  SdlVideoStop();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open a window (") + SDL_GetError() + "); without a display, set SKEL_VIDEO=headless";
    return false;
  }
  // SDL quietly falls back to an invisible window when no display answers;
  // a player would see nothing, so that counts as no display unless asked for.
  if (!ShowsAWindow(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "cannot open a window (no X11 or Wayland display found); without a display, set SKEL_VIDEO=headless";
    return false;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  video.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.windowWidth,
                                  options.windowHeight, flags);
  if (video.window != nullptr) {
    // An accelerated renderer is tried first, then a software one. If no renderer is available,
    // the start fails.
    video.renderer = SDL_CreateRenderer(video.window, -1, SDL_RENDERER_ACCELERATED);
    if (video.renderer == nullptr) video.renderer = SDL_CreateRenderer(video.window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (video.renderer == nullptr) {
    error = std::string("cannot open a window (") + SDL_GetError() + "); without a display, set SKEL_VIDEO=headless";
    // Stopping here destroys a window that was created and shuts the video subsystem down again.
    SdlVideoStop();
    return false;
  }
  // The smallest window allowed is 320x240, which is 4:3.
  SDL_SetWindowMinimumSize(video.window, 320, 240);
  video.linear = options.linearScaling;
  // Presents a black window straight away, before the first frame exists.
  Draw();
  SDL_RenderPresent(video.renderer);
  return true;
}

void SdlVideoStop() {
  if (video.texture != nullptr) SDL_DestroyTexture(video.texture);
  if (video.renderer != nullptr) SDL_DestroyRenderer(video.renderer);
  if (video.window != nullptr) SDL_DestroyWindow(video.window);
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  video = SdlVideo{};
}

void SdlPresentFrame(const uint8_t* pixels, int width, int height, const uint8_t palette[768]) {
  // Nothing is drawn without a renderer or if the texture cannot be made for this frame size.
  if (video.renderer == nullptr || !MakeTexture(width, height)) return;
  uint32_t colours[256];
  for (int i = 0; i < 256; ++i) {
    // Each palette entry becomes an opaque ARGB colour, which matches the texture's ARGB8888
    // format.
    colours[i] = 0xFF000000u | uint32_t{ExpandComponent(palette[i * 3])} << 16 |
                 uint32_t{ExpandComponent(palette[i * 3 + 1])} << 8 | ExpandComponent(palette[i * 3 + 2]);
  }
  void* locked = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(video.texture, nullptr, &locked, &pitch) != 0) return;
  for (int y = 0; y < height; ++y) {
    // Rows of the locked texture are `pitch` bytes apart, which can be more than width*4. The
    // source rows are packed at `width` bytes.
    uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked) + static_cast<ptrdiff_t>(y) * pitch);
    const uint8_t* src = pixels + static_cast<ptrdiff_t>(y) * width;
    for (int x = 0; x < width; ++x) row[x] = colours[src[x]];
  }
  SDL_UnlockTexture(video.texture);
  Draw();
  SDL_RenderPresent(video.renderer);
}

void SdlShutdown() { SDL_Quit(); }

void SdlToggleFullscreen() {
  if (video.window == nullptr) return;
  // Switches between desktop full screen and a normal window, judging the current mode from the
  // window's flags.
  SDL_SetWindowFullscreen(video.window, SdlIsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlIsFullscreen() {
  return video.window != nullptr && (SDL_GetWindowFlags(video.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool SdlLinearScaling() { return video.linear; }

void SdlWindowSize(int& width, int& height) {
  // This is the size reported when no window is open. With a window, SDL overwrites both values.
  width = 960;
  height = 720;
  if (video.window != nullptr) SDL_GetWindowSize(video.window, &width, &height);
}

void SdlTakeFocus() {
  if (video.window == nullptr) return;
  SDL_RaiseWindow(video.window);
  SDL_SetWindowInputFocus(video.window);
}

void SdlRedraw() {
  if (video.renderer == nullptr) return;
  Draw();
  SDL_RenderPresent(video.renderer);
}

bool SdlReadWindowPixels(std::vector<uint32_t>& pixels, int& width, int& height) {
  if (video.renderer == nullptr || SDL_GetRendererOutputSize(video.renderer, &width, &height) != 0) return false;
  // The buffer holds one ARGB value per output pixel. The scene is redrawn before reading so that
  // the read sees the current frame, with a pitch of width*4.
  pixels.assign(static_cast<size_t>(width) * height, 0);
  Draw();
  return SDL_RenderReadPixels(video.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) == 0;
}

}  // namespace skel::host
