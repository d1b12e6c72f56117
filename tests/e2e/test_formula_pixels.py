"""Formulas on the pixel grid, at 96 dpi and at twice that (QT_SCALE_FACTOR=2 on a
screen of twice the pixels): what the layout puts level, touching or apart stays
so on the screen. Rules (bars, fraction lines, the radical's overline) are found
on the screenshot as runs of black pixels; the glyphs' own ink comes from
firano_formula_ink, which draws the same document as the program does but
without its rules, so that a rule drawn on a glyph's ink cannot hide."""

import json
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import program as p  # noqa: E402
from harness import check  # noqa: E402

RULE_SHARE = 0.5  # a bar runs down more than half its formula box; no glyph does so in black


def black(pixel):
    """A rule's pixel: a crisp rule covers it whole."""
    return max(pixel) < 40


def formula_ink(session, window, control, scale):
    """The tool's view of one document: its rectangle, its formula boxes and its glyph ink."""
    # CTest names it; run by hand, it is built beside the program.
    tool = os.environ.get("FIRANO_FORMULA_INK") or os.path.join(
        os.path.dirname(session.exe or ""), "tests", "e2e", "firano_formula_ink")
    harness.require(bool(tool) and os.access(tool, os.X_OK), "firano_formula_ink is at hand", tool)
    out = subprocess.run([tool, window, control, str(scale)], capture_output=True, text=True, check=True,
                         env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), timeout=60)
    return json.loads(out.stdout)


class Document:
    """One document control on the screen, with the tool's glyph ink laid over it."""

    def __init__(self, shot, origin, found, back):
        self.shot = shot
        self.back = back  # the document's back colour
        ox, oy = origin
        x0, y0, _, _ = found["rect"]
        self.left, self.top = ox + x0, oy + y0
        # Formula boxes, less what the border or the window cuts off.
        vx0, vy0, vx1, vy1 = found["visible"]
        self.boxes = [(ox + max(a, vx0), oy + max(b, vy0), min(ox + min(c, vx1), shot.width),
                       min(oy + min(d, vy1), shot.height)) for a, b, c, d in found["boxes"]]
        self.glyph_rows = found["ink"]

    def glyph(self, x, y):
        """Whether a glyph leaves ink at this screen pixel."""
        row = self.glyph_rows[y - self.top] if 0 <= y - self.top < len(self.glyph_rows) else ""
        return 0 <= x - self.left < len(row) and row[x - self.left] == "#"

    def rule(self, x, y):
        """A pixel of a horizontal rule: black where no glyph leaves ink (a black row
        of the minus is the glyph's, not a rule's)."""
        return black(self.shot.pixel(x, y)) and not self.glyph(x, y)

    def row_runs(self, box):
        """Per row of box: the longest run of rule pixels inside it as (length, start)."""
        x0, y0, x1, y1 = box
        runs = {}
        for y in range(y0, y1):
            found = inner(harness.bands([self.rule(x, y) for x in range(x0, x1)]), x1 - x0)
            a, b = max(found, key=lambda r: r[1] - r[0]) if found else (0, 0)
            runs[y] = (b - a, x0 + a)
        return runs

    def bars(self, box):
        """Vertical rules: groups of adjacent columns with a long black run, as
        (first column, end column, first row, end row). Black alone, glyph ink or
        not, so that a bar drawn on a glyph still shows whole."""
        x0, y0, x1, y1 = box
        columns = {}
        for x in range(x0, x1):
            found = inner(harness.bands([black(self.shot.pixel(x, y)) for y in range(y0, y1)]), y1 - y0)
            long = [r for r in found if r[1] - r[0] > RULE_SHARE * (y1 - y0)]
            if long:
                columns[x] = (y0 + long[0][0], y0 + long[0][1])
        groups = []
        for a, b in harness.bands([x in columns for x in range(x0, x1)]):
            rows = [columns[x] for x in range(x0 + a, x0 + b)]
            groups.append((x0 + a, x0 + b, min(r[0] for r in rows), max(r[1] for r in rows)))
        return groups


def inner(runs, length):
    """The runs that touch neither end: a formula's rules stand inside its box, while
    the document's sunken edge, where it reaches into the box, runs across it."""
    return [r for r in runs if r[0] > 0 and r[1] < length]


def line_rows(runs):
    """The rows of the longest horizontal rule run (within a tenth of it), top to bottom."""
    longest = max((length for length, _ in runs.values()), default=0)
    return sorted(y for y, (length, _) in runs.items() if longest and length >= 0.9 * longest)


def one_rule(rows, thickness):
    """Whether rows are one band of that many adjacent rows."""
    return bool(rows) and rows == list(range(rows[0], rows[0] + thickness))


class FormulaPixels:
    """The checks, once per scale; the classes below run them at 1 and at 2."""

    scale = 1

    def board_document(self, control):
        s = self.s
        surf = p.surface(s, scale=self.scale)
        s.park_mouse()
        shot = s.screenshot(f"{control}-x{self.scale}")
        return Document(shot, (surf.x, surf.y), formula_ink(s, "Form1", control, self.scale),
                        p.control("Form1", control).back)

    def test_minus_stands_level_with_the_fraction_line(self):
        """OLE17, -1/3: the leading minus's bar on the fraction line's row."""
        doc = self.board_document("OLE17")
        box = doc.boxes[0]
        runs = doc.row_runs(box)
        rows = line_rows(runs)
        check(one_rule(rows, self.scale), f"the fraction line is one crisp rule {self.scale} px thick", rows)
        line_start = min(runs[y][1] for y in rows)
        # Left of the line's start the box holds the minus alone.
        x0, band = box[0], range(rows[0] - 6 * self.scale, rows[-1] + 6 * self.scale + 1)
        darkness = {y: sum(sum(doc.back) - sum(doc.shot.pixel(x, y)) for x in range(x0, line_start - 1))
                    for y in band}
        darkest = max(darkness, key=darkness.get)
        check(darkness[darkest] > 0, "the minus shows left of the fraction line")
        check(darkest in rows, "the minus's darkest row is a row of the fraction line",
              f"minus row {darkest}, line rows {rows}, darkness by row {darkness}")

    def test_radical_overline_is_a_rule_like_the_bars(self):
        """F2 of the hint card, the square root of x squared: its overline as dark and as
        thin as the bars of |x|, and the long up-stroke still reaching it."""
        s = self.s
        surf = p.surface(s, scale=self.scale)
        x0, y0, x1, y1 = harness.twips_rect(*p.rect("Form1", "Command17"))
        s.click(surf.x + self.scale * (x0 + x1) // 2, surf.y + self.scale * (y0 + y1) // 2)
        s.expect(p.states("shown", "absent", "shown"), active=p.HINT, front=p.HINT)
        hint = s.window(p.HINT)
        s.park_mouse()
        shot = s.screenshot(f"hint-x{self.scale}")
        area = hint.area()
        doc = Document(shot, (area.x, area.y), formula_ink(s, "Form3", "OLE1", self.scale),
                       p.control("Form3", "OLE1").back)
        box = doc.boxes[1]  # F1 to F7 in the card's order

        runs = doc.row_runs(box)
        rows = line_rows(runs)
        check(one_rule(rows, self.scale), f"the overline is one crisp rule {self.scale} px thick", rows)
        length, start = runs[rows[0]]
        middle = range(start + length // 3, start + 2 * length // 3)
        beside = [(x, y) for y in (rows[0] - 1, rows[-1] + 1) for x in middle
                  if shot.pixel(x, y) != doc.back]
        check(not beside, "no grey row above or below the overline", beside[:5])

        bars = doc.bars(box)
        check(len(bars) == 2, "the bars of |x| are two rules", bars)
        widths = [b[1] - b[0] for b in bars]
        check(widths == [self.scale] * 2, f"each bar is {self.scale} px wide, as the overline is thick", widths)

        # The up-stroke ends on the overline: ink right under its left end.
        below = [x for x in range(start - 2 * self.scale, start + self.scale)
                 if shot.pixel(x, rows[-1] + 1) != doc.back]
        check(below, "the long up-stroke reaches the overline's left end", (start, rows))

    def test_bars_keep_off_the_glyphs_ink(self):
        """OLE12 "3|", OLE7 "5|", OLE6 "2|": a bar comes close to a glyph, never onto its ink."""
        for control in ("OLE12", "OLE7", "OLE6"):
            doc = self.board_document(control)
            box = doc.boxes[0]
            bars = doc.bars(box)
            check(len(bars) >= 2, f"{control}'s bars show as crisp rules", bars)
            bar_columns = {x for b in bars for x in range(b[0], b[1])}

            # The tool's glyphs are the screen's: the same ink wherever no bar is.
            x0, y0, x1, y1 = box
            differ = [(x, y) for y in range(y0, y1) for x in range(x0, x1) if x not in bar_columns
                      and (doc.shot.pixel(x, y) != doc.back) != doc.glyph(x, y)]
            check(not differ, f"{control}: the glyphs' ink on the screen is the tool's", differ[:5])

            gaps = []
            for left, right, top, bottom in bars:
                under = [(x, y) for y in range(top, bottom) for x in range(left, right) if doc.glyph(x, y)]
                check(not under, f"{control}: no pixel of the bar at x {left}..{right - 1} lies on a glyph's ink",
                      under[:5])
                inked = [x for y in range(top, bottom) for x in range(x0, x1) if doc.glyph(x, y)]
                before = [x for x in inked if x < left]
                after = [x for x in inked if x >= right]
                gaps.append((left - 1 - max(before) if before else None, min(after) - right if after else None))
            print(f"    {control}: columns free between each bar and the glyph ink left and right of it: {gaps}")


class AtScale1(FormulaPixels, harness.SessionTest):
    scale = 1


class AtScale2(FormulaPixels, harness.SessionTest):
    scale = 2
    env = {"QT_SCALE_FACTOR": "2"}
    screen = (2 * harness.SCREEN[0], 2 * harness.SCREEN[1])


if __name__ == "__main__":
    harness.main()
