#!/usr/bin/env python3
"""A whole document from the converter, read back by a browser-grade HTML
parser: it must find the declared charset, the title and every cell.
    document_parse.py CONVERTER WORK_FOLDER"""
import os
import shutil
import subprocess
import sys

import html5lib

converter, work = sys.argv[1], sys.argv[2]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)


def convert(name, data, *options):
    path = os.path.join(work, name)
    with open(path, "wb") as f:
        f.write(data)
    subprocess.run([converter, "--document", *options, "-o", work, path], check=True)
    with open(os.path.splitext(path)[0] + ".htm", "rb") as f:
        return f.read()


def read(html):
    parser = html5lib.HTMLParser(namespaceHTMLElements=False)
    tree = parser.parse(html)
    cells = [["".join(c.itertext()) for c in row] for row in tree.iter("tr")]
    return parser.documentEncoding, tree.find(".//title").text, cells


def check(what, got, expected):
    if got != expected:
        sys.exit(f"document_parse: {what}: {got!r}, not {expected!r}")


# A spreadsheet export: quoted fields, a header, markup in a cell, UTF-8.
export = ("\ufeffName,Note\r\n\"Smith, John\",\"a<b & \"\"c\"\"\"\r\n"
          "Zoë,\"two\r\nlines\"\r\n").encode("utf-8")
encoding, title, cells = read(convert("export & <co>.csv", export, "--csv", "--header",
                                      "--escape"))
check("charset", encoding, "utf-8")
check("title", title, "export & <co>.csv")
check("cells", cells, [["Name", "Note"], ["Smith, John", 'a<b & "c"'],
                       ["Zoë", "two\nlines"]])  # parsers read CR LF as LF

# A Windows-1252 file as it is, with a name the charset can hold.
encoding, title, cells = read(convert("café.txt", "naïve;€5\n".encode("cp1252"), "-s", ";"))
check("charset", encoding, "windows-1252")
check("title", title, "café.txt")
check("cells", cells, [["naïve", "€5"]])

# The same bytes decoded: UTF-8 out.
encoding, title, cells = read(convert("decoded.txt", "naïve;€5\n".encode("cp1252"), "-s", ";",
                                      "--encoding", "windows-1252"))
check("charset", encoding, "utf-8")
check("cells", cells, [["naïve", "€5"]])
print("document_parse: charset, title and cells read back as written")
