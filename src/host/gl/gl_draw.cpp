// Drawing on the board: the texture table, the draw state put into GL, and
// polygons (triangle fans) and lines from board vertices.
#include "host/gl/gl_board.h"

namespace skel::host {

namespace gl {

namespace {

BoardVertex batch[kBatchVertices];
int batched = 0;

float Channel(uint32_t colour, int shift) { return static_cast<float>((colour >> shift) & 0xFF) / 255.0f; }

void ApplyFilter(const BoardTexture& t, bool point) {
  GLint minFilter = GL_LINEAR;
  if (point) {
    minFilter = t.mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
  } else if (t.mipmaps) {
    minFilter = GL_LINEAR_MIPMAP_NEAREST;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
}

// Binds the selected texture (or plain white) with the state's filter.
void BindSelected() {
  glActiveTexture(GL_TEXTURE0);
  const bool valid = board.selected >= 0 && board.textures[board.selected].name != 0;
  if (!valid) {
    glBindTexture(GL_TEXTURE_2D, board.white);
    glUniform2f(board.draw.texSize, 1.0f, 1.0f);
    return;
  }
  const BoardTexture& t = board.textures[board.selected];
  glBindTexture(GL_TEXTURE_2D, t.name);
  ApplyFilter(t, board.state.pointSample);
  glUniform2f(board.draw.texSize, static_cast<float>(t.width), static_cast<float>(t.height));
}

}  // namespace

void Flush() {
  if (batched == 0) return;
  const auto bytes = static_cast<GLsizeiptr>(sizeof(BoardVertex) * batched);
  // A fresh store of just the batch's size each time: the driver need not
  // wait for the last draw, and a small store is cheap to make.
  glBufferData(GL_ARRAY_BUFFER, bytes, batch, GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, batched);
  batched = 0;
}

void ApplyState() {
  Flush();
  const BoardState& s = board.state;
  glUseProgram(board.draw.program);
  glUniform2f(board.draw.screen, static_cast<float>(kBoardWidth), static_cast<float>(kBoardHeight));
  glUniform1i(board.draw.combine, static_cast<int>(s.combine));
  glUniform4f(board.draw.constant, Channel(s.constantColour, 16), Channel(s.constantColour, 8),
              Channel(s.constantColour, 0), Channel(s.constantColour, 24));
  glUniform1i(board.draw.chroma, s.chromaKey ? 1 : 0);
  glUniform1f(board.draw.bias, static_cast<float>(s.depthBias) / 65536.0f);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
  if (s.blend) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  glBindVertexArray(board.vao);
  glBindBuffer(GL_ARRAY_BUFFER, board.vbo);
  BindSelected();
}

void DeleteTextures() {
  batched = 0;
  for (BoardTexture& t : board.textures) {
    if (t.name != 0) glDeleteTextures(1, &t.name);
    t = BoardTexture{};
  }
  board.selected = -1;
}

}  // namespace gl

using gl::board;

bool BoardLoadTexture(int handle, int width, int height, const uint32_t* argb, bool mipmaps) {
  if (!gl::Ready() || handle < 0 || handle >= kBoardTextures || argb == nullptr) return false;
  if (width <= 0 || height <= 0 || width > 1024 || height > 1024) return false;
  gl::Flush();
  gl::BoardTexture& t = board.textures[handle];
  if (t.name == 0) glGenTextures(1, &t.name);
  t.width = width;
  t.height = height;
  t.mipmaps = mipmaps;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, t.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, argb);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipmaps ? 1000 : 0);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl::ApplyState();
  return true;
}

bool BoardUpdateTexture(int handle, int x, int y, int width, int height, const uint32_t* argb) {
  if (!gl::Ready() || handle < 0 || handle >= kBoardTextures || argb == nullptr) return false;
  const gl::BoardTexture& t = board.textures[handle];
  if (t.name == 0 || t.mipmaps || x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > t.width ||
      y + height > t.height) {
    return false;
  }
  gl::Flush();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, t.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, argb);
  gl::ApplyState();
  return true;
}

void BoardResetTextures() {
  if (!gl::Ready()) return;
  gl::Flush();
  gl::DeleteTextures();
  gl::ApplyState();
}

void BoardSelectTexture(int handle) {
  if (!gl::Ready()) return;
  const int selected = handle >= 0 && handle < kBoardTextures ? handle : -1;
  if (selected == board.selected) return;
  board.selected = selected;
  gl::ApplyState();
}

void BoardSetState(const BoardState& state) {
  if (!gl::Ready() || state == board.state) return;
  board.state = state;
  gl::ApplyState();
}

void BoardDrawPolygon(const BoardVertex* vertices, int count) {
  if (vertices == nullptr || count < 3 || count > kBoardMaxPolygon || !gl::Ready()) return;
  if (gl::batched + 3 * (count - 2) > gl::kBatchVertices) gl::Flush();
  BoardVertex* out = gl::batch + gl::batched;
  for (int k = 2; k < count; ++k) {
    *out++ = vertices[0];
    *out++ = vertices[k - 1];
    *out++ = vertices[k];
  }
  gl::batched += 3 * (count - 2);
}

void BoardDrawLine(const BoardVertex& a, const BoardVertex& b) {
  if (!gl::Ready()) return;
  gl::Flush();
  // Pixel centres: a line along row y lights row y, not the edge above it.
  BoardVertex ends[2] = {a, b};
  for (BoardVertex& v : ends) {
    v.x += 0.5f;
    v.y += 0.5f;
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(ends), ends);
  glDrawArrays(GL_LINES, 0, 2);
}

}  // namespace skel::host
