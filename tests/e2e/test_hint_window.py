"""The hint window's reference card as the screen shows it, and "Далее" back to the board."""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import program as p  # noqa: E402
from harness import check  # noqa: E402

WINDOW_BACKGROUND = (255, 255, 255)
BUTTON_FACE = (212, 208, 200)  # the Windows style's button face
BROWN = (102, 51, 0)

# The document's visible area starts inside its 30-twip border; the card's
# ink lies on this column and within the picture's height (window twips).
PICTURE_TOP_LEFT = (30, 30)
CARD_LEFT, CARD_RIGHT = 107, 3264
PICTURE_BOTTOM = 30 + 2834
BRACE_TOP = 30 + 359 - 15  # less its pen: the heading's band ends above it
# Baselines of the lines with ink, in window twips, and the ink's left and
# right ends on line 8 (from "4)" to the last glyph of its last formula).
BASELINES = tuple(30 + b for b in (264, 553, 870, 1234, 1893, 2293, 2690))
LINE8_LEFT, LINE8_RIGHT = 30 + 77, 30 + 3234
# Line 5 is empty: nothing between the descenders of line 4 and the top of F2's box.
EMPTY_BAND = (30 + 1234 + 90, 30 + 1573)
SLACK = 2  # pixels: rounding and smoothing of glyph edges


def background(pixel):
    return harness.near(WINDOW_BACKGROUND, 3)(pixel)


def ink_box(shot, x0, y0, x1, y1, skip=None):
    """Where pixels other than window background lie, leaving out skip; or None."""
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
        hint, area = self.open_hint()
        shot = s.screenshot("hint-card")
        # The client area less the document's left and top border; the
        # right and bottom borders lie outside it at the design size.
        x0, y0 = area.at_twips(*PICTURE_TOP_LEFT)
        x1, y1 = area.x + area.width - 1, area.y + area.height
        button = area.rect_twips(*p.NEXT_BUTTON)

        box = ink_box(shot, x0, y0, x1, y1, skip=button)
        check(box is not None, "the card shows ink")
        left, top = area.at_twips(CARD_LEFT, PICTURE_TOP_LEFT[1])
        right, bottom = area.at_twips(CARD_RIGHT, PICTURE_BOTTOM)
        check(box[0] >= left - SLACK and box[2] <= right + SLACK,
              "the card's ink lies within x 107 to 3264", (box, left, right))
        check(box[1] >= top and box[3] <= bottom + SLACK,
              "the card's ink lies within the picture's height", (box, top, bottom))
        check(box[2] < button[0], "the button hides none of the card", (box, button))

        below = ink_box(shot, x0, bottom + 1, button[0], y1)
        check(below is None, "only window background below the picture", below)

        # Each line of ink stands on its baseline: ink in the band just above it.
        for baseline in BASELINES:
            _, by = area.at_twips(0, baseline)
            band = ink_box(shot, x0, by - harness.px(120), button[0], by)
            check(band is not None, f"ink stands on the baseline at {baseline} twips")
        _, e0 = area.at_twips(0, EMPTY_BAND[0])
        _, e1 = area.at_twips(0, EMPTY_BAND[1])
        check(ink_box(shot, x0, e0, button[0], e1) is None, "the empty fifth line shows no ink")
        _, b8 = area.at_twips(0, BASELINES[-1])
        line8 = ink_box(shot, x0, b8 - harness.px(200), button[0], b8 + harness.px(60))
        want = (area.at_twips(LINE8_LEFT, 0)[0], area.at_twips(LINE8_RIGHT, 0)[0])
        check(abs(line8[0] - want[0]) <= SLACK and abs(line8[2] - want[1]) <= SLACK,
              "line 8 runs from '4)' to the end of 'x ≥ a'", (line8, want))

        # The heading is brown: its ink keeps red over green over blue, and
        # its darkest pixels are the brown itself.
        _, split = area.at_twips(0, BRACE_TOP)
        heading = [shot.pixel(x, y) for y in range(y0, split) for x in range(x0, x1)
                   if not background(shot.pixel(x, y))]
        check(len(heading) > 50, "the heading has ink", len(heading))
        check(all(r >= g >= b and r > b for r, g, b in heading), "all of the heading's ink is brown",
              [c for c in heading if not (c[0] >= c[1] >= c[2] and c[0] > c[2])][:5])
        check(any(harness.near(BROWN, 24)(c) for c in heading), "the heading reaches RGB 102, 51, 0")
        body = [shot.pixel(x, y) for y in range(split, y1) for x in range(x0, button[0])
                if not background(shot.pixel(x, y))]
        check(all(max(c) - min(c) <= 12 for c in body), "the rest of the card is black on white",
              [c for c in body if max(c) - min(c) > 12][:5])

        # "Далее" at its place: button face from its left edge, its caption in the middle.
        bx0, by0, bx1, by1 = button
        face = shot.count(bx0 + 3, by0 + 3, bx1 - 3, by1 - 1, harness.near(BUTTON_FACE, 6))
        check(face > (bx1 - bx0 - 6) * (by1 - by0 - 4) // 2, "the button shows button face", face)
        check(shot.count(bx0 + 3, by0 + 3, bx1 - 3, by1 - 1, harness.dark) > 20, "the button shows its caption")
        check(background(shot.pixel(bx0 - 1, (by0 + by1) // 2)), "window background just left of the button")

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
