// Draws the boot splash, a short sunrise over the harbour with the title mark popping in, and encodes it as an
// Ogg Theora video. Run by the build: make_splash OUTPUT.ogv
#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Both sizes are multiples of 16, as Theora requires of the coded frame, and even, so that the
// half-size colour planes come out whole.
constexpr int kWidth = 480;
constexpr int kHeight = 800;
constexpr int kFps = 30;
constexpr int kFrames = 66;  // 2.2 s: the splash shows for 2 s

struct Rgb {
    float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
// Eased step from 0 at e0 to 1 at e1. The edges may be given in reverse for a falling step:
// Smooth(1, 0, 0.25) has t = 0.75 and returns about 0.84. They must differ, or the division has no
// meaning.
float Smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
/// Overshooting ease for the mark's pop.
float BackOut(float t) {
    // Shifted to run from -1 to 0, so the result starts at 0, peaks near 1.10 at about 58 % of the
    // way and settles at exactly 1.
    t = std::clamp(t, 0.0f, 1.0f) - 1;
    return 1 + t * t * (2.7f * t + 1.7f);
}

// Colour of one pixel, worked out from its position and the time alone, so frames don't depend on
// each other. Layers are painted back to front: sky or sea first, the mark last.
Rgb Pixel(int x, int y, float time) {
    const Rgb skyTop{0.22f, 0.62f, 0.70f}, skyLow{0.99f, 0.90f, 0.74f}, coral{0.96f, 0.45f, 0.38f};
    const Rgb sea{0.10f, 0.47f, 0.55f}, foam{0.93f, 0.97f, 0.95f}, cream{1.0f, 0.97f, 0.90f};
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float horizon = 520;
    Rgb c;
    if (fy < horizon) {
        c = Mix(skyTop, skyLow, std::pow(fy / horizon, 1.4f));
        // The sun rises from behind the sea.
        const float sunY = horizon + 40 - 150 * Smooth(0.0f, 1.4f, time);
        // The sun's centre climbs from y = 560 to y = 410 in 1.4 s. Only pixels above the horizon
        // get here, so the sea hides the lower part: at the start just the top 18 rows of the disc
        // show.
        const float d = std::hypot(fx - 240, fy - sunY);
        // Full colour up to 58 pixels from the centre, fading out by 61 for a soft rim. The glow
        // on the next line reaches out to 148.
        c = Mix(c, Mix(coral, cream, 0.15f), Smooth(1.0f, 0.0f, (d - 58) / 3));
        c = Mix(c, cream, 0.25f * Smooth(1.0f, 0.0f, (d - 58) / 90));
    } else {
        const float depth = (fy - horizon) / (kHeight - horizon);
        c = Mix(Mix(sea, skyTop, 0.3f), sea, depth);
        // Ripples: horizontal bands that wobble, closer together toward the horizon.
        const float band = std::sin((fy - horizon) * (0.55f - 0.35f * depth) - time * 2.5f +
                                    1.6f * std::sin(fx * 0.021f + fy * 0.013f + time));
        const float broken = std::sin(fx * 0.05f + fy * 0.11f - time * 1.3f);
        // The second wave breaks the bands into separate strokes. Toward the viewer the threshold
        // drops from 0.93 to 0.83, which makes the foam wider, and its colour gets stronger.
        if (band > 0.93f - 0.1f * depth && broken > -0.2f) c = Mix(c, foam, 0.35f + 0.3f * depth);
        // The sun's path on the water.
        const float glint = Smooth(60.0f, 0.0f, std::fabs(fx - 240)) * (0.5f + 0.5f * std::sin(fy * 0.6f + time * 6));
        c = Mix(c, cream, 0.35f * glint * Smooth(0.3f, 1.2f, time));
    }
    // The title mark: a thick ring with a tail, popping in with an overshoot.
    const float pop = BackOut((time - 0.55f) / 0.5f);
    // The mark starts at 0.55 s and reaches full size at 1.05 s. Until then pop can be zero, and
    // the division by s below needs it well above that.
    if (pop > 0.01f) {
        const float cx = 240, cy = 300;
        const float s = pop;
        // Dividing the offset scales the mark: at s = 0.5 a pixel 35 away from the centre is read
        // as 70 away, on the middle of the ring.
        const float dx = (fx - cx) / s, dy = (fy - cy) / s;
        const float r = std::hypot(dx, dy);
        // Signed distance to the ring, negative inside: r = 80 gives -12, r = 100 gives 8. The
        // ring spans radii 48 to 92.
        const float ring = std::fabs(r - 70) - 22;
        // The tail: a rounded bar down and to the right.
        const float tx = dx - 62, ty = dy - 62;
        // Finds the nearest point on the tail's diagonal axis; clamping ends the axis, and the
        // distance to that point less 17 gives round ends.
        const float along = std::clamp((tx + ty) / 2.0f, -18.0f, 26.0f);
        const float tail = std::hypot(tx - along, ty - along) - 17;
        // The min joins the two shapes; the max cuts away the part of the tail within radius 70,
        // which keeps the ring's hole open.
        const float shape = std::min(ring, std::max(tail, 70 - r));  // the tail starts at the ring's middle
        const Rgb navy{0.09f, 0.13f, 0.27f};
        const Rgb gold{1.0f, 0.80f, 0.26f};
        const float edge = Smooth(1.5f, -1.5f, shape);
        // Taking 7 off the distance grows the shape by 7 units all round. This layer goes on
        // first, so the fill painted over it leaves a navy rim.
        const float outline = Smooth(1.5f, -1.5f, shape - 7);
        c = Mix(c, navy, outline);
        c = Mix(c, Mix(gold, coral, std::clamp((dy + 90) / 200.0f, 0.0f, 1.0f)), edge);
    }
    return c;
}

// Converts a frame to the three planes of 4:2:0 video, with one colour sample for each 2 by 2
// block. The caller sizes the planes: full for y, a quarter of that for cb and cr.
void ToYCbCr(const std::vector<Rgb>& frame, std::vector<unsigned char>& y, std::vector<unsigned char>& cb,
             std::vector<unsigned char>& cr) {
    auto clamp = [](float v) { return static_cast<unsigned char>(std::clamp(v, 0.0f, 255.0f)); };
    for (int j = 0; j < kHeight; ++j)
        for (int i = 0; i < kWidth; ++i) {
            const Rgb p = frame[j * kWidth + i];
            // Video range: black gives 16 and white 16 + 65.5 + 128.5 + 25 = 235.
            y[j * kWidth + i] = clamp(16 + 65.5f * p.r + 128.5f * p.g + 25.0f * p.b);
        }
    for (int j = 0; j < kHeight / 2; ++j)
        for (int i = 0; i < kWidth / 2; ++i) {
            Rgb p{0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                // k runs through the block's four pixels, k / 2 picking the row and k % 2 the
                // column.
                const Rgb q = frame[(j * 2 + k / 2) * kWidth + i * 2 + k % 2];
                p = {p.r + q.r / 4, p.g + q.g / 4, p.b + q.b / 4};
            }
            // The three weights add up to zero here and in the next line, so any grey lands on the
            // neutral 128.
            cb[j * kWidth / 2 + i] = clamp(128 - 37.8f * p.r - 74.2f * p.g + 112.0f * p.b);
            cr[j * kWidth / 2 + i] = clamp(128 + 112.0f * p.r - 93.8f * p.g - 18.2f * p.b);
        }
}

// Writes out the pages that are ready. Without flush a page comes only once enough data has
// gathered; with it, whatever is left is forced out.
void WritePages(ogg_stream_state& stream, FILE* out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out);
        std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_splash OUTPUT.ogv\n");
        return 2;
    }
    FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::fprintf(stderr, "make_splash: can't write %s\n", argv[1]);
        return 1;
    }
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = kWidth;
    info.frame_height = info.pic_height = kHeight;
    info.fps_numerator = kFps;
    info.fps_denominator = 1;
    info.aspect_numerator = info.aspect_denominator = 1;
    // Must match the half-size planes that ToYCbCr fills.
    info.pixel_fmt = TH_PF_420;
    info.quality = 48;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x51564e);
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    bool first = true;
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
        // libogg copies the packet's data into the stream, so the same packet variable can be
        // filled again.
        ogg_stream_packetin(&stream, &packet);
        // Ogg Theora wants the first header packet alone on the first page, so it is flushed
        // before the next one is added.
        if (first) WritePages(stream, out, true);
        first = false;
    }
    // Ends the header pages here, so that the first video packet begins a fresh page.
    WritePages(stream, out, true);

    std::vector<Rgb> frame(kWidth * kHeight);
    std::vector<unsigned char> y(kWidth * kHeight), cb(kWidth * kHeight / 4), cr(kWidth * kHeight / 4);
    for (int f = 0; f < kFrames; ++f) {
        const float time = static_cast<float>(f) / kFps;
        for (int j = 0; j < kHeight; ++j)
            for (int i = 0; i < kWidth; ++i) frame[j * kWidth + i] = Pixel(i, j, time);
        ToYCbCr(frame, y, cb, cr);
        th_ycbcr_buffer planes;
        planes[0] = {kWidth, kHeight, kWidth, y.data()};
        planes[1] = {kWidth / 2, kHeight / 2, kWidth / 2, cb.data()};
        planes[2] = {kWidth / 2, kHeight / 2, kWidth / 2, cr.data()};
        th_encode_ycbcr_in(encoder, planes);
        // Tells the encoder to mark the final packet as the end of the stream.
        const bool last = f == kFrames - 1;
        while (th_encode_packetout(encoder, last ? 1 : 0, &packet) > 0) ogg_stream_packetin(&stream, &packet);
        WritePages(stream, out, false);
    }
    // Pushes out the last, partly filled page, which would otherwise never reach the file.
    WritePages(stream, out, true);
    th_comment_clear(&comment);
    th_encode_free(encoder);
    ogg_stream_clear(&stream);
    th_info_clear(&info);
    std::fclose(out);
    return 0;
}
