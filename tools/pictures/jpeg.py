# SPDX-License-Identifier: GPL-2.0-or-later
"""JPEG writing for the game's pictures.

PIL/libjpeg does the DCT coding; the marker segments ahead of the tables are
rebuilt here so that every picture starts SOI, APP0 JFIF 1.01, then (colour
pictures only) APP1 Exif and APP2 ICC, whatever PIL itself would emit.
"""

import io
import struct


SOI = b"\xff\xd8"


def split_segments(data):
    """Return (list of (marker, payload) before the scan, rest of stream)."""
    if data[:2] != SOI:
        raise ValueError("not a JPEG stream")
    pos = 2
    segs = []
    while True:
        if data[pos] != 0xFF:
            raise ValueError("marker expected at %d" % pos)
        marker = data[pos + 1]
        if marker == 0xDA:  # SOS: entropy-coded data follows
            return segs, data[pos:]
        (length,) = struct.unpack(">H", data[pos + 2:pos + 4])
        segs.append((marker, data[pos + 4:pos + 2 + length]))
        pos += 2 + length


def segment(marker, payload):
    if len(payload) + 2 > 0xFFFF:
        raise ValueError("segment too long")
    return bytes([0xFF, marker]) + struct.pack(">H", len(payload) + 2) + payload


def jfif_app0(dpi):
    # JFIF 1.01, density in dots per inch, no thumbnail.
    return b"JFIF\0" + struct.pack(">BBBHHBB", 1, 1, 1, dpi, dpi, 0, 0)


def exif_app1(dpi, software):
    """A minimal big-endian TIFF with IFD0: resolution, orientation 1, software."""
    sw = software.encode("ascii") + b"\0"
    entries = 5
    ifd_size = 2 + entries * 12 + 4
    rational_off = 8 + ifd_size          # two RATIONALs (x/y resolution)
    sw_off = rational_off + 16
    ifd = struct.pack(">H", entries)
    ifd += struct.pack(">HHII", 0x011A, 5, 1, rational_off)      # XResolution
    ifd += struct.pack(">HHII", 0x011B, 5, 1, rational_off + 8)  # YResolution
    ifd += struct.pack(">HHIHH", 0x0112, 3, 1, 1, 0)             # Orientation
    ifd += struct.pack(">HHIHH", 0x0128, 3, 1, 2, 0)             # ResolutionUnit: inch
    ifd += struct.pack(">HHII", 0x0131, 2, len(sw), sw_off)      # Software
    ifd += struct.pack(">I", 0)                                  # no IFD1
    tiff = b"MM\0\x2a" + struct.pack(">I", 8) + ifd
    tiff += struct.pack(">IIII", dpi, 1, dpi, 1) + sw
    return b"Exif\0\0" + tiff


def icc_app2(profile):
    # One chunk is enough: the sRGB profile is a few KB.
    return b"ICC_PROFILE\0" + bytes([1, 1]) + profile


def encode(img, quality, dpi, icc=None, software=None):
    """Encode a PIL image ("L" -> one component, "RGB" -> YCbCr 4:2:0)."""
    buf = io.BytesIO()
    opts = dict(quality=quality, optimize=True, progressive=False, dpi=(dpi, dpi))
    if img.mode == "RGB":
        opts["subsampling"] = 2  # 4:2:0, Y 2x2 against Cb/Cr 1x1
    elif img.mode != "L":
        raise ValueError("unexpected mode " + img.mode)
    img.save(buf, "JPEG", **opts)
    segs, rest = split_segments(buf.getvalue())
    out = bytearray(SOI)
    out += segment(0xE0, jfif_app0(dpi))
    if img.mode == "RGB":
        out += segment(0xE1, exif_app1(dpi, software or "Futam"))
        out += segment(0xE2, icc_app2(icc))
    for marker, payload in segs:
        if 0xE0 <= marker <= 0xEF or marker == 0xFE:
            continue  # application data and comments are ours alone
        out += segment(marker, payload)
    out += rest
    return bytes(out)
