#!/usr/bin/env python3
"""Writes the card carousel's eighteen code templates to templates/.

One template per edition (pro, tmall, basic) and item count N (5 to 10), named
"<edition>_<N>.html": a 1200-px "Carousel" widget inside a 950-px box (990 px in the Tmall
edition; the basic edition moves the carousel to "left:-325px"), a header with the module
title and two arrow buttons, and cards 1..N, each with its item's sample link, picture,
title and "价格" + N. Every template carries its own ten-digit time stamp after the twelve
class stems. Each is one line without whitespace between tags and without a final line
break, UTF-8 here and GBK once embedded. The committed files are the canonical templates:
run this only to rebuild them. The samples come from the family's sample table,
samples.json, which its C++ reads too.

    python3 generators/card_carousel/make_templates.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
import family_samples  # noqa: E402

SAMPLES = family_samples.load(HERE)
TITLES = SAMPLES.titles
IDS = SAMPLES.item_ids
PICTURES = SAMPLES.pictures
LINKS = [SAMPLES.item_link + i for i in IDS]

STAMPS = {
    "pro": [1708072444, 1708060832, 1708014514, 1708021755, 1708023129, 1708024753],
    "tmall": [1708045532, 1708012556, 1708021253, 1708022646, 1708023837, 1708025030],
    "basic": [1708055118, 1708014208, 1708021534, 1708022802, 1708024002, 1708025213],
}


def tag(name, *attrs):
    return "<" + name + "".join(' %s="%s"' % a for a in attrs) + ">"


def card(k):
    margin = "" if k in (1, 6) else "margin-left:10px;"
    link = LINKS[k - 1]
    return (tag("li", ("style", "float:left;width:230px;height:312px;" + margin
                       + "background:#d6d6d6;border:1px solid #f1f1f1;text-align:center;"))
            + tag("div", ("style", "width:180px;height:180px;overflow:hidden;padding:25px;"))
            + tag("a", ("href", link), ("target", "_blank"), ("style", "outline:none;"))
            + '<img style="border:0px;width:180px;height:180px;" src="%s" />' % PICTURES[k - 1]
            + "</a></div>"
            + tag("p", ("style", "font-size:14px;height:28px;overflow:hidden;line-height:30px;padding:0 8px;"))
            + tag("a", ("href", link), ("target", "_blank"), ("style", "color:#525252;display:block;"))
            + " " + TITLES[k - 1] + " </a></p>"
            + tag("p", ("style", "font-size:14px;color:#b80000;padding:10px;"))
            + " ￥ <span> 价格%d </span></p></li>" % k)


def template(edition, n, stamp):
    s = str(stamp)
    outer = "width:990px" if edition == "tmall" else "width:950px"
    offset = "left:-325px" if edition == "basic" else "left:-125px"
    tabs = "{'navCls':'hidden-nav','effect':'fade','circular':true,'contentCls':'pos_abs%d'}"
    carousel = ("{'contentCls':'vemdos-126-contents" + s + "','navCls':'bg_na','duration':1,'interval':4,"
                "'autoplay':true,'triggerType':'mouse','circular':true,'effect':'scrollx','easing':'easeOutStrong',"
                "'prevBtnCls':'vemdos-127-contents" + s + "','nextBtnCls':'vemdos-128-contents" + s + "',"
                "'steps':'5','viewSize':[1200],'activeTriggerCls':'hidden'}")
    popup = "{'trigger':'.%s','triggerType':'mouse','align':{'node':'.%s','offset':[0,0],'points':['cc','cc']}}"
    hidden_nav = tag("ul", ("class", "hidden-nav"), ("style", "display:none;")) + "<li></li></ul>"
    return (tag("div", ("class", "vemdox"), ("data-title", "本代码由Vornel自动生成"))
            + tag("div", ("class", "J_TWidget"), ("data-widget-config", tabs % 0), ("data-widget-type", "Tabs"))
            + tag("div", ("class", "J_TWidget pos_abs0"), ("style", outer + ";height:354px;margin:0 auto;"),
                  ("data-widget-config", tabs % 1), ("data-widget-type", "Tabs"))
            + tag("div", ("class", "footer-more-trigger sn-simple-logo pos_abs1"),
                  ("style", outer + ";height:354px;line-height:1;border:none;padding:0;background:none;top:auto;"
                            "left:auto;margin:0;"))
            + tag("div", ("class", "J_TWidget footer-more-trigger sn-simple-logo"),
                  ("style", "width:1200px;height:354px;" + offset + ";line-height:1;border:0px;top:0;padding:0;"
                            "background:none;margin:0;background:#ffffff;"),
                  ("data-widget-config", carousel), ("data-widget-type", "Carousel"))
            + tag("div", ("style", "font-size:20px;overflow:hidden;height:40px;padding:0 5px;"))
            + tag("p", ("style", "float:left;color:#666666;margin-top:10px;")) + " 热卖宝贝 </p>"
            + tag("p", ("class", "vemdots" + s),
                  ("style", "float:right;width:34px;height:22px;border:1px solid #f1f1f1;margin-top:9px; "
                            "cursor:pointer;text-align:center;font-size:14px;line-height:22px;font-weight:bolder;"
                            "color:#bfbfbf;background:#0066ff;")) + " → </p>"
            + tag("p", ("class", "vemdos" + s),
                  ("style", "float:right;width:34px;height:22px;border:1px solid #f1f1f1;border-right:0px;"
                            "margin-top:9px;cursor:pointer;text-align:center;font-size:14px;line-height:22px;"
                            "font-weight:bolder;color:#bfbfbf;background:#0066ff;")) + " ← </p>"
            + "</div>"
            + tag("div", ("class", "J_TWidget"), ("style", "display:none;"), ("data-widget-type", "Popup"),
                  ("data-widget-config", popup % ("vemdots" + s, "vemdots" + s)))
            + tag("p", ("class", "vemdos-128-contents" + s),
                  ("style", "width:35px;height:24px;text-align:center;font-size:14px;line-height:24px;"
                            "color:#ff0000;cursor: pointer;background:#ffcc00;")) + " → </p></div>"
            + tag("div", ("class", "J_TWidget"), ("style", "display:none;"), ("data-widget-type", "Popup"),
                  ("data-widget-config", popup % ("vemdos" + s, "vemdos" + s)))
            + tag("p", ("class", "vemdos-127-contents" + s),
                  ("style", "width:35px;height:24px;cursor:pointer;text-align:center;font-size:14px;"
                            "line-height:24px;color:#ff0000;background:#ffcc00;")) + " ← </p></div>"
            + tag("div", ("style", "height:314px;overflow:hidden;"))
            + tag("ul", ("class", "vemdos-126-contents" + s)) + "".join(card(k) for k in range(1, n + 1)) + "</ul>"
            + tag("ul", ("class", "bg_na"), ("style", "display:none;")) + "<li></li></ul>"
            + "</div></div></div>"
            + hidden_nav + "</div>"
            + hidden_nav + "</div></div>")


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def main():
    out = os.path.join(ROOT, "generators", "card_carousel", "templates")
    os.makedirs(out, exist_ok=True)
    for edition, stamps in STAMPS.items():
        for i, stamp in enumerate(stamps):
            n = 5 + i
            with open(os.path.join(out, "%s_%d.html" % (edition, n)), "w", encoding="utf-8", newline="") as f:
                f.write(template(edition, n, stamp))


if __name__ == "__main__":
    main()
