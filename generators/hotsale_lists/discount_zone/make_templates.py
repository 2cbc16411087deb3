#!/usr/bin/env python3
"""Writes the discount zone's code templates to templates/ (pro.html, tmall.html, basic.html)
and its form to forms/DiscountZone.json.

A template is one line of HTML, no final line break: the bordered module box (watermarked)
with the title area (a coloured rule, the two-part title, the subtitle) and the card area
(watermarked) of six cards, each a picture link, a price bar (prefix, "￥", the sale price and
a "立即购买" button), a stats box (regular price, discount and saving over their labels) and
the hidden pop-up with the QR picture, the hover overlay and the title strip. The Tmall
template has the wider box, area and cards; the basic one differs from the professional one
only in its class stamps. The sample items (titles, pictures, the IDs inside the links and
QR addresses), the subtitle and the strip picture come from the family's sample table,
samples.json, which its C++ reads too; the darkening overlay is the program's own fixed
address (engine/option_maps.h).

The form has the module fields (two title parts, subtitle, price prefix and the two combos),
the seven colour fields with their pickers and the QR address, six item rows of eight fields
(the discount and the saving worked out from the prices) with their "读取" and the output group.

    python3 generators/hotsale_lists/discount_zone/make_templates.py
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
    'pro': dict(box='948px', area='950px', card='302px', body='290px', stamp=1709112527),
    'tmall': dict(box='998px', area='1000px', card='318px', body='306px', stamp=1709035628),
    'basic': dict(box='948px', area='950px', card='302px', body='290px', stamp=1709041412),
}


def qr(n):
    return SAMPLES.qr_service + SAMPLES.template_ids[n] + SAMPLES.qr_size


def card(e, n):
    """Card n + 1 of edition e."""
    b = e['body']
    c = 'list_%d' % (e['stamp'] + n)
    link = SAMPLES.item_page + SAMPLES.template_ids[n]
    s = '<li style="float:left;margin:10px 10px 0 0;width:%s ;overflow:hidden;">' % e['card']
    s += '<div style="width:%s ;float: left;border-bottom:none;">' % b
    s += ('<a class="%s" style="display:block; width:%s;height:360px;background:#FFF url(%s) 50%% 50%% no-repeat;" '
          'href="%s" target="_blank"></a>' % (c, b, SAMPLES.template_pictures[n], link))
    s += ('<div style="zoom: 1; overflow: hidden; padding: 5px 8px; height: 25px; background: #c70000;'
          'font: 24px/1.1em impact,tahoma,arial,宋体;"><span style="color: #FFF"><span style="font: 14px/26px 微软雅黑,黑体; '
          'padding-right: 3px; float: left; vertical-align: bottom;color: #FFF;">抢购价</span><em style="font: 16px/25px '
          'arial; font-weight: bold; padding-right: 2px;">￥</em>售价%d</span>' % (n + 1))
    s += ('<a href="%s" target="_blank" style="display: inline-block; height: 22px; line-height: 22px; color: #c70000; '
          'padding: 0 5px 0 5px; background:#fff; font-family: 微软雅黑,宋体;float: right;font-size: 12px;'
          'text-decoration: none;border-radius:5px;">立即购买</a></div>' % link)
    row = '<div style="color: #777;text-align: center; line-height: 16px; font-family: arial,宋体; height: 16px;">'
    cell = '<span style="display: inline-block; width: 33.2%%;">%s</span>'
    s += ('<div style="display: block; background: #F1F1F1; color: #777; border: 1px solid #DADADA; padding: 5px 0; '
          'height: 36px; overflow: hidden">')
    s += row + ''.join(cell % t for t in ('商品价', '折扣', '节省')) + '</div>'
    s += row + ''.join(cell % t for t in ('原价%d元' % (n + 1), 'dazhe%d折' % (n + 1), '节省%d元' % (n + 1))) + '</div>'
    s += '</div></div>'
    s += ('<div class="J_TWidget" data-widget-type="Popup" style="display:none; width:%s; height:360px; background:url(%s)" '
          'data-widget-config="{\'trigger\':\'.%s\',\'align\':{\'node\':\'.%s\',\'offset\':[0,0],\'points\':[\'cc\',\'cc\']}}">'
          % (b, DARKEN, c, c))
    s += ('<a href="%s" target="_blank" style=" text-decoration:none;display:block;width:%s; height:360px; text-align:center; '
          'color:#FFF;">' % (link, b))
    s += ('<div style="display: block;width: 100%%;height:318px;background-position: left bottom;background-repeat: '
          'no-repeat;vertical-align: top;opacity: 0.8;background-image:url(%s);"></div>' % qr(n))
    s += ('<div style="overflow: hidden;padding: 0 5px 0 7px;line-height: 42px;height: 42px;background: url(%s) repeat;'
          'color: #FFF;display: block;text-align: left;">%s</div>' % (SAMPLES.strip, SAMPLES.template_titles[n]))
    s += '</a></div></li>'
    return s


def module(e):
    s = '<div style="border: 1px solid #d7d7d7;width: %s;overflow: hidden;" data-title="%s">' % (e['box'], W)
    s += '<div style="background:#ffffff;text-align: center;">'
    s += ('<h2 style="height: 0; overflow: hidden; border-width: 2px 0 0; border-style: solid; border-color: #ff0000; '
          'padding: 15px 0 0;"></h2>')
    s += ('<h3 style="font-weight: normal; font-size: 26px; height: 26px; overflow: hidden; padding: 0 0 5px; '
          '_padding-bottom: 0; _font-weight: bold;font-weight: normal; font-size: 26px; line-height: 1.1;">'
          '<span style="color: #cc0000; font-family: 微软雅黑,宋体;">限时</span><strong style="color: #333333; '
          'font-weight: normal; _font-weight: bold; font-family: 微软雅黑,宋体;">折扣专区</strong></h3>')
    s += ('<h4 style="font-weight: normal; color: #999999; font-size: 12px; line-height: 1.2; padding: 5px 0; '
          'font-family: arial,宋体;"><span style="">%s</span></h4></div>' % SAMPLES.subtitle)
    s += ('<div style="width:%s; font-family: 微软雅黑;overflow:hidden;padding:0 12px 12px;background:#ffffff;" '
          'data-title="%s"><ul style="overflow:hidden;">' % (e['area'], W))
    s += ''.join(card(e, n) for n in range(6))
    s += '</ul></div></div>'
    return s


# --- The form.
SALE = ["1420.80", "37.00", "71.04", "99.90", "8.00", "268.00"]
LIST = ["1500", "40", "75", "100", "10", "358"]
COLORS = [  # caption, picker colour (0x00BBGGRR), field text
    ("标题背景色：", 0x0000FF, "#ff0000"), ("标题文字色：", 0x0000CC, "#cc0000"), ("标题1文字色：", 0x333333, "#333333"),
    ("副标题文字：", 0x999999, "#999999"), ("模块边框色：", 0xD7D7D7, "#d7d7d7"), ("模块背景色：", 0xFFFFFF, "#ffffff"),
    ("价格背景色：", 0x0000C7, "#c70000"),
]
# Each cell of an item row: caption, caption width, box width.
CELLS = [("宝贝名称%d：", 67, 64), ("图片%d：", 43, 64), ("链接%d：", 43, 60), ("宝贝ID%d：", 55, 84), ("售价%d：", 43, 52),
         ("原价%d：", 43, 44), ("折扣%d：", 43, 40), ("节省%d：", 43, 52)]


def form():
    c = []

    def add(kind, name, place, parent, **rest):
        c.append(dict(kind=kind, name=name, place=place, **rest, parent=parent))

    label = iter(range(1, 200))
    c.append({"kind": "Tab", "name": "选择夹1", "place": [0, 0, 935, 442], "pages": ["热卖折扣专区"], "current": 0})
    c.append({"kind": "GroupBox", "name": "分组框2", "place": [8, 6, 917, 78], "caption": "模块编辑", "parent": "选择夹1",
              "page": 0})
    x = 10
    for caption, lw, box, ew, text in [("模块标题：", 61, "编辑框1", 80, "限时"), ("模块标题1：", 67, "编辑框2", 90, "折扣专区"),
                                       ("模块副标题：", 73, "编辑框3", 200, SAMPLES.subtitle),
                                       ("价格前缀：", 61, "编辑框60", 80, "抢购价")]:
        add("TransLabel", "透明标签%d" % next(label), [x, 24, lw, 16], "分组框2", caption=caption)
        add("EditBox", box, [x + lw, 22, ew, 20], "分组框2", text=text)
        x += lw + ew + 14
    add("TransLabel", "透明标签%d" % next(label), [10, 52, 85, 16], "分组框2", caption="宝贝划过动画：")
    add("ComboBox", "组合框2", [95, 50, 100, 20], "分组框2",
        items=["不显示效果", "颜色变暗", "大网格遮罩", "小网格遮罩", "斜线遮罩", "阳光泡泡"], current=0)
    add("TransLabel", "透明标签%d" % next(label), [209, 52, 61, 16], "分组框2", caption="链接方式：")
    add("ComboBox", "组合框1", [270, 50, 80, 20], "分组框2", items=["新窗口", "本窗口"], current=0)
    c.append({"kind": "GroupBox", "name": "分组框5", "place": [8, 90, 917, 78], "caption": "风格设置", "parent": "选择夹1",
              "page": 0})
    for i, (caption, color, text) in enumerate(COLORS):
        x, y = 10 + 226 * (i % 4), 24 + 28 * (i // 4)
        add("TransLabel", "透明标签%d" % next(label), [x, y, 85, 16], "分组框5", caption=caption)
        add("ColorPicker", "颜色选择器%d" % (i + 1), [x + 85, y - 2, 40, 20], "分组框5", color=color)
        add("EditBox", "编辑框%d" % (i + 4), [x + 128, y - 2, 60, 20], "分组框5", text=text)
    add("TransLabel", "透明标签%d" % next(label), [688, 52, 73, 16], "分组框5", caption="二维码图片：")
    add("EditBox", "编辑框61", [761, 50, 146, 20], "分组框5", text=SAMPLES.form_qr)
    c.append({"kind": "GroupBox", "name": "分组框1", "place": [8, 174, 917, 180], "caption": "图片设置（尺寸360*360）",
              "parent": "选择夹1", "page": 0})
    for k in range(1, 7):
        y = 22 + 26 * (k - 1)
        x = 8
        boxes = [12 + 6 * (k - 1) + j for j in range(6)] + [48 + 2 * (k - 1), 49 + 2 * (k - 1)]
        for j, (caption, lw, ew) in enumerate(CELLS):
            add("TransLabel", "透明标签%d" % next(label), [x, y + 2, lw, 16], "分组框1", caption=caption % k)
            text = SALE[k - 1] if j == 4 else LIST[k - 1] if j == 5 else ""
            extra = {"maxLength": 3} if boxes[j] == 48 else {}
            add("EditBox", "编辑框%d" % boxes[j], [x + lw, y, ew, 20], "分组框1", text=text, **extra)
            x += lw + ew + 3
        add("Button", "按钮%d" % (6 + k), [x + 2, y, 36, 20], "分组框1", caption="读取")
    c.append({"kind": "GroupBox", "name": "分组框3", "place": [8, 360, 917, 54], "caption": "输出配置", "parent": "选择夹1",
              "page": 0})
    for n, caption in enumerate(["生成并复制", "清空数据", "效果预览", "使用教程", "保存数据", "读取数据"]):
        add("Button", "按钮%d" % (n + 1), [837 - 77 * n, 20, 70, 24], "分组框3", caption=caption)
    for box in ["编辑框99", "编辑框999", "编辑框888", "编辑框200", "编辑框300"]:
        c.append({"kind": "EditBox", "name": box, "place": [8, 8, 40, 20], "visible": False, "parent": "选择夹1",
                  "page": 0})
    for t in [1, 2, 3, 4, 5, 6, 16]:
        c.append({"kind": "Timer", "name": "时钟%d" % t, "period": 0})
    lines = ['{', '  "window": {"title": "【Vornel】热卖折扣专区", "place": [200, 140, 943, 470]},', '  "controls": [']
    lines.append(',\n'.join('    ' + json.dumps(x, ensure_ascii=False) for x in c))
    lines += ['  ]', '}', '']
    return '\n'.join(lines)


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "..")


def main():
    base = os.path.join(ROOT, "generators", "hotsale_lists", "discount_zone")
    os.makedirs(os.path.join(base, "templates"), exist_ok=True)
    os.makedirs(os.path.join(base, "forms"), exist_ok=True)
    for edition, e in EDITIONS.items():
        with open(os.path.join(base, "templates", edition + ".html"), "w", encoding="utf-8", newline="") as f:
            f.write(module(e))
    with open(os.path.join(base, "forms", "DiscountZone.json"), "w", encoding="utf-8", newline="") as f:
        f.write(form())


if __name__ == "__main__":
    main()
