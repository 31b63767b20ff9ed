# SPDX-License-Identifier: GPL-2.0-or-later
"""Checks on the written pictures, so a change in PIL or libjpeg that breaks
what the game's loader expects fails the generator instead of the game."""

import struct
import subprocess

from PIL import Image

import jpeg


def check_jpeg(data, size, components, dpi, colour, icc):
    """Return a list of problems with one JPEG stream (empty when fine)."""
    bad = []
    try:
        segs, rest = jpeg.split_segments(data)
    except ValueError as e:
        return [str(e)]
    markers = [m for m, _ in segs]
    want_head = [0xE0, 0xE1, 0xE2] if colour else [0xE0]
    if markers[:len(want_head)] != want_head:
        bad.append("segments start %s" % ["%02X" % m for m in markers[:4]])
    if any(0xE0 <= m <= 0xEF for m in markers[len(want_head):]):
        bad.append("extra APPn after the header")
    app0 = segs[0][1]
    if app0[:5] != b"JFIF\0" or app0[5:7] != b"\x01\x01":
        bad.append("not JFIF 1.01")
    elif struct.unpack(">BHH", app0[7:12]) != (1, dpi, dpi):
        bad.append("density %r" % (struct.unpack(">BHH", app0[7:12]),))
    if colour:
        exif = segs[1][1]
        if exif[:6] != b"Exif\0\0" or exif[6:10] not in (b"MM\0*", b"II*\0"):
            bad.append("APP1 is not Exif/TIFF")
        app2 = segs[2][1]
        if app2[:14] != b"ICC_PROFILE\0\x01\x01" or app2[14:] != icc:
            bad.append("APP2 does not hold the sRGB profile")
    frames = [p for m, p in segs if 0xC0 <= m <= 0xCF and m not in (0xC4, 0xC8, 0xCC)]
    if [m for m in markers if m in (0xC1, 0xC2, 0xC3) or 0xC5 <= m <= 0xCF and m not in (0xC8, 0xCC)]:
        bad.append("frame is not baseline")
    if len(frames) != 1 or 0xC0 not in markers:
        bad.append("no single SOF0 frame")
    else:
        f = frames[0]
        prec, h, w, n = struct.unpack(">BHHB", f[:6])
        if (prec, w, h, n) != (8, size[0], size[1], components):
            bad.append("frame %d-bit %dx%d, %d components" % (prec, w, h, n))
        sampling = [f[6 + 3 * i + 1] for i in range(n)]
        want = [0x22, 0x11, 0x11] if components == 3 else [0x11]
        if components == 1 and sampling[0] >> 4 != sampling[0] & 15:
            bad.append("odd grey sampling %02X" % sampling[0])
        elif components == 3 and sampling != want:
            bad.append("sampling %s" % ["%02X" % s for s in sampling])
    if 0xC4 not in markers:
        bad.append("no Huffman tables")
    if not rest.endswith(b"\xff\xd9"):
        bad.append("stream does not end with EOI")
    return bad


def decode_cleanly(path):
    """libjpeg's own decoder must read the file with no warning at all."""
    r = subprocess.run(["djpeg", "-dct", "float", "-pnm", "-outfile", "/dev/null", str(path)],
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if r.returncode != 0 or r.stderr:
        return ["djpeg: %s" % r.stderr.decode(errors="replace").strip() or "failed"]
    return []


def check_icon(path, size):
    img = Image.open(path)
    bad = []
    if img.size != (size, size) or img.mode != "RGBA":
        bad.append("%s %s" % (img.mode, img.size))
    else:
        alpha = img.getchannel("A")
        lo, hi = alpha.getextrema()
        if lo != 0 or hi != 255:
            bad.append("no transparent ground")
    return bad
