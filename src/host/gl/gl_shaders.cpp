// The board's shader programs. Drawing: screen pixels and 1/w become clip
// coordinates with w = 1/oow, so texture coordinates interpolate with
// perspective while colours iterate linearly on the screen, as on the board.
// Showing: the front buffer drawn into the window through the gamma curve,
// looked up per channel in a uniform table of 256 levels made when the gamma
// changes (much cheaper than a power per pixel on a software GL).
#include <string>

#include "host/gl/gl_board.h"

namespace skel::host::gl {

namespace {

// One vertex stage for every program. Depth is uBias / w: 1/w scaled into
// 0..1 (larger is nearer, in a float depth buffer), so it runs linearly
// across the screen and the driver's early depth test can skip hidden
// pixels; per pixel it orders faces exactly as w does. The depth bias is a
// factor in uBias, moving w as a bias on a logarithmic W-buffer does.
const char* const kDrawVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec3 aColour;
layout(location = 2) in float aOow;
layout(location = 3) in vec2 aStw;
uniform vec2 uScreen;
uniform float uBias;
uniform vec2 uTexScale;
uniform vec4 uConstant;
noperspective out vec3 vColour;
out vec2 vTexel;
flat out vec4 vConstant;
void main() {
  float oow = max(aOow, 1e-9);
  float w = 1.0 / oow;
  vec2 ndc = vec2(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0);
  gl_Position = vec4(ndc * w, uBias, w);
  vColour = clamp(aColour / 255.0, 0.0, 1.0);
  vTexel = aStw * w * uTexScale;
  vConstant = uConstant;
}
)";

// The fragment stages, one per combine, so none branches per pixel; only the
// keyed one discards. The constant colour reaches them as a flat input: a
// uniform read per pixel costs the software GL a bounds-checked load per
// pixel, a flat input one value per triangle.
const char* const kKeyedFragment = R"(#version 330 core
noperspective in vec3 vColour;
in vec2 vTexel;
flat in vec4 vConstant;
uniform sampler2D uTex;
out vec4 fragColour;
void main() {
  vec4 texel = texture(uTex, vTexel);
  if (texel.a < 0.5) discard;
  fragColour = vec4(texel.rgb * vColour, vConstant.a);
}
)";

const char* const kTexturedFragment = R"(#version 330 core
noperspective in vec3 vColour;
in vec2 vTexel;
flat in vec4 vConstant;
uniform sampler2D uTex;
out vec4 fragColour;
void main() {
  fragColour = vec4(texture(uTex, vTexel).rgb * vColour, vConstant.a);
}
)";

const char* const kColourFragment = R"(#version 330 core
noperspective in vec3 vColour;
flat in vec4 vConstant;
out vec4 fragColour;
void main() {
  fragColour = vec4(vColour, vConstant.a);
}
)";

const char* const kConstantFragment = R"(#version 330 core
flat in vec4 vConstant;
out vec4 fragColour;
void main() {
  fragColour = vConstant;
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
  const char* const fragments[kDrawPrograms] = {kKeyedFragment, kTexturedFragment, kColourFragment,
                                                kConstantFragment};
  for (int i = 0; i < kDrawPrograms; ++i) {
    DrawProgram& d = board.draw[i];
    d.program = Link(kDrawVertex, fragments[i], error);
    if (d.program == 0) return false;
    d.constant = glGetUniformLocation(d.program, "uConstant");
    d.texScale = glGetUniformLocation(d.program, "uTexScale");
    d.bias = glGetUniformLocation(d.program, "uBias");
    glUseProgram(d.program);
    glUniform2f(glGetUniformLocation(d.program, "uScreen"), static_cast<float>(kBoardWidth),
                static_cast<float>(kBoardHeight));
  }
  ShowProgram& s = board.show;
  s.program = Link(kShowVertex, kShowFragment, error);
  if (s.program == 0) return false;
  s.levels = glGetUniformLocation(s.program, "uLevels");
  return true;
}

void DeletePrograms() {
  for (DrawProgram& d : board.draw) {
    if (d.program != 0) glDeleteProgram(d.program);
    d = DrawProgram{};
  }
  if (board.show.program != 0) glDeleteProgram(board.show.program);
  board.show = ShowProgram{};
}

}  // namespace skel::host::gl
