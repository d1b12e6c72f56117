"""Start-up on a machine that lacks what the windows need: fonts, or a display.

Each case ends with one line on standard error and status 1, never a signal;
where a display is up, a message box says so first and no window of the
program is shown."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
from harness import check, dark, eventually  # noqa: E402

BOX_TITLE = "Фирано"
FONT_ROOT = "/usr/share/fonts"

DEJAVU_SANS = "DejaVu Sans (Debian package fonts-dejavu-core)"
DEJAVU_SERIF = "DejaVu Serif (Debian package fonts-dejavu-core)"
BOOKMAN = "URW Bookman (Debian package fonts-urw-base35)"
LIBERATION = "Liberation Serif (Debian package fonts-liberation2)"
SYMBOLS = "Standard Symbols PS (Debian package fonts-urw-base35)"
NO_FONTS = "firano: fatal error: fonts not found: " + ", ".join(
    (DEJAVU_SANS, BOOKMAN, LIBERATION, SYMBOLS, DEJAVU_SERIF))

# name: font files kept (by the start of their names), the line on standard error
FONT_CASES = {
    "no_fonts": ((), NO_FONTS),
    "only_dejavu": (("DejaVu",), "firano: fatal error: fonts not found: " + ", ".join(
        (BOOKMAN, LIBERATION, SYMBOLS))),
    "only_liberation": (("Liberation",), "firano: fatal error: fonts not found: " + ", ".join(
        (DEJAVU_SANS, BOOKMAN, SYMBOLS, DEJAVU_SERIF))),
}


def font_config(folder, prefixes):
    """A fontconfig file whose only font folder holds links to the installed
    font files whose names start with one of prefixes; returns its path."""
    fonts = os.path.join(folder, "fonts")
    os.makedirs(fonts)
    for root, _, files in os.walk(FONT_ROOT):
        for name in files:
            if name.startswith(tuple(prefixes)) and name.endswith((".ttf", ".otf")):
                os.symlink(os.path.join(root, name), os.path.join(fonts, name))
    path = os.path.join(folder, "fonts.conf")
    with open(path, "w") as f:
        f.write(f"<?xml version='1.0'?>\n<fontconfig><dir>{fonts}</dir>"
                f"<cachedir>{os.path.join(folder, 'cache')}</cachedir></fontconfig>\n")
    return path


def lines(text):
    return [line for line in text.splitlines() if line.strip()]


def expect_failed(status, output, line):
    check(status == 1, "the program ends with status 1, not by a signal", f"status {status}")
    check(line in lines(output), f"standard error says {line!r}", output)


class MissingFontsOnADisplay(unittest.TestCase):
    """The real program on Xvfb with a fontconfig file of its own."""

    def run_case(self, name):
        prefixes, line = FONT_CASES[name]
        print(flush=True)
        with tempfile.TemporaryDirectory(prefix="firano-fonts-") as folder, \
                harness.Session(name=f"{type(self).__name__}.{name}", launch=False) as s:
            s.launch(env={"FONTCONFIG_FILE": font_config(folder, prefixes)})
            box = s.window(BOX_TITLE)
            check(s.managed_titles() == [BOX_TITLE], "the message box is the only window shown",
                  s.managed_titles())
            x, y, w, h = box.client()
            shot = s.screenshot(name)
            if prefixes:
                # With a face to draw them in, the box's words are on it.
                check(shot.count(x, y, x + w, y + h, dark) > 200, "the box has words on it")
            check(s.running(), "the program waits for the box to be closed")
            box.activate()
            s.key("Return")
            status = s.exit_status()
            with open(os.path.join(s.shots, s.name + "-program.log"), errors="replace") as log:
                output = log.read()
            expect_failed(status, output, line)
            eventually(lambda: not s.managed_titles(), "no window remains", detail=s.managed_titles)

    def test_no_fonts(self):
        self.run_case("no_fonts")

    def test_only_dejavu(self):
        self.run_case("only_dejavu")

    def test_only_liberation(self):
        self.run_case("only_liberation")


def unused_display():
    number = 4242
    while os.path.exists(f"/tmp/.X11-unix/X{number}"):
        number += 1
    return f":{number}"


class NoDisplay(unittest.TestCase):
    """The program started with no X server to talk to."""

    def run_program(self, **env):
        with tempfile.TemporaryDirectory(prefix="firano-nodisplay-") as runtime:
            base = {k: v for k, v in os.environ.items()
                    if not k.startswith(("QT_", "DISPLAY", "WAYLAND_", "XAUTHORITY"))}
            base.update(XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8")
            r = subprocess.run([harness._options.exe], env=dict(base, **env), capture_output=True,
                               text=True, errors="replace", timeout=30, stdin=subprocess.DEVNULL)
        return r.returncode, r.stdout + r.stderr

    def test_no_or_a_wrong_display_gives_one_line(self):
        wrong = unused_display()
        for env, line in (({}, "firano: fatal error: no display: DISPLAY is not set"),
                          ({"DISPLAY": wrong},
                           f'firano: fatal error: no display: cannot connect to the X display "{wrong}"')):
            print(f"    DISPLAY={env.get('DISPLAY', '(not set)')}", flush=True)
            status, output = self.run_program(**env)
            expect_failed(status, output, line)
            check(len(lines(output)) == 1, "that is all it says", output)

    def test_a_platform_without_fonts_names_them(self):
        status, output = self.run_program(QT_QPA_PLATFORM="minimal")
        expect_failed(status, output, NO_FONTS)


if __name__ == "__main__":
    harness.main()
