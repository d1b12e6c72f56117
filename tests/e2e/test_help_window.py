"""What the help window shows: the planet picture under its texts and the return button."""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import program as p  # noqa: E402
from harness import check, eventually, near  # noqa: E402

# What the planet picture shows, not design entries: three of its pixels, and
# how far from the instructions' left edge (pixels) the dark sky left of the
# planet and its flare lies under them.
SUN = (572, 310)
CRESCENT = (585, 420)
NIGHT_SIDE = (250, 420)
DARK_TEXT_RIGHT = 440


def picture_top():
    """Pixels of the picture's first rows that lie above the client area (negative)."""
    return harness.px(p.rect("Form2", "Image1")[1])


def light(p_):
    return min(p_) > 170


def darkish(p_):
    return max(p_) < 90


def open_help(s):
    p.choose(s, "help")
    s.expect(p.states("hidden", "shown", "absent"), active=p.HELP, front=p.HELP)
    win = s.window(p.HELP)
    area = win.area()
    sx, sy = SUN

    def painted():
        # The sun is the picture's brightest point: once it shows, the picture is up.
        return min(s.capture().pixel(*area.at(sx, sy + picture_top()))) > 235

    eventually(painted, "the help window paints its picture")
    s.park_mouse()
    return win, area


class HelpWindowLook(harness.SessionTest):
    def test_picture_fills_the_client_area_under_text_and_button(self):
        s = self.s
        win, area = open_help(s)
        shot = s.screenshot("help-window")
        w, h = harness.twips(*p.client("Form2"))
        check((area.width, area.height) == (w, h), "the client area has its design size",
              (area.width, area.height))

        # The picture reaches every edge: dark sky there, never the light button face.
        right = [shot.pixel(*area.at(w - 1, y)) for y in range(0, h, 4)]
        bottom = [shot.pixel(*area.at(x, h - 1)) for x in range(0, w, 4)]
        left = [shot.pixel(*area.at(0, y)) for y in range(300, h, 4)]
        for name, edge in (("right", right), ("bottom", bottom), ("left", left)):
            dark_share = sum(1 for q in edge if darkish(q)) / len(edge)
            check(dark_share > 0.9, f"the picture's dark sky reaches the {name} edge", f"{dark_share:.2f}")
        top = picture_top()
        check(min(shot.pixel(*area.at(SUN[0], SUN[1] + top))) > 235,
              f"the sun stands where the picture puts it, {-top} rows up")
        cr = shot.pixel(*area.at(CRESCENT[0], CRESCENT[1] + top))
        check(cr[2] > 100 and cr[2] > cr[0] + 20, "the crescent on the planet's right is lit blue", cr)
        check(darkish(shot.pixel(*area.at(NIGHT_SIDE[0], NIGHT_SIDE[1] + top))),
              "the rest of the planet is dark")

        # The olive heading where its label is.
        heading_label = p.control("Form2", "Label1")
        heading = shot.ink(*area.rect_twips(*heading_label.rect), near(heading_label.fore, 30))
        check(heading is not None and heading[4] > 300, "the olive heading shows in its label", heading)
        x0, y0, _, _ = area.rect_twips(*heading_label.rect)
        check(heading[0] - x0 < 8 and heading[1] - y0 < 10, "it starts at the label's top left",
              (heading[0] - x0, heading[1] - y0))

        # White instructions: each line starts at the label's left edge, over the dark sky.
        instructions = p.control("Form2", "Label2")
        white = near(instructions.fore, 40)
        lx0, ly0, _, ly1 = area.rect_twips(*instructions.rect)
        text = shot.ink(lx0, ly0, lx0 + DARK_TEXT_RIGHT, ly1, white)
        check(text is not None and text[4] > 1500, "the white instructions show in their label", text)
        check(text[0] - lx0 < 4, "the instructions start at the left edge", text[0] - lx0)
        starts = [y for y in range(ly0, ly1)
                  if any(white(shot.pixel(x, y)) for x in range(lx0, lx0 + 6))]
        line_starts = harness.bands([y in starts for y in range(ly0, ly1)], min_length=3, max_gap=1)
        check(len(line_starts) >= 5, "ink at the left edge on each of the six lines", line_starts)

        # The credits, bottom right.
        credits = shot.ink(*area.rect_twips(*p.rect("Form2", "Label3")), lambda q: min(q) > 200)
        check(credits is not None and credits[4] > 100, "the credits show in their label", credits)

        # The return button is drawn whole over the instructions label.
        bx0, by0, bx1, by1 = area.rect_twips(*p.rect("Form2", "Command1"))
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
