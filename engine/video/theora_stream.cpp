/*
 * Plays the video of an Ogg file held in memory. Opening splits the whole file into video packets
 * and sound pages, feeds the header packets to libtheora, checks the dimensions and rate, and
 * decodes the first frame. After that, `nextFrame` uses up one packet at a time, and `takePicture`
 * converts the latest decoded frame to RGBA if it has not been taken yet. Time is worked out from
 * the number of packets read.
 */
#include "engine/video/theora_stream.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <deque>
#include <utility>

namespace engine {
namespace {

constexpr unsigned longestSide = 4096;
constexpr double mostFramesPerSecond = 240;
constexpr double fewestFramesPerSecond = 0.1;

std::string_view bytesOf(const unsigned char* bytes, long count) {
    return {reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(count)};
}

/// An Ogg file taken apart: the packets of its first video, and the pages of its first sound.
struct Contents {
    std::deque<std::string> videoPackets;
    std::string soundPages;
};

void takePackets(ogg_stream_state& stream, std::deque<std::string>& packets) {
    while (true) {
        ogg_packet packet;
        // Zero means that no whole packet is left; a packet that runs on into another page comes
        // out once that page is in.
        const int found = ogg_stream_packetout(&stream, &packet); // Negative at a gap.
        if (found == 0) return;
        // Copies the bytes, as libogg reuses its memory when further pages arrive.
        if (found > 0) packets.emplace_back(bytesOf(packet.packet, packet.bytes));
    }
}

Contents demultiplex(std::string_view bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // The whole file goes in at once. Without a buffer no pages are found, and opening fails for
    // want of headers.
    if (char* buffer = ogg_sync_buffer(&sync, bytes.size())) {
        ogg_sync_wrote(&sync, bytes.copy(buffer, bytes.size()));
    }
    Contents contents;
    ogg_stream_state video{};
    std::optional<int> videoSerial;
    std::optional<int> soundSerial;
    ogg_page page;
    // Zero asks for more data, which here means the end of the file.
    while (const int found = ogg_sync_pageout(&sync, &page)) {
        if (found < 0) continue; // Damaged bytes were skipped.
        const int serial = ogg_page_serialno(&page);
        const std::string_view body = bytesOf(page.body, page.body_len);
        // The first page of a stream begins with its identification header, which tells the codec.
        // Later streams of the same kind are passed over.
        if (ogg_page_bos(&page) && !videoSerial && body.starts_with("\x80theora")) {
            videoSerial = serial;
            ogg_stream_init(&video, serial);
        }
        if (ogg_page_bos(&page) && !soundSerial && body.starts_with("\x01vorbis")) {
            soundSerial = serial;
        }
        // An empty serial equals no number, so nothing is kept until a sound stream has been
        // found.
        if (serial == soundSerial) {
            // Pages are kept whole, with their headers, so together they form an Ogg stream that a
            // decoder can read by itself.
            contents.soundPages.append(bytesOf(page.header, page.header_len)).append(body);
        }
        // Also skips everything before the video is found, while its stream state is not yet set
        // up.
        if (serial != videoSerial || ogg_stream_pagein(&video, &page) != 0) continue;
        takePackets(video, contents.videoPackets);
    }
    // Zeroed where it was declared, so there is nothing to free if the file had no video.
    ogg_stream_clear(&video);
    ogg_sync_clear(&sync);
    return contents;
}

// The packet only points into the string, which must stay unchanged until the packet has been
// used.
ogg_packet packetOf(std::string& bytes) {
    ogg_packet packet{};
    packet.packet = reinterpret_cast<unsigned char*>(bytes.data());
    packet.bytes = bytes.size();
    // Marks the position as unknown.
    packet.granulepos = -1;
    return packet;
}

/// From 8.8 fixed point.
std::uint8_t toByte(int value) {
    // Cuts off what lies outside the range, as some mixes of luma and chroma give colours below 0
    // or above 255.
    return value < 0 ? 0 : value > 0xffff ? 0xff : value >> 8;
}

/// Converts by the BT.601 matrix, which is the only one that Theora has.
Bitmap toBitmap(const th_info& info, const th_ycbcr_buffer planes) {
    // 4:2:2 halves the chroma planes across, 4:2:0 halves them both ways, and 4:4:4 leaves them at
    // full size.
    const int xShift = info.pixel_fmt == TH_PF_444 ? 0 : 1;
    const int yShift = info.pixel_fmt == TH_PF_420 ? 1 : 0;
    Bitmap bitmap{.width = static_cast<int>(info.pic_width),
                  .height = static_cast<int>(info.pic_height)};
    bitmap.bytes.resize(std::size_t{4} * bitmap.width * bitmap.height);
    std::uint8_t* out = bitmap.bytes.data();
    // Rows and columns count from the corner of the coded frame, so the chroma is shared correctly
    // when the picture starts at an odd place: columns 3 and 4 use chroma columns 1 and 2.
    for (std::ptrdiff_t y = info.pic_y; y < info.pic_y + info.pic_height; ++y) {
        const std::uint8_t* lumas = planes[0].data + y * planes[0].stride;
        const std::uint8_t* blues = planes[1].data + (y >> yShift) * planes[1].stride;
        const std::uint8_t* reds = planes[2].data + (y >> yShift) * planes[2].stride;
        for (unsigned x = info.pic_x, end = x + info.pic_width; x < end; ++x) {
            // Stretches 16 to 235 over the full range, with 128 added to round. White is 298 * 219
            // + 128 = 65390, and 65390 >> 8 = 255.
            const int luma = 298 * (lumas[x] - 16) + 128;
            const int blue = blues[x >> xShift] - 128;
            const int red = reds[x >> xShift] - 128;
            *out++ = toByte(luma + 409 * red);
            *out++ = toByte(luma - 100 * blue - 208 * red);
            *out++ = toByte(luma + 516 * blue);
            *out++ = 0xff;
        }
    }
    return bitmap;
}

} // namespace

// Owns libtheora's structures along with the packets still to be decoded.
struct TheoraStream::State {
    State() {
        th_info_init(&info);
        th_comment_init(&comment);
    }
    // Opening may stop before the decoder or the setup exists; both calls accept null.
    ~State() {
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }
    // A copy would free the same structures twice.
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    /// True when all the headers were there, and a frame follows them.
    bool readHeaders() {
        for (bool isFirst = true; !contents.videoPackets.empty(); isFirst = false) {
            ogg_packet packet = packetOf(contents.videoPackets.front());
            // libtheora accepts the identification header only from a packet marked as the first
            // of its stream.
            packet.b_o_s = isFirst;
            const int result = th_decode_headerin(&info, &comment, &setup, &packet);
            // Zero means that this packet is the first frame. It stays in the queue for
            // `nextFrame`; a negative result is an error.
            if (result <= 0) return result == 0;
            contents.videoPackets.pop_front();
        }
        // The packets ran out before a frame came.
        return false;
    }

    double framesPerSecond() const {
        return static_cast<double>(info.fps_numerator) / info.fps_denominator;
    }

    bool isSensible() const {
        // The picture is part of the coded frame, so limiting the frame limits both. A rate with a
        // zero denominator is infinite or not a number, and fails the comparisons.
        return info.pic_width > 0 && info.pic_height > 0 && info.frame_width <= longestSide &&
               info.frame_height <= longestSide && framesPerSecond() >= fewestFramesPerSecond &&
               framesPerSecond() <= mostFramesPerSecond;
    }

    Contents contents;
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    int framesRead = 0;
    bool hasNewPicture = false;
};

TheoraStream::TheoraStream() : _state(std::make_unique<State>()) {}

TheoraStream::~TheoraStream() = default;

std::unique_ptr<TheoraStream> TheoraStream::open(std::string_view bytes) {
    std::unique_ptr<TheoraStream> stream(new TheoraStream);
    State& state = *stream->_state;
    state.contents = demultiplex(bytes);
    if (!state.readHeaders() || !state.isSensible()) return nullptr;
    state.decoder = th_decode_alloc(&state.info, state.setup);
    // Reads the first frame at once, so a picture can normally be taken before any call to
    // `nextFrame`.
    if (!state.decoder || !stream->nextFrame()) return nullptr;
    return stream;
}

int TheoraStream::width() const {
    // The visible part; the coded frame around it is padded to multiples of 16.
    return _state->info.pic_width;
}

int TheoraStream::height() const {
    return _state->info.pic_height;
}

Duration TheoraStream::frameEnd() const {
    // Divides the whole count afresh, so rounding does not build up: 300 frames at 30000/1001 a
    // second end at 10.01 s.
    return std::chrono::duration<double>(_state->framesRead / _state->framesPerSecond());
}

bool TheoraStream::nextFrame() {
    auto& packets = _state->contents.videoPackets;
    if (packets.empty()) return false;
    const ogg_packet packet = packetOf(packets.front());
    // A repeated or damaged frame takes its time and leaves the picture as it was.
    if (th_decode_packetin(_state->decoder, &packet, nullptr) == 0) _state->hasNewPicture = true;
    // Only now, as the packet points into this string.
    packets.pop_front();
    ++_state->framesRead;
    return true;
}

std::optional<Bitmap> TheoraStream::takePicture() {
    th_ycbcr_buffer planes;
    // Each picture is given out once. If several frames were read since the last call, only the
    // newest is seen.
    if (!std::exchange(_state->hasNewPicture, false)) return std::nullopt;
    if (th_decode_ycbcr_out(_state->decoder, planes) != 0) return std::nullopt;
    return toBitmap(_state->info, planes);
}

const std::string& TheoraStream::soundtrack() const {
    // Empty if the file has no Vorbis stream.
    return _state->contents.soundPages;
}

} // namespace engine
