#!/usr/bin/env python3
"""Writes the code templates of the detail and custom-code carousels to
templates/.

    detail_<edition>_<n>.html   the detail carousel, editions pro, tmall, basic, n = 2..6
    code_<edition>_<n>.html     the custom-code carousel, editions pro (the Tmall window uses
                                the same texts) and basic, n = 2..6

Each is one line without whitespace between tags and without a final line break, UTF-8 here
and GBK once embedded. The committed files are the canonical templates: run this only to
rebuild them. The sample addresses come from the family's sample table, samples.json, which
its C++ reads too.

    python3 generators/detail_carousels/make_templates.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
import family_samples  # noqa: E402

SAMPLES = family_samples.load(HERE)
DETAIL_LEFT, DETAIL_RIGHT = SAMPLES.detail_arrows
DETAIL_BACKS = SAMPLES.detail_backs
DETAIL_TOPS = SAMPLES.detail_tops
CODE_LEFT, CODE_RIGHT = SAMPLES.code_arrows

WATERMARK = "本代码由Vornel自动生成"


def tag(name, *attrs):
    return "<" + name + "".join(' %s="%s"' % a for a in attrs) + ">"


# --- The detail carousel -----------------------------------------------------------------

DETAIL_STAMPS = {
    "pro": {2: "1708123036", 3: "1708124154", 4: "1708011543", 5: "1708011709", 6: "1708011834"},
    "tmall": {2: "1708014842", 3: "1708015820", 4: "1708020159", 5: "1708020525", 6: "1708020709"},
}
DETAIL_STAMPS["basic"] = DETAIL_STAMPS["pro"]
DETAIL_EDITIONS = {
    #        hook class,             item class,    panel class,          box width, layer shift
    "pro": ("footer-more-trigger", "footer-more", "footer-more-panel", "950", "-485"),
    "tmall": ("sn-simple-logo", "subLogo", "subLogo-bd", "990", "-465"),
    "basic": ("footer-more-trigger", "footer-more", "footer-more-panel", "950", "-685"),
}
DOT_STYLE = ("display:inline-block;*display:inline;*zoom:1;background:none;margin:0 5px;cursor:pointer;"
             "padding-top:0;line-height:1.4;font-size:25px;color:")
CAROUSEL_CONFIG = ("{'circular':true,'prevBtnCls':'Zprev','nextBtnCls':'Znext','triggerType':'mouse',"
                   "'interval':时间,'easing':'easeOutStrong','effect':'scrollx','viewSize':[1920],"
                   "'contentCls':'liangceng0','navCls':'liangcengNav','duration':速度,"
                   "'activeTriggerCls':'hidden','autoplay':true}")


def detail_pictures(k):
    if k <= 2:
        return DETAIL_BACKS[k - 1], DETAIL_TOPS[k - 1]
    return "bjtp%d" % k, "dctp%d" % k


def popup(side, stamp, offset, points, picture):
    config = ("{'trigger':'.UO" + stamp + "','triggerType':'mouse','align':{'node':'.UY" + stamp
              + "','offset':[" + offset + ",0],'points':[" + points + "]}}")
    return (tag("div", ("class", "J_TWidget " + side), ("data-widget-config", config),
                ("data-widget-type", "Popup"), ("style", "display:none;"))
            + tag("div", ("class", side), ("style", "cursor:pointer;")) + tag("img", ("src", picture))
            + "</div></div>")


def detail(edition, n):
    hook, item, panel, box, shift = DETAIL_EDITIONS[edition]
    stamp = DETAIL_STAMPS[edition][n]
    slides = ""
    for k in range(1, n + 1):
        back, top = detail_pictures(k)
        slides += (tag("li", ("class", item),
                       ("style", "padding:0px;float:none;top:0px;display:block;margin:0px;z-index:66;width:auto;"
                                 "height:auto;background:none;border:none;border-radius:0;"))
                   + tag("a", ("href", "ljdz%d" % k), ("target", "_blank"),
                         ("style", "display:block;height:auto;width:auto;background:none;"))
                   + tag("img", ("src", back)) + "</a>"
                   + tag("a", ("href", "ljdz%d" % k), ("target", "_blank"), ("class", panel),
                         ("style", "right:auto;bottom:auto;border:none;width:auto;background:transparent;padding:0;"
                                   "height:auto;left:0;top:0;;width:auto;background:none;z-index:67;"
                                   "border-radius:0;"))
                   + tag("img", ("src", top)) + "</a></li>")
    upper = "".join((tag("li", ("class", "hidden"), ("style", DOT_STYLE + "#ffffff")) if k == 1
                     else tag("li", ("style", DOT_STYLE + "#ffffff"))) + " ● </li>" for k in range(1, n + 1))
    lower = "".join(tag("li", ("style", DOT_STYLE + "#000000")) + " ● </li>" for _ in range(n))
    return (tag("div", ("style", "height:消除缝隙px;"), ("data-title", WATERMARK))
            + tag("div", ("class", hook + " UY" + stamp),
                  ("style", "left:auto;right:auto;width:" + box + "px;height:600px;top:auto;padding:0;"
                            "border:none;z-index:1;background:none; "))
            + tag("div", ("class", hook),
                  ("style", "left:" + shift + "px;top:66px;height:600px;width:1920px;border:none;padding:0;"))
            + tag("div", ("class", "J_TWidget"), ("data-widget-type", "Carousel"),
                  ("data-widget-config", CAROUSEL_CONFIG))
            + tag("div", ("class", hook + " UO" + stamp),
                  ("style", "top:0;left:0;height:600px;width:1920px;overflow:hidden;padding:0px;margin:0px;"
                            "border:0;background:none;z-index:90"))
            + tag("ul", ("class", "liangceng0")) + slides + "</ul></div>"
            + tag("div", ("class", hook),
                  ("style", "z-index:99999;width:1920px;height:45px;left:auto;top:auto;bottom:0;padding:0px;"
                            "border:none;background:none; display:block;"))
            + tag("div", ("class", hook),
                  ("style", "z-index:99;width:1920px;height:45px;padding:0px;border:none;left:auto;top:auto;"
                            "background:none;"))
            + tag("ul", ("class", "liangcengNav"),
                  ("style", "width:1920px;height:45px;margin:0 auto;text-align: center;border:none;color:#fff;"))
            + upper + "</ul></div>"
            + tag("div", ("class", hook),
                  ("style", "z-index:98;width:1920px;height:45px;padding:0px;border:none;left:auto;top:auto;"
                            "background:none;"))
            + tag("ul", ("class", "ma_nb"),
                  ("style", "width:1920px;height:45px;margin:0 auto;text-align: center;border:none;color:#333;"))
            + lower + "</ul></div></div>"
            + popup("Zprev", stamp, "-100", "'cl','cr'", DETAIL_LEFT)
            + popup("Znext", stamp, "100", "'cr','cl'", DETAIL_RIGHT)
            + "</div></div></div></div>")


# --- The custom-code carousel ------------------------------------------------------------

CODE_STAMPS = {2: "1708023204", 3: "1708033042", 4: "1708034117", 5: "1708034605", 6: "1708034802"}
LAYER = "footer-more-trigger most-footer sn-simple-logo"
LAYER_STYLE = ("width:auto; padding:0; line-height:inherit; top:auto; left:auto; border:0; background:none; "
               "width:1920px; height:0px; ")


def code(edition, n):
    ts = CODE_STAMPS[n]
    shift = "-1060" if edition == "basic" else "-960"
    # The basic edition narrows one Popup: the next one for an even count, else the previous one.
    prev_width = "950" if edition == "basic" and n % 2 == 1 else "990"
    next_width = "950" if edition == "basic" and n % 2 == 0 else "990"
    popup_config = ("{'trigger':'.trigger" + ts + "','align':{'node':'.trigger" + ts
                    + "','offset':[0,-41.5],'points':['cc','cc']}}")
    config = ("{'effect':'scrollx','easing':'easeOutStrong','duration':'速度','prevBtnCls':'prev" + ts
              + "','nextBtnCls':'next" + ts + "','autoplay':true,'contentCls':'cont" + ts
              + "','navCls':'navs" + ts + "'}")
    slides = "".join(tag("li", ("style", "width:1920px; height:600px;")) + " zddm%d </li>" % k
                     for k in range(1, n + 1))
    nav = (tag("li", ("class", "ks-switchable-trigger-internal119 ks-active")) + "1</li>"
           + tag("li", ("class", "ks-switchable-trigger-internal119")) + "2</li>"
           + tag("li", ("class", "ks-switchable-trigger-internal119")) + "3</li>")
    return (tag("div", ("style", "height:消除缝隙px; font-weight:normal; font-size:12px;"), ("data-title", WATERMARK))
            + tag("div", ("class", LAYER), ("style", LAYER_STYLE + "left:50%; top:auto; position:absolute;"))
            + tag("div", ("class", LAYER), ("style", LAYER_STYLE + "left:" + shift + "px; top:0px; position:absolute;"))
            + tag("div", ("class", "J_TWidget"), ("data-widget-type", "Carousel"), ("data-widget-config", config),
                  ("style", "width:1920px; height:600px; position:relative;"))
            + tag("div", ("class", "trigger" + ts), ("style", "width:1920px; height:600px; overflow:hidden;"))
            + tag("ul", ("class", "cont" + ts)) + slides + "</ul></div>"
            + tag("div", ("class", "J_TWidget prev" + ts), ("data-widget-type", "Popup"), ("aria-disabled", "false"),
                  ("style", "width:" + prev_width + "px; height:0px; display:none;"),
                  ("data-widget-config", popup_config))
            + tag("div", ("style", " float:left; width:箭宽px; height:箭高px; cursor:pointer; background:url("
                                   + CODE_LEFT + ") no-repeat;")) + "</div></div>"
            + tag("div", ("class", "J_TWidget next" + ts), ("data-widget-type", "Popup"), ("aria-disabled", "false"),
                  ("style", "width:" + next_width + "px; height: 0px; display:none;"),
                  ("data-widget-config", popup_config))
            + tag("div", ("style", " float:right; width:箭宽px; height:箭高px; cursor:pointer; background:url("
                                   + CODE_RIGHT + ") no-repeat")) + "</div></div>"
            + tag("ul", ("class", "navs" + ts), ("style", "display:none;height:0;line-height:0;font-size:0;overflow:hidden;"))
            + nav + "</ul>"
            + "</div></div></div></div>"
            + tag("a", ("data-flag", "from-dpxr"), ("style", "display:none;")) + "</a>")


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def main():
    out = os.path.join(ROOT, "generators", "detail_carousels", "templates")
    os.makedirs(out, exist_ok=True)
    files = {}
    for n in range(2, 7):
        for edition in ("pro", "tmall", "basic"):
            files["detail_%s_%d.html" % (edition, n)] = detail(edition, n)
        for edition in ("pro", "basic"):
            files["code_%s_%d.html" % (edition, n)] = code(edition, n)
    for name, text in files.items():
        with open(os.path.join(out, name), "w", encoding="utf-8", newline="") as f:
            f.write(text)


if __name__ == "__main__":
    main()
