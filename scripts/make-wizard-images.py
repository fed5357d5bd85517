#!/usr/bin/env python3
"""Writes the wizard's plain pictures into wizard/resources/images.

Our own drawings: flat settings-window sketches for the permission screens,
a few icons, the lock icon (PNG, since the screens name "Lock.png") and the
loading animation (an animated GIF). Run it again after changing a drawing.
"""
import math
import os
import struct
import sys
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "wizard", "resources", "images")

BLUE = "#187AF2"
GREEN = "#01845D"
GREY = "#6B7580"
LINE = "#D5DAE0"
PALE = "#F3F5F8"


def svg(name, w, h, body):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'{body}</svg>\n')


def settings_window(accent, rows, toggled, extra=""):
    """A settings window: title bar, sidebar with one chosen entry, and rows
    with switches; row `toggled` is on."""
    out = [f'<rect x="1" y="1" width="343" height="298" rx="10" fill="white" stroke="{LINE}" stroke-width="2"/>',
           f'<rect x="1" y="1" width="343" height="28" rx="10" fill="{PALE}"/>',
           f'<rect x="1" y="20" width="343" height="9" fill="{PALE}"/>']
    for i, c in enumerate(("#FF5F57", "#FEBC2E", "#28C840")):
        out.append(f'<circle cx="{16 + i * 14}" cy="15" r="5" fill="{c}"/>')
    out.append(f'<rect x="1" y="29" width="96" height="270" fill="{PALE}"/>')
    for i in range(6):
        y = 44 + i * 30
        fill = accent if i == 3 else LINE
        out.append(f'<rect x="12" y="{y}" width="{70 if i != 3 else 74}" height="14" rx="4" fill="{fill}"/>')
    for i in range(rows):
        y = 48 + i * 44
        out.append(f'<rect x="112" y="{y}" width="26" height="26" rx="6" fill="{LINE}"/>')
        out.append(f'<rect x="148" y="{y + 6}" width="{110 - (i % 2) * 24}" height="12" rx="4" fill="{LINE}"/>')
        on = i == toggled
        out.append(f'<rect x="286" y="{y + 3}" width="38" height="20" rx="10" fill="{accent if on else LINE}"/>')
        out.append(f'<circle cx="{314 if on else 296}" cy="{y + 13}" r="8" fill="white"/>')
    out.append(extra)
    return "\n".join(out) + "\n"


def drawings():
    svg("Full_disk_access", 345, 300, settings_window(BLUE, 5, 1,
        f'<rect x="228" y="250" width="96" height="30" rx="6" fill="{BLUE}"/>'
        f'<path d="M 246 258 h 10 v 14 h -10 z" fill="white"/>'))
    svg("Full_disk_access_macOS_13", 345, 300, settings_window(BLUE, 5, 2))
    svg("Kernel_extension", 345, 300, settings_window(GREEN, 3, -1,
        f'<rect x="112" y="200" width="212" height="40" rx="6" fill="{PALE}" stroke="{LINE}"/>'
        f'<rect x="250" y="208" width="64" height="24" rx="6" fill="{GREEN}"/>'))
    svg("Kernel_extension_macOS_13", 345, 300, settings_window(GREEN, 3, -1,
        f'<rect x="112" y="200" width="212" height="70" rx="6" fill="{PALE}" stroke="{LINE}"/>'
        f'<rect x="124" y="212" width="120" height="10" rx="4" fill="{LINE}"/>'
        f'<rect x="250" y="236" width="64" height="24" rx="6" fill="{GREEN}"/>'))
    # Recovery mode: the security policy choice with "reduced security" picked.
    svg("Security_policy", 345, 300,
        f'<rect x="1" y="1" width="343" height="298" rx="10" fill="#2B2F36"/>'
        f'<rect x="52" y="40" width="240" height="220" rx="10" fill="white"/>'
        f'<circle cx="172" cy="76" r="18" fill="{LINE}"/>'
        f'<rect x="92" y="108" width="160" height="10" rx="4" fill="{LINE}"/>'
        f'<circle cx="84" cy="148" r="7" fill="none" stroke="{GREY}" stroke-width="2"/>'
        f'<rect x="100" y="142" width="150" height="12" rx="4" fill="{LINE}"/>'
        f'<circle cx="84" cy="180" r="7" fill="{BLUE}"/>'
        f'<rect x="100" y="174" width="170" height="12" rx="4" fill="{LINE}"/>'
        f'<rect x="100" y="196" width="120" height="10" rx="4" fill="{PALE}"/>'
        f'<rect x="212" y="222" width="64" height="24" rx="6" fill="{BLUE}"/>\n')
    # The instructions on another device: a phone showing a page.
    svg("KB_QR_code", 60, 60,
        f'<rect x="1" y="1" width="58" height="58" rx="6" fill="{PALE}" stroke="{LINE}"/>'
        f'<rect x="18" y="8" width="24" height="44" rx="4" fill="white" stroke="{GREY}" stroke-width="2"/>'
        f'<rect x="23" y="15" width="14" height="3" fill="{BLUE}"/>'
        f'<rect x="23" y="22" width="14" height="2" fill="{LINE}"/><rect x="23" y="27" width="10" height="2" fill="{LINE}"/>'
        f'<rect x="23" y="32" width="14" height="2" fill="{LINE}"/><circle cx="30" cy="46" r="2" fill="{GREY}"/>\n')
    # The product: a disk with a circular arrow.
    product = (f'<rect x="2" y="2" width="60" height="60" rx="14" fill="{BLUE}"/>'
               f'<rect x="16" y="20" width="32" height="24" rx="4" fill="white"/>'
               f'<circle cx="40" cy="38" r="2.5" fill="{BLUE}"/>'
               f'<path d="M 22 30 a 10 10 0 1 1 4 8" fill="none" stroke="{BLUE}" stroke-width="3"/>'
               f'<path d="M 19 27 l 3 5 l 4 -4 z" fill="{BLUE}"/>\n')
    svg("icn_recovery_tool", 64, 64, product)
    svg("app_img", 64, 64, product)
    # The two sources: an appliance and a cloud.
    svg("pmx", 72, 72,
        f'<rect x="8" y="18" width="56" height="16" rx="3" fill="{BLUE}"/>'
        f'<rect x="8" y="38" width="56" height="16" rx="3" fill="{BLUE}"/>'
        f'<circle cx="16" cy="26" r="2.5" fill="white"/><circle cx="16" cy="46" r="2.5" fill="white"/>'
        f'<rect x="40" y="24" width="18" height="4" fill="white"/><rect x="40" y="44" width="18" height="4" fill="white"/>\n')
    svg("tqx", 72, 72,
        f'<path d="M 20 52 a 12 12 0 0 1 0 -24 a 16 16 0 0 1 30 -4 a 12 12 0 0 1 2 28 z" fill="{BLUE}"/>\n')


def png(name, w, h, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def lock(x, y):
    grey = (0x6B, 0x75, 0x80, 255)
    cx, cy = 11.5, 10.0
    if 4 <= x <= 19 and 10 <= y <= 21:  # the body
        return (255, 255, 255, 255) if (11 <= x <= 12 and 14 <= y <= 17) else grey
    r = math.hypot(x - cx, y - cy)
    if y < 10 and 4.0 <= r <= 6.2:  # the shackle
        return grey
    return (0, 0, 0, 0)


def gif(name, size, frames):
    """An animated GIF of `frames` (lists of palette indices 0-3), looping;
    index 0 is transparent. LZW at 3 bits with a clear code every two pixels,
    which any decoder reads."""
    palette = bytes([255, 255, 255, 0xD5, 0xDA, 0xE0, 0x18, 0x7A, 0xF2, 0x6B, 0x75, 0x80])
    out = bytearray(b"GIF89a" + struct.pack("<HHBBB", size, size, 0xF1, 0, 0) + palette)
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    for pixels in frames:
        out += b"\x21\xF9\x04\x09" + struct.pack("<H", 8) + b"\x00\x00"  # 80 ms, transparent 0
        out += b"\x2C" + struct.pack("<HHHHB", 0, 0, size, size, 0) + b"\x02"
        codes = []
        for i in range(0, len(pixels), 2):
            codes.append(4)
            codes.extend(pixels[i:i + 2])
        codes.append(5)
        acc = bits = 0
        stream = bytearray()
        for code in codes:
            acc |= code << bits
            bits += 3
            while bits >= 8:
                stream.append(acc & 0xFF)
                acc >>= 8
                bits -= 8
        if bits:
            stream.append(acc & 0xFF)
        for i in range(0, len(stream), 255):
            block = stream[i:i + 255]
            out += bytes([len(block)]) + block
        out += b"\x00"
    out += b"\x3B"
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(out)


def spinner_frames(size, count):
    frames = []
    c = (size - 1) / 2
    for step in range(count):
        pixels = []
        for y in range(size):
            for x in range(size):
                value = 0
                for dot in range(count):
                    a = 2 * math.pi * dot / count
                    dx, dy = c + size * 0.34 * math.cos(a), c + size * 0.34 * math.sin(a)
                    if math.hypot(x - dx, y - dy) <= size * 0.09:
                        value = 2 if dot == step else 1
                pixels.append(value)
        frames.append(pixels)
    return frames


def main():
    os.makedirs(OUT, exist_ok=True)
    drawings()
    png("Lock.png", 24, 24, lock)
    gif("footer_status_loading_4x.gif", 64, spinner_frames(64, 8))
    return 0


if __name__ == "__main__":
    sys.exit(main())
