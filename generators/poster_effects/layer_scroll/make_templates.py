#!/usr/bin/env python3
"""Writes the background-layer scroll poster's form and code templates:

  forms/LayerScrollPoster.json
  templates/layer_scroll_pro.html     (also the Tmall window's)
  templates/layer_scroll_basic.html   (scrolling layer at "left:-725px")

Each template is one line of HTML without whitespace between tags and without a final line
break, UTF-8 here and GBK once embedded. The sample addresses come from the family's sample
table, samples.json, which its C++ reads too. The committed files are the canonical ones: run
this only to rebuild them.

    python3 generators/poster_effects/layer_scroll/make_templates.py
"""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "..")

# The helpers of the door families' script: tags, controls, the form's layout on disk, writing.
_spec = importlib.util.spec_from_file_location("door_files", os.path.join(HERE, "..", "door_poster", "make_templates.py"))
_doors = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_doors)
tag, control, form_text, write = _doors.tag, _doors.control, _doors.form_text, _doors.write

sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scripts"))
import family_samples  # noqa: E402

SAMPLES = family_samples.load(HERE)
BACKGROUND = SAMPLES.background
STRIP = SAMPLES.strip
MARK = "本代码由Vornel自动生成"
LAYER = "footer-more-trigger sn-simple-logo"


def layer_style(left, z, more=""):
    return ("width:2000px;height:601px;padding:0px;border:none;display:block;top:0px;left:%s;z-index:%d;"
            "overflow:hidden;%s" % (left, z, more))


def template(edition):
    scrolling_left = "-725px" if edition == "basic" else "-525px"
    config = "{'effect': 'fade','circular': true ,'contentCls':'vemdo0513','navCls':'none','autoplay':'false'}"
    return "".join([
        tag("div", ("class", "J_TWidget"), ("data-widget-type", "Tabs"), ("data-widget-config", config),
            ("data-title", MARK), ("style", "width:950px;height:消除缝隙px;")),
        tag("div", ("class", "vemdo0513")),
        tag("div", ("class", "crazydc"), ("style", "height:601px;width:950px;")),
        tag("div", ("class", LAYER), ("style", layer_style(scrolling_left, 15))),
        tag("marquee", ("behavior", "scroll"), ("direction", "左"), ("scrollamount", "滚动速度"),
            ("style", "height:100%;width:100%;")),
        tag("div", ("style", "height:601px;width:999999px;position:relative;left:-1920px;")),
        tag("div", ("style", "background:url(" + STRIP + ") scroll center top;width:9999999px;height:999999px;")),
        "&nbsp;</div></div></marquee></div>",
        tag("div", ("class", LAYER),
            ("style", layer_style("-525px", 9, "background:url(" + BACKGROUND + ") top center no-repeat;"))),
        "&nbsp;</div>",
        tag("div", ("class", LAYER),
            ("style", "width:950px;height:150px;padding:0px;border:none;display:block;top:160px;left:5px;"
                      "z-index:26;overflow:hidden;")),
        "</div>" * 5,
    ])


def form():
    g1, g2, g3 = ({"parent": p} for p in ("分组框1", "分组框2", "分组框3"))
    page = {"parent": "选择夹1", "page": 0}
    controls = [
        control("Tab", "选择夹1", [4, 14, 568, 465], pages=["背景层滚动"], current=0),
        control("PicBox", "图片框1", [6, 2, 550, 186], **page),
        control("GroupBox", "分组框1", [6, 190, 550, 70], caption="全局设置", **page),
        control("TransLabel", "透明标签1", [12, 22, 64, 20], caption="模块宽度：", **g1),
        control("EditBox", "编辑框1", [78, 20, 96, 20], text="950", **g1),
        control("TransLabel", "透明标签2", [196, 22, 64, 20], caption="模块高度：", **g1),
        control("EditBox", "编辑框2", [262, 20, 96, 20], text="150", **g1),
        control("TransLabel", "透明标签3", [12, 46, 64, 20], caption="链接方式：", **g1),
        control("ComboBox", "组合框1", [78, 44, 96, 20], items=["新窗口", "本窗口"], current=0, **g1),
        control("TransLabel", "透明标签4", [196, 46, 64, 20], caption="消除缝隙：", **g1),
        control("ComboBox", "组合框2", [262, 44, 96, 20], items=["默认", "-20", "-10", "自定义"], current=0, **g1),
        control("EditBox", "编辑框3", [366, 44, 60, 20], **g1),
        control("Q_tip", "气球提示框1", **page),
        control("GroupBox", "分组框2", [6, 262, 550, 108], caption="图片设置", **page),
        control("TransLabel", "透明标签5", [12, 24, 64, 20], caption="背景图片：", **g2),
        control("EditBox", "编辑框4", [78, 22, 420, 20], **g2),
        control("Button", "按钮4", [504, 21, 40, 22], caption="读取", **g2),
        control("TransLabel", "透明标签6", [12, 52, 64, 20], caption="滚动图片：", **g2),
        control("EditBox", "编辑框5", [78, 50, 420, 20], **g2),
        control("Button", "按钮8", [504, 49, 40, 22], caption="读取", **g2),
        control("TransLabel", "透明标签7", [12, 80, 64, 20], caption="距离顶部：", **g2),
        control("EditBox", "编辑框6", [78, 78, 40, 20], text="160", **g2),
        control("TransLabel", "透明标签8", [126, 80, 64, 20], caption="距离左边：", **g2),
        control("EditBox", "编辑框7", [192, 78, 40, 20], text="5", **g2),
        control("TransLabel", "透明标签9", [240, 80, 64, 20], caption="滚动速度：", **g2),
        control("EditBox", "编辑框8", [306, 78, 32, 20], text="2", **g2),
        control("TransLabel", "透明标签10", [340, 80, 16, 20], caption="秒", **g2),
        control("TransLabel", "透明标签11", [362, 80, 64, 20], caption="滚动方向：", **g2),
        control("ComboBox", "组合框3", [428, 78, 70, 20], items=["往左移", "往右移"], current=0, **g2),
        control("GroupBox", "分组框3", [6, 372, 550, 56], caption="输出配置", **page),
        control("Button", "按钮6", [10, 22, 84, 26], caption="读取数据", **g3),
        control("Button", "按钮5", [99, 22, 84, 26], caption="保存数据", **g3),
        control("Button", "按钮3", [188, 22, 84, 26], caption="使用教程", **g3),
        control("Button", "按钮2", [277, 22, 84, 26], caption="效果预览", **g3),
        control("Button", "按钮7", [366, 22, 84, 26], caption="清空数据", **g3),
        control("Button", "按钮1", [455, 22, 84, 26], caption="生成并复制", **g3),
        control("EditBox", "编辑框11", visible=False, multiLine=True, **page),
        control("EditBox", "编辑框200", visible=False, multiLine=True),
        control("EditBox", "编辑框300", visible=False),
        control("Timer", "时钟1", period=1),
        control("Timer", "时钟2", period=0),
        control("Timer", "时钟3", period=0),
        control("Timer", "时钟16", period=0),
    ]
    return {"window": {"title": "【Vornel】背景层滚动", "place": [352, 200, 576, 493]}, "controls": controls}


def main():
    folder = os.path.join(ROOT, "generators", "poster_effects", "layer_scroll")
    write(os.path.join(folder, "forms", "LayerScrollPoster.json"), form_text(form()))
    for edition in ("pro", "basic"):
        write(os.path.join(folder, "templates", "layer_scroll_%s.html" % edition), template(edition))


if __name__ == "__main__":
    main()
