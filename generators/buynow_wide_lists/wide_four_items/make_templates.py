#!/usr/bin/env python3
"""Writes the wide-screen four items' code templates to templates/ (pro.html, tmall.html,
basic.html) and their form to forms/WideFourItems.json.

A template is one line of HTML, no final line break: the full-screen band of the wide-screen
modules (../wide_form.py: the frame whose height the gap rule fills, with the watermark, the two
1920px strips, the 574px inline block) around the 1200px panel of four cards in one row, each
a bordered card with its 460 x 460 picture as the background of a one-cell table (an empty link
over it, a blank before the link), the title and "￥价格k" under it. The professional and
Tmall templates are the same; the basic one has its second strip at "left:-1060px". The sample
items come from the family's sample table, samples.json, which its C++ reads too.

    python3 generators/buynow_wide_lists/wide_four_items/make_templates.py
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


def card(n):
    link = SAMPLES.item_page + SAMPLES.template_ids[n]
    s = '<li style="width:288px; float:left; margin:8px 0 0 8px; border:1px solid #cccccc; background:#fafafa;">'
    s += ('<table cellpadding="0" cellspacing="0" border="0"><tr><td style="width:288px; background-repeat:no-repeat; '
          'background-position:center center;" background="%s"><a style="height:460px; display:block;'
          'text-decoration:none;" target="_blank" href=" %s"></a></td></tr></table>' % (SAMPLES.template_pictures[n], link))
    s += ('<div style="height:90px; text-align:center; font-weight:bold; color:#613009; overflow:hidden;">'
          '<p style="height:14px; line-height:14px; margin-top:20px; padding:0 30px; font-weight:bold; overflow:hidden;">'
          '%s</p><p style="margin-top:10px; font-size:18px;color:#61310a;">￥价格%d</p></div></li>'
          % (SAMPLES.template_titles[n], n + 1))
    return s


def module(offset):
    inner = ('<div style="width:1200px; margin:auto; background:#ffffff"><div style="padding:0 0 13px 3px; '
             'overflow:hidden;"><ul>' + ''.join(card(n) for n in range(4)) + '</ul></div></div>')
    return wide_form.band(inner, 574, offset, watermark=True)


COLORS = [("模块背景色：", 0xFFFFFF, "#ffffff"), ("宝贝背景色：", 0xFAFAFA, "#fafafa"), ("宝贝边框色：", 0xCCCCCC, "#cccccc"),
          ("价格颜色：", 0x0A3161, "#61310a"), ("宝贝标题色：", 0x093061, "#613009")]
PRICES = ["1420.80", "2580.00", "1120.00", "1480.00"]
SALES = ["62", "15", "4", "6"]

# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "..")

if __name__ == "__main__":
    wide_form.write(ROOT, "wide_four_items", {e: module(o) for e, o in OFFSETS.items()}, "WideFourItems",
                    wide_form.form("【Vornel】宽屏四图宝贝", "宽屏四图宝贝", 360, 84, 136, COLORS, PRICES, SALES, "574"))
