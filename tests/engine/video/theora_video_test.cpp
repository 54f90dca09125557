/*
 * Decodes the generated splash video and checks its size, frame numbers, one pixel, the end of the
 * stream and rewinding, then checks that a missing file and a junk file are refused.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/log.h"
#include "engine/video/theora_video.h"

namespace {

const std::string kSplash = std::string(QUORVANE_GENERATED_DIR) + "/splash.ogv";

TEST(TheoraVideo, DecodesTheSplashFrameByFrameToItsEnd) {
    engine::TheoraVideo video;
    ASSERT_TRUE(video.Open(kSplash));
    EXPECT_EQ(video.Width(), 480);
    EXPECT_EQ(video.Height(), 800);
    EXPECT_DOUBLE_EQ(video.FramesPerSecond(), 30);
    const auto first = video.Pixels();

    ASSERT_TRUE(video.SeekForward(1.5));
    // Frames are counted from 1, so 1.5 s at 30 frames per second is 45 frames past the first,
    // number 46.
    EXPECT_EQ(video.FrameNumber(), 46u);
    // By 1.5 s the gold title mark has popped in at the top of its ring.
    const uint8_t* p = &video.Pixels()[(230 * 480 + 240) * 4];
    EXPECT_GT(p[0], 200);
    EXPECT_GT(p[1], 120);
    EXPECT_LT(p[2], 140);
    EXPECT_NE(first, video.Pixels());

    if (const char* dump = std::getenv("QUORVANE_DUMP_FRAMES")) {
        std::ofstream out(std::string(dump) + "/splash.ppm", std::ios::binary);
        out << "P6 480 800 255\n";
        // The dump format holds three bytes per pixel, so each step passes over four and writes
        // the first three, leaving out alpha.
        for (size_t i = 0; i < video.Pixels().size(); i += 4)
            out.write(reinterpret_cast<const char*>(&video.Pixels()[i]), 3);
    }
    // Running past the end reports false, and Rewind must still work after it.
    EXPECT_FALSE(video.SeekForward(5.0));  // 2.2 s long
    ASSERT_TRUE(video.Rewind());
    EXPECT_EQ(video.FrameNumber(), 1u);
}

TEST(TheoraVideo, RefusesWhatIsNotAVideo) {
    // The failures here are expected, so logging is silenced and switched back on at the end. The
    // checks are expectations, not assertions, so a failed one still reaches that last line.
    engine::SetLogQuiet(true);
    engine::TheoraVideo video;
    EXPECT_FALSE(video.Open("/nonexistent/splash.ogv"));
    const std::string junk = ::testing::TempDir() + "/junk.ogv";
    // The temporary stream is destroyed at the end of this statement, which writes and closes the
    // file before Open reads it.
    std::ofstream(junk) << "not a video at all";
    EXPECT_FALSE(video.Open(junk));
    EXPECT_FALSE(video.SeekForward(1));
    engine::SetLogQuiet(false);
}

}  // namespace
