"""What the tests know of the program's three windows: the design tables, read
from the JSON that the build writes (tests/support/design_dump.cpp), and the
few actions a person takes on the windows.

Rectangles are in twips, (left, top, width, height), relative to the board's
surface below its menu bar or to the help and hint windows' X windows."""

import json
from types import SimpleNamespace

import harness
from harness import bands, check, dark, eventually

# The hint window's caption is set by the board's button before every show;
# its design caption must never reach the screen.
HINT = "Подсказка"
_DESIGN_CAPTIONS = {"BOARD": "Form1", "HELP": "Form2", "HINT_DESIGN_TITLE": "Form3"}


def __getattr__(name):
    """BOARD, HELP and HINT_DESIGN_TITLE: the windows' design captions."""
    if name in _DESIGN_CAPTIONS:
        return caption(_DESIGN_CAPTIONS[name])
    raise AttributeError(f"module {__name__!r} has no attribute {name!r}")


# ---------------------------------------------------------------- design tables

_design = None


def _record(value):
    """JSON objects as attribute records, arrays as tuples (pixels compare as tuples)."""
    if isinstance(value, dict):
        return SimpleNamespace(**{k: _record(v) for k, v in value.items()})
    if isinstance(value, list):
        return tuple(_record(v) for v in value)
    return value


def design():
    """The whole dump, loaded once."""
    global _design
    if _design is None:
        with open(harness.design_file(), encoding="utf-8") as f:
            _design = _record(json.load(f))
        for w in vars(_design.windows).values():
            w.by_name = {c.name: c for c in w.controls}
    return _design


def window_design(form):
    """A window's design: name, caption, client (width, height), back, menus, controls."""
    return getattr(design().windows, form)


def control(form, name):
    """One control, its defaults filled in: name, kind, rect (lines: ends and
    line_width), caption, back, fore, border, font (with its line_height in
    pixels), tab_index."""
    return window_design(form).by_name[name]


def caption(form):
    """A window's design caption: its title, unless the program sets another one."""
    return window_design(form).caption


def rect(form, name):
    return control(form, name).rect


def client(form):
    """The client area's design size when not maximised."""
    return window_design(form).client


def colour(name):
    """A system colour as the program resolves it: "ButtonFace", "WindowBackground"..."""
    return getattr(design().colours, name)


def border():
    """Twips of a fixed single border inside its control's rectangle."""
    return design().fixed_single_border * harness.TWIPS_PER_PIXEL


def inside(r):
    """The part of a bordered rectangle inside its border."""
    left, top, width, height = r
    b = border()
    return left + b, top + b, width - 2 * b, height - 2 * b


def cells():
    """The sixteen question cells, row by row: row, column, label, check_box,
    document, button, box (the formula box in its document's picture)."""
    return design().cells


def cell_of(**fields):
    """The cell with the given fields, e.g. cell_of(button="Command4") or cell_of(row=1, column=1)."""
    return next(c for c in cells() if all(getattr(c, k) == v for k, v in fields.items()))


def blank_answers():
    """The blank answer buttons and the answer documents beside them."""
    return design().blank_answers


def hint_card():
    """The hint document's card: lines (text, baseline, colour), runs (line, text,
    left), formulas (id, line, box) and brace (bounds, pen), in twips of its picture."""
    return design().hint_card


def natural_size(form, name):
    """A document's presentation picture at its natural size, in twips."""
    return next(d.natural for d in design().documents if (d.window, d.control) == (form, name))


def empty_surface_x():
    """Midway between the board's rightmost control and its client area's right edge."""
    w = window_design("Form1")
    right = max(c.rect[0] + c.rect[2] if hasattr(c, "rect") else max(x for x, _ in c.ends)
                for c in w.controls)
    return (right + w.client[0]) // 2


# ---------------------------------------------------------------- the windows

def titles():
    """The board's, the help window's and the hint window's titles."""
    return caption("Form1"), caption("Form2"), HINT


def states(board, help_, hint):
    return dict(zip(titles(), (board, help_, hint)))


def board(s):
    return s.window(caption("Form1"))


def surface(s, win=None, scale=1):
    """The board's surface below its menu bar, found where the board draws no control;
    scale: device pixels to a pixel of the design (QT_SCALE_FACTOR)."""
    probe_x = scale * harness.px(empty_surface_x())
    return s.board_surface(win or board(s), window_design("Form1").back, probe_x)


def board_at_rest(s, label):
    """The board's surface and a screenshot of it with the pointer parked away."""
    surf = surface(s)
    s.park_mouse()
    return surf, s.screenshot(label)


def menu_bar(s, win):
    """x0, y0, x1, y1 of the board's menu bar: the X window's rows above the surface."""
    x, y, w, _ = win.client()
    return x, y, x + w, surface(s, win).y


def menu_titles(shot, bar):
    """Ink runs along the menu bar, one per title (letters of a word are close together)."""
    x0, y0, x1, y1 = bar
    rows = range(y0 + 2, y1 - 2)
    cols = [any(dark(shot.pixel(x, y)) for y in rows) for x in range(x0, x1)]
    return [(x0 + a, x0 + b) for a, b in bands(cols, min_length=3, max_gap=8)]


def menu_items(shot, menu):
    """Ink bands down a drop-down menu, one per item: (top, bottom, left, right) absolute."""
    x, y, w, h = menu.client()
    inner = range(x + 3, x + w - 3)
    rows = [any(dark(shot.pixel(cx, cy)) for cx in inner) for cy in range(y + 3, y + h - 3)]
    items = []
    for a, b in bands(rows, min_length=4, max_gap=2):
        top, bottom = y + 3 + a, y + 3 + b
        cols = [any(dark(shot.pixel(cx, cy)) for cy in range(top, bottom)) for cx in inner]
        ink = bands(cols)
        items.append((top, bottom, x + 3 + ink[0][0], x + 3 + ink[-1][1]))
    return items


def clear_menu_bar(s, bar, win):
    """Drags the help and hint windows off the board's menu bar, as a person would."""
    for title in (HINT, caption("Form2")):
        for w in s.windows(title):
            if not s.above(w, win):
                continue
            x, y, wd, ht = w.outer()
            if x < bar[2] and bar[0] < x + wd and y < bar[3] and bar[1] < y + ht:
                w.drag_to(harness.SCREEN[0] - wd - 20, harness.SCREEN[1] - ht - 20)


def file_menu():
    """The board's one menu title and its items (name, caption), top to bottom."""
    return window_design("Form1").menus[0]


def open_file_menu(s, win=None):
    """Clicks the menu title "Файл"; returns the drop-down and its items (see menu_items)."""
    win = win or board(s)
    bar = menu_bar(s, win)
    clear_menu_bar(s, bar, win)
    titles = menu_titles(s.screenshot("menu-bar"), bar)
    menus = window_design("Form1").menus
    check(len(titles) == len(menus), f"the menu bar holds {len(menus)} title(s)", f"ink runs: {titles}")
    check(titles[0][0] - bar[0] < 60, "the menu title stands at the left", f"at {titles[0]}")
    s.click((titles[0][0] + titles[0][1]) // 2, (bar[1] + bar[3]) // 2)
    menu = eventually(s.popup_menus, "a drop-down menu opens")[0]

    def painted():
        return len(menu_items(s.capture(), menu)) >= len(file_menu().items)

    harness.wait_until(painted)
    shot = s.screenshot("file-menu")
    return menu, menu_items(shot, menu)


def click_item(s, items, name):
    """Clicks the item of that name in an open drop-down (items as open_file_menu gives them)."""
    names = [i.name for i in file_menu().items]
    check(len(items) == len(names), f"the drop-down holds {len(names)} items", f"ink bands: {items}")
    top, bottom, left, right = items[names.index(name)]
    s.click((left + right) // 2, (top + bottom) // 2)


def choose(s, item):
    """Opens "Файл" and chooses the item of that name: "help" ("Справка") or "Exit" ("Выход")."""
    click_item(s, open_file_menu(s)[1], item)


def keep_clear(s, point, win, under):
    """Drags win out of the way if it covers point of the window under it."""
    x, y, w, h = win.outer()
    if s.above(win, under) and _covers((x, y, w, h), point):
        win.drag_to(harness.SCREEN[0] - w - 20, harness.SCREEN[1] - h - 20)


def _covers(rect, point):
    x, y, w, h = rect
    return x <= point[0] < x + w and y <= point[1] < y + h


def press_hint_button(s):
    """Presses the board's button "Справка" (clear of a shown hint window)."""
    win = board(s)
    x0, y0, x1, y1 = surface(s, win).rect_twips(*rect("Form1", "Command17"))
    point = ((x0 + x1) // 2, (y0 + y1) // 2)
    for hint in s.windows(HINT):
        keep_clear(s, point, hint, win)
    s.click(*point)


def click_board_surface(s):
    """Clicks an empty spot of the board's surface that no other window covers."""
    win = board(s)
    surf = surface(s, win)
    others = [w.outer() for t in (HINT, caption("Form2")) for w in s.windows(t) if s.above(w, win)]
    height = client("Form1")[1]
    for ty in (height * 9 // 10, height * 6 // 10, height * 3 // 10, height // 20):
        point = surf.at_twips(empty_surface_x(), ty)
        if not any(_covers(r, point) for r in others):
            s.click(*point)
            return
    raise AssertionError("other windows cover the board's empty surface")


def press_next(s):
    """Presses "Далее" on the hint window (its visible part), first bringing the window
    forward if another one is in front of it."""
    hint = s.window(HINT)
    if not hint.in_front():
        hint.activate()
    hint.area().click_rect_twips(*rect("Form3", "Command1"))


def press_return(s):
    """Presses "Вернуться к Фирано" on the help window, brought forward if need be."""
    help_ = s.window(caption("Form2"))
    if not help_.in_front():
        help_.activate()
    help_.area().click_rect_twips(*rect("Form2", "Command1"))


def expect_ended(s):
    """The program has exited with status 0 and left no window behind."""
    status = s.exit_status()
    check(status is not None, "the program ends")
    check(status == 0, "its exit status is 0", f"status {status}")
    left = [t for t in titles() if s.windows(t, mapped_only=False)]
    check(not left and not s.managed_titles(), "no window remains",
          f"left: {left or s.managed_titles()}")
