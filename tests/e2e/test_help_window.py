"""What the help window shows: the planet picture under its texts and the return button."""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import program as p  # noqa: E402
from harness import check, eventually, near  # noqa: E402

# Design rectangles (twips) and colours of the help window's labels.
HEADING_LABEL = (2760, 0, 8895, 1095)
INSTRUCTIONS_LABEL = (0, 1680, 12255, 2655)
CREDITS_LABEL = (8280, 7920, 4695, 855)
OLIVE = (128, 128, 0)
WHITE = (255, 255, 255)
PICTURE_TOP = -8  # pixels: the picture's first rows lie above the client area
SUN = (572, 310)  # picture pixels
CRESCENT = (585, 420)
NIGHT_SIDE = (250, 420)
# Left of the planet and its flare, where the instructions lie over dark sky.
DARK_TEXT_RIGHT = 440


def light(p_):
    return min(p_) > 170


def darkish(p_):
    return max(p_) < 90


def open_help(s):
    p.choose(s, 0)
    s.expect(p.states("hidden", "shown", "absent"), active=p.HELP, front=p.HELP)
    win = s.window(p.HELP)
    area = win.area()
    sx, sy = SUN

    def painted():
        # The sun is the picture's brightest point: once it shows, the picture is up.
        return min(s.capture().pixel(*area.at(sx, sy + PICTURE_TOP))) > 235

    eventually(painted, "the help window paints its picture")
    s.park_mouse()
    return win, area


class HelpWindowLook(harness.SessionTest):
    def test_picture_fills_the_client_area_under_text_and_button(self):
        s = self.s
        win, area = open_help(s)
        shot = s.screenshot("help-window")
        w, h = harness.twips(*p.HELP_CLIENT)
        check((area.width, area.height) == (w, h), "the client area has its design size",
              (area.width, area.height))

        # The picture reaches every edge: dark sky there, never the light button face.
        right = [shot.pixel(*area.at(w - 1, y)) for y in range(0, h, 4)]
        bottom = [shot.pixel(*area.at(x, h - 1)) for x in range(0, w, 4)]
        left = [shot.pixel(*area.at(0, y)) for y in range(300, h, 4)]
        for name, edge in (("right", right), ("bottom", bottom), ("left", left)):
            dark_share = sum(1 for q in edge if darkish(q)) / len(edge)
            check(dark_share > 0.9, f"the picture's dark sky reaches the {name} edge", f"{dark_share:.2f}")
        check(min(shot.pixel(*area.at(SUN[0], SUN[1] + PICTURE_TOP))) > 235,
              "the sun stands where the picture puts it, 8 rows up")
        cr = shot.pixel(*area.at(CRESCENT[0], CRESCENT[1] + PICTURE_TOP))
        check(cr[2] > 100 and cr[2] > cr[0] + 20, "the crescent on the planet's right is lit blue", cr)
        check(darkish(shot.pixel(*area.at(NIGHT_SIDE[0], NIGHT_SIDE[1] + PICTURE_TOP))),
              "the rest of the planet is dark")

        # Olive heading where its label is.
        heading = shot.ink(*area.rect_twips(*HEADING_LABEL), near(OLIVE, 30))
        check(heading is not None and heading[4] > 300, "the olive heading shows in its label", heading)
        x0, y0, _, _ = area.rect_twips(*HEADING_LABEL)
        check(heading[0] - x0 < 8 and heading[1] - y0 < 10, "it starts at the label's top left",
              (heading[0] - x0, heading[1] - y0))

        # White instructions: each line starts at the label's left edge, over the dark sky.
        lx0, ly0, _, ly1 = area.rect_twips(*INSTRUCTIONS_LABEL)
        text = shot.ink(lx0, ly0, lx0 + DARK_TEXT_RIGHT, ly1, near(WHITE, 40))
        check(text is not None and text[4] > 1500, "the white instructions show in their label", text)
        check(text[0] - lx0 < 4, "the instructions start at the left edge", text[0] - lx0)
        starts = [y for y in range(ly0, ly1)
                  if any(near(WHITE, 40)(shot.pixel(x, y)) for x in range(lx0, lx0 + 6))]
        line_starts = harness.bands([y in starts for y in range(ly0, ly1)], min_length=3, max_gap=1)
        check(len(line_starts) >= 5, "ink at the left edge on each of the six lines", line_starts)

        # The credits, bottom right.
        credits = shot.ink(*area.rect_twips(*CREDITS_LABEL), lambda q: min(q) > 200)
        check(credits is not None and credits[4] > 100, "the credits show in their label", credits)

        # The return button is drawn whole over the instructions label.
        bx0, by0, bx1, by1 = area.rect_twips(*p.RETURN_BUTTON)
        inner = shot.pixels(bx0 + 3, by0 + 3, bx1 - 3, by1 - 3)
        total = sum(len(row) for row in inner)
        share = sum(1 for row in inner for q in row if light(q)) / total
        sky = sum(1 for row in inner for q in row if darkish(q)) / total
        # Only the caption and the focus frame are dark on the face: no sky shows through.
        check(share > 0.65 and sky < 0.3, "the button face covers the label where they overlap",
              f"light {share:.2f}, dark {sky:.2f}")
        caption = shot.ink(bx0 + 3, by0 + 3, bx1 - 3, by1 - 3, harness.dark)
        check(caption is not None and caption[4] > 40, "its caption shows", caption)

    def test_return_button_brings_the_board_back(self):
        s = self.s
        board = p.board(s)
        open_help(s)
        p.press_return(s)
        s.expect(p.states("shown", "hidden", "absent"), active=p.BOARD, front=p.BOARD)
        check(board.maximised(), "the board comes back maximised", board.net_state())
        s.screenshot("board-again")


if __name__ == "__main__":
    harness.main()
