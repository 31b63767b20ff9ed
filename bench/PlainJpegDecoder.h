// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>

#include <cstddef>
#include <memory>

// The shortest libjpeg decode with the settings the game's decoder uses: the yardstick for its
// own bookkeeping. Corrupt data ends the program, as libjpeg's default error handler does.
class PlainJpegDecoder
{
public:
    // Decodes the whole stream into a buffer left uninitialised, as a new QImage is: four bytes
    // a pixel, blue first, for colour; palette indices for gray.
    static std::unique_ptr<unsigned char[]> decode(const unsigned char *data, std::size_t size);
    // The same decode into an image the way the game shows it: RGB32, or Indexed8 with the
    // quantiser's gray palette.
    static QImage decodeImage(const unsigned char *data, std::size_t size);
};
