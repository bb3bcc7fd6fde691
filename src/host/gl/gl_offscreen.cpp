// The board without a display: Mesa's surfaceless EGL platform gives an
// OpenGL 3.3 core context with no window; the board draws into its own frame
// buffer objects anyway, so nothing else changes.
#include <string>

#include "host/gl/gl_board.h"

namespace skel::host {

using gl::board;

namespace gl {

// Called from the failure paths of BoardOpenOffscreen with whatever was made so far. The context
// is made current first so DeleteObjects deletes its GL objects, then it is released before being
// destroyed.
void CloseOffscreen() {
  if (board.eglContext != EGL_NO_CONTEXT) {
    eglMakeCurrent(board.eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, board.eglContext);
    DeleteObjects();
    eglMakeCurrent(board.eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(board.eglDisplay, board.eglContext);
  }
  if (board.eglDisplay != EGL_NO_DISPLAY) eglTerminate(board.eglDisplay);
  // Every field goes back to empty, ready for the next open.
  board = Board{};
}

}  // namespace gl

bool BoardOpenOffscreen(std::string& error) {
  // Closes any board already open, so opening again is allowed.
  BoardClose();
  // Checked on EGL_NO_DISPLAY, this is a client extension, known before any display exists.
  if (!epoxy_has_egl() || !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
    error = "no off-screen board: EGL without the surfaceless platform";
    return false;
  }
  board.eglDisplay = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0;
  EGLint minor = 0;
  if (board.eglDisplay == EGL_NO_DISPLAY || !eglInitialize(board.eglDisplay, &major, &minor)) {
    // The display did not start, so the fields are cleared without eglTerminate.
    board = gl::Board{};
    error = "no off-screen board: EGL does not start";
    return false;
  }
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                               EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  if (!eglBindAPI(EGL_OPENGL_API) ||
      !epoxy_has_egl_extension(board.eglDisplay, "EGL_KHR_surfaceless_context") ||
      !epoxy_has_egl_extension(board.eglDisplay, "EGL_KHR_no_config_context")) {
    gl::CloseOffscreen();
    error = "no off-screen board: EGL cannot make a context without a surface";
    return false;
  }
  // The context has no config and no surface. EGL_NO_CONFIG_KHR and the surfaceless eglMakeCurrent
  // below rely on the two extensions checked above.
  board.eglContext = eglCreateContext(board.eglDisplay, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  if (board.eglContext == EGL_NO_CONTEXT ||
      !eglMakeCurrent(board.eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, board.eglContext)) {
    gl::CloseOffscreen();
    error = "no off-screen board: no OpenGL 3.3 context";
    return false;
  }
  if (!gl::SetUpContext(error)) {
    gl::CloseOffscreen();
    return false;
  }
  return true;
}

}  // namespace skel::host
