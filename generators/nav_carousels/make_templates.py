#!/usr/bin/env python3
"""Writes the navigation carousels' code templates to templates/.

One file per family and slide count (2 to 6): dot_N.html (professional and basic dot
windows), dot_tmall_N.html (Tmall dot window), bar_N.html and number_N.html (all three
editions). The files are UTF-8 here and become GBK when they are embedded. Each is one line
without a final line break, except that the 5-slide dot template's watermark ends in CRLF.

The committed files are the canonical templates: run this only to rebuild them. The picture
addresses come from the family's sample table, samples.json, which its C++ reads too.

    python3 generators/nav_carousels/make_templates.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
import family_samples  # noqa: E402

SAMPLES = family_samples.load(HERE)
DOT_SLIDES = SAMPLES.dot_slides
DOT_TMALL_SLIDES = SAMPLES.dot_tmall_slides
BAR_SLIDES = SAMPLES.bar_slides
NUMBER_SLIDES = SAMPLES.number_slides
TURN_PLAIN = SAMPLES.turn_pictures[1]   # page-turn style "纯色"
TURN_ARROW = SAMPLES.turn_pictures[2]   # page-turn style "箭头"
TMALL_PREV, TMALL_NEXT = SAMPLES.tmall_arrows

Q = "&quot;"


def tag(name, *attrs):
    return "<" + name + "".join(' %s="%s"' % a for a in attrs) + ">"


def q(s):
    """Writes a widget configuration with ' standing for the quotation entity."""
    return s.replace("'", Q)


# --- Professional / basic dot, bar and number: one layout, three navigation rows -------

def classic(suffix, slides, watermark, height, samples, arrow, button_bg, nav_font, nav_items):
    s = suffix
    h = height
    head = (
        tag("div", ("class", "J_TWidget"),
            ("data-widget-config", q("{'effect': 'fade', 'circular': true ,'contentCls':'bslide_wavry'}")),
            ("data-widget-type", "Tabs")) + " "
        + tag("div", ("data-title", watermark), ("class", "J_TWidget bslide_wavry"),
              ("style", "height:消除缝隙px"),
              ("data-widget-config", q("{'effect': 'fade', 'circular': true ,'contentCls':'bnav_" + s + "'}")),
              ("data-widget-type", "Tabs")) + "  "
        + tag("div", ("style", "height:%spx;width:1920px;left:-485px;top:auto;" % h), ("class", "J_TWidget"),
              ("data-widget-config", q(
                  "{'navCls':'scroller-nav','contentCls':'scroller-content','steps':1,"
                  "'prevBtnCls': 'prev','nextBtnCls': 'next','disableBtnCls': 'disable', "
                  "'circular':true, 'effect':'scrollx', 'easing':'elasticOut', 'duration':1.0, "
                  "'interval':'4', 'autoplay':true}")),
              ("data-widget-type", "Carousel")) + "  "
        + "<!--next/prev star--> "
    )
    for cls, offset, tail in (("prev", "-445.5", ""), ("next", "445.5", " right 0")):
        head += tag(
            "div", ("class", "J_TWidget " + cls), ("data-widget-type", "Popup"),
            ("data-widget-config", q("{'trigger':'.popup_" + s + "','align':{'node':'.popup_" + s
                                     + "','offset':[" + offset + ",0],'points':['cc','cc']}}")),
            ("style", "cursor:pointer;width:59px;height:59px;background:" + button_bg + " url(" + arrow
             + ") no-repeat" + tail + ";filter:progid:DXImageTransform.Microsoft.Alpha(opacity=50);"
             "opacity:0.7;display:none;")) + "</div> "
    head += (
        "<!--next/prev end--> "
        + tag("div", ("class", "scroller popup_" + s), ("style", "width:1920px; height:%spx; overflow:hidden" % h)) + " "
        + tag("ul", ("class", "scroller-content"))
    )
    body = ""
    for k in range(1, slides + 1):
        body += (
            tag("li", ("style", "width:1920px;height:%spx; overflow:hidden;border:none;margin:0;" % h))
            + tag("a", ("href", "链接%d" % k), ("target", "_blank"),
                  ("style", "display:block; cursor:pointer;width:1920px;height:%spx;background:url(" % h
                   + samples[k - 1] + ") no-repeat center 0;"))
            + "</a></li>"
        )
    middle = (
        "</ul> </div>   "
        + tag("div", ("class", "bnav_" + s),
              ("style", "filter:progid:DXImageTransform.Microsoft.Alpha(opacity=90);opacity:.9;")) + " "
        + tag("ul", ("class", "scroller-nav"),
              ("style", "width:1920px; overflow:hidden;text-align:center;left:0;bottom:6px;font-family:Tahoma;"
               "height:26px;color:#000000;font-size:" + nav_font + ";"))
    )
    nav = "".join(nav_items(k) for k in range(1, slides + 1))
    tail = (
        "</ul> </div> </div> "
        + tag("ul", ("class", "ks-switchable-nav"),
              ("style", "display:none;height:0;line-height:0;font-size:0;overflow:hidden;")) + " "
        + tag("li", ("class", "ks-active")) + "1</li> </ul> </div> </div>"
        + tag("a", ("name", "sgmb")) + "</a>"
    )
    return head + body + middle + nav + tail


def dot_item(k):
    return tag("li", ("style", "width:20px;height:26px;font-size:24px;text-align:center;display:inline-block;"
                      "*zoom:1;*display:inline;vertical-align:top;cursor:pointer;overflow:hidden;"
                      "line-height:20px;")) + "●</li>"


def bar_item(k):
    return tag("li", ("style", "width:20px;height:24px;text-align:center;display:inline-block;*zoom:1;"
                      "*display:inline;vertical-align:top;cursor:pointer;overflow:hidden;height:10px; "
                      "line-height:10px;margin:0 5px;background:#000000")) + "</li>"


def number_item(k):
    return tag("li", ("class", "STYLE1"),
               ("style", "color: #FFFFFF;width:20px;height:24px;text-align:center;display:inline-block;"
                "*zoom:1;*display:inline;vertical-align:top;cursor:pointer;overflow:hidden;height:18px; "
                "line-height:18px;margin:0 5px;background:#000000")) + "0%d</li>" % k


WATERMARK = "本代码由Vornel自动生成"


def dot(n):
    suffix = {2: "3615", 3: "2350", 4: "3019", 5: "3120", 6: "3247"}[n]
    watermark = WATERMARK + ("\r\n" if n == 5 else "")
    return classic(suffix, n, watermark, "500", DOT_SLIDES, TURN_PLAIN, "#FF0808", "24px", dot_item)


def bar(n):
    suffix = {2: "5157", 3: "5614", 4: "5756", 5: "5953", 6: "0122"}[n]
    return classic(suffix, n, WATERMARK, "500", BAR_SLIDES, TURN_ARROW, "#FF0000", "24px", bar_item)


def number(n):
    suffix = {2: "4102", 3: "4359", 4: "4601", 5: "4728", 6: "4844"}[n]
    return classic(suffix, n, WATERMARK, "860", NUMBER_SLIDES, TURN_ARROW, "#FF0000", "10px", number_item)


# --- Tmall dot: a 990-px page box, picture slides, two dot rows ---------------------------

def dot_tmall(n):
    v, watermark, stamp = {
        2: ("XH", "Tessmark自动生成", "1515289777"),
        3: ("SG", "Vornel自动生成", "1515289679"),
        4: ("WK", "Vornel自动生成", "1515289578"),
        5: ("AW", "Vornel自动生成", "1515289454"),
        6: ("VU", "本代码由Vornel自动生成", "1515288840"),
    }[n]
    out = (
        tag("div", ("class", ""), ("data-title", watermark), ("data-time", stamp), ("style", "height:消除缝隙px;"))
        + tag("div", ("class", "sn-simple-logo"),
              ("style", "left:auto;right:auto;width:990px;height:消除缝隙px;top:auto;padding:0;border:none;"
               "z-index:1;background:none;"))
        + tag("div", ("class", "sn-simple-logo"),
              ("style", "left:-465px;top:-0px;height:500px;width:1920px;border:none;padding:0;background:none;"))
        + tag("div", ("data-widget-config", q(
            "{'contentCls': 'macontent','navCls': 'ma_na','duration':1,'interval':4,'autoplay':true,"
            "'triggerType':'mouse','circular':true,'effect': 'scrollx','easing': 'easeBoth',"
            "'prevBtnCls':'Mprev','nextBtnCls':'Mnext','viewSize':[1920],'activeTriggerCls': 'hidden'}")),
              ("data-widget-type", "Carousel"), ("class", "J_TWidget"))
        + tag("div", ("class", v),
              ("style", "height:500px;width:1920px;overflow:hidden;padding:0px;margin:0px;border:0;background:none;"))
        + tag("ul", ("class", "macontent"), ("style", "height:500px;width:1920px;padding:0px;margin:0px;"))
    )
    for k in range(1, n + 1):
        out += (tag("li", ("class", "item")) + tag("a", ("target", "_blank"), ("href", "链接%d" % k))
                + tag("img", ("src", DOT_TMALL_SLIDES[k - 1])) + "</a></li>")
    out += "</ul></div>"
    for cls, offset, picture in (("Mprev", "-510", TMALL_PREV), ("Mnext", "510", TMALL_NEXT)):
        out += (
            tag("div", ("class", "J_TWidget " + cls),
                ("data-widget-config", q("{'trigger':'." + v + "','triggerType':'mouse','align':{'node':'." + v
                                         + "','offset':[" + offset + ",0],'points':['cc','cc']}}")),
                ("data-widget-type", "Popup"), ("style", "display:none;"))
            + tag("div", ("class", cls), ("style", "font-size:100px;cursor:pointer;"))
            + tag("img", ("src", picture)) + "</div></div>"
        )
    out += (
        tag("div", ("class", "sn-simple-logo"),
            ("style", "z-index:99999;width:1920px;height:45px;left:auto;top:auto;bottom:0;padding:0px;"
             "border:none;background:none; display:block;"))
        + tag("div", ("class", "sn-simple-logo"),
              ("style", "z-index:99;width:1920px;height:45px;padding:0px;border:none;left:auto;top:auto;"
               "background:none;"))
        + tag("ul", ("class", "ma_na"),
              ("style", "width:1920px;height:45px;margin:0 auto;text-align: center;border:none;color:#fff;"))
    )
    dot_style = ("display:inline-block;*display:inline;background:none;margin:0 5px;cursor:pointer;"
                 "padding-top:0;line-height:1.4;font-size:25px;")
    out += tag("li", ("class", "hidden"), ("style", dot_style + "color:#000000")) + "●</li>"
    out += (tag("li", ("style", dot_style + "color:#000000")) + "●</li>") * (n - 1)
    out += (
        "</ul></div>"
        + tag("div", ("class", "sn-simple-logo"),
              ("style", "z-index:98;width:1920px;height:45px;padding:0px;border:none;left:auto;top:auto;"
               "background:none;"))
        + tag("ul", ("class", "ma_nb"),
              ("style", "width:1920px;height:45px;margin:0 auto;text-align: center;border:none;color:#333;"))
    )
    out += (tag("li", ("style", dot_style + "color:#ff0000")) + "●</li>") * n
    out += "</ul>" + "</div>" * 6
    return out


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def main():
    folder = os.path.join(ROOT, "generators", "nav_carousels", "templates")
    os.makedirs(folder, exist_ok=True)
    for name, build in (("dot", dot), ("dot_tmall", dot_tmall), ("bar", bar), ("number", number)):
        for n in range(2, 7):
            text = build(n)
            text.encode("gbk")  # every character must exist in GBK
            with open(os.path.join(folder, "%s_%d.html" % (name, n)), "wb") as f:
                f.write(text.encode("utf-8"))


if __name__ == "__main__":
    main()
