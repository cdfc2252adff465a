"""The pieces the page layouts are made of: objects, rect transforms, labels, images and buttons in the
game's palette (night blue pages, light cards, green to go on, orange to spend, grey to go back) and
type (bold titles, regular bodies; the page code swaps in each language's own fonts). Pictures are named
sprites, drawn from content/images/<name>.svg; an image showing one keeps a white tint, so that the
picture's own colours stand."""

import json

TITLE = "Noto Sans:bold"
BODY = "Noto Sans"

NIGHT_TOP, NIGHT_BOTTOM = "#1E3A6B", "#0E1A30"
PANEL = "#1B2A4ACC"
CARD = "#F4F1EA"
INK = "#303642"
MUTED = "#5A6478"
WHITE = "#FFFFFF"
GOLD = "#FFD84A"
GO = ("#7BE08A", "#23A140")
SPEND = ("#FFC46B", "#FF8A00")
BACK = ("#9AA7C2", "#4B5878")
TAB_ON = ("#5AA2FF", "#2E6FD8")
TAB_OFF = "#24365C"


def rect(anchor_min, anchor_max, size=(0, 0), pos=(0, 0), pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
         "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if pivot is not None:
        r["pivot"] = list(pivot)
    return r


def fill(inset=0):
    return rect((0, 0), (1, 1), (-2 * inset, -2 * inset))


def obj(name, components, children=None, active=None, **extra):
    o = {"name": name, "components": components}
    if children:
        o["children"] = children
    if active is not None:
        o["active"] = active
    o.update(extra)
    return o


def text(value, size, bold=True, align="middleCenter", color=WHITE, wrap=False):
    return {"type": "Text", "text": value, "font": TITLE if bold else BODY, "fontSize": size,
            "alignment": align, "wrap": wrap, "color": color}


def image(color=WHITE, **extra):
    i = {"type": "Image", "color": color}
    i.update(extra)
    return i


def gradient(colors):
    return {"type": "UIGradient", "topColor": colors[0], "bottomColor": colors[1]}


def call(target, component, method, argument=None):
    c = {"target": target, "component": component, "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


def button(calls):
    return {"type": "Button", "onClick": calls if isinstance(calls, list) else [calls]}


def label(name, r, value, size, **kw):
    return obj(name, [r, text(value, size, **kw)])


def caption_button(name, r, colors, on_click, caption_name, caption, size=22, extra=None, children=()):
    """A button of the palette with its caption filling it."""
    comps = [r, image(), gradient(colors), button(on_click)] + list(extra or [])
    return obj(name, comps, [label(caption_name, fill(6), caption, size)] + list(children))


def icon(name, r, sprite):
    """A picture that only shows: the sprite in its own colours."""
    return obj(name, [r, image(WHITE, sprite=sprite, raycastTarget=False)])


def glyph_button(name, r, colors, on_click, sprite, size=30):
    """A button of the palette with a white mark in its middle."""
    return obj(name, [r, image(), gradient(colors), button(on_click)],
               [icon("Glyph", rect((0.5, 0.5), (0.5, 0.5), (size, size)), sprite)])


def counter(name, r, sprite, value="0", number_parts=()):
    """A wallet counter: its icon and a number on a dark plate (with `number_parts` on the number)."""
    number = label("Number", rect((0, 0), (1, 1), (-44, 0), (16, 0)), value, 22, align="middleCenter")
    number["components"] += list(number_parts)
    return obj(name, [r, image(PANEL)], [
        icon("Icon", rect((0, 0.5), (0, 0.5), (28, 28), (20, 0)), sprite),
        number,
    ])


def background():
    return obj("Background", [fill(), image(), gradient((NIGHT_TOP, NIGHT_BOTTOM))])


# Where each kind of screen draws: the head-up display and menu (the main canvas) 0, the run's mission
# and challenge panels 8, the result pages 10, the other pages 20, the box page's burst 21, every dialog
# 30, so that a dialog and its dimmed background lie over everything a page or the HUD shows.
DIALOG_ORDER = 30


def dialog_canvas():
    """A dialog's own canvas: it draws above every page, whichever canvas it sits in."""
    return {"type": "Canvas", "sortingOrder": DIALOG_ORDER, "overrideSorting": True}


def page_canvas(order):
    return [{"type": "Canvas", "sortingOrder": order}, {"type": "CanvasScaler", "referenceResolution": [480, 800]}]


def write(path, header, tree):
    with open(path, "w", encoding="utf-8") as out:
        for line in header.strip().split("\n"):
            out.write("// " + line + "\n" if line else "//\n")
        json.dump(tree, out, indent=1, ensure_ascii=False)
        out.write("\n")


def page_tabs(component, tabs, lit, argument=None):
    """The tab row of one tab panel: two tabs side by side, `lit` (0 or 1) the panel's own, the other a
    button to its panel. Each tab is (object name, caption when lit, caption when not, method)."""
    made = []
    for i, (name, lit_caption, unlit_caption, method) in enumerate(tabs):
        r = rect(((0, 0.5)[i], 0), ((0.5, 1)[i], 1), (-8, 0))
        if i == lit:
            made.append(obj(name, [r, image(), gradient(TAB_ON)], [label(lit_caption, fill(6), "", 17)]))
        else:
            made.append(obj(name, [r, image(TAB_OFF), button(call("MainCamera", component, method, argument))],
                            [label(unlit_caption, fill(6), "", 17, color="#AFC3E6")]))
    return obj("Tabs", [rect((0, 1), (1, 1), (-20, 50), (0, -74), (0.5, 1))], made)


def bottom_bar(component):
    """Home, play and the leaderboards, the ways out of a page."""
    page = "MainCamera"
    return obj("BottomBar", [rect((0, 0), (1, 0), (-20, 64), (0, 14), (0.5, 0))], [
        glyph_button("ButtonHome", rect((0, 0), (0.24, 1), (-8, 0)), BACK,
                     call(page, component, "ButtonGoHomeClick"), "GlyphBack"),
        caption_button("ButtonPlay", rect((0.24, 0), (0.76, 1), (-8, 0)), GO,
                       call(page, component, "ButtonPlayClick"), "TextPlay", "PLAY", 26),
        glyph_button("ButtonRank", rect((0.76, 0), (1, 1), (-8, 0)), TAB_ON,
                     call(page, component, "ButtonRankClick"), "GlyphRanking"),
    ])
