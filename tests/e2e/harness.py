"""End-to-end harness: the real program on a private X server, driven as a person would.

A Session starts Xvfb, openbox and the program, and tears all three down at
the end. The rest are small helpers over xdotool, wmctrl, xprop, xwininfo
and ImageMagick. Standard library only.
"""

import argparse
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

TWIPS_PER_PIXEL = 15
DEFAULT_TIMEOUT = 10.0
SCREEN = (1920, 1080)

_options = argparse.Namespace(exe=None, shots=None, design=None)
_live_sessions = set()  # closed by the SIGTERM handler, e.g. when CTest times a script out


# ---------------------------------------------------------------- units

def px(t):
    """Twips to whole pixels, halves away from zero."""
    whole = (2 * abs(t) + TWIPS_PER_PIXEL) // (2 * TWIPS_PER_PIXEL)
    return whole if t >= 0 else -whole


def twips(x, y):
    """A design point in twips as pixels."""
    return px(x), px(y)


def twips_rect(left, top, width, height):
    """A design rectangle in twips as pixel edges (x0, y0, x1, y1), x1/y1 exclusive."""
    return px(left), px(top), px(left + width), px(top + height)


# ---------------------------------------------------------------- checks

def check(condition, what, detail=""):
    """One reported check: prints a line, raises AssertionError when it fails."""
    line = ("ok    " if condition else "FAIL  ") + what
    if detail and not condition:
        line += "  [" + str(detail) + "]"
    print("    " + line, flush=True)
    if not condition:
        raise AssertionError(what + (": " + str(detail) if detail else ""))


def require(condition, what, detail=""):
    """Like check, but silent when it holds: for lookups that tests build on."""
    if not condition:
        check(condition, what, detail)


def wait_until(condition, timeout=DEFAULT_TIMEOUT, interval=0.05):
    """Polls condition() until it returns something truthy; returns that, or the last falsy value."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


def eventually(condition, what, timeout=DEFAULT_TIMEOUT, detail=None):
    """A check that may take a while to come true; detail() describes what was seen."""
    value = wait_until(condition, timeout)
    check(bool(value), what, detail() if (detail and not value) else "")
    return value


# ---------------------------------------------------------------- images

class Shot:
    """A screenshot of the whole screen."""

    def __init__(self, width, height, data, path=None):
        self.width, self.height, self.data, self.path = width, height, data, path

    @classmethod
    def from_ppm(cls, blob, path=None):
        fields, pos = [], 0
        while len(fields) < 4:
            while blob[pos:pos + 1].isspace():
                pos += 1
            if blob[pos:pos + 1] == b"#":
                pos = blob.index(b"\n", pos)
                continue
            end = pos
            while not blob[end:end + 1].isspace():
                end += 1
            fields.append(blob[pos:end])
            pos = end
        if fields[0] != b"P6" or int(fields[3]) != 255:
            raise ValueError("not an 8-bit P6 image")
        width, height = int(fields[1]), int(fields[2])
        data = blob[pos + 1:pos + 1 + 3 * width * height]
        return cls(width, height, data, path)

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise IndexError(f"pixel {x},{y} is off the screen")
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def pixels(self, x0, y0, x1, y1):
        """Rows of pixels of a rectangle, clipped to the screen (x1, y1 exclusive)."""
        x0, y0 = max(x0, 0), max(y0, 0)
        x1, y1 = min(x1, self.width), min(y1, self.height)
        return [[self.pixel(x, y) for x in range(x0, x1)] for y in range(y0, y1)]

    def count(self, x0, y0, x1, y1, predicate):
        return sum(1 for row in self.pixels(x0, y0, x1, y1) for p in row if predicate(p))

    def ink(self, x0, y0, x1, y1, predicate, skip=None):
        """The pixels of a rectangle that match predicate, leaving out the rectangle
        skip: (x0, y0, x1, y1 of their bounding box, exclusive, and their count), or None."""
        xs, ys = [], []
        for dy, row in enumerate(self.pixels(x0, y0, x1, y1)):
            for dx, pixel in enumerate(row):
                x, y = x0 + dx, y0 + dy
                if skip and skip[0] <= x < skip[2] and skip[1] <= y < skip[3]:
                    continue
                if predicate(pixel):
                    xs.append(x)
                    ys.append(y)
        return (min(xs), min(ys), max(xs) + 1, max(ys) + 1, len(xs)) if xs else None

    def crop(self, x0, y0, x1, y1):
        """The raw bytes of a rectangle, for comparing two looks of one place."""
        return b"".join(bytes(c for p in row for c in p) for row in self.pixels(x0, y0, x1, y1))


def near(colour, tolerance=16):
    """A predicate: the pixel is within tolerance of colour in every channel."""
    return lambda p: all(abs(a - b) <= tolerance for a, b in zip(p, colour))


def dark(p, limit=110):
    """Text ink on a light ground."""
    return max(p) < limit


def bands(flags, min_length=1, max_gap=0):
    """Runs of True in a list of flags as (start, end) pairs, end exclusive; gaps up to max_gap join runs."""
    runs, start, last = [], None, None
    for i, f in enumerate(flags):
        if f:
            if start is None:
                start = i
            elif i - last - 1 > max_gap:
                runs.append((start, last + 1))
                start = i
            last = i
    if start is not None:
        runs.append((start, last + 1))
    return [r for r in runs if r[1] - r[0] >= min_length]


# ---------------------------------------------------------------- windows

class Area:
    """A rectangle of the screen with its own origin: a client area or a board's surface.

    Coordinates given to its methods are relative to its origin, in pixels or,
    for the *_twips methods, in twips."""

    def __init__(self, session, x, y, width, height):
        self.session, self.x, self.y, self.width, self.height = session, x, y, width, height

    def __repr__(self):
        return f"Area({self.x},{self.y} {self.width}x{self.height})"

    def at(self, x, y):
        return self.x + x, self.y + y

    def at_twips(self, tx, ty):
        return self.at(*twips(tx, ty))

    def rect_twips(self, left, top, width, height):
        """A design rectangle as absolute screen edges, clipped to this area."""
        x0, y0, x1, y1 = twips_rect(left, top, width, height)
        x0, y0 = max(x0, 0), max(y0, 0)
        x1, y1 = min(x1, self.width), min(y1, self.height)
        return self.x + x0, self.y + y0, self.x + x1, self.y + y1

    def click(self, x, y, button=1):
        self.session.click(*self.at(x, y), button=button)

    def click_twips(self, tx, ty, button=1):
        self.click(*twips(tx, ty), button=button)

    def click_rect_twips(self, left, top, width, height):
        """Clicks the middle of the part of a design rectangle that lies inside this area."""
        x0, y0, x1, y1 = self.rect_twips(left, top, width, height)
        if x0 >= x1 or y0 >= y1:
            raise AssertionError("the rectangle lies outside the area")
        self.session.click((x0 + x1 - 1) // 2, (y0 + y1 - 1) // 2)

    def pixel_twips(self, shot, tx, ty):
        return shot.pixel(*self.at_twips(tx, ty))


class Window:
    """One top-level X window of the program, as the window manager sees it."""

    def __init__(self, session, wid):
        self.session, self.id = session, int(wid)

    def __eq__(self, other):
        return isinstance(other, Window) and other.id == self.id

    def __hash__(self):
        return self.id

    def __repr__(self):
        return f"Window(0x{self.id:x} {self.title()!r})"

    def _info(self):
        r = self.session.run("xwininfo", "-id", str(self.id))
        if r.returncode != 0:
            return None
        info = {}
        for line in r.stdout.splitlines():
            key, sep, value = line.strip().partition(":")
            if sep:
                info[key.strip()] = value.strip()
        return info

    def exists(self):
        return self._info() is not None

    def title(self):
        r = self.session.run("xdotool", "getwindowname", str(self.id))
        return r.stdout.rstrip("\n") if r.returncode == 0 else None

    def mapped(self):
        info = self._info()
        return bool(info) and info.get("Map State") == "IsViewable"

    def client(self):
        """Absolute origin and size of the X window itself: x, y, width, height."""
        info = self._info()
        if not info:
            raise AssertionError(f"window 0x{self.id:x} is gone")
        return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
                int(info["Width"]), int(info["Height"]))

    def frame_extents(self):
        """left, right, top, bottom of the window manager's frame."""
        r = self.session.run("xprop", "-id", str(self.id), "_NET_FRAME_EXTENTS")
        _, _, values = r.stdout.partition("=")
        parts = [int(v) for v in values.replace(",", " ").split()]
        return tuple(parts) if len(parts) == 4 else (0, 0, 0, 0)

    def outer(self):
        """The window with its frame: x, y, width, height."""
        x, y, w, h = self.client()
        left, right, top, bottom = self.frame_extents()
        return x - left, y - top, w + left + right, h + top + bottom

    def area(self):
        """The X window as an Area: the client area of a window without a menu bar."""
        return Area(self.session, *self.client())

    def net_state(self):
        r = self.session.run("xprop", "-id", str(self.id), "_NET_WM_STATE")
        _, _, values = r.stdout.partition("=")
        return {v.strip() for v in values.split(",") if v.strip()}

    def maximised(self):
        return {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"} <= self.net_state()

    def active(self):
        return self.session.active_id() == self.id

    def in_front(self):
        """Top of the stack of managed, mapped windows."""
        stack = self.session.stacking()
        return bool(stack) and stack[-1] == self.id

    def click(self, x, y, button=1):
        """Clicks a point relative to the X window's origin."""
        self.area().click(x, y, button)

    def close_box(self):
        """Asks the window manager to close the window, as its close box does."""
        self.session.run("wmctrl", "-i", "-c", f"0x{self.id:x}")

    def drag_to(self, x, y):
        """Drags the window by its title bar until its frame's top left corner is at x, y."""
        ox, oy, w, _ = self.outer()
        top = self.frame_extents()[2]
        gx, gy = ox + w // 2, oy + max(top // 2, 1)
        s = self.session
        s.move_mouse(gx, gy)
        s.run("xdotool", "mousedown", "1")
        try:
            for step in range(1, 6):
                s.move_mouse(gx + (x - ox) * step // 5, gy + (y - oy) * step // 5)
        finally:
            s.run("xdotool", "mouseup", "1")
        require(bool(wait_until(lambda: self.outer()[:2] == (x, y))),
                f"{self.title()!r} can be dragged to {x},{y}", f"it is at {self.outer()[:2]}")

    def move(self, x, y):
        """Moves the window so that its frame's top left corner is at x, y."""
        left, _, top, _ = self.frame_extents()
        self.session.run("xdotool", "windowmove", "--sync", str(self.id), str(x + left), str(y + top))

    def activate(self):
        """Brings the window to the front and activates it, as a click on its title bar does."""
        self.session.run("xdotool", "windowactivate", str(self.id))
        require(bool(wait_until(lambda: self.active() and self.in_front())),
                f"{self.title()!r} can be brought to the front")


def _ere_escape(text):
    return "".join("\\" + c if c in ".[]{}()\\*+?^$|" else c for c in text)


# ---------------------------------------------------------------- session

class Session:
    """Xvfb + openbox + the program; a context manager that leaves nothing running."""

    def __init__(self, name="session", exe=None, shots=None, launch=True, env=None, screen=SCREEN):
        """env: variables added to the program's environment (QT_SCALE_FACTOR=2, …);
        screen: the X screen's size in pixels."""
        self.name = name.replace("/", "_")
        self.exe = exe or _options.exe
        self.shots = shots or _options.shots or os.path.join("build", "e2e-shots")
        self.launch_program = launch
        self.extra_env = dict(env or {})
        self.screen = tuple(screen)
        self.xvfb = self.wm = self.proc = None
        self.display = None
        self.tmp = None
        self._logs = []
        self._shot_number = 0

    # --- lifetime

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def start(self):
        _live_sessions.add(self)
        if self.launch_program and not (self.exe and os.access(self.exe, os.X_OK)):
            raise RuntimeError(f"no program to run: {self.exe!r} (give --exe)")
        os.makedirs(self.shots, exist_ok=True)
        for f in os.listdir(self.shots):
            if f.startswith(self.name + "-"):
                os.remove(os.path.join(self.shots, f))
        self.tmp = tempfile.mkdtemp(prefix="firano-e2e-")
        os.chmod(self.tmp, 0o700)
        self._start_x()
        self._start_wm()
        if self.launch_program:
            self.launch()

    def _log(self, name):
        f = open(os.path.join(self.tmp, name), "wb")
        self._logs.append(f)
        return f

    def _start_x(self):
        read_end, write_end = os.pipe()
        try:
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                 f"{self.screen[0]}x{self.screen[1]}x24", "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL,
                stdout=self._log("xvfb.log"), stderr=subprocess.STDOUT, start_new_session=True)
        finally:
            os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb", buffering=0) as pipe:
            # Xvfb writes the number once it accepts clients; it closes the pipe if it fails.
            deadline = time.monotonic() + 30
            while not number.endswith(b"\n") and time.monotonic() < deadline:
                if select.select([pipe], [], [], 1)[0]:
                    chunk = pipe.read(16)
                    if not chunk:
                        break
                    number += chunk
            number = number.strip()
        if not number.isdigit():
            raise RuntimeError("Xvfb did not start: " + self._tail("xvfb.log"))
        self.display = ":" + number.decode()
        base = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "XAUTHORITY"))}
        base.update(DISPLAY=self.display, XDG_RUNTIME_DIR=self.tmp, LC_ALL="C.UTF-8")
        self.program_env = dict(base, QT_QPA_PLATFORM="xcb", **self.extra_env)
        self.env = dict(base, HOME=self.tmp)  # the tools' and openbox's: nothing lands in ~

    def _openbox_config(self):
        """The system's openbox settings without the minimise animation, so that a
        screenshot of a window just minimised shows where it went, not a frame of
        the animation."""
        try:
            with open("/etc/xdg/openbox/rc.xml", encoding="utf-8") as f:
                rc = f.read()
        except OSError:
            return []
        path = os.path.join(self.tmp, "openbox-rc.xml")
        with open(path, "w", encoding="utf-8") as f:
            f.write(rc.replace("<animateIconify>yes</animateIconify>", "<animateIconify>no</animateIconify>"))
        return ["--config-file", path]

    def _start_wm(self):
        self.wm = subprocess.Popen(["openbox", "--sm-disable", *self._openbox_config()], env=self.env,
                                   stdin=subprocess.DEVNULL, stdout=self._log("openbox.log"),
                                   stderr=subprocess.STDOUT, start_new_session=True)
        # Openbox names itself before it has taken over the screen; it sets
        # the client list once it has. A window mapped in between can be left
        # unframed, so the program starts only after that.
        def ready():
            return (self.run("wmctrl", "-m").returncode == 0 and
                    "(WINDOW)" in self.run("xprop", "-root", "_NET_CLIENT_LIST").stdout)
        if not wait_until(ready):
            raise RuntimeError("openbox does not manage windows: " + self._tail("openbox.log"))

    def launch(self, *args, env=None):
        """Starts the program; its output goes to <shots>/<name>-program.log.
        env: variables to set in the program's environment, on top of program_env."""
        log = open(os.path.join(self.shots, self.name + "-program.log"), "wb")
        self._logs.append(log)
        self.proc = subprocess.Popen([self.exe, *args], env=dict(self.program_env, **(env or {})),
                                     stdin=subprocess.DEVNULL,
                                     stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        self.park_mouse()
        return self.proc

    def close(self):
        _live_sessions.discard(self)
        for p in (self.proc, self.wm, self.xvfb):
            _stop(p)
        for f in self._logs:
            f.close()
        self._logs = []
        if self.tmp:
            shutil.rmtree(self.tmp, ignore_errors=True)
            self.tmp = None

    def _tail(self, name):
        try:
            with open(os.path.join(self.tmp, name), "rb") as f:
                return f.read()[-2000:].decode(errors="replace")
        except OSError:
            return ""

    # --- plumbing

    def run(self, *args, timeout=30):
        return subprocess.run(args, env=self.env, capture_output=True, text=True,
                              errors="replace", timeout=timeout, stdin=subprocess.DEVNULL)

    def exit_status(self, timeout=DEFAULT_TIMEOUT):
        """The program's exit status, or None if it is still running after timeout."""
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def running(self):
        return self.proc is not None and self.proc.poll() is None

    # --- windows

    def windows(self, title, mapped_only=True):
        """Windows whose title is exactly title; only mapped ones unless mapped_only is False."""
        args = ["xdotool", "search"]
        if mapped_only:
            args.append("--onlyvisible")
        r = self.run(*args, "--name", "^" + _ere_escape(title) + "$")
        found = [Window(self, w) for w in r.stdout.split()]
        return [w for w in found if w.title() == title and (not mapped_only or w.mapped())]

    def window(self, title, timeout=DEFAULT_TIMEOUT):
        """Waits for exactly one mapped window with this title and returns it."""
        found = wait_until(lambda: len(self.windows(title)) == 1 and self.windows(title), timeout)
        require(bool(found), f"one window titled {title!r} is shown",
                f"shown: {len(self.windows(title))}")
        return found[0]

    def state(self, title):
        """'shown', 'hidden' (exists, unmapped) or 'absent'."""
        if self.windows(title):
            return "shown"
        return "hidden" if self.windows(title, mapped_only=False) else "absent"

    def active_id(self):
        r = self.run("xprop", "-root", "_NET_ACTIVE_WINDOW")
        _, _, value = r.stdout.partition("#")
        try:
            return int(value.split(",")[0].strip(), 16)
        except ValueError:
            return None

    def active_title(self):
        wid = self.active_id()
        return Window(self, wid).title() if wid else None

    def stacking(self):
        """Managed windows from bottom to top."""
        r = self.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
        _, _, value = r.stdout.partition("#")
        return [int(v.strip(), 16) for v in value.split(",") if v.strip()]

    def above(self, a, b):
        """Whether window a is stacked above window b."""
        stack = self.stacking()
        return a.id in stack and b.id in stack and stack.index(a.id) > stack.index(b.id)

    def front_title(self):
        stack = self.stacking()
        return Window(self, stack[-1]).title() if stack else None

    def managed_titles(self):
        """Titles of every window the window manager shows (mapped, managed)."""
        return [Window(self, w).title() for w in self.stacking()]

    def popup_menus(self):
        """The program's mapped pop-up windows (override-redirect, such as an open drop-down).

        Found by their owner's pid: Qt does not always mark a reused menu window as a menu."""
        r = self.run("xdotool", "search", "--onlyvisible", "--maxdepth", "1", "--name", "")
        found = []
        for wid in r.stdout.split():
            w = Window(self, wid)
            info = w._info()
            if not info or info.get("Override Redirect State") != "yes":
                continue
            if info.get("Map State") != "IsViewable" or int(info["Width"]) < 8:
                continue
            pid = self.run("xprop", "-id", wid, "_NET_WM_PID").stdout.partition("=")[2].strip()
            if self.proc is not None and pid == str(self.proc.pid):
                found.append(w)
        return found

    def expect(self, states, active=None, front=None, timeout=DEFAULT_TIMEOUT):
        """Waits until every title in states has its state ('shown', 'hidden', 'absent', or
        'gone' for hidden or absent) and the active and front windows have the given titles;
        then reports one check for each."""
        def seen():
            got = {t: self.state(t) for t in states}
            return got, self.active_title(), self.front_title()

        def holds(got):
            ok = all(got[0][t] == want or (want == "gone" and got[0][t] != "shown")
                     for t, want in states.items())
            return ok and (active is None or got[1] == active) and (front is None or got[2] == front)

        last = [None]

        def probe():
            last[0] = seen()
            return holds(last[0])

        wait_until(probe, timeout)
        got, act, fr = last[0]
        for t, want in states.items():
            check(got[t] == want or (want == "gone" and got[t] != "shown"),
                  f"{t!r} is {want}", f"it is {got[t]}")
        if active is not None:
            check(act == active, f"{active!r} is the active window", f"active: {act!r}")
        if front is not None:
            check(fr == front, f"{front!r} is in front", f"in front: {fr!r}")

    # --- input

    def click(self, x, y, button=1):
        self.move_mouse(x, y)
        self.run("xdotool", "click", str(button))

    def mouse(self):
        r = self.run("xdotool", "getmouselocation", "--shell")
        pos = dict(line.split("=", 1) for line in r.stdout.split() if "=" in line)
        return int(pos.get("X", -1)), int(pos.get("Y", -1))

    def move_mouse(self, x, y):
        # Not "mousemove --sync": it hangs when the pointer is already there.
        if self.mouse() != (x, y):
            self.run("xdotool", "mousemove", str(x), str(y))
            if not wait_until(lambda: self.mouse() == (x, y)):
                raise AssertionError(f"the pointer does not reach {x},{y}")

    def park_mouse(self):
        """Moves the pointer to the screen's bottom right corner, away from any control."""
        self.move_mouse(self.screen[0] - 1, self.screen[1] - 1)

    def key(self, *keys):
        self.run("xdotool", "key", "--delay", "50", *keys)

    # --- pictures

    def _grab(self):
        return subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                              capture_output=True, check=True, timeout=30).stdout

    def capture(self):
        """The whole screen, not saved: for polling."""
        return Shot.from_ppm(self._grab())

    def screenshot(self, label="shot"):
        """The whole screen; also saved as <shots>/<name>-NN-<label>.png for a person to see."""
        blob = self._grab()
        self._shot_number += 1
        path = os.path.join(self.shots, f"{self.name}-{self._shot_number:02d}-{label}.png")
        convert = shutil.which("convert", path="/usr/bin:" + os.environ.get("PATH", ""))
        if convert:
            subprocess.run([convert, "ppm:-", path], input=blob, capture_output=True, timeout=30)
        return Shot.from_ppm(blob, path)

    def board_surface(self, window, colour, probe_x, timeout=DEFAULT_TIMEOUT):
        """The board's surface: the part of the X window below its menu bar.

        Found by scanning down at probe_x, where nothing is drawn on the surface,
        until its colour (the board's back colour) starts."""
        found = [None]

        def probe():
            x, y, w, h = window.client()
            shot = self.capture()
            for dy in range(0, min(h, 200)):
                if shot.pixel(x + probe_x, y + dy) == colour:
                    found[0] = Area(self, x, y + dy, w, h - dy)
                    return dy > 0
            return False

        require(bool(wait_until(probe, timeout)),
                "the board's surface starts below a menu bar", f"found {found[0]}")
        return found[0]


def _stop(p):
    """Ends a process that a session started, with the session (process group) it leads."""
    if p is None:
        return
    for sig, wait in ((signal.SIGTERM, 3), (signal.SIGKILL, 5)):
        if p.poll() is not None:
            return
        try:
            os.killpg(p.pid, sig)
        except ProcessLookupError:
            pass
        try:
            p.wait(wait)
            return
        except subprocess.TimeoutExpired:
            pass


# ---------------------------------------------------------------- running

class SessionTest(unittest.TestCase):
    """A test case with a fresh Session (program started) per test method."""

    launch = True
    env = None  # added to the program's environment
    screen = SCREEN

    def setUp(self):
        print(flush=True)
        self.s = Session(name=f"{type(self).__name__}.{self._testMethodName}", launch=self.launch,
                         env=self.env, screen=self.screen)
        self.s.__enter__()
        self.addCleanup(self.s.close)


def design_file():
    """The design tables' JSON that the build writes (given as --design)."""
    if not _options.design:
        raise RuntimeError("no design tables to check against (give --design)")
    return _options.design


def main():
    """Parses --exe, --design and --shots, then runs the script's unittest cases."""
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--exe")
    parser.add_argument("--design")
    parser.add_argument("--shots")
    opts, rest = parser.parse_known_args()
    _options.exe = os.path.abspath(opts.exe) if opts.exe else None
    _options.design = os.path.abspath(opts.design) if opts.design else None
    _options.shots = os.path.abspath(opts.shots) if opts.shots else None
    for tool in ("Xvfb", "openbox", "xdotool", "wmctrl", "import", "xprop", "xwininfo"):
        if not shutil.which(tool):
            print(f"missing tool: {tool}", file=sys.stderr)
            sys.exit(2)
    signal.signal(signal.SIGTERM, _terminated)
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


def _terminated(signum, frame):
    for session in list(_live_sessions):
        session.close()
    os._exit(128 + signum)
