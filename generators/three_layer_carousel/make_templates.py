#!/usr/bin/env python3
"""Writes the three-layer nested carousel's code templates to
templates/ (pro_N.html, tmall_N.html, basic_N.html for N = 2..6
slides).

Each template is one line of HTML, built from the element tree below: no white space between
tags, attributes in the order written here, no final line break. The five templates of an
edition differ in their slide and dot counts and their stamp; the editions differ only in the
width of the centred box and the offset of the full-width layer. The files are UTF-8 here and
become GBK when they are embedded; the committed files are the canonical ones. The picture
addresses come from the family's sample table, samples.json, which its C++ reads too.

    python3 generators/three_layer_carousel/make_templates.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
import family_samples  # noqa: E402

SAMPLES = family_samples.load(HERE)
ARROWS = tuple(SAMPLES.arrows)
# Slides 1 and 2: background, middle and top picture; later slides hold markers.
PICTURES = {k: (SAMPLES.backgrounds[k - 1], SAMPLES.middles[k - 1], SAMPLES.tops[k - 1]) for k in (1, 2)}
STAMPS = {2: "1708042025", 3: "1708045857", 4: "1708050518", 5: "1708052515", 6: "1708052749"}
EDITIONS = {
    "pro": ("width:950px", "left:-485px"),
    "tmall": ("width:990px", "left:-465px"),
    "basic": ("width:950px", "left:-685px"),
}
# Per layer: easing, effect, list, duration; the panel's z-index.
LAYERS = (
    ("easeOutStrong", "scrollx", "liangceng0", "速度", "90"),
    ("easeInStrong", "scrolly", "liangceng1", "0.6", "91"),
    ("bounceIn", "fade", "liangceng2", "1.5", "92"),
)
DOT = ("display:inline-block;*display:inline;*zoom:1;background:none;margin:0 5px;cursor:pointer;"
       "padding-top:0;line-height:1.4;font-size:25px;")
DOT_LIST = "width:1920px;height:45px;margin:0 auto;text-align: center;border:none;"


def tag(name, *attrs):
    return "<" + name + "".join(' %s="%s"' % a for a in attrs) + ">"


def picture(slide, layer):
    if slide in PICTURES:
        return PICTURES[slide][layer]
    return ("bjtp", "zctp", "dctp")[layer] + str(slide)


def carousel_config(layer):
    easing, effect, content, duration, _ = LAYERS[layer]
    return ("{'circular':true,'prevBtnCls':'Zprev','nextBtnCls':'Znext','triggerType':'mouse',"
            "'interval':时间,'easing':'%s','effect':'%s','viewSize':[1920],'contentCls':'%s',"
            "'navCls':'liangcengNav','duration':%s,'activeTriggerCls':'hidden','autoplay':true}"
            % (easing, effect, content, duration))


def arrow(cls, offset, points, stamp, src):
    config = ("{'trigger':'.UO%s','triggerType':'mouse','align':{'node':'.UY%s','offset':[%s,0],"
              "'points':[%s]}}" % (stamp, stamp, offset, points))
    return (tag("div", ("class", "J_TWidget " + cls), ("data-widget-type", "Popup"), ("style", "display:none;"),
                ("data-widget-config", config))
            + tag("div", ("class", cls), ("style", "cursor:pointer;")) + tag("img", ("src", src)) + "</div></div>")


def template(slides, edition):
    width, offset = EDITIONS[edition]
    stamp = STAMPS[slides]
    s = tag("div", ("style", "height:消除缝隙px;"), ("data-title", "本代码由Vornel自动生成"))
    s += tag("div", ("class", "footer-more-trigger UY" + stamp),
             ("style", "left:auto;right:auto;%s;height:700px;top:auto;padding:0;border:none;z-index:1;"
                       "background:none; " % width))
    s += tag("div", ("class", "footer-more-trigger"),
             ("style", "%s;top:0px;height:700px;width:1920px;border:none;padding:0;" % offset))
    for layer in range(3):
        s += tag("div", ("class", "J_TWidget"), ("data-widget-type", "Carousel"),
                 ("data-widget-config", carousel_config(layer)))
    for layer in range(3):
        cls = "footer-more-trigger UO" + stamp if layer == 2 else "footer-more-trigger "
        s += tag("div", ("class", cls),
                 ("style", "top:0;left:0;height:700px;width:1920px;overflow:hidden;padding:0px;margin:0px;"
                           "border:0;background:none;z-index:" + LAYERS[layer][4]))
        s += tag("ul", ("class", LAYERS[layer][2]))
        for k in range(1, slides + 1):
            s += (tag("li") + tag("a", ("href", "ljdz%d" % k), ("target", "_blank"))
                  + tag("img", ("src", picture(k, layer))) + "</a></li>")
        s += "</ul></div>"
    s += tag("div", ("class", "footer-more-trigger"),
             ("style", "z-index:99999;width:1920px;height:45px;left:auto;top:auto;bottom:0;padding:0px;"
                       "border:none;background:none; display:block;"))
    for z, cls, color, dot_color in (("99", "liangcengNav", "#fff", "#ffffff"), ("98", "ma_nb", "#333", "#000000")):
        s += tag("div", ("class", "footer-more-trigger"), ("style", "width:1920px;height:45px;z-index:%s;" % z))
        s += tag("ul", ("class", cls), ("style", DOT_LIST + "color:%s;" % color))
        for k in range(1, slides + 1):
            attrs = [("class", "hidden")] if k == 1 and cls == "liangcengNav" else []
            attrs.append(("style", DOT + "color:" + dot_color))
            s += tag("li", *attrs) + " ● </li>"
        s += "</ul></div>"
    s += "</div>"
    s += arrow("Zprev", "-100", "'cl','cr'", stamp, ARROWS[0])
    s += arrow("Znext", "100", "'cr','cl'", stamp, ARROWS[1])
    # The top, middle and background carousels, the full-width layer, the centred box, the wrapper.
    s += "</div>" * 6
    return s


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..")


def main():
    folder = os.path.join(ROOT, "generators", "three_layer_carousel", "templates")
    os.makedirs(folder, exist_ok=True)
    for edition in EDITIONS:
        for slides in STAMPS:
            path = os.path.join(folder, "%s_%d.html" % (edition, slides))
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(template(slides, edition))


if __name__ == "__main__":
    main()
