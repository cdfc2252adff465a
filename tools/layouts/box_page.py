"""The mystery-box page: content/templates/pages/PageBox.json, and the burst it sets off (BoxBurst.json)."""

from ui import *

PAGE = "MainCamera"

# The five rewards in kind order: name, colour, icon, the lowest and highest amount. The coin package
# pays at least 100 and in hundreds whatever its range. With the shop's price of a chest box (1,500):
# coins average 600 (40 %), keys 2 (20 %, a key stands for about 500 coins), hoverboards 2 (15 %, 300
# each), head starts 1.5 (15 %, 2,000 each), score boosters 1.5 (10 %, 3,000 each), about 1,430 coins a
# box on average.
REWARDS = [
    ("RewardCoins", "#FFC93C", "IconCoin", (200, 1000)),
    ("RewardKeys", "#3A86FF", "IconKey", (1, 3)),
    ("RewardHoverboards", "#4ECDC4", "IconHoverboard", (1, 3)),
    ("RewardHeadStarts", "#FF8A00", "IconHeadStart", (1, 2)),
    ("RewardScoreBoosters", "#3CCB5A", "IconScoreBooster", (1, 2)),
]


def reward(kind, name, colour, mark, amounts):
    return obj(name, [rect((0.5, 0.5), (0.5, 0.5), (150, 150)), image(WHITE, raycastTarget=False),
                      gradient((WHITE, colour)),
                      {"type": "ItemBonusInformation", "indexInfo": kind, "valueItem": list(amounts)}], [
        icon("Mark", rect((0.5, 0.5), (0.5, 0.5), (96, 96)), mark),
    ])


def mystery_box():
    return obj("MysteryBox", [rect((0.5, 0.5), (0.5, 0.5), (170, 150), (0, 40)), {"type": "Animator", "machine": "MysteryBox"}], [
        obj("Body", [rect((0, 0), (1, 0.72)), image(WHITE, raycastTarget=False), gradient(("#C59BFF", "#7A3FE0"))]),
        obj("Lid", [rect((0, 0.68), (1, 1), (16, 0)), image(WHITE, raycastTarget=False), gradient(("#E2C8FF", "#9A63F0"))]),
        obj("Ribbon", [rect((0.5, 0), (0.5, 1), (26, 0)), image(GOLD, raycastTarget=False)]),
        label("Mark", rect((0, 0), (1, 0.68)), "?", 64, color=WHITE),
    ])


def aura():
    return obj("Aura", [rect((0.5, 0.5), (0.5, 0.5), (260, 260), (0, 40)), {"type": "Animator", "machine": "BoxAura"}], [
        obj("Glow", [fill(), image("#FFE07A1F", raycastTarget=False)]),
        obj("Core", [fill(60), image("#FFE07A33", raycastTarget=False)]),
    ])


def page():
    fields = {
        "type": "PageOpenMysteryBox",
        "listItemBonus": ["Templates/" + r[0] for r in REWARDS],
        "containItemBonus": "ContainItemBonus", "mysteryBox": "Templates/MysteryBox",
        "effectExplosion": "@BoxBurst", "effectAura": "Templates/Aura",
        "textKey": "TopBar/Keys/Number", "textCoin": "TopBar/Coins/Number", "textBox": "TopBar/Boxes/Number",
        "textStatus": "TextStatus", "textTitleItem": "TextTitleItem", "textNoteItem": "TextNoteItem",
        "timeCreateItem": 0.5,
    }
    return {"components": page_canvas(20), "children": [
        obj("MainCamera", [fields]),
        obj("Background", [fill(), image(), gradient(("#3B2A6B", "#120E2A")),
                           button(call(PAGE, "PageOpenMysteryBox", "TapScene"))]),
        obj("TopBar", [rect((0, 1), (1, 1), (-20, 54), (0, -10), (0.5, 1))], [
            counter("Coins", rect((0, 0), (0.4, 1), (-8, 0)), "IconCoin"),
            counter("Keys", rect((0.4, 0), (0.7, 1), (-8, 0)), "IconKey"),
            counter("Boxes", rect((0.7, 0), (1, 1), (-8, 0)), "IconMysteryBox"),
        ]),
        obj("ContainItemBonus", [rect((0.5, 0.5), (0.5, 0.5), (150, 150), (0, 40)),
                                 {"type": "Animator", "machine": "BoxReward"}]),
        label("TextTitleItem", rect((0, 0.5), (1, 0.5), (-40, 44), (0, -110)), "", 28, color=GOLD),
        label("TextNoteItem", rect((0, 0.5), (1, 0.5), (-60, 70), (0, -172)), "", 17, bold=False, wrap=True),
        label("TextStatus", rect((0, 0), (1, 0), (-40, 44), (0, 90)), "", 24),
        obj("Templates", [fill()], [mystery_box(), aura()] +
            [reward(k, *r) for k, r in enumerate(REWARDS)], active=False),
    ]}


def burst():
    """Rays that fly out from the middle of the screen when a box opens, over the page."""
    rays = []
    for i, (w, h) in enumerate([(420, 18), (18, 420), (300, 300)]):
        rays.append(obj("Ray%d" % i, [rect((0.5, 0.5), (0.5, 0.5), (w, h), (0, 40)),
                                      image("#FFF3B0AA", raycastTarget=False)]))
    return {"components": page_canvas(21), "children": [
        obj("Rays", [fill(), {"type": "Animator", "machine": "BoxBurst"}], rays)]}


if __name__ == "__main__":
    import sys
    folder = sys.argv[1] if len(sys.argv) > 1 else "content/templates/pages"
    write(folder + "/PageBox.json", """The mystery-box page (its container): the wallet and boxes left, the closed box over its aura, the
reward after a tap, and the hint line; a tap anywhere goes on. The box, the aura and the five rewards
(with their amount ranges) are the templates under "Templates". Written out by tools/layouts/box_page.py,
where the ranges are chosen.""", page())
    write(folder + "/BoxBurst.json", """The burst of an opened mystery box: rays over the box page that grow and fade.
Written out by tools/layouts/box_page.py.""", burst())
