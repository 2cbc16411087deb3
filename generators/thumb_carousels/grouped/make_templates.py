#!/usr/bin/env python3
"""Writes the grouped carousel poster's six code templates to templates/:
<edition>_arrows.html (arrows shown) and <edition>_plain.html (arrows hidden) for the
editions pro, tmall and basic.

Each template is one line of HTML without blanks between tags and without a final line
break. The files are UTF-8 here and become GBK when they are embedded. The arrow addresses,
titles and subtitles come from the family's sample table, samples.json, which its C++ reads
too.

    python3 generators/thumb_carousels/grouped/make_templates.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scripts"))
import family_samples  # noqa: E402

SAMPLES = family_samples.load(HERE)
LEFT_ARROW, RIGHT_ARROW = SAMPLES.template_arrows

TITLES = SAMPLES.titles
SUBTITLES = SAMPLES.subtitles

# edition: (frame class, left offset, carousel top, number with arrows, number without)
EDITIONS = {
    "pro": ("footer-more-trigger", "left:-125px", "top:0px;", "1706113126", "1706123935"),
    "tmall": ("sn-simple-logo", "left:-125px", "top:0;", "1706011404", "1706011616"),
    "basic": ("footer-more-trigger", "left:-325px", "top:0;", "1706012426", "1706012112"),
}


def tag(name, *attrs, close=""):
    return "<" + name + "".join(' %s="%s"' % a for a in attrs) + close + ">"


def tabs_config(content):
    return "{'navCls':'hidden-nav','effect':'fade','circular':true,'contentCls':'" + content + "'}"


HIDDEN_NAV = tag("ul", ("class", "hidden-nav"), ("style", "display:none;")) + "<li></li></ul>"


def template(edition, arrows):
    frame, left, top, with_arrows, without = EDITIONS[edition]
    t = with_arrows if arrows else without
    s = tag("div", ("class", "vemdox"), ("data-title", "本代码由Vornel自动生成"))
    s += tag("div", ("class", "J_TWidget"), ("data-widget-config", tabs_config("pos_abs0")),
             ("data-widget-type", "Tabs"))
    s += tag("div", ("class", "J_TWidget pos_abs0"), ("style", "width:950px;height:消除缝隙px;margin:0 auto;"),
             ("data-widget-config", tabs_config("pos_abs1")), ("data-widget-type", "Tabs"))
    s += tag("div", ("class", frame + " pos_abs1"),
             ("style", "width:950px;height:507px;line-height:1;border:none;padding:0;background:none;top:auto;"
                       "left:auto;margin:0;"))
    s += tag("div", ("class", "J_TWidget " + frame + " SX"),
             ("style", "width:1198px;height:505px;" + left + ";line-height:1;" + top
              + "padding:0;margin:0;background:#ffffff;border:1px solid #d1d1d1;"),
             ("data-widget-type", "Carousel"),
             ("data-widget-config",
              "{'contentCls':'macontent','navCls':'bo_na','duration':1,'interval':4,'autoplay':false,"
              "'triggerType':'mouse','prevBtnCls':'borev_" + t + "','nextBtnCls':'Mnext','circular':true,"
              "'effect':'fade','easing':'easeOutStrong','viewSize':[476],'activeTriggerCls':'hidden'}"))
    # Title column: the link list, then the trigger list at the same place.
    s += tag("div", ("style", "float:left;width:197px;height:505px;position:relative;border:0px;"
                              "border-right:1px solid #d1d1d1;font-family:微软雅黑;"))
    s += tag("div", ("class", "J_TWidget"), ("data-widget-config", tabs_config("pos1_" + t)),
             ("data-widget-type", "Tabs"))
    s += tag("div", ("class", "pos1_" + t))
    s += tag("div", ("class", frame),
             ("style", "top:0px;padding:0;background:none;line-height:0;border:none;left:-1px;width:198px;"
                       "height:505px;text-align:center;"))
    s += tag("ul", ("class", ""))
    for k in range(1, 6):
        bottom = "border-bottom:1px solid #d1d1d1;" if k < 5 else ""
        s += (tag("li", ("style", "width:195px;height:50px;padding:25px 0;line-height:25px;" + bottom
                                  + "background:#bdaeae;border-left:3px solid #eb2323;"))
              + tag("a", ("href", "#%d" % k), ("target", "_blank"), ("style", "text-decoration:none;"), close=" ")
              + tag("h5", ("style", "font-size:16px;color:#853131;font-weight:normal;")) + TITLES[k - 1] + "</h5>"
              + tag("p", ("style", "font-size:10px;color:#0a0a0a;")) + SUBTITLES[k - 1] + "</p>"
              + "</a></li>")
    s += "</ul></div></div>" + HIDDEN_NAV + "</div>"
    s += tag("div", ("class", "J_TWidget"), ("data-widget-config", tabs_config("pos_" + t)),
             ("data-widget-type", "Tabs"))
    s += tag("div", ("class", "pos_" + t))
    s += tag("div", ("class", frame),
             ("style", "top:0px;padding:0;background:none;line-height:0;border:none;left:-1px;width:0;width:5px;"
                       "height:505px;text-align:center;"))
    s += tag("ul", ("class", "bo_na"))
    for k in range(1, 6):
        attrs = [("class", "hidden")] if k == 1 else []
        bottom = "border-bottom:1px solid #d1d1d1;" if k < 5 else ""
        attrs.append(("style", "float:left;display:block;width:195px;height:50px;" + bottom
                               + "background:#ffffff;padding:25px 0;line-height:25px;padding-left:2px;"
                                 "cursor:pointer;border-left:1px solid #d1d1d1;"))
        s += (tag("li", *attrs)
              + tag("h5", ("style", "font-size:16px;color:#c2a5a5;font-weight:normal;")) + TITLES[k - 1] + "</h5>"
              + tag("p", ("style", "font-size:10px;color:#c43939;")) + SUBTITLES[k - 1] + "</p></li>")
    s += "</ul></div></div>" + HIDDEN_NAV + "</div>"
    s += "</div>"  # title column
    # Picture viewport.
    s += tag("div", ("class", "m_SX"), ("style", "float:right;width:1000px;height: 505px;overflow: hidden;"))
    s += tag("ul", ("class", "macontent"))
    for k in range(1, 6):
        s += ("<li>" + tag("a", ("href", "#%d" % k), ("target", "_blank"), ("style", "outline:none;"))
              + tag("img", ("style", "border:0px;width:1000px;height:505px;"), ("src", "图片%d" % k), close=" /")
              + "</a></li>")
    s += "</ul></div>"
    if arrows:
        s += (tag("div", ("class", "J_TWidget ks-popup-hidden borev_" + t), ("data-widget-type", "Popup"),
                  ("data-widget-config", "{'trigger':'.SX','triggerType':'mouse','align':{'node':'.m_SX',"
                                         "'offset':[47,0],'points':['cl','cr']}}"),
                  ("style", "display:none;"))
              + tag("p", ("class", "borev_" + t),
                    ("style", "width:47px; height:69px; text-align:center; color:#FFF;background: url("
                     + LEFT_ARROW + ") no-repeat;cursor:pointer;")) + "</p></div>")
        s += (tag("div", ("class", "J_TWidget ks-popup-hidden Mnext"), ("data-widget-type", "Popup"),
                  ("data-widget-config", "{'trigger':'.SX','triggerType':'mouse','align':{'node':'.m_SX',"
                                         "'offset':[-47,0],'points':['cr','cl']}}"),
                  ("style", "display:none;"))
              + tag("p", ("class", "Mnext"),
                    ("style", "width:47px; height:69px; text-align:center; color:#FFF;background: url("
                     + RIGHT_ARROW + ");cursor:pointer;")) + "</p></div>")
    s += tag("div", ("style", "height:0;overflow:hidden;clear:both;")) + "</div>"
    s += "</div>"  # carousel box
    s += "</div>"  # positioned frame
    s += HIDDEN_NAV + "</div>"  # height box
    s += HIDDEN_NAV + "</div>"  # outer Tabs box
    s += "</div>"  # watermark box
    return s


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")


def main():
    folder = os.path.join(ROOT, "generators", "thumb_carousels", "grouped", "templates")
    os.makedirs(folder, exist_ok=True)
    for edition in EDITIONS:
        for arrows, suffix in ((True, "arrows"), (False, "plain")):
            with open(os.path.join(folder, "%s_%s.html" % (edition, suffix)), "w", encoding="utf-8",
                      newline="") as f:
                f.write(template(edition, arrows))


if __name__ == "__main__":
    main()
