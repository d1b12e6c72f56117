"""The board's embedded documents on the real screen: the hidden photograph
between the rows of question documents, the documents' back colours, the
clip art's margin, and a cell uncovered by a right answer."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import program as p  # noqa: E402
from harness import check  # noqa: E402

BUTTON_FACE = (212, 208, 200)  # the Windows style's button face
WINDOW_BACKGROUND = (255, 255, 255)

# Rectangles in twips of the board's surface.
OLE1_VISIBLE = (120, 720, 7995, 6675)
OLE2 = (120, 720, 2055, 1095)
OLE13_VISIBLE = (9720, 6840, 4395, 2115)
CHECK1 = (1800, 1920, 255, 255)
COMMAND4 = (9480, 2880, 2415, 615)
QUESTION_DOCUMENTS = {
    "OLE2": (120, 720, 2055, 1095), "OLE3": (2160, 720, 1935, 1065),
    "OLE34": (4080, 720, 2055, 1095), "OLE4": (6120, 720, 2055, 1095),
    "OLE5": (120, 2280, 2055, 1215), "OLE6": (2160, 2280, 1935, 1215),
    "OLE7": (4080, 2280, 2055, 1215), "OLE8": (6120, 2280, 2055, 1215),
    "OLE9": (120, 3960, 2055, 1215), "OLE10": (2160, 3960, 1935, 1215),
    "OLE11": (4080, 3960, 2055, 1215), "OLE12": (6120, 3960, 2055, 1215),
    "OLE25": (120, 5610, 2055, 1215), "OLE26": (2160, 5610, 1935, 1215),
    "OLE27": (4080, 5610, 2055, 1215), "OLE28": (6120, 5640, 2055, 1215),
}
CHECK_BOXES = [(left, top, 255, 255) for top in (1920, 3600, 5400, 7080)
               for left in (1800, 3720, 5760, 7800)]
# Where the hidden picture shows at start: the band under each row of
# documents, from the grid's left edge to the right end of OLE1's visible area.
BANDS = [(120, 1815, 7995, 465), (120, 3495, 7995, 465), (120, 5175, 7995, 435), (120, 6855, 7995, 540)]
# OLE1's own border, 30 twips inside its rectangle, where it frames the grid.
FRAME = [(90, 690, 8055, 30), (90, 690, 30, 6735), (90, 7395, 8055, 30)]


def inside(rect):
    """The part of a bordered rectangle inside its 30-twip border."""
    left, top, width, height = rect
    return left + 30, top + 30, width - 60, height - 60


def flat(pixel):
    """One of the flat colours of the board: the surface, button face, window background."""
    return any(harness.near(c, 6)(pixel) for c in (harness.SURFACE, BUTTON_FACE, WINDOW_BACKGROUND))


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
        surf = p.surface(s)
        s.park_mouse()
        shot = s.screenshot("board")
        boxes = [surf.rect_twips(*b) for b in CHECK_BOXES]
        for band in BANDS:
            share, colours = photograph_like(shot, surf.rect_twips(*band), boxes)
            check(share > 0.97 and colours > 200, f"the photograph shows in the band at y {band[1]}",
                  f"{share:.1%} photograph, {colours} colours")

        for rect in FRAME:
            x0, y0, x1, y1 = surf.rect_twips(*rect)
            # The sunken edge: each of its lines is one flat colour along its length.
            lines = ([{shot.pixel(x, y) for x in range(x0 + 2, x1 - 2)} for y in range(y0, y1)]
                     if x1 - x0 > y1 - y0 else
                     [{shot.pixel(x, y) for y in range(y0 + 2, y1 - 2)} for x in range(x0, x1)])
            check(all(len(line) == 1 for line in lines), f"OLE1's border frames the grid at {rect[:2]}",
                  [sorted(line)[:3] for line in lines])

        for name, rect in QUESTION_DOCUMENTS.items():
            x0, y0, x1, y1 = surf.rect_twips(*inside(rect))
            stray = [(x, y) for y in range(y0, y1) for x in range(x0, x1)
                     if not back_or_ink(shot.pixel(x, y), BUTTON_FACE)]
            check(not stray, f"{name} shows its back colour, not the photograph",
                  f"{len(stray)} pixels, first {stray[:1]} {shot.pixel(*stray[0]) if stray else ''}")

    def test_decorative_picture_leaves_window_background_at_its_left(self):
        s = self.s
        surf = p.surface(s)
        s.park_mouse()
        shot = s.screenshot("board")
        x0, y0, x1, y1 = surf.rect_twips(*OLE13_VISIBLE)
        margin = harness.px(539)

        def column_ink(x):
            return sum(1 for y in range(y0, y1) if shot.pixel(x, y) != WINDOW_BACKGROUND)

        left_ink = [column_ink(x) for x in range(x0, x0 + margin - 1)]
        check(not any(left_ink), "window background in the 539 twips left of the clip art", left_ink)
        check(any(column_ink(x) for x in range(x0 + margin - 1, x0 + margin + 2)),
              "the clip art starts 539 twips in")
        bottom = y0 + harness.px(1988) + 1
        below = sum(1 for y in range(bottom, y1) for x in range(x0, x1) if shot.pixel(x, y) != WINDOW_BACKGROUND)
        check(below == 0, "window background below the clip art", f"{below} pixels")


class Uncovering(harness.SessionTest):
    def test_a_right_answer_shows_the_photograph_under_the_cell(self):
        s = self.s
        surf = p.surface(s)
        surf.click_rect_twips(*CHECK1)
        surf.click_rect_twips(*COMMAND4)
        s.park_mouse()
        x0, y0, x1, y1 = surf.rect_twips(*OLE2)
        grid = surf.rect_twips(*OLE1_VISIBLE)
        area = (max(x0, grid[0]), max(y0, grid[1]), x1 - 1, y1)  # less OLE3's edge over it

        def uncovered():
            share, colours = photograph_like(s._quiet_shot(), area)
            return share > 0.97 and colours > 200

        harness.eventually(uncovered, "the photograph shows where OLE2 was")
        shot = s.screenshot("uncovered")
        share, _ = photograph_like(shot, surf.rect_twips(*CHECK1))
        check(share > 0.97, "and where Check1 was", f"{share:.1%} photograph")


if __name__ == "__main__":
    harness.main()
