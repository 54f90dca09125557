#pragma once
/// Plays a video into an interface image: the boot page's splash. It decodes the file's frames as real time goes
/// (so a paused game does not freeze it) into a picture that the image shows, and plays the video's sound
/// track, a clip started `soundAt` seconds in, unless `muted`. The last frame stays up once the video ends.
///
/// Videos made while the game is built live in the generated folder; `file` names one there.
#include <memory>
#include <string>

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"
#include "engine/video/theora_video.h"

namespace engine {
class DynamicPicture;
}

namespace quorvane {

/// Where a file made while the game was built lives: the build's generated folder, else the installed one.
std::string GeneratedFilePath(const std::string& name);

class VideoPlayer : public engine::Component {
public:
    std::string file;                  ///< A video in the generated folder ("splash.ogv").
    engine::Ref<engine::Node> target;  ///< The node whose Image shows the picture.
    engine::SoundRef sound;            ///< The video's sound track.
    float soundAt = 0;                 ///< Seconds into the video when the sound track starts.
    bool muted = false;

    static void Describe(engine::Fields<VideoPlayer>& fields);

    /// Plays from the first frame; false when the file can't be played (the image then keeps what it showed).
    bool Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    /// Frames shown since Play.
    uint64_t FramesShown() const { return framesShown; }

private:
    void OnFrame() override;
    void OnDeactivate() override { Stop(); }
    void ShowFrame();
    void StartSound();

    engine::TheoraVideo video;
    std::shared_ptr<engine::DynamicPicture> picture;
    bool playing = false;
    bool soundStarted = false;
    double startedAt = 0;  ///< Real time at Play.
    uint64_t shownFrame = 0;
    uint64_t framesShown = 0;
};

}  // namespace quorvane
