#!/usr/bin/env python3
"""Writes the code templates of the titled and the snowfall carousels to
templates/.

One template per poster count N (2 to 6) and edition group; the professional and Tmall
editions share their texts, the basic edition has its own:

    titled_N.html, titled_basic_N.html   the titled carousel (basic: stage "left:-1060px")
    snow_N.html, snow_basic_N.html       the snowfall carousel (basic: its own class numbers
                                         and stage "left:-1060px")

Each is one line without whitespace between tags and without a final line break, UTF-8 here
and GBK once embedded. The committed files are the canonical templates: run this only to
rebuild them. The sample addresses come from the family's sample table, samples.json, which
its C++ reads too.

    python3 generators/titled_snow_carousels/make_templates.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
import family_samples  # noqa: E402

SAMPLES = family_samples.load(HERE)

# --- The titled carousel --------------------------------------------------------------------
TITLED_LEFT_ARROW, TITLED_RIGHT_ARROW = SAMPLES.titled_arrows
TITLED_POSTERS = SAMPLES.titled_posters + ["hbdz5", "hbdz6"]
TITLED_CLASS = {2: "3044", 3: "2302", 4: "3736", 5: "4059", 6: "4504"}
# The title box is 100 px per poster plus 100 px. The five-poster box would read "600", which
# the height step replaces: it stands as a placeholder that generation fills after the fields.
TITLE_BOX_PLACEHOLDER = "标题栏宽度"

RESET = "width:auto; padding:0; line-height:inherit; top:auto; left:auto; border:0; background:none;"
LOGO = "footer-more-trigger most-footer sn-simple-logo"


def tag(name, *attrs):
    return "<" + name + "".join(' %s="%s"' % a for a in attrs) + ">"


def reset_div(placement):
    return tag("div", ("class", LOGO), ("style", RESET + placement))


def titled_arrow(side, n):
    c = TITLED_CLASS[n]
    picture = TITLED_LEFT_ARROW if side == "prev" else TITLED_RIGHT_ARROW
    float_side = "left" if side == "prev" else "right"
    faint = tag("div", ("class", "%s-popup%s" % (side, c)),
                ("style", "width:箭头宽高px; height:箭头宽高px; cursor:pointer; float:" + float_side
                 + "; background:url(" + picture + ") no-repeat; display:block; opacity:0.4; "
                 "filter:progid:DXImageTransform.Microsoft.Alpha(opacity=40);")) + "</div>"
    popup_config = ("{'trigger':'.%s-popup%s','align':{'node':'.%s-popup%s','offset':[0,0],"
                    "'points':['tl','tl']}}" % (side, c, side, c))
    popup = (tag("div", ("class", "J_TWidget %s%s" % (side, c)), ("style", "display:none;"),
                 ("aria-disabled", "false"), ("data-widget-type", "Popup"),
                 ("data-widget-config", popup_config))
             + tag("div", ("style", "width:箭头宽高px; height:箭头宽高px; cursor:pointer; background:url("
                           + picture + ") no-repeat; opacity:1; "
                           "filter:progid:DXImageTransform.Microsoft.Alpha(opacity=100);"))
             + "</div></div>")
    return faint, popup


def titled(n, left):
    c = TITLED_CLASS[n]
    box_width = TITLE_BOX_PLACEHOLDER if n == 5 else str(100 * n + 100)
    config = ("{'effect':'scrollx','easing':'easeOutStrong','duration':速度,'interval':时间,"
              "'triggerType':'mouse','prevBtnCls':'prev%s','nextBtnCls':'next%s','autoplay':true,"
              "'contentCls':'cont%s','navCls':'navs%s'}" % (c, c, c, c))
    s = tag("div", ("style", "height:消除缝隙px;font-weight:normal; font-size:12px;"),
            ("data-title", "本代码由Vornel自动生成"))
    s += reset_div("width:1920px;height:0px;left:50%;top:auto;border:none;padding:0;margin:0;"
                   "line-height:none; position:absolute;")
    s += reset_div("width:1920px;height:0px;" + left + ";top:0px;border:none;padding:0;margin:0;"
                   "line-height:none; position:absolute;")
    s += tag("div", ("style", "position:relative;width:1920px;height:600px;"))
    s += reset_div("padding:0;border:0;width:auto;height:auto;line-height:none;margin:0;left:0;top:0; "
                   "position:absolute;")
    s += tag("div", ("class", "J_TWidget"), ("data-widget-type", "Carousel"),
             ("style", "width:1920px; height:600px; position:relative;"), ("data-widget-config", config))
    # Viewport and slides.
    s += tag("div", ("style", "width:1920px; height:600px; overflow:hidden;")) + tag("ul", ("class", "cont" + c))
    for k in range(1, n + 1):
        s += (tag("li", ("style", "width:1920px; height:600px; overflow:hidden;"))
              + tag("a", ("href", "ljdz%d" % k), ("target", "_blank"),
                    ("style", "width:1920px; height:600px; display:block; display:block; background:url("
                     + TITLED_POSTERS[k - 1] + ") no-repeat scroll center center;"))
              + "</a></li>")
    s += "</ul></div>"
    # Arrows.
    prev_faint, prev_popup = titled_arrow("prev", n)
    next_faint, next_popup = titled_arrow("next", n)
    s += reset_div("width:1920px; height:0; position:absolute; left:0; top:距顶距离; padding:0; border:0; "
                   "line-height:inherit; z-index:98;")
    s += reset_div("width:1920px; height:0; position:absolute; left:0; top:-30px; padding:0; border:0; "
                   "line-height:inherit; z-index:99;")
    s += tag("div", ("style", "width:箭头间距px; height:0; margin:auto;"))
    s += prev_faint + next_faint + prev_popup + next_popup
    s += "</div></div></div>"
    # Title bar.
    s += tag("div", ("style", "width:1920px; height:30px;background:#ffffff;"))
    s += tag("div", ("style", "width:" + box_width + "px; height:30px; overflow:hidden; margin:auto"))
    s += tag("ul", ("class", "navs" + c))
    for k in range(1, n + 1):
        s += (tag("li", ("style", "float:left; margin-left:10px; _display:inline; overflow:hidden; width:90px; "
                                  "margin:5px 10px;"))
              + tag("a", ("style", "color:#000000; font-size:14px; text-decoration:none;"),
                    ("href", "ljdz%d" % k), ("target", "_blank"))
              + "hbzt%d</a></li>" % k)
    s += "</ul></div></div>"
    # Carousel, inner wrapper, frame, offset wrapper, centring wrapper, outer block.
    s += "</div></div></div></div></div></div>"
    s += tag("div", ("style", "height:30px")) + "</div>"
    s += tag("a", ("data-flag", "from-dpxr"), ("style", "display:none;")) + "</a>"
    return s


# --- The snowfall carousel ------------------------------------------------------------------
SNOW_LEFT_ARROW, SNOW_RIGHT_ARROW = SAMPLES.snow_arrows
SNOW_POSTERS = SAMPLES.snow_posters + ["hbdz4", "hbdz5", "hbdz6"]
SNOW_COVER = SAMPLES.snow_cover
# Item 0 of "雪花样式：" (engine/option_maps.cpp holds the same address).
SNOW_MOVIE = "https://img.alicdn.com/tfscom/T1lmk2Fk8bXXXtxVjX.swf"
SNOW_CLASS = {2: "5831", 3: "0717", 4: "0954", 5: "1833", 6: "2037"}
SNOW_BASIC_CLASS = {2: "5712", 3: "5528", 4: "5348", 5: "5133", 6: "4857"}
SNOW_LOGO = "footer-more-trigger sn-simple-logo"


def snow_arrow(side, offset, picture):
    config = ("{'trigger':'.niubi1920','align':{'node':'.niubi1920','offset':[%s,0],"
              "'points':['cc','cc']}}" % offset)
    return (tag("div", ("class", "J_TWidget " + side), ("data-widget-config", config),
                ("data-widget-type", "Popup"), ("style", "display:none;"))
            + tag("div", ("class", side))
            + tag("img", ("src", picture), ("width", "箭头宽高"), ("height", "箭头宽高"))
            + "</div></div>")


def self_closing(name, *attrs):
    return tag(name, *attrs)[:-1] + "/>"


def snow(n, number, left):
    s = tag("div", ("class", "J_TWidget"),
            ("data-widget-config", "{'effect':'fade', 'circular':true ,'contentCls':'vemdox%s'}" % number),
            ("data-widget-type", "Tabs"), ("style", "height:消除缝隙px;overflow:hidden;"),
            ("data-title", "本代码由Vornel自动生成"))
    s += tag("div", ("class", "vemdox" + number), ("style", "height:600px;"))
    s += tag("div", ("class", SNOW_LOGO), ("style", "width:1920px;height:600px;top:auto;padding:0px;left:50%;border:none;"))
    s += tag("div", ("class", SNOW_LOGO),
             ("style", "width:1920px;height:600px;padding:0px;border:none;" + left + ";top:0px;"))
    s += tag("div", ("data-widget-config",
                     "{'effect':'scrollx','easing':'easeOutStrong','interval':时间,'duration':速度,"
                     "'contentCls':'taobaovemdox','navCls':'www-vemdox-com','prevBtnCls':'prev','nextBtnCls':'next',"
                     "'viewSize':[1920],'circular':true,'autoplay':true}"),
             ("data-widget-type", "Carousel"), ("class", "J_TWidget"))
    s += snow_arrow("prev", "-525", SNOW_LEFT_ARROW) + snow_arrow("next", "525", SNOW_RIGHT_ARROW)
    s += tag("div", ("style", "height:600px;width:1920px;overflow:hidden;padding:0px;margin:0px;"), ("class", "niubi1920"))
    s += tag("ul", ("class", "taobaovemdox"), ("style", "height:600px;width:1920px;padding:0px;margin:0px;"))
    for k in range(1, n + 1):
        s += tag("li", ("style", "width:1920px;height:600px;padding:0px;margin:0px;"))
        s += tag("div", ("class", "crazy01"),
                 ("style", "z-index:1;position:relative;width:1920px;height:600px;background:url("
                  + SNOW_POSTERS[k - 1] + ");"))
        s += (tag("div", ("class", SNOW_LOGO),
                  ("style", "z-index:20;width:1920px;height:600px;padding:0px;border:none;display:block;"))
              + tag("a", ("href", "ljdz%d" % k), ("target", "_blank"))
              + self_closing("img", ("src", SNOW_COVER), ("width", "1920"), ("height", "600"))
              + "</a></div>")
        s += (tag("div", ("class", SNOW_LOGO),
                  ("style", "width:1923px;height:600px;padding:0px;border:none;display:block;top:0px;z-index:10;"
                            "overflow:hidden;"))
              + tag("ul", ("class", "user-crzysj")))
        for _ in range(5):
            s += (tag("li", ("style", "width:384px;height:600px;float:left;"))
                  + tag("embed", ("allowScriptAccess", "never"), ("flashvars", "scene=taobao_shop"),
                        ("height", "600"), ("src", SNOW_MOVIE), ("type", "application/x-shockwave-flash"),
                        ("width", "475"), ("wmode", "transparent"))
                  + "</embed></li>")
        s += "</ul></div></div></li>"
    s += "</ul></div>"
    s += tag("div", ("class", SNOW_LOGO), ("style", "padding:0px;border:none;left:50%;;z-index:30;"))
    s += tag("div", ("class", SNOW_LOGO),
             ("style", "width:1920px;height:50px;padding:0px;border:none;left:-960px;top:缩略图px;"))
    s += tag("ul", ("class", "www-vemdox-com"),
             ("style", "width:950px;height:45px;margin:0 auto;text-align:center;opacity:true;"))
    for k in range(1, n + 1):
        s += (tag("li", ("style", "display:inline;margin:0 5px;cursor:pointer;line-height:45px;"))
              + self_closing("img", ("src", SNOW_POSTERS[k - 1]), ("width", "115px"), ("height", "36px"),
                             ("border", "0px"), ("style", "vertical-align:middle;margin:5px 0;border:solid 1px #ffffff;"))
              + "</li>")
    s += "</ul></div></div>"
    # Carousel, stage, centring box, panel.
    s += "</div></div></div></div>"
    s += tag("ul", ("class", "ks-switchable-nav"), ("style", "display:none;")) + "</ul>"
    return s + "</div>"


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def main():
    out = os.path.join(ROOT, "generators", "titled_snow_carousels", "templates")
    os.makedirs(out, exist_ok=True)
    files = {}
    for n in range(2, 7):
        files["titled_%d.html" % n] = titled(n, "left:-960px")
        files["titled_basic_%d.html" % n] = titled(n, "left:-1060px")
        files["snow_%d.html" % n] = snow(n, SNOW_CLASS[n], "left:-960px")
        files["snow_basic_%d.html" % n] = snow(n, SNOW_BASIC_CLASS[n], "left:-1060px")
    for name, text in files.items():
        text.encode("gbk")
        with open(os.path.join(out, name), "w", encoding="utf-8", newline="") as f:
            f.write(text)


if __name__ == "__main__":
    main()
