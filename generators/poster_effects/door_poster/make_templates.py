#!/usr/bin/env python3
"""Writes the forms and code templates of the two door families, the door poster
(door_poster/) and its sister the door effect (door_effect/):

  door_poster/forms/DoorPoster.json, door_effect/forms/DoorEffect.json
  <family>/templates/picture_<edition>.html   picture mode
  <family>/templates/code_<edition>.html      code mode

with <edition> "pro" (also the Tmall window's) or "basic" (inner wrapper at "left:-1060px").
Each template is one line of HTML without whitespace between tags and without a final line
break, UTF-8 here and GBK once embedded. The sample addresses come from the two families'
sample tables (samples.json, ../door_effect/samples.json), which their C++ reads too. The
committed files are the canonical ones: run this only to rebuild them.

    python3 generators/poster_effects/door_poster/make_templates.py
"""
import json
import os
import sys

# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "..")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scripts"))
import family_samples  # noqa: E402

_POSTER_SAMPLES = family_samples.load(HERE)
_EFFECT_SAMPLES = family_samples.load(os.path.join(HERE, "..", "door_effect"))
MARK = "本代码由Vornel自动生成"
BOX = "footer-more-trigger sn-simple-logo most-footer zoom-icon"
ANCHOR = "sn-simple-logo footer-more-trigger"
EMPTY_LI = "<li> &nbsp; </li>"

POSTER = {
    "door": _POSTER_SAMPLES.door,
    "upper": _POSTER_SAMPLES.upper,
    "after": _POSTER_SAMPLES.after,
    "stamps": {"picture": "1708052510", "code": "1708053605"},
    "width": "1920", "height": "860", "inner_top": "top:0px",
}
EFFECT = {
    "door": _EFFECT_SAMPLES.door,
    "after": _EFFECT_SAMPLES.after,  # the form's default holds it with https
    "stamps": {"picture": "1708024059", "code": "1708033332"},
    "width": "1920", "height": "600", "inner_top": "top:66px",
}


def tag(name, *attrs):
    return "<" + name + "".join(' %s="%s"' % a for a in attrs) + ">"


def carousel(view, stamp, part, duration="开门时间", effect="scrollx"):
    config = ("{'viewSize':[%s],'navCls':'vemdox_po_nav','activeTriggerCls':'vemdox_po','circular':true,"
              "'easing':'easeOutStrong','autoplay':false,'duration':%s,'delay':触发时常,"
              "'contentCls':'vemdox_po_%s_%d','effect':'%s','hasTriggers':true,'interval':1,"
              "'triggerType':'click'}" % (view, duration, stamp, part, effect))
    return tag("div", ("class", "J_TWidget"), ("data-widget-type", "Carousel"), ("data-widget-config", config),
               ("style", "height:0;z-index:98;"))


def box(left, z=True):
    return tag("div", ("class", BOX), ("style", "left:%s;top:0px;width:0px;height:0px;background:none;border:none;"
                                                "padding:0;display:block;overflow:visible;%s"
                                       % (left, "z-index:98;" if z else "")))


def picture_li(width, height, address, position):
    return tag("li", ("class", BOX), ("style", "left:0px;top:0px;width:%spx;height:%spx;border:0px;padding:0px;"
                                               "display:block;float:left;background:url(%s)%s no-repeat;"
                                      % (width, height, address, position))) + " &nbsp; </li>"


def boxes(s, stamp, upper):
    w, h = s["width"], s["height"]
    out = [
        box("0px", z=False), tag("ul", ("class", "vemdox_po_nav vemdox_po_%s_3" % stamp)), EMPTY_LI,
        tag("li", ("class", BOX), ("style", "left:0px;top:0px;width:%spx;height:%spx;background:none;border:none;"
                                            "padding:0;cursor:pointer;display:block;z-index:99;" % (w, h))),
        " &nbsp; </li></ul></div>",
        box("0px"), tag("ul", ("class", "vemdox_po_%s_1" % stamp), ("style", "width:999999px;")),
        picture_li("960", h, s["door"], " 0px 0px"), EMPTY_LI, "</ul></div>",
        box("960px"), tag("ul", ("class", "vemdox_po_%s_2 vemdox_po_%s_1" % (stamp, stamp)),
                          ("style", "width:999999px;")),
        picture_li("960", h, s["door"], " -960px 0px"), EMPTY_LI, "</ul></div>",
    ]
    if upper:
        out += [box("570px"), tag("ul", ("class", "vemdox_po_%s_4" % stamp), ("style", "width:999999px;")),
                picture_li("780", "372", s["upper"], ""), EMPTY_LI, "</ul></div>"]
    return out


def template(s, mode, edition, upper):
    stamp = s["stamps"][mode]
    w, h = s["width"], s["height"]
    inner_left = "left:-1060px" if edition == "basic" else "left:-960px"
    after = s["after"] if mode == "picture" else ""
    parts = [
        tag("div", ("class", "vemdox_po"), ("style", "height:消除缝隙px;")),
        tag("div", ("class", ANCHOR), ("style", "padding:0px;left:50%;top:auto;z-index:99;border:none;width: 0;")),
        tag("div", ("class", ANCHOR), ("style", "padding:0px;%s;%s;border:none;width: 0;" % (inner_left, s["inner_top"])),
            ("data-title", MARK)),
        tag("div", ("style", "width:%spx;height:%spx;background-image:url(%s);background-attachment:scroll;"
                             "background-repeat:no-repeat;background-position:top center;" % (w, h, after))),
        tag("div", ("class", BOX), ("style", "left:0px;top:0px;width:%spx;height:%spx;background:none;border:none;"
                                             "padding:0;z-index:98;overflow: hidden;" % (w, h))),
        carousel("960", stamp, 1),
        tag("div", ("style", "width:%spx;height:%spx;position: relative;z-index:95;" % (w, h)), ("align", "center")),
        " kmhdm " if mode == "code" else "", "</div>",
        carousel("-960", stamp, 2),
    ]
    if upper:
        parts.append(carousel("-372", stamp, 4, duration="计算开门", effect="scrolly"))
    parts.append(carousel("-" + w, stamp, 3))
    parts += boxes(s, stamp, upper)
    parts.append("</div>" * (4 if upper else 3))  # the carousels
    parts.append("</div>" * 5)  # module frame, after layer, inner wrapper, anchor, gap wrapper
    return "".join(parts)


# --- Forms -------------------------------------------------------------------------------

EASINGS = ["加速度", "弹性动画", "先慢后快+", "先快后慢+", "先慢后快-", "先快后慢-", "先抖动再切换+", "先切换再抖动+",
           "先抖动再切换-", "先切换再抖动-", "双重抖动切换", "超过返回", "普通滚动", "匀速运动"]


def control(kind, name, place=None, **keys):
    c = {"kind": kind, "name": name}
    if place:
        c["place"] = place
    c.update(keys)
    return c


class Labels:
    def __init__(self):
        self.n = 0

    def __call__(self, place, caption, parent):
        self.n += 1
        return control("TransLabel", "透明标签%d" % self.n, place, caption=caption, parent=parent)


def head(title, page, height, label):
    g1 = {"parent": "分组框1"}
    tab = {"parent": "选择夹1", "page": 0}
    return [
        control("Tab", "选择夹1", [4, 14, 676, 0], pages=[page], current=0),
        control("PicBox", "图片框1", [40, 4, 600, 130], **tab),
        control("GroupBox", "分组框1", [6, 138, 662, 70], caption="全局设置", **tab),
        label([12, 22, 64, 20], "模块宽度：", "分组框1"),
        control("EditBox", "编辑框1", [78, 20, 96, 20], text="1920", **g1),
        label([196, 22, 64, 20], "模块高度：", "分组框1"),
        control("EditBox", "编辑框2", [262, 20, 96, 20], text=height, **g1),
        label([12, 46, 64, 20], "链接方式：", "分组框1"),
        control("ComboBox", "组合框1", [78, 44, 96, 20], items=["新窗口", "本窗口"], current=0, **g1),
        label([196, 46, 64, 20], "消除缝隙：", "分组框1"),
        control("ComboBox", "组合框2", [262, 44, 96, 20], items=["默认", "-20", "-10", "自定义"], current=0, **g1),
        control("EditBox", "编辑框3", [366, 44, 60, 20], **g1),
        control("Q_tip", "气球提示框1", **tab),
    ]


def option_row(top, label):
    g2 = {"parent": "分组框2"}
    return [
        label([12, top + 2, 64, 20], "触发方式：", "分组框2"),
        control("ComboBox", "组合框3", [78, top, 80, 20], items=["经过触发", "点击触发"], current=1, **g2),
        label([166, top + 2, 64, 20], "开门方式：", "分组框2"),
        control("ComboBox", "组合框4", [232, top, 80, 20], items=["向上拉开", "左右拉开"], current=1, **g2),
        label([320, top + 2, 64, 20], "开门动画：", "分组框2"),
        control("ComboBox", "组合框5", [386, top, 110, 20], items=EASINGS, current=3, **g2),
        label([504, top + 2, 64, 20], "图片选择：", "分组框2"),
        control("ComboBox", "组合框6", [570, top, 80, 20], items=["图片地址", "自定代码"], current=0, **g2),
    ]


def tail(top, label, save_button):
    tab = {"parent": "选择夹1", "page": 0}
    g3 = {"parent": "分组框3"}
    g4 = {"parent": "分组框4"}
    out = [
        control("GroupBox", "分组框4", [6, top, 662, 88], caption="代码设置", **tab),
        label([12, 24, 76, 20], "开门后代码：", "分组框4"),
        control("EditBox", "编辑框10", [90, 20, 564, 60], multiLine=True, **g4),
        control("GroupBox", "分组框3", [6, top + 92, 662, 56], caption="输出配置", **tab),
    ]
    buttons = [("按钮6", "读取数据"), (save_button, "保存数据"), ("按钮3", "使用教程"), ("按钮2", "效果预览"),
               ("按钮7", "清空数据"), ("按钮1", "生成并复制")]
    for i, (name, caption) in enumerate(buttons):
        out.append(control("Button", name, [14 + 108 * i, 22, 96, 26], caption=caption, **g3))
    for name in ("编辑框11", "编辑框13", "编辑框14"):
        out.append(control("EditBox", name, visible=False, multiLine=name != "编辑框14", **tab))
    out += [control("EditBox", "编辑框200", visible=False, multiLine=True), control("EditBox", "编辑框300", visible=False)]
    return out


def picture_row(top, label, caption, field, button):
    g2 = {"parent": "分组框2"}
    return [label([12, top + 2, 64, 20], caption, "分组框2"),
            control("EditBox", field, [78, top, 530, 20], **g2),
            control("Button", button, [614, top - 1, 40, 22], caption="读取", **g2)]


def seconds_field(left, top, label, caption, field, text):
    g2 = {"parent": "分组框2"}
    return [label([left, top + 2, 64, 20], caption, "分组框2"),
            control("EditBox", field, [left + 66, top, 40, 20], text=text, **g2),
            label([left + 108, top + 2, 16, 20], "秒", "分组框2")]


def door_poster_form():
    label = Labels()
    g2 = {"parent": "分组框2"}
    controls = head("【Vornel】左右上开门特效", "左右上开门特效", "860", label)
    controls.append(control("GroupBox", "分组框2", [6, 212, 662, 150], caption="图片设置",
                            parent="选择夹1", page=0))
    controls += picture_row(20, label, "开门图片：", "编辑框4", "按钮4")
    controls += picture_row(46, label, "向上图片：", "编辑框5", "按钮8")
    controls += [label([12, 74, 64, 20], "图片宽度：", "分组框2"),
                 control("EditBox", "编辑框6", [78, 72, 56, 20], text="780", **g2),
                 label([150, 74, 64, 20], "图片高度：", "分组框2"),
                 control("EditBox", "编辑框7", [216, 72, 56, 20], text="372", **g2)]
    controls += seconds_field(290, 72, label, "开门时间：", "编辑框8", "1.2")
    controls += seconds_field(440, 72, label, "触发时常：", "编辑框12", "0.1")
    controls += picture_row(98, label, "开门后图：", "编辑框9", "按钮9")
    controls += option_row(124, label)
    controls += tail(366, label, "按钮5")
    controls += [control("Timer", t, period=1 if t == "时钟1" else 0) for t in ("时钟1", "时钟2", "时钟3", "时钟4", "时钟16")]
    controls[0]["place"][3] = 366 + 92 + 56 + 36
    return {"window": {"title": "【Vornel】左右上开门特效", "place": [300, 120, 684, 366 + 92 + 56 + 66]},
            "controls": controls}


def door_effect_form():
    label = Labels()
    controls = head("【Vornel】开门特效", "开门特效", "600", label)
    controls.append(control("GroupBox", "分组框2", [6, 212, 662, 126], caption="图片设置",
                            parent="选择夹1", page=0))
    controls += picture_row(20, label, "开门图片：", "编辑框4", "按钮4")
    controls += picture_row(46, label, "开门后图：", "编辑框5", "按钮5")
    controls += option_row(72, label)
    controls += seconds_field(12, 98, label, "开门时间：", "编辑框8", "1.2")
    controls += seconds_field(162, 98, label, "触发时常：", "编辑框9", "0.1")
    controls += tail(342, label, "按钮8")
    controls += [control("Timer", t, period=1 if t == "时钟1" else 0) for t in ("时钟1", "时钟2", "时钟3", "时钟16")]
    controls[0]["place"][3] = 342 + 92 + 56 + 36
    return {"window": {"title": "【Vornel】开门特效", "place": [300, 120, 684, 342 + 92 + 56 + 66]},
            "controls": controls}


def form_text(doc):
    lines = ['{"window": ' + json.dumps(doc["window"], ensure_ascii=False) + ',', ' "controls": [']
    lines += ["  " + json.dumps(c, ensure_ascii=False) + ("," if i + 1 < len(doc["controls"]) else "")
              for i, c in enumerate(doc["controls"])]
    return "\n".join(lines + [" ]}"]) + "\n"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as out:
        out.write(text)


def main():
    posters = os.path.join(ROOT, "generators", "poster_effects")
    write(os.path.join(posters, "door_poster", "forms", "DoorPoster.json"), form_text(door_poster_form()))
    write(os.path.join(posters, "door_effect", "forms", "DoorEffect.json"), form_text(door_effect_form()))
    for family, samples, upper in (("door_poster", POSTER, True), ("door_effect", EFFECT, False)):
        for mode in ("picture", "code"):
            for edition in ("pro", "basic"):
                write(os.path.join(posters, family, "templates", "%s_%s.html" % (mode, edition)),
                      template(samples, mode, edition, upper))


if __name__ == "__main__":
    main()
