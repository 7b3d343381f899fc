#!/usr/bin/env python3
"""Writes the small PNG fixtures of the codec tests and the seed corpus of the PNG fuzzer.

Standard library only, so that the files can be made again anywhere. The pixel content of each
fixture follows a formula that tests/engine/test_png.cpp repeats; change both together.

    python3 tests/data/png/make_pngs.py            # rewrites tests/data/png/*.png and fuzz/corpus/png/
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
CORPUS = os.path.join(ROOT, "fuzz", "corpus", "png")

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunk(kind, data, crc=None):
    if crc is None:
        crc = zlib.crc32(kind + data) & 0xFFFFFFFF
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", crc)


def ihdr(width, height, depth, colour_type, interlace=0):
    return chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, interlace))


def pack_row(samples, depth):
    """Packs one row of samples (each < 2**depth) big-endian, as PNG stores them."""
    if depth == 8:
        return bytes(samples)
    if depth == 16:
        return b"".join(struct.pack(">H", s) for s in samples)
    out, acc, bits = bytearray(), 0, 0
    for s in samples:
        acc = (acc << depth) | s
        bits += depth
        if bits == 8:
            out.append(acc)
            acc, bits = 0, 0
    if bits:
        out.append(acc << (8 - bits))
    return bytes(out)


def scanlines(rows, depth):
    # Filter type 0 on every row; the decoder's filters are libspng's business, not ours.
    return b"".join(b"\x00" + pack_row(r, depth) for r in rows)


ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def interlaced_scanlines(pixel, width, height, channels, depth):
    out = b""
    for x0, y0, dx, dy in ADAM7:
        xs = list(range(x0, width, dx))
        ys = list(range(y0, height, dy))
        if not xs or not ys:
            continue
        rows = [[s for x in xs for s in pixel(x, y)] for y in ys]
        out += scanlines(rows, depth)
    return out


def png(header, *chunks, idat):
    return SIGNATURE + header + b"".join(chunks) + chunk(b"IDAT", zlib.compress(idat, 9)) + chunk(b"IEND", b"")


# --- fixtures -------------------------------------------------------------------------------------

# 5 x 3, palette of 4 colours at 4 bits per index (odd width: the last byte of each row is half
# used); entry 3 is half transparent through tRNS. Index of (x, y) = (x + 2y) % 4.
PALETTE = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255)]
PALETTE_ALPHA = [255, 255, 255, 128]


def palette4():
    rows = [[(x + 2 * y) % 4 for x in range(5)] for y in range(3)]
    plte = chunk(b"PLTE", b"".join(bytes(c) for c in PALETTE))
    trns = chunk(b"tRNS", bytes(PALETTE_ALPHA))
    return png(ihdr(5, 3, 4, 3), plte, trns, idat=scanlines(rows, 4))


# 3 x 2 grey, 8 bits: value = 40 * (x + 3y) + 10.
def grey8():
    rows = [[40 * (x + 3 * y) + 10 for x in range(3)] for y in range(2)]
    return png(ihdr(3, 2, 8, 0), idat=scanlines(rows, 8))


# 7 x 1 grey, 2 bits: value index = x % 4, decoded as index * 85.
def grey2():
    rows = [[x % 4 for x in range(7)]]
    return png(ihdr(7, 1, 2, 0), idat=scanlines(rows, 2))


# 3 x 2 grey + alpha, 8 bits: grey = 50 * x + 20, alpha = 255 - 100 * y.
def grey_alpha8():
    rows = [[s for x in range(3) for s in (50 * x + 20, 255 - 100 * y)] for y in range(2)]
    return png(ihdr(3, 2, 8, 4), idat=scanlines(rows, 8))


# 2 x 2 RGBA, 16 bits: every sample is b * 257 for an 8-bit b, so that any correct 16 -> 8 bit
# reduction gives b back: r = 30 + 100x, g = 60 + 100y, b = 200, a = 255 - 55(x + y).
def rgba16():
    def px(x, y):
        return [(30 + 100 * x) * 257, (60 + 100 * y) * 257, 200 * 257, (255 - 55 * (x + y)) * 257]

    rows = [[s for x in range(2) for s in px(x, y)] for y in range(2)]
    return png(ihdr(2, 2, 16, 6), idat=scanlines(rows, 16))


# 9 x 9 RGB, Adam7 interlaced (every pass has pixels): r = 28x, g = 28y, b = 16 * (x ^ y).
def interlaced_rgb():
    def px(x, y):
        return [28 * x, 28 * y, 16 * (x ^ y)]

    return png(ihdr(9, 9, 8, 2, interlace=1), idat=interlaced_scanlines(px, 9, 9, 3, 8))


FIXTURES = {
    "palette4.png": palette4,
    "grey8.png": grey8,
    "grey2.png": grey2,
    "grey_alpha8.png": grey_alpha8,
    "rgba16.png": rgba16,
    "interlaced_rgb.png": interlaced_rgb,
}

# --- fuzz seeds: valid files plus the broken shapes the loader must refuse ------------------------


def chunk_boundaries(data):
    """Offsets right after the signature and after each chunk."""
    offsets, pos = [len(SIGNATURE)], len(SIGNATURE)
    while pos + 8 <= len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        pos += 12 + length
        offsets.append(pos)
    return offsets


def corrupt_crc(data, kind):
    pos = data.index(kind) - 4
    (length,) = struct.unpack(">I", data[pos : pos + 4])
    crc_at = pos + 8 + length
    return data[:crc_at] + bytes([data[crc_at] ^ 0xFF]) + data[crc_at + 1 :]


def header_only(width, height):
    rows_needed = b""  # no pixel data at all: the size check must come first
    return SIGNATURE + ihdr(width, height, 8, 6) + chunk(b"IDAT", zlib.compress(rows_needed)) + chunk(b"IEND", b"")


def corpus():
    seeds = {}
    for name, make in FIXTURES.items():
        seeds["ok-" + name] = make()

    base = interlaced_rgb()
    boundaries = chunk_boundaries(base)
    for i, end in enumerate(boundaries[:-1]):
        seeds["truncated-%d.png" % i] = base[:end]
    seeds["truncated-mid-idat.png"] = base[: (boundaries[-3] + boundaries[-2]) // 2]
    seeds["bad-crc-ihdr.png"] = corrupt_crc(base, b"IHDR")
    seeds["bad-crc-idat.png"] = corrupt_crc(base, b"IDAT")
    seeds["zero-width.png"] = header_only(0, 16)
    seeds["zero-height.png"] = header_only(16, 0)
    seeds["huge-width.png"] = header_only(8193, 1)
    seeds["huge-both.png"] = header_only(100000, 100000)
    seeds["over-decoded-limit.png"] = header_only(4096, 4097)

    # A 1 x 1 picture whose pixel stream inflates to 16 MiB: a few KiB on disk. The decoder inflates
    # only the bytes the picture needs and ignores the rest, so this one is tolerated as 1 x 1.
    bomb = zlib.compress(b"\x00" * (16 << 20), 9)
    seeds["tolerated-inflate-bomb-idat.png"] = (
        SIGNATURE + ihdr(1, 1, 8, 6) + chunk(b"IDAT", bomb) + chunk(b"IEND", b"")
    )
    # A compressed text chunk that inflates to 16 MiB ahead of a valid picture.
    ztxt = chunk(b"zTXt", b"Comment\x00\x00" + bomb)
    seeds["inflate-bomb-ztxt.png"] = base[:33] + ztxt + base[33:]
    seeds["not-a-png.png"] = b"GIF89a" + b"\x00" * 32
    seeds["empty.png"] = b""
    return seeds


def write(directory, files):
    os.makedirs(directory, exist_ok=True)
    for name, data in files.items():
        with open(os.path.join(directory, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    write(HERE, {name: make() for name, make in FIXTURES.items()})
    write(CORPUS, corpus())
