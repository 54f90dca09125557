#pragma once
/// Plays an Ogg Theora video into RGBA frames, one after another (the boot page's splash). Owns the file and
/// the decoder for as long as it lives; not copyable.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TheoraVideo {
public:
    TheoraVideo();
    ~TheoraVideo();
    TheoraVideo(const TheoraVideo&) = delete;
    TheoraVideo& operator=(const TheoraVideo&) = delete;

    /// Opens a file; false (with a log line) when it is missing or not a Theora stream.
    bool Open(const std::string& path);
    /// Decodes up to the frame shown at `seconds` from the start; false once the video has ended.
    bool SeekForward(double seconds);
    /// Back to the first frame.
    bool Rewind();

    int Width() const { return width; }
    int Height() const { return height; }
    double FramesPerSecond() const { return fps; }
    /// The current picture, `Width()` x `Height()` RGBA, top row first.
    const std::vector<uint8_t>& Pixels() const { return rgba; }
    /// Increases whenever Pixels() changes.
    uint64_t FrameNumber() const { return frameNumber; }

private:
    struct Decoder;
    bool DecodeNextFrame();
    void Close();

    std::unique_ptr<Decoder> decoder;
    std::string path;
    int width = 0;
    int height = 0;
    double fps = 30;
    uint64_t frameNumber = 0;
    std::vector<uint8_t> rgba;
};

}  // namespace engine
