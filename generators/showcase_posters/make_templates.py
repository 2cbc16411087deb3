#!/usr/bin/env python3
"""Writes the stage carousel's and the running-image poster's code templates to templates/
(stage_<edition>.html and running_<edition>.html for the pro, tmall and basic editions).

Each template is one line of HTML without white space between tags, attributes in the order
written here, no final line break, UTF-8 here and GBK once embedded; the committed files are
the canonical ones. The editions differ only in the stage's background offset and in the
running poster's box width and frame offset. The sample addresses come from the family's
sample table, samples.json, which its C++ reads too.

    python3 generators/showcase_posters/make_templates.py [root]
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


STAGE = dict(bg=SAMPLES.stage_background, left=SAMPLES.stage_left_arrow, right=SAMPLES.stage_right_arrow,
             shadow=SAMPLES.stage_shadow, slides=list(SAMPLES.stage_slides))
RUN = dict(poster=SAMPLES.running_poster, bands=list(SAMPLES.running_bands))


def percent_encoded(s):
    """Every byte but ASCII letters, digits and "-._~" as "%XX"."""
    out = ""
    for c in s:
        if c.isascii() and (c.isalnum() or c in "-._~"):
            out += c
        else:
            out += "".join("%%%02X" % b for b in c.encode())
    return out


# The fireworks movies as the marketplace's player plays them: the template holds the
# addresses under the built-in hosts.
FW = ["https://%s/https/playercase0.0.1.swf?playerurl=" % SAMPLES.fireworks_player_host
      + percent_encoded("https://%s/tfscom/%s" % (SAMPLES.fireworks_movie_host, m)) for m in SAMPLES.fireworks_movies]
LAYER = "freeze-layer footer-more-trigger tad_help_link sn-simple-logo footer-more most-footer"


# The stage's five columns: style, height and where the shadow picture stands (None: no overlay).
COLUMNS = (
    ("margin:0px;padding:0px;left:-75px;top:60px;width:270px;height:392px;overflow:hidden;z-index:4;"
     "background:none;border:none;", 392, "201px 0"),
    ("margin:0px;width:270px;height:452px;left:195px;top:24px;background:none;padding:0;overflow:hidden;"
     "z-index:5;border:none;", 452, "201px 0"),
    ("margin:0px;padding:0px;left:465px;top:0px;z-index:99;width:270px;height:500px;overflow:hidden;"
     "background:none;border:none;", 500, None),
    ("margin:0px;width:270px;height:452px;;left:auto;right:195px;top:24px;background:none;padding:0;"
     "overflow:hidden;z-index:5;border:none;", 452, "-69px 0"),
    ("margin:0px;padding:0px;left:auto;right:-75px;top:60px;width:270px;height:392px;overflow:hidden;"
     "z-index:4;background:none;border:none;", 392, "-69px 0"),
)


def carousel_config(n):
    return ("{'effect':'scrollx','easing':'easeOutStrong','circular':true,'prevBtnCls':'Mprev',"
            "'nextBtnCls':'Mnext','autoplay':true,'triggerType':'mouse','interval':时间,"
            "'contentCls':'rbkwtd%d','navCls':'rbkwtdNav%d','duration':速度,'activeTriggerCls':'hidden'}" % (n, n))


def stage_box():
    out = tag("div", ("class", "footer-more-trigger UP1708113624 UO1708113624"),
              ("style", "padding:0;left:360px;top:auto;bottom:65px;height:500px;background-color:transparent;"
                        "padding:0;border:0;margin:0;width:1200px;"))
    for n, (style, height, shadow_at) in enumerate(COLUMNS):
        out += tag("div", ("class", "footer-more-trigger"), ("style", style))
        if shadow_at:
            out += tag("div", ("class", "footer-more-trigger"),
                       ("style", "margin:0px;padding:0px;left:0;top:0;width:270px;height:%dpx;z-index:99;"
                                 "background:url(%s) repeat-y %s rgba(0,0,0,0.3);border:none;"
                        % (height, STAGE["shadow"], shadow_at))) + "</div>"
        out += tag("ul", ("class", "rbkwtd%d" % n))
        for j in range(5):
            k = (n + j) % 5 + 1  # column n starts at slide n + 1
            out += ("<li>" + tag("a", ("style", "margin:0px;width:270px;height:%dpx;display:block;background:url(%s) "
                                                "no-repeat center center;padding:0;" % (height, STAGE["slides"][k - 1])),
                                 ("href", "ljdz%d" % k), ("target", "_blank"))
                    + " &nbsp; </a></li>")
        out += "</ul></div>"
    return out + "</div>"


def popup(cls, points, picture):
    config = ("{'trigger':'.UO1708113624','triggerType':'mouse','align':{'node':'.UP1708113624',"
              "'offset':[0,0],'points':%s}}" % points)
    return (tag("div", ("class", "J_TWidget " + cls), ("data-widget-config", config), ("data-widget-type", "Popup"),
                ("style", "display:none;"))
            + tag("div", ("class", cls), ("style", "font-size:100px;cursor:pointer;"))
            + tag("img", ("src", picture)) + "</div></div>")


def stage(offset):
    inner = (stage_box() + popup("Mprev", "['cl','cr']", STAGE["left"]) + popup("Mnext", "['cr','cl']", STAGE["right"])
             + tag("ul", ("class", "rbkwtdNav4"), ("style", "display:none;")) + "</ul>")
    # Carousel 4 holds the stage; carousel n (3..0) holds carousel n + 1 and then its own list.
    for n in range(4, -1, -1):
        inner = (tag("div", ("class", "J_TWidget"), ("data-widget-type", "Carousel"),
                     ("data-widget-config", carousel_config(n))) + inner + "</div>")
        if n > 0:
            inner += tag("ul", ("class", "rbkwtdNav%d" % (n - 1)), ("style", "display:none;")) + "</ul>"
    return (tag("div", ("class", "Rbkwtd"), ("data-title", "本代码由Vornel自动生成"), ("style", "height:消除缝隙px;"))
            + tag("div", ("class", "footer-more-trigger"),
                  ("style", "left:auto;right:auto;width:950px;height:868px;top:auto;padding:0;border:none;z-index:1;"
                            "background:none; "))
            + tag("div", ("class", "footer-more-trigger UO1708113624"),
                  ("style", "left:%s;top:0px;height:868px;width:1920px;border:none;padding:0;background:url(%s); "
                   % (offset, STAGE["bg"])))
            + inner + "</div></div></div>")


def fireworks(width, place, src):
    return (tag("div", ("class", LAYER),
                ("style", "width:%s;height:260px;padding:0px;border:none;border:0;display:block;%sz-index:1;"
                          "background:none;cursor:auto;display:block;" % (width, place)))
            + tag("embed", ("allownetworking", "all"), ("allowscriptaccess", "never"),
                  ("flashvars", "scene=taobao_shop"), ("height", "260"), ("src", src),
                  ("type", "application/x-shockwave-flash"), ("width", "250"), ("wmode", "transparent"),
                  ("style", "z-index:55;border:0;"))
            + "</embed></div>")


# The running bands: height and z-index.
BANDS = ((227, 70), (60, 71), (159, 72))


def band(k, height, z):
    return (tag("div", ("class", LAYER),
                ("style", "width:1920px;height:%dpx;padding:0px;border:none;border:0;display:block;top:距顶距离%dpx;"
                          "left:9px;z-index:%d;overflow:hidden;background:none;cursor:auto;display:block;"
                          "color:#FFFF00;" % (height, k, z)))
            + tag("marquee", ("direction", "方向设置%d" % k), ("scrollamount", "奔跑速度%d" % k),
                  ("height", str(height)), ("width", "1920"), ("behavior", "scroll"))
            + tag("a", ("href", "ljdz%d" % k), ("target", "_blank"))
            + '<img src="%s" alt=""/>' % RUN["bands"][k - 1] + "</a></marquee></div>")


def running(width, offset):
    bands = "".join(band(k, h, z) for k, (h, z) in enumerate(BANDS, 1))
    return (tag("div", ("data-title", "本代码由Vornel自动生成"), ("style", "height:消除缝隙px;border:none;"))
            + tag("div", ("class", "J_TWidget freeze-layer footer-more-trigger sn-simple-logo"),
                  ("style", "background:none;cursor:auto;display:block;border:none;z-index:30;margin:0;padding:0;"
                            "left:auto;top:auto;right:auto;%s;height:565px;" % width))
            + tag("div", ("class", "crazy_kuangCfVUN clearfix freeze-layer footer-more-trigger sn-simple-logo"),
                  ("style", "z-index:30;width:1920px;height:565px;margin:0;padding:0;border:none;%s;top:0px;"
                            "right:auto;overflow:hidden;background:none;cursor:auto;display:block;" % offset))
            + tag("div", ("class", "crazy_contentCfVUN"), ("style", "z-index:30;"))
            + fireworks("350px", "top:9px;left:573px;", FW[0]) + fireworks("250px", "top:177px;left:1119px;", FW[1])
            + tag("div", ("style", "width:1920px;height:565px;display:block;")) + tag("a", ("href", "tzdz1"), ("target", "_blank"))
            + tag("div", ("style", "width:1920px;height:565px;background:url(%s);overflow:hidden;position:relative;"
                                   % RUN["poster"]))
            + bands + "</div></a></div>"
            + "</div></div></div></div>" + tag("a", ("data-flag", "from-dpxr"), ("style", "display:none;")) + "</a>")


def main():
    folder = os.path.join(ROOT, "generators", "showcase_posters", "templates")
    os.makedirs(folder, exist_ok=True)
    files = {}
    for edition, offset in (("pro", "-485px"), ("tmall", "-465px"), ("basic", "-685px")):
        files["stage_%s.html" % edition] = stage(offset)
    for edition, width, offset in (("pro", "width:950px", "left:-485px"), ("tmall", "width:990px", "left:-465px"),
                                   ("basic", "width:950px", "left:-685px")):
        files["running_%s.html" % edition] = running(width, offset)
    for name, text in files.items():
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="") as f:
            f.write(text)


if __name__ == "__main__":
    main()
