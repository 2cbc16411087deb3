#!/usr/bin/env python3
"""Writes the wide-screen long-image items' code templates to templates/ (pro.html, tmall.html,
basic.html) and their form to forms/WideLongItems.json.

A template is one line of HTML, no final line break: the full-screen band of the wide-screen
modules (../wide_form.py: the frame whose height the gap rule fills, here without a watermark,
the two 1920px strips, the 914px inline block) around the 1200px panel of eight items in two
rows of four, each a 285 x 400 picture as the background of a one-cell table with a link over
it, and under it one link (in YouYuan) with the title and "￥" before "价格k"; both links of an
item have a blank before the address. The professional and Tmall templates are the same; the
basic one has its second strip at "left:-1060px". The sample items come from the family's
sample table, samples.json, which its C++ reads too.

    python3 generators/buynow_wide_lists/wide_long_items/make_templates.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scripts"))
sys.path.insert(0, os.path.join(HERE, ".."))
import family_samples  # noqa: E402
import wide_form  # noqa: E402

SAMPLES = family_samples.load(HERE)
OFFSETS = {'pro': '-960px', 'tmall': '-960px', 'basic': '-1060px'}


def item(n):
    link = SAMPLES.item_page + SAMPLES.template_ids[n]
    s = '<li style="width:285px; float:left; margin:0 0 12px 12px;">'
    s += ('<table cellpadding="0" cellspacing="0" border="0"><tr><td style="width:285px; height:400px; '
          'background-repeat:no-repeat; background-position:center center;" background="%s"><a style="display:block; '
          'height:400px;" target="_blank" href=" %s"></a></td></tr></table>' % (SAMPLES.template_pictures[n], link))
    s += ('<div style="margin-top:15px; overflow:hidden;"><a style="height:24px; line-height:24px; color:#000000; '
          'text-decoration:none; float:left; font-family:YouYuan;" target="_blank" href=" %s"><span style="display:block; '
          'float:left; width:100px; height:15px; font-size:12px; margin-top:7px; overflow:hidden;">%s</span>'
          '<span style="font-size:24px;"><span style="font-size:14px;">￥</span>价格%d</span></a></div></li>'
          % (link, SAMPLES.template_titles[n], n + 1))
    return s


def module(offset):
    inner = ('<div style="width:1200px; margin:auto;"><div style="width:100%; background:#ffffff; overflow:hidden; '
             'padding-top:12px;"><ul>' + ''.join(item(n) for n in range(8)) + '</ul></div></div>')
    return wide_form.band(inner, 914, offset, watermark=False)


COLORS = [("模块背景色：", 0xFFFFFF, "#ffffff"), ("文字颜色：", 0x000000, "#000000")]
PRICES = ["1420.80", "2580.00", "1120.00", "1480.00", "320.00", "1200.00", "358.00", "1280.00"]
SALES = ["62", "15", "4", "6", "2", "3", "4", "10"]

# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "..")

if __name__ == "__main__":
    wide_form.write(ROOT, "wide_long_items", {e: module(o) for e, o in OFFSETS.items()}, "WideLongItems",
                    wide_form.form("【Vornel】宽屏长图宝贝", "宽屏长图宝贝", 440, 60, 242, COLORS, PRICES, SALES, "914"))
