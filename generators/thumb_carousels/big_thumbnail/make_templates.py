#!/usr/bin/env python3
"""Writes the big-thumbnail poster carousel's code templates to
templates/ (pro.html, tmall.html, basic.html).

Each template is one line of HTML without white space between tags and without a final line
break. The three differ only in the stage's offset. The files are UTF-8 here and become GBK
when they are embedded. The picture addresses come from the family's sample table,
samples.json, which its C++ reads too.

    python3 generators/thumb_carousels/big_thumbnail/make_templates.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scripts"))
import family_samples  # noqa: E402

SAMPLES = family_samples.load(HERE)
POSTERS = SAMPLES.posters
THUMBNAILS = SAMPLES.thumbnails

OFFSETS = {"pro": "left:-485px", "tmall": "left:-465px", "basic": "left:-685px"}

CONFIG = ("{'contentCls': 'macontent','navCls': 'zx_ns','duration':1,'interval':4,'autoplay':true,"
          "'triggerType':'click','circular':true,'effect': 'scrollx','easing': 'backIn',"
          "'prevBtnCls':'Mprev','nextBtnCls':'Mnext','viewSize':[1920],'activeTriggerCls': 'hidden'}")
THUMB_STYLE = "height:320px;width:190px;border:5px solid #ffffff;display:block;"
DIMMING = ("padding:0;width:auto;line-height: 1.3;border-width:0px;left:0;top: 0;background-color:#000000;"
           "padding: 0;height:100%;width:100%;filter: progid:DXImageTransform.Microsoft.Alpha(opacity=70);"
           "-moz-opacity:0.7;opacity:0.7;)")


def tag(name, *attrs, close=""):
    return "<" + name + "".join(' %s="%s"' % a for a in attrs) + close + ">"


def template(offset):
    s = tag("div", ("class", "Rbkwtd"), ("style", "height:消除缝隙px;"), ("data-title", "本代码由Vornel自动生成"))
    s += tag("div", ("class", "footer-more-trigger UY1707014020"),
             ("style", "left:auto;right:auto;width:950px;height:620px;top:auto;padding:0;border:none;"
                       "z-index:1;background:none; "))
    s += tag("div", ("class", "footer-more-trigger"),
             ("style", offset + ";top:-0px;height:620px;width:1920px;border:none;padding:0;"))
    s += tag("div", ("data-widget-config", CONFIG), ("data-widget-type", "Carousel"), ("class", "J_TWidget"))
    # Viewport and posters.
    s += tag("div", ("style", "height:620px;width:1920px;overflow:hidden;padding:0px;margin:0px;border:0;"
                              "background:none;"))
    s += tag("ul", ("class", "macontent"), ("style", "height:620px;width:1920px;padding:0px;margin:0px;"))
    for k in (1, 2, 3):
        s += (tag("li", ("class", "item")) + tag("a", ("target", "_blank"), ("href", "tplj%d" % k))
              + tag("img", ("src", POSTERS[k - 1])) + "</a></li>")
    s += "</ul></div>"
    # Navigation layer.
    s += tag("div", ("class", "footer-more-trigger"),
             ("style", "padding:0;line-height:inherit;top:auto;border:0;background:none;width:auto;"
                       "left:830px; bottom:40px;z-index:98;height:330px;"))
    s += tag("div", ("style", "height:0; margin:auto;text-align:center;margin:0px;"))
    s += tag("ul", ("class", "zx_ns"))
    for k in (1, 2, 3):
        attrs = [("class", "hidden")] if k == 1 else []
        attrs.append(("style", "display:inline-block;*display:inline;margin-left:4px;vertical-align:top;"
                               "position:relative;"))
        s += (tag("li", *attrs) + tag("img", ("style", THUMB_STYLE), ("src", THUMBNAILS[k - 1]), close=" /")
              + tag("div", ("class", "footer-more-trigger"), ("style", DIMMING)) + "</div></li>")
    s += "</ul></div></div>"
    # Plain layer.
    s += tag("div", ("class", "footer-more-trigger"),
             ("style", "width:auto; padding:0; line-height:inherit;top:auto;border:0;background:none;"
                       "left:830px; bottom:40px;z-index:97;height:330px;"))
    s += tag("div", ("style", "height:auto;text-align:left;margin:0px;"))
    s += tag("ul", ("class", "zx_no"), ("style", "display:inline-block;*display:inline;*zoom:1;"))
    for k in (1, 2, 3):
        s += (tag("li", ("style", "display:inline-block;*display:inline;vertical-align:top;margin-left:4px;"))
              + tag("img", ("style", THUMB_STYLE), ("src", THUMBNAILS[k - 1]), close=" /") + "</li>")
    s += "</ul></div></div>"
    # Carousel box, stage, module box, wrapper.
    s += "</div></div></div></div>"
    return s


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")


def main():
    folder = os.path.join(ROOT, "generators", "thumb_carousels", "big_thumbnail", "templates")
    os.makedirs(folder, exist_ok=True)
    for name, offset in OFFSETS.items():
        with open(os.path.join(folder, name + ".html"), "w", encoding="utf-8", newline="") as f:
            f.write(template(offset))


if __name__ == "__main__":
    main()
