"""The hint window's reference card as the screen shows it, and "Далее" back to the board."""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import program as p  # noqa: E402
from harness import check  # noqa: E402

# The card's ink ends where the last glyph of line 8 does, in twips of the
# picture: what the typesetting gives, not a table entry.
LAST_GLYPH_RIGHT = 3234
DESCENDERS = 90  # twips below a baseline that a line's ink may reach
SLACK = 2  # pixels: rounding and smoothing of glyph edges


class Card:
    """The hint document's card in window twips: the document's rectangle less its
    border is the picture's top left corner, where the card's positions start."""

    def __init__(self):
        self.left, self.top = p.inside(p.rect("Form3", "OLE1"))[:2]
        card = p.hint_card()
        self.lines = card.lines
        self.runs = card.runs
        self.formulas = card.formulas
        self.brace = card.brace
        self.picture_height = round(p.natural_size("Form3", "OLE1")[1])

    def x(self, tx):
        return self.left + tx

    def y(self, ty):
        return self.top + ty

    def baselines(self):
        """The baselines of the lines that hold ink."""
        return [self.y(line.baseline) for line in self.lines if line.text.strip()]

    def empty_band(self):
        """Top and bottom of the empty line's band: from the descenders of the line
        above it to the top of the formulas on the line below it."""
        n = next(i for i, line in enumerate(self.lines, start=1) if not line.text.strip())
        above = self.lines[n - 2].baseline + DESCENDERS
        below = min(f.box[1] for f in self.formulas if f.line == n + 1)
        return self.y(above), self.y(below)


def background(pixel):
    """The hint document's back colour, which shows wherever the card draws nothing."""
    return harness.near(p.control("Form3", "OLE1").back, 3)(pixel)


def ink_box(shot, x0, y0, x1, y1, skip=None):
    """Where pixels other than the back colour lie, leaving out skip; or None."""
    found = shot.ink(x0, y0, x1, y1, lambda q: not background(q), skip)
    return found[:4] if found else None


class HintCard(harness.SessionTest):
    def open_hint(self):
        p.press_hint_button(self.s)
        self.s.expect(p.states("shown", "absent", "shown"), active=p.HINT, front=p.HINT)
        hint = self.s.window(p.HINT)
        self.s.park_mouse()
        return hint, hint.area()

    def test_card_stands_where_designed_and_next_returns_to_the_board(self):
        s = self.s
        card = Card()
        hint, area = self.open_hint()
        shot = s.screenshot("hint-card")
        # The client area less the document's left and top border; the
        # right and bottom borders lie outside it at the design size.
        x0, y0 = area.at_twips(card.x(0), card.y(0))
        x1, y1 = area.x + area.width - 1, area.y + area.height
        button = area.rect_twips(*p.rect("Form3", "Command1"))

        box = ink_box(shot, x0, y0, x1, y1, skip=button)
        check(box is not None, "the card shows ink")
        first = min([r.left for r in card.runs] + [f.box[0] for f in card.formulas] + [card.brace.bounds[0]])
        left, top = area.at_twips(card.x(first), card.y(0))
        right, bottom = area.at_twips(card.x(LAST_GLYPH_RIGHT), card.y(card.picture_height))
        check(box[0] >= left - SLACK and box[2] <= right + SLACK,
              f"the card's ink lies within x {card.x(first)} to {card.x(LAST_GLYPH_RIGHT)}",
              (box, left, right))
        check(box[1] >= top and box[3] <= bottom + SLACK,
              "the card's ink lies within the picture's height", (box, top, bottom))
        check(box[2] < button[0], "the button hides none of the card", (box, button))

        below = ink_box(shot, x0, bottom + 1, button[0], y1)
        check(below is None, "only the document's back colour below the picture", below)

        # Each line of ink stands on its baseline: ink in the band just above it.
        for baseline in card.baselines():
            _, by = area.at_twips(0, baseline)
            band = ink_box(shot, x0, by - harness.px(120), button[0], by)
            check(band is not None, f"ink stands on the baseline at {baseline} twips")
        e0, e1 = (area.at_twips(0, ty)[1] for ty in card.empty_band())
        check(ink_box(shot, x0, e0, button[0], e1) is None, "the empty line shows no ink")
        last = len(card.lines)
        _, baseline = area.at_twips(0, card.baselines()[-1])
        ink = ink_box(shot, x0, baseline - harness.px(200), button[0], baseline + harness.px(60))
        start = min((r for r in card.runs if r.line == last), key=lambda r: r.left)
        want = (area.at_twips(card.x(start.left), 0)[0], area.at_twips(card.x(LAST_GLYPH_RIGHT), 0)[0])
        check(abs(ink[0] - want[0]) <= SLACK and abs(ink[2] - want[1]) <= SLACK,
              f"line {last} runs from {start.text!r} to the end of its last formula", (ink, want))

        # The heading is brown: its ink keeps red over green over blue, and
        # its darkest pixels are the brown itself.
        brown = card.lines[0].colour
        _, split = area.at_twips(0, card.y(card.brace.bounds[1] - card.brace.pen))  # above the brace
        heading = [shot.pixel(x, y) for y in range(y0, split) for x in range(x0, x1)
                   if not background(shot.pixel(x, y))]
        check(len(heading) > 50, "the heading has ink", len(heading))
        check(all(r >= g >= b and r > b for r, g, b in heading), "all of the heading's ink is brown",
              [c for c in heading if not (c[0] >= c[1] >= c[2] and c[0] > c[2])][:5])
        check(any(harness.near(brown, 24)(c) for c in heading), f"the heading reaches RGB{brown}")
        body = [shot.pixel(x, y) for y in range(split, y1) for x in range(x0, button[0])
                if not background(shot.pixel(x, y))]
        check(all(max(c) - min(c) <= 12 for c in body), "the rest of the card is black on white",
              [c for c in body if max(c) - min(c) > 12][:5])

        # "Далее" at its place: button face from its left edge, its caption in the middle.
        bx0, by0, bx1, by1 = button
        button_face = harness.near(p.control("Form3", "Command1").back, 6)
        face = shot.count(bx0 + 3, by0 + 3, bx1 - 3, by1 - 1, button_face)
        check(face > (bx1 - bx0 - 6) * (by1 - by0 - 4) // 2, "the button shows button face", face)
        check(shot.count(bx0 + 3, by0 + 3, bx1 - 3, by1 - 1, harness.dark) > 20, "the button shows its caption")
        check(background(shot.pixel(bx0 - 1, (by0 + by1) // 2)),
              "the document's back colour just left of the button")

        p.press_next(s)
        s.expect(p.states("shown", "absent", "hidden"), active=p.BOARD, front=p.BOARD)
        check(p.board(s).maximised(), "the board comes back maximised", p.board(s).net_state())

        p.press_hint_button(s)
        s.expect(p.states("shown", "absent", "shown"), active=p.HINT, front=p.HINT)
        s.park_mouse()
        again = s.screenshot("hint-card-again")
        check(again.crop(x0, y0, button[0], y1) == shot.crop(x0, y0, button[0], y1),
              "the card looks the same when shown again")


if __name__ == "__main__":
    harness.main()
