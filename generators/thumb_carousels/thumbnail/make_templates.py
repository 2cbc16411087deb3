#!/usr/bin/env python3
"""Writes the thumbnail carousel's code templates to templates/.

One file per edition set and slide count (2 to 6): pro_N.html (professional and Tmall
windows, which hold the same texts) and basic_N.html (basic window: the inner positioned box
sits at "left:-1060px"; the strip keeps "left:-960px"). The 2-slide basic template is ours:
the regular layout with the template number 1336.

Each file is one line of HTML without a final line break; no blank stands between two tags
except the one before each thumbnail picture. The files are UTF-8 here and become GBK when
they are embedded.

The committed files are the canonical templates: run this only to rebuild them. The picture
addresses come from the family's sample table, samples.json, which its C++ reads too.

    python3 generators/thumb_carousels/thumbnail/make_templates.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scripts"))
import family_samples  # noqa: E402

SAMPLES = family_samples.load(HERE)
SLIDES = SAMPLES.template_slides
LEFT_ARROW, RIGHT_ARROW = SAMPLES.template_arrows

# The template number of each slide count: in the Tabs content's class and the viewport's.
NUMBERS = {2: "2649", 3: "4338", 4: "4756", 5: "5202", 6: "5610"}
BASIC_NUMBERS = {**NUMBERS, 2: "1336"}

WATERMARK = "本代码由Vornel自动生成"
BOX = "footer-more-trigger sn-simple-logo"


def tag(name, *attrs):
    return "<" + name + "".join(' %s="%s"' % a for a in attrs) + ">"


def popup(side, number, offset, picture):
    viewport = ".niubi" + number + "1920"
    return (
        tag("div", ("class", "J_TWidget " + side),
            ("data-widget-config", "{'trigger':'" + viewport + "','align':{'node':'" + viewport
             + "','offset':[" + offset + ",0],'points':['cc','cc']}}"),
            ("data-widget-type", "Popup"), ("style", "display:none;"))
        + tag("div", ("class", side))
        + '<img src="' + picture + '" width=60 height=60>'
        + "</div></div>"
    )


def carousel(slides, number, inner_left):
    out = (
        tag("div", ("class", "J_TWidget"),
            ("data-widget-config", "{'effect':'fade', 'circular':true ,'contentCls':'vemdox" + number + "'}"),
            ("data-widget-type", "Tabs"), ("style", "height:消除缝隙px;overflow:hidden;"),
            ("data-title", WATERMARK))
        + tag("div", ("class", "vemdox" + number), ("style", "height:500px;"))
        + tag("div", ("class", BOX),
              ("style", "width:1920px;height:500px;top:auto;padding:0px;left:50%;border:none;"))
        + tag("div", ("class", BOX),
              ("style", "width:1920px;height:500px;padding:0px;border:none;left:" + inner_left + ";top:0px;"))
        + tag("div", ("data-widget-config",
                      "{'effect':'scrollx','easing':'elasticOut','interval':4,'duration':1.0,"
                      "'contentCls':'taobaovemdox','navCls':'www-vemdox-com','prevBtnCls':'prev',"
                      "'nextBtnCls':'next','viewSize':[1920],'circular':true,'autoplay':true}"),
              ("data-widget-type", "Carousel"), ("class", "J_TWidget"))
        + popup("prev", number, "-525", LEFT_ARROW)
        + popup("next", number, "525", RIGHT_ARROW)
        + tag("div", ("style", "height:500px;width:1920px;overflow:hidden;padding:0px;margin:0px;"),
              ("class", "niubi" + number + "1920"))
        + tag("ul", ("class", "taobaovemdox"), ("style", "height:500px;width:1920px;padding:0px;margin:0px;"))
    )
    for k in range(1, slides + 1):
        out += (
            tag("li", ("style", "width:1920px;height:500px;padding:0px;margin:0px;"))
            + tag("a", ("href", "链接%d" % k), ("target", "_blank"))
            + tag("img", ("src", SLIDES[k - 1]), ("width", "1920px"), ("height", "500px"), ("border", "0px"))
            + "</a></li>"
        )
    out += (
        "</ul></div>"
        + tag("div", ("class", BOX), ("style", "padding:0px;border:none;left:50%;display:block"))
        + tag("div", ("class", BOX),
              ("style", "width:1920px;height:50px;padding:0px;border:none;left:-960px;top:450px;z-index: 100;"))
        + tag("ul", ("class", "www-vemdox-com"),
              ("style", "width:1920px;height:45px;margin:0 auto;text-align:center;opacity:true;"))
    )
    for k in range(1, slides + 1):
        out += (
            tag("li", ("style", "display:inline;margin:0 5px;cursor:pointer;line-height:45px;"))
            + " "
            + tag("img", ("src", SLIDES[k - 1]), ("width", "115px"), ("height", "36px"), ("border", "0px"),
                  ("style", "vertical-align:middle;margin:5px 0;border:solid 1px #ffffff;"))
            + "</li>"
        )
    out += (
        "</ul></div></div>"   # thumbnail list, strip inner box, strip outer box
        + "</div></div></div></div>"   # carousel, inner and outer positioned boxes, content box
        + tag("ul", ("class", "ks-switchable-nav"), ("style", "display:none;")) + "</ul>"
        + "</div>"   # Tabs box
    )
    return out


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")


def main():
    folder = os.path.join(ROOT, "generators", "thumb_carousels", "thumbnail", "templates")
    os.makedirs(folder, exist_ok=True)
    for name, numbers, inner_left in (("pro", NUMBERS, "-960px"), ("basic", BASIC_NUMBERS, "-1060px")):
        for n in range(2, 7):
            text = carousel(n, numbers[n], inner_left)
            text.encode("gbk")  # every character must exist in GBK
            with open(os.path.join(folder, "%s_%d.html" % (name, n)), "wb") as f:
                f.write(text.encode("utf-8"))


if __name__ == "__main__":
    main()
