"""The character page: content/templates/pages/PageHero.json."""

from ui import *
from shop_page import top_bar

PAGE = "MainCamera"
HEROES = ["Hero00%d" % i for i in range(1, 8)]
BOARDS = ["Board%03d" % i for i in range(1, 11)]

# The previews stand far below the world, the thumbnails' stages further down, so no camera of the
# track sees them and they see nothing of the track.
PREVIEW_POINT = [0, -1000, 0]
THUMB_HERO_POINT = [0, -2000, 0]
THUMB_BOARD_POINT = [0, -2100, 0]
THUMB_WIDTH, THUMB_HEIGHT, THUMB_GAP, VIEWPORT = 100, 118, 8, 460
# The strip of a thumbnail's frame above its picture that holds the badge.
BADGE_BAND = 24
UI_LAYER_MASK = 1 << 5


def scroll_positions(count):
    """Where the list stands so that entry i is in view, near the middle, without running past an end."""
    step = THUMB_WIDTH + THUMB_GAP
    longest = max(count * step - THUMB_GAP - VIEWPORT, 0)
    return [-min(max(step * i - (VIEWPORT - THUMB_WIDTH) // 2, 0), longest) for i in range(count)]


def tabs(selected):
    return page_tabs("PageConstructHero", [
        ("TabCharacters", "TextCharactersA", "TextCharactersB", "ButtonBuyHeroClick"),
        ("TabHoverboard", "TextHoverboardA", "TextHoverboardB", "ButtonBuySkisClick"),
    ], 0 if selected == "hero" else 1, False)


def thumbnail(name, method, camera_point, camera_angle, field_of_view):
    """The template of one thumbnail button: the badge, the picture its camera films, the camera."""
    path = f"Templates/{name}"
    return obj(name, [rect((0, 0.5), (0, 0.5), (THUMB_WIDTH, THUMB_HEIGHT)),
                      {"type": "LayoutElement", "preferredWidth": THUMB_WIDTH, "preferredHeight": THUMB_HEIGHT},
                      image("#2A3F6B"),
                      button(call(path, "ChangeImageClick", "ButtonClick", method)),
                      {"type": "ChangeImageClick", "colorFontButton": GOLD, "colorOriginButton": "#2A3F6B"}], [
        # The entry's badge (its iconSale), shown by the page for an entry that has one, in a band of
        # the frame above the picture, which would otherwise cover it.
        obj("Badge", [rect((1, 1), (1, 1), (18, 18), (-5, -3), (1, 1)), image("#FFFFFF00", raycastTarget=False)]),
        obj("View", [rect((0, 0), (1, 1), (-10, -(5 + BADGE_BAND)), (0, (5 - BADGE_BAND) / 2)),
                     image(WHITE, raycastTarget=False)]),
        obj("ThumbCamera", [{"type": "Camera", "fieldOfView": field_of_view, "depth": -10,
                             "backgroundColor": "#DCE6F5", "cullingMask": UI_LAYER_MASK,
                             "targetWidth": THUMB_WIDTH - 10, "targetHeight": THUMB_HEIGHT - 5 - BADGE_BAND}],
            position=camera_point, rotation=camera_angle),
    ], active=False)


def tab_panel(kind):
    """One tab: its tab row, badge, description, price button and thumbnail list."""
    panel = "PanelBuyHero" if kind == "hero" else "PanelBuySkis"
    coin_method = "ButtonCoinHeroClick" if kind == "hero" else "ButtonCoinSkisClick"
    list_path = f"{panel}/List"
    return obj(panel, [fill()], [
        tabs(kind),
        obj("IconSale", [rect((1, 1), (1, 1), (32, 32), (-22, -140), (1, 1)), image("#FFFFFF00", raycastTarget=False)]),
        obj("Card", [rect((0, 1), (0, 1), (176, 176), (18, -140), (0, 1)), image("#1B2A4AB3")], [
            label("TextNote", fill(8), "", 14, bold=False, align="upperLeft", wrap=True),
        ]),
        caption_button("ButtonCoin", rect((0.5, 1), (0.5, 1), (260, 58), (0, -482), (0.5, 1)), SPEND,
                       call(PAGE, "PageConstructHero", coin_method), "TextValue", "10000", 24),
        obj("List", [rect((0, 1), (1, 1), (-20, 126), (0, -556), (0.5, 1)), image(PANEL),
                     {"type": "ScrollRect", "content": f"{list_path}/Viewport/Content",
                      "viewport": f"{list_path}/Viewport", "horizontal": True, "vertical": False}], [
            obj("Viewport", [fill(4), image("#00000000"), {"type": "RectMask2D"}], [
                obj("Content", [rect((0, 0), (0, 1), (0, 0), (0, 0), (0, 0.5)),
                                {"type": "HorizontalLayoutGroup", "spacing": THUMB_GAP, "childAlignment": "middleLeft",
                                 "childControlWidth": True, "childControlHeight": True,
                                 "childForceExpandWidth": False, "childForceExpandHeight": False},
                                {"type": "ContentSizeFitter", "horizontalFit": "preferredSize"}]),
            ]),
        ]),
    ], active=kind == "hero")


def page():
    fields = {
        "type": "PageConstructHero",
        "textKey": "TopBar/Keys/Number", "textCoin": "TopBar/Coins/Number", "textHighScore": "TopBar/Best/Number#EffectUpScore",
        "panelBuyHero": "PanelBuyHero", "panelBuySkis": "PanelBuySkis",
        "textValueHero": "PanelBuyHero/ButtonCoin/TextValue", "textValueSkis": "PanelBuySkis/ButtonCoin/TextValue",
        "textNoteHero": "PanelBuyHero/Card/TextNote", "textNoteSkis": "PanelBuySkis/Card/TextNote",
        "contentHero": "PanelBuyHero/List/Viewport/Content", "contentSkis": "PanelBuySkis/List/Viewport/Content",
        "itemTempHero": "Templates/ItemHero", "itemTempSkis": "Templates/ItemSkis",
        "pointShowHero": PREVIEW_POINT, "pointShowSkis": PREVIEW_POINT,
        "pointShowThumHero": THUMB_HERO_POINT, "pointShowThumSkis": THUMB_BOARD_POINT,
        "scaleShowHero": [1, 1, 1], "scaleShowSkis": [1, 1, 1],
        "scaleShowThumHero": [1, 1, 1], "scaleShowThumSkis": [1, 1, 1],
        "stepStageThum": [20, 0, 0], "colorError": "#E0342B",
        "valueScrollHero": scroll_positions(len(HEROES)), "valueScrollSkis": scroll_positions(len(BOARDS)),
        "iconHeroSale": "PanelBuyHero/IconSale", "iconSkisSale": "PanelBuySkis/IconSale",
        "textCharactersA": "PanelBuyHero/Tabs/TabCharacters/TextCharactersA",
        "textHoverboardB": "PanelBuyHero/Tabs/TabHoverboard/TextHoverboardB",
        "textCharactersB": "PanelBuySkis/Tabs/TabCharacters/TextCharactersB",
        "textHoverboardA": "PanelBuySkis/Tabs/TabHoverboard/TextHoverboardA",
        "textPlay": "BottomBar/ButtonPlay/TextPlay",
    }
    # The preview camera looks at the feet from a little above the waist and off to the left, so that the
    # entry stands right of the description card.
    camera = obj("MainCamera", [fields, {"type": "AudioSource"},
                                {"type": "Camera", "fieldOfView": 38, "depth": 5, "backgroundColor": "#DCE6F5",
                                 "targetTexture": "HeroPreview", "targetWidth": 460, "targetHeight": 336}],
                 position=[PREVIEW_POINT[0] - 1.0, PREVIEW_POINT[1] + 1.3, PREVIEW_POINT[2] - 5.6], rotation=[4, 0, 0])
    return {"components": page_canvas(20), "children": [
        camera,
        background(),
        top_bar(),
        obj("Preview", [rect((0, 1), (1, 1), (-20, 342), (0, -130), (0.5, 1)), image(PANEL)], [
            obj("View", [fill(3), image(WHITE, sprite="HeroPreview", raycastTarget=False)]),
        ]),
        tab_panel("hero"),
        tab_panel("skis"),
        bottom_bar("PageConstructHero"),
        obj("Templates", [fill()], [
            thumbnail("ItemHero", "ButtonHeroClick", [0, 1.6, -7], [4, 0, 0], 26),
            thumbnail("ItemSkis", "ButtonSkisClick", [0, 0, -4.6], [0, 0, 0], 34),
        ]),
    ]}


HEADER = """The character page (its container): the wallet and best score, a large preview filmed by the
camera on "MainCamera", and two tabs (characters, hoverboards), each with its row of live thumbnails,
the entry's badge, description and price or state. Written out by tools/layouts/hero_page.py."""

if __name__ == "__main__":
    import sys
    write(sys.argv[1] if len(sys.argv) > 1 else "content/templates/pages/PageHero.json", HEADER, page())
