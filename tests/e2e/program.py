"""What the tests know of the program's three windows: titles, design rectangles
(twips, left, top, width, height) and the few actions a person takes on them."""

import harness
from harness import bands, check, dark, eventually

BOARD, HELP, HINT = "Form1", "Form2", "Подсказка"
HINT_DESIGN_TITLE = "Form3"

# Board (relative to the surface below the menu bar)
BOARD_CLIENT = (15180, 9780)
TITLE_LABEL = (4440, -360, 8415, 975)
TITLE_INK = (0, 0, 64)
ANSWER_COLUMNS = (9480, 12000)
ANSWER_TOPS = tuple(range(720, 5761, 720))
ANSWER_SIZE = (2415, 615)
COMMAND1 = (9480, 720, 2415, 615)
COMMAND2 = (9480, 1440, 2415, 615)
COMMAND12 = (12000, 2880, 2415, 615)
COMMAND17 = (4440, 9240, 3855, 615)
CHECK1 = (1800, 1920, 255, 255)
NAMES = {COMMAND1: "Command1", COMMAND2: "Command2", COMMAND12: "Command12",
         COMMAND17: "Command17", CHECK1: "Check1"}
EMPTY_SURFACE_X = 15000  # right of every control

# Help window (relative to its X window)
HELP_CLIENT = (13125, 8820)
RETURN_BUTTON = (2520, 3960, 2295, 375)

# Hint window (relative to its X window)
HINT_CLIENT = (4680, 3090)
NEXT_BUTTON = (3360, 2640, 1335, 495)


def states(board, help_, hint):
    return {BOARD: board, HELP: help_, HINT: hint}


def board(s):
    return s.window(BOARD)


def surface(s):
    return s.board_surface(board(s), probe_x=harness.px(EMPTY_SURFACE_X))


def menu_bar(s, win):
    """x0, y0, x1, y1 of the board's menu bar: the X window's rows above the surface."""
    x, y, w, _ = win.client()
    return x, y, x + w, s.board_surface(win, probe_x=harness.px(EMPTY_SURFACE_X)).y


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
    for title in (HINT, HELP):
        for w in s.windows(title):
            if not s.above(w, win):
                continue
            x, y, wd, ht = w.outer()
            if x < bar[2] and bar[0] < x + wd and y < bar[3] and bar[1] < y + ht:
                w.drag_to(harness.SCREEN[0] - wd - 20, harness.SCREEN[1] - ht - 20)


def open_file_menu(s, win=None):
    """Clicks the menu title "Файл"; returns the drop-down and its items (see menu_items)."""
    win = win or board(s)
    bar = menu_bar(s, win)
    clear_menu_bar(s, bar, win)
    titles = menu_titles(s.screenshot("menu-bar"), bar)
    check(len(titles) == 1, "the menu bar holds one title", f"ink runs: {titles}")
    check(titles[0][0] - bar[0] < 60, "the menu title stands at the left", f"at {titles[0]}")
    s.click((titles[0][0] + titles[0][1]) // 2, (bar[1] + bar[3]) // 2)
    menus = eventually(s.popup_menus, "a drop-down menu opens")
    menu = menus[0]

    def painted():
        return len(menu_items(s.capture(), menu)) >= 2

    harness.wait_until(painted)
    shot = s.screenshot("file-menu")
    return menu, menu_items(shot, menu)


def choose(s, item_index):
    """Opens "Файл" and chooses its item 0 ("Справка") or 1 ("Выход")."""
    _, items = open_file_menu(s)
    check(len(items) == 2, "the drop-down holds two items", f"ink bands: {items}")
    top, bottom, left, right = items[item_index]
    s.click((left + right) // 2, (top + bottom) // 2)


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
    surf = s.board_surface(win, probe_x=harness.px(EMPTY_SURFACE_X))
    x0, y0, x1, y1 = surf.rect_twips(*COMMAND17)
    point = ((x0 + x1) // 2, (y0 + y1) // 2)
    for hint in s.windows(HINT):
        keep_clear(s, point, hint, win)
    s.click(*point)


def click_board_surface(s):
    """Clicks an empty spot of the board's surface that no other window covers."""
    win = board(s)
    surf = s.board_surface(win, probe_x=harness.px(EMPTY_SURFACE_X))
    others = [w.outer() for t in (HINT, HELP) for w in s.windows(t) if s.above(w, win)]
    for ty in (9000, 6000, 3000, 500):
        point = surf.at_twips(EMPTY_SURFACE_X, ty)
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
    hint.area().click_rect_twips(*NEXT_BUTTON)


def press_return(s):
    """Presses "Вернуться к Фирано" on the help window, brought forward if need be."""
    help_ = s.window(HELP)
    if not help_.in_front():
        help_.activate()
    help_.area().click_rect_twips(*RETURN_BUTTON)


def expect_ended(s):
    """The program has exited with status 0 and left no window behind."""
    status = s.exit_status()
    check(status is not None, "the program ends")
    check(status == 0, "its exit status is 0", f"status {status}")
    titles = [t for t in (BOARD, HELP, HINT) if s.windows(t, mapped_only=False)]
    check(not titles and not s.managed_titles(), "no window remains",
          f"left: {titles or s.managed_titles()}")
