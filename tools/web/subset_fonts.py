#!/usr/bin/python3
"""Cuts the fonts the browser version ships down to the characters the game can show.

The desktop finds whole fonts through fontconfig; a page has to download them, and the CJK collections
alone are 40 MB. Each face keeps its script's block (so names and typed text still draw) and every
character of the language catalogues (content/texts/*.po, *.pot) and content; a CJK face keeps the
characters its language's catalogue and the content write.
Writes the faces and fonts.json, the table the browser's font locator reads:
{"Noto Sans": {"regular": "NotoSans-Regular.ttf", "bold": "NotoSans-Bold.ttf"}, ...}.

Usage: subset_fonts.py SOURCE_ROOT OUTPUT_DIR
"""
import json
import pathlib
import subprocess
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

BASIC = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100)) | set(range(0x2000, 0x2070)) | {0x20AC}
LATIN = BASIC | set(range(0x100, 0x250)) | set(range(0x300, 0x370)) | set(range(0x400, 0x530)) | \
    set(range(0x1E00, 0x1F00))
ARABIC = BASIC | set(range(0x600, 0x700)) | set(range(0x750, 0x780)) | set(range(0xFB50, 0xFE00)) | \
    set(range(0xFE70, 0xFF00))
CJK_PUNCTUATION = set(range(0x3000, 0x3040)) | set(range(0xFF00, 0xFFF0))

# family -> (file stem, the catalogue whose characters a CJK face keeps)
FAMILIES = {
    "Noto Sans": ("NotoSans", None),
    "Noto Sans Arabic": ("NotoSansArabic", None),
    "Noto Sans CJK JP": ("NotoSansCJKjp", "ja"),
    "Noto Sans CJK KR": ("NotoSansCJKkr", "ko"),
    "Noto Sans CJK SC": ("NotoSansCJKsc", "zh_CN"),
}
STYLES = {"regular": "", "bold": ":bold"}


def characters_of(files):
    found = set()
    for f in files:
        found |= {ord(c) for c in f.read_text(encoding="utf-8")}
    return found


def locate(pattern):
    out = subprocess.run(["fc-match", "-f", "%{file}\n%{index}", pattern], check=True, capture_output=True,
                         text=True).stdout.split("\n")
    return out[0], int(out[1] or 0)


def cut(source, index, keep, target, cjk):
    options = subset.Options()
    # Arabic needs its joining forms and ligatures; the CJK faces need nothing beyond the defaults, and
    # their vertical and width variants would double their size.
    if not cjk:
        options.layout_features = ["*"]
    options.hinting = False
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.font_number = index
    font = TTFont(source, fontNumber=index, lazy=True)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=keep)
    subsetter.subset(font)
    font.save(target)


def main():
    root, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    content = characters_of((root / "content").rglob("*.json"))
    texts = root / "content" / "texts"
    written = content | characters_of(texts.glob("*.po")) | characters_of(texts.glob("*.pot"))
    table = {}
    # The game writes no traditional Chinese; its family shares the simplified face.
    for family, (stem, language) in FAMILIES.items():
        cjk = language is not None
        if cjk:
            table_text = characters_of([texts / f"{language}.po"])
            keep = {c for c in table_text | content if c >= 0x2E80} | CJK_PUNCTUATION | BASIC
        elif "Arabic" in family:
            keep = ARABIC | {c for c in written if 0x600 <= c < 0x780}
        else:
            keep = LATIN | {c for c in written if c < 0x2E80 and not 0x600 <= c < 0x780}
        table[family] = {}
        for style, suffix in STYLES.items():
            source, index = locate(family + suffix)
            name = f"{stem}-{style.capitalize()}{pathlib.Path(source).suffix.replace('.ttc', '.otf')}"
            cut(source, index, keep, out / name, cjk)
            table[family][style] = name
    table["Noto Sans CJK TC"] = table["Noto Sans CJK SC"]
    (out / "fonts.json").write_text(json.dumps(table, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
