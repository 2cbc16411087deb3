#!/usr/bin/env python3
"""Writes the three new items' code templates to templates/ (pro.html, tmall.html, basic.html):
one line of HTML each, no final line break, the element tree below with its attributes in the
order written here. The Tmall template is the professional one with wider cards (every width
of 311px takes the half pixel, 324.5px; every height 324px), a 1000px card row and the
336 x 336 pictures; the basic one differs from the professional one only in its class stem.
The sample items (titles, pictures, item IDs inside the links) and the header picture come
from the family's sample table, samples.json, which its C++ reads too; the darkening overlay
is the program's own fixed address (engine/option_maps.h).

    python3 generators/recommend_items/three_new_items/make_templates.py
"""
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
    'pro': dict(row='960px', w='311px', h='311px', stem='list_xoDBsbg', pictures=SAMPLES.template_pictures),
    'tmall': dict(row='1000px', w='324.5px', h='324px', stem='list_xPj28Mx', pictures=SAMPLES.template_pictures_tmall),
    'basic': dict(row='960px', w='311px', h='311px', stem='list_xnXEhCh', pictures=SAMPLES.template_pictures),
}


def module(e):
    s = ('<div class="sg-hd" style="background-color:#fff;overflow:hidden;color:#000000;font-family:微软雅黑;'
         'font-size:20px;text-align:center;background-image: url(%s); text-align: center; background-position: '
         'center center; background-repeat: no-repeat; position: relative;" data-title="%s">' % (SAMPLES.header, W))
    s += '<div style="height: 75px;line-height: 60px;font-size: 36px;overflow: hidden;"><b>热销新品发布</b></div>'
    s += ('<span style="padding: 3px 20px;color:#696969;font-family:微软雅黑;line-height: 38px;font-size: 14px;">'
          '<b>NEW ITEMS RECOMMEND</b></span><br/></div>')
    s += ('<div style="width:%s;overflow:hidden;font-family:微软雅黑;text-align: center;background:#f0f0f0;"><ul>'
          % e['row'])
    w, h = e['w'], e['h']
    for n in range(3):
        c = e['stem'] + str(n)
        link = SAMPLES.item_page + SAMPLES.template_ids[n]
        s += '<li style="float:left;overflow:hidden;background:#ffffff;margin: 3px 4px 3px 2px;; width:%s;">' % w
        s += ('<a class="%s" style="display:block; overflow:hidden;width:%s; height:%s; background:#FFF url(%s) '
              'no-repeat 50%% 50%%;margin:0px;" href="%s" target="_blank"></a>' % (c, w, h, e['pictures'][n], link))
        s += ('<div style="text-align:left;width: %s;height: auto;float: left;overflow: hidden;padding: 10px 5px;">'
              % w)
        s += ('<div style="height:25px;width: %s;line-height: 25px; float: left; padding: 3px 0px; overflow: hidden;'
              'text-align: center;border-bottom: 1px dotted #140101;"><a style="text-decoration: none;color: #292929;" '
              'href="#" target="_blank">%s</a></div>' % (w, SAMPLES.template_titles[n]))
        s += ('<div style="width: %s;height: 18px;line-height: 18px;float: left;padding: 7px 0px;text-align: center;'
              'margin-top: 7px;"><a href="%s" target="_blank"><span style="padding: 2px 10px; color: #fffafa; '
              'background-color:#ff0000;font-style: normal; font-size: 16px;font-weight: 700;">￥价格%d</span></a>'
              '</div></div>' % (w, link, n + 1))
        s += ('<div style="display:none; width:%s; height:%s; background:url(%s)" class="J_TWidget" '
              'data-widget-type="Popup" data-widget-config="{\'trigger\':\'.%s\',\'align\':{\'node\':\'.%s\','
              '\'offset\':[0,0],\'points\':[\'cc\',\'cc\']}}"><a href="%s" style=" text-decoration:none;display:block;'
              'width:%s; height:%s; text-align:center; color:#FFF;" target="_blank"></a></div>'
              % (w, h, DARKEN, c, c, link, w, h))
        s += '</li>'
    s += '</ul></div><a name="sgmb"></a>'
    return s


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "..")


def main():
    folder = os.path.join(ROOT, "generators", "recommend_items", "three_new_items", "templates")
    os.makedirs(folder, exist_ok=True)
    for edition, e in EDITIONS.items():
        with open(os.path.join(folder, edition + ".html"), "w", encoding="utf-8", newline="") as f:
            f.write(module(e))


if __name__ == "__main__":
    main()
