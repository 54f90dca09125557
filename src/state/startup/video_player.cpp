/*
 * Plays a video by following the real-time clock: `Play` opens the file and notes the start time,
 * then `OnFrame` moves the decoder to the elapsed time, starts the sound when due and passes new
 * frames to the image. The `playing` flag gates the frame work, while `soundStarted` limits the
 * sound to one start per run.
 */
#include "state/startup/video_player.h"

#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/dynamic_picture.h"
#include "engine/ui/image.h"

namespace quorvane {

std::string GeneratedFilePath(const std::string& name) {
    // An installed game keeps its generated files beside its assets; a game run from its build tree finds them there.
    std::error_code error;
    const std::filesystem::path installed = std::filesystem::path(engine::AssetRoot()) / "generated" / name;
    // The error code overload doesn't throw, so a path that can't be examined counts as missing.
    // The fallback path is returned unchecked, and opening it shows whether the file is there.
    if (std::filesystem::is_regular_file(installed, error)) return installed.string();
    return (std::filesystem::path(QUORVANE_GENERATED_DIR) / name).string();
}

void VideoPlayer::Describe(engine::Fields<VideoPlayer>& fields) {
    fields.Value("file", &VideoPlayer::file);
    fields.Link("target", &VideoPlayer::target);
    fields.Value("sound", &VideoPlayer::sound);
    fields.Value("soundAt", &VideoPlayer::soundAt);
    fields.Value("muted", &VideoPlayer::muted);
}

bool VideoPlayer::Play() {
    // Ends an earlier run and its sound first, so a failed open leaves the player stopped.
    Stop();
    if (!video.Open(GeneratedFilePath(file))) return false;
    playing = true;
    soundStarted = false;
    startedAt = GetWorld().GetTime().realTime;
    shownFrame = 0;
    framesShown = 0;
    ShowFrame();
    return true;
}

void VideoPlayer::Stop() {
    playing = false;
    auto* source = soundStarted ? GetNode().Get<engine::AudioSource>() : nullptr;
    if (source) source->Stop();
    soundStarted = false;
}

void VideoPlayer::OnFrame() {
    if (!playing) return;
    const double seconds = GetWorld().GetTime().realTime - startedAt;
    // With `soundAt` 0.5 and frames at 0.48 and 0.52 seconds, the clip starts at 0.52, from its
    // beginning.
    if (!soundStarted && seconds >= soundAt) StartSound();
    // The end of the video doesn't call `Stop`, so a longer sound track plays on.
    if (!video.SeekForward(seconds)) playing = false;  // the last frame stays up
    ShowFrame();
}

void VideoPlayer::ShowFrame() {
    // Skips the upload when the decoder is still on the frame already shown, as happens when the
    // display runs faster than the video.
    if (video.FrameNumber() == shownFrame || video.Width() <= 0) return;
    shownFrame = video.FrameNumber();
    ++framesShown;
    if (!picture) {
        picture = engine::DynamicPicture::FromPixels(video.Width(), video.Height(), video.Pixels());
    } else {
        picture->SetPixels(video.Width(), video.Height(), video.Pixels().data());
    }
    auto* image = target ? target->Get<engine::Image>() : nullptr;
    if (image && image->Picture() != picture) image->SetPicture(picture);
}

void VideoPlayer::StartSound() {
    // Set before the muted check, so a silent run isn't tried again on later frames; clearing
    // `muted` after this has no effect until the next `Play`.
    soundStarted = true;
    if (muted || !sound) return;
    auto* source = GetNode().Get<engine::AudioSource>();
    if (!source) source = GetNode().Add<engine::AudioSource>();
    source->loop = false;
    source->SetClip(sound);
    source->Play();
}

}  // namespace quorvane
