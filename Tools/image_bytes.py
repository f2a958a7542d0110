"""Writes small image files byte by byte: DDS (BC1, BC3, 32-bit, extended header), Targa, PNG,
BMP, GIF and a one-colour greyscale JPEG. Used by the scripts that make test fixtures and data."""

import struct
import zlib


def rgb565(red, green, blue):
    return ((red * 31 + 127) // 255) << 11 | ((green * 63 + 127) // 255) << 5 | ((blue * 31 + 127) // 255)


def bc1_block(colour0, colour1, indices):
    """A BC1 colour block from two 5:6:5 end points and sixteen 2-bit indices, row by row."""
    bits = 0
    for position, index in enumerate(indices):
        bits |= index << (2 * position)
    return struct.pack("<HHI", colour0, colour1, bits)


def bc1_two_colour_block(pixels):
    """Encodes a 4x4 block (sixteen RGB triples) holding at most two colours exactly."""
    colours = sorted({rgb565(*pixel) for pixel in pixels}, reverse=True)
    if len(colours) > 2:
        raise ValueError("a block holds more than two colours")
    colour0 = colours[0]
    colour1 = colours[-1]
    return bc1_block(colour0, colour1, [0 if rgb565(*pixel) == colour0 else 1 for pixel in pixels])


def bc3_alpha_block(alpha0, alpha1, indices):
    bits = 0
    for position, index in enumerate(indices):
        bits |= index << (3 * position)
    return struct.pack("<BB", alpha0, alpha1) + bits.to_bytes(6, "little")


def _pixel_format(fourcc=None, masks=None):
    if fourcc is not None:
        return struct.pack("<II4sIIIII", 32, 0x4, fourcc, 0, 0, 0, 0, 0)
    red, green, blue, alpha = masks
    flags = 0x40 | (0x1 if alpha else 0)
    return struct.pack("<IIIIIIII", 32, flags, 0, 32, red, green, blue, alpha)


def dds_file(width, height, levels, fourcc=None, masks=None, dxgi_format=None):
    """A DDS file with the given mip levels' bytes. Exactly one of fourcc (b"DXT1"...), masks
    (red, green, blue, alpha) for 32-bit pixels, or dxgi_format (the extended header) is given."""
    compressed = masks is None and (dxgi_format is None or dxgi_format not in (28, 29, 87, 88, 91, 93))
    flags = 0x1 | 0x2 | 0x4 | 0x1000 | (0x80000 if compressed else 0x8)
    caps = 0x1000
    if len(levels) > 1:
        flags |= 0x20000
        caps |= 0x8 | 0x400000
    pitch = len(levels[0]) if compressed else width * 4
    if dxgi_format is not None:
        pixel_format = _pixel_format(fourcc=b"DX10")
    else:
        pixel_format = _pixel_format(fourcc=fourcc, masks=masks)
    header = struct.pack("<IIIIIII", 124, flags, height, width, pitch, 0, len(levels))
    header += bytes(44) + pixel_format + struct.pack("<IIIII", caps, 0, 0, 0, 0)
    extended = b"" if dxgi_format is None else struct.pack("<IIIII", dxgi_format, 3, 0, 1, 0)
    return b"DDS " + header + extended + b"".join(levels)


def tga_file(width, height, rows, image_id=b"", top_first=False):
    """An uncompressed 32-bit Targa file; rows are lists of RGBA tuples, top row first."""
    descriptor = 8 | (0x20 if top_first else 0)
    header = struct.pack("<BBBHHBHHHHBB", len(image_id), 0, 2, 0, 0, 0, 0, 0, width, height, 32, descriptor)
    stored = rows if top_first else list(reversed(rows))
    pixels = b"".join(bytes((b, g, r, a)) for row in stored for (r, g, b, a) in row)
    return header + image_id + pixels


def _png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png_file(width, height, rows):
    """An 8-bit RGBA PNG; rows are lists of RGBA tuples, top row first."""
    raw = b"".join(b"\x00" + bytes(channel for pixel in row for channel in pixel) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + _png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + _png_chunk(b"IDAT", zlib.compress(raw)) + _png_chunk(b"IEND", b""))


def bmp_file(width, height, rows):
    """A 24-bit bottom-up BMP; rows are lists of RGB tuples, top row first."""
    stride = (width * 3 + 3) // 4 * 4
    pixels = b""
    for row in reversed(rows):
        data = b"".join(bytes((b, g, r)) for (r, g, b) in row)
        pixels += data + bytes(stride - len(data))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + len(info) + len(pixels), 0, 0, 14 + len(info)) + info + pixels


def gif_file(width, height, palette, indices):
    """A GIF of four palette colours; indices run row by row from the top. The LZW stream restarts
    every two pixels, so its codes stay three bits wide."""
    codes = []
    for start in range(0, len(indices), 2):
        codes += [4] + indices[start:start + 2]
    codes.append(5)
    bits = 0
    for position, code in enumerate(codes):
        bits |= code << (3 * position)
    stream = bits.to_bytes((3 * len(codes) + 7) // 8, "little")
    table = b"".join(bytes(colour) for colour in palette)
    return (b"GIF89a" + struct.pack("<HHBBB", width, height, 0x91, 0, 0) + table
            + b"\x2c" + struct.pack("<HHHHB", 0, 0, width, height, 0)
            + b"\x02" + bytes((len(stream),)) + stream + b"\x00\x3b")


def jpeg_grey_file(value):
    """An 8x8 baseline greyscale JPEG of one value: one block whose only coefficient is DC, with
    unit quantisation and one-symbol Huffman tables."""
    dc = (value - 128) * 8
    category = abs(dc).bit_length()
    amplitude = dc if dc >= 0 else dc + (1 << category) - 1
    bits = "0" + format(amplitude, "0%db" % category) + "0"
    bits += "1" * (-len(bits) % 8)
    scan = bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8)).replace(b"\xff", b"\xff\x00")

    def segment(marker, payload):
        return bytes((0xFF, marker)) + struct.pack(">H", len(payload) + 2) + payload

    one_code = bytes((1,)) + bytes(15)
    return (b"\xff\xd8"
            + segment(0xDB, b"\x00" + bytes([1] * 64))
            + segment(0xC0, struct.pack(">BHHB", 8, 8, 8, 1) + b"\x01\x11\x00")
            + segment(0xC4, b"\x00" + one_code + bytes((category,)))
            + segment(0xC4, b"\x10" + one_code + b"\x00")
            + segment(0xDA, b"\x01\x01\x00\x00\x3f\x00")
            + scan + b"\xff\xd9")
