#!/usr/bin/env python3
"""Strict checks of the class report's HTML, and what the page says.

  html_check.py page FILE   the tool's own output: every check
  html_check.py dom FILE    a browser's serialised DOM: structure only
  html_check.py png FILE    width, height and distinct colours of a PNG

For a page or a DOM it prints one JSON document: the section ids in order,
the headings, each table by id (caption and rows of cell texts), the text of
every other element with an id, and the number of charts. Faults go to
standard error, one a line, and the exit status is 1.
"""
import html.entities
import html.parser
import json
import struct
import sys
import zlib

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link",
        "meta", "source", "track", "wbr"}
# Elements a page of this report may hold; anything else is a fault.
HTML_ELEMENTS = {"html", "head", "body", "meta", "title", "style", "main",
                 "section", "h1", "h2", "h3", "p", "dl", "dt", "dd", "strong",
                 "figure", "figcaption", "table", "caption", "thead", "tbody",
                 "tr", "th", "td", "ul", "li", "code", "svg"}
CAPTURED = {"dd", "strong", "p", "ul", "h1", "h2", "h3", "title"}
SVG_ELEMENTS = {"title", "defs", "pattern", "rect", "line", "circle", "path",
                "text", "g", "polyline"}


class Page(html.parser.HTMLParser):
    def __init__(self, strict):
        super().__init__(convert_charrefs=False)
        self.strict = strict
        self.faults = []
        self.stack = []
        self.ids = {}
        self.labelled = []
        self.sections = []
        self.headings = []
        self.tables = {}
        self.texts = {}
        self.charts = 0
        self.saw_doctype = False
        self.saw_element = False
        self.capture = []  # (id, tag, depth, parts)
        self.table = None
        self.row = None
        self.cell = None
        self.caption = None
        self.heading = None
        self.last_level = 0
        self.li = ""
        self.seen_tags = set()

    def fault(self, text):
        self.faults.append(f"line {self.getpos()[0]}: {text}")

    def in_svg(self):
        return "svg" in self.stack

    def handle_decl(self, decl):
        if decl.lower() != "doctype html":
            self.fault(f"doctype {decl!r}")
        if self.saw_element:
            self.fault("doctype after an element")
        self.saw_doctype = True

    def check_start(self, tag, attrs):
        names = [name for name, _ in attrs]
        if len(names) != len(set(names)):
            self.fault(f"<{tag}> repeats an attribute")
        allowed = SVG_ELEMENTS if self.in_svg() else HTML_ELEMENTS
        if tag not in allowed and tag not in VOID:
            self.fault(f"<{tag}> is not an element of this page")
        for name, value in attrs:
            if name.startswith("on"):
                self.fault(f"<{tag}> has a handler {name}")
            if name in ("src", "href", "xlink:href") or (
                    value and "url(" in value and "url(#" not in value):
                self.fault(f"<{tag}> fetches {value!r}")
            if value is None and name not in ("hidden",):
                self.fault(f"<{tag}> attribute {name} without a value")
        attributes = dict(attrs)
        if "id" in attributes:
            if attributes["id"] in self.ids:
                self.fault(f"id {attributes['id']!r} twice")
            self.ids[attributes["id"]] = tag
        for name in ("aria-labelledby",):
            if name in attributes:
                self.labelled.append((tag, attributes[name]))
        return attributes

    def handle_starttag(self, tag, attrs):
        self.saw_element = True
        self.seen_tags.add(tag)
        if tag == "li":
            self.li = ""
        if self.strict and not self.saw_doctype:
            self.fault("no doctype before the first element")
            self.saw_doctype = True
        attributes = self.check_start(tag, attrs)
        if tag == "html" and not attributes.get("lang"):
            self.fault("<html> without lang")
        if tag == "script":
            self.fault("a script")
        if tag == "svg":
            self.charts += 1
            if attributes.get("role") != "img" or not (
                    attributes.get("aria-label")
                    or attributes.get("aria-labelledby")):
                self.fault("<svg> without role img and a label")
        if tag == "section" and not self.in_svg():
            self.sections.append(attributes.get("id", ""))
        if tag in ("h1", "h2", "h3") and not self.in_svg():
            level = int(tag[1])
            if level > self.last_level + 1:
                self.fault(f"<{tag}> after h{self.last_level}")
            self.last_level = level
            self.heading = [tag, ""]
        if tag == "table":
            self.table = {"caption": "", "rows": []}
            self.tables[attributes.get("id", f"table{len(self.tables)}")] = (
                self.table)
        if tag == "caption":
            self.caption = ""
        if tag == "tr" and self.table is not None:
            self.row = []
        if tag in ("td", "th") and self.row is not None:
            self.cell = ""
        if tag not in VOID:
            self.stack.append(tag)
            # Short texts by id: the figures, the lists, the charts' titles.
            if "id" in attributes and tag in CAPTURED:
                self.capture.append([attributes["id"], tag, len(self.stack),
                                     ""])
        if tag == "ul" and "id" in attributes:
            self.texts[attributes["id"]] = []

    def handle_startendtag(self, tag, attrs):
        self.saw_element = True
        self.check_start(tag, attrs)
        if not self.in_svg() and tag not in VOID:
            self.fault(f"<{tag}/> is not a void element")

    def handle_endtag(self, tag):
        if tag in VOID:
            self.fault(f"</{tag}> of a void element")
            return
        if not self.stack or self.stack[-1] != tag:
            self.fault(f"</{tag}> closes {self.stack[-1:] or 'nothing'}")
            if tag in self.stack:
                while self.stack and self.stack.pop() != tag:
                    pass
            return
        depth = len(self.stack)
        self.stack.pop()
        while self.capture and self.capture[-1][2] == depth:
            key, captured_tag, _, text = self.capture.pop()
            if captured_tag != "ul":
                self.texts[key] = " ".join(text.split())
        if tag in ("td", "th") and self.cell is not None:
            self.row.append(" ".join(self.cell.split()))
            self.cell = None
        if tag == "tr" and self.row is not None:
            self.table["rows"].append(self.row)
            self.row = None
        if tag == "caption":
            self.table["caption"] = " ".join(self.caption.split())
            self.caption = None
        if tag == "table":
            if not self.table["caption"]:
                self.fault("a table without a caption")
            self.table = None
        if tag == "li":
            for key, captured_tag, _, _ in self.capture:
                if captured_tag == "ul":
                    self.texts[key].append(" ".join(self.li.split()))
        if tag in ("h1", "h2", "h3") and self.heading:
            self.headings.append([self.heading[0], self.heading[1].strip()])
            self.heading = None

    def text(self, data):
        if self.in_svg() and not (self.stack and self.stack[-1] == "title"):
            for entry in self.capture:
                entry[3] += data
            return
        for entry in self.capture:
            entry[3] += data
        if self.cell is not None:
            self.cell += data
        if self.caption is not None:
            self.caption += data
        if self.heading is not None:
            self.heading[1] += data
        if "li" in self.stack:
            self.li += data

    def handle_data(self, data):
        for c in data:
            if (ord(c) < 32 and c not in "\t\n\r") or 0x7F <= ord(c) < 0xA0:
                self.fault(f"control character U+{ord(c):04X} in the text")
        self.text(data)

    def handle_entityref(self, name):
        if name + ";" not in html.entities.html5:
            self.fault(f"unknown entity &{name};")
        self.text(html.entities.html5.get(name + ";", ""))

    def handle_charref(self, name):
        code = int(name[1:], 16) if name[0] in "xX" else int(name)
        self.text(chr(code))

    def finish(self):
        self.close()
        if self.stack:
            self.fault(f"not closed: {self.stack}")
        for tag, ids in self.labelled:
            for label in ids.split():
                if label not in self.ids:
                    self.fault(f"<{tag}> labelled by a missing id {label!r}")
        if "title" not in self.seen_tags:
            self.fault("no <title>")


def check_page(path, strict):
    with open(path, "rb") as f:
        raw = f.read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as error:
        print(f"not UTF-8: {error}", file=sys.stderr)
        return 1
    page = Page(strict)
    if strict and 'charset="utf-8"' not in text[:200]:
        page.fault("no <meta charset=\"utf-8\"> at the start")
    page.feed(text)
    page.finish()
    for fault in page.faults:
        print(fault, file=sys.stderr)
    json.dump({"sections": page.sections, "headings": page.headings,
               "tables": page.tables, "texts": page.texts,
               "charts": page.charts}, sys.stdout, ensure_ascii=False)
    print()
    return 1 if page.faults else 0


def png_facts(path):
    """Width, height and distinct colours of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        print("not a PNG", file=sys.stderr)
        return 1
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour_type)
    if depth != 8 or channels is None or interlace:
        print(f"PNG kind not decoded: {header}", file=sys.stderr)
        return 1
    raw = zlib.decompress(idat)
    stride = width * channels
    previous = bytearray(stride)
    colours = set()
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                best = a if pa <= pb and pa <= pc else b if pb <= pc else c
                line[i] = (line[i] + best) & 255
        if len(colours) < 64:
            for x in range(0, stride, channels * 7):
                colours.add(bytes(line[x:x + 3]))
        previous = line
    json.dump({"width": width, "height": height, "colours": len(colours)},
              sys.stdout)
    print()
    return 0


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("page", "dom", "png"):
        print(__doc__, file=sys.stderr)
        return 2
    if sys.argv[1] == "png":
        return png_facts(sys.argv[2])
    return check_page(sys.argv[2], sys.argv[1] == "page")


if __name__ == "__main__":
    sys.exit(main())
