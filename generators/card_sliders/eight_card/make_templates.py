#!/usr/bin/env python3
"""Writes the code templates of the eight-card carousel to templates/.

    eight_card_pro.html     132 lines, each ended by CRLF
    eight_card_basic.html   the same with the basic stores' four wrappers opening line 1, the
                            tile stem "tulvan_1504337680937_", and the wrappers closed after
                            the last CRLF

The files are UTF-8 here and become GBK when they are embedded. The committed files are the
canonical templates: run this only to rebuild them. The sample addresses come from the
family's sample table, samples.json, which its C++ reads too.

    python3 generators/card_sliders/eight_card/make_templates.py

Lines 1-4 open the module, 5-76 hold the card blocks (nine lines each), 77-78 close the
large-picture panel, 79-80 are empty, 81 opens the navigation, 82-129 hold the tile blocks
(six lines each; the lower row, cards 5-8, has a bottom border) and 130-132 close the rest.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scripts"))
import family_samples  # noqa: E402

SAMPLES = family_samples.load(HERE)
LARGE = SAMPLES.large
SMALL = SAMPLES.small
HIDDEN = SAMPLES.hidden
WATERMARK = "本代码由Vornel自动生成"
CRLF = "\r\n"
PRO_STEM = "tulvan_1504324247318_"
BASIC_STEM = "tulvan_1504337680937_"


def tag(name, *attrs):
    return "<" + name + "".join(' %s="%s"' % a for a in attrs) + ">"


def linked_img(link, height, src, width):
    return (tag("a", ("href", link), ("target", "_blank"))
            + '<img height="%d" src="%s" width="%d" />' % (height, src, width) + "</a></div>")


def card(k):
    return [tag("div", ("class", "con-item"), ("style", "display:block;width:288px;height:421px;")),
            tag("div", ("style", "width:288px;height:421px;")),
            linked_img("ljdz%d" % k, 421, LARGE[k - 1], 288),
            tag("div", ("style", "padding-top:5px;width:288px;height:55px;background:#ececec;")),
            '<font color="#000000">bt%d</font>' % k,
            tag("div", ("style", "margin-top:20px;margin-left:160px;font-size:12px;color:#000000;")),
            "RMB：价格%d </div>" % k,
            "</div>",
            "</div>"]


def tile(k, stem):
    cls = stem + str(k)
    borders = "border-right:solid 1px #ffffff;border-top:solid 1px #ffffff;"
    bottom = "border-bottom:solid 1px #ffffff;" if k >= 5 else ""
    config = ("{'trigger':'.%s','align':{'node':'.%s','offset':[0,0],'points':['cc','cc']}}" % (cls, cls))
    return [tag("div", ("class", cls), ("style", "width:164px;height:240px;float:left;" + borders + bottom
                                        + "background:url(" + SMALL[k - 1] + ");")),
            tag("div", ("class", "J_TWidget hidden"), ("data-widget-config", config), ("data-widget-type", "Popup")),
            tag("div", ("style", "width:164px;height:240px;" + borders + bottom)),
            linked_img("ljdz%d" % k, 240, HIDDEN[k - 1], 164),
            "</div>",
            "</div>"]


def eight_card(stem, wrapper=""):
    lines = [wrapper + tag("div", ("class", "sns-waper"), ("data-type", "slide"), ("style", "width:950px;height:483px;")),
             tag("div", ("class", "J_TWidget"),
                 ("data-widget-config", "{'effect':'scrollx','easing':'easeOutStrong','duration':0.5,'interval':'时间',"
                                        "'navCls':'zui-slide-nav','contentCls':'zui-slide-con','autoplay':true}"),
                 ("data-widget-type", "Slide"), ("data-title", WATERMARK)),
             tag("div", ("style", "position:relative;overflow:hidden;width:288px;height:481px;border:solid 1px #ffffff;"
                                  "text-align:center;float:left;")),
             tag("div", ("class", "zui-slide-con"),
                 ("style", "margin-left:0px;margin-top:0px;margin-bottom:0px;margin-right:0px;"))]
    for k in range(1, 9):
        lines += card(k)
    lines += ["</div>", "</div>", "", "",
              tag("div", ("class", "zui-slide-nav"),
                  ("data-widget-config", "{'t':'left','a':'left','o':'o','l':'middle','tx':0,'ty':0}"),
                  ("style", "width:660px;height:483px;float:left;"))]
    for k in range(1, 9):
        lines += tile(k, stem)
    lines += ["</div>", "</div>", "</div>"]
    assert len(lines) == 132
    return CRLF.join(lines) + CRLF


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")


def main():
    out = os.path.join(ROOT, "generators", "card_sliders", "eight_card", "templates")
    os.makedirs(out, exist_ok=True)
    wrapper = (tag("div", ("style", "height:483px;"), ("data-title", WATERMARK))
               + tag("div", ("class", "footer-more-trigger"), ("style", "border:none;padding:0;top:-0px;"))
               + tag("div", ("class", "footer-more-trigger"), ("style", "left:-188px;top:auto;border:none;padding:0;"))
               + tag("div", ("style", "width:950px;height:483px;background: url() no-repeat fixed center top;"
                                      "overflow:hidden;")))
    texts = {
        "eight_card_pro.html": eight_card(PRO_STEM),
        "eight_card_basic.html": eight_card(BASIC_STEM, wrapper) + "</div></div></div></div>",
    }
    for name, text in texts.items():
        with open(os.path.join(out, name), "w", encoding="utf-8", newline="") as f:
            f.write(text)


if __name__ == "__main__":
    main()
