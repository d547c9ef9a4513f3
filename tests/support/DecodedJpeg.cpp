/*
 * Decodes a JPEG file into RGB rows. DecodeJpeg owns the file and the decoder state, while Decode
 * takes libjpeg through its fixed order from creation to destruction. A fatal libjpeg error must
 * not return to the library, so its handler jumps back into Decode, which releases the
 * decompressor and reports failure; DecodeJpeg then drops any partly filled result.
 */
#include "tests/support/DecodedJpeg.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <string>

#include <jpeglib.h>

namespace {

constexpr int kComponents = 3;

// Lives in DecodeJpeg's frame, outside the function that calls setjmp, so its contents remain
// defined after the jump.
struct Decoder {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf failed{};
};

[[noreturn]] void JumpBack(j_common_ptr info) { std::longjmp(static_cast<Decoder*>(info->client_data)->failed, 1); }
void Silent(j_common_ptr) {}

// Nothing with a destructor lives in this frame; the jump back skips none.
bool Decode(Decoder& d, std::FILE* file, DecodedJpeg& out) {
    // The error handlers come before the create call, which can already fail through them.
    d.info.err = jpeg_std_error(&d.errors);
    d.errors.error_exit = JumpBack;
    d.errors.output_message = Silent;
    d.info.client_data = &d;
    if (setjmp(d.failed)) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    jpeg_create_decompress(&d.info);
    jpeg_stdio_src(&d.info, file);
    jpeg_read_header(&d.info, TRUE);
    // Greyscale has a single component, and the sampling steps below need a second.
    if (d.info.num_components != kComponents) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    // With 2 x 2 sampling for the first component and 1 x 1 for the second, both steps are 2.
    out.chromaStepX = d.info.comp_info[0].h_samp_factor / d.info.comp_info[1].h_samp_factor;
    out.chromaStepY = d.info.comp_info[0].v_samp_factor / d.info.comp_info[1].v_samp_factor;
    d.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d.info);
    out.width = static_cast<int>(d.info.output_width);
    out.height = static_cast<int>(d.info.output_height);
    out.rgb.resize(static_cast<std::size_t>(out.width) * out.height * kComponents);
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = out.rgb.data() + static_cast<std::size_t>(d.info.output_scanline) * out.width * kComponents;
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
    jpeg_destroy_decompress(&d.info);
    return true;
}

}  // namespace

// The caller keeps x and y inside the picture, as nothing is checked here. At width 10, pixel 2, 1
// starts at (10 + 2) * 3 = 36.
DecodedJpeg::Pixel DecodedJpeg::At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * kComponents;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

DecodedJpeg DecodeJpeg(const std::filesystem::path& nativePath) {
    DecodedJpeg out;
    std::FILE* file = std::fopen(nativePath.c_str(), "rb");
    if (!file) return out;
    Decoder decoder;
    out.ok = Decode(decoder, file, out);
    std::fclose(file);
    if (!out.ok) out = DecodedJpeg{};
    return out;
}
