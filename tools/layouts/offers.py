"""The menu's mission and challenge dialogs and the run's progress panels (content/templates/pages/
MenuOffers.json), the mission tokens (MissionTokens.json) and the challenge letters A to Z
(ChallengeLetters.json)."""

from ui import *

ROOT_PATH = ""
# Mission items in the order of their index in a mission record: icon name, the token's colour, and its
# shape (boxes of (position, scale, colour)).
TOKENS = [
    ("IconMissionStar", "#FFD84A", [((0, 0, 0), (0.9, 0.9, 0.25)), ((0, 0, 0), (0.25, 1.3, 0.25)), ((0, 0, 0), (1.3, 0.25, 0.25))]),
    ("IconMissionGem", "#4ECDC4", [((0, 0, 0), (0.8, 0.8, 0.8)), ((0, 0.55, 0), (0.5, 0.3, 0.5))]),
    ("IconMissionBolt", "#FF8A00", [((0.15, 0.3, 0), (0.3, 0.7, 0.25)), ((-0.15, -0.3, 0), (0.3, 0.7, 0.25)), ((0, 0, 0), (0.6, 0.2, 0.25))]),
    ("IconMissionCrown", "#B36BFF", [((0, -0.2, 0), (1.0, 0.4, 0.3)), ((-0.35, 0.2, 0), (0.2, 0.45, 0.3)), ((0, 0.25, 0), (0.2, 0.55, 0.3)), ((0.35, 0.2, 0), (0.2, 0.45, 0.3))]),
    ("IconMissionHeart", "#FF5A7A", [((-0.22, 0.15, 0), (0.5, 0.5, 0.3)), ((0.22, 0.15, 0), (0.5, 0.5, 0.3)), ((0, -0.2, 0), (0.5, 0.5, 0.3))]),
]
# Reward icons by reward kind: coins, keys, hoverboards, head starts, score boosters (the session's
# listIconBonus names the same).
REWARD_ICONS = ["IconCoin", "IconKey", "IconHoverboard", "IconHeadStart", "IconScoreBooster"]

# Capitals on a grid of 5 x 7 cells, top row first: each letter is built of one cube per filled cell.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01111", "10000", "10000", "10011", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "J": ["00111", "00001", "00001", "00001", "10001", "10001", "01110"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
}
CELL = 0.22
LETTER_COLOUR = "#FF5A3C"


def letter(value):
    cubes = []
    for row, line in enumerate(FONT[value]):
        for column, cell in enumerate(line):
            if cell == "1":
                cubes.append(obj("C%d%d" % (row, column),
                                 [{"type": "MeshRenderer", "color": LETTER_COLOUR}],
                                 position=[(column - 2) * CELL, (3 - row) * CELL + 0.8, 0], scale=[CELL, CELL, CELL * 1.4]))
    return obj(value, [], cubes)


def token(index, colour, boxes):
    return obj("Token%d" % index, [], [
        obj("Part%d" % i, [{"type": "MeshRenderer", "color": colour}], position=[p[0], p[1] + 0.8, p[2]], scale=list(s))
        for i, (p, s) in enumerate(boxes)])


def controller(name, component, fields):
    """The controller of a dialog; it sits on the canvas, which stays on while the dialog closes, so that
    its fetch goes on."""
    path = name
    box = f"{path}/Box"
    return dict({"type": component, "messageBox": path, "parentContent": f"{box}/Content",
                   "imageButApplyCancel": f"{box}/ButtonApplyCancel", "colorApply": "#3CCB5A", "colorCancel": "#E0472B",
                   "textTitle": f"{box}/TitleBar/TextTitle", "textInfo": f"{box}/TextInfo", "textNote": f"{box}/TextNote",
                   "textNoContent": f"{box}/TextNoContent", "textApplyCancel": f"{box}/ButtonApplyCancel/TextApplyCancel"},
                  **fields)


def dialog(name, component, content):
    """A menu dialog over a dimmed menu: title bar, the offer, a note, the apply/cancel button, close."""
    path = name
    box = f"{path}/Box"
    return obj(name, [fill(), image("#00000099"), {"type": "Animator", "machine": "Dialog"}, dialog_canvas()], [
        obj("Box", [rect((0.5, 0.5), (0.5, 0.5), (380, 450)), image(CARD)], [
            obj("TitleBar", [rect((0, 1), (1, 1), (0, 54), (0, 0), (0.5, 1)), image("#2E6FD8")], [
                label("TextTitle", fill(10), "", 26),
            ]),
            label("TextInfo", rect((0, 1), (1, 1), (-30, 50), (0, -62), (0.5, 1)), "", 18, bold=False, color=INK, wrap=True),
            obj("Content", [rect((0, 1), (1, 1), (-30, 130), (0, -118), (0.5, 1)), image("#E4E9F2")], content),
            label("TextNoContent", rect((0, 1), (1, 1), (-30, 130), (0, -118), (0.5, 1)), "", 20, color=MUTED, wrap=True),
            label("TextNote", rect((0, 0), (1, 0), (-30, 76), (0, 84), (0.5, 0)), "", 13, bold=False, color=MUTED, wrap=True),
            obj("ButtonApplyCancel", [rect((0.5, 0), (0.5, 0), (220, 56), (0, 20), (0.5, 0)), image("#3CCB5A"),
                                      button(call(ROOT_PATH, component, "ButtonApplyCancelClick"))], [
                label("TextApplyCancel", fill(8), "", 22),
            ]),
            glyph_button("ButtonClose", rect((1, 1), (1, 1), (44, 44), (-5, -5), (1, 1)), BACK,
                         call(ROOT_PATH, component, "ButtonCloseClick"), "GlyphClose", 22),
        ]),
    ], active=False)


def mission_content(box):
    return [
        icon("IconRequire", rect((0, 0.5), (0, 0.5), (70, 70), (56, 8)), TOKENS[0][0]),
        label("NumRequire", rect((0, 0.5), (0, 0.5), (90, 36), (56, -46)), "x0", 24, color=INK),
        label("Arrow", rect((0.5, 0.5), (0.5, 0.5), (60, 60), (0, 0)), "\u2192", 40, color=MUTED),
        icon("IconResult", rect((1, 0.5), (1, 0.5), (70, 70), (-56, 8)), REWARD_ICONS[0]),
        label("NumResult", rect((1, 0.5), (1, 0.5), (90, 36), (-56, -46)), "x0", 24, color=INK),
    ]


def hud_panels():
    return [
        obj("PanelMissions", [rect((0, 1), (0, 1), (150, 46), (10, -150), (0, 1)), image(PANEL)], [
            icon("IconMissions", rect((0, 0.5), (0, 0.5), (34, 34), (24, 0)), TOKENS[0][0]),
            obj("TextMissions", [rect((0, 0), (1, 1), (-50, 0), (22, 0))], [
                label("TextMissions", fill(), "0/0", 22, color=GOLD),
            ]),
        ], active=False),
        # The word stands in the top band, under the coins and left of the rival's panel, above the horizon.
        obj("PanelChallenge", [rect((0, 1), (0, 1), (250, 50), (10, -70), (0, 1)), image(PANEL)], [
            obj("Content", [fill(6), {"type": "HorizontalLayoutGroup", "spacing": 2, "childAlignment": "middleCenter",
                                      "childControlWidth": True, "childControlHeight": True,
                                      "childForceExpandWidth": False, "childForceExpandHeight": False}], [
                obj("Text", [rect((0, 0.5), (0, 0.5), (26, 40)), {"type": "LayoutElement", "preferredWidth": 26,
                                                                   "preferredHeight": 40},
                             text("A", 30, color="#8A97B0")]),
            ]),
        ], active=False),
        obj("PanelBonus", [rect((0.5, 0.5), (0.5, 0.5), (260, 150), (0, 120)), image(PANEL),
                           {"type": "Animator", "machine": "RewardPopup"}], [
            label("Title", rect((0, 1), (1, 1), (-16, 34), (0, -6), (0.5, 1)), "", 20, color=GOLD),
            icon("Icon", rect((0.5, 0.5), (0.5, 0.5), (64, 64), (-50, -10)), REWARD_ICONS[0]),
            label("Amount", rect((0.5, 0.5), (0.5, 0.5), (110, 50), (50, -10)), "x0", 30),
        ], active=False),
    ]


def menu_offers():
    mission_box = "MissionsBox/Box/Content"
    challenge_box = "ChallengeBox/Box/Content"
    return {"components": page_canvas(8) + [
        controller("MissionsBox", "MissionsController",
                   {"iconRequire": f"{mission_box}/IconRequire", "iconResult": f"{mission_box}/IconResult",
                    "numRequire": f"{mission_box}/NumRequire", "numResult": f"{mission_box}/NumResult"}),
        controller("ChallengeBox", "ChallengeController", {"textValueText": f"{challenge_box}/TextValueText"}),
    ], "children": [
        dialog("MissionsBox", "MissionsController", mission_content(mission_box)),
        dialog("ChallengeBox", "ChallengeController",
               [label("TextValueText", fill(8), "", 40, color="#002846")]),
    ] + hud_panels()}


if __name__ == "__main__":
    import sys
    folder = sys.argv[1] if len(sys.argv) > 1 else "content/templates/pages"
    write(folder + "/MenuOffers.json", """The menu's mission and challenge dialogs, and the run's progress panels (the mission count, the
challenge word with its letters lit as they are collected, the reward pop-up), on a canvas of their own
over the main page. Written out by tools/layouts/offers.py.""", menu_offers())
    write(folder + "/MissionTokens.json", """The mission tokens on the track, by mission item (Token0 to Token4): a star, a gem, a bolt, a crown
and a heart. Written out by tools/layouts/offers.py.""",
          {"components": [], "children": [token(i, t[1], t[2]) for i, t in enumerate(TOKENS)]})
    write(folder + "/ChallengeLetters.json", """The challenge letters on the track, A to Z, each built of cubes on a grid of 5 x 7. Written out by
tools/layouts/offers.py.""", {"components": [], "children": [letter(v) for v in sorted(FONT)]})
