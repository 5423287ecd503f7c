#!/usr/bin/env python3
"""Writes the layouts of the character sheet, the bookworm perks, the daily quests, the sign-in
and the lucky wheel (Resources/UIPrefab/), and the bag's selection frame (Prefab/GoBagSelect).
The bag has 72 slots and the wheel 12, so they are generated. Run once; the files are committed."""
import json
import math
import os

HERE = os.path.dirname(__file__)
ASSETS = os.path.join(HERE, "..", "..", "assets")

INK = "#4A3520FF"
PAPER = "#FFF6E5FF"
ACCENT = "#D0604AFF"
GREEN = "#5BAE6AFF"
BLUE = "#4F86C6FF"


def node(name, size=None, pos=(0, 0), comps=(), children=(), active=True, stretch=False, rotation=0):
    rect = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]} if stretch else {"size": list(size), "pos": list(pos)}
    if rotation:
        rect["rotation"] = rotation
    n = {"name": name, "rect": rect, "components": list(comps), "children": list(children)}
    if not active:
        n["active"] = False
    return n


def img(color="#FFFFFFFF", raycast=False, atlas=None, sprite=None, filled=False):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if atlas:
        c["atlas"], c["sprite"] = atlas, sprite
    if filled:
        c.update({"imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0})
    return c


def txt(text="", size=30, color=INK, align="MiddleCenter"):
    return {"type": "Text", "text": text, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}


def label(name, text, size, pos, font=30, color=INK, align="MiddleCenter", active=True):
    return node(name, size, pos, [txt(text, font, color, align)], active=active)


def button(name, text, size, pos, color=ACCENT, font=32, children=(), active=True):
    kids = [label("Text", text, size, (0, 0), font, "#FFFFFFFF")] if text else []
    return node(name, size, pos, [img(color, True), {"type": "Button"}, {"type": "ButtonScale"}], kids + list(children), active)


def screen(name, frame_size, children, title=None):
    frame_kids = []
    if title:
        frame_kids.append(label("Title", title, (800, 80), (0, frame_size[1] / 2 - 60), 46, "#7A4A1EFF"))
    frame_kids += children
    frame_kids.append(button("BtnClose", "×", (90, 90), (frame_size[0] / 2 - 60, frame_size[1] / 2 - 60), "#B85C4AFF", 52))
    return {"name": name, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [img("#000000AA", True)],
            "children": [node("Frame", frame_size, (0, 0), [img(PAPER, True)], frame_kids)]}


def write(rel, tree):
    path = os.path.join(ASSETS, rel + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---- bag slots -------------------------------------------------------------------------------

def item_view(bag_path, equip_path):
    drag = {"type": "DragItem", "dragCanvas": "DragLayer", "bagListUI": "Frame/" + bag_path}
    if equip_path:
        drag["equipListUI"] = "Frame/" + equip_path
    return node("BagItem", stretch=True, comps=[{"type": "BagItemUI"}, drag, {"type": "EmptyImage"}], children=[
        node("defaultIcon", (40, 40), (0, 0), [img("#00000018")]),
        node("itemIcon", (80, 80), (0, 4), [img()], active=False),
        label("itemCount", "", (40, 30), (30, -34), 20, INK, "MiddleRight"),
        label("itemName", "", (110, 26), (0, -60), 18, active=False),  # the tooltip names the item
    ])


def holder(name, kind, size, pos, bag_path, equip_path, caption=None):
    kids = [item_view(bag_path, equip_path)]
    if caption:
        kids.insert(0, label("Caption", caption, (size[0], 30), (0, size[1] / 2 + 20), 24))
    return node(name, size, pos, [img("#E8DCC8FF", True), {"type": "BagItemHolder", "itemType": kind}], kids)


def bag_container(bag_path, equip_path, cols=12, rows=6, cell=100, gap=10, pos=(0, 0)):
    width, height = cols * (cell + gap) - gap, rows * (cell + gap) - gap
    slots = []
    for i in range(cols * rows):
        c, r = i % cols, i // cols
        x = -width / 2 + cell / 2 + c * (cell + gap)
        y = height / 2 - cell / 2 - r * (cell + gap)
        slots.append(holder("Slot%d" % i, 6, (cell, cell), (x, y), bag_path, equip_path))
    return node("BagView", (width, height), pos, [{"type": "BagContainer"}], slots)


def select_frame():
    return {"name": "GoBagSelect", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [12, 12]},
            "components": [img("#F2B233FF")], "children": []}


# ---- the character sheet ---------------------------------------------------------------------

def tab(name, text, x):
    return button(name, text, (220, 80), (x, 420), "#C9A46EFF", 34,
                  [node("GoSelect", (200, 8), (0, -48), [img(ACCENT)], active=False)])


def info_column():
    rows = [("星座", "TxtXingZuo"), ("血型", "TxtBlood"), ("大学", "TxtUniversity"), ("学院", "TxtMaior"),
            ("形象", "TxtXingXiang"), ("情商", "TxtQingShang"), ("名望", "TxtMingWang")]
    kids = [node("person", (260, 520), (-160, -20), [img(atlas="PersonBody", sprite="c_0")]),
            node("SprFace", (90, 90), (40, 300), [img(atlas="PersonFace", sprite="c_0_0")]),
            label("TxtName", "", (220, 60), (190, 300), 40, "#7A4A1EFF", "MiddleLeft"),
            label("CapBirthday", "生日", (100, 50), (40, 220), 28, "#9A7B5AFF"),
            label("TxtMonth", "", (50, 50), (110, 220), 28, INK, "MiddleRight"),
            label("CapMonth", "月", (40, 50), (155, 220), 28),
            label("TxtDay", "", (50, 50), (195, 220), 28, INK, "MiddleRight"),
            label("CapDay", "日", (40, 50), (240, 220), 28)]
    for i, (caption, widget) in enumerate(rows):
        y = 158 - i * 62
        kids.append(label("Cap" + widget, caption, (100, 50), (40, y), 28, "#9A7B5AFF"))
        kids.append(label(widget, "", (230, 50), (205, y), 28, INK, "MiddleLeft"))
    return node("GoInfo", (640, 780), (-560, -60), [img("#F3E6CFFF")], kids)


def talent_slot(i):
    x, y = -330 + (i % 5) * 165, 230 - (i // 5) * 90
    return node("Item%d" % i, (150, 70), (x, y), [img("#EADBC0FF", True), {"type": "Button"}], [
        node("GoColorZs", (150, 70), (0, 0), [img("#B07CE0FF")], active=False),
        node("GoColorYellow", (150, 70), (0, 0), [img("#F0C040FF")], active=False),
        label("TxtValue", "", (140, 60), (0, 0), 26),
        node("GoSelect", (150, 8), (0, -40), [img(ACCENT)], active=False),
    ], active=False)


def profile_tab():
    names = ["知识", "逻辑", "情感", "表达", "记忆"]
    colours = ["#5BD4E6FF", "#F56565FF", "#9864F1FF", "#F2B166FF", "#78EE75FF"]
    kids = [label("CapTianFu", "天赋", (200, 50), (-330, 320), 32, "#7A4A1EFF"),
            node("GoTianFu", (900, 220), (0, 0), [], [talent_slot(i) for i in range(10)]),
            node("GoTianTip", (820, 80), (0, 120), [img("#FFFFFFDD")], [label("TxtTianTip", "", (800, 70), (0, 0), 26)], active=False),
            label("CapAttr", "属性", (200, 50), (-330, 50), 32, "#7A4A1EFF")]
    for k in range(5):
        y = -10 - k * 62
        kids += [label("CapAtt%d" % (k + 1), names[k], (100, 50), (-360, y), 28),
                 node("BarAtt%d" % (k + 1), (560, 30), (-20, y), [img("#E0D2BAFF")],
                      [node("SprFill%d" % (k + 1), (560, 30), (0, 0), [img(colours[k], filled=True)])]),
                 label("TxtAtt%dVal" % (k + 1), "", (120, 50), (330, y), 28)]
    kids.append(button("BtnResetBuild", "重新开始人生", (300, 80), (260, -330), "#8C6BC8FF", 30))
    return node("Panel1", (940, 780), (230, -60), [img("#F8EEDCFF")], kids)


def bag_tab():
    tip = node("GoTip", (420, 600), (0, 0), [img("#FFFFFFEE")], [
        node("SprItemTip", (120, 120), (0, 210), [img()]),
        label("TxtItemTipName", "", (380, 50), (0, 120), 34, "#7A4A1EFF"),
        label("TxtItemTipType", "", (180, 40), (-90, 70), 26, "#9A7B5AFF"),
        label("TxtItemTipValues", "", (180, 40), (90, 70), 26, "#C08A20FF"),
        label("TxtItemTipDesc", "", (380, 120), (0, -10), 26),
        label("TxtItemTipAddAttr", "", (380, 90), (0, -120), 24),
        button("BtnSellItem", "出售", (160, 70), (-95, -245), "#C08A20FF"),
        button("BtnUseItem", "使用", (160, 70), (95, -245), GREEN),
    ], active=False)
    return node("Panel2", (1780, 700), (0, -110), [], [
        bag_container("Panel2/BagView", "GoTopBag", cols=12, rows=6, cell=96, gap=10, pos=(-270, 0)),
        node("TipArea", (420, 600), (650, 0), [], [tip]),
    ])


def equipment():
    kinds = [(2, "上衣"), (3, "裤子"), (4, "装备")]
    return node("GoTopBag", (600, 170), (-270, 285), [{"type": "BagContainer"}], [
        holder("Equip%d" % i, k, (110, 110), (-180 + i * 180, -10), "Panel2/BagView", "GoTopBag", cap)
        for i, (k, cap) in enumerate(kinds)], active=False)


def course_tab():
    kids = []
    for k in range(1, 4):
        x = -560 + (k - 1) * 380
        kids.append(node("Course%d" % k, (340, 380), (x, 150), [img("#F3E6CFFF")], [
            node("SprCour%d" % k, (160, 160), (0, 80), [img(raycast=True), {"type": "CommonButtonDown", "Index": k, "downType": 1}]),
            label("TextCourseNam%d" % k, "", (320, 50), (0, -30), 32, "#7A4A1EFF"),
            node("BarCourse%d" % k, (280, 24), (0, -90), [img("#E0D2BAFF")],
                 [node("SprCourseFill%d" % k, (280, 24), (0, 0), [img(BLUE, filled=True)])]),
            label("TextShuLian%d" % k, "", (300, 40), (0, -140), 26),
        ]))
    tip_rows = [("TxtTipName", ""), ("TxtTipNanDu", "难度"), ("TxtTipZhishi", "知识"), ("TxtTipJiYi", "记忆"),
                ("TxtTipQingGan", "情感"), ("TxtTipBiaoDa", "表达"), ("TxtTipLuoJi", "逻辑"), ("TxtTipXuQiu", "先修")]
    tip = node("GoTipCourse", (360, 420), (0, 0), [img("#FFFFFFF2")],
               [node("Row" + w, (340, 44), (0, 180 - i * 50), [], [
                   label("Cap", cap, (90, 44), (-120, 0), 24, "#9A7B5AFF"),
                   label(w, "", (250 if cap else 340, 44), (45 if cap else 0, 0), 24)]) for i, (w, cap) in enumerate(tip_rows)],
               active=False)
    kids.append(tip)
    thesis = [("TxtChaChong", "查重"), ("TxtChongYing", "论点"), ("TxtWanShan", "论据"), ("TxtXinFu", "论证"), ("TxtTotalJD", "进度")]
    box = [label("TxtLunName", "", (1000, 60), (0, 70), 30, "#7A4A1EFF")]
    for i, (w, cap) in enumerate(thesis):
        box += [label("Cap" + w, cap, (100, 40), (-420 + i * 210, 0), 26, "#9A7B5AFF"),
                label(w, "", (120, 40), (-420 + i * 210, -45), 28)]
    kids += [label("CapLunWen", "毕业论文", (300, 50), (-600, -100), 32, "#7A4A1EFF"),
             node("GoLunWen", (1200, 200), (0, -230), [img("#F3E6CFFF")], box, active=False),
             node("GoBomLock", (1200, 200), (0, -230), [img("#D8CCB8FF")], [label("Text", "大四开启", (400, 60), (0, 0), 34, "#8A7A66FF")]),
             node("GoTopLock", (1200, 380), (0, 150), [img("#D8CCB8FF")], active=False)]
    return node("Panel3", (1300, 780), (230, -60), [], kids)


def person():
    frame = [tab("BtnOnePerson", "个人", -300), tab("BtnBag", "背包", 0), tab("BtnKeCheng", "课程", 300),
             info_column(), profile_tab(), bag_tab(), course_tab(), equipment()]
    tree = screen("PanelPerson", (1840, 1040), frame)
    tree["children"].insert(0, node("bg", stretch=True, comps=[img("#E9DCC6FF")]))
    tree["children"].append(node("DragLayer", stretch=True))
    return tree


# ---- perks, quests, sign-in, wheel -----------------------------------------------------------

def perks():
    row = node("Item", (820, 96), (0, 0), [img("#F3E6CFFF")], [
        label("TxtTitle", "", (200, 44), (-300, 18), 30, "#7A4A1EFF"),
        label("TxtDesc", "", (420, 40), (-190, -24), 22, "#8A6A4AFF", "MiddleLeft"),
        label("CapLevel", "等级", (70, 40), (60, 18), 22, "#9A7B5AFF"), label("TxtLevel", "", (60, 40), (110, 18), 28),
        label("CapLevelUp", "效果", (70, 40), (60, -24), 22, "#9A7B5AFF"), label("TxtLevelUp", "", (90, 40), (120, -24), 26),
        label("CapVal", "书虫", (70, 40), (210, 18), 22, "#9A7B5AFF"), label("TxtVal", "", (90, 40), (210, -24), 26, "#C08A20FF"),
        button("BtnReduce", "-", (70, 70), (300, 0), "#B0A090FF", 44),
        button("BtnAdd", "+", (70, 70), (375, 0), GREEN, 44),
    ], active=False)
    content = node("TransContent", (1680, 800), (0, -60),
                   [{"type": "GridLayoutGroup", "cellSize": [820, 96], "spacing": [20, 4], "constraint": "FixedColumnCount", "constraintCount": 2}])
    kids = [label("CapCount", "书虫", (120, 60), (-700, 400), 34, "#7A4A1EFF"), label("TxtCount", "0", (220, 60), (-560, 400), 40, "#C08A20FF", "MiddleLeft"),
            node("GoLoopSpin", (80, 80), (280, 400), [img("#F2B233FF")]),
            node("GoSpineSingle", (80, 80), (280, 400), [img("#B0A090FF")], active=False),
            button("BtnVideo", "看视频领书虫", (300, 80), (480, 400), BLUE, 30),
            label("GoDoneVideo", "今日已领取", (300, 80), (480, 400), 30, "#8A7A66FF", active=False),
            content, row]
    return screen("PanelShuChong", (1800, 1000), kids, "书虫天赋")


TIER_X = [-295, -150, 0, 148, 409]


def day_task():
    rows = []
    for i in range(4):
        rows.append(node("Task%d" % (i + 1), (1400, 120), (0, 270 - i * 135), [img("#F3E6CFFF")], [
            label("TxtTaskTitle", "", (300, 50), (-520, 25), 32, "#7A4A1EFF", "MiddleLeft"),
            label("TxtTaskDetail", "", (400, 40), (-470, -28), 24, "#8A6A4AFF", "MiddleLeft"),
            node("TaskBar", (300, 24), (-60, 0), [img("#E0D2BAFF")], [node("TaskFill", (300, 24), (0, 0), [img(GREEN, filled=True)])]),
            label("TxtProgress", "", (160, 40), (160, 0), 28),
            node("Award", (80, 80), (320, 10), [img()], [label("TxtItemName", "", (160, 30), (0, -52), 20)]),
            button("BtnAward", "领取", (160, 70), (560, 0), ACCENT, active=False),
            button("BtnGoTo", "前往", (160, 70), (560, 0), BLUE, active=False),
            label("GoDone", "已领取", (160, 70), (560, 0), 30, "#8A7A66FF", active=False),
            node("TaskDone", (40, 40), (640, 40), [img(GREEN)], active=False),
        ]))
    cells = [node("Item%d" % (j + 1), (120, 150), (TIER_X[j], -440), [], [
        node("GoSel", (112, 112), (0, 10), [img("#F6D27AFF")], active=False),
        node("BtnItem", (100, 100), (0, 10), [img(raycast=True), {"type": "Button"}]),
        node("GoDone", (60, 60), (35, -20), [img(GREEN)], active=False),
        label("TxtItemName", "", (160, 30), (0, -60), 20)]) for j in range(5)]
    kids = [node("TaskContent", (1400, 560), (0, 0), [], rows),
            label("CapTrack", "看视频", (160, 50), (-560, -360), 28, "#7A4A1EFF"),
            node("TrackBar", (815, 26), (1.5, -360), [img("#E0D2BAFF")], [node("TopTaskFill", (815, 26), (0, 0), [img("#F2B233FF", filled=True)])]),
            node("Arrow", (60, 60), (-406, -311), [img(ACCENT)], [label("TxtArrowPro", "0", (60, 60), (0, 0), 28, "#FFFFFFFF")]),
            node("ItemList", (1000, 200), (0, 0), [], cells),
            button("BtnFresh", "刷新任务", (220, 80), (560, 440), BLUE, 30)]
    tree = screen("PanelDayTask", (1600, 1060), kids, "每日任务")
    return tree


def sign_day():
    names = {1: "书虫×200", 2: "新装扮", 3: "书虫×200", 4: "书虫×200", 5: "书虫×1000", 6: "书虫×200", 7: "新装扮"}
    icons = {1: "item_98", 2: "skin_0", 3: "item_98", 4: "item_98", 5: "item_99", 6: "item_98", 7: "skin_3"}
    cards = []
    for d in range(1, 8):
        x = -690 + (d - 1) * 230
        atlas = "ItemIcon"
        cards.append(node("Item%d" % d, (210, 340), (x, 0), [img("#F3E6CFFF", True), {"type": "Button"}], [
            node("Gosel", (226, 356), (0, 0), [img("#F2B233FF")], active=False),
            node("Card", (210, 340), (0, 0), [img("#F3E6CFFF")]),
            label("Day", "第%d天" % d, (200, 50), (0, 130), 32, "#7A4A1EFF"),
            node("icon", (120, 120), (0, 30), [img(atlas=atlas, sprite=icons[d])]),
            label("TxtName", names[d], (200, 44), (0, -60), 26),
            label("Signed", "已签到", (200, 50), (0, -130), 28, "#5BAE6AFF"),
            node("GoSign", (200, 50), (0, -130), [img("#D0604AFF")], [label("Text", "未签到", (200, 50), (0, 0), 26, "#FFFFFFFF")]),
            button("BtnChange", "换装", (160, 56), (0, -210), BLUE, 26, active=False),
            button("BtnRevert", "还原", (160, 56), (0, -210), "#B0A090FF", 26, active=False),
        ]))
    return screen("PanelSignDay", (1700, 700), cards, "七日签到")


def lucky():
    slots = []
    for i in range(12):
        a = math.radians(30 * i)
        x, y = 250 * math.sin(a), 250 * math.cos(a)
        slots.append(node("item%d" % (i + 1), (90, 90), (round(x, 2), round(y, 2)), [img()],
                          [label("Text", "", (160, 30), (0, -62), 22)], rotation=-30 * i))
    wheel = node("lunPan", (720, 720), (-200, -30), [img(atlas="Lucky", sprite="wheel")], slots)
    kids = [wheel,
            node("Pointer", (70, 90), (-200, 360), [img(atlas="Lucky", sprite="pointer")]),
            label("Hint", "每天免费转一次，看视频可再转一次", (560, 60), (480, 200), 30),
            button("BtnGet", "免费抽奖", (320, 100), (480, 0), ACCENT, 38),
            button("BtnVideo", "看视频再转一次", (320, 100), (480, 0), BLUE, 32, active=False),
            label("GoDoneVideo", "今日次数已用完", (360, 100), (480, 0), 34, "#8A7A66FF", active=False)]
    return screen("PanelLucky", (1600, 1000), kids, "幸运转盘")


write("Resources/UIPrefab/PanelPerson", person())
write("Resources/UIPrefab/PanelShuChong", perks())
write("Resources/UIPrefab/PanelDayTask", day_task())
write("Resources/UIPrefab/PanelSignDay", sign_day())
write("Resources/UIPrefab/PanelLucky", lucky())
write("Prefab/GoBagSelect", select_frame())
