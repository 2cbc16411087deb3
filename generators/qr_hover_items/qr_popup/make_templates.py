#!/usr/bin/env python3
"""Writes the QR pop-up item list's code templates to templates/ (pro.html, tmall.html,
basic.html): one line of HTML each, no final line break, the element tree below with its
attributes in the order written here. The editions differ in their widths and the items' class
names. The sample items (titles, 360 x 360 pictures, item IDs inside the links and the QR
addresses) come from the family's sample table, samples.json, which its C++ reads too; the
darkening overlay is the program's own fixed address (engine/option_maps.h).

    python3 generators/qr_hover_items/qr_popup/make_templates.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scripts"))
import family_samples  # noqa: E402

SAMPLES = family_samples.load(HERE)
# The darkening overlay of the engine's hover map (OverlayPicture(1) in engine/option_maps.cpp).
DARKEN = "https://img.alicdn.com/imgextra/i1/vornel/hover-overlay-darken_!!0-overlay.png"
EDITIONS = {
 'pro':   dict(frame='948px', list='950px', li='302px', card='300px', pic='290px', classes=["list_1709033115","list_1709033116","list_1709033117"]),
 'tmall': dict(frame='988px', list='990px', li='315px', card='313px', pic='303px', classes=["list_1709053053","list_1709053054","list_1709053055"]),
 'basic': dict(frame='988px', list='990px', li='315px', card='313px', pic='303px', classes=["list_1709055640","list_1709055641","list_1709055642"]),
}
def module(e, v):
    W = '本代码由Vornel自动生成'
    s = '<div style="border: 1px solid %s;width: %s;overflow: hidden;" data-title="%s">' % (v['border'], e['frame'], W)
    s += '<div style="margin:0;padding:0;width:100%%;height:auto;background:%s;"><div style="padding: 15px 0 0 17px;height: 40px;"><div style="float: left;"><div style="display: inline-block;font-size: 16px;line-height: 30px;_line-height: 32px;height: 30px;overflow: hidden;font-family: 微软雅黑,宋体;background:%s;color: %s;cursor: pointer;zoom: 1;outline: none;border-radius: 0 12px 12px 0;"><span style="display: inline-block;padding: 0 10px;">%s</span></div></div></div></div>' % (v['bg'], v['titlebg'], v['titlefg'], v['title'])
    s += '<div style="width:%s; font-family: 微软雅黑;overflow:hidden;padding:0 12px 12px;background:%s;" data-title="%s"><ul style="overflow:hidden;">' % (e['list'], v['bg'], W)
    for k in range(3):
        c = e['classes'][k]
        s += '<li style="float:left;margin:10px 10px 0 0;width:%s ;overflow:hidden;">' % e['li']
        s += '<div style="width:%s ;float: left;border-bottom:none;">' % e['card']
        s += '<a class="%s" style="display:block; width:%s;height:360px;background:#FFF url(%s) 50%% 50%% no-repeat;margin: 6px auto 0px auto;" href="%s" target="%s"></a>' % (c, e['pic'], v['pictures'][k], v['links'][k], v['target'])
        s += '<a style="display:block;height:32px;line-height:16px;color: %s;overflow:hidden;padding: 6px 6px; text-decoration: none;font-size: 14px;" href="%s" target="%s"> %s </a>' % (v['itemtitle'], v['links'][k], v['target'], v['titles'][k])
        s += '<div style="zoom: 1; overflow: hidden; padding: 5px 0 0; text-align: center; height: 25px;"><span style="float: left;font-weight: bold;font-size: 20px;font-family: arial;color: %s;" style=""><em style="font: 14px/25px arial;font-weight: bold;padding-right: 2px;">%s</em>%s</span><span style="color: %s;float: right;padding-top: 4px;">售出:<em style="padding-left: 3px;font-weight: bold;color:%s;font-style: normal;">%s</em></span></div>' % (v['price'], v['prefix'], v['prices'][k], v['sold'], v['sales'], v['salesv'][k])
        s += '</div>'
        s += '<div style="display:none; width:%s; height:360px; background:url(%s)" class="J_TWidget" data-widget-type="Popup" data-widget-config="{\'trigger\':\'.%s\',\'align\':{\'node\':\'.%s\',\'offset\':[0,0],\'points\':[\'cc\',\'cc\']}}">' % (e['pic'], v['overlay'], c, c)
        s += '<a href="%s" style=" text-decoration:none;display:block;width:%s; height:360px; text-align:center; color:#FFF;"target="%s"><div style="display: block;width: 100%%;height: 100%%;background-position: left bottom;background-repeat: no-repeat;vertical-align: top;opacity: 0.8;background-image:url(%s);"></div></a></div>' % (v['links'][k], e['pic'], v['target'], v['qrs'][k])
        s += '</li>'
    s += '</ul></div></div><a name="sgmb"></a>'
    return s
TEMPLATE = dict(border='#d7d7d7', bg='#fafafa', titlebg='#cc0000', titlefg='#ffffff', title='精品特价家具', target='_blank',
                itemtitle='#5c5c5c', price='#c70000', prefix='一口价￥', prices=['价格1', '价格2', '价格3'], sold='#888888',
                sales='#cc9977', salesv=['销量1', '销量2', '销量3'], overlay=DARKEN, titles=SAMPLES.template_titles,
                pictures=SAMPLES.template_pictures, links=[SAMPLES.item_page + i for i in SAMPLES.template_ids],
                qrs=[SAMPLES.template_qr_start + i + SAMPLES.template_qr_end for i in SAMPLES.template_ids])


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "..")


def main():
    folder = os.path.join(ROOT, "generators", "qr_hover_items", "qr_popup", "templates")
    os.makedirs(folder, exist_ok=True)
    for edition, e in EDITIONS.items():
        with open(os.path.join(folder, edition + ".html"), "w", encoding="utf-8", newline="") as f:
            f.write(module(e, TEMPLATE))


if __name__ == "__main__":
    main()
