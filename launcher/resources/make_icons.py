#!/usr/bin/env python3
"""Draws the launcher's two icons and writes them next to this script:

icon_1.ico  the program icon: a grey raised panel holding four raised buttons, two rows of two
icon_2.ico  the icon of programs without one: a grey screen showing MS DOS, white on blue
icon_1_16.png, icon_1_48.png  the program icon drawn again at 16 x 16 and 48 x 48 for the
            desktop's icon theme (the build enlarges icon_1.ico for 32, 64, 128 and 256)

Each .ico file holds one 32 x 32 image in the standard 16-colour palette (4 bits a pixel) with
its AND mask; the PNG files use the same palette with transparency. Run it again after changing
a drawing and commit the files it writes.
"""

import pathlib
import struct
import zlib

SIZE = 32

# The standard 16-colour palette, in its usual order, as (red, green, blue).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, DARK_BLUE, LIGHT_GREY, DARK_GREY = 0, 4, 7, 8
RED, GREEN, YELLOW, BLUE, WHITE = 9, 10, 11, 12, 15
TRANSPARENT = None


class Canvas:
    """A square grid of palette indices, 32 x 32 unless told; None marks a transparent pixel."""

    def __init__(self, size=SIZE):
        self.size = size
        self.pixels = [[TRANSPARENT] * size for _ in range(size)]

    def fill(self, left, top, right, bottom, colour):
        """Fills the rectangle whose corners are (left, top) and (right, bottom), inclusive."""
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.pixels[y][x] = colour

    def outline(self, left, top, right, bottom, colour):
        self.fill(left, top, right, top, colour)
        self.fill(left, bottom, right, bottom, colour)
        self.fill(left, top, left, bottom, colour)
        self.fill(right, top, right, bottom, colour)

    def bevel(self, left, top, right, bottom, light, dark):
        """Lights the top and left edges and shades the bottom and right ones."""
        self.fill(left, top, right - 1, top, light)
        self.fill(left, top, left, bottom - 1, light)
        self.fill(left + 1, bottom, right, bottom, dark)
        self.fill(right, top + 1, right, bottom, dark)

    def panel(self, left, top, right, bottom):
        """A raised light-grey panel: lit white on the top left, shaded grey and black on the
        bottom right."""
        self.fill(left, top, right, bottom, LIGHT_GREY)
        self.bevel(left, top, right, bottom, WHITE, BLACK)
        self.bevel(left + 1, top + 1, right - 1, bottom - 1, LIGHT_GREY, DARK_GREY)

    def button(self, left, top, right, bottom):
        """A raised push button: a black frame around a face lit on the top left and shaded
        on the bottom right."""
        self.outline(left, top, right, bottom, BLACK)
        self.fill(left + 1, top + 1, right - 1, bottom - 1, LIGHT_GREY)
        self.bevel(left + 1, top + 1, right - 1, bottom - 1, WHITE, DARK_GREY)

    def glyph(self, left, top, rows, colour):
        for dy, row in enumerate(rows):
            for dx, mark in enumerate(row):
                if mark == "#":
                    self.pixels[top + dy][left + dx] = colour


LAUNCHER_MARKS = (RED, GREEN, BLUE, YELLOW)


def launcher_icon():
    canvas = Canvas()
    canvas.panel(1, 1, 30, 30)
    for row, top in enumerate((4, 17)):
        for column, left in enumerate((4, 17)):
            canvas.button(left, top, left + 9, top + 9)
            # Each button carries a small coloured picture, as the desktop buttons carry icons.
            canvas.fill(left + 3, top + 3, left + 5, top + 5, LAUNCHER_MARKS[row * 2 + column])
    return canvas


def launcher_icon_16():
    """The program icon at 16 x 16: the panel fills the square, each button is 5 pixels wide
    with a one-pixel coloured picture at its centre, two pixels apart."""
    canvas = Canvas(16)
    canvas.panel(0, 0, 15, 15)
    for row, top in enumerate((2, 9)):
        for column, left in enumerate((2, 9)):
            canvas.button(left, top, left + 4, top + 4)
            canvas.fill(left + 2, top + 2, left + 2, top + 2, LAUNCHER_MARKS[row * 2 + column])
    return canvas


def launcher_icon_48():
    """The program icon at 48 x 48: buttons of 15 pixels with a 5-pixel picture, the same
    one-pixel lines as at 32."""
    canvas = Canvas(48)
    canvas.panel(1, 1, 46, 46)
    for row, top in enumerate((6, 27)):
        for column, left in enumerate((6, 27)):
            canvas.button(left, top, left + 14, top + 14)
            canvas.fill(left + 5, top + 5, left + 9, top + 9, LAUNCHER_MARKS[row * 2 + column])
    return canvas


LETTERS = {
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "S": [".###", "#...", "#...", ".##.", "...#", "...#", "###."],
    "D": ["###.", "#..#", "#..#", "#..#", "#..#", "#..#", "###."],
    "O": [".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."],
}


def write_text(canvas, text, centre_x, top, colour):
    width = sum(len(LETTERS[letter][0]) for letter in text) + len(text) - 1
    left = centre_x - width // 2
    for letter in text:
        canvas.glyph(left, top, LETTERS[letter], colour)
        left += len(LETTERS[letter][0]) + 1


def dos_icon():
    canvas = Canvas()
    canvas.panel(1, 1, 30, 30)
    # The screen sits sunk into the frame: shaded on the top left, lit on the bottom right.
    canvas.bevel(4, 4, 27, 25, DARK_GREY, WHITE)
    canvas.outline(5, 5, 26, 24, BLACK)
    canvas.fill(6, 6, 25, 23, DARK_BLUE)
    write_text(canvas, "MS", 16, 7, WHITE)
    write_text(canvas, "DOS", 16, 16, WHITE)
    # The power light on the frame below the screen.
    canvas.fill(23, 27, 25, 27, GREEN)
    return canvas


def ico_bytes(canvas):
    """One 32 x 32, 4-bit image with its AND mask, rows stored bottom-up."""
    colours = bytearray()
    mask = bytearray()
    for row in reversed(canvas.pixels):
        for x in range(0, SIZE, 2):
            high, low = (c if c is not None else BLACK for c in row[x:x + 2])
            colours.append(high << 4 | low)
        bits = 0
        for x, c in enumerate(row):
            if c is None:
                bits |= 1 << (SIZE - 1 - x)
        mask += bits.to_bytes(SIZE // 8, "big")
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    image_size = len(colours) + len(mask)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0, image_size, 0, 0, 16, 0)
    image = header + palette + colours + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def png_bytes(canvas):
    """The canvas as an 8-bit palette PNG: the 16 colours and a 17th, fully transparent one."""
    transparent_index = len(PALETTE)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = b"".join(
        b"\0" + bytes(transparent_index if c is None else c for c in row) for row in canvas.pixels)
    palette = b"".join(bytes(colour) for colour in PALETTE) + bytes(3)
    alpha = bytes([255] * len(PALETTE) + [0])
    header = struct.pack(">IIBBBBB", canvas.size, canvas.size, 8, 3, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette)
            + chunk(b"tRNS", alpha) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def main():
    here = pathlib.Path(__file__).resolve().parent
    (here / "icon_1.ico").write_bytes(ico_bytes(launcher_icon()))
    (here / "icon_2.ico").write_bytes(ico_bytes(dos_icon()))
    (here / "icon_1_16.png").write_bytes(png_bytes(launcher_icon_16()))
    (here / "icon_1_48.png").write_bytes(png_bytes(launcher_icon_48()))


if __name__ == "__main__":
    main()
