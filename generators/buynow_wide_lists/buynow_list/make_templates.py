#!/usr/bin/env python3
"""Writes the buy-now list's code templates to templates/ (pro.html, tmall.html, basic.html) and
its form to forms/BuyNowList.json.

A template is one line of HTML, no final line break: the title block (a big title over a
coloured badge, on a fixed header picture), then the list of seven cards, three wide ones and
four narrow ones, each a picture link, the title, the sale price beside the struck-through
regular price, a "立即购买" button and the hidden pop-up layer of the hover overlay; then the
empty anchor. The Tmall template has the 1000px list and every card width of its own (324.5px
for cards 1-3, 241px for cards 4-7); the basic one differs from the professional one only in
its class stem. The sample items (titles, pictures, the IDs inside the links) and the header
picture come from the family's sample table, samples.json, which its C++ reads too; the
darkening overlay is the program's own fixed address (engine/option_maps.h).

The form has the module fields, the eight colour fields with their pickers, seven item rows of
six fields with their "读取" and the output group; its prices are the sample rows' own, the
other texts of the rows come from the sample table when the window opens.

    python3 generators/buynow_wide_lists/buynow_list/make_templates.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scripts"))
import family_samples
from item_list_form import item_list_form  # noqa: E402

SAMPLES = family_samples.load(HERE)
# The darkening overlay of the engine's hover map (OverlayPicture(1) in engine/option_maps.cpp).
DARKEN = "https://img.alicdn.com/imgextra/i1/vornel/hover-overlay-darken_!!0-overlay.png"
W = '本代码由Vornel自动生成'
EDITIONS = {
    'pro': dict(row='960px', wide='311px', narrow='231px', stem='list_xPC5wym'),
    'tmall': dict(row='1000px', wide='324.5px', narrow='241px', stem='list_x5DyAVl'),
    'basic': dict(row='960px', wide='311px', narrow='231px', stem='list_xdzeS0P'),
}


def card(e, n):
    """Card n + 1 of edition e."""
    wide = n < 3
    w, h = (e['wide'], '350px') if wide else (e['narrow'], '360px')
    c = e['stem'] + str(n)
    link = SAMPLES.item_page + SAMPLES.template_ids[n]
    if wide:
        s = '<li style="float:left;overflow:hidden;background:#ffffff;margin: 3px 4px 3px 2px;; width:%s;">' % w
    else:
        s = '<li style="background:#ffffff;float:left;overflow:hidden;margin: 5px 4px 5px 3px;; width:%s;">' % w
    s += ('<a class="%s" style="display:block; overflow:hidden;width:%s; height:%s; background:#FFF url(%s) '
          'no-repeat 50%% 50%%;margin:0px;" href="%s" target="_blank"></a>' % (c, w, h, SAMPLES.template_pictures[n], link))
    s += '<div style="text-align:left;width: %s;height: auto;float: left;overflow: hidden;padding: 10px 5px;">' % w
    s += ('<div style="height:18px;width: %s;line-height: 18px; float: left; padding: 3px 0px; overflow: hidden;'
          'text-align: center;"><a style="text-decoration: none;color: #292929;" href="#" target="_blank">%s</a></div>'
          % (w, SAMPLES.template_titles[n]))
    s += ('<div style="width: %s; height: 18px; line-height: 18px; float: left; padding: 3px 0px;text-align: center;">'
          '<b style="font-size: 14px;color: #242424;">RMB 售价%d</b><strike style="padding: 0 5px;color: #140101;">'
          'RMB 原价%d</strike></div>' % (w, n + 1, n + 1))
    s += ('<div style="width: %s;height: 18px;line-height: 18px;float: left;padding: 7px 0px;text-align: center;">'
          '<a href="%s" target="_blank"><span style="padding: 2px 10px; color: #FFF; background-color:#ff0000; '
          'font-weight: bold;">立即购买</span></a></div></div>' % (w, link))
    s += ('<div style="display:none; width:%s; height:%s; background:url(%s)" class="J_TWidget" '
          'data-widget-type="Popup" data-widget-config="{\'trigger\':\'.%s\',\'align\':{\'node\':\'.%s\','
          '\'offset\':[0,0],\'points\':[\'cc\',\'cc\']}}"><a href="%s" style=" text-decoration:none;display:block;'
          'width:%s; height:%s; text-align:center; color:#FFF;" target="_blank"></a></div></li>'
          % (w, h, DARKEN, c, c, link, w, h))
    return s


def module(e):
    s = ('<div class="sg-hd" style="background-color:#fff;overflow:hidden;color:#000000;font-family:微软雅黑;'
         'font-size:20px;text-align:center;background-image: url(%s); text-align: center; background-position: '
         'center center; background-repeat: no-repeat; position: relative;" data-title="%s">' % (SAMPLES.header, W))
    s += '<div style="height: 65px;line-height: 50px;font-size: 36px;overflow: hidden;"><b>DESIGNER BRAND</b></div>'
    s += ('<span style="padding: 3px 20px;background-color:#ff0000;color:#fafafa;font-family:微软雅黑;line-height: 38px;'
          'font-size: 14px;"><b>热卖单品 销量最高</b></span><br/></div>')
    s += ('<div style="width:%s;overflow:hidden;font-family:微软雅黑;text-align: center;background:#f0f0f0;"><ul>'
          % e['row'])
    s += ''.join(card(e, n) for n in range(7))
    s += '</ul></div><a name="sgmb"></a>'
    return s


# --- The form.
SALE = ["1420.80", "2580.00", "1120.00", "1480.00", "320.00", "1200.00", "358.00"]
LIST = ["1500", "2800", "1300", "1600", "400", "1350", "450"]
def form():
    return item_list_form("立即购买列表", "热卖单品 销量最高", [], SALE, LIST, 472, 500)


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "..")


def main():
    base = os.path.join(ROOT, "generators", "buynow_wide_lists", "buynow_list")
    os.makedirs(os.path.join(base, "templates"), exist_ok=True)
    os.makedirs(os.path.join(base, "forms"), exist_ok=True)
    for edition, e in EDITIONS.items():
        with open(os.path.join(base, "templates", edition + ".html"), "w", encoding="utf-8", newline="") as f:
            f.write(module(e))
    with open(os.path.join(base, "forms", "BuyNowList.json"), "w", encoding="utf-8", newline="") as f:
        f.write(form())


if __name__ == "__main__":
    main()
