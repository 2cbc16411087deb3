#!/usr/bin/env python3
"""Writes the detail-page related items' code templates to templates/ (pro.html, tmall.html):
one line of HTML each, no final line break, ending with one blank. A panel in the theme colour
holds six item cards, each one link with the picture, the title underlined in the theme colour,
the price after "￥" and the label "立即抢购". The Tmall panel is wider (790px) and its cards
have 12px of inner spacing instead of 5px. The sample items (titles, 230 x 230 pictures, item
IDs inside the links) come from the family's sample table, samples.json, which its C++ reads
too.

    python3 generators/recommend_items/detail_related/make_templates.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scripts"))
import family_samples  # noqa: E402

SAMPLES = family_samples.load(HERE)
EDITIONS = {
    'pro': dict(width='750px', padding='5px'),
    'tmall': dict(width='790px', padding='12px'),
}
THEME = '#9383f0'
TITLE = '#666666'


def module(e):
    s = '<div style="float:left; width:%s;background-color:%s; font-family: microsoft yahei;" >' % (e['width'], THEME)
    s += '<div style="float:left; margin-top:5px;">'
    for k in range(6):
        link = SAMPLES.item_page + SAMPLES.template_ids[k]
        s += ('<a target="_blank" style="float:left; display:inline-block; width:230px; height:304px; margin-left:6px; '
              'margin-bottom: 6px;padding:%s; border:1px solid #fff; background-color:#fff; " href="%s" >'
              % (e['padding'], link))
        s += ('<span style="display: inline-block; width:230px; height:230px; float: left;"><img src="%s" '
              'style="max-width:230px; max-height:230px; border:0; float:left;"></span>' % SAMPLES.template_pictures[k])
        s += ('<span style="display:inline-block; float:left; width:230px; height:30px; line-height:30px; margin:0 5px; '
              'margin-bottom:5px; border-bottom:1px solid %s; font-size:12px; color:%s; text-align:center; '
              'overflow:hidden;" >%s</span>' % (THEME, TITLE, SAMPLES.template_titles[k]))
        s += ('<span style="display:inline-block; float:left; height:30px; line-height:30px; color:%s; font-size:23px; '
              'font-weight:bold;" ><span style="font-size:15px;color:%s;">￥</span><em style="font-style: normal;">'
              '价格%d</em></span>' % (THEME, THEME, k + 1))
        s += ('<span style="display:inline-block; float:right; font-size:12px; font-weight:bold; padding:3px 15px; '
              'background-color:%s; color:#fff; margin-top: 4px;" >立即抢购</span>' % THEME)
        s += '</a>'
    s += '</div></div> '
    return s


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "..")


def main():
    folder = os.path.join(ROOT, "generators", "recommend_items", "detail_related", "templates")
    os.makedirs(folder, exist_ok=True)
    for edition, e in EDITIONS.items():
        with open(os.path.join(folder, edition + ".html"), "w", encoding="utf-8", newline="") as f:
            f.write(module(e))


if __name__ == "__main__":
    main()
