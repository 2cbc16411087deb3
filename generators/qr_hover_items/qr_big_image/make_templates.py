#!/usr/bin/env python3
"""Writes the large-image QR items' code templates to templates/ (pro.html, tmall.html): one
line of HTML each, no final line break, the element tree below with its attributes in the order
written here. The editions differ in their widths, heights, picture sizes and class names. The
samples (title bar and buy icon, item titles, pictures of the edition's size, item IDs inside
the links and the QR addresses) come from the family's sample table, samples.json, which its
C++ reads too.

    python3 generators/qr_hover_items/qr_big_image/make_templates.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scripts"))
import family_samples  # noqa: E402

SAMPLES = family_samples.load(HERE)
EDITIONS = {
 'pro':   dict(outer='950px', li='460px', pich='450px', box='450px', size=460, classes=["item17091128240","item17091128241"]),
 'tmall': dict(outer='990px', li='480px', pich='470px', box='470px', size=480, classes=["item17091229000","item17091229001"]),
}
RESET = 'width:auto; padding:0; line-height:inherit; top:auto; left:auto; border:0; background:none;'
CLS = 'footer-more-trigger most-footer sn-simple-logo'
def module(e, v):
    s = '<div style=" width:%s; margin:auto;position:relative; z-index:999; text-align:left; font-weight:normal; font-size:12px; font-family:microsoft yahei;" data-title="本代码由Vornel自动生成">' % e['outer']
    s += '<div style=" overflow:hidden; background:%s url(%s) no-repeat;height:77px;"><div style=" width:300px;text-align:left;overflow:hidden; padding:35px 0 0 210px; float:left;font-size:55px; color:%s; font-weight:bold;"><p style="font-size:20px;letter-spacing:2px;">%s</p></div></div>' % (v['titlebg'], v['titlebar'], v['titlefg'], v['title'])
    s += '<div style=" overflow:hidden; background:%s;"><ul>' % v['areabg']
    for k in range(2):
        c = e['classes'][k]; L = v['links'][k]; T = v['target']
        s += '<li style="float:left; margin:10px 0 10px 10px; width:%s;"><div style="padding:4px; border:1px solid %s; background:%s;">' % (e['li'], v['border'], v['itembg'])
        s += '<a class="%s" target="%s" href="%s" style=" display:block; height:%s; background:url(%s) no-repeat scroll center center;"></a>' % (c, T, L, e['pich'], v['pictures'][k])
        s += '<div data-widget-config="{\'trigger\':\'.%s\',\'align\':{\'node\':\'.%s\',\'offset\':[0,0],\'points\':[\'cc\',\'cc\']}}" aria-disabled="false" class="J_TWidget" data-widget-type="Popup" style="display:none;">' % (c, c)
        s += '<div style=" width:%s; height:%s; position:relative;">' % (e['box'], e['box'])
        s += '<a style="display:block; width:%s; height:%s;" href="%s" target="%s"></a>' % (e['box'], e['box'], L, T)
        s += '<div class="%s" style="%s width:100%%; height:30px; position:absolute; left:0; bottom:0; z-index:8; opacity:0.6; background:%s; filter:progid:DXImageTransform.Microsoft.Alpha(opacity=60);"></div>' % (CLS, RESET, v['bar'])
        s += '<div class="%s" style="%s width:100%%; height:30px; line-height:30px; overflow:hidden; z-index:9; position:absolute; left:0; bottom:0;"><a target="%s" href="%s" style=" padding:0 10px; display:block; color:%s; text-decoration:none;"> %s</a></div>' % (CLS, RESET, T, L, v['poptitle'], v['titles'][k])
        s += '<img class="%s" style="%s position:absolute; right:0; bottom:30px;" src="%s"/>' % (CLS, RESET, v['qrs'][k])
        s += '</div></div>'
        s += '<div style=" height:40px; line-height:40px; padding:0 10px; background:%s; color:%s;"><span style=" float:left; font-weight:700; font-size:16px; font-family:arial;">￥ <span style=" font-size:24px;">%s</span></span><span style=" float:left; margin-left:8px; text-decoration:line-through;">￥%s</span><a style=" width:86px; height:25px; margin-top:8px; display:block; float:right; background:url(%s) no-repeat;" target="%s" href="%s"></a></div>' % (v['pricebg'], v['pricefg'], v['prices'][k], v['regular'][k], v['buy'], T, L)
        s += '</div></li>'
    s += '</ul></div></div><a data-flag="from-dpxr" style="display:none;"></a>'
    return s
def values(e):
    v = dict(titlebg='#cc0f34', titlebar=SAMPLES.title_bar, titlefg='#fafafa', title='新品推荐', areabg='#ffffff', border='#e3e3e3', itembg='#f5f5f5',
             target='_blank', bar='#000000', poptitle='#fcfcfc', pricebg='#e10001', pricefg='#f2f2f2', buy=SAMPLES.buy_icon)
    v.update(links=[SAMPLES.item_page + i for i in SAMPLES.template_ids],
             pictures=SAMPLES.template_pictures_tmall if e['size'] == 480 else SAMPLES.template_pictures_pro,
             titles=SAMPLES.template_titles, qrs=[SAMPLES.template_qr_start + i + SAMPLES.template_qr_end for i in SAMPLES.template_ids],
             prices=['售价1', '售价2'], regular=['原价1', '原价2'])
    return v


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "..")


def main():
    folder = os.path.join(ROOT, "generators", "qr_hover_items", "qr_big_image", "templates")
    os.makedirs(folder, exist_ok=True)
    for edition, e in EDITIONS.items():
        with open(os.path.join(folder, edition + ".html"), "w", encoding="utf-8", newline="") as f:
            f.write(module(e, values(e)))


if __name__ == "__main__":
    main()
