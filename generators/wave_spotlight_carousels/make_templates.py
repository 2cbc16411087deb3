#!/usr/bin/env python3
"""Writes the wave and spotlight carousels' code templates to
templates/.

One template per poster count N (2 to 6), each one line of HTML without whitespace between
tags and without a final line break, UTF-8 here and GBK once embedded:

    wave_N.html              wave carousel, professional and Tmall editions
    wave_basic_N.html        wave carousel, basic edition (wrapper 2 at "left:-1060px")
    spotlight_pro_N.html     spotlight carousel, professional edition
    spotlight_tmall_N.html   spotlight carousel, Tmall edition (990-px posters)
    spotlight_basic_N.html   spotlight carousel, basic edition (wrapper at "left:-1060px")

The committed files are the canonical templates: run this only to rebuild them. The sample
addresses come from the family's sample table, samples.json, which its C++ reads too.

    python3 generators/wave_spotlight_carousels/make_templates.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
import family_samples  # noqa: E402

SAMPLES = family_samples.load(HERE)

# --- Wave carousel ---------------------------------------------------------------------------

WAVE_POSTERS = SAMPLES.wave_template_posters
WAVE_ARROWS = SAMPLES.wave_template_arrows
WAVE_STAMPS = {2: "1708043741", 3: "1708051828", 4: "1708052005", 5: "1708052441", 6: "1708052625"}
STRIPS = 16
STRIP_WIDTH = 120

FOOTER = "footer-more-trigger most-footer sn-simple-logo"
RESET = "width:auto; padding:0; line-height:inherit; top:auto; left:auto; border:0; background:none;"


def tag(name, *attrs):
    return "<" + name + "".join(' %s="%s"' % a for a in attrs) + ">"


def footer_box(own, *more):
    return tag("div", ("class", FOOTER), ("style", RESET + " " + own), *more)


def duration(s):
    # 0.7 + 0.05 * (s - 1) in hundredths, written without trailing zeros.
    hundredths = 70 + 5 * (s - 1)
    text = "%d.%02d" % divmod(hundredths, 100)
    return text.rstrip("0").rstrip(".")


def wave_config(s, stamp):
    return ("{'effect':'scrollx','easing':'easeOutStrong','pauseOnHover':false,"
            "'contentCls':'vemdox-103-content%d','navCls':'vemdox-103-navs%d',"
            "'prevBtnCls':'vemdox-103-prev%s','nextBtnCls':'vemdox-103-next%s',"
            "'autoplay':true,'interval':时间,'duration':%s}" % (s, s, stamp, stamp, duration(s)))


def wave_picture(j):
    return WAVE_POSTERS[j - 1] if j <= 2 else "hbdz%d" % j


def wave_strip(s, n):
    offset = "0px" if s == 1 else "-%dpx" % (STRIP_WIDTH * (s - 1))
    out = (tag("li", ("style", " width:120px; height:490px; overflow:hidden; float:left;"))
           + tag("ul", ("class", "vemdox-103-content%d" % s)))
    for j in range(1, n + 1):
        out += (tag("li", ("style", " width:120px; height:490px;"))
                + tag("a", ("target", "_blank"), ("href", "ljdz%d" % j),
                      ("style", "display:block; height:490px; margin:0; background:url(%s) no-repeat %s 0px;"
                       % (wave_picture(j), offset)))
                + "</a></li>")
    return out + "</ul></li>"


def wave_arrow(kind, stamp, side, picture):
    return (tag("a", ("class", "vemdox-103-%s%s" % (kind, stamp)),
                ("style", " float:%s; width:箭宽px; height:箭高px; cursor:pointer; background:url(%s) no-repeat; "
                          "display:block; margin:0;" % (side, picture)))
            + "</a>")


def wave_template(n, centring):
    stamp = WAVE_STAMPS[n]
    stage = (tag("div", ("style", " width:1920px; height:490px; position:relative;"))
             + "<ul>" + "".join(wave_strip(s, n) for s in range(1, STRIPS + 1)) + "</ul>"
             + footer_box("width:1920px; height:0; position:absolute; left:0; top:50%; z-index:9999;")
             + footer_box("width:1920px; height:0; position:absolute; left:0; top:-25px;")
             + tag("div", ("style", " width:1000px; height:0; margin:auto; opacity:0.5; "
                                    "filter:progid:DXImageTransform.Microsoft.Alpha(opacity=50);"))
             + wave_arrow("prev", stamp, "left", WAVE_ARROWS[0])
             + wave_arrow("next", stamp, "right", WAVE_ARROWS[1])
             + "</div></div></div>"
             + "</div>")
    widgets = stage
    for s in range(STRIPS, 0, -1):
        widgets = (tag("div", ("data-widget-type", "Carousel"), ("class", "J_TWidget"),
                       ("data-widget-config", wave_config(s, stamp)))
                   + widgets + tag("ul", ("class", "vemdox-103-navs%d" % s), ("style", "display:none;")) + "</ul>"
                   + "</div>")
    return (tag("div", ("style", "height:消除缝隙px;"))
            + footer_box("width:1920px;height:0px;left:50%;top:auto; position:absolute;")
            + footer_box("width:1920px;height:0px;%s;top:auto; position:absolute;" % centring)
            + tag("div", ("style", "position:relative;width:1920px;height:490px;"))
            + footer_box("padding:0;border:0;width:auto;height:auto;left:0;top:0; position:absolute;",
                         ("data-title", "本代码由Vornel自动生成"))
            + widgets
            + "</div></div></div></div></div>"
            + tag("a", ("data-flag", "from-dpxr"), ("style", "display:none;")) + "</a>")


# --- Spotlight carousel ----------------------------------------------------------------------

SPOT_POSTERS = SAMPLES.spotlight_posters
SPOT_ARROWS = SAMPLES.spotlight_template_arrows
SPOT_MASKS = SAMPLES.spotlight_masks

# Per edition: the poster width, the three-poster strip and its shift, the mask width, the
# arrows' lefts, the centring offset and the stamps of the five counts.
SPOT_EDITIONS = {
    "pro": dict(poster=950, strip=2850, shift=-465, mask=485, arrows=(1335, 1380), centring="left:-960px",
                stamps=["1708103457", "1708104247", "1708104458", "1708104552", "1708104643"]),
    "tmall": dict(poster=990, strip=2970, shift=-525, mask=465, arrows=(1355, 1400), centring="left:-960px",
                  stamps=["1708105656", "1708105611", "1708105534", "1708105410", "1708105233"]),
    "basic": dict(poster=950, strip=2850, shift=-465, mask=485, arrows=(1335, 1380), centring="left:-1060px",
                  stamps=["1708110702", "1708110622", "1708110541", "1708110459", "1708110318"]),
}


def spot_picture(j):
    return SPOT_POSTERS[j - 1] if j <= 3 else "hbdz%d" % j


def spot_poster(j, e):
    return (tag("a", ("href", "ljdz%d" % j), ("target", "_blank"), ("style", "float:left;text-decoration:none"))
            + tag("img", ("src", spot_picture(j)), ("style", "width:%dpx;height:377px;border:0px;" % e["poster"]),
                  ("alt", ""))
            + "</a>")


def spot_arrow(kind, s, left, picture, text, blank):
    return (tag("div", ("class", FOOTER + " " + kind + s + blank),
                ("style", "left:%dpx;top:327px;width:40px;height:40px;cursor:pointer;border:0px;padding:0px;"
                          "font-size:0px;z-index:60;position:absolute;background-color:transparent;display:block;"
                          % left))
            + tag("span", ("class", "tmsg_app"),
                  ("style", "display:block;width:100%;height:100%;border:0px;padding:0px;font-size:0px;"
                            "background-image:url(" + picture + ");position:static;-webkit-transition:0.5s;"
                            "transition:0.5s;background-position:50% 50%;background-repeat:no-repeat no-repeat;"))
            + text + "</span></div>")


def spot_mask(place, width, picture, text):
    return (tag("span", ("class", FOOTER),
                ("style", "position:absolute;" + place + "top:0px;width:%dpx;height:100%%;border:0px;padding:0px;"
                          "font-size:0px;z-index:59;background-image:url(" % width + picture
                          + ");cursor:inherit;background-color:transparent;display:block;"
                            "background-position:initial initial;background-repeat:repeat repeat;"))
            + text + "</span>")


def spot_template(edition, n):
    e = SPOT_EDITIONS[edition]
    s = e["stamps"][n - 2]
    config = ("{'effect':'scrollx','easing':'easeOutStrong','duration':'速度','prevBtnCls':'prev%s',"
              "'nextBtnCls':'next%s','autoplay':true,'contentCls':'cont%s','navCls':'navs%s'}" % (s, s, s, s))
    slides = ""
    for j in range(1, n + 1):
        slides += tag("li", ("style", "width:%dpx; height:377px;" % e["strip"]))
        for k in range(3):
            slides += spot_poster((j - 1 + k) % n + 1, e)
        slides += "</li>"
    trigger = "ks-switchable-trigger-internal119"
    return (tag("div", ("style", "height:消除缝隙px; font-weight:normal; font-size:12px;"),
                ("data-title", "本代码由Vornel自动生成"))
            + tag("div", ("class", FOOTER), ("style", RESET + " width:1920px; height:0px; left:50%; top:auto; "
                                                      "position:absolute;"))
            + tag("div", ("class", FOOTER),
                  ("style", RESET.replace("top:auto", "top:0px") + " width:1920px; height:0px; left:%s; top:auto; "
                                                                   "position:absolute;" % e["centring"][5:]))
            + tag("div", ("class", "J_TWidget"), ("data-widget-type", "Carousel"), ("data-widget-config", config),
                  ("style", "width:1920px; height:377px; position:relative;"))
            + tag("div", ("class", "trigger" + s), ("style", "width:1920px; height:377px; overflow:hidden;"))
            + tag("div", ("style", "width:%dpx;height:377px;left:%dpx;position:relative;overflow:hidden;"
                                   % (e["strip"], e["shift"])))
            + tag("ul", ("class", "cont" + s)) + slides + "</ul></div></div>"
            + spot_arrow("prev", s, e["arrows"][0], SPOT_ARROWS[0], "左箭头", " ")
            + spot_arrow("next", s, e["arrows"][1], SPOT_ARROWS[1], "右箭头", "")
            + tag("ul", ("class", "navs" + s), ("style", "display:none;height:0;line-height:0;font-size:0;overflow:hidden;"))
            + tag("li", ("class", trigger + " ks-active")) + "1</li>"
            + tag("li", ("class", trigger)) + "2</li>"
            + tag("li", ("class", trigger)) + "3</li></ul>"
            + spot_mask("left:0px;", e["mask"], SPOT_MASKS[0], "左遮罩")
            + spot_mask("left:auto;right:0px;", e["mask"], SPOT_MASKS[1], "右遮罩")
            + "</div></div></div></div>"
            + tag("a", ("data-flag", "from-dpxr"), ("style", "display:none;")) + "</a>")


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def main():
    out = os.path.join(ROOT, "generators", "wave_spotlight_carousels", "templates")
    os.makedirs(out, exist_ok=True)
    files = {}
    for n in range(2, 7):
        files["wave_%d.html" % n] = wave_template(n, "left:-960px")
        files["wave_basic_%d.html" % n] = wave_template(n, "left:-1060px")
        for edition in SPOT_EDITIONS:
            files["spotlight_%s_%d.html" % (edition, n)] = spot_template(edition, n)
    for name, text in files.items():
        with open(os.path.join(out, name), "w", encoding="utf-8", newline="") as f:
            f.write(text)


if __name__ == "__main__":
    main()
