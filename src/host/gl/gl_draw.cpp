// Drawing on the board: the texture table, the draw state put into GL, and
// polygons (triangle fans) and lines from board vertices.
#include <algorithm>
#include <cmath>

#include "host/gl/gl_board.h"

namespace skel::host {

namespace gl {

namespace {

// Vertices waiting for one glDrawElements. BoardDrawPolygon appends to it, and Flush sends and
// empties it.
BoardVertex batch[kBatchVertices];
// Triangle indices, three per triangle, counted from the start of the current batch, so they hold
// only until the counts go back to zero.
GLushort batchIndices[kBatchIndices];
// batched counts the vertices in batch and indexed counts the entries in batchIndices. Flush and
// DeleteTextures set both to zero together.
int batched = 0;
int indexed = 0;

// Returns one 8-bit channel of a packed colour as a value from 0 to 1. With shift 16 on 0x80FF4000
// the byte is 0xFF, which gives 1.0.
float Channel(uint32_t colour, int shift) { return static_cast<float>((colour >> shift) & 0xFF) / 255.0f; }

// Depth is kDepthScale / w: the nearest overlays (1/w about 82) stay below 1.
constexpr float kDepthScale = 1.0f / 128.0f;

// A bias of b moves w by 2^(b / 4096): what b units do on a W-buffer that
// keeps log2(w) in 12 fraction bits.
float DepthFactor(int32_t bias) { return kDepthScale * std::exp2(static_cast<float>(-bias) / 4096.0f); }

// Gives the index into board.draw: 0 for textured with the key, 1 for textured without it, 2 for
// colour only, and 3 for the constant colour or any combine value not listed.
int ProgramFor(const BoardState& s) {
  switch (s.combine) {
    case BoardCombine::kTextureTimesColour: return s.chromaKey ? 0 : 1;
    case BoardCombine::kColour: return 2;
    case BoardCombine::kConstant: break;
  }
  return 3;
}

// Only programs 0 and 1 sample a texture, so only they need a texture, a sampler and a texture
// scale bound.
bool Textured(int program) { return program <= 1; }

}  // namespace

// Marks the applied copy stale, so the next ApplyState sets every piece of state again. This is
// needed after anything that binds GL objects outside ApplyState.
void Invalidate() { board.applied.valid = false; }

// Draws the whole batch in one call. State changes and direct GL work call this first, so queued
// polygons draw with the state they were made under. An empty batch does nothing.
void Flush() {
  if (batched == 0) return;
  // Fresh stores of just the batch's size each time: the driver need not
  // wait for the last draw, and a small store is cheap to make.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(BoardVertex) * batched), batch, GL_STREAM_DRAW);
  // The index count, not the vertex count, sizes this store and the draw below.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(GLushort) * indexed), batchIndices,
               GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, indexed, GL_UNSIGNED_SHORT, nullptr);
  batched = 0;
  indexed = 0;
}

// Brings GL in line with board.state by comparing it with board.applied and calling GL only where
// they differ. The flush comes first because the batch was built under the old state.
void ApplyState() {
  Flush();
  const BoardState& s = board.state;
  AppliedState& a = board.applied;
  // After Invalidate, the fixed setup is redone. GL_GREATER is used because depth grows toward the
  // viewer, and the VAO and vertex buffer are the ones Flush and BoardDrawLine write.
  if (!a.valid) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_GREATER);
    glBindVertexArray(board.vao);
    glBindBuffer(GL_ARRAY_BUFFER, board.vbo);
    glActiveTexture(GL_TEXTURE0);
  }
  const int program = ProgramFor(s);
  const DrawProgram& d = board.draw[program];
  // Uniforms belong to each program, so after a switch the constant, bias and texture scale are
  // sent again even when their values are unchanged.
  const bool fresh = !a.valid || program != a.program;
  if (fresh) {
    glUseProgram(d.program);
    a.program = program;
  }
  if (fresh || s.constantColour != a.constant) {
    glUniform4f(d.constant, Channel(s.constantColour, 16), Channel(s.constantColour, 8),
                Channel(s.constantColour, 0), Channel(s.constantColour, 24));
    a.constant = s.constantColour;
  }
  // A bias of 0 gives 1/128, and a bias of 4096 halves it to 1/256.
  const float bias = DepthFactor(s.depthBias);
  if (fresh || bias != a.bias) {
    glUniform1f(d.bias, bias);
    a.bias = bias;
  }
  if (!a.valid || s.depthWrite != a.depthWrite) {
    glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
    a.depthWrite = s.depthWrite;
  }
  if (!a.valid || s.blend != a.blend) {
    if (s.blend) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
      glDisable(GL_BLEND);
    }
    a.blend = s.blend;
  }
  if (Textured(program)) {
    // A selection of -1, or a slot with no GL texture, falls back to board.white with a texture
    // scale of 1.
    const bool valid = board.selected >= 0 && board.textures[board.selected].name != 0;
    const BoardTexture* t = valid ? &board.textures[board.selected] : nullptr;
    const GLuint texture = t ? t->name : board.white;
    // Samplers come in pairs. The base index picks point or bilinear, and adding 1 picks the
    // mipmapped one, used only for a real texture that has mipmaps.
    const GLuint sampler = board.samplers[(s.pointSample ? kPointSampler : kBilinearSampler) + (t && t->mipmaps ? 1 : 0)];
    // The shader multiplies texel coordinates by these reciprocals to reach 0..1, so a texture 256
    // wide gives 1/256.
    const float scaleS = t ? 1.0f / static_cast<float>(t->width) : 1.0f;
    const float scaleT = t ? 1.0f / static_cast<float>(t->height) : 1.0f;
    if (!a.valid || texture != a.texture) {
      glBindTexture(GL_TEXTURE_2D, texture);
      a.texture = texture;
    }
    if (!a.valid || sampler != a.sampler) {
      glBindSampler(0, sampler);
      a.sampler = sampler;
    }
    if (fresh || scaleS != a.texScaleS || scaleT != a.texScaleT) {
      glUniform2f(d.texScale, scaleS, scaleT);
      a.texScaleS = scaleS;
      a.texScaleT = scaleT;
    }
  } else if (!a.valid) {
    a.texture = 0;
    a.sampler = 0;
    a.texScaleS = a.texScaleT = 0.0f;
  }
  a.valid = true;
}

// Deletes every GL texture and empties every slot. The batch counts are dropped without drawing,
// and the selection goes back to -1.
void DeleteTextures() {
  batched = 0;
  indexed = 0;
  for (BoardTexture& t : board.textures) {
    if (t.name != 0) glDeleteTextures(1, &t.name);
    t = BoardTexture{};
  }
  board.selected = -1;
}

}  // namespace gl

using gl::board;

bool BoardLoadTexture(int handle, int width, int height, const uint32_t* argb, bool mipmaps) {
  // A null pixel pointer is allowed only without mipmaps. glTexImage2D then reserves storage for
  // BoardUpdateTexture to fill.
  if (!gl::Ready() || handle < 0 || handle >= kBoardTextures || (argb == nullptr && mipmaps)) return false;
  if (width <= 0 || height <= 0 || width > 1024 || height > 1024) return false;
  // Queued polygons may sample this texture, so they must draw before its contents change.
  gl::Flush();
  gl::BoardTexture& t = board.textures[handle];
  // A slot keeps its GL name across reloads; only an empty slot gets a new one.
  if (t.name == 0) glGenTextures(1, &t.name);
  t.width = width;
  t.height = height;
  t.mipmaps = mipmaps;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, t.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // With BGRA and 8_8_8_8_REV, each uint32_t 0xAARRGGBB is read as one value, whatever the
  // machine's byte order.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, argb);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipmaps ? 1000 : 0);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The bind above replaced the binding ApplyState made, so all state is applied again.
  gl::Invalidate();
  gl::ApplyState();
  return true;
}

bool BoardUpdateTexture(int handle, int x, int y, int width, int height, const uint32_t* argb) {
  if (!gl::Ready() || handle < 0 || handle >= kBoardTextures || argb == nullptr) return false;
  const gl::BoardTexture& t = board.textures[handle];
  // The rectangle must lie wholly inside the texture. For a texture 64 wide, x 0 with width 64
  // fits, but x 1 with width 64 does not.
  if (t.name == 0 || t.mipmaps || x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > t.width ||
      y + height > t.height) {
    return false;
  }
  gl::Flush();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, t.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, argb);
  gl::Invalidate();
  gl::ApplyState();
  return true;
}

void BoardResetTextures() {
  if (!gl::Ready()) return;
  gl::Flush();
  gl::DeleteTextures();
  gl::Invalidate();
  gl::ApplyState();
}

// The selection is kept, so draws through a freed slot use the white texture until the slot is
// loaded again.
void BoardFreeTexture(int handle) {
  if (!gl::Ready() || handle < 0 || handle >= kBoardTextures) return;
  gl::BoardTexture& t = board.textures[handle];
  if (t.name == 0) return;
  gl::Flush();
  glDeleteTextures(1, &t.name);
  t = gl::BoardTexture{};
  gl::Invalidate();
  gl::ApplyState();
}

bool BoardTextureSize(int handle, int& width, int& height) {
  if (handle < 0 || handle >= kBoardTextures || board.textures[handle].name == 0) return false;
  width = board.textures[handle].width;
  height = board.textures[handle].height;
  return true;
}

void BoardSelectTexture(int handle) {
  // A negative or too-large handle means no texture.
  const int selected = handle >= 0 && handle < kBoardTextures ? handle : -1;
  if (selected == board.selected || !gl::Ready()) return;
  board.selected = selected;
  gl::ApplyState();
}

void BoardSetState(const BoardState& state) {
  // An equal state changes nothing and keeps the batch, so polygons drawn under the same state
  // share one draw.
  if (state == board.state || !gl::Ready()) return;
  board.state = state;
  gl::ApplyState();
}

void BoardDrawPolygon(const BoardVertex* vertices, int count) {
  // Batching needs no GL, so the context is made current only to flush:
  // asking EGL for the current context costs a system call in its dispatch.
  if (vertices == nullptr || count < 3 || count > kBoardMaxPolygon || !BoardPresent()) return;
  // A 5-vertex polygon needs room for 5 vertices and 9 indices. If the batch is full and the
  // context cannot be made ready, the polygon is dropped.
  if (gl::batched + count > gl::kBatchVertices || gl::indexed + 3 * (count - 2) > gl::kBatchIndices) {
    if (!gl::Ready()) return;
    gl::Flush();
  }
  // The polygon as a fan from its first vertex; each vertex is sent and
  // shaded once however many triangles share it.
  const auto first = static_cast<GLushort>(gl::batched);
  std::copy_n(vertices, count, gl::batch + gl::batched);
  GLushort* index = gl::batchIndices + gl::indexed;
  // For count 5 starting at vertex 10, this writes 10,11,12, then 10,12,13, then 10,13,14.
  for (int k = 2; k < count; ++k) {
    *index++ = first;
    *index++ = static_cast<GLushort>(first + k - 1);
    *index++ = static_cast<GLushort>(first + k);
  }
  gl::batched += count;
  gl::indexed += 3 * (count - 2);
}

// Lines are not batched. The batch is flushed, then the two ends are written at the start of the
// vertex buffer and drawn at once.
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
