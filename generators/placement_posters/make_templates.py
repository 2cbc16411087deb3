#!/usr/bin/env python3
"""Writes the fixed-background poster's code templates to templates/
(fixed_background_pro.html, fixed_background_basic.html).

Each template is one line of HTML without white space between tags, attributes in the order
written here, no final line break, UTF-8 here and GBK once embedded; the committed files are
the canonical ones. The two differ only in the centring offset of the inner box. The sample
addresses come from the family's sample table, samples.json, which its C++ reads too.

    python3 generators/placement_posters/make_templates.py [root]
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
import family_samples  # noqa: E402

SAMPLES = family_samples.load(HERE)
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..")


def tag(name, *attrs):
    return "<" + name + "".join(' %s="%s"' % a for a in attrs) + ">"



def fixed(offset):
    centred = "width:1920px;height:3400px;"
    return (tag("div", ("class", "vrnl"), ("style", "height:消除缝隙px"), ("data-title", "本代码由Vornel自动生成"))
            + tag("div", ("class", "footer-more-trigger sn-simple-logo"),
                  ("style", centred + "top:auto;padding:0px;left:50%;border:none;"))
            + tag("div", ("class", "footer-more-trigger sn-simple-logo"),
                  ("style", centred + "padding:0px;border:none;%s;top:-0px;" % offset))
            + tag("a", ("href", ""), ("target", "_blank"))
            + tag("div", ("data-title", "本代码由Vornel自动生成"),
                  ("style", "height:3400px;width:1920px; background-image:url(%s);background-attachment:fixed;"
                            "background-repeat: no-repeat;background-position: center;position: relative;"
                   % SAMPLES.background))
            + tag("span", ("class", "footer-more-trigger sn-simple-logo"),
                  ("style", "height:2920px;width:1100px;left:492px;top:184px;padding:0px;border:none;border:0;"))
            + "浮动层内容</span></div></a></div></div></div>")


def main():
    folder = os.path.join(ROOT, "generators", "placement_posters", "templates")
    os.makedirs(folder, exist_ok=True)
    for edition, offset in (("pro", "left:-960px"), ("basic", "left:-1060px")):
        with open(os.path.join(folder, "fixed_background_%s.html" % edition), "w", encoding="utf-8", newline="") as f:
            f.write(fixed(offset))


if __name__ == "__main__":
    main()
