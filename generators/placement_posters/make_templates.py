#!/usr/bin/env python3
"""Writes the code templates of the placement posters to templates/: the fixed-background
poster (fixed_background_pro.html, fixed_background_basic.html) and the home-page video poster
(home_video_pro.html, which the Tmall item uses too, home_video_basic.html) and the countdown
poster (countdown_<edition>_<n>.html for one to four units and countdown_<edition>_wrapper.html,
professional and basic; the Tmall window takes the professional texts). The countdown texts are
lines joined by CRLF without a final line break.

Each template is one line of HTML without white space between tags, attributes in the order
written here, no final line break, UTF-8 here and GBK once embedded; the committed files are
the canonical ones. The two differ only in the centring offset of the inner box. The sample
addresses come from the family's sample table, samples.json, which its C++ reads too.

    python3 generators/placement_posters/make_templates.py [root]
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
import family_samples  # noqa: E402

SAMPLES = family_samples.load(HERE)
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..")


def tag(name, *attrs):
    return "<" + name + "".join(' %s="%s"' % a for a in attrs) + ">"



def fixed(offset):
    centred = "width:1920px;height:3400px;"
    return (tag("div", ("class", "vrnl"), ("style", "height:消除缝隙px"), ("data-title", "本代码由Vornel自动生成"))
            + tag("div", ("class", "footer-more-trigger sn-simple-logo"),
                  ("style", centred + "top:auto;padding:0px;left:50%;border:none;"))
            + tag("div", ("class", "footer-more-trigger sn-simple-logo"),
                  ("style", centred + "padding:0px;border:none;%s;top:-0px;" % offset))
            + tag("a", ("href", ""), ("target", "_blank"))
            + tag("div", ("data-title", "本代码由Vornel自动生成"),
                  ("style", "height:3400px;width:1920px; background-image:url(%s);background-attachment:fixed;"
                            "background-repeat: no-repeat;background-position: center;position: relative;"
                   % SAMPLES.background))
            + tag("span", ("class", "footer-more-trigger sn-simple-logo"),
                  ("style", "height:2920px;width:1100px;left:492px;top:184px;padding:0px;border:none;border:0;"))
            + "浮动层内容</span></div></a></div></div></div>")


def video(offset):
    box = "width:1920px;height:550px;"
    return (tag("div", ("class", "rbvemdox"), ("style", "height:消除缝隙px"), ("data-title", "本代码由Vornel自动生成"))
            + tag("div", ("class", "footer-more-trigger sn-simple-logo"),
                  ("style", box + "top:auto;padding:0px;left:50%;border:none;"))
            + tag("div", ("class", "footer-more-trigger sn-simple-logo"),
                  ("style", box + "padding:0px;border:none;%s;top:-0px;" % offset))
            + tag("a", ("href", SAMPLES.home_page), ("target", "_blank"))
            + tag("div", ("data-title", "本代码由Vornel自动生成"),
                  ("style", "width:1920px; height:550px; background:url(%s); background-color:none;overflow:visible;"
                            "position: relative;repeat-y center 0 ;background-repeat: no-repeat;"
                   % SAMPLES.video_poster_template))
            + tag("div", ("class", "footer-more-trigger sn-simple-logo"),
                  ("style", "position: absolute;width:0px;height:0px;padding:0px;border:none;border:0;display:block;"
                            "top:147px;left:715px;background: none; cursor: auto; display: block;overflow:visible;"))
            + tag("embed", ("allowscriptaccess", "never"), ("src", SAMPLES.video_loader),
                  ("type", "application/x-shockwave-flash"), ("height", "0px"), ("width", "0px"),
                  ("style", "display: none;"))
            + tag("embed", ("allowscriptaccess", "never"), ("flashvars", "scene=taobao_shop"), ("height", "310"),
                  ("src", SAMPLES.video_template), ("type", "application/x-shockwave-flash"), ("width", "498"),
                  ("wmode", "transparent"))
            + "</div></div></a></div></div></div>")


COUNTDOWN_CONFIG = ("{ &quot;endTime&quot;:&quot;2016-12-31 00:00:00&quot;, &quot;interval&quot;:1000,"
                    "&quot;timeRunCls&quot;:&quot;.ks-countdown-run&quot;,&quot;timeUnitCls&quot;:{&quot;d&quot;:"
                    "&quot;.tian&quot;,&quot;h&quot;:&quot;.shi&quot;,&quot;m&quot;:&quot;.fen&quot;,&quot;s&quot;:"
                    "&quot;.miao&quot;,&quot;i&quot;:&quot;.ii&quot;},&quot;minDigit&quot;:2,&quot;timeEndCls&quot;:"
                    "&quot;.ks-countdown-end&quot;}")
# Unit class, left, top, width, height.
COUNTDOWN_UNITS = (("tian", "66", "240", "48", "51"), ("shi", "126", "211", "39", "46"),
                   ("fen", "701", "863", "27", "33"), ("miao", "左边", "520", "15", "67"))
UNIT_CLASSES = "freeze-layer footer-more-trigger tad_help_link sn-simple-logo footer-more most-footer "


def countdown(edition, n):
    poster = ('div%sdata-title="本代码由Vornel自动生成"  style="font:字体大小px/100%% 微软雅黑;color:字体颜色;'
              'width:海报宽px;font-size:字体大小px;height:海报高px;position:relative;background:url(%s) no-repeat;" '
              'class="TWidgst17404fomlekr J_TWidget" data-widget-type="Countdown" data-widget-config="%s"'
              % ("   " if edition == "basic" else " ", SAMPLES.countdown_template, COUNTDOWN_CONFIG))
    first = "<" + poster + ">"
    if edition != "basic":
        first = '<a href="%s" target="_blank">%s</a>' % (SAMPLES.home_page, first)
    lines = [first]
    for i, (cls, left, top, width, height) in enumerate(COUNTDOWN_UNITS[:n]):
        position = ("TWidgst17404fomlekr  " if i == 0 else " ") + UNIT_CLASSES
        lines.append('<div class="%s" style="position: relative;   position: absolute;width:0px;height:0px; '
                     'left:%spx;top:%spx;background: none; cursor: auto; display: block;margin:0px;padding:0px;'
                     'border:0px;overflow:visible;">' % (position, left, top))
        lines.append('<div class="%s" style=" background: none; cursor: auto; display: block;color:字体颜色;'
                     'line-height:51px;text-align:center;width:%spx;height:%spx;margin:0px;padding:0px;border:0px;">'
                     '</div></div>' % (cls, width, height))
    lines.append("</div>")
    return "\r\n".join(lines)


def countdown_wrapper(edition):
    offset = "left:-1060px" if edition == "basic" else "left:-50%"
    lines = ['<div style="height:消除缝隙px">',
             '     <div data-title="本代码由Vornel自动生成"   class="TWidgst17404fomlekr footer-more-trigger  '
             'sn-simple-logo most-footer  qelbin_qpdm" style="z-index: 1;width:1920px;height:550px;padding:0;'
             'left:50%;top:auto;border:0px solid red;background:none;">',
             '          <div class="TWidgst17404fomlekr footer-more-trigger  sn-simple-logo most-footer" '
             'style="width:1920px;height:550px;padding:0;%s;top:-0px;border:0px solid red;background:none;'
             'overflow:hidden;">' % offset,
             '               <div style="width:1920px;margin:0 auto;background: url() no-repeat top center fixed;">'
             '源码</div>',
             '          </div>',
             '     </div>',
             '</div>']
    return "\r\n".join(lines)


def write(folder, name, text):
    with open(os.path.join(folder, name), "w", encoding="utf-8", newline="") as f:
        f.write(text)


def main():
    folder = os.path.join(ROOT, "generators", "placement_posters", "templates")
    os.makedirs(folder, exist_ok=True)
    for edition, offset in (("pro", "left:-960px"), ("basic", "left:-1060px")):
        write(folder, "fixed_background_%s.html" % edition, fixed(offset))
        write(folder, "home_video_%s.html" % edition, video(offset))
        for n in range(1, 5):
            write(folder, "countdown_%s_%d.html" % (edition, n), countdown(edition, n))
        write(folder, "countdown_%s_wrapper.html" % edition, countdown_wrapper(edition))


if __name__ == "__main__":
    main()
