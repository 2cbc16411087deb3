#!/usr/bin/env python3
"""Writes the light-switch tiles' code templates to templates/ (pro.html, tmall.html): CRLF
line ends, tab indentation (the widget configuration's lines too, each but the last ending in
two blanks), three CRLF after the wrapper's closing tag. The editions differ in the classes and
styles of the layers. The six tile pictures come from the family's sample table, samples.json,
which its C++ reads too.

    python3 generators/qr_hover_items/light_switch/make_templates.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scripts"))
import family_samples  # noqa: E402

SAMPLES = family_samples.load(HERE)
EDITIONS = {
 'pro': dict(layercls='footer-more', layerstyle='padding:0; height:500px; width:950; position:relative;', inner='width:950px;', ul='width:105%; height:500px;',
             li='width:310px; height:245px;float:left;margin-right:10px; margin-bottom:10px;', panel='footer-more-panel', dark='ma_A', darkpre='', popa=''),
 'tmall': dict(layercls='subLogo', layerstyle='padding:0;margin:0;border:0;height:505px; width:990; position:relative;', inner='width:990px;', ul='width:105%; height:505px;',
             li='width:310px; height:245px;float:left;margin-right:15px; margin-bottom:15px;', panel='subLogo-bd', dark='ma_y', darkpre='padding:0;', popa='style="padding:0;display:block; width:310px; height:245px;" '),
}
PANEL = ' width:auto; line-height:inherit; padding:0; background:none; border:0; position:absolute; top:0; right:auto; bottom:auto; left:0;'
def module(e, v):
    N = '\r\n'; t = lambda n: '\t'*n
    s = '<div class="KiVell" data-title="本代码由Vornel自动生成">' + N
    s += t(1) + '<div class="%s" style="%s">' % (e['layercls'], e['layerstyle']) + N
    s += t(2) + '<div style="%s">' % e['inner'] + N
    s += t(3) + '<ul style="%s">' % e['ul'] + N
    for k in range(6):
        s += t(4) + '<li style="%s"><a target="%s" href="" style="display:block; width:310px; height:245px; background:url(%s) no-repeat scroll center center;"></a></li>' % (e['li'], v['target'], v['pictures'][k]) + N
    s += t(3) + '</ul>' + N + t(2) + '</div>' + N
    s += t(2) + '<div class="%s" style="%s">' % (e['panel'], PANEL) + N
    s += t(3) + '<div style="%s">' % e['inner'] + N
    s += t(4) + '<ul style="%s">' % e['ul'] + N
    for k in range(6):
        c = '%s%d' % (e['dark'], k+1)
        s += t(5) + '<li style="%s">' % e['li'] + N
        s += t(6) + '<a class="%s" target="%s" href="" style="%sdisplay:block; width:310px; height:245px; background-color:%s; display:block; filter:progid:DXImageTransform.Microsoft.Alpha(opacity=40); opacity:0.4;"></a>' % (c, v['target'], e['darkpre'], v['color']) + N
        s += t(6) + '<div class="J_TWidget hidden" data-widget-type="Popup" data-widget-config="{' + N
        s += t(7) + "'trigger':'.%s',  " % c + N
        s += t(7) + "'align':{  " + N
        s += t(8) + "'node':'.%s',  " % c + N
        s += t(8) + "'offset':[0,0],  " + N
        s += t(8) + "'points':['cc','cc']  " + N
        s += t(7) + "}  " + N
        s += t(6) + '}">' + N
        s += t(7) + '<div class="tcx" style="z-index:999; height:245px; width:310px; background:%d;filter:alpha(Opacity=100);-moz-opacity:1;opacity: 1;"><a %starget="%s" href="%s"><img src="%s"/></a></div>' % (k+1, e['popa'], v['target'], v['links'][k], v['pictures'][k]) + N
        s += t(6) + '</div>' + N
        s += t(5) + '</li>' + N
    s += t(4) + '</ul>' + N + t(3) + '</div>' + N + t(2) + '</div>' + N + t(1) + '</div>' + N + '</div>' + N + N + N
    return s
TEMPLATE = dict(target='_blank', pictures=SAMPLES.tile_pictures, color='#0d0d0d', links=['ljdz%d' % k for k in range(1, 7)])


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "..")


def main():
    folder = os.path.join(ROOT, "generators", "qr_hover_items", "light_switch", "templates")
    os.makedirs(folder, exist_ok=True)
    for edition, e in EDITIONS.items():
        with open(os.path.join(folder, edition + ".html"), "w", encoding="utf-8", newline="") as f:
            f.write(module(e, TEMPLATE))


if __name__ == "__main__":
    main()
