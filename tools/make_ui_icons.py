#!/usr/bin/env python3
"""Draws the program's own icons of the user interface as PNG files (and the
wait animation as a GIF) in resources/ui, and writes its korvelui.qrc. Standard library only; run again
after changing a drawing:  python3 tools/make_ui_icons.py
Each drawing is a list of shapes on a 16 x 16 grid, scaled to 16, 24, 32 and 64
pixels and smoothed by 4 x 4 supersampling."""

import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources', 'ui')
SIZES = (16, 24, 32, 64)

INK = (50, 60, 80, 255)
PAPER = (255, 255, 255, 255)
BLUE = (40, 110, 200, 255)
LIGHTBLUE = (150, 195, 240, 255)
GREEN = (40, 160, 60, 255)
RED = (210, 40, 40, 255)
YELLOW = (240, 200, 60, 255)
BROWN = (170, 120, 60, 255)
GREY = (140, 140, 140, 255)


# Shapes: ('rect', x0, y0, x1, y1, colour), ('circle', cx, cy, r, colour),
# ('ring', cx, cy, r, width, colour), ('line', [(x, y), ...], width, colour),
# ('poly', [(x, y), ...], colour). Later shapes paint over earlier ones.

def inside(shape, x, y):
    kind = shape[0]
    if kind == 'rect':
        _, x0, y0, x1, y1, _c = shape
        return x0 <= x <= x1 and y0 <= y <= y1
    if kind == 'circle':
        _, cx, cy, r, _c = shape
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    if kind == 'ring':
        _, cx, cy, r, w, _c = shape
        d = math.hypot(x - cx, y - cy)
        return abs(d - r) <= w / 2
    if kind == 'line':
        _, pts, w, _c = shape
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            dx, dy = bx - ax, by - ay
            l2 = dx * dx + dy * dy
            t = 0 if l2 == 0 else max(0, min(1, ((x - ax) * dx + (y - ay) * dy) / l2))
            if math.hypot(x - ax - t * dx, y - ay - t * dy) <= w / 2:
                return True
        return False
    if kind == 'poly':
        _, pts, _c = shape
        ins = False
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                ins = not ins
            j = i
        return ins
    raise ValueError(kind)


def render(shapes, size, height=None):
    height = height or size
    scale = size / 16.0
    n = 4
    rows = []
    for py in range(height):
        row = bytearray()
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(n):
                for sx in range(n):
                    x = (px + (sx + 0.5) / n) / scale
                    y = (py + (sy + 0.5) / n) / scale
                    colour = None
                    for s in reversed(shapes):
                        if inside(s, x, y):
                            colour = s[-1]
                            break
                    if colour:
                        a = colour[3]
                        acc[0] += colour[0] * a
                        acc[1] += colour[1] * a
                        acc[2] += colour[2] * a
                        acc[3] += a
            alpha = acc[3] / (n * n)
            if acc[3]:
                row += bytes((round(acc[0] / acc[3]), round(acc[1] / acc[3]),
                              round(acc[2] / acc[3]), round(alpha)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def write_png(path, rows):
    height = len(rows)
    width = len(rows[0]) // 4
    raw = b''.join(b'\x00' + r for r in rows)

    def chunk(tag, data):
        c = struct.pack('>I', len(data)) + tag + data
        return c + struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff)

    png = b'\x89PNG\r\n\x1a\n'
    png += chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(raw, 9))
    png += chunk(b'IEND', b'')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(png)


def arc(cx, cy, r, a0, a1, steps=12):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy - r * math.sin(math.radians(a0 + (a1 - a0) * i / steps)))
            for i in range(steps + 1)]


def document(x0=3, y0=1, x1=13, y1=15):
    return [('poly', [(x0, y0), (x1 - 3, y0), (x1, y0 + 3), (x1, y1), (x0, y1)], INK),
            ('poly', [(x0 + 1, y0 + 1), (x1 - 3.5, y0 + 1), (x1 - 1, y0 + 3.5),
                      (x1 - 1, y1 - 1), (x0 + 1, y1 - 1)], PAPER)]


def text_lines(x0, x1, ys, colour=GREY):
    return [('rect', x0, y, x1, y + 0.9, colour) for y in ys]


def magnifier(cx=6.5, cy=6.5, r=4.2):
    return [('circle', cx, cy, r, LIGHTBLUE), ('ring', cx, cy, r, 1.6, INK),
            ('line', [(cx + r * 0.75, cy + r * 0.75), (15, 15)], 2.4, INK)]


def arrow_right(x0, x1, y, colour, head=3):
    return [('line', [(x0, y), (x1 - head + 0.5, y)], 1.8, colour),
            ('poly', [(x1 - head, y - head), (x1, y), (x1 - head, y + head)], colour)]


def arrow_left(x0, x1, y, colour, head=3):
    return [('line', [(x0 + head - 0.5, y), (x1, y)], 1.8, colour),
            ('poly', [(x0 + head, y - head), (x0, y), (x0 + head, y + head)], colour)]


def window(x0, y0, x1, y1):
    return [('rect', x0, y0, x1, y1, INK), ('rect', x0 + 1, y0 + 2.5, x1 - 1, y1 - 1, PAPER),
            ('rect', x0 + 1, y0 + 0.8, x1 - 1, y0 + 1.8, BLUE)]


def printer():
    return [('rect', 4, 1, 12, 6, INK), ('rect', 5, 2, 11, 6, PAPER),
            ('rect', 1, 6, 15, 12, INK), ('rect', 2, 7, 14, 11, GREY),
            ('rect', 4, 10, 12, 15, INK), ('rect', 5, 11, 11, 14, PAPER),
            ('circle', 12.5, 8.3, 0.7, GREEN)]


def rows_table():
    return [('rect', 1, 2, 12, 12, INK), ('rect', 2, 3, 11, 5, PAPER),
            ('rect', 2, 6, 11, 8, PAPER), ('rect', 2, 9, 11, 11, PAPER)]


def curved_arrow(mirror):
    pts = arc(8, 9, 5, 160, 20)
    head = [(1, 6.5), (6, 6.5), (3, 11)]
    shapes = [('line', pts, 2, BLUE), ('poly', head, BLUE)]
    if mirror:
        shapes = mirror_shapes(shapes)
    return shapes


def mirror_shapes(shapes):
    out = []
    for s in shapes:
        if s[0] == 'line':
            out.append(('line', [(16 - x, y) for x, y in s[1]], s[2], s[3]))
        elif s[0] == 'poly':
            out.append(('poly', [(16 - x, y) for x, y in s[1]], s[2]))
        elif s[0] == 'rect':
            out.append(('rect', 16 - s[3], s[2], 16 - s[1], s[4], s[5]))
        elif s[0] in ('circle', 'ring'):
            out.append((s[0], 16 - s[1]) + s[2:])
    return out


def check(colour=GREEN):
    return [('line', [(2.5, 8.5), (6.5, 12.5), (13.5, 3.5)], 2.6, colour)]


def cross(colour=RED, w=2.6):
    return [('line', [(3.5, 3.5), (12.5, 12.5)], w, colour),
            ('line', [(12.5, 3.5), (3.5, 12.5)], w, colour)]


def plus(cx, cy, r, colour, w=2):
    return [('line', [(cx - r, cy), (cx + r, cy)], w, colour),
            ('line', [(cx, cy - r), (cx, cy + r)], w, colour)]


def minus(cx, cy, r, colour, w=2):
    return [('line', [(cx - r, cy), (cx + r, cy)], w, colour)]


def question(colour=PAPER):
    return [('line', arc(8, 6, 2.4, 160, -90, 10) + [(8, 10)], 1.8, colour),
            ('circle', 8, 12.3, 1.1, colour)]


ICONS = {
    'undo': curved_arrow(False),
    'redo': curved_arrow(True),
    'cut': [('line', [(4, 1), (10.5, 10.5)], 1.5, GREY), ('line', [(12, 1), (5.5, 10.5)], 1.5, GREY),
            ('ring', 4.5, 12.5, 2.3, 1.4, RED), ('ring', 11.5, 12.5, 2.3, 1.4, RED)],
    'copy': document(1, 1, 10, 12) + document(6, 4, 15, 15) + text_lines(8, 13, (8, 10, 12)),
    'paste': [('rect', 2, 2, 13, 15, BROWN), ('rect', 5, 1, 10, 3.5, INK)]
             + document(6, 5, 15, 15) + text_lines(8, 13, (9, 11, 13)),
    'ricopia': document(2, 1, 12, 15) + text_lines(4, 10, (4, 6)) +
               [('line', [(7, 8), (7, 12)], 1.8, BLUE), ('poly', [(4, 11), (10, 11), (7, 14.5)], BLUE)],
    'execute': [('poly', [(4, 2), (14, 8), (4, 14)], GREEN)],
    'rigaadd': rows_table() + [('circle', 12, 12, 3.8, PAPER)] + plus(12, 12, 2.8, GREEN),
    'rigadel': rows_table() + [('circle', 12, 12, 3.8, PAPER)] + minus(12, 12, 2.8, RED),
    'find': magnifier(),
    'findnext': magnifier(5.5, 5.5, 4) + arrow_right(8, 15, 3, GREEN, 2.5),
    'campi': [('rect', 1, 2, 15, 14, INK), ('rect', 2, 3, 5, 13, PAPER),
              ('rect', 6, 3, 10, 13, LIGHTBLUE), ('rect', 11, 3, 14, 13, PAPER)],
    'scheda_conto': [('rect', 1, 3, 15, 14, INK), ('rect', 2, 4, 14, 13, PAPER),
                     ('rect', 2, 4, 14, 6, BLUE)] + text_lines(3, 13, (8, 10, 12)),
    'edit_floating': [('poly', [(3, 13), (4, 10), (11, 3), (13, 5), (6, 12)], YELLOW),
                      ('poly', [(3, 13), (4, 10), (6, 12)], INK),
                      ('line', [(11, 3), (13, 5)], 1.5, RED)],
    'properties': document() + [('line', [(5, 6), (6, 7), (8, 5)], 1.2, GREEN),
                                ('line', [(5, 10), (6, 11), (8, 9)], 1.2, GREEN)]
                  + text_lines(9, 11, (6, 10)),
    'rectutto': [('line', arc(8, 8, 5, 120, -150, 16), 2, GREEN),
                 ('poly', [(1, 3), (6, 3), (3.5, 8)], GREEN)],
    'no_print': printer() + [('line', [(2, 14), (14, 2)], 2, RED)],
    'EditBar/ok': check(),
    'EditBar/cancel': cross(),
    'EditBar/return': [('line', [(13, 2), (13, 9), (5, 9)], 2, BLUE),
                       ('poly', [(6, 5), (1.5, 9), (6, 13)], BLUE)],
    'EditBar/tab_right': arrow_right(1, 12, 8, BLUE, 3.5) + [('rect', 13, 3, 15, 13, INK)],
    'EditBar/clear': [('circle', 8, 8, 7, GREY)] + [
        ('line', [(5, 5), (11, 11)], 2, PAPER), ('line', [(11, 5), (5, 11)], 2, PAPER)],
    'cascadewin': window(1, 1, 11, 9) + window(3, 4, 13, 12) + window(5, 7, 15, 15),
    'file_properties': document() + [('circle', 8, 5.5, 1.1, BLUE), ('rect', 7.2, 7.5, 8.8, 12.5, BLUE)],
    'help': [('circle', 8, 8, 7.5, BLUE)] + question(),
    'new': document() + [('circle', 12, 12, 3.5, YELLOW)] + plus(12, 12, 2.2, INK, 1.2),
    'nextwin': window(1, 2, 11, 12) + arrow_right(8, 15.5, 11, GREEN, 3),
    'prevwin': window(5, 2, 15, 12) + arrow_left(0.5, 8, 11, GREEN, 3),
    'open': [('poly', [(1, 3), (6, 3), (7, 5), (14, 5), (14, 14), (1, 14)], BROWN),
             ('poly', [(3, 8), (16, 8), (14, 14), (1, 14)], YELLOW)],
    'page_setup': document() + [('rect', 5, 4, 11, 12.5, LIGHTBLUE)] + text_lines(6, 10, (6, 8, 10), INK),
    'pdfex': document() + [('rect', 3, 8, 13, 12, RED)] + text_lines(5, 11, (9.6,), PAPER),
    'preview': document(1, 1, 11, 15) + text_lines(3, 9, (4, 6, 8)) + magnifier(10, 10, 3.5),
    'print': printer(),
    'save': [('rect', 1, 1, 15, 15, BLUE), ('rect', 4, 1.5, 12, 6, PAPER),
             ('rect', 9.5, 2, 11, 5, INK), ('rect', 3, 9, 13, 15, LIGHTBLUE)],
    'sendbyemail': [('rect', 1, 3, 15, 13, INK), ('rect', 2, 4, 14, 12, PAPER),
                    ('line', [(2, 4.5), (8, 9), (14, 4.5)], 1.3, INK)],
    'zoomin': magnifier() + plus(6.5, 6.5, 2.4, INK, 1.3),
    'zoomout': magnifier() + minus(6.5, 6.5, 2.4, INK, 1.3),
    'korico': [('circle', 4, 4, 3, BLUE), ('circle', 12, 4, 3, BLUE), ('circle', 4, 12, 3, BLUE),
               ('circle', 12, 12, 3, BLUE), ('rect', 1, 4, 15, 12, BLUE), ('rect', 4, 1, 12, 15, BLUE),
               ('line', [(5, 3.5), (5, 12.5)], 2.2, PAPER),
               ('line', [(11.5, 3.5), (5.5, 8.5), (11.5, 12.5)], 2.2, PAPER)],
    # The print preview's navigation, fit and page numbering.
    'Printing/go-next': [('poly', [(5, 2), (12, 8), (5, 14)], BLUE)],
    'Printing/go-previous': [('poly', [(11, 2), (4, 8), (11, 14)], BLUE)],
    'Printing/go-first': [('rect', 2, 2, 4, 14, BLUE), ('poly', [(13, 2), (5, 8), (13, 14)], BLUE)],
    'Printing/go-last': [('poly', [(3, 2), (11, 8), (3, 14)], BLUE), ('rect', 12, 2, 14, 14, BLUE)],
    'Printing/fit-width': document(4, 1, 12, 15) + arrow_left(0.5, 6.5, 8, BLUE, 2.5)
                          + arrow_right(9.5, 15.5, 8, BLUE, 2.5),
    'Printing/fit-page': [('rect', 1, 1, 15, 15, BLUE)] + document(4, 3, 12, 13),
    'page_numbering': document() + [('rect', 5, 10, 11, 13.5, LIGHTBLUE)]
                      + [('line', [(7.4, 10.8), (8.4, 10.2), (8.4, 13)], 1, INK)]
                      + text_lines(5, 11, (4, 6, 8)),
    # The base of the row-mark icon: a marker pen over the top four fifths;
    # the style manager paints the coloured bar below it.
    'rigahighlight': [('poly', [(5, 11.5), (6, 9), (12, 2), (14, 4), (8, 11)], GREY),
                      ('poly', [(5, 11.5), (6, 9), (8, 11)], INK)],
}


def wait_gif(path, size=32, frames=8):
    """An animated spinner: eight dots, one dark one going round."""
    palette = [(255, 255, 255), (200, 210, 225), (40, 110, 200)] + [(0, 0, 0)] * 5
    images = []
    for f in range(frames):
        pix = bytearray(size * size)
        for d in range(8):
            a = math.radians(90 - d * 45)
            cx = size / 2 + size * 0.34 * math.cos(a)
            cy = size / 2 - size * 0.34 * math.sin(a)
            colour = 2 if d == f else 1
            for y in range(size):
                for x in range(size):
                    if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= (size * 0.1) ** 2:
                        pix[y * size + x] = colour
        images.append(bytes(pix))

    def lzw(data):
        # 3-bit codes after a clear code every few pixels: the code table never grows.
        min_code = 2
        clear, end = 1 << min_code, (1 << min_code) + 1
        bits, nbits, out = 0, 0, bytearray()

        def emit(code):
            nonlocal bits, nbits
            bits |= code << nbits
            nbits += 3
            while nbits >= 8:
                out.append(bits & 0xff)
                bits >>= 8
                nbits -= 8
        for i, p in enumerate(data):
            if i % 2 == 0:
                emit(clear)
            emit(p)
        emit(end)
        if nbits:
            out.append(bits & 0xff)
        blocks = bytearray()
        for i in range(0, len(out), 255):
            part = out[i:i + 255]
            blocks += bytes((len(part),)) + part
        return bytes((min_code,)) + bytes(blocks) + b'\x00'

    gif = b'GIF89a' + struct.pack('<HHBBB', size, size, 0xf2, 0, 0)
    gif += b''.join(bytes(c) for c in palette)
    gif += b'\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00'
    for img in images:
        gif += b'\x21\xf9\x04\x04' + struct.pack('<H', 10) + b'\x00\x00'
        gif += b'\x2c' + struct.pack('<HHHHB', 0, 0, size, size, 0) + lzw(img)
    gif += b'\x3b'
    with open(path, 'wb') as f:
        f.write(gif)


def main():
    if os.environ.get("QRC_ONLY"):
        write_qrc()
        return
    for name, shapes in ICONS.items():
        for size in SIZES:
            write_png(os.path.join(OUT, '%s_%d.png' % (name, size)), render(shapes, size))
    write_png(os.path.join(OUT, 'korvel.png'), render(ICONS['korico'], 64))
    write_png(os.path.join(OUT, 'korvelplugins', 'cancel.png'), render(cross(), 16))
    wait_gif(os.path.join(OUT, 'wait.gif'))
    write_qrc()


def write_qrc():
    """The resource list: everything under resources/ui but the list itself."""
    files = []
    for root, _dirs, names in os.walk(OUT):
        for n in names:
            rel = os.path.relpath(os.path.join(root, n), OUT).replace(os.sep, '/')
            if not rel.endswith('.qrc'):
                files.append(rel)
    files.sort()
    own = [f for f in files if f.startswith('korvelplugins/')]
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/korvel/resources">']
    lines += ['    <file>%s</file>' % f for f in files if f not in own]
    lines += ['</qresource>', '<qresource prefix="/korvelplugins">']
    lines += ['    <file alias="%s">%s</file>' % (f.split('/', 1)[1], f) for f in own]
    lines += ['</qresource>', '</RCC>', '']
    with open(os.path.join(OUT, 'korvelui.qrc'), 'w') as f:
        f.write('\n'.join(lines))


if __name__ == '__main__':
    main()
