#!/usr/bin/env python3
"""Writes the code window's two wrappers to templates/ (tmall_wrapper.html, taobao_wrapper.html).

The Tmall wrapper is one tag a line, CRLF between lines, no indentation and no final line
break; it leaves its two outer boxes open. The professional / basic wrapper is one line that
starts with a blank and the comment. UTF-8 here, GBK once embedded; the committed files are
the canonical ones.

    python3 generators/placement_posters/hotspot/make_templates.py [root]
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "..")
OUT = os.path.join(ROOT, "generators", "placement_posters", "hotspot")


def tag(name, *attrs):
    return "<" + name + "".join(' %s="%s"' % a for a in attrs) + ">"


def tmall():
    lines = [
        tag("div", ("class", "J_TWidget"),
            ("data-widget-config", "{'effect': 'fade', 'circular': true ,'contentCls':'lumlum140606000635'}"),
            ("data-widget-type", "Tabs"), ("style", "height:总高px;overflow:hidden;")),
        tag("div", ("class", "lumlum140606000635"), ("style", "height:总高px;")),
        tag("div", ("class", "sn-simple-logo"),
            ("style", "width:宽度px;height:高度px;top:auto;padding:0px;border:none;left:50%;")),
        tag("div", ("class", "sn-simple-logo"),
            ("style", "width:宽度px;height:高度px;padding:0px;border:none;left:偏移px;top:距顶px;")),
        tag("div", ("class", "footer-more-trigger"), ("style", "left:偏移px;top:auto;border:none;padding:0;")),
        "lumlumqqmark",
        "</div>",
        "</div>",
        "</div>",
    ]
    return "\r\n".join(lines)


def taobao():
    return (" <!-- 本代码由Tessmark热点生成器自动生成 -->"
            + tag("div", ("class", "J_TWidget"),
                  ("data-widget-config",
                   "{'navCls':'hidden-nav','effect': 'fade', 'circular': true ,'contentCls':'lumlum_标识'}"),
                  ("data-widget-type", "Tabs"))
            + tag("div", ("class", "lumlum_标识"), ("style", "height:总高px"))
            + tag("div", ("class", ""), ("style", "height:高度px;width:宽度px;left:偏移px;top:距顶px;"))
            + "lumlumqqmark</div>"
            + tag("ul", ("class", "hidden-nav"),
                  ("style", "display:none;height:0;line-height:0;font-size:0;overflow:hidden;"))
            + tag("li", ("class", "ks-active")) + "</li></ul></div></div>"
            + tag("a", ("name", "sgmb")) + "</a>")


def main():
    folder = os.path.join(OUT, "templates")
    os.makedirs(folder, exist_ok=True)
    for name, text in (("tmall_wrapper.html", tmall()), ("taobao_wrapper.html", taobao())):
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="") as f:
            f.write(text)


if __name__ == "__main__":
    main()
