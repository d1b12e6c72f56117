"""What the board shows at start, found on screen pixels."""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import program as p  # noqa: E402
from harness import check, eventually, near  # noqa: E402


def title():
    """The title label, and a predicate for its dark blue ink."""
    label = p.control("Form1", "Label18")
    return label.rect, near(label.fore, 24)


def answer_buttons():
    return [p.control("Form1", c.button) for c in p.cells()]


class BoardLook(harness.SessionTest):
    def test_surface_colour_right_of_the_answer_buttons(self):
        surf = p.surface(self.s)
        shot = self.s.screenshot("start")
        back = p.window_design("Form1").back
        right = max(b.rect[0] + b.rect[2] for b in answer_buttons())
        width, height = p.client("Form1")
        points = [(x, y) for x in range(right + 60, width, 150) for y in range(0, height, 300)]
        wrong = [(x, y, surf.pixel_twips(shot, x, y)) for x, y in points
                 if surf.pixel_twips(shot, x, y) != back]
        check(not wrong, f"the surface right of the answer buttons is RGB{back}", wrong[:5])

    def test_answer_buttons_stand_at_their_design_places(self):
        """Top edges of the sixteen answer buttons, and left edges of the captioned
        ones (a blank one has its answer document at its left), one pixel either
        side: this catches a layout measured from the window's top instead of
        from below the menu bar."""
        surf = p.surface(self.s)
        self.s.park_mouse()
        shot = self.s.screenshot("answer-buttons")
        back = p.window_design("Form1").back
        misplaced = []
        for button in answer_buttons():
            left, top, width, _ = button.rect
            x_mid, y_mid = surf.at_twips(left + width - 300, top + 300)
            x_left, y_top = surf.at_twips(left, top)
            outside = [shot.pixel(x_mid, y_top - 2)]
            inside = [shot.pixel(x_mid, y_top + 1)]
            if button.caption:
                outside.append(shot.pixel(x_left - 2, y_mid))
                inside.append(shot.pixel(x_left + 1, y_mid))
            if any(c != back for c in outside) or any(c == back for c in inside):
                misplaced.append(button.name)
        check(not misplaced, "each answer button's edges lie where the design puts them", misplaced)

    def test_title_word_below_the_menu_bar(self):
        s = self.s
        board = p.board(s)
        surf = p.surface(s)
        shot = s.screenshot("title")
        label, title_ink = title()
        x0, y0, x1, y1 = surf.rect_twips(*label)  # clipped to the surface: its top lies above it
        box = shot.ink(x0, y0, x1, y1, title_ink)
        check(box is not None, "the title word shows in dark blue within the label's visible part")
        count = shot.count(x0, y0, x1, y1, title_ink)
        check(count >= 60, "enough dark-blue pixels for a word", count)
        check(box[0] - x0 < 40, "the word starts at the label's left edge, on a line of its own",
              f"ink from x {box[0] - x0} px")
        check(box[1] - y0 >= 3 and box[3] - box[1] >= 12,
              "the word stands on the label's second line, clear of the top edge",
              f"ink rows {box[1] - y0} to {box[3] - y0}")
        bx, by, bw, _ = board.client()
        above = shot.count(bx, by, bx + bw, surf.y, title_ink)
        check(above == 0, "nothing dark blue above the client area (over the menu bar)", above)
        plain = [(x, y) for x in range(box[2] + 20, x1, 7) for y in range(y0, y1, 3)
                 if shot.pixel(x, y) != p.window_design("Form1").back]
        check(not plain, "the label's blank part is the surface colour", plain[:5])

    def test_restored_board_has_its_design_size(self):
        s = self.s
        board = p.board(s)
        s.run("wmctrl", "-i", "-r", f"0x{board.id:x}", "-b", "remove,maximized_vert,maximized_horz")
        eventually(lambda: not board.maximised(), "the board can be restored")
        want = harness.twips(*p.client("Form1"))

        def size():
            surf = p.surface(s)
            return (surf.width, surf.height) == want and surf

        surf = eventually(size, "restored, the client area is {} x {} twips".format(*p.client("Form1")),
                          detail=lambda: (p.surface(s).width, p.surface(s).height))
        shot = s.screenshot("restored")
        label, title_ink = title()
        bx, by, bw, _ = board.client()
        check(shot.count(bx, by, bx + bw, surf.y, title_ink) == 0,
              "restored, nothing dark blue over the menu bar")
        x0, y0, x1, y1 = surf.rect_twips(*label)
        check(shot.count(x0, y0, x1, y1, title_ink) >= 60, "the title word still shows")


if __name__ == "__main__":
    harness.main()
