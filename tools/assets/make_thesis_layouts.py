#!/usr/bin/env python3
"""Writes the layouts of the thesis screens (assets/Resources/UIPrefab/Paper/*.json): the
proposal, the library, the study room and their two confirm dialogs. Run once; the files are
committed."""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Resources", "UIPrefab", "Paper")
PAPER, INK, BROWN, GREEN, RED = "#FBF5E8FF", "#4A3520FF", "#7A4A1EFF", "#519F4BFF", "#CE523DFF"


def node(name, pos=(0, 0), size=(100, 100), comps=(), children=(), active=True, stretch=False):
    n = {"name": name, "rect": {"size": list(size), "pos": list(pos)}, "components": list(comps), "children": list(children)}
    if stretch:
        n["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    if not active:
        n["active"] = False
    return n


def img(color="#FFFFFFFF", sprite=None, ray=False, filled=False):
    c = {"type": "Image", "color": color, "raycastTarget": ray}
    if sprite:
        c["atlas"], c["sprite"] = "Thesis", sprite
    if filled:
        c.update({"imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0})
    return c


def txt(text="", size=30, color=INK, align="MiddleCenter"):
    return {"type": "Text", "text": text, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}


def label(name, text, pos, size=(300, 50), font=30, color=INK, align="MiddleCenter"):
    return node(name, pos, size, [txt(text, font, color, align)])


def button(name, text, pos, size=(240, 80), color=BROWN, font=32, children=(), active=True):
    kids = [label("Label", text, (0, 0), size, font, "#FFFFFFFF")] if text else []
    return node(name, pos, size, [img(color, "btn", True), {"type": "Button"}], kids + list(children), active)


def ball(name, pos, size, prefix, suffix, name_font=24, comps_extra=()):
    """A material's circle: tinted ball, universal mark, grade letter, glow and name."""
    s = size
    return node(name, pos, (s, s), [img("#FFFFFFFF", "ball")] + list(comps_extra), [
        node(prefix["glow"] + suffix, (0, 0), (s * 1.3, s * 1.3), [img("#FFE27AFF", "glow")], active=False),
        node(prefix["high"] + suffix, (s * 0.36, s * 0.36), (s * 0.36, s * 0.36), [img("#FFB400FF", "star")], active=False),
        label(prefix["level"] + suffix, "", (0, 0), (s, s * 0.6), int(s * 0.38), "#FFFFFFFF"),
        label(prefix["name"] + suffix, "", (0, -s * 0.5 - 20), (s + 80, 36), name_font),
    ])


CARD = {"glow": "GoEffct", "high": "GoWanNeng", "level": "TxtLevel", "name": "TxtName"}


def frame(children, size=(1800, 1000), title=""):
    kids = [label("Title", title, (0, size[1] / 2 - 50), (600, 70), 46, BROWN)] if title else []
    return node("Frame", (0, 0), size, [img(PAPER, "panel")], kids + children)


def progress():
    return node("GoAniBg", comps=[img("#000000B0", None, True)], stretch=True, active=False, children=[
        node("Track", (0, 0), (820, 44), [img("#FFFFFF55", "bar")]),
        node("SprFill", (0, 0), (800, 32), [img("#8FD16BFF", "bar", filled=True)]),
        label("TxtFillDesc", "", (0, 70), (600, 60), 40, "#FFFFFFFF"),
    ])


def rules(pages, texts):
    return node("GoRule", comps=[img("#000000C8", None, True), {"type": "Button"}], stretch=True, active=False,
                children=[node(p, (0, 0), (1100, 560), [img(PAPER, "panel")], [
                    label("Page", t, (0, 20), (980, 440), 34, INK, "UpperLeft"),
                    label("Hint", "点击继续", (0, -240), (400, 50), 26, BROWN)]) for p, t in zip(pages, texts)])


def material_list(pos, height, path):
    row = node("Item", (0, 0), (170, 200), [img("#FFFFFFFF", "card", True), {"type": "Button"}], [
        node("GoSel", (0, 0), (178, 208), [img("#FFB400FF", "frame")], active=False),
        node("GoDefault", (0, 22), (110, 110), [img("#FFFFFFFF", "ball")], [
            node("GoEffct", (0, 0), (140, 140), [img("#FFE27AFF", "glow")], active=False),
            node("GoWanNeng", (40, 40), (40, 40), [img("#FFB400FF", "star")], active=False),
            label("TxtLevel", "", (0, 0), (110, 70), 44, "#FFFFFFFF")]),
        label("TxtName", "", (0, -70), (166, 40), 22),
    ], active=False)
    content = node("GoTranSContent", (0, 0), (600, height), [
        {"type": "GridLayoutGroup", "cellSize": [180, 210], "spacing": [12, 12], "constraint": "FixedColumnCount",
         "constraintCount": 3}, {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], [row])
    content["rect"]["pivot"] = [0.5, 1]
    content["rect"]["pos"] = [0, height / 2]
    viewport = node("Viewport", (0, 0), (600, height), [img("#FFFFFF01", None, True), {"type": "RectMask2D"}], [content])
    return node("ListScroll", pos, (600, height), [img("#EFE3CCFF", "panel"), {"type": "ScrollRect", "horizontal": False,
                                                     "content": path + "/Viewport/GoTranSContent", "viewport": path + "/Viewport"}],
                [viewport])


def detail(pos, deletable=True):
    kids = [
        node("GoDefault", (-200, 10), (130, 130), [img("#FFFFFFFF", "ball")], [
            node("GoEffct", (0, 0), (170, 170), [img("#FFE27AFF", "glow")], active=False),
            node("GoWanNeng", (48, 48), (46, 46), [img("#FFB400FF", "star")], active=False),
            label("TxtLevel", "", (0, 0), (130, 80), 50, "#FFFFFFFF")]),
        label("TxtName", "", (-200, -85), (260, 40), 26),
        label("Lv", "等级", (-20, 60), (110, 44), 28, BROWN), label("TxtSLevel", "", (90, 60), (120, 44), 28),
        label("Ty", "类型", (-20, 10), (110, 44), 28, BROWN), label("TxtSType", "", (90, 10), (120, 44), 28),
        label("Cc", "查重率", (-20, -40), (110, 44), 28, BROWN), label("TxtSChaC", "", (90, -40), (120, 44), 28),
    ]
    if deletable:
        kids.append(button("BtnDelSelZl", "删除", (220, -70), (140, 60), RED, 28))
    return node("bottomNode", pos, (600, 230), [img("#EFE3CCFF", "panel")], kids, active=False)


def write(name, tree):
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")


def alert(name, size, font):
    write(name, node(name, comps=[img("#00000088", None, True)], stretch=True, children=[
        node("Frame", (0, 0), size, [img(PAPER, "panel")], [
            label("TxtTaoKe", "", (0, 50), (size[0] - 100, size[1] - 200), font),
            button("BtnSure", "确定", (-160, -size[1] / 2 + 80), (240, 80), GREEN),
            button("BtnAgainMiss", "取消", (160, -size[1] / 2 + 80), (240, 80), RED)])]))


def proposal():
    cards = [node("TiCaiItem%d" % i, (-330 + 330 * (i % 3), 150 - 130 * (i // 3)), (300, 110),
                  [img("#FFFFFFFF", "card", True), {"type": "Button"}, {"type": "PaperTitleItem"}],
                  [node("GoSel", (0, 0), (312, 122), [img("#FFE27AFF", "frame")], active=False),
                   label("TxtTitle", "", (0, 0), (280, 90), 32, "#FFFFFFFF")]) for i in range(9)]

    def slot(add, dele, display, text, pos, word, colour):
        return node(add + "Slot", pos, (300, 110), [], [
            label("Word", word, (0, 75), (300, 40), 26, BROWN),
            button(add, "+", (0, 0), (300, 110), colour, 60),
            node(display, (0, 0), (300, 110), [img(colour, "card")], [
                label(text, "", (0, 0), (280, 90), 32, "#FFFFFFFF"),
                button(dele, "×", (135, 40), (50, 50), RED, 30)], active=False)])

    g1, g2, yl = "#519F4BFF", "#CE523DFF", "#A98F16FF"
    layout1 = node("GoTitle1", (0, 220), (1000, 200), [], [
        slot("BtnAdd1", "BtnDel1", "GoLunTitle1", "TxtDesc1", (-340, 0), "题目一", g1),
        label("He", "和", (-170, 0), (50, 50), 36), slot("BtnAdd2", "BtnDel3", "GoLunLiZi1", "TxtDesc3", (0, 0), "题目二", g1),
        label("Yi", "以", (170, 0), (50, 50), 36), slot("BtnAdd3", "BtnDel2", "GoLunDesc1", "TxtDesc2", (340, 0), "例子", g2)])
    layout2 = node("GoTitle2", (0, 220), (1000, 200), [], [
        slot("BtnAddT1", "BtnDel4", "GoLunTitle2", "TxtDesc4", (-340, 0), "主题", yl),
        label("Yi", "以", (-170, 0), (50, 50), 36), slot("BtnAddT2", "BtnDel6", "GoLunLiZi2", "TxtDesc6", (0, 0), "例子", g2),
        label("Lun", "论", (170, 0), (50, 50), 36), slot("BtnAddT3", "BtnDel5", "GoLunDesc2", "TxtDesc5", (340, 0), "论题", g1)], active=False)
    totals = node("Totals", (640, 60), (440, 760), [img("#EFE3CCFF", "panel")], [
        label("H", "论文要求", (0, 330), (300, 50), 34, BROWN),
        label("A", "论点", (-110, 250), (140, 44), 28, BROWN), label("TxtLWenLD", "500", (80, 250), (200, 44), 30),
        label("B", "论据", (-110, 195), (140, 44), 28, BROWN), label("TxtLWenLJ", "500", (80, 195), (200, 44), 30),
        label("C", "论证", (-110, 140), (140, 44), 28, BROWN), label("TxtLWenLZ", "500", (80, 140), (200, 44), 30),
        label("D", "查重率", (-110, 85), (140, 44), 28, BROWN), label("TxtLWenChaC", "", (80, 85), (220, 44), 28),
        label("E", "难度", (-110, 30), (140, 44), 28, BROWN), label("TxtLWenPJ", "", (80, 30), (200, 44), 34, RED),
        node("ScorLZXQ", (0, -160), (400, 300), [img("#FFFFFF80", "panel", True), {"type": "ScrollRect", "horizontal": False,
                                                   "content": "Frame/Totals/ScorLZXQ/Content", "viewport": "Frame/Totals/ScorLZXQ"}, {"type": "RectMask2D"}], [
            node("Content", (0, 0), (400, 300), [], [label("TxtLWenDesc", "", (0, 0), (380, 290), 28, INK, "UpperLeft")])]),
        button("BtnKaiTDone", "完成开题", (0, -345), (300, 80), GREEN)])
    chosen = node("Chosen", (-640, 60), (440, 760), [img("#EFE3CCFF", "panel")], [
        label("H", "题目详情", (0, 330), (300, 50), 34, BROWN),
        label("TxtTitleD", "", (0, 250), (400, 60), 36),
        label("A", "学院", (-110, 180), (140, 44), 28, BROWN), label("TxtYuanXi", "", (80, 180), (220, 44), 28),
        label("B", "查重率", (-110, 125), (140, 44), 28, BROWN), label("TxtChaC", "", (80, 125), (220, 44), 28),
        label("TxtTitleDesc", "", (0, -40), (380, 260), 28, INK, "UpperLeft"),
        button("BtnFresh", "换一批", (-100, -280), (180, 70), BROWN, 28, [
            label("TxtLeafCount", "3", (110, 30), (50, 40), 26, RED)]),
        button("BtnDisFressh", "换一批", (-100, -280), (180, 70), "#9A9A9AFF", 28, active=False),
        button("BtnVideo", "看视频换", (100, -280), (180, 70), "#D08A2AFF", 28)])
    middle = node("Middle", (0, 60), (1040, 760), [], [
        button("BtnLeft", "格式一", (-150, 370), (220, 70), BROWN, 30, [node("GoLeftSel", (0, -45), (200, 8), [img(RED, "bar")])]),
        button("BtnRight", "格式二", (150, 370), (220, 70), BROWN, 30, [node("GoRightSel", (0, -45), (200, 8), [img(RED, "bar")], active=False)]),
        layout1, layout2,
        node("TiCai", (0, -160), (1000, 400), [], cards)])
    write("PanelLunWenKaiTi", node("PanelLunWenKaiTi", comps=[img("#00000066", None, True)], stretch=True, children=[
        frame([chosen, middle, totals, button("BtnRule", "规则", (800, 440), (140, 70), BROWN, 28)], title="论文开题"),
        rules(["GoStepOne", "GoStepTwo", "GoStepThree"], [
            "1. 从九张题目卡中选择题目，放入论文题目的格子里。\n2. 格子只接受相同颜色的题目卡。",
            "3. 两种格式任选其一：\n格式一：题目一和题目二--以例子为例\n格式二：主题--以例子为例,论论题",
            "4. 题目会提高论点、论据、论证的要求和查重率上限。\n5. 每个角色有三次免费换一批的机会。"])]))


def library():
    cards = []
    for n in (1, 2, 3):
        s = str(n)
        cards.append(node("Slot" + s, (-330 + 330 * (n - 1), 150), (280, 300), [img("#EFE3CCFF", "card")], [
            node("GoLineSpine" + s, (0, 0), (260, 12), [img("#FFE27AFF", "bar")], active=False),
            node("LineItem" + s, (0, 0), (260, 280), [img("#FFFFFFFF", "card", True), {"type": "Button"}], [
                node("GoSelItem" + s, (0, 0), (272, 292), [img("#FFB400FF", "frame")], active=False),
                node("GoDefault" + s, (0, 30), (150, 150), [img("#FFFFFFFF", "ball")], [
                    node("GoEffct" + s, (0, 0), (190, 190), [img("#FFE27AFF", "glow")], active=False),
                    node("GoWanNeng" + s, (55, 55), (50, 50), [img("#FFB400FF", "star")], active=False),
                    label("TxtLevel" + s, "", (0, 0), (150, 90), 60, "#FFFFFFFF")]),
                label("TxtName" + s, "", (0, -95), (250, 44), 28)], active=False)]))
    right = node("Search", (330, 40), (1100, 800), [], cards + [
        label("L", "剩余查阅次数", (-120, 360), (260, 50), 30, BROWN), label("TxtLingPai", "3", (40, 360), (80, 50), 36, RED),
        button("BtnChaYue", "查阅资料", (-330, -120), (260, 90), BROWN),
        button("BtnJZCha", "精准查阅", (0, -120), (260, 90), "#D08A2AFF"),
        button("BtnGetZiLiao", "获取资料", (330, -120), (260, 90), GREEN),
        label("Tip", "查阅三次后，可以在自习室整理和写作。", (0, -240), (900, 50), 28, BROWN)])
    left = node("Store", (-570, 0), (620, 900), [], [
        label("L", "我的资料", (-120, 400), (200, 50), 32, BROWN), label("TxtPaper", "0/10", (120, 400), (200, 50), 32),
        material_list((0, 80), 560, "Frame/Store/ListScroll"), detail((0, -330))])
    write("PanelLibiary", node("PanelLibiary", comps=[img("#00000066", None, True)], stretch=True, children=[
        frame([left, right, button("BtnRule", "规则", (620, 440), (140, 70), BROWN, 28),
               button("BtnClose", "离开", (800, 440), (140, 70), RED, 28)], title="图书馆"),
        progress(),
        rules(["GoStepOne", "GoStepTwo", "GoStepThree"], [
            "1. 每次来图书馆可以查阅三次，每次查到三份资料。",
            "2. 精准查阅可以查到更高级的资料。\n3. 获取资料后，资料会放进我的资料。",
            "4. 我的资料有上限，记忆越好，能存放的资料越多。"])]))


WRITE_ROWS = [("论点", "LJ", 3, 240), ("论据", "LD", 4, 60), ("论证", "LZ", 3, -120)]


def study_room():
    merge = []
    for n in (1, 2, 3):
        s = str(n)
        merge.append(node("Merge" + s, (-350 + 350 * (n - 1), 160), (220, 220), [], [
            button("BtnAdd" + s, "+", (0, 0), (200, 200), "#C9B48FFF", 80),
            ball("Circle" + s, (0, 0), 170, {"glow": "GoEffct", "high": "GoHigh", "level": "TxtLevel", "name": "TxtName"}, s),
            button("BtnDel" + s, "×", (95, 95), (56, 56), RED, 32)]))
        merge[-1]["children"][1]["active"] = False
    organise = node("GoZiLiao", (330, -60), (1100, 800), [], merge + [
        label("Tip", "放入三份资料，整理成一份更高级的资料", (0, 330), (900, 50), 30, BROWN),
        button("BtnZlZl", "整理", (0, -80), (300, 90), GREEN),
        node("GoAward", (0, -260), (220, 220), [img("#FFF2C0FF", "card", True), {"type": "Button"}], [
            node("GoAwardDefault", (0, 10), (150, 150), [img("#FFFFFFFF", "ball")], [
                node("GoAwardEffct", (0, 0), (190, 190), [img("#FFE27AFF", "glow")], active=False),
                node("GoAwardWanNeng", (55, 55), (50, 50), [img("#FFB400FF", "star")], active=False),
                label("TxtAwardLevel", "", (0, 0), (150, 90), 60, "#FFFFFFFF")]),
            label("TxtAwardName", "", (0, -95), (220, 40), 26), label("Get", "点击收取", (0, 125), (200, 36), 24, RED)],
             active=False)])
    rows = []
    for word, kind, count, y in WRITE_ROWS:
        rows.append(label("Row" + kind, word, (-480, y), (120, 50), 34, BROWN))
        for i in range(1, count + 1):
            x = -200 * (count - 1) / 2 + 200 * (i - 1) + 40
            s = str(i)
            slot = node("Slot" + kind + s, (x, y), (160, 160), [], [
                button("Btn" + kind + "Add" + s, "+", (0, 0), (150, 150), "#C9B48FFF", 70),
                ball("Circle" + kind + s, (0, 0), 120, {"glow": "Go" + kind + "Effct", "high": "Go" + kind + "High",
                                                         "level": "Txt" + kind + "Level", "name": "Txt" + kind + "Name"}, s, 22),
                button("Btn" + kind + "Del" + s, "×", (70, 70), (46, 46), RED, 28)])
            slot["children"][1]["active"] = False
            rows.append(slot)
    bars = []
    for i, (title, fill, text, colour) in enumerate([("完成度", "SprFillPro", "TxtPro", "#8FD16BFF"),
                                                    ("查重率", "SprCCFillPro", "TxtCCPro", "#E07B5AFF"),
                                                    ("论点充盈", "SprCYFillPro", "TxtCYPro", "#6FA8DCFF"),
                                                    ("论据完善", "SprWSFillPro", "TxtWSPro", "#F1B24AFF"),
                                                    ("论证信服", "SprXFFillPro", "TxtXFPro", "#B48AD8FF")]):
        x, y = (-270 if i % 2 == 0 else 270), -250 - 60 * (i // 2)
        bars.append(node("Bar" + str(i), (x, y), (520, 50), [], [
            label("L", title, (-190, 0), (140, 40), 26, BROWN),
            node("Track", (50, 0), (320, 26), [img("#D8CBB0FF", "bar")]),
            node(fill, (50, 0), (320, 26), [img(colour, "bar", filled=True)]),
            label(text, "", (200, 0), (150, 40), 24, INK, "MiddleRight")]))
    writing = node("GoLunWen", (330, -60), (1100, 800), [], rows + bars, active=False)
    left = node("Store", (-570, 0), (620, 900), [], [
        label("L", "我的资料", (-120, 400), (200, 50), 32, BROWN), label("TxtPaper", "0/10", (120, 400), (200, 50), 32),
        material_list((0, 80), 560, "Frame/Store/ListScroll"), detail((0, -330))])
    tabs = [button("BtnLeft", "整理资料", (-70, 430), (240, 76), BROWN, 30, [node("GoLeftSel", (0, -46), (220, 8), [img(RED, "bar")])]),
            button("BtnRight", "论文写作", (200, 430), (240, 76), BROWN, 30, [node("GoRightSel", (0, -46), (220, 8), [img(RED, "bar")], active=False)]),
            label("L", "行动次数", (450, 430), (180, 50), 30, BROWN), label("TxtLingPai", "3", (570, 430), (60, 50), 36, RED)]
    write("PanelZiXiRoom", node("PanelZiXiRoom", comps=[img("#00000066", None, True)], stretch=True, children=[
        frame([left, organise, writing] + tabs + [button("BtnRule", "规则", (690, 430), (120, 66), BROWN, 28),
                                                  button("BtnClose", "离开", (830, 430), (120, 66), RED, 28)], size=(1840, 1040)),
        progress(),
        rules(["GoStepOne", "GoStepTwo", "GoStepThree", "GoStepFour", "GoStepFive"], [
            "1. 自习室里有你从图书馆获取的资料。\n2. 每次来自习室有三次行动机会。",
            "3. 整理和写作都会用掉一次行动机会。",
            "4. 资料分为论点、论据、论证三类，等级从E到S。",
            "5. 整理：放入三份资料，整理成一份新的资料，三份同级的资料更容易升级。",
            "6. 写作：把资料写进论文的十个段落，查重率不能超过资料的上限。"])]))


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    proposal()
    library()
    study_room()
    alert("PanelLunSmallAlert", (860, 460), 34)
    alert("PanelLunBiglAlert", (1300, 560), 38)
