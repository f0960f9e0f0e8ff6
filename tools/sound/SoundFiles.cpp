/*
 * Writes a stereo buffer to disk, either through the Vorbis encoder and Ogg paging or through
 * libsndfile as PCM. Both writers create the folder, fill a temporary file beside the target and
 * rename it once their error check has passed, so a failure before that leaves an existing target
 * as it was. They take the frame count from the left channel, so the right one must be at least as
 * long. Failures reach the caller as exceptions.
 */
#include "sound/SoundFiles.hpp"

#include <ogg/ogg.h>
#include <sndfile.h>
#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <stdexcept>

namespace vt::sound {

namespace fs = std::filesystem;

namespace {

// The Vorbis encoder's state, released in one place whatever happens.
struct VorbisEncoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    VorbisEncoder(double quality, int serial) {
        vorbis_info_init(&info);
        // The channel count is fixed at 2, matching the two arrays WriteOgg fills.
        if (vorbis_encode_init_vbr(&info, 2, SampleRate, static_cast<float>(quality)) != 0) {
            // A constructor that throws never gets its destructor run, so `info` has to be cleared
            // by hand here.
            vorbis_info_clear(&info);
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        }
        vorbis_comment_init(&comment);
        vorbis_comment_add_tag(&comment, "ENCODER", "vt-sound");
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, serial);
    }
    ~VorbisEncoder() {
        // Released in reverse order of setup: the block refers to the dsp state and that to
        // `info`, so `info` must go last.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // The library structs hold raw pointers, so a copy would free the same memory twice.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;
};

// The counts from fwrite are not looked at here; a failed write sets the stream's error flag,
// which WriteOgg reads once after the last page.
void WritePage(std::FILE* file, const ogg_page& page) {
    std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file);
    std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file);
}

}  // namespace

void WriteOgg(const fs::path& path, const Stereo& buffer, double quality, int serial) {
    fs::create_directories(path.parent_path());
    const fs::path temporary = path.string() + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        throw std::runtime_error("cannot write " + temporary.string());
    }
    {
        VorbisEncoder e(quality, serial);
        ogg_packet header;
        ogg_packet headerComment;
        ogg_packet headerCode;
        vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &headerComment, &headerCode);
        ogg_stream_packetin(&e.stream, &header);
        ogg_stream_packetin(&e.stream, &headerComment);
        ogg_stream_packetin(&e.stream, &headerCode);
        ogg_page page;
        // Flushing closes the page after the three headers, because the Vorbis mapping for Ogg
        // wants the audio to begin on a new page.
        while (ogg_stream_flush(&e.stream, &page) != 0) {
            WritePage(file, page);
        }
        constexpr std::size_t Chunk = 4096;
        std::size_t done = 0;
        bool ended = false;
        while (!ended) {
            // The final chunk may be short: the 48 s loop has 2116800 frames, so 516 full chunks
            // are followed by one of 3264. The next pass finds 0 left, and reporting 0 frames
            // tells the encoder that the stream ends. An empty buffer goes straight to that step.
            const std::size_t count = std::min(Chunk, buffer.Frames() - done);
            if (count == 0) {
                vorbis_analysis_wrote(&e.dsp, 0);
            } else {
                // The encoder owns this memory and lends it with one array per channel. The frames
                // count only once vorbis_analysis_wrote reports them.
                float** in = vorbis_analysis_buffer(&e.dsp, static_cast<int>(count));
                for (std::size_t i = 0; i < count; ++i) {
                    in[0][i] = buffer.left[done + i];
                    in[1][i] = buffer.right[done + i];
                }
                vorbis_analysis_wrote(&e.dsp, static_cast<int>(count));
                done += count;
            }
            // A chunk can yield no block or several, as the encoder holds samples back until a
            // block is full. This loop has to drain them before more input is given.
            while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
                vorbis_analysis(&e.block, nullptr);
                vorbis_bitrate_addblock(&e.block);
                ogg_packet packet;
                while (vorbis_bitrate_flushpacket(&e.dsp, &packet) != 0) {
                    ogg_stream_packetin(&e.stream, &packet);
                    // Hands out a page only when enough data has gathered or the stream ends, so
                    // packets may wait here across chunks.
                    while (ogg_stream_pageout(&e.stream, &page) != 0) {
                        WritePage(file, page);
                        ended = ended || ogg_page_eos(&page) != 0;
                    }
                }
            }
            // Makes sure the outer loop ends: if no page carried the end mark after the input ran
            // out, what is left is flushed and the loop stops.
            if (count == 0 && !ended) {
                while (ogg_stream_flush(&e.stream, &page) != 0) {
                    WritePage(file, page);
                }
                ended = true;
            }
        }
    }
    // The flag has to be read before fclose, after which `file` is no longer valid.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, path);
}

void WriteWav(const fs::path& path, const Stereo& buffer) {
    fs::create_directories(path.parent_path());
    const fs::path temporary = path.string() + ".tmp";
    SF_INFO info{};
    info.samplerate = SampleRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(temporary.c_str(), SFM_WRITE, &info);
    if (!file) {
        // There is no handle to ask after a failed open, so the null argument fetches the
        // library's last general error.
        throw std::runtime_error("cannot write " + temporary.string() + ": " + sf_strerror(nullptr));
    }
    std::vector<float> interleaved(buffer.Frames() * 2);
    for (std::size_t i = 0; i < buffer.Frames(); ++i) {
        interleaved[2 * i] = buffer.left[i];
        interleaved[2 * i + 1] = buffer.right[i];
    }
    // The writef call counts frames, not single samples, so the result is compared with Frames()
    // and not with twice that.
    const auto written = sf_writef_float(file, interleaved.data(), static_cast<sf_count_t>(buffer.Frames()));
    sf_close(file);
    if (written != static_cast<sf_count_t>(buffer.Frames())) {
        throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, path);
}

}  // namespace vt::sound
