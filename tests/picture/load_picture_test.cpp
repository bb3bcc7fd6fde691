// LoadPicture: the file read through the whole-file loader and decoded into
// the screen's frame buffer and the palette given.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "picture/pcx_builder.h"
#include "render3d/picture.h"
#include "shell/screen.h"
#include "support/scratch.h"

namespace skel {
namespace {

using namespace testing_pcx;

// The screen's frame buffer is pointed at a local buffer filled with 0xEE, so any byte the loader
// does not write stays visible.
class LoadPictureTest : public testing::Test {
 protected:
  void SetUp() override {
    frame.assign(640 * 480, 0xEE);
    // The real frame buffer is saved so that TearDown can put it back for later tests.
    savedFrameBuffer = screen.frameBuffer;
    screen.frameBuffer = frame.data();
    // There is no extension here: LoadPicture has to append ".pcx" itself.
    base = (test::TestScratchDir() / "picture").string();
  }
  void TearDown() override {
    screen.frameBuffer = savedFrameBuffer;
    // This removes the scratch directory, not only the file written.
    std::filesystem::remove_all(std::filesystem::path(base).parent_path());
  }
  void Write(const std::vector<uint8_t>& file) {
    FILE* out = std::fopen((base + ".pcx").c_str(), "wb");
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(std::fwrite(file.data(), 1, file.size(), out), file.size());
    std::fclose(out);
  }

  std::vector<uint8_t> frame;
  // 0x11 marks palette bytes that were never written.
  std::vector<uint8_t> palette = std::vector<uint8_t>(768, 0x11);
  uint8_t* savedFrameBuffer = nullptr;
  std::string base;
};

TEST_F(LoadPictureTest, AppendsTheExtensionAndFillsFrameAndPalette) {
  // 0xC3 is a run of 3 copies of 200, followed by the literal 9, giving the four pixels of a 2 by
  // 2 image.
  Write(MakePcx(HeaderFor(2, 2), {0xC3, 200, 9}, TestPalette()));
  PictureInfo info;
  ASSERT_EQ(LoadPicture(base.c_str(), palette.data(), &info), 1);
  EXPECT_EQ(info.width, 2);
  EXPECT_EQ(info.height, 2);
  EXPECT_EQ(frame[0], 200);
  EXPECT_EQ(frame[2], 200);
  EXPECT_EQ(frame[3], 9);
  // Rows are packed at width 2, so byte 4 is past the image and must still be 0xEE.
  EXPECT_EQ(frame[4], 0xEE);
  // TestPalette's colour 200 is (200, 55, …), and it is stored divided by 4.
  EXPECT_EQ(palette[200 * 3], 200 / 4);
  EXPECT_EQ(palette[200 * 3 + 1], 55 / 4);
}

TEST_F(LoadPictureTest, Version3FileIsRejectedUntouched) {
  PcxHeader h = HeaderFor(2, 2);
  h.version = 3;
  Write(MakePcx(h, {0xC4, 1}, TestPalette()));
  // A rejected file returns 0 and leaves both the frame and the palette untouched.
  EXPECT_EQ(LoadPicture(base.c_str(), palette.data()), 0);
  EXPECT_EQ(frame[0], 0xEE);
  EXPECT_EQ(palette[0], 0x11);
  EXPECT_EQ(palette[767], 0x11);
}

TEST(LoadPictureDeathTest, MissingFileEndsThroughTheFileLoader) {
  uint8_t palette[768];
  // The platform's error exit prints to standard output: send it to the
  // standard error the death test reads.
  EXPECT_EXIT((dup2(2, 1), LoadPicture("/nonexistent/skel_title", palette)), testing::ExitedWithCode(0),
              "Cannot find file '/nonexistent/skel_title.pcx'");
}

}  // namespace
}  // namespace skel
