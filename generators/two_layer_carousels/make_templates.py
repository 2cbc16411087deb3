#!/usr/bin/env python3
"""Writes the two-layer carousels' code templates to templates/:

- text_<edition>_vertical.html and text_<edition>_horizontal.html: the two-layer text
  carousel (three slides, three nested carousels, three pop-up buttons);
- poster_<edition>_<n>.html for n = 2..6 slides: the two-layer poster carousel (two nested
  carousels, two rows of dots, two pop-up arrows);

for the editions pro, tmall and basic. Each template is one line of HTML without blanks
between tags and without a final line break (the professional and basic 2-slide poster
templates carry a CRLF inside their data-title value). The files are UTF-8 here and become
GBK when they are embedded. The sample addresses come from the family's sample table,
samples.json, which its C++ reads too.

    python3 generators/two_layer_carousels/make_templates.py
"""
import os
import sys

WATERMARK = "本代码由Vornel自动生成"
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
import family_samples  # noqa: E402

SAMPLES = family_samples.load(HERE)
EDITIONS = ("pro", "tmall", "basic")

# --- Two-layer text carousel -------------------------------------------------------------

TEXT_BIG = SAMPLES.text_big
TEXT_SMALL = SAMPLES.text_small
TEXT_OFFSET = {"pro": "left:-960px", "tmall": "left:-960px", "basic": "left:-1060px"}

# The run after 'interval':时间, of each carousel: background, small picture, description.
TEXT_RUNS = {
    "vertical": ["'effect':'scrolly','viewSize':[1920]",
                 "'effect':'scrolly','viewSize':[1920],'effect':'scrollx','viewSize':[450]",
                 "'effect':'scrolly','viewSize':[1920],'effect':'scrollx','viewSize':[450],'viewSize':[210]"],
    "horizontal": ["'effect':'scrollx','viewSize':[1920]",
                   "'effect':'scrollx','viewSize':[1920],'effect':'scrolly','viewSize':[450]",
                   "'effect':'scrollx','viewSize':[1920],'effect':'scrolly','viewSize':[450],'viewSize':[210]"],
}
TEXT_DURATIONS = {"vertical": ["0.7", "0.8", "1"], "horizontal": ["0.7", "0.8", "速度"]}


def tag(name, *attrs, close=""):
    return "<" + name + "".join(' %s="%s"' % a for a in attrs) + close + ">"


def text_config(run, content, duration):
    return ("{'easing':'easeOutStrong','circular':true,'prevBtnCls':'Zxrev','nextBtnCls':'Znext',"
            "'autoplay':true,'triggerType':'mouse','interval':时间," + run + ",'contentCls':'" + content
            + "','navCls':'shuangNav','duration':" + duration + ",'activeTriggerCls':'on'}")


def text_button_content(k):
    return (tag("p", ("style", "text-align:center;padding-top:35px;"))
            + tag("span", ("style", "font-size:14px;")) + " an%d </span>" % k
            + tag("span", ("style", "font-size:25px;")) + "<br> xfwz%d </span></p>" % k)


def text_template(edition, direction):
    runs, durations = TEXT_RUNS[direction], TEXT_DURATIONS[direction]
    s = tag("div", ("data-title", WATERMARK), ("style", "height:消除缝隙px;"))
    s += tag("div", ("class", "footer-more-trigger sn-simple-logo"),
             ("style", "left:50%;width:auto;height:600px;top:auto;padding:0;border:none;z-index:1;background:none; "))
    s += tag("div", ("class", "footer-more-trigger sn-simple-logo ON"),
             ("style", TEXT_OFFSET[edition] + ";top:0px;height:600px;width:1920px;border:none;padding:0;"))
    for i, content in enumerate(("shuang0", "shuang1", "shuang2")):
        s += tag("div", ("class", "J_TWidget"), ("data-widget-type", "Carousel"),
                 ("data-widget-config", text_config(runs[i], content, durations[i])))
    # Background panel.
    s += tag("div", ("class", "ON"),
             ("style", "height:600px;width:1920px;overflow:hidden;padding:0px;margin:0px;border:0;background:none;"))
    s += tag("ul", ("class", "shuang0"))
    for k in range(3):
        s += tag("li", ("class", "item")) + tag("img", ("src", TEXT_BIG[k])) + "</li>"
    s += "</ul></div>"
    # Content block: descriptions, small pictures, buttons, pop-ups.
    s += tag("div", ("class", "footer-more-trigger sn-simple-logo"),
             ("style", "padding:0px;border:0px;left:240px;top:0;width:1440px;font-family:微软雅黑;"))
    s += tag("div", ("style", "width:210px;height:270px;padding:0;overflow:hidden;margin-top:140px;"
                              "margin-left:200px;float:left;display:block;position:relative;"))
    s += tag("ul", ("class", "shuang2"))
    for k in (1, 2, 3):
        s += (tag("li", ("style", "margin:0px;padding:0px;width:210px;height:270px;display:block;"))
              + tag("p", ("style", "text-align:left;color:#ff0000;padding-bottom:25px;font-size:15px;"))
              + " msxx%d </p></li>" % k)
    s += "</ul></div>"
    s += tag("div", ("style", "margin:0px;width:570px;height:525px;overflow:hidden;padding-top:70px;"
                              "padding-left:75px;float:left;"))
    s += tag("div", ("style", "padding:0px;border:5px solid rgb(255,255,255);width:450px;height:450px;"
                              "overflow:hidden;margin-top:0px;float:left;box-shadow:2px 5px 25px rgba(4,0,0,0.9);"
                              "transform:rotate(-15deg);position:relative;"))
    s += tag("ul", ("class", "shuang1"))
    for k in (1, 2, 3):
        s += (tag("li", ("style", "width:450px;height:450px;display:block;"))
              + tag("a", ("href", "tzlj%d" % k), ("target", "_blank"))
              + tag("img", ("width", "100%"), ("src", TEXT_SMALL[k - 1]), close="/") + "</a></li>")
    s += "</ul></div></div>"
    s += tag("div", ("style", "margin:0px;padding:0px;width:150px;height:600px;float:left;"))
    s += tag("ul", ("class", "shuangNav"), ("style", "margin:0px;padding:0px;width:150px;height:600px;float:left;"))
    for k in (1, 2, 3):
        s += (tag("li", ("class", "ON%d" % (k - 1)))
              + tag("div", ("style", "border-radius:75px;width:150px;height:150px;margin-top:35px;cursor:pointer;"
                                     "opacity:0.5;background-color:#000000;color:#ffffff;font-weight:900;"))
              + text_button_content(k) + "</div></li>")
    s += "</ul></div>"
    for k in (1, 2, 3):
        on = ".ON%d" % (k - 1)
        s += (tag("div", ("class", "J_TWidget"),
                  ("data-widget-config", "{'trigger':'" + on + "','triggerType':'mouse','align':{'node':'" + on
                   + "','offset':[0,0],'points':['cc','cc']}}"),
                  ("data-widget-type", "Popup"), ("style", "display:none;"))
              + tag("div", ("style", "border-radius:75px;width:150px;height:150px;margin:0;cursor:pointer;"
                                     "background-color:#363636;color:#ffffff;font-weight:900;"))
              + text_button_content(k) + "</div></div>")
    s += "</div>"            # content block
    s += "</div></div></div>"  # the three carousels
    s += "</div></div></div>"  # positioned block, centring block, wrapper
    return s


# --- Two-layer poster carousel ------------------------------------------------------------

POSTER_LEFT, POSTER_RIGHT = SAMPLES.poster_arrows
POSTER_BACK = SAMPLES.poster_backs + ["bjtp4", "bjtp5", "bjtp6"]
POSTER_TOP = SAMPLES.poster_tops + ["dctp4", "dctp5", "dctp6"]
STAMPS = {2: "1708054301", 3: "1708055841", 4: "1708060732", 5: "1708061416", 6: "1708061813"}
TMALL_TWO_STAMP = "1708104846"
POSTER_OFFSET = {"pro": "left:-485px", "tmall": "left:-465px", "basic": "left:-685px"}
DOT = ("display:inline-block;*display:inline;*zoom:1;background:none;margin:0 5px;cursor:pointer;padding-top:0;"
       "line-height:1.4;font-size:25px;")


def poster_config(easing, effect, content, duration):
    return ("{'circular':true,'prevBtnCls':'Zprev','nextBtnCls':'Znext','triggerType':'mouse','interval':时间,"
            "'easing':'" + easing + "','effect':'" + effect + "','viewSize':[1920],'contentCls':'" + content
            + "','navCls':'liangcengNav','duration':" + duration + ",'activeTriggerCls':'hidden','autoplay':true}")


def poster_arrow(cls, stamp, offset, points, picture):
    config = ("{'trigger':'.UO" + stamp + "','triggerType':'mouse','align':{'node':'.UY" + stamp
              + "','offset':[" + offset + "],'points':[" + points + "]}}")
    return (tag("div", ("class", "J_TWidget " + cls), ("data-widget-config", config), ("data-widget-type", "Popup"),
                ("style", "display:none;"))
            + tag("div", ("class", cls), ("style", "cursor:pointer;")) + tag("img", ("src", picture)) + "</div></div>")


def poster_template(edition, n):
    tmall_two = edition == "tmall" and n == 2
    frame = "sn-simple-logo" if tmall_two else "footer-more-trigger"
    stamp = TMALL_TWO_STAMP if tmall_two else STAMPS[n]
    anchor_width = "width:990px" if edition == "tmall" and n <= 3 else "width:950px"
    title = WATERMARK + ("\r\n" if n == 2 and edition != "tmall" else "")
    s = tag("div", ("style", "height:消除缝隙px;"), ("data-title", title))
    s += tag("div", ("class", frame + " UY" + stamp),
             ("style", "left:auto;right:auto;" + anchor_width
              + ";height:695px;top:auto;padding:0;border:none;z-index:1;background:none; "))
    s += tag("div", ("class", frame),
             ("style", POSTER_OFFSET[edition] + ";top:0px;height:695px;width:1920px;border:none;padding:0;"))
    s += tag("div", ("class", "J_TWidget"), ("data-widget-type", "Carousel"),
             ("data-widget-config", poster_config("easeOutStrong", "scrollx", "liangceng0", "速度")))
    s += tag("div", ("class", "J_TWidget"), ("data-widget-type", "Carousel"),
             ("data-widget-config", poster_config("easeInStrong", "scrolly", "liangceng2", "0.7")))
    panel = "top:0;left:0;height:695px;width:1920px;overflow:hidden;padding:0px;margin:0px;border:0;background:none;"
    for cls, style, content, pictures in ((frame + " ", panel + "z-index:90", "liangceng0", POSTER_BACK),
                                          (frame + " UO" + stamp, panel + "z-index:92", "liangceng2", POSTER_TOP)):
        s += tag("div", ("class", cls), ("style", style)) + tag("ul", ("class", content))
        for k in range(1, n + 1):
            s += ("<li>" + tag("a", ("href", "ljdz%d" % k), ("target", "_blank"))
                  + tag("img", ("src", pictures[k - 1])) + "</a></li>")
        s += "</ul></div>"
    s += tag("div", ("class", frame),
             ("style", "z-index:99999;width:1920px;height:45px;left:auto;top:auto;bottom:0;padding:0px;border:none;"
                       "background:none; display:block;"))
    s += tag("div", ("class", frame),
             ("style", "z-index:99;width:1920px;height:45px;padding:0px;border:none;left:auto;top:auto;"
                       "background:none;"))
    s += tag("ul", ("class", "liangcengNav"),
             ("style", "width:1920px;height:45px;margin:0 auto;text-align: center;border:none;color:#fff;"))
    for k in range(1, n + 1):
        attrs = [("class", "hidden")] if k == 1 else []
        s += tag("li", *attrs, ("style", DOT + "color:#ffffff")) + " ● </li>"
    s += "</ul></div>"
    s += tag("div", ("class", frame),
             ("style", "z-index:98;width:1920px;height:45px;padding:0px;border:none;left:auto;top:auto;"
                       "background:none;"))
    s += tag("ul", ("class", "ma_nb"),
             ("style", "width:1920px;height:45px;margin:0 auto;text-align: center;border:none;color:#333;"))
    for k in range(1, n + 1):
        s += tag("li", ("style", DOT + "color:#000000")) + " ● </li>"
    s += "</ul></div></div>"
    s += poster_arrow("Zprev", stamp, "-100,0", "'cl','cr'", POSTER_LEFT)
    s += poster_arrow("Znext", stamp, "100,0", "'cr','cl'", POSTER_RIGHT)
    s += "</div></div>"        # the two carousels
    s += "</div></div></div>"  # full-width block, anchor box, wrapper
    return s


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def main():
    folder = os.path.join(ROOT, "generators", "two_layer_carousels", "templates")
    os.makedirs(folder, exist_ok=True)
    files = {}
    for edition in EDITIONS:
        for direction in ("vertical", "horizontal"):
            files["text_%s_%s.html" % (edition, direction)] = text_template(edition, direction)
        for n in range(2, 7):
            files["poster_%s_%d.html" % (edition, n)] = poster_template(edition, n)
    for name, text in files.items():
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="") as f:
            f.write(text)


if __name__ == "__main__":
    main()
