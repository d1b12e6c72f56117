"""The board's embedded documents on the real screen: the hidden photograph
between the rows of question documents, the documents' back colours, the
clip art's margin, and a cell uncovered by a right answer."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import program as p  # noqa: E402
from harness import check  # noqa: E402

# Where the decorative picture's drawing starts and ends in its picture (twips):
# what the clip art draws, not a design entry.
CLIP_ART_LEFT, CLIP_ART_BOTTOM = 539, 1988


def question_documents():
    """Each cell's question document, row by row: name and rectangle."""
    return {c.document: p.rect("Form1", c.document) for c in p.cells()}


def check_boxes():
    return [p.rect("Form1", c.check_box) for c in p.cells()]


def photograph_bands():
    """Where the hidden picture shows at start: the band under each row of
    question documents down to the next row (the last one down to the end of
    OLE1's visible area), from the grid's left edge to the right end of OLE1's
    visible area."""
    left, top, width, height = p.inside(p.rect("Form1", "OLE1"))
    rows = {}
    for c in p.cells():
        rows.setdefault(c.row, []).append(p.rect("Form1", c.document))
    rows = [rows[r] for r in sorted(rows)]
    tops = [min(t for _, t, _, _ in row) for row in rows[1:]] + [top + height]
    bands = []
    for row, end in zip(rows, tops):
        start = max(t + h for _, t, _, h in row)
        bands.append((left, start, width, end - start))
    return bands


def frame():
    """OLE1's own border where it frames the grid: its top, left and bottom edges."""
    left, top, width, height = p.rect("Form1", "OLE1")
    b = p.border()
    return [(left, top, width, b), (left, top, b, height), (left, top + height - b, width, b)]


def flat(pixel):
    """One of the flat colours of the board: the surface, button face, window background."""
    flats = (p.window_design("Form1").back, p.colour("ButtonFace"), p.colour("WindowBackground"))
    return any(harness.near(c, 6)(pixel) for c in flats)


def photograph_like(shot, box, skip=()):
    """Share of the pixels in box (absolute edges) that are none of the flat
    colours, and how many distinct colours they hold."""
    x0, y0, x1, y1 = box
    seen, photo, total = set(), 0, 0
    for y in range(y0, y1):
        for x in range(x0, x1):
            if any(a <= x < c and b <= y < d for a, b, c, d in skip):
                continue
            pixel = shot.pixel(x, y)
            total += 1
            if not flat(pixel):
                photo += 1
                seen.add(pixel)
    return (photo / total if total else 0.0), len(seen)


def back_or_ink(pixel, back):
    """The back colour, or black ink blended onto it."""
    t = pixel[0] / back[0]
    return t <= 1.0 and all(abs(pixel[i] - t * back[i]) <= 3 for i in range(3))


class AtStart(harness.SessionTest):
    def test_photograph_shows_only_between_the_rows_and_documents_show_their_back_colour(self):
        s = self.s
        surf, shot = p.board_at_rest(s, "board")
        boxes = [surf.rect_twips(*b) for b in check_boxes()]
        for band in photograph_bands():
            share, colours = photograph_like(shot, surf.rect_twips(*band), boxes)
            check(share > 0.97 and colours > 200, f"the photograph shows in the band at y {band[1]}",
                  f"{share:.1%} photograph, {colours} colours")

        for rect in frame():
            x0, y0, x1, y1 = surf.rect_twips(*rect)
            # The sunken edge: each of its lines is one flat colour along its length.
            lines = ([{shot.pixel(x, y) for x in range(x0 + 2, x1 - 2)} for y in range(y0, y1)]
                     if x1 - x0 > y1 - y0 else
                     [{shot.pixel(x, y) for y in range(y0 + 2, y1 - 2)} for x in range(x0, x1)])
            check(all(len(line) == 1 for line in lines), f"OLE1's border frames the grid at {rect[:2]}",
                  [sorted(line)[:3] for line in lines])

        for name, rect in question_documents().items():
            back = p.control("Form1", name).back
            x0, y0, x1, y1 = surf.rect_twips(*p.inside(rect))
            stray = [(x, y) for y in range(y0, y1) for x in range(x0, x1)
                     if not back_or_ink(shot.pixel(x, y), back)]
            check(not stray, f"{name} shows its back colour, not the photograph",
                  f"{len(stray)} pixels, first {stray[:1]} {shot.pixel(*stray[0]) if stray else ''}")

    def test_decorative_picture_leaves_window_background_at_its_left(self):
        s = self.s
        surf, shot = p.board_at_rest(s, "board")
        ole13 = p.control("Form1", "OLE13")
        x0, y0, x1, y1 = surf.rect_twips(*p.inside(ole13.rect))
        margin = harness.px(CLIP_ART_LEFT)

        def column_ink(x):
            return sum(1 for y in range(y0, y1) if shot.pixel(x, y) != ole13.back)

        left_ink = [column_ink(x) for x in range(x0, x0 + margin - 1)]
        check(not any(left_ink), f"its back colour in the {CLIP_ART_LEFT} twips left of the clip art",
              left_ink)
        check(any(column_ink(x) for x in range(x0 + margin - 1, x0 + margin + 2)),
              f"the clip art starts {CLIP_ART_LEFT} twips in")
        bottom = y0 + harness.px(CLIP_ART_BOTTOM) + 1
        below = sum(1 for y in range(bottom, y1) for x in range(x0, x1) if shot.pixel(x, y) != ole13.back)
        check(below == 0, "its back colour below the clip art", f"{below} pixels")


class Uncovering(harness.SessionTest):
    def test_a_right_answer_shows_the_photograph_under_the_cell(self):
        s = self.s
        surf = p.surface(s)
        cell = p.cell_of(row=1, column=1)
        surf.click_rect_twips(*p.rect("Form1", cell.check_box))
        surf.click_rect_twips(*p.rect("Form1", cell.button))
        s.park_mouse()
        x0, y0, x1, y1 = surf.rect_twips(*p.rect("Form1", cell.document))
        grid = surf.rect_twips(*p.inside(p.rect("Form1", "OLE1")))
        area = (max(x0, grid[0]), max(y0, grid[1]), x1 - 1, y1)  # less the next column's edge over it

        def uncovered():
            share, colours = photograph_like(s.capture(), area)
            return share > 0.97 and colours > 200

        harness.eventually(uncovered, f"the photograph shows where {cell.document} was")
        shot = s.screenshot("uncovered")
        share, _ = photograph_like(shot, surf.rect_twips(*p.rect("Form1", cell.check_box)))
        check(share > 0.97, f"and where {cell.check_box} was", f"{share:.1%} photograph")


if __name__ == "__main__":
    harness.main()
