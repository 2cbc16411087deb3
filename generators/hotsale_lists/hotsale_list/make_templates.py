#!/usr/bin/env python3
"""Writes the hot-sale item list's code templates to templates/ (pro.html, tmall.html,
basic.html) and its form to forms/HotSaleList.json.

A template is one line of HTML, no final line break: the title area (the watermark before and
after its style, a big title over a coloured subtitle band, on a fixed background picture),
then the list of six cards, each a picture link, a 300px text block (the title, the sale price
beside the struck-through regular price, the tag) and the hidden pop-up layer of the hover
overlay; then the empty anchor. The Tmall template has the 1000px list and 323px cards (the
text blocks stay 300px); the basic one differs from the professional one only in its class
stem. The sample items (titles, pictures, the IDs inside the links) and the title picture come
from the family's sample table, samples.json, which its C++ reads too; the darkening overlay is
the program's own fixed address (engine/option_maps.h).

The form has the module fields (title, subtitle, tag and the two combos), the eight colour
fields with their pickers, six item rows of six fields with their "读取" and the output group;
its prices are the sample rows' own, the other texts of the rows come from the sample table
when the window opens.

    python3 generators/hotsale_lists/hotsale_list/make_templates.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scripts"))
import family_samples  # noqa: E402

SAMPLES = family_samples.load(HERE)
# The darkening overlay of the engine's hover map (OverlayPicture(1) in engine/option_maps.cpp).
DARKEN = "https://img.alicdn.com/imgextra/i1/vornel/hover-overlay-darken_!!0-overlay.png"
W = '本代码由Vornel自动生成'
EDITIONS = {
    'pro': dict(row='960px', card='310px', stem='list_xtBcrdI'),
    'tmall': dict(row='1000px', card='323px', stem='list_x7FFT4g'),
    'basic': dict(row='960px', card='310px', stem='list_xNbchbG'),
}
TEXT = '300px'


def card(e, n):
    """Card n + 1 of edition e."""
    w, h = e['card'], '360px'
    c = e['stem'] + str(n)
    link = SAMPLES.item_page + SAMPLES.template_ids[n]
    s = '<li style="background:#ffffff;float:left;overflow:hidden;margin: 5px 4px 5px 3px;; width:%s;">' % w
    s += ('<a class="%s" style="display:block; overflow:hidden;width:%s; height:%s; background:#FFF url(%s) '
          'no-repeat 50%% 50%%;margin:0px;" href="%s" target="_blank"></a>' % (c, w, h, SAMPLES.template_pictures[n], link))
    s += '<div style="text-align:left;width: %s;height: auto;float: left;overflow: hidden;padding: 10px 5px;">' % TEXT
    s += ('<div style="height:18px;width: %s;line-height: 18px; float: left; padding: 3px 0px; overflow: hidden;">'
          '<a style="text-decoration: none;color: #292929;" href="#" target="_blank">%s</a></div>'
          % (TEXT, SAMPLES.template_titles[n]))
    s += ('<div style="width: %s; height: 18px; line-height: 18px; float: left; padding: 3px 0px;">'
          '<b style="font-size: 14px;color: #242424;">RMB 售价%d</b><strike style="padding: 0 5px;color: #140101;">'
          'RMB 原价%d</strike></div>' % (TEXT, n + 1, n + 1))
    s += ('<div style="width: %s;height: 18px;line-height: 18px;float: left;padding: 3px 0px;">'
          '<span style="padding: 2px 10px; color: #FFF; background-color:#ff0000; font-weight: bold;">SHOP HOT</span>'
          '</div></div>' % TEXT)
    s += ('<div style="display:none; width:%s; height:%s; background:url(%s)" class="J_TWidget" '
          'data-widget-type="Popup" data-widget-config="{\'trigger\':\'.%s\',\'align\':{\'node\':\'.%s\','
          '\'offset\':[0,0],\'points\':[\'cc\',\'cc\']}}"><a href="%s" style=" text-decoration:none;display:block;'
          'width:%s; height:%s; text-align:center; color:#FFF;" target="_blank"></a></div></li>'
          % (w, h, DARKEN, c, c, link, w, h))
    return s


def module(e):
    s = ('<div class="sg-hd" data-title="%s" style="background-color:#fff;overflow:hidden;color:#000000;'
         'font-family:微软雅黑;font-size:20px;text-align:center;background-image: url(%s); text-align: center; '
         'background-position: center center; background-repeat: no-repeat; position: relative;" data-title="%s">'
         % (W, SAMPLES.header, W))
    s += '<div style="height: 65px;line-height: 50px;font-size: 36px;overflow: hidden;"><b>DESIGNER BRAND</b></div>'
    s += ('<span style="padding: 3px 20px;background-color:#ff0000;color:#fafafa;font-family:微软雅黑;line-height: 38px;'
          'font-size: 14px;"><b>热卖明星款 入店必买</b></span><br/></div>')
    s += ('<div style="width:%s;overflow:hidden;font-family:微软雅黑;text-align: center;background:#f0f0f0;"><ul>'
          % e['row'])
    s += ''.join(card(e, n) for n in range(6))
    s += '</ul></div><a name="sgmb"></a>'
    return s


# --- The form.
SALE = ["1420.80", "2580.00", "1120.00", "1480.00", "320.00", "1200.00"]
LIST = ["1500", "2800", "1300", "1600", "400", "1350"]
COLORS = [  # caption, picker colour (0x00BBGGRR), field text
    ("模块背景色：", 0xF0F0F0, "#f0f0f0"), ("标签风格色：", 0x0000FF, "#ff0000"), ("模块标题色：", 0x000000, "#000000"),
    ("副模块标题：", 0xFAFAFA, "#fafafa"), ("宝贝背景色：", 0xFFFFFF, "#ffffff"), ("宝贝标题色：", 0x292929, "#292929"),
    # The price colour's picker starts on another colour than its field reads.
    ("宝贝价格色：", 0xFAFAFF, "#242424"), ("原价文字色：", 0x010114, "#140101"),
]


def form():
    c = []

    def add(kind, name, place, parent, **rest):
        c.append(dict(kind=kind, name=name, place=place, **rest, parent=parent))

    label = iter(range(1, 200))
    c.append({"kind": "Tab", "name": "选择夹1", "place": [0, 0, 778, 442], "pages": ["热卖宝贝列表"], "current": 0})
    c.append({"kind": "GroupBox", "name": "分组框2", "place": [8, 6, 760, 78], "caption": "模块编辑", "parent": "选择夹1",
              "page": 0})
    add("TransLabel", "透明标签%d" % next(label), [10, 24, 61, 16], "分组框2", caption="模块标题：")
    add("EditBox", "编辑框1", [71, 22, 130, 20], "分组框2", text="DESIGNER BRAND")
    add("TransLabel", "透明标签%d" % next(label), [215, 24, 73, 16], "分组框2", caption="模块副标题：")
    add("EditBox", "编辑框2", [288, 22, 150, 20], "分组框2", text="热卖明星款 入店必买")
    add("TransLabel", "透明标签%d" % next(label), [452, 24, 61, 16], "分组框2", caption="热卖标签：")
    add("EditBox", "编辑框3", [513, 22, 100, 20], "分组框2", text="SHOP HOT")
    add("TransLabel", "透明标签%d" % next(label), [10, 52, 85, 16], "分组框2", caption="宝贝划过动画：")
    add("ComboBox", "组合框2", [95, 50, 100, 20], "分组框2",
        items=["不显示效果", "颜色变暗", "大网格遮罩", "小网格遮罩", "斜线遮罩", "阳光泡泡"], current=0)
    add("TransLabel", "透明标签%d" % next(label), [209, 52, 61, 16], "分组框2", caption="链接方式：")
    add("ComboBox", "组合框1", [270, 50, 80, 20], "分组框2", items=["新窗口", "本窗口"], current=0)
    c.append({"kind": "GroupBox", "name": "分组框5", "place": [8, 90, 760, 78], "caption": "风格设置", "parent": "选择夹1",
              "page": 0})
    for i, (caption, color, text) in enumerate(COLORS):
        x, y = 10 + 188 * (i % 4), 24 + 28 * (i // 4)
        add("TransLabel", "透明标签%d" % next(label), [x, y, 73, 16], "分组框5", caption=caption)
        add("ColorPicker", "颜色选择器%d" % (i + 1), [x + 73, y - 2, 40, 20], "分组框5", color=color)
        add("EditBox", "编辑框%d" % (i + 4), [x + 116, y - 2, 60, 20], "分组框5", text=text)
    c.append({"kind": "GroupBox", "name": "分组框1", "place": [8, 174, 760, 180], "caption": "图片设置",
              "parent": "选择夹1", "page": 0})
    cells = [("宝贝名称%d：", 8, 67, 76), ("图片%d：", 155, 43, 76), ("链接%d：", 278, 43, 66), ("宝贝ID%d：", 391, 55, 84),
             ("售价%d：", 534, 43, 56), ("原价%d：", 637, 43, 34)]
    for k in range(1, 7):
        y = 22 + 26 * (k - 1)
        for j, (caption, x, lw, ew) in enumerate(cells):
            add("TransLabel", "透明标签%d" % next(label), [x, y + 2, lw, 16], "分组框1", caption=caption % k)
            text = SALE[k - 1] if j == 4 else LIST[k - 1] if j == 5 else ""
            add("EditBox", "编辑框%d" % (12 + 6 * (k - 1) + j), [x + lw, y, ew, 20], "分组框1", text=text)
        add("Button", "按钮%d" % (6 + k), [718, y, 36, 20], "分组框1", caption="读取")
    c.append({"kind": "GroupBox", "name": "分组框3", "place": [8, 360, 760, 54], "caption": "输出配置", "parent": "选择夹1",
              "page": 0})
    for n, caption in enumerate(["生成并复制", "清空数据", "效果预览", "使用教程", "保存数据", "读取数据"]):
        add("Button", "按钮%d" % (n + 1), [680 - 77 * n, 20, 70, 24], "分组框3", caption=caption)
    for box in ["编辑框99", "编辑框999", "编辑框888", "编辑框200", "编辑框300"]:
        c.append({"kind": "EditBox", "name": box, "place": [8, 8, 40, 20], "visible": False, "parent": "选择夹1",
                  "page": 0})
    for t in [1, 2, 3, 4, 5, 6, 16]:
        c.append({"kind": "Timer", "name": "时钟%d" % t, "period": 0})
    lines = ['{', '  "window": {"title": "【Vornel】热卖宝贝列表", "place": [260, 140, 786, 470]},', '  "controls": [']
    lines.append(',\n'.join('    ' + json.dumps(x, ensure_ascii=False) for x in c))
    lines += ['  ]', '}', '']
    return '\n'.join(lines)


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "..")


def main():
    base = os.path.join(ROOT, "generators", "hotsale_lists", "hotsale_list")
    os.makedirs(os.path.join(base, "templates"), exist_ok=True)
    os.makedirs(os.path.join(base, "forms"), exist_ok=True)
    for edition, e in EDITIONS.items():
        with open(os.path.join(base, "templates", edition + ".html"), "w", encoding="utf-8", newline="") as f:
            f.write(module(e))
    with open(os.path.join(base, "forms", "HotSaleList.json"), "w", encoding="utf-8", newline="") as f:
        f.write(form())


if __name__ == "__main__":
    main()
