"""The shop page: content/templates/pages/PageShop.json."""

from ui import *

# Consumable rows: code, name, its icon, price. A run of a minute or two banks a few hundred
# to about 1,500 coins, and the prices follow what an item is worth against that:
# - a hoverboard saves one crash: about one short run (300);
# - a chest box pays one mystery-box draw, which comes to about 1,430 coins on average (see the box
#   page's ranges): 1,500 keeps it a gamble that pays off a little less than half the time;
# - a head start flies the first stretch of a run at once, worth a few runs of coins (2,000);
# - a score booster multiplies the score of a whole run, the dearest of the four (3,000).
CONSUMABLES = [
    (2, "Hoverboard", "IconHoverboard", 300),
    (3, "ChestBox", "IconMysteryBox", 1500),
    (4, "HeadStart", "IconHeadStart", 2000),
    (5, "ScoreBooster", "IconScoreBooster", 3000),
]
UPGRADES = [
    (0, "Jetpack", "IconJetpack"),
    (1, "SuperSneaker", "IconSneaker"),
    (2, "Magnet", "IconMagnet"),
    (3, "Multiplier", "IconScoreX2"),
    (4, "Hoverbike", "IconHoverbike"),
    (5, "HoverboardU", "IconHoverboard"),
]
PAGE = "MainCamera"


def top_bar():
    return obj("TopBar", [rect((0, 1), (1, 1), (-20, 54), (0, -10), (0.5, 1))], [
        counter("Coins", rect((0, 0), (0.36, 1), (-8, 0), (0, 0)), "IconCoin"),
        counter("Keys", rect((0.36, 0), (0.62, 1), (-8, 0), (0, 0)), "IconKey"),
        counter("Best", rect((0.62, 0), (1, 1), (-8, 0), (0, 0)), "IconMissionCrown",
                number_parts=[{"type": "EffectUpScore", "myText": "TopBar/Best/Number"}]),
    ])


def tabs(selected):
    """The tab row of one panel: its own tab lit, the other one a button."""
    return page_tabs("PageShopItems", [
        ("TabBuyItem", "TextBuyItemA", "TextBuyItemB", "ButtonBuyItemClick"),
        ("TabUpgrades", "TextUpgradeA", "TextUpgradeB", "ButtonUpgradesClick"),
    ], 0 if selected == "buy" else 1)


def price_tag(price):
    return obj("Price", [rect((0, 0), (1, 0.5), (-8, 0), (0, 2), (0.5, 0))], [
        icon("Coin", rect((0, 0.5), (0, 0.5), (18, 18), (14, 0)), "IconCoin"),
        label("TextCost", rect((0, 0), (1, 1), (-26, 0), (10, 0)), str(price), 18),
    ])


def consumable_row(code, name, mark, price, index):
    path = f"PanelBuyItem/Rows/{name}"
    buy = obj("ButBuy", [rect((1, 0.5), (1, 0.5), (112, 78), (-10, 0), (1, 0.5)), image(), gradient(SPEND),
                         button(call(f"{path}/ButBuy", "ButtonBuyItem", "ButtonClick")),
                         {"type": "ButtonBuyItem", "codeItem": code, "textCost": f"{path}/ButBuy/Price/TextCost",
                          "textNote": f"{path}/TextTotal", "textCoin": "TopBar/Coins/Number",
                          "colorNotCoin": "#E0342B"}], [
        label("TextBuy", rect((0, 0.5), (1, 1), (-8, 0), (0, -2), (0.5, 1)), "BUY", 20),
        price_tag(price),
    ])
    return obj(name, [rect((0, 1), (1, 1), (0, 124), (0, -index * 132), (0.5, 1)), image(CARD),
                      {"type": "BuyItemController", "codeItem": code, "textTotal": f"{path}/TextTotal"}], [
        icon("Mark", rect((0, 0.5), (0, 0.5), (60, 60), (38, 0)), mark),
        label("TextName", rect((0, 1), (1, 1), (-200, 30), (-22, -6), (0.5, 1)), "", 19, align="middleLeft", color=INK),
        label("TextNote", rect((0, 1), (1, 1), (-200, 54), (-22, -36), (0.5, 1)), "", 12, bold=False,
              align="upperLeft", color=MUTED, wrap=True),
        label("TextTotal", rect((0, 0), (1, 0), (-200, 22), (-22, 4), (0.5, 0)), "", 14, bold=False,
              align="middleLeft", color="#2E6FD8"),
        buy,
    ])


def upgrade_row(code, name, mark):
    path = f"PanelUpgrades/Viewport/Content/{name}"
    bar = obj("Bar", [rect((0, 0), (1, 0), (-210, 10), (-27, 10), (0.5, 0)), image("#C9D1E0")], [
        obj("Fill", [fill(), image("#2E6FD8", fillMethod="horizontal", fillAmount=0)]),
    ])
    buy = obj("Right", [rect((1, 0.5), (1, 0.5), (112, 70), (-10, 0), (1, 0.5))], [
        obj("ButBuy", [fill(), image(), gradient(SPEND),
                       button(call(f"{path}/Right/ButBuy", "ButtonUpgradesItem", "ButtonClick")),
                       {"type": "ButtonUpgradesItem", "codeItem": code, "progressBox": f"{path}/Bar",
                        "textCost": f"{path}/Right/ButBuy/Price/TextCost", "textNote": f"{path}/TextError",
                        "textCoin": "TopBar/Coins/Number", "colorError": "#E0342B"}], [
            label("TextBuy", rect((0, 0.5), (1, 1), (-8, 0), (0, -2), (0.5, 1)), "BUY", 18),
            price_tag(500),
        ]),
    ])
    return obj(name, [rect((0, 1), (1, 1), (0, 86)), {"type": "LayoutElement", "preferredHeight": 86}, image(CARD),
                      {"type": "UpgradesController", "codeItem": code, "progressBox": f"{path}/Bar/Fill",
                       "textCost": f"{path}/Right/ButBuy/Price/TextCost", "textNote": f"{path}/TextError",
                       "maxCost": 256000}], [
        icon("Mark", rect((0, 0.5), (0, 0.5), (52, 52), (34, 0)), mark),
        label("TextName", rect((0, 1), (1, 1), (-190, 26), (-17, -6), (0.5, 1)), "", 17, align="middleLeft", color=INK),
        label("TextNote", rect((0, 1), (1, 1), (-210, 30), (-27, -30), (0.5, 1)), "", 11, bold=False,
              align="upperLeft", color=MUTED, wrap=True),
        bar,
        obj("TextError", [rect((0, 0), (1, 0), (-190, 22), (-17, 8), (0.5, 0)),
                          text("", 14, bold=False, align="middleLeft", color="#E0342B")], active=False),
        buy,
    ])


def page():
    buy_rows = [consumable_row(code, name, mark, price, i) for i, (code, name, mark, price) in enumerate(CONSUMABLES)]
    panel_buy = obj("PanelBuyItem", [fill()], [
        tabs("buy"),
        label("TextSingleUse", rect((0, 1), (1, 1), (-30, 30), (0, -132), (0.5, 1)), "", 18, align="middleLeft",
              color=GOLD),
        obj("Rows", [rect((0, 0), (1, 1), (-20, -262), (0, -42))], buy_rows),
    ])
    panel_upgrades = obj("PanelUpgrades", [fill(),
                                           {"type": "ScrollRect", "content": "PanelUpgrades/Viewport/Content",
                                            "viewport": "PanelUpgrades/Viewport", "horizontal": False,
                                            "vertical": True}], [
        tabs("upgrades"),
        obj("Viewport", [rect((0, 0), (1, 1), (-20, -222), (0, -14)), image("#00000000"), {"type": "RectMask2D"}], [
            obj("Content", [rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)),
                            {"type": "VerticalLayoutGroup", "spacing": 8, "childControlWidth": True,
                             "childControlHeight": True, "childForceExpandHeight": False},
                            {"type": "ContentSizeFitter", "verticalFit": "preferredSize"}],
                [upgrade_row(code, name, mark) for code, name, mark in UPGRADES]),
        ]),
    ], active=False)
    labels = {
        "textKey": "TopBar/Keys/Number", "textCoin": "TopBar/Coins/Number", "textHighScore": "TopBar/Best/Number#EffectUpScore",
        "panelBuyItem": "PanelBuyItem", "panelUpgrades": "PanelUpgrades",
        "textBuyItemA": "PanelBuyItem/Tabs/TabBuyItem/TextBuyItemA",
        "textUpgradeB": "PanelBuyItem/Tabs/TabUpgrades/TextUpgradeB",
        "textBuyItemB": "PanelUpgrades/Tabs/TabBuyItem/TextBuyItemB",
        "textUpgradeA": "PanelUpgrades/Tabs/TabUpgrades/TextUpgradeA",
        "textSingleUse": "PanelBuyItem/TextSingleUse", "textPlay": "BottomBar/ButtonPlay/TextPlay",
        "textBuy": [f"PanelBuyItem/Rows/{n}/ButBuy/TextBuy" for _, n, _, _ in CONSUMABLES]
        + [f"PanelUpgrades/Viewport/Content/{n}/Right/ButBuy/TextBuy" for _, n, _ in UPGRADES],
        "listSingleItems": [f"PanelBuyItem/Rows/{n}" for _, n, _, _ in CONSUMABLES],
    }
    fields = {"Hoverboard": "textHoverboard", "ChestBox": "textChestBox", "HeadStart": "textHeadStart",
              "ScoreBooster": "textScoreBooster"}
    for row, field in fields.items():
        labels[field] = f"PanelBuyItem/Rows/{row}/TextName"
        labels[field + "Note"] = f"PanelBuyItem/Rows/{row}/TextNote"
    fields = {"Jetpack": "textJetpack", "SuperSneaker": "textSuperSneaker", "Magnet": "textMagnet",
              "Multiplier": "textMultiplier", "Hoverbike": "textHoverbike", "HoverboardU": "textHoverboardU"}
    for row, field in fields.items():
        labels[field] = f"PanelUpgrades/Viewport/Content/{row}/TextName"
        labels[field + "Note"] = f"PanelUpgrades/Viewport/Content/{row}/TextNote"
    return {"components": page_canvas(20), "children": [
        obj("MainCamera", [dict({"type": "PageShopItems"}, **labels)]),
        background(), top_bar(), panel_buy, panel_upgrades, bottom_bar("PageShopItems"),
    ]}


HEADER = """The shop page (its container): the wallet and best score, a "buy items" tab of four consumables and
an "upgrades" tab of six power-up levels, and the ways out (home, play, leaderboards). Written out by
tools/layouts/shop_page.py, where the prices are chosen and explained."""

if __name__ == "__main__":
    import sys
    write(sys.argv[1] if len(sys.argv) > 1 else "content/templates/pages/PageShop.json", HEADER, page())
