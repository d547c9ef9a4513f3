#include "platform/graphics/JpegWriter.h"

#include "platform/system/text/AnsiString.h"
#include "platform/system/files/AtomicFile.h"

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <new>
#include <string_view>
#include <vector>

// jpeglib.h needs FILE and size_t declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace {

constexpr int kLowestQuality = 1;
constexpr int kHighestQuality = 100;
constexpr int kBytesPerPixel = 3;
constexpr std::size_t kFirstOutputSize = 64 * 1024;

// One encoding into memory. libjpeg reports a fault by calling error_exit,
// which must not return: it jumps back to Compress.
struct Encoder {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_destination_mgr destination{};
    std::jmp_buf failed{};
    std::vector<JOCTET> bytes;
};

Encoder& EncoderOf(j_compress_ptr info) { return *static_cast<Encoder*>(info->client_data); }

void StartOutput(j_compress_ptr info) {
    Encoder& e = EncoderOf(info);
    bool grown = true;
    try {
        e.bytes.resize(kFirstOutputSize);
    } catch (const std::bad_alloc&) {
        grown = false;
    }
    if (!grown) ERREXIT(info, JERR_OUT_OF_MEMORY);
    e.destination.next_output_byte = e.bytes.data();
    e.destination.free_in_buffer = e.bytes.size();
}

// Called with the buffer full: all of it holds output.
boolean GrowOutput(j_compress_ptr info) {
    Encoder& e = EncoderOf(info);
    const std::size_t used = e.bytes.size();
    bool grown = true;
    try {
        e.bytes.resize(used * 2);
    } catch (const std::bad_alloc&) {
        grown = false;
    }
    if (!grown) ERREXIT(info, JERR_OUT_OF_MEMORY);
    e.destination.next_output_byte = e.bytes.data() + used;
    e.destination.free_in_buffer = e.bytes.size() - used;
    return TRUE;
}

void FinishOutput(j_compress_ptr info) {
    Encoder& e = EncoderOf(info);
    e.bytes.resize(e.bytes.size() - e.destination.free_in_buffer);
}

[[noreturn]] void JumpBack(j_common_ptr info) {
    std::longjmp(static_cast<Encoder*>(info->client_data)->failed, 1);
}

// Warnings and traces go nowhere: the caller learns of failure by the result.
void Silent(j_common_ptr) {}

// Nothing with a destructor lives in this frame, so the jump back skips none;
// the encoder and the row buffer belong to the caller.
bool Compress(Encoder& e, const std::uint8_t* rows, int width, int height, int chroma, int quality,
              std::vector<JSAMPLE>& rgbRow) {
    e.info.err = jpeg_std_error(&e.errors);
    e.errors.error_exit = JumpBack;
    e.errors.output_message = Silent;
    e.info.client_data = &e;
    if (setjmp(e.failed)) {
        jpeg_destroy_compress(&e.info);
        return false;
    }
    jpeg_create_compress(&e.info);
    e.destination.init_destination = StartOutput;
    e.destination.empty_output_buffer = GrowOutput;
    e.destination.term_destination = FinishOutput;
    e.info.dest = &e.destination;
    e.info.image_width = static_cast<JDIMENSION>(width);
    e.info.image_height = static_cast<JDIMENSION>(height);
    e.info.input_components = kBytesPerPixel;
    e.info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&e.info);
    jpeg_set_quality(&e.info, std::clamp(quality, kLowestQuality, kHighestQuality), TRUE);
    if (chroma == kJpegFullChroma)
        for (int c = 0; c < e.info.num_components; ++c) {
            e.info.comp_info[c].h_samp_factor = 1;
            e.info.comp_info[c].v_samp_factor = 1;
        }
    jpeg_start_compress(&e.info, TRUE);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kBytesPerPixel;
    while (e.info.next_scanline < e.info.image_height) {
        // The rows hold blue, green, red; JPEG's colour transform wants red first.
        const std::uint8_t* bgr = rows + e.info.next_scanline * rowBytes;
        for (std::size_t i = 0; i < rowBytes; i += kBytesPerPixel) {
            rgbRow[i] = bgr[i + 2];
            rgbRow[i + 1] = bgr[i + 1];
            rgbRow[i + 2] = bgr[i];
        }
        JSAMPROW row = rgbRow.data();
        jpeg_write_scanlines(&e.info, &row, 1);
    }
    jpeg_finish_compress(&e.info);
    jpeg_destroy_compress(&e.info);
    return true;
}

}  // namespace

bool write_JPEG_file(const char* fileName, const std::uint8_t* rows, int width, int height, int chroma,
                     int quality) {
    if (!fileName || !*fileName || !rows || width <= 0 || height <= 0) return false;
    Encoder encoder;
    std::vector<JSAMPLE> rgbRow(static_cast<std::size_t>(width) * kBytesPerPixel);
    if (!Compress(encoder, rows, width, height, chroma, quality, rgbRow)) return false;
    const std::string_view bytes(reinterpret_cast<const char*>(encoder.bytes.data()), encoder.bytes.size());
    return Platform::WriteFileAtomically(AnsiString(fileName), bytes);
}
