#!/usr/bin/env python3
"""Writes the blinds carousel's code templates to templates/.

One template per picture count N (2 to 6): twenty 100-px strips, each a "Slide" widget of
its own whose N panels show the same column of every picture. The three editions share the
texts but for the watermark of two of them, so seven files are written:

    blinds_2.html, blinds_3.html, blinds_4.html      every edition
    blinds_5_maruvex.html, blinds_5.html             5 pictures: professional and Tmall / basic
    blinds_6.html, blinds_6_maruvex.html             6 pictures: professional and basic / Tmall

Each is one line without whitespace between tags and without a final line break, UTF-8 here
and GBK once embedded. The committed files are the canonical templates: run this only to
rebuild them. The picture addresses come from the family's sample table, samples.json, which
its C++ reads too.

    python3 generators/blinds_carousels/blinds_carousel/make_templates.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scripts"))
import family_samples  # noqa: E402

PICTURES = family_samples.load(HERE).template_pictures

CONTENT_CLASS = {2: "vemdox_com2704", 3: "vemdox_com4234", 4: "vemdox_com4746",
                 5: "vemdox_com5113", 6: "vemdox_com5418"}
STRIPS = 20
STRIP_WIDTH = 100

SELF = "J_TWidget footer-more-trigger sn-simple-logo"


def tag(name, *attrs):
    return "<" + name + "".join(' %s="%s"' % a for a in attrs) + ">"


def strip_config(content_class):
    return ("{'hasTriggers':false,'contentCls': '" + content_class + "','navCls': 'crazy_ezAVk',"
            "'duration':1.3,'interval':4,'autoplay':true,'triggerType':'mouse','circular':true,"
            "'effect': 'scrollx','easing': 'backIn','autoplay': true,'pauseOnHover':false}")


def strip(k, n):
    position = "0px 0px" if k == 0 else "-%dpx 0px" % (STRIP_WIDTH * k)
    out = (tag("div", ("style", "position:relative;width:100px;display:block;float:left;height:660px;"
                                "overflow:hidden;background-color:transparent;"))
           + tag("div", ("class", "slider-promo J_TWidget"),
                 ("data-widget-config", strip_config(CONTENT_CLASS[n])),
                 ("data-widget-type", "Slide"), ("style", "height:660px;position:relative;"))
           + tag("ul", ("class", CONTENT_CLASS[n]),
                 ("style", "width: 999999px; height: 660px; position: absolute;")))
    for j in range(1, n + 1):
        out += (tag("li", ("class", "ks-switchable-panel-internal16"),
                    ("style", "width: 100px; display: block; height: 660px; float: left; background-image: url("
                     + PICTURES[j - 1] + "); background-repeat:no-repeat;background-position: " + position))
                + tag("a", ("href", "thwz%d" % j), ("style", "width:100px;;display:block;height:660px;"),
                      ("target", "_blank"))
                + "</a></li>")
    return out + "</ul></div></div>"


def template(n, watermark):
    return (tag("div", ("data-title", "本代码由%s自动生成" % watermark), ("style", "height:消除缝隙px;"))
            + tag("div", ("class", SELF),
                  ("style", "left:50%;width:1920px;height:660px;right:auto;top:auto;padding:0;border:none;"
                            "left:auto;z-index:1; background: none; cursor: auto; display: block;"))
            + tag("div", ("class", SELF),
                  ("style", "left:-485px;width:1920px;top:0px;border:none;padding:0; background: none; "
                            "cursor: auto; display: block;"))
            + tag("div", ("style", "width:2000px;height:660px;top:auto;border:none;padding:0;"))
            + "".join(strip(k, n) for k in range(STRIPS))
            + "</div></div></div></div>")


FILES = [
    ("blinds_2.html", 2, "Vornel"),
    ("blinds_3.html", 3, "Vornel"),
    ("blinds_4.html", 4, "Vornel"),
    ("blinds_5_maruvex.html", 5, "Maruvex"),
    ("blinds_5.html", 5, "Vornel"),
    ("blinds_6.html", 6, "Vornel"),
    ("blinds_6_maruvex.html", 6, "Maruvex"),
]


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")


def main():
    out = os.path.join(ROOT, "generators", "blinds_carousels", "blinds_carousel", "templates")
    os.makedirs(out, exist_ok=True)
    for name, n, watermark in FILES:
        with open(os.path.join(out, name), "w", encoding="utf-8", newline="") as f:
            f.write(template(n, watermark))


if __name__ == "__main__":
    main()
