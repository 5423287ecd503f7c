#!/usr/bin/env python3
"""Writes the layouts of the summer activities' screens (assets/Resources/UIPrefab/): the three
status sheets, the internship meeting and the three settlements. Run once; the files are
committed."""
import json
import os

HERE = os.path.dirname(__file__)
OUT = os.path.join(HERE, "..", "..", "assets", "Resources", "UIPrefab")

INK = "#4A3520FF"
SOFT = "#8A7050FF"


def node(name, size, pos, components, children=(), active=True):
    n = {"name": name, "rect": {"size": list(size), "pos": list(pos)}, "components": components}
    if not active:
        n["active"] = False
    if children:
        n["children"] = list(children)
    return n


def text(name, pos, value, size=(240, 56), font=32, colour=INK, align="MiddleCenter", active=True):
    return node(name, size, pos, [{"type": "Text", "text": value, "fontSize": font, "alignment": align,
                                   "color": colour, "raycastTarget": False}], active=active)


def image(name, pos, size, sprite="", colour="#FFFFFFFF", atlas="Summer", filled=False, active=True):
    c = {"type": "Image", "color": colour, "raycastTarget": False, "atlas": atlas, "sprite": sprite}
    if filled:
        c.update({"imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 1})
    return node(name, size, pos, [c], active=active)


def button(name, pos, label, colour="#E8783AFF", size=(260, 80)):
    label_node = {"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                  "components": [{"type": "Text", "text": label, "fontSize": 32, "alignment": "MiddleCenter",
                                  "color": "#FFFFFFFF", "raycastTarget": False}]}
    return node(name, size, pos, [{"type": "Image", "color": colour}, {"type": "Button"}, {"type": "ButtonScale"}],
                [label_node])


def root(name, shade, children):
    return {"name": name, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "Image", "color": shade}], "children": children}


def bar(name, pos, fill_colour, width=300):
    """A bar's ground with its filled image of the given name on top."""
    return [image(name + "Bg", pos, (width, 26), "bar", "#00000033"),
            image(name, pos, (width, 26), "bar", fill_colour, filled=True)]


def sheet(name, sprite, title, rows):
    """A status sheet: a card that slides in from the left, with label rows and a close button."""
    children = [text("Title", (0, 440), title, (600, 70), 44, "#6A2E14FF")]
    y = 340
    for label, widgets in rows:
        children.append(text("Lbl" + str(y), (-300, y), label, (200, 56), 30, SOFT, "MiddleLeft"))
        children.extend(widgets(y))
        y -= 84
    children.append(button("BtnClose", (0, -440), "关闭"))
    bg = node("bg", (900, 1000), (-240, 0),
              [{"type": "Image", "color": "#FFFFFFFF", "atlas": "Summer", "sprite": sprite}], children)
    return root(name, "#00000066", [bg])


def value(widget, suffix_pos=40):
    return lambda y: [text(widget, (suffix_pos, y), "0", (360, 56), 34)]


def gauge(widget, fill, colour):
    return lambda y: bar(fill, (-20, y), colour) + [text(widget, (250, y), "0/100", (180, 56), 30)]


def restaurant_sheet():
    rows = [("人气", value("TxtRenQi")), ("人均消费", value("TxtRenJun")), ("服务员", value("TxtFuWuYuan")),
            ("大厨", value("TxtDaChu")), ("规模", value("TxtGuiMo")),
            ("评价", lambda y: bar("SprPingJia", (40, y), "#F2B233FF")),
            ("资金", value("TxtZiJin")), ("总分", value("TxtZongFen")), ("状态", value("TxtZhuangTai"))]
    return sheet("PanelDaGongEnd", "sheet_restaurant", "火锅店经营状况", rows)


def trip_sheet():
    rows = [("精神", gauge("TxtJingShen", "SprJSFill", "#7A6CD5FF")),
            ("口渴", gauge("TxtKouKe", "SprKKFill", "#4AA8E0FF")),
            ("饥饿", gauge("TxtJiE", "SprJEFill", "#E0924AFF")),
            ("食物", value("TxtShiWu")), ("清水", value("TxtQingShui")), ("工具", value("TxtGongJU")),
            ("抗生素", value("TxtKSS")), ("火把", value("TxtHuoBa")), ("状态", value("TxtZhuangTai"))]
    return sheet("PanelSummer", "sheet_trip", "逃生状况", rows)


def bank_sheet():
    def area(widget, fill, mark):
        return lambda y: bar(fill, (-20, y), "#3A7AD0FF") + [
            text(widget, (250, y), "0%", (160, 56), 30),
            image(mark, (250, y), (72, 72), "mark_done", active=False)]
    rows = [("专业知识", value("TxtZhiShi")), ("交际能力", value("TxtJiaoJi")),
            ("市民广场", area("TxtShiMin", "SprShiMinFill", "BtnClearSM")),
            ("新市区", area("TxtXinShi", "SprXinShiFill", "BtnClearXinShi")),
            ("大学城", area("TxtDaXue", "SprDaXueFill", "BtnClearDaXue")),
            ("老城区", area("TxtLaoCheng", "SprLaoChengFill", "BtnClearLaoCheng")),
            ("高新区", area("TxtGaoXin", "SprGaoXinFill", "BtnClearGaoXin"))]
    return sheet("PanelShiXi", "sheet_bank", "锦官银行实习", rows)


def meeting():
    children = [text("Title", (0, 380), "", (900, 70), 44, "#28406EFF"),
                text("TxtDouble", (0, 310), "", (700, 50), 30, "#C0402AFF")]
    heads = ["姓名", "存款获取", "信用卡开卡", "ETC办理", "收款码", "积分"]
    xs = [-480, -270, -60, 150, 340, 520]
    for x, h in zip(xs, heads):
        children.append(text("Head" + str(x), (x, 230), h, (200, 50), 28, SOFT))
    names = ["周小末", "王可欣", "李浩然", "陈思远", ""]
    for r in range(1, 6):
        y = 230 - 90 * r
        colour = "#C0402AFF" if r == 5 else INK
        children.append(image("Row" + str(r), (0, y), (1240, 76), "", "#FFFFFF55" if r % 2 else "#FFFFFF22"))
        for x, w in zip(xs, ["TxtName", "TxtCunK", "TxtOpenCard", "TxtRtc", "TxtShouKuan", "TxtAll"]):
            children.append(text(w + str(r), (x, y), names[r - 1] if w == "TxtName" else "", (200, 56), 32, colour))
    children.append(button("BtnSure", (0, -380), "确定"))
    frame = node("Frame", (1400, 900), (0, 0),
                 [{"type": "Image", "color": "#FFFFFFFF", "atlas": "Summer", "sprite": "meeting"}], children)
    return root("PanelLiHui", "#00000099", [frame])


def settlement(name, sprite, item_block):
    children = [text("TxtTitle", (0, 380), "", (800, 80), 52, "#6A2E14FF"),
                text("LblGrade", (500, 390), "评级", (160, 40), 28, SOFT),
                text("TxtAllEnd", (500, 320), "", (240, 110), 88, "#C0402AFF"),
                text("LblGoals", (-380, 280), "达成目标", (300, 50), 32, SOFT)]
    for i in range(1, 5):
        y = 280 - 80 * i
        children.append(image("Gosel" + str(i), (-620, y), (52, 52), "goal_tick", active=False))
        children.append(text("TxtPingFen" + str(i), (-320, y), "????", (520, 56), 30, INK, "MiddleLeft"))
    children.append(text("LblAttr", (300, 200), "属性", (200, 50), 32, SOFT))
    for k, label in enumerate(["情感", "表达", "知识", "逻辑", "记忆"], start=1):
        y = 200 - 64 * k
        children += [text("LblAttr" + str(k), (160, y), label, (120, 50), 30, SOFT),
                     text("TxtBegin" + str(k), (300, y), "0", (140, 50), 30),
                     text("Arrow" + str(k), (400, y), "→", (60, 50), 30, SOFT),
                     text("TxtEnd" + str(k), (500, y), "0", (140, 50), 30, "#2E8B3EFF")]
    children += [image("SprCoin", (-620, -200), (56, 56), "coin"),
                 text("TxtCoin", (-480, -200), "0", (200, 56), 34, INK, "MiddleLeft"),
                 image("SprShuChongIcon", (-300, -200), (56, 56), "shuchong"),
                 text("TxtShuChong", (-160, -200), "0", (200, 56), 34, INK, "MiddleLeft")]
    item = [image("SprItem", (0, 0), (96, 96), "", atlas="ItemIcon"),
            text("TxtItemName", (180, 0), "", (240, 56), 30, INK, "MiddleLeft")]
    if item_block:
        children.append(node("daoju", (400, 110), (200, -200), [], item))
    else:
        for n in item:
            n["rect"]["pos"] = [n["rect"]["pos"][0] + 200, -200]
        children += item
    children += [button("BtnSure", (-200, -370), "领取奖励"),
                 button("BtnVideo", (200, -370), "看视频书虫翻倍", "#3A9A5AFF", (320, 80))]
    frame = node("bg", (1500, 920), (0, 0),
                 [{"type": "Image", "color": "#FFFFFFFF", "atlas": "Summer", "sprite": sprite}], children)
    return root(name, "#000000AA", [frame])


def main():
    layouts = {
        "PanelDaGongEnd": restaurant_sheet(),
        "PanelSummer": trip_sheet(),
        "PanelShiXi": bank_sheet(),
        "PanelLiHui": meeting(),
        "PanelDaGongCal": settlement("PanelDaGongCal", "cal_restaurant", False),
        "PanelSummerCal": settlement("PanelSummerCal", "cal_trip", True),
        "PanelShiXiCal": settlement("PanelShiXiCal", "cal_bank", True),
    }
    for name, layout in layouts.items():
        with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(layout, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
