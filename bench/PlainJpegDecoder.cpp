// SPDX-License-Identifier: GPL-2.0-or-later
#include "PlainJpegDecoder.h"

#include <algorithm>
#include <cstdio>

#include <jpeglib.h>

std::unique_ptr<unsigned char[]> PlainJpegDecoder::decode(
    const unsigned char *data, std::size_t size)
{
    jpeg_decompress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);

    info.dct_method = JDCT_FLOAT;
    info.do_fancy_upsampling = TRUE;
    if (info.num_components == 1) {
        info.out_color_space = JCS_GRAYSCALE;
        info.quantize_colors = TRUE;
        info.two_pass_quantize = FALSE;
        info.dither_mode = JDITHER_FS;
        info.desired_number_of_colors = 236;
    } else {
        info.out_color_space = JCS_RGB;
    }
    jpeg_start_decompress(&info);

    const std::size_t rowBytes = std::size_t(info.output_width) * info.output_components;
    auto pixels = std::make_unique_for_overwrite<unsigned char[]>(rowBytes * info.output_height);
    // Sixteen rows a call, as the game reads them: a row at a time costs libjpeg an extra copy.
    constexpr JDIMENSION batch = 16;
    JSAMPROW rows[batch];
    while (info.output_scanline < info.output_height) {
        for (JDIMENSION i = 0; i < batch; ++i)
            rows[i] = pixels.get()
                + std::min(info.output_scanline + i, info.output_height - 1) * rowBytes;
        jpeg_read_scanlines(&info, rows, batch);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return pixels;
}
