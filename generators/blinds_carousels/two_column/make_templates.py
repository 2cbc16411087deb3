#!/usr/bin/env python3
"""Writes the code templates of the two-column families to templates/.

    blinds_slider_{pro,tmall,basic}.html   the blinds slider: 19 strips of 50 px (Tmall 18 of 55)
    dual_slider_{pro,tmall,basic}.html     the dual vertical slider: one line ending " \\r\\n"
    accordion_{pro,tmall,basic}.html       the accordion: one start tag per line

The files are UTF-8 here and become GBK when they are embedded; their line breaks are CRLF
and exact. The committed files are the canonical templates: run this only to rebuild them;
the sample addresses come from the family's sample table, samples.json, which its C++ reads
too.

    python3 generators/blinds_carousels/two_column/make_templates.py

Notation: one blank before each attribute, name="value" in double quotes, no blank before
">"; the basic edition puts the professional code inside the basic stores' four wrappers.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scripts"))
import family_samples  # noqa: E402

SAMPLES = family_samples.load(HERE)
BLINDS_SAMPLES = SAMPLES.blinds_slider_template
DUAL_SAMPLES = SAMPLES.dual_slider_template
ACCORDION_SAMPLES = SAMPLES.accordion_template
WATERMARK = "本代码由Vornel自动生成"
CRLF = "\r\n"


def tag(name, *attrs):
    return "<" + name + "".join(' %s="%s"' % a for a in attrs) + ">"


def basic_wrapper(height):
    """The four start tags of the basic stores' wrapper, outermost first, and their end tags."""
    start = (tag("div", ("style", "height:%spx;" % height), ("data-title", WATERMARK))
             + tag("div", ("class", "footer-more-trigger"), ("style", "border:none;padding:0;top:-0px;"))
             + tag("div", ("class", "footer-more-trigger"), ("style", "left:-188px;top:auto;border:none;padding:0;"))
             + tag("div", ("style", "width:950px;height:%spx;background: url() no-repeat fixed center top;overflow:hidden;" % height)))
    return start, "</div></div></div></div>"


# --- Blinds slider ----------------------------------------------------------------------

STRIP_CONFIG = ("{'effect':'scrollx','easing':'easeBothStrong','contentCls':'content_tulvan',"
                "'hasTriggers':false,'pauseOnHover':false,'interval':时间,'duration':0.8}")


def blinds_slider(strips, width, total):
    lines = [tag("div", ("class", "dovrikzhuli"), ("style", "width:%dpx;height:400px;overflow:hidden;" % total),
                 ("data-title", WATERMARK))]
    for k in range(strips):
        offset = "0" if k == 0 else "-%dpx" % (width * k)
        lines.append(tag("div", ("class", "J_TWidget"), ("data-widget-config", STRIP_CONFIG),
                         ("data-widget-type", "Slide"),
                         ("style", "width:%dpx;height:400px;overflow:hidden;float:left;" % width)))
        lines.append(tag("ul", ("class", "content_tulvan")))
        for j in range(1, 5):
            lines.append(tag("li", ("style", "width:%dpx;height:400px;background:url(%s) %s 0;"
                                    % (width, BLINDS_SAMPLES[j - 1], offset))))
            lines.append(tag("a", ("href", "ljdz%d" % j), ("target", "_blank"),
                             ("style", "width:%dpx;height:400px;display:block;" % width)) + "</a></li>")
        lines.append("</ul>")
        lines.append("</div>")
    lines.append("</div>")
    return CRLF.join(lines) + CRLF


# --- Dual vertical slider ---------------------------------------------------------------

def slider_config(side, content):
    return ("{'effect': 'scrolly','triggerType':'mouse','interval':%s图时间,'duration':%s图速度,'autoplay':true,"
            "'navCls': 'lst-trigger','contentCls': '%s','activeTriggerCls': 'current'}" % (side, side, content))


def dual_slider(module, panel):
    def slide(k):
        return [tag("div", ("class", "tulvan_slb"), ("style", "display:block;")), "<span>",
                tag("a", ("title", ""), ("href", "ljdz%d" % k), ("target", "_blank")),
                tag("img", ("src", DUAL_SAMPLES[k - 1]), ("style", "width:%dpx;height:360px;" % panel)) + "</a>",
                "</span>", "</div>"]

    def slider(config, content_class, content_style, first):
        return ([tag("div", ("class", "slider-promo J_TWidget"), ("data-widget-config", config),
                     ("data-widget-type", "Slide"), ("style", "width:%dpx;height:auto;position:relative;" % module)),
                 tag("div", ("class", content_class), ("style", content_style))]
                + slide(first) + slide(first + 1) + ["</div>", "</div>"])

    tags = [tag("div", ("class", "dovrikzhuli"),
                ("style", "width:%dpx;height:360px;position:relative;margin-top:距顶间距px;float:left;" % module),
                ("data-title", WATERMARK)),
            tag("div", ("class", "skin-box-bd clear-fix"),
                ("style", "width:%dpx;height:360px;position:relative;float:left;" % panel))]
    tags += slider(slider_config("左", "lst-main"), "lst-main", "margin-left:0px;top:-360px;", 1)
    tags += ["</div>",
             tag("div", ("class", "skin-box-bd clear-fix"),
                 ("style", "width:%dpx;height:360px;position:relative;margin-left:10px;float:left;" % panel))]
    tags += slider(slider_config("右", "lst-main1"), "lst-main1", "top:-360px;", 3)
    tags += ["</div>", "</div>"]
    return " ".join(tags) + " " + CRLF


# --- Accordion --------------------------------------------------------------------------

BAR_COLOURS = ["#ff99cc", "#71c01d", "#00bbfa", "#e06900"]


def accordion(tabs_width, frame_width):
    lines = [tag("div", ("class", "J_TWidget"),
                 ("data-widget-config", "{'effect':'fade','interval':时间,'duration':速度,'circular':true,'contentCls':'piaofu' }"),
                 ("data-widget-type", "Tabs"), ("style", "height:400px;width:%dpx;" % tabs_width),
                 ("data-title", WATERMARK)),
             tag("div", ("class", "piaofu")),
             tag("div", ("class", "slider-promo J_TWidget ks-switchable-panel-internal859"),
                 ("style", "height:400px;width:%dpx;display:block;opacity:1;z-index:9;" % tabs_width)),
             tag("div", ("style", "overflow:hidden;border:#dddddd 1px solid;height:400px;width:%dpx;" % frame_width)),
             tag("div", ("class", "J_TWidget"),
                 ("data-widget-config", "{'triggerType':'mouse','autoplay':true,'triggerCls':'tulvan','panelCls':'ci',"
                                        "'multiple':false,'hasTriggers':true}"),
                 ("data-widget-type", "Accordion")),
             tag("div", ("class", "J_TWidget section2"),
                 ("style", "height:400px;float:left;margin-left:0px;width:%dpx;" % tabs_width))]
    for k in range(1, 5):
        trigger = "tulvan ks-switchable-trigger-internal863"
        if k == 1:
            trigger += " ks-active ks-switchable-select"
        display = "block" if k == 1 else "none"
        lines += ["<!-- 下面是第%d栏}}} -->" % k,
                  tag("div", ("align", "center"), ("class", trigger),
                      ("style", "overflow:hidden;cursor:pointer;height:400px;border-right:#dddddd 1px solid;float:left;"
                                "padding-bottom:0px;padding-top:0px;width:30px;background-color:%s;" % BAR_COLOURS[k - 1])),
                  tag("table", ("width", "15")), "<tbody>", "<tr>", tag("td", ("height", "400")), "<span>",
                  tag("a", ("style", "font-weight:normal;color:#ffffff;line-height:14px;")) + "bt%d</a>" % k,
                  "</span>", "</td>", "</tr>", "</tbody>", "</table>", "</div>",
                  tag("div", ("class", "ci te ks-switchable-panel-internal864"),
                      ("style", "overflow:hidden;height:400px;float:left;display:%s;width:825px;" % display)),
                  "<span>", tag("a", ("href", "ljdz%d" % k), ("target", "_blank")),
                  tag("img", ("border", "0"), ("src", ACCORDION_SAMPLES[k - 1]), ("style", "height:400px;width:825px;")),
                  "</a>", "</span>", "</div>"]
    lines += ["</div>", "</div>", "</div>", "</div>",
              tag("ul", ("class", "ks-switchable-nav ks-switchable-panel-internal859"),
                  ("style", "display:block;opacity:0;z-index:1;")) + "</ul>",
              "</div>", "</div>"]
    return CRLF.join(lines) + CRLF


# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")


def main():
    out = os.path.join(ROOT, "generators", "blinds_carousels", "two_column", "templates")
    os.makedirs(out, exist_ok=True)
    start400, end = basic_wrapper(400)
    start360, _ = basic_wrapper(360)
    texts = {
        "blinds_slider_pro.html": blinds_slider(19, 50, 950),
        "blinds_slider_tmall.html": blinds_slider(18, 55, 990),
        "blinds_slider_basic.html": start400 + blinds_slider(19, 50, 950) + end,
        "dual_slider_pro.html": dual_slider(950, 470),
        "dual_slider_tmall.html": dual_slider(990, 490),
        "dual_slider_basic.html": start360 + dual_slider(950, 470) + end,
        "accordion_pro.html": accordion(950, 948),
        "accordion_tmall.html": accordion(990, 988),
        "accordion_basic.html": start400 + accordion(950, 948) + end,
    }
    for name, text in texts.items():
        with open(os.path.join(out, name), "w", encoding="utf-8", newline="") as f:
            f.write(text)


if __name__ == "__main__":
    main()
