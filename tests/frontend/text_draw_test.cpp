// DrawTexts: alignment, flashing over ticks, the glyphs' pixels in a small
// frame, and the background box behind a string.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "frontend/text.h"
#include "frontend/text_fixture.h"
#include "frontend/text_screen.h"
#include "items/objects.h"
#include "levelkit/font.h"
#include "raster/board_hooks.h"
#include "raster/textures.h"
#include "shell/timer.h"

namespace skel::test {
namespace {

using TextDraw = TextFrame;

// Each case starts from an empty table, aligns one string of seven A's and checks that the first
// two glyphs sit 13 apart (A's 12 plus letter spacing 1) and that the first lit column of the
// frame is where the first sprite was queued; a right-aligned string counts its negative x back
// from the right edge, so 320 - 90 - 17 = 213.
TEST_F(TextDraw, AlignmentPlacesTheFirstGlyph) {
  // "AAAAAAA.." is 7 x 13 + 2 x 7 - 1 = 104 wide, "AAAAAAA" 90.
  const struct {
    const char* name;
    const char* text;
    int x;
    void (*align)(TextString*, int);
    int expectedLeft;
  } cases[] = {
      {"plain", "AAAAAAA", 10, nullptr, 10},
      {"centred", "AAAAAAA", 0, TextCentreX, 115},      // (320 - 90) / 2
      {"centred with offset", "AAAAAAA", 7, TextCentreX, 122},
      {"right", "AAAAAAA", -17, TextRight, 213},        // 320 - 90 - 17
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without emptying the table, the strings from earlier cases would also queue sprites and the
    // count of seven would fail.
    TextRemoveAll();
    TextString* s = TextCreate(c.x, 40, 0, c.text);
    // Passing 1 turns the alignment on; a null entry leaves the string at its raw x.
    if (c.align) c.align(s, 1);
    DrawFrame([] { DrawTexts(); });
    const std::vector<int> lefts = QueuedSpriteLefts();
    ASSERT_EQ(lefts.size(), 7u);
    EXPECT_EQ(lefts[0], c.expectedLeft);
    EXPECT_EQ(lefts[1], c.expectedLeft + 13);
    // This checks the drawn pixels as well as the queued record, so it also needs A to light
    // something in its first texel column.
    EXPECT_EQ(LeftmostDrawn(0, kFrameHeight), c.expectedLeft);
  }
}

// '!' adds 5 here, like '.' adds 7 below, so the width is 91 + 10 - 1 = 100 and the centred left
// is (320 - 100) / 2 = 110.
TEST_F(TextDraw, CentredStringOfWidth100StartsAt110) {
  TextString* s = TextCreate(0, 40, 0, "AAAAAAA!!");  // 7 x 13 + 2 x 5 - 1 = 100
  TextCentreX(s, 1);
  ASSERT_EQ(TextWidth(s), 100);
  DrawFrame([] { DrawTexts(); });
  EXPECT_EQ(QueuedSpriteLefts().front(), 110);
  EXPECT_EQ(LeftmostDrawn(0, kFrameHeight), 110);
}

// The y is an offset from where the alignment puts the baseline: top uses 20 as it stands, centred
// gives 100 + 20 = 120, and bottom gives 200 - 30 = 170.
TEST_F(TextDraw, VerticalAlignmentMovesTheBaseline) {
  const struct {
    const char* name;
    void (*align)(TextString*, int);
    int baseline;
  } cases[] = {{"top", nullptr, 20}, {"centred", TextCentreY, 120}, {"bottom", TextBottom, 170}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextRemoveAll();
    // Only the bottom case, whose name starts with 'b', is given a negative offset from the bottom
    // edge.
    TextString* s = TextCreate(0, c.name[0] == 'b' ? -30 : 20, 0, "I");
    if (c.align) c.align(s, 1);
    DrawFrame([] { DrawTexts(); });
    // "I" is one glyph, so exactly one record is queued.
    ASSERT_EQ(polyList.sortCount, 1);
    const int16_t* r = polyList.sortList[0].record;
    // The sprite's top is the baseline less the font's scaled ascent.
    EXPECT_EQ(r[2], c.baseline - levelkit::kGlyphAscent * levelkit::kFontScale);  // top
  }
}

// The flash count moves by the timer ticks since the previous DrawTexts, and the fixture's SetUp
// starts that clock.
TEST_F(TextDraw, FlashingShowsForRatePlusOneFramesThenHides) {
  TextString* s = TextCreate(0, 40, 0, "Demo Mode");
  // Rate 3 loads the count with 3, and the first draw already takes it to 2, so the first cycle
  // shows three frames; after each restart at 3 it shows four (3, 2, 1, 0) and then hides for two.
  TextFlash(s, 1, 3);
  // One timer tick per frame: the count runs 2, 1, 0, -1, -2, then restarts at 3.
  const bool expected[] = {true, true, true, false, false, true, true, true, true, false, false, true};
  for (size_t frame = 0; frame < std::size(expected); ++frame) {
    SCOPED_TRACE(frame);
    ++tickCount;
    DrawFrame([] { DrawTexts(); });
    // Any queued record means the string's glyphs were drawn this frame.
    EXPECT_EQ(polyList.sortCount > 0, expected[frame]);
  }
}

// The message line outlives a change of screen (the table emptied) and
// stays three seconds of drawn frames; a long pause between two frames
// (a level loading) does not use it up.
TEST_F(TextDraw, TheMessageLineStaysThreeSecondsOfDrawnFrames) {
  // The message line sits outside the string table, so emptying the table just after does not
  // remove it; "Not" queues three sprites.
  ShowMessageLine("Not");
  TextRemoveAll();
  // A pause of 6000 ticks stands for a level load: the first frame counts it as only 4 ticks, and
  // the frames after it take 2 each, 4 + 88 x 2 = 180.
  tickCount += 6000;
  DrawFrame([] { DrawTexts(); });
  EXPECT_EQ(polyList.sortCount, 3) << "the first frame after a long pause";
  int frames = 1;
  for (; frames < 100; ++frames) {
    tickCount += 2;
    DrawFrame([] { DrawTexts(); });
    if (polyList.sortCount == 0) break;
  }
  EXPECT_EQ(frames, 89) << "180 ticks: 4 for the first frame, then 2 a frame";
  // Once its time is used up, the message line also gives up its text.
  EXPECT_EQ(MessageLineText(), nullptr);
}

TEST_F(TextDraw, NonFlashingStringIgnoresTheClock) {
  TextCreate(0, 40, 0, "On");
  for (int frame = 0; frame < 5; ++frame) {
    // Seven ticks a frame would matter to a flashing string, but "On" queues its two glyphs every
    // time.
    tickCount += 7;
    DrawFrame([] { DrawTexts(); });
    EXPECT_EQ(polyList.sortCount, 2);
  }
}

// Each glyph's texels land at the pen plus x and at the baseline plus the sprite's y1 plus y; a
// zero texel is see-through and leaves kFrameFill.
TEST_F(TextDraw, GlyphPixelsAreTheFontSpritesAtThePen) {
  constexpr int kX = 30, kBaseline = 50;
  TextCreate(kX, kBaseline, 0, "Hi");
  DrawFrame([] { DrawTexts(); });
  const int glyphs[2] = {levelkit::GlyphIndexOf('H'), levelkit::GlyphIndexOf('i')};
  int pen = kX;
  int lit = 0;
  for (int g : glyphs) {
    const levelkit::SpriteTextureDesc& t = font_.spriteTextures[g];
    const uint8_t* page = font_.texturePages[0].data();
    // The sprite's width and height are stored in 256ths, and the page has a row stride of 256
    // texels.
    for (int y = 0; y < t.height / 256; ++y) {
      for (int x = 0; x < t.width / 256; ++x) {
        const uint8_t texel = page[t.offset + y * 256 + x];
        const uint8_t expected = texel != 0 ? texel : kFrameFill;
        ASSERT_EQ(Pixel(pen + x, kBaseline + t.y1 + y), expected) << "glyph " << g << " at " << x << "," << y;
        lit += texel != 0;
      }
    }
    // The pen moves by the glyph's advance plus the default letter spacing of 1.
    pen += levelkit::GlyphAdvance(g) + 1;
  }
  // Requiring some lit texels keeps a blank page from passing the loop above.
  EXPECT_GT(lit, 20);
  // Nothing past the last glyph.
  for (int x = pen; x < kFrameWidth; ++x) EXPECT_EQ(Pixel(x, kBaseline - 2), kFrameFill);
}

// All five sprites are queued at x 0, so '(', '$', ')' and '~' each draw a glyph but leave the pen
// where it was for the A.
TEST_F(TextDraw, DollarAndBracketsDoNotMoveThePen) {
  TextCreate(0, 40, 0, "($)~A");
  DrawFrame([] { DrawTexts(); });
  const std::vector<int> lefts = QueuedSpriteLefts();
  ASSERT_EQ(lefts.size(), 5u);
  for (int left : lefts) EXPECT_EQ(left, 0);
}

TEST_F(TextDraw, BackgroundBoxDarkensBehindTheTextWithAFrame) {
  // Mapping the fill to 3 in the darkening row makes darkened pixels easy to tell from both the
  // fill and the glyphs.
  ShadeRowTable[kDarkBoxLevel][kFrameFill] = 3;  // the darkened fill
  // 13 + 13 - 1 = 25, rounded down to even.
  TextString* s = TextCreate(40, 60, 0, "AA");   // width 25 -> 24
  TextBackground(s, 0, 0, 0, 0, 0, 0, nullptr, 0);
  // The box reaches 2 pixels left of the text and 28 wide (24 + 4); its outer frame lines fall
  // just outside it, light on the top and left, dark on the right.
  DrawFrame([] { DrawTexts(); });
  // Box: x 38..66 (width 28), y 45..61 (height 16).
  EXPECT_EQ(Pixel(39, 46), 3);
  EXPECT_EQ(Pixel(65, 59), 3);
  EXPECT_EQ(Pixel(38, 44), kFrameLightColour);  // top edge, outer line
  EXPECT_EQ(Pixel(50, 45), kFrameDarkColour);   // top edge, inner line
  EXPECT_EQ(Pixel(37, 50), kFrameLightColour);  // left edge, outer line
  EXPECT_EQ(Pixel(67, 50), kFrameDarkColour);   // right edge, outer line
  EXPECT_EQ(Pixel(36, 50), kFrameFill);         // outside the frame
  EXPECT_EQ(Pixel(50, 70), kFrameFill);
  // The glyphs stay on top of the box: A's left stroke (bitmap row 1, texel row 2).
  const levelkit::SpriteTextureDesc& a = font_.spriteTextures[0];
  const uint8_t stroke = font_.texturePages[0][a.offset + 2 * 256];
  ASSERT_NE(stroke, 0);
  // A stroke pixel inside the box keeps its glyph colour, so the glyphs are drawn over the
  // darkened box.
  EXPECT_EQ(Pixel(40, 60 + a.y1 + 2), stroke);
}

// Record types per style: a plain background is one darken record plus a frame of 8 lines, quarter
// data splits it into 4 darken records with no frame, an outline adds 8 lines, and "A" is always
// one sprite.
TEST_F(TextDraw, BoxStylesQueueTheirRecords) {
  static const uint16_t kQuarterData[1] = {0};
  const struct {
    const char* name;
    bool background;
    const uint16_t* data;
    bool outline;
    int darkBoxes;
    int lines;
  } cases[] = {
      {"box with frame", true, nullptr, false, 1, 8},
      {"box in quarters", true, kQuarterData, false, 4, 0},
      {"outline only", false, nullptr, true, 0, 8},
      {"quarters and outline", true, kQuarterData, true, 4, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextRemoveAll();
    TextString* s = TextCreate(40, 60, 0, "A");
    if (c.background) TextBackground(s, 0, 0, 0, 0, 0, 0, c.data, 0);
    if (c.outline) TextOutline(s, 1, 0, nullptr);
    DrawFrame([] { DrawTexts(); });
    int dark = 0, lines = 0, sprites = 0;
    for (int i = 0; i < polyList.sortCount; ++i) {
      const int16_t type = polyList.sortList[i].record[0];
      dark += type == kPolyDarken;
      lines += type == kPolyLine;
      sprites += type == kPolySprite;
    }
    EXPECT_EQ(dark, c.darkBoxes);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(sprites, 1);
  }
}

// With the board drawing, the darkening boxes go to it (the software list
// could only lay colour over the board's picture); the rest stays queued.
std::vector<std::vector<int32_t>> boardBoxes;
// The unused face hooks hand back the pointer they were given.
const int16_t* NoFaces(const int16_t* faces, int) { return faces; }
bool NoSprite(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { return false; }
bool NoShadow(const ProjectedVertex*, int) { return false; }
// The box hook records its four corners and returns true; with it in place, the test below finds
// no darken record left in the software list.
bool TakeBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  boardBoxes.push_back({x1, y1, x2, y2});
  return true;
}
void NoBeam(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
// TakeBox is the ninth entry, the only hook here that does anything.
const BoardFaceRoutines kBoxTaker{NoFaces, NoFaces,  NoFaces,  NoFaces, NoFaces,
                                  NoFaces, NoSprite, NoShadow, TakeBox, NoBeam};

TEST_F(TextDraw, OnTheBoardTheDarkBoxesGoToTheBoard) {
  boardBoxes.clear();
  TextString* s = TextCreate(40, 60, 0, "AA");
  TextBackground(s, 0, 0, 0, 0, 0, 0, nullptr, 0);
  // The hooks are set only around this one frame and cleared after it, so the other tests draw in
  // software.
  boardFaces = &kBoxTaker;
  DrawFrame([] { DrawTexts(); });
  boardFaces = nullptr;
  // Box: x 38..66 (width 28), y 45..61 (height 16), as in software.
  ASSERT_EQ(boardBoxes.size(), 1u);
  // The corners are the inclusive x1, y1, x2, y2 of the same box the software path darkens.
  EXPECT_EQ(boardBoxes[0], (std::vector<int32_t>{38, 45, 66, 61}));
  int dark = 0, lines = 0;
  for (int i = 0; i < polyList.sortCount; ++i) {
    dark += polyList.sortList[i].record[0] == kPolyDarken;
    lines += polyList.sortList[i].record[0] == kPolyLine;
  }
  EXPECT_EQ(dark, 0);
  EXPECT_EQ(lines, 8);  // the frame's lines stay in the software list
}

TEST_F(TextDraw, GivenBoxWidthIsCentredOnTheTextAndShifted) {
  ShadeRowTable[kDarkBoxLevel][kFrameFill] = 3;
  // "AA" is 24 wide, so its centre is at 100 + 12.
  TextString* s = TextCreate(100, 60, 0, "AA");      // width 24: centre at 112
  // The given 40 x 10 box is centred on 112 (left edge 92) and then shifted by 5 and -2, which
  // puts its top left at 97, 43.
  TextBackground(s, 40, 10, 5, -2, 0, 0, nullptr, 0);  // x 92 + 5, y 45 - 2
  DrawFrame([] { DrawTexts(); });
  EXPECT_EQ(Pixel(97 + 1, 43 + 1), 3);
  EXPECT_EQ(Pixel(97 + 39, 43 + 9), 3);
  EXPECT_EQ(Pixel(97, 42), kFrameLightColour);
  EXPECT_EQ(Pixel(97 + 41, 50), kFrameDarkColour);
  EXPECT_EQ(Pixel(95, 50), kFrameFill);
}

TEST_F(TextDraw, ScaleStretchesGlyphsAndSpacing) {
  TextString* s = TextCreate(10, 60, 0, "AA");
  // The scales are 16.16 fixed point: 2 across and 1.5 down.
  TextSetScale(s, 0x20000, 0x18000);
  DrawFrame([] { DrawTexts(); });
  const std::vector<int> lefts = QueuedSpriteLefts();
  ASSERT_EQ(lefts.size(), 2u);
  // The step between glyphs is scaled too: (12 + 1) x 2 = 26.
  EXPECT_EQ(lefts[1] - lefts[0], 26);  // (12 + 1) x 2
  const levelkit::SpriteTextureDesc& a = font_.spriteTextures[0];
  int16_t* record = nullptr;
  for (int i = 0; i < polyList.sortCount; ++i) {
    // The first glyph's record is the one whose x1 is still the string's x of 10.
    if (polyList.sortList[i].record[1] == 10) record = polyList.sortList[i].record;
  }
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record[3] - record[1], a.x2 * 2);
  // Heights scale by 3/2 from the baseline, so top and bottom are 60 plus y1 and y2 times 1.5.
  EXPECT_EQ(record[2], 60 + a.y1 * 3 / 2);
  EXPECT_EQ(record[4], 60 + a.y2 * 3 / 2);
}

TEST_F(TextDraw, WithoutAFontNothingIsDrawnButBoxes) {
  // Clearing the loaded flag leaves the font object unusable, so no glyph is queued, while the
  // outline, which needs no font, still is.
  objects[FontSprites].flags = 0;
  TextString* s = TextCreate(40, 60, 0, "AB");
  TextOutline(s, 1, 0, nullptr);
  DrawFrame([] { DrawTexts(); });
  EXPECT_TRUE(QueuedSpriteLefts().empty());
  EXPECT_EQ(polyList.sortCount, 8);  // the outline's lines
}

TEST_F(TextDraw, AShortFontDrawsOnlyTheGlyphsItHas) {
  // The count is stored negative, as the fixture copies it; 26 covers only the capitals, so of
  // "Ab1C" only A and C draw.
  objects[FontSprites].meshCount = -26;  // capitals only
  TextCreate(0, 60, 0, "Ab1C");
  DrawFrame([] { DrawTexts(); });
  EXPECT_EQ(QueuedSpriteLefts().size(), 2u);
}

TEST_F(TextDraw, StringsOffTheWindowQueueNothing) {
  // Each string lies wholly past one edge of the 320 x 200 window, and none of them queues even a
  // clipped record.
  TextCreate(-200, 60, 0, "AA");
  TextCreate(400, 60, 0, "AA");
  TextCreate(10, -40, 0, "AA");
  TextCreate(10, 260, 0, "AA");
  DrawFrame([] { DrawTexts(); });
  EXPECT_EQ(polyList.sortCount, 0);
}

TEST_F(TextDraw, EveryByteValueDrawsSafely) {
  // Bytes 1..255 in strings of 63: only mapped characters queue a glyph.
  int mapped = 0;
  // The count of mapped bytes bounds how many glyphs the strings below can queue.
  for (int c = 1; c < 256; ++c) mapped += GlyphForCharacter(static_cast<char>(c)) >= 0;
  // Starts 1, 64, 127, 190 and 253 give five strings of 63 bytes that cover 1 to 255; the last is
  // filled out with 'A' past 255.
  for (int first = 1; first < 256; first += 63) {
    // Zeroing the buffer leaves the 64th byte as the terminator.
    char text[64] = {};
    for (int k = 0; k < 63; ++k) text[k] = static_cast<char>(first + k < 256 ? first + k : 'A');
    TextCreate(0, 20 + first / 4, 0, text);
  }
  // A width over raw bytes, unmapped ones included, never goes negative.
  EXPECT_GE(TextWidth(&textStrings[0]), 0);
  DrawFrame([] { DrawTexts(); });
  EXPECT_LE(static_cast<int>(QueuedSpriteLefts().size()), mapped + 63);
  EXPECT_GT(mapped, 100);
}

}  // namespace
}  // namespace skel::test
