#!/usr/bin/env python3
"""Tables read without being told, read back by a browser-grade HTML parser
(html5lib) and compared cell by cell with Python's csv module: real CSV
files shipped in Debian data packages (those absent are skipped), random
inputs, encodings told from the bytes, and separators detected.
    zero_config_tables.py CONVERTER WORK_FOLDER"""
import csv
import glob
import io
import os
import random
import shutil
import subprocess
import sys

import html5lib

converter, work = sys.argv[1], sys.argv[2]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)


def convert(data, *options):
    done = subprocess.run([converter, *options, "-"], input=data, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, check=False)
    # A quoted field never closed is reported, and the result still written.
    unclosed = done.returncode == 1 and done.stderr.endswith(b"quoted field never closed\n")
    if done.returncode != 0 and not unclosed:
        sys.exit(f"zero_config_tables: {options} exited {done.returncode}: {done.stderr!r}")
    return done.stdout


def cells(html):
    # Results without a whole document declare no charset; these are all UTF-8.
    tree = html5lib.HTMLParser(namespaceHTMLElements=False).parse(html, override_encoding="utf-8")
    return [["".join(c.itertext()) for c in row] for row in tree.iter("tr")]


def as_shown(rows):
    """Rows as a browser reads them back: line breaks as LF, an empty cell as a space."""
    def cell(text):
        text = text.replace("\r\n", "\n").replace("\r", "\n")
        return text if text else " "
    return [[cell(c) for c in row] for row in rows]


def python_rows(text, delimiter=","):
    return list(csv.reader(io.StringIO(text, newline=""), delimiter=delimiter))


def check(what, got, expected):
    if got != expected:
        sys.exit(f"zero_config_tables: {what}:\n got      {got!r}\n expected {expected!r}")


# Real exports from Debian data packages, each as Python's csv reads it.
real = sorted(glob.glob("/usr/share/distro-info/*.csv") +
              glob.glob("/usr/share/matplotlib/sample_data/*.csv") +
              glob.glob("/usr/lib/python3/dist-packages/matplotlib/mpl-data/sample_data/*.csv"))
compared = 0
for path in real:
    with open(path, "rb") as f:
        data = f.read()
    text = data.decode("utf-8")
    got = cells(convert(data, "--csv", "--escape", "--encoding", "auto", "--detect-separator"))
    check(path, got, as_shown(python_rows(text.lstrip("\ufeff"))))
    compared += sum(len(row) for row in got)

# Random inputs over the characters that matter, with line breaks inside quotes.
rng = random.Random(20261213)
alphabet = ['a', 'b', ',', '"', '\n', '\r', '\r\n', ' ', 'é', '<']
for n in range(1500):
    text = "".join(rng.choice(alphabet) for _ in range(rng.randint(0, 30)))
    if text.startswith("sep="):
        continue
    got = cells(convert(text.encode("utf-8"), "--csv", "--escape"))
    check(f"random input {text!r}", got, as_shown(python_rows(text)))

# Encodings told from the first bytes, marks dropped.
table = "Name;Stadt\r\nZoë;Köln\r\n"
expected = [["Name", "Stadt"], ["Zoë", "Köln"]]
for what, data in [("UTF-16LE without a mark", table.encode("utf-16-le")),
                   ("UTF-16BE without a mark", table.encode("utf-16-be")),
                   ("UTF-16 with its mark", table.encode("utf-16")),
                   ("UTF-8 with its mark", table.encode("utf-8-sig")),
                   ("UTF-8", table.encode("utf-8")),
                   ("Windows-1252", table.encode("cp1252"))]:
    check(what, cells(convert(data, "--encoding", "auto", "-s", ";")), expected)
    check(what + " detected", cells(convert(data, "--encoding", "AUTO", "--detect-separator")),
          expected)

# Separators detected: the first of , ; tab | that splits every record alike.
for what, text, options, rows in [
        ("semicolons", "a;b,c\nd;e\n", [], [["a", "b,c"], ["d", "e"]]),
        ("tabs", "a\tb\n\nc\td\n", [], [["a", "b"], [], ["c", "d"]]),
        ("pipes", "a|b|c\nd|e|f", [], [["a", "b", "c"], ["d", "e", "f"]]),
        ("quotes hide commas", '"x,y";z\n"u,v";w\n', ["--csv"], [["x,y", "z"], ["u,v", "w"]]),
        ("none agrees: the given one stays", "a;b\nc\n", ["-s", "auto"],
         [["a;b"], ["c"]]),
        ("a sep= line wins", "sep=|\na;b|c\n", ["--csv"], [["a;b", "c"]])]:
    check(what, cells(convert(text.encode(), "--detect-separator", *options)), rows)

print(f"zero_config_tables: {len(real)} real files ({compared} cells) and 1,500 random inputs "
      "read as Python's csv reads them; encodings and separators told")
