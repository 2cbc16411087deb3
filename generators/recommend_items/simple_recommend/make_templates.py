#!/usr/bin/env python3
"""Writes the simple recommended items' code templates to templates/: for each edition
(pro, tmall, basic) one per background, <edition>_default.html (the fixed colour "#fff4da"),
<edition>_picture.html (the background picture "tpdz1", "repeat-y center center fixed") and
<edition>_color.html (the custom colour "#ff0000"). One line of HTML each, no final line break:
a full-width frame (its height "消除缝隙px", its offset "top:-0px", both for the gap rule) around
the background, eight item cards in rows of four and one hover button per card that pops up
over the card's corner. Each template has its class stem, the card's digit after it; the basic
edition's frame sits at "left:-1060px". The Tmall custom-colour template is its default one
with the custom colour, its stem too. The sample items (titles, 300 x 300 pictures, item IDs
inside the links) come from the family's sample table, samples.json, which its C++ reads too.

    python3 generators/recommend_items/simple_recommend/make_templates.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scripts"))
import family_samples  # noqa: E402

SAMPLES = family_samples.load(HERE)
W = '本代码由Vornel自动生成'
BACKGROUNDS = {
    'default': 'background:#fff4da',
    'picture': 'background:url(tpdz1) repeat-y center center fixed',
    'color': 'background:#ff0000',
}
EDITIONS = {
    'pro': dict(left='-960px', stems=dict(default='LLtz6dciF', picture='LgXHAmcGU', color='LMC1jzkpF')),
    'tmall': dict(left='-960px', stems=dict(default='LqhpZj3rr', picture='LHnOBZpdl', color='LqhpZj3rr')),
    'basic': dict(left='-1060px', stems=dict(default='LGWQjkZ9c', picture='LQHqbGBHW', color='LElvMh78K')),
}
BUTTON = ('padding:0 15px;border-radius:5px;margin:10px;background:%s;color:#fff;height:30px;text-decoration:none;'
          'line-height:30px;float:right;')


def module(left, stem, background):
    s = '<div class="rbvemdox" style="height:消除缝隙px" data-title="%s">' % W
    s += ('<div class="footer-more-trigger sn-simple-logo" style="width:1920px;height:850px;top:auto;padding:0px;'
          'left:50%;border:none;">')
    s += ('<div class="footer-more-trigger sn-simple-logo" style="width:1920px;height:850px;padding:0px;border:none;'
          'left:%s;top:-0px;">' % left)
    s += '<div style="height:850px;width:1920px;%s">' % background
    s += ('<div style="width:1270px;margin:0 auto;position:relative;z-index:99;font-size:12px;font-family:微软雅黑;">'
          '<h1 style="height: 10px;adding:55px 0;"></h1>')
    s += ('<ul style="list-style: none;overflow: hidden;padding: 0;margin: 0;height:auto;text-align: left;'
          'width: 1280px;">')
    links = [SAMPLES.item_page + i for i in SAMPLES.template_ids]
    for k in range(8):
        s += ('<li class="%s%d" style="width:300px;background-color:#fff;border:5px solid #9383f0;float:left;'
              'margin-right: 10px;margin-bottom:10px;">' % (stem, k))
        s += ('<a href="%s" target="_blank" style="width:300px;height:300px;display:block;background:url(%s) '
              'no-repeat center;"></a>' % (links[k], SAMPLES.template_pictures[k]))
        s += ('<div style="background:#9383f0;padding:10px;height:30px;line-height:15px;overflow:hidden;">'
              '<a href="%s" target="_blank" style="font-size:12px;text-decoration:none;color:#ffffff"> %s </a></div>'
              % (links[k], SAMPLES.template_titles[k]))
        s += ('<div style="background:#fafafa;height:50px;overflow:hidden;clear:both;">'
              '<div style="margin-left:10px;height:50px;float:left;"><span style="font-size:16px;'
              'font-family:impact,microsoft Yahei;float:left;line-height:50px;color:#9383f0;"> 活动价价格%d </span>'
              '</div><a href="%s" target="_blank" style="%s"> 立即购买 </a></div>'
              % (k + 1, links[k], BUTTON % '#9383f0'))
        s += '</li>'
    s += '</ul>'
    for k in range(8):
        c = stem + str(k)
        s += ('<div class="J_TWidget" style="display: none;" data-widget-type="Popup" data-widget-config="{\'trigger\':'
              '\'.%s\',\'triggerType\':\'mouse\',\'align\':{\'node\':\'.%s\',\'offset\':[-5,-5],\'points\':[\'br\','
              '\'br\']}}"><a href="%s" target="_blank" style="%s"> 立即购买 </a></div>'
              % (c, c, links[k], BUTTON % '#ff3d71'))
    s += '</div></div></div></div></div>'
    return s


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "..")


def main():
    folder = os.path.join(ROOT, "generators", "recommend_items", "simple_recommend", "templates")
    os.makedirs(folder, exist_ok=True)
    for edition, e in EDITIONS.items():
        for background, style in BACKGROUNDS.items():
            name = os.path.join(folder, "%s_%s.html" % (edition, background))
            with open(name, "w", encoding="utf-8", newline="") as f:
                f.write(module(e['left'], e['stems'][background], style))


if __name__ == "__main__":
    main()
