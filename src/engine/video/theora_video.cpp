/*
 * Decodes an Ogg Theora file one frame at a time into an RGBA buffer. Open reads the headers, sets
 * up the decoder and decodes the first frame; SeekForward then calls DecodeNextFrame until the
 * frame count reaches the wanted time. NextPacket feeds both, pulling file blocks through Ogg's
 * page and packet layers. Playback only goes forward, so Rewind opens the file afresh.
 */
#include "engine/video/theora_video.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace engine {

struct TheoraVideo::Decoder {
    FILE* file = nullptr;
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool streamReady = false;
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* context = nullptr;
    bool ended = false;
    ogg_packet pending{};
    bool hasPending = false;

    Decoder() {
        ogg_sync_init(&sync);
        th_info_init(&info);
        th_comment_init(&comment);
    }
    ~Decoder() {
        if (context) th_decode_free(context);
        if (setup) th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        if (streamReady) ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
        if (file) std::fclose(file);
    }

    /// Reads pages until the stream yields a packet; false at the end of the file.
    bool NextPacket(ogg_packet& packet) {
        for (;;) {
            // Any result but 1 means no whole packet is ready, so another page is read.
            if (streamReady && ogg_stream_packetout(&stream, &packet) == 1) return true;
            ogg_page page;
            while (ogg_sync_pageout(&sync, &page) != 1) {
                char* buffer = ogg_sync_buffer(&sync, 4096);
                const size_t n = std::fread(buffer, 1, 4096, file);
                if (n == 0) return false;
                ogg_sync_wrote(&sync, static_cast<long>(n));
            }
            // The first page picks the stream; pages with another serial number, such as an audio
            // track's, are dropped below.
            if (!streamReady) {
                ogg_stream_init(&stream, ogg_page_serialno(&page));
                streamReady = true;
            }
            if (ogg_page_serialno(&page) == stream.serialno) ogg_stream_pagein(&stream, &page);
        }
    }
};

TheoraVideo::TheoraVideo() = default;
TheoraVideo::~TheoraVideo() = default;

void TheoraVideo::Close() { decoder.reset(); }

// The new decoder stays local until every step has succeeded, so after a failure the member is
// null and SeekForward returns false.
bool TheoraVideo::Open(const std::string& filePath) {
    Close();
    path = filePath;
    auto d = std::make_unique<Decoder>();
    d->file = std::fopen(filePath.c_str(), "rb");
    if (!d->file) {
        Log("video: can't open {}", filePath);
        return false;
    }
    ogg_packet packet;
    int headers = 0;
    while (d->NextPacket(packet)) {
        const int r = th_decode_headerin(&d->info, &d->comment, &d->setup, &packet);
        if (r > 0) {
            ++headers;
            continue;
        }
        if (r == 0 && headers >= 3) {
            // Reading the headers has already taken this first video packet from the stream, so it
            // is kept for DecodeNextFrame. Its data still belongs to the stream and must be
            // decoded before NextPacket runs again.
            d->pending = packet;
            d->hasPending = true;
            break;
        }
        Log("video: {} is not a Theora stream", filePath);
        return false;
    }
    if (headers < 3 || !d->setup) {
        Log("video: {} has incomplete headers", filePath);
        return false;
    }
    d->context = th_decode_alloc(&d->info, d->setup);
    if (!d->context) return false;
    width = static_cast<int>(d->info.pic_width);
    height = static_cast<int>(d->info.pic_height);
    fps = d->info.fps_denominator ? static_cast<double>(d->info.fps_numerator) / d->info.fps_denominator : 30.0;
    rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    frameNumber = 0;
    decoder = std::move(d);
    return DecodeNextFrame();
}

bool TheoraVideo::Rewind() { return Open(path); }

// A packet that fails to decode is skipped and the next one tried. Without an open decoder, or
// after the end, it returns false and leaves the last picture in place.
bool TheoraVideo::DecodeNextFrame() {
    if (!decoder || decoder->ended) return false;
    ogg_packet packet;
    for (;;) {
        if (decoder->hasPending) {
            packet = decoder->pending;
            decoder->hasPending = false;
        } else if (!decoder->NextPacket(packet)) {
            decoder->ended = true;
            return false;
        }
        ogg_int64_t granule = 0;
        const int r = th_decode_packetin(decoder->context, &packet, &granule);
        if (r == 0) break;
        if (r == TH_DUPFRAME) {
            // A duplicate frame leaves the pixels alone but still takes up its time, so it has to
            // count for SeekForward.
            ++frameNumber;
            return true;
        }
    }
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(decoder->context, planes);
    const th_info& info = decoder->info;
    // The format's low bits tell whether chroma has full resolution: 4:2:0 is 0 and halves both
    // axes, 4:2:2 is 2 and halves only x, 4:4:4 is 3 and halves neither.
    const int xShift = !(info.pixel_fmt & 1), yShift = !(info.pixel_fmt & 2);
    for (int y = 0; y < height; ++y) {
        // The visible picture is a crop of the larger coded frame, so rows and columns start at
        // pic_y and pic_x.
        const int py = y + static_cast<int>(info.pic_y);
        const uint8_t* yRow = planes[0].data + static_cast<ptrdiff_t>(py) * planes[0].stride;
        const uint8_t* cbRow = planes[1].data + static_cast<ptrdiff_t>(py >> yShift) * planes[1].stride;
        const uint8_t* crRow = planes[2].data + static_cast<ptrdiff_t>(py >> yShift) * planes[2].stride;
        uint8_t* out = rgba.data() + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            const int px = x + static_cast<int>(info.pic_x);
            // Video-range luma runs from 16 to 235; 1.164 stretches it to 0 to 255 (219 x 1.164 is
            // about 254.9). Strong chroma can push a channel outside that range, hence the clamp.
            const float Y = 1.164f * (yRow[px] - 16);
            const float Cb = cbRow[px >> xShift] - 128.0f;
            const float Cr = crRow[px >> xShift] - 128.0f;
            auto clamp = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f)); };
            out[x * 4 + 0] = clamp(Y + 1.596f * Cr);
            out[x * 4 + 1] = clamp(Y - 0.392f * Cb - 0.813f * Cr);
            out[x * 4 + 2] = clamp(Y + 2.017f * Cb);
            out[x * 4 + 3] = 255;
        }
    }
    ++frameNumber;
    return true;
}

bool TheoraVideo::SeekForward(double seconds) {
    if (!decoder) return false;
    // Frames count from 1: at 30 fps, 0 seconds wants frame 1, which Open has already decoded, and
    // 0.5 seconds wants frame 16. A time already passed decodes nothing.
    const uint64_t wanted = static_cast<uint64_t>(seconds * fps) + 1;
    while (frameNumber < wanted)
        if (!DecodeNextFrame()) return false;
    return true;
}

}  // namespace engine
