#!/usr/bin/env python3
"""Writes the layouts of the bank, the one-item shops, the online shop, the city map and
take-away food (Resources/UIPrefab/). Positions are in the 1920x1080 reference space around the
centre. Run once; the files are committed."""
import json
import os

HERE = os.path.dirname(__file__)
OUT = os.path.join(HERE, "..", "..", "assets", "Resources", "UIPrefab")

BROWN, DARK, CREAM, PAPER = "#7A4A1EFF", "#4A3520FF", "#FFF6E5FF", "#FBE7C6FF"
GREEN, RED, GREY, WHITE = "#2E8B3EFF", "#C0502AFF", "#8A7050FF", "#FFFFFFFF"


def node(name, size=None, pos=(0, 0), comps=(), children=(), active=True, stretch=False):
    n = {"name": name}
    if not active:
        n["active"] = False
    if stretch:
        n["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    elif size:
        n["rect"] = {"size": list(size), "pos": list(pos)}
    if comps:
        n["components"] = list(comps)
    if children:
        n["children"] = list(children)
    return n


def img(color, raycast=False, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    c.update(extra)
    return c


def raw(texture, raycast=False):
    return {"type": "RawImage", "texture": texture, "raycastTarget": raycast}


def txt(text, size, color=DARK, align="MiddleCenter", **extra):
    c = {"type": "Text", "text": text, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    c.update(extra)
    return c


def label(name, text, size, pos, font, color=DARK, align="MiddleCenter", **extra):
    return node(name, size, pos, [txt(text, font, color, align, **extra)])


def button(name, text, size, pos, color="#E89A3CFF", font=34, ink=WHITE, children=(), active=True):
    kids = [label("Label", text, size, (0, 0), font, ink)] if text else []
    return node(name, size, pos, [img(color, True), {"type": "Button"}], kids + list(children), active)


def panel(name, children, dim="#00000099"):
    return node(name, comps=[img(dim, True)], children=children, stretch=True)


def write(layout):
    with open(os.path.join(OUT, layout["name"] + ".json"), "w", encoding="utf-8") as f:
        json.dump(layout, f, ensure_ascii=False, indent=1)
        f.write("\n")


def bank():
    keys = []
    for i, d in enumerate([1, 2, 3, 4, 5, 6, 7, 8, 9]):
        keys.append(button("BtnNum%d" % d, str(d), (150, 110), (-170 + (i % 3) * 170, 195 - (i // 3) * 130),
                           "#FFFFFFFF", 48, DARK))
    keys.append(button("BtnNum0", "0", (150, 110), (0, -195), "#FFFFFFFF", 48, DARK))
    terms = []
    for i, months in enumerate(["6个月", "12个月", "24个月"]):
        x = -220 + i * 220
        look = "GoMon1Sel" if i == 0 else "GoMon%d" % (i + 1)
        terms.append(button("BtnMon%d" % (i + 1), months, (190, 90), (x, 0), "#F3D9B1FF", 32, BROWN))
        terms.append(node(look, (190, 90), (x, 0), [img("#E89A3CFF")], [label("Label", months, (190, 90), (0, 0), 32, WHITE)]))
        terms.append(node("GoDis%d" % (i + 1), (190, 90), (x, 0), [img("#9E9E9ECC", True)],
                          [label("Label", "暂停办理", (190, 90), (0, 0), 28, WHITE)], active=False))
    frame = node("Frame", (1560, 900), (0, -20), [img(CREAM)], [
        label("Title", "大学城银行", (600, 80), (0, 390), 48, BROWN),
        button("BtnSave", "存款", (240, 90), (-560, 280), "#F3D9B1FF", 38, BROWN,
               [node("GoSaveSel", (240, 10), (0, -50), [img("#E89A3CFF")])]),
        button("BtnDaiK", "贷款", (240, 90), (-300, 280), "#F3D9B1FF", 38, BROWN,
               [node("GoDaiSel", (240, 10), (0, -50), [img("#E89A3CFF")])]),
        node("GoCun", (820, 200), (-330, 60), [img(PAPER)], [
            label("Tip", "存款按回合计算复利，随存随取", (780, 60), (0, 60), 30, GREY)]),
        node("GoDaiBg", (820, 200), (-330, 60), [img(PAPER)], [
            label("Tip", "选择贷款期限，每3个月还款一次", (780, 60), (0, 60), 30, GREY),
            node("Terms", (820, 100), (0, -30), children=terms)]),
        label("TxtLiLvTip", "年利率:", (220, 60), (-620, 190), 34, DARK, "MiddleLeft"),
        label("TxtLiLv", "0%", (260, 60), (-420, 190), 34, RED, "MiddleLeft"),
        label("TxtSaveMoney", "当前存款:0", (700, 70), (-390, -110), 40, BROWN, "MiddleLeft"),
        node("InputBox", (700, 100), (-390, -210), [img("#FFFFFFFF")], [
            label("Hint", "金额", (120, 100), (-280, 0), 30, GREY),
            label("TxtInputMoney", "0", (520, 100), (60, 0), 48, DARK, "MiddleRight")]),
        button("BtnCunKuan", "存款", (300, 100), (-560, -340), GREEN),
        button("BtnQuKuan", "取款", (300, 100), (-220, -340), "#3C7DBFFF"),
        button("BtnDaiKuan", "贷款", (300, 100), (-560, -340), GREEN),
        button("BtnDaiKuanFree", "看视频免息贷款", (300, 100), (-220, -340), "#C0502AFF", 30),
        node("Keypad", (560, 700), (420, -40), [img(PAPER)], [
            node("NumList", (560, 560), (0, 60), children=keys),
            button("BtnClear", "清空", (150, 110), (-170, -255), "#B0A090FF", 34),
            button("BtnDel", "删除", (150, 110), (170, -255), "#B0A090FF", 34)]),
        button("BtnClose", "关闭", (160, 80), (680, 390), "#B0A090FF", 32),
    ])
    write(panel("PanelBank", [node("bg", comps=[raw("MainBg/bg_bank")], stretch=True), frame], "#000000FF"))


def shop(name, texture, name_widget, slots, extra=()):
    items = []
    per_row = 5
    for i in range(slots):
        row, col = divmod(i, per_row)
        x = -560 + col * 280
        y = (120 if slots > per_row else 40) - row * 300
        items.append(node("Item%d" % i, (240, 280), (x, y), [img("#FFFFFFE6")], [
            node("GoSelect", (252, 292), (0, 0), [img("#FFB74DFF")], active=False),
            node("Face", (232, 272), (0, 0), [img("#FFFFFFFF")]),
            node("BtnItem", (96, 96), (0, 50), [img(WHITE, True), {"type": "Button"}]),
            label("TxtName", "", (220, 40), (0, -20), 26),
            node("GoDone", (180, 70), (0, -90), [img("#9E9E9EFF")], [label("Label", "已售", (180, 70), (0, 0), 32, WHITE)]),
            button("BtnBuy", "购买", (180, 70), (0, -90), GREEN, 32)]))
    children = [
        node("mask", comps=[raw(texture, True), {"type": "Button"}], stretch=True),
        node("chatbg", (760, 150), (-520, 400), [img("#FFFFFFEE")], [
            node("Clerk", (110, 110), (-300, 0), [img("#F2B166FF")], [label("Label", "店员", (110, 110), (0, 0), 30, WHITE)]),
            label("TxtChat", "", (560, 120), (60, 0), 34, DARK, "MiddleLeft")]),
        node("Board", (560, 170), (560, 400), [img("#7A4A1EEE")], [
            label(name_widget, "", (520, 70), (0, 40), 48, WHITE),
            label("TxtTime1", "", (520, 40), (0, -20), 26, "#F3D9B1FF"),
            label("TxtTime2", "", (520, 40), (0, -60), 26, "#F3D9B1FF")]),
        node("ItemList", (1500, 640), (0, 0), children=items),
        node("Info", (1500, 130), (0, -440), [img("#FFF6E5EE")], [
            label("TxtName", "", (380, 60), (-520, 0), 36, BROWN, "MiddleLeft"),
            label("TxtPrice", "", (260, 60), (-200, 0), 34, RED, "MiddleLeft"),
            label("TxtAttr", "", (800, 60), (330, 0), 30, DARK, "MiddleLeft")]),
        button("BtnClose", "离开", (180, 80), (820, -440), "#B0A090FF", 32),
    ]
    write(panel(name, children + list(extra), "#000000FF"))


def online():
    row = node("ItemBg", (840, 170), (0, 0), [img("#FFFFFFFF")], [
        node("SprIcon", (96, 96), (-350, 0), [img(WHITE)]),
        label("TxtItemName", "", (300, 50), (-120, 50), 34, BROWN, "MiddleLeft"),
        label("TxtDesc", "", (420, 40), (-60, 5), 24, GREY, "MiddleLeft"),
        label("TxtAtrr", "", (420, 40), (-60, -40), 24, DARK, "MiddleLeft"),
        label("TxtPrice", "", (120, 50), (230, 50), 34, RED),
        button("BtnReduce", "-", (70, 70), (190, -30), "#B0A090FF", 44),
        label("TxtCount", "0", (80, 70), (270, -30), 36),
        button("BtnAdd", "+", (70, 70), (350, -30), "#E89A3CFF", 44)], active=False)
    content = node("TransContent", (1720, 760), (0, 20), [
        {"type": "GridLayoutGroup", "cellSize": [840, 170], "spacing": [30, 24], "constraint": "FixedColumnCount",
         "constraintCount": 2}])
    write(panel("PanelOnLine", [
        node("bg", comps=[img("#F4EBDCFF")], stretch=True),
        node("TopBar", (1920, 110), (0, 485), [img("#E89A3CFF")], [
            label("TxtTitle", "", (400, 90), (0, 0), 50, WHITE)]),
        content, row,
        node("Bottom", (1920, 120), (0, -480), [img("#FFFFFFFF")], [
            label("Total", "合计:", (160, 80), (-560, 0), 38, DARK),
            label("TxtCoin", "0", (300, 80), (-340, 0), 44, RED, "MiddleLeft"),
            button("BtnAddCoin", "+", (70, 70), (-140, 0), "#F2B166FF", 40),
            button("BtnClear", "清空", (220, 90), (420, 0), "#B0A090FF"),
            button("BtnSure", "购买", (260, 90), (700, 0), GREEN)]),
        button("BtnClose", "关闭", (160, 80), (850, 485), "#B0A090FF", 32),
    ], "#000000FF"))


def bigmap():
    places = [("BtnSchool", "学校", "school", (-760, -300)), ("BtnBook", "书店", "book", (-500, 250)),
              ("BtnMaXiTuan", "马戏团", "circus", (-200, 330)), ("BtnGongYuan", "公园", "park", (-620, 60)),
              ("BtnBank", "银行", "bank", (100, 250)), ("BtnDanGao", "蛋糕店", "cake", (380, 330)),
              ("BtnWenHua", "文化馆", "culture", (-300, 80)), ("BtnClub", "俱乐部", "club", (40, 40)),
              ("BtnBus", "公交站", "bus", (-420, -160)), ("BtnKtv", "KTV", "ktv", (360, 60)),
              ("BtnHospital", "医院", "hospital", (620, 200)), ("BtnHuoGuo", "火锅店", "hotpot", (640, -60)),
              ("BtnBieShu", "别墅", "villa", (780, 340))]
    buttons = [node(b, (150, 150), pos, [img(WHITE, True, atlas="BigMap", sprite="place_" + s), {"type": "Button"}],
                    [node("Name", (200, 50), (0, -100), [img("#FFFFFFCC")], [label("Label", t, (200, 50), (0, 0), 30, BROWN)])])
               for b, t, s, pos in places]
    weather = [node(n, (120, 120), (820, 440), [img(WHITE, atlas="IconAdress", sprite=s)], active=False)
               for n, s in (("WSun", "w_sun"), ("WCloud", "w_cloud"), ("WRain", "w_rain"), ("WSnow", "w_snow"))]
    write(panel("PanelBigMap", [node("MapBg", comps=[raw("MainBg/bg_map", True)], stretch=True)] + buttons + weather + [
        button("BtnBack", "回学校", (220, 90), (800, -460), "#3C7DBFFF")], "#000000FF"))


def food():
    store = button("BtnOneMenu", "", (1040, 140), (0, 0), "#FFFFFFFF", children=[
        node("iconBg", (110, 110), (-440, 0), [img(WHITE)]),
        label("FoodName", "", (360, 60), (-140, 25), 38, BROWN, "MiddleLeft"),
        node("GoStart", (200, 30), (-220, -35), [img("#E0D6C8FF")], [
            node("StartFill", (200, 30), (0, 0), [img("#F5B800FF", imageType="Filled", fillMethod="Horizontal")])]),
        label("TxtDistance", "", (140, 50), (-40, -35), 30, RED, "MiddleLeft"),
        label("RenJunTip", "人均¥", (120, 50), (270, 0), 30, GREY, "MiddleRight"),
        label("TxtRenJun", "", (120, 50), (390, 0), 34, DARK, "MiddleLeft")], active=False)
    dish = button("BtnTwoMenu", "", (1040, 140), (0, 0), "#FFFFFFFF", children=[
        node("iconBg", (110, 110), (-440, 0), [img(WHITE)]),
        label("FoodName", "", (360, 60), (-140, 25), 38, BROWN, "MiddleLeft"),
        label("TxtDesc", "", (620, 50), (0, -35), 28, DARK, "MiddleLeft"),
        label("PriceTip", "¥", (60, 50), (330, 0), 34, RED, "MiddleRight"),
        label("TxtPrice", "", (120, 50), (420, 0), 40, RED, "MiddleLeft")], active=False)
    menu = {"type": "VerticalLayoutGroup", "spacing": 14, "childAlignment": "UpperCenter"}
    write(panel("PanelFood", [
        node("bgSpine", (1480, 830), (0, 0), [img("#FFE9C7FF")]),
        node("Frame", (1200, 940), (0, -20), [img(CREAM)], [
            label("TxtTitle", "", (600, 80), (0, 410), 48, BROWN),
            node("Wallet", (320, 70), (-380, 410), [img(PAPER)], [
                label("CoinTip", "金钱", (100, 70), (-100, 0), 30, GREY),
                label("TxtCoin", "0", (200, 70), (50, 0), 34, DARK, "MiddleLeft")]),
            button("BtnAddCoin", "+", (60, 60), (-180, 410), "#F2B166FF", 36),
            button("BtnClose", "返回", (160, 80), (480, 410), "#B0A090FF", 32),
            node("GoOneMenu", (1100, 800), (0, -50), children=[node("MenuParent1", (1100, 800), (0, 0), [menu])]),
            node("GoTwoMenu", (1100, 800), (0, -50), children=[node("MenuParent2", (1100, 800), (0, 0), [menu])]),
            store, dish])]))


def food_end():
    names = ["知识", "表达", "记忆", "逻辑", "情感", "形象", "情商", "名望"]
    rows = []
    for i, n in enumerate(names):
        k = i + 1
        rows.append(node("Att%d" % k, (900, 56), (0, 190 - i * 62), children=[
            label("Name", n, (200, 50), (-330, 0), 32),
            label("TxtAtt%dCurVal" % k, "", (200, 50), (-110, 0), 32),
            label("TxtAtt%dAdd" % k, "", (200, 50), (110, 0), 32, GREEN),
            label("TxtAtt%dEndVal" % k, "", (200, 50), (330, 0), 32, RED)]))
    write(panel("PanelFoodEnd", [node("bg", (1100, 820), (0, 0), [img(CREAM)], [
        label("Title", "美餐一顿", (600, 80), (0, 350), 48, BROWN),
        node("Head", (900, 50), (0, 260), children=[
            label("A", "属性", (200, 50), (-330, 0), 28, GREY), label("B", "当前", (200, 50), (-110, 0), 28, GREY),
            label("C", "增加", (200, 50), (110, 0), 28, GREY), label("D", "结果", (200, 50), (330, 0), 28, GREY)]),
    ] + rows + [button("BtnDone", "吃饱了", (260, 90), (0, -340), GREEN)])]))


def main():
    bank()
    shop("PanelBook", "MainBg/bg_book", "TxtBookName", 5)
    shop("PanelCake", "MainBg/bg_cake", "TxtCakeName", 5)
    shop("PanelSchoolMart", "MainBg/bg_mart", "TxtCakeName", 10, [
        button("BtnRefresh", "看视频刷新", (240, 80), (560, 290), "#C0502AFF", 30),
        label("TxtFreshTime", "", (400, 50), (560, 230), 28, BROWN)])
    online()
    bigmap()
    food()
    food_end()


if __name__ == "__main__":
    main()
