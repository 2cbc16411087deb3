#!/usr/bin/env python3
"""Writes the code templates of the four-card carousel to templates/.

    four_card_pro.html     module 950 wide, slides 713 x 333
    four_card_tmall.html   module 990 wide, slides 753 x 333
    four_card_basic.html   the professional code inside the basic stores' four wrappers

The files are UTF-8 here and become GBK when they are embedded; every line ends with CRLF,
the last one included, and the basic file closes its wrappers after that last CRLF. The
committed files are the canonical templates: run this only to rebuild them. The sample
addresses come from the family's sample table, samples.json, which its C++ reads too.

    python3 generators/card_sliders/four_card/make_templates.py

Notation: one element start per line, one blank before each attribute, name="value" in
double quotes; a link and its picture share a line, the picture written as an empty
element ending " />".
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scripts"))
import family_samples  # noqa: E402

SAMPLES = family_samples.load(HERE)
SLIDE_SAMPLES = SAMPLES.slides
THUMB_SAMPLES = SAMPLES.thumbs
WATERMARK = "本代码由Vornel自动生成"
CRLF = "\r\n"
CONFIG = ("{'effect':'scrollx','easing':'easeOutStrong','interval':时间,'duration':速度,"
          "'autoplay':true,'circular':true}")


def tag(name, *attrs):
    return "<" + name + "".join(' %s="%s"' % a for a in attrs) + ">"


def img(src, style):
    return '<img src="%s" style="%s" />' % (src, style)


def four_card(module, slide):
    size = "width:%dpx;height:333px;" % slide
    lines = [tag("div", ("class", "J_TWidget"), ("data-widget-config", CONFIG), ("data-widget-type", "Tabs"),
                 ("style", "width:%dpx;height:335px;overflow:hidden;float:left;background-color:#ffffff;" % module),
                 ("data-title", WATERMARK)),
             tag("div", ("style", size + "overflow:hidden;margin-left:5px;float:方向;border: 1px solid #f2f2f2;")),
             tag("div", ("class", "ks-switchable-content"))]
    for k in range(1, 5):
        lines.append(tag("div", ("style", "display:block;" if k == 1 else "display:none;")))
        lines.append(tag("a", ("href", "ljdz%d" % k), ("style", "display:block;" + size), ("target", "_blank"))
                     + img(SLIDE_SAMPLES[k - 1], size) + "</a>")
        lines.append("</div>")
    lines += ["</div>", "</div>",
              tag("div", ("style", "width:230px;height:335px;overflow:hidden;float:left;margin-left:0px;")),
              tag("div", ("class", "ks-switchable-nav"))]
    for k in range(1, 5):
        margin = "" if k == 1 else "margin-top:5px;"
        lines.append(tag("div", ("style", "width:228px;height:78px;%sfloat:left;border: 1px solid #f2f2f2;" % margin)))
        lines.append(tag("a", ("href", "ljdz%d" % k), ("style", "display:block;width:228px;height:78px;"),
                         ("target", "_blank"))
                     + img(THUMB_SAMPLES[k - 1], "width:228px;height:78px;") + "</a>")
        lines.append("</div>")
    lines += ["</div>", "</div>", "</div>"]
    return CRLF.join(lines) + CRLF


def basic_wrapper(height):
    """The four start tags of the basic stores' wrapper, outermost first, and their end tags."""
    start = (tag("div", ("style", "height:%dpx;" % height), ("data-title", WATERMARK))
             + tag("div", ("class", "footer-more-trigger"), ("style", "border:none;padding:0;top:-0px;"))
             + tag("div", ("class", "footer-more-trigger"), ("style", "left:-188px;top:auto;border:none;padding:0;"))
             + tag("div", ("style", "width:950px;height:%dpx;background: url() no-repeat fixed center top;"
                                    "overflow:hidden;" % height)))
    return start, "</div></div></div></div>"


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")


def main():
    out = os.path.join(ROOT, "generators", "card_sliders", "four_card", "templates")
    os.makedirs(out, exist_ok=True)
    start, end = basic_wrapper(333)
    texts = {
        "four_card_pro.html": four_card(950, 713),
        "four_card_tmall.html": four_card(990, 753),
        "four_card_basic.html": start + four_card(950, 713) + end,
    }
    for name, text in texts.items():
        with open(os.path.join(out, name), "w", encoding="utf-8", newline="") as f:
            f.write(text)


if __name__ == "__main__":
    main()
