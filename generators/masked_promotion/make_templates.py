#!/usr/bin/env python3
"""Writes the masked promotion's code templates to templates/ (pro.html, tmall.html,
basic.html) and its form to forms/MaskedPromotion.json.

A template is indented HTML with CRLF line breaks and no final one: the outer block (the
watermark after its style), the title part (the module title over the title-line picture,
the "RECOMMEND GOODS" band over the underline picture), then the list of six items, each a
linked picture tile with its information bar (the hot-word tag, then the title and the price
on a 60 % opaque bar) and the hidden pop-up widget whose link lays the hover overlay over the
picture part of the tile; after the block the empty anchor. The editions differ only in the
block, item and bar widths and the class stems. The sample items (titles, pictures, the IDs
inside the links) and the two title pictures come from the family's sample table,
samples.json, which its C++ reads too; the darkening overlay is the program's own fixed
address (engine/option_maps.h).

The form has the module fields (title, hot-word tag and the two combos), the seven colour
fields with their pickers, six item rows (title, picture, link, ID, price, sales) with their
"读取" and the output group; its prices and sales are the sample rows' own, the other texts
of the rows come from the sample table when the window opens.

    python3 generators/masked_promotion/make_templates.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
import family_samples  # noqa: E402
from item_list_form import item_list_form  # noqa: E402

SAMPLES = family_samples.load(HERE)
# The darkening overlay of the engine's hover map (OverlayPicture(1) in engine/option_maps.cpp).
DARKEN = "https://img.alicdn.com/imgextra/i1/vornel/hover-overlay-darken_!!0-overlay.png"
W = '本代码由Vornel自动生成'
EDITIONS = {
    'pro': dict(block=950, item=310, stem='vemdox61709022903'),
    'tmall': dict(block=990, item=323, stem='vemdox61709014249'),
    'basic': dict(block=750, item=243, stem='vemdox61709024408'),
}
NL = '\r\n'


def item(e, n):
    """The lines of item n + 1 of edition e, at the indentation of the list's items."""
    w = e['item']
    c = e['stem'] + str(n)
    link = SAMPLES.item_page + SAMPLES.template_ids[n]
    info = ('width:auto; padding:0; line-height:inherit; top:auto; left:auto; border:0; background:none; '
            'display:block; height:46px; line-height:46px; width:%dpx; color:#FFF; position:absolute; left:0; '
            'top:auto; bottom:0; border:0; padding:0;' % w)
    config = ("{'trigger':'.%s','align':{'node':'.%s','offset':[0,0],'points':['tc','tc']}}" % (c, c))
    return [
        '<li style="float:left; margin:0  0 5px 5px; background:#FFF; width:%dpx;">' % w,
        '    <a class="%s" href="%s" target="_blank" style="display:block; width:%dpx; height:455px; '
        'position:relative; background:url(%s) no-repeat center center;">' % (c, link, w, SAMPLES.template_pictures[n]),
        '        <span class="footer-more-trigger most-footer sn-simple-logo" style="%s">' % info,
        '            <span style="display:block;height:46px;color:#fafafa;width:60px;font-size:15px;text-align:center;'
        'background:#71c6b5; float:left;line-height:46px;">新品</span>',
        '            <span style="display:block;background:#000000;width:%dpx;height:46px;float:left;text-indent:10px;'
        'filter:progid:DXImageTransform.Microsoft.Alpha(opacity=60);opacity:0.6;">' % (w - 60),
        '                <span style="height:18px;line-height:18px;overflow:hidden;color:#f5f5f5;display:block;'
        'padding-top:5px;padding-right:10px">  %s</span>' % SAMPLES.template_titles[n],
        '                <span style="display:block;font-size:14px; color:#faf5f5;line-height:25px; font-weight:bold;">'
        '￥ 价格%d</span>' % (n + 1),
        '            </span>',
        '        </span>',
        '    </a>',
        '    <div style="display:none;" class="J_TWidget" data-widget-type="Popup" data-widget-config="%s">' % config,
        '        <a href="%s" style="display:block; width:%dpx; height:409px;background:url(%s)" target="_blank"></a>'
        % (link, w, DARKEN),
        '    </div>',
        '</li>',
    ]


def module(e):
    lines = [
        '<div style="width:%dpx; margin:auto; background:#ffffff; text-align:left;position:relative; z-index:999;'
        'font-weight:normal; font-size:12px;" data-title="%s">' % (e['block'], W),
        '    <div style="overflow:hidden; color:#FFF; overflow:hidden;font-family:微软雅黑;text-align:center;'
        'margin:0 auto;">',
        '        <div style="overflow:hidden;text-transform:uppercase;background:#fff;color:#71C6B5;'
        'padding:10px 0 0 0;margin:0 auto;">',
        '            <h3 style="font-size:34px; height:40px; line-height:40px; font-weight:normal; overflow:hidden; '
        'background:url(%s) repeat-x center center;"><span style="background:#FFF; padding:0 10px;color:#030303;">'
        '爆款の推荐</span></h3>' % SAMPLES.title_line,
        '            <h4 style="background:url(%s) no-repeat center bottom; font-size:12px; line-height:20px; '
        'height:20px; font-family:arial; margin-top:5px;"><span style="background:#71c6b5;color:#FFF;'
        'display:inline-block;padding:0 20px;">RECOMMEND GOODS</span></h4>' % SAMPLES.underline,
        '        </div>',
        '    </div>',
        '    <div style="font-family:微软雅黑; overflow:hidden; clear:both;zoom:1; color:#666;padding:5px 0 0 0;">',
        '        <ul>',
    ]
    for n in range(6):
        lines += ['            ' + line for line in item(e, n)]
    lines += [
        '        </ul>',
        '    </div>',
        '</div>',
        '<a data-flag="from-dpxr" style="display:none;"></a>',
    ]
    return NL.join(lines)


# --- The form.
COLORS = [  # caption, picker colour (0x00BBGGRR), field text
    ("标题色设置：", 0x030303, "#030303"), ("宝贝边框色：", 0xFFFFFF, "#ffffff"), ("宝贝标题色：", 0xF5F5F5, "#f5f5f5"),
    ("价格色设置：", 0xF5F5FA, "#faf5f5"), ("价格背景色：", 0x000000, "#000000"), ("热词背景色：", 0xB5C671, "#71c6b5"),
    ("热词文字色：", 0xFAFAFA, "#fafafa"),
]
CELLS = [("宝贝名称%d：", 8, 67, 76), ("图片%d：", 155, 43, 76), ("链接%d：", 278, 43, 66), ("宝贝ID%d：", 391, 55, 84),
         ("价格%d：", 534, 43, 56), ("销量%d：", 637, 43, 34)]
PRICES = ["2380.00", "1299.00", "1680.00", "3150.00", "468.00", "599.00"]
SALES = ["36", "12", "8", "21", "45", "17"]


def form():
    return item_list_form("带遮罩宝贝推广", "新品", [], PRICES, SALES, 442, 470, title="爆款の推荐",
                          second=("热卖标签：", [215, 24, 61, 16], [276, 22, 100, 20]), colors=COLORS, cells=CELLS)


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..")


def main():
    base = os.path.join(ROOT, "generators", "masked_promotion")
    os.makedirs(os.path.join(base, "templates"), exist_ok=True)
    os.makedirs(os.path.join(base, "forms"), exist_ok=True)
    for edition, e in EDITIONS.items():
        with open(os.path.join(base, "templates", edition + ".html"), "w", encoding="utf-8", newline="") as f:
            f.write(module(e))
    with open(os.path.join(base, "forms", "MaskedPromotion.json"), "w", encoding="utf-8", newline="") as f:
        f.write(form())


if __name__ == "__main__":
    main()
