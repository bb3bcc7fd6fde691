// The board's two shader programs. Drawing: screen pixels and 1/w become clip
// coordinates with w = 1/oow, so texture coordinates interpolate with
// perspective while colours iterate linearly on the screen, as on the board;
// depth is a monotonic function of w (a W-buffer) moved by the depth bias.
// Showing: the front buffer drawn into the window through the gamma curve,
// looked up per channel in a uniform table of 256 levels made when the gamma
// changes (much cheaper than a power per pixel on a software GL).
#include <string>

#include "host/gl/gl_board.h"

namespace skel::host::gl {

namespace {

const char* const kDrawVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec3 aColour;
layout(location = 2) in float aOow;
layout(location = 3) in vec2 aStw;
uniform vec2 uScreen;
noperspective out vec3 vColour;
out vec2 vTexel;
out float vW;
void main() {
  float w = 1.0 / max(aOow, 1e-9);
  vec2 ndc = vec2(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0);
  gl_Position = vec4(ndc * w, 0.0, w);
  vColour = clamp(aColour / 255.0, 0.0, 1.0);
  vTexel = aStw * w;
  vW = w;
}
)";

const char* const kDrawFragment = R"(#version 330 core
noperspective in vec3 vColour;
in vec2 vTexel;
in float vW;
uniform int uCombine;
uniform vec4 uConstant;
uniform bool uChroma;
uniform vec2 uTexSize;
uniform float uBias;
uniform sampler2D uTex;
out vec4 fragColour;
void main() {
  vec3 rgb;
  if (uCombine == 0) {
    vec4 texel = texture(uTex, vTexel / uTexSize);
    if (uChroma && texel.a < 0.5) discard;
    rgb = texel.rgb * vColour;
  } else if (uCombine == 1) {
    rgb = vColour;
  } else {
    rgb = uConstant.rgb;
  }
  fragColour = vec4(rgb, uConstant.a);
  gl_FragDepth = clamp(log2(1.0 + vW) / 16.0 + uBias, 0.0, 1.0);
}
)";

const char* const kShowVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kShowFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uFront;
uniform float uLevels[256];
out vec4 fragColour;
void main() {
  ivec3 c = ivec3(texture(uFront, vUv).rgb * 255.0 + 0.5);
  fragColour = vec4(uLevels[c.r], uLevels[c.g], uLevels[c.b], 1.0);
}
)";

GLuint Compile(GLenum kind, const char* source, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  char log[512] = {};
  glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
  error = std::string("board shader does not compile: ") + log;
  glDeleteShader(shader);
  return 0;
}

GLuint Link(const char* vertex, const char* fragment, std::string& error) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
  if (vs == 0) return 0;
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
  if (fs == 0) {
    glDeleteShader(vs);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return program;
  char log[512] = {};
  glGetProgramInfoLog(program, sizeof(log), nullptr, log);
  error = std::string("board shaders do not link: ") + log;
  glDeleteProgram(program);
  return 0;
}

}  // namespace

bool BuildPrograms(std::string& error) {
  DrawProgram& d = board.draw;
  d.program = Link(kDrawVertex, kDrawFragment, error);
  if (d.program == 0) return false;
  d.screen = glGetUniformLocation(d.program, "uScreen");
  d.combine = glGetUniformLocation(d.program, "uCombine");
  d.constant = glGetUniformLocation(d.program, "uConstant");
  d.chroma = glGetUniformLocation(d.program, "uChroma");
  d.texSize = glGetUniformLocation(d.program, "uTexSize");
  d.bias = glGetUniformLocation(d.program, "uBias");
  ShowProgram& s = board.show;
  s.program = Link(kShowVertex, kShowFragment, error);
  if (s.program == 0) return false;
  s.levels = glGetUniformLocation(s.program, "uLevels");
  return true;
}

void DeletePrograms() {
  if (board.draw.program != 0) glDeleteProgram(board.draw.program);
  if (board.show.program != 0) glDeleteProgram(board.show.program);
  board.draw = DrawProgram{};
  board.show = ShowProgram{};
}

}  // namespace skel::host::gl
