#!/usr/bin/env python3
"""The worksheet as the real program writes it, read back with poppler's tools: its pages, its
texts in four languages, its answers against the numbers' table, the true scale measured on a
300 dpi raster, and the command line's refusals."""
import csv
import os
import re
import resource
import signal
import subprocess
import sys
import tempfile
import struct
import unicodedata
import unittest
import zlib

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else os.environ.get("GEOMOVIES_EXE", "geomovies")
SIX = "rotation:25,flip:10,flip:21,flip:30,scaling:20,map:60"
SHEAR = ["--map", "1,2,0,1"]


def run(*arguments, env=None, limit=None):
    environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    environment.update(env or {"LANG": "C.UTF-8"})

    def limited():
        # A disk that fills up: writes beyond the limit fail instead of ending the program.
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

    return subprocess.run([PROGRAM, *arguments], capture_output=True, text=True, env=environment, timeout=120,
                          preexec_fn=limited if limit else None)


def plain(text):
    """The text as a reader sees it: Arabic's presentation forms as letters, without direction
    marks, blanks as one space."""
    text = unicodedata.normalize("NFKC", text)
    text = re.sub("[\u200e\u200f\u202a-\u202e\u2066-\u2069]", "", text)
    return re.sub(r"\s+", " ", text)


def pdf_text(path, first=None, last=None):
    pages = (["-f", str(first)] if first else []) + (["-l", str(last)] if last else [])
    return plain(subprocess.run(["pdftotext", *pages, path, "-"], capture_output=True, text=True,
                                check=True).stdout)


def pdf_info(path):
    out = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    return dict(line.split(":", 1) for line in out.splitlines() if ":" in line)


def png_rgb(path):
    """A PNG of 8-bit RGB as its rows of pixels' bytes, undoing each row's filter."""
    with open(path, "rb") as f:
        data = f.read()
    chunks, at = {}, 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunks.setdefault(kind, b"")
        chunks[kind] += data[at + 8:at + 8 + length]
        at += 12 + length
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    assert (depth, colour) == (8, 2), "an RGB picture"
    raw, stride, rows = zlib.decompress(chunks[b"IDAT"]), 3 * width, []
    previous = bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 3] if i >= 3 else 0
            up, corner = previous[i], previous[i - 3] if i >= 3 else 0
            if kind == 1: line[i] = (line[i] + left) & 255
            elif kind == 2: line[i] = (line[i] + up) & 255
            elif kind == 3: line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, rows


def ppm_rgb(path):
    with open(path, "rb") as f:
        magic, size, depth, pixels = f.read().split(b"\n", 3)
    width, height = map(int, size.split())
    return width, height, [pixels[3 * width * y:3 * width * (y + 1)] for y in range(height)]


def table(folder, map_options=()):
    """Every frame's numbers as --numbers writes them: (movie, frame) to its row."""
    path = os.path.join(folder, "frames.csv")
    assert run("--numbers", path, *map_options).returncode == 0
    with open(path, newline="") as f:
        return {(row["movie"], int(row["frame"])): row for row in csv.DictReader(f)}


def rows_of(folder):
    rows = table(folder)
    rows.update(table(folder, SHEAR))
    return rows


class Refusals(unittest.TestCase):
    def test_the_help_names_the_worksheets_options(self):
        done = run("--help")
        for option in ("--worksheet <FILE.pdf>", "--moments <LIST>", "--true-scale", "--answers"):
            self.assertIn(option, done.stdout)

    def test_each_bad_command_gives_status_two_and_one_line_naming_the_valid_form(self):
        form = "MOVIE:FRAME with rotation:1 to 100, flip:1 to 41, scaling:1 to 40 or map:1 to 60"
        cases = [
            (["--worksheet", "w.pdf"], "--worksheet needs --moments, 1 to 12 of MOVIE:FRAME, comma-separated"),
            (["--worksheet", "w.pdf", "--moments", ""], "--moments '' is not 1 to 12 of MOVIE:FRAME, comma-separated"),
            (["--worksheet", "w.pdf", "--moments", "flip:42"], "--moments: 'flip:42' is not " + form),
            (["--worksheet", "w.pdf", "--moments", "flip:21,,flip:22"], "--moments: '' is not " + form),
            (["--worksheet", "w.pdf", "--moments", "flip:21,"], "--moments: '' is not " + form),
            (["--worksheet", "w.pdf", "--moments", "flip:21, scaling:2"], "--moments: ' scaling:2' is not"),
            (["--worksheet", "w.pdf", "--moments", "rotation:0"], "--moments: 'rotation:0' is not"),
            (["--worksheet", "w.pdf", "--moments", "turn:5"], "--moments: 'turn:5' is not"),
            (["--worksheet", "w.pdf", "--moments", ",".join(["flip:1"] * 13)],
             "is not 1 to 12 of MOVIE:FRAME, comma-separated"),
            (["--worksheet", "w.pdf", "--moments", "map:60"], "--moments with map:FRAME is for --map"),
            (["--worksheet", "w.txt", "--moments", "flip:1"], "--worksheet writes a .pdf file, not 'w.txt'"),
            (["--worksheet", "w.pdf", "--moments", "flip:1", "--triangle", "t.png"],
             "--worksheet goes with no other export"),
            (["--worksheet", "w.pdf", "--moments", "flip:1", "--at", "flip:2"], "--at is for --triangle or the windows"),
            (["--worksheet", "w.pdf", "--moments", "flip:1", "--size", "500x500"],
             "--size is for --triangle, --movies or --numbers"),
            (["--worksheet", "w.pdf", "--moments", "flip:1", "--show", "squares"], "--show 'squares' is not"),
            (["--moments", "flip:1"], "--moments is for --worksheet"),
            (["--true-scale"], "--true-scale is for --worksheet"),
            (["--triangle", "t.png", "--answers"], "--answers is for --worksheet"),
        ]
        for arguments, says in cases:
            with self.subTest(arguments=arguments):
                done = run(*arguments)
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertIn(says, done.stderr)
                self.assertEqual(done.stderr.count("\n"), 1, done.stderr)
                self.assertFalse(os.path.exists("w.pdf"))

    def test_a_file_that_cannot_be_written_is_refused_and_nothing_is_left_half_written(self):
        with tempfile.TemporaryDirectory() as folder:
            blocker = os.path.join(folder, "a-file")
            open(blocker, "w").close()
            done = run("--worksheet", os.path.join(blocker, "w.pdf"), "--moments", "flip:21")
            self.assertEqual(done.returncode, 1)
            self.assertIn("cannot write", done.stderr)
            self.assertEqual(done.stderr.count("\n"), 1, done.stderr)
            # A full disk: the file there keeps its bytes, and no piece of the new one stays.
            target = os.path.join(folder, "w.pdf")
            with open(target, "wb") as f:
                f.write(b"the sheet of last week")
            done = run("--worksheet", target, "--moments", SIX, "--answers", *SHEAR, limit=20000)
            self.assertEqual(done.returncode, 1, done.stderr)
            self.assertIn("cannot write", done.stderr)
            with open(target, "rb") as f:
                self.assertEqual(f.read(), b"the sheet of last week")
            self.assertEqual(sorted(os.listdir(folder)), ["a-file", "w.pdf"])


class Sheets(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.rows = rows_of(cls.folder.name)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def sheet(self, name, *arguments, env=None):
        path = os.path.join(self.folder.name, name)
        done = run("--worksheet", path, *arguments, env=env)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stderr, "")
        return path

    def test_two_moments_a_page_one_to_true_scale_and_the_paper_by_the_locale(self):
        cases = [
            # arguments, pages, the locale, the paper in points
            ([], 3, "de_DE.UTF-8", "595 x 842"),
            (["--answers"], 4, "en_US.UTF-8", "612 x 792"),
            (["--answers", "--true-scale"], 7, "en_GB.UTF-8", "595 x 842"),
            (["--answers", "--true-scale"], 7, "en_CA.UTF-8", "612 x 792"),
        ]
        for arguments, pages, locale, paper in cases:
            with self.subTest(arguments=arguments, locale=locale):
                path = self.sheet("pages.pdf", "--moments", SIX, *SHEAR, *arguments,
                                  env={"LANG": locale, "LANGUAGE": "en"})
                info = pdf_info(path)
                self.assertEqual(int(info["Pages"]), pages)
                self.assertTrue(info["Page size"].strip().startswith(paper), info["Page size"])

    # Each moment's title, its matrix as a textbook writes it (the transpose of the table's
    # row-vector matrix), and the questions, in the sheet's language.
    LANGUAGES = {
        "en": (".", ["Rotation, frame 25 of 100", "Flip, frame 10 of 41", "Flip, frame 21 of 41", "Flip, frame 30 of 41",
                     "Scaling, frame 20 of 40", "Your Map, frame 60 of 60"],
               ["Where does A go?", "Where does C go?", "What is the determinant?", "Is the triangle turned over?"]),
        "de": (",", ["Drehung, Bild 25 von 100", "Spiegelung, Bild 21 von 41", "Streckung, Bild 20 von 40",
                     "Deine Abbildung, Bild 60 von 60"],
               ["Wohin wird A abgebildet?", "Wie groß ist die Determinante?",
                "Ist die Orientierung des Dreiecks umgekehrt?"]),
        "pl": (",", ["Obrót, klatka 25 z 100", "Odbicie, klatka 21 z 41", "Jednokładność, klatka 20 z 40",
                     "Twoje przekształcenie, klatka 60 z 60"],
               ["Dokąd przechodzi B?", "Ile wynosi wyznacznik?", "Czy orientacja trójkąta jest odwrócona?"]),
        "ar": ("\u066b", ["الدوران، الإطار 25 من 100", "الانعكاس، الإطار 21 من 41", "التحاكي، الإطار 20 من 40",
                          "تحويلك، الإطار 60 من 60"],
               ["إلى أين يذهب A؟", "هل انعكس توجيه المثلث؟", "المصفوفة:"]),
    }

    def test_every_moment_has_its_title_matrix_and_questions_in_four_languages(self):
        for code, (sign, titles, questions) in self.LANGUAGES.items():
            with self.subTest(language=code):
                text = pdf_text(self.sheet(f"{code}.pdf", "--moments", SIX, *SHEAR, "--lang", code))
                # A right-to-left text comes back with its blanks beside the punctuation moved.
                joined = text.replace(" ", "")
                for expected in titles + questions:
                    self.assertIn(expected.replace(" ", ""), joined)
                for moment in SIX.split(","):
                    movie, frame = moment.split(":")
                    row = self.rows[(movie, int(frame))]
                    for entry in ("m11", "m21", "m12", "m22"):
                        self.assertIn(row[entry].replace(".", sign), text, f"{moment} {entry}")
                if code == "ar":
                    continue
                # The textbook's first row is where the table's first column goes.
                row = self.rows[("map", 60)]
                textbook = " ".join(row[e].replace(".", sign) for e in ("m11", "m21", "m12", "m22"))
                self.assertIn(textbook, text)

    def test_the_answers_are_the_tables_numbers(self):
        path = self.sheet("answers.pdf", "--moments", SIX, *SHEAR, "--answers", "--lang", "en")
        exercises = pdf_text(path, last=3)
        answers = pdf_text(path, first=4)
        for moment in SIX.split(","):
            movie, frame = moment.split(":")
            row = self.rows[(movie, int(frame))]
            for corner in "abc":
                filled = f"{corner.upper()}\u2032 = ({row[corner + 'x']}, {row[corner + 'y']})"
                self.assertIn(filled, answers, moment)
                self.assertNotIn(filled, exercises, moment)
            self.assertIn(f"det = {row['det']}", answers, moment)
        self.assertEqual(answers.count("Yes: the determinant is negative."), 2)  # flip:21 and flip:30
        self.assertEqual(answers.count("No: the determinant is positive."), 4)

    def test_each_picture_is_the_programs_own_at_its_moment(self):
        # The map's moment after the movies': its picture starts from the windows as they
        # stand at start-up, as --triangle --at shows it, not over the movies' last picture.
        moments = ["rotation:25", "map:60", "flip:21"]
        path = self.sheet("pictures.pdf", "--moments", ",".join(moments), *SHEAR, "--show", "names,square")
        prefix = os.path.join(self.folder.name, "embedded")
        subprocess.run(["pdfimages", path, prefix], check=True)
        for i, moment in enumerate(moments):
            with self.subTest(moment=moment):
                png = os.path.join(self.folder.name, f"{i}.png")
                options = SHEAR if moment.startswith("map:") else []
                self.assertEqual(run("--triangle", png, "--at", moment, "--show", "names,square", *options)
                                 .returncode, 0)
                width, height, expected = png_rgb(png)
                big_width, big_height, embedded = ppm_rgb(f"{prefix}-{i:03d}.ppm")
                factor = big_width // width
                self.assertGreater(factor, 1)  # each pixel a block of whole pixels
                self.assertEqual((big_width, big_height), (factor * width, factor * height))
                shrunk = [b"".join(r[3 * factor * x:3 * factor * x + 3] for x in range(width))
                          for r in embedded[0::factor]]
                self.assertTrue(shrunk == expected, f"{moment}: the sheet's picture is not the program's")

    def test_to_true_scale_a_unit_is_a_centimetre_across_and_up(self):
        path = self.sheet("scale.pdf", "--moments", "flip:30", "--true-scale")
        prefix = os.path.join(self.folder.name, "scale")
        subprocess.run(["pdftoppm", "-r", "300", "-f", "1", "-l", "1", path, prefix], check=True)
        with open(prefix + "-1.ppm", "rb") as f:
            magic, size, depth, pixels = f.read().split(b"\n", 3)
        width, height = map(int, size.split())
        self.assertEqual((magic, depth), (b"P6", b"255"))

        def red(x, y):
            r, g, b = pixels[3 * (y * width + x):3 * (y * width + x) + 3]
            return r > 150 and g < 110 and b < 110

        per_cm = 300 / 2.54
        tolerance = 0.02 * per_cm  # 0.2 mm
        # The x axis is the row with most red; its ticks cross it a few pixels above.
        axis_y = max(range(height), key=lambda y: sum(red(x, y) for x in range(0, width, 4)))
        axis_x = max(range(width), key=lambda x: sum(red(x, y) for y in range(0, height, 4)))
        for name, along, length, at in (("across", lambda i, d: red(i, axis_y - d), width, None),
                                        ("up", lambda i, d: red(axis_x + d, i), height, None)):
            with self.subTest(axis=name):
                marks = [i for i in range(length) if along(i, 6) and along(i, 7)]
                ticks, run_ = [], []
                for i in marks:
                    if run_ and i != run_[-1] + 1:
                        ticks.append(sum(run_) / len(run_))
                        run_ = []
                    run_.append(i)
                ticks.append(sum(run_) / len(run_))
                self.assertGreaterEqual(len(ticks), 10, ticks)
                for a, b in zip(ticks, ticks[1:]):
                    self.assertAlmostEqual(b - a, per_cm, delta=tolerance)


if __name__ == "__main__":
    unittest.main()
