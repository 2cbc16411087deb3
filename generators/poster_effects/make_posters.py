#!/usr/bin/env python3
"""Writes the poster families' forms and code templates:

  <family>/forms/<Form>.json                                  one form per family
  <family>/templates/<stem>_<edition>.html

Every family's form is the poster frame's (picture box, "全局设置", the family's group,
"输出配置", the hidden boxes and timers) around the family's own rows. The templates hold the
sample addresses of each family's sample table (<family>/samples.json, which its C++ reads
too) as their literals; the files are UTF-8 here and become GBK when embedded, without a final
line break. The Tmall windows take the professional templates.

    python3 generators/poster_effects/make_posters.py
"""
import json
import os
import sys

# The repository to write into: this one, or the folder given (a check writes elsewhere and
# compares).
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..")
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
import family_samples  # noqa: E402

MARK = "本代码由Vornel自动生成"
CLASSES = "footer-more-trigger sn-simple-logo"
CLASSES_SWAPPED = "sn-simple-logo footer-more-trigger"
SNOW_MOVIE = "https://img.alicdn.com/tfscom/T1lmk2Fk8bXXXtxVjX.swf"

SAMPLES = {family: family_samples.load(os.path.join(HERE, family))
           for family in ("alternating", "meteor", "video", "snowfall", "parallax", "flip")}


def tag(name, *attrs, close=""):
    return "<" + name + "".join(' %s="%s"' % a for a in attrs) + close + ">"


def offset(edition):
    return "left:-1060px" if edition == "basic" else "left:-960px"


# --- Templates ---------------------------------------------------------------------------

def alternating(edition):
    s = SAMPLES["alternating"]
    parts = [
        tag("div", ("data-title", MARK), ("style", "height:消除缝隙px;")),
        tag("div", ("class", CLASSES),
            ("style", "left:50%;width:1920px;height:650px;right:auto;top:auto;padding:0;border:none;z-index:1;")),
        tag("div", ("class", CLASSES), ("style", offset(edition) + ";top:-0px;border:none;padding:0;")),
        tag("div", ("style", "height:650px;width:1920px;background:url(" + s.template_background + ");background-repeat:no-repeat;"
                             "background-position:center;background-attachment:fixed;")),
        tag("a", ("href", "链接"), ("target", "_blank")),
        tag("img", ("src", s.template_poster), ("border", "0"), close="/"),
        "</a>", "</div>", "</div>", "</div>", "</div>",
    ]
    return " ".join(parts)


def meteor(edition):
    s = SAMPLES["meteor"]
    rotate = "".join(p + "transform:rotate(40deg);" for p in ["", "-ms-", "-moz-", "-webkit-", "-o-"])
    return "".join([
        tag("div", ("class", "vemdox"), ("style", "height:消除缝隙px;")),
        tag("div", ("class", CLASSES_SWAPPED), ("style", "padding:0px;left:50%;top:auto;z-index:99;border:none;")),
        tag("div", ("class", CLASSES_SWAPPED),
            ("style", "padding:0px;" + offset(edition) + ";top:auto;border:none;overflow: hidden;width:1920px;height:625px;")),
        tag("div", ("style", "width:1920px;height:625px;background: url(" + s.template_background +
                             ") no-repeat scroll center top;overflow:hidden;z-index:1;"), ("data-title", MARK)),
        tag("div", ("class", CLASSES_SWAPPED),
            ("style", "width: 3957px;height: 3520px;top: -150%;padding: 0;left:-1152px;z-index:10;margin:0;"
                      "overflow:hidden;tpadding:0px;border:none;" + rotate + " ")),
        tag("marquee", ("direction", "down"), ("scrollamount", "35"), ("scrolldelay", "0"),
            ("style", "width:100%;height:100%;")),
        tag("div", ("style", "background:url(" + s.template_falling +
                             ") scroll center top;width:9999999px;height:999999px;left:-1920px;")),
        "&nbsp;</div></marquee></div>",
        tag("div", ("class", CLASSES_SWAPPED),
            ("style", "width:1920px;height:625px;top:0;left:0px;z-index:11;margin:0;padding:0px;border:none;")),
        tag("a", ("href", "链接地址"), ("style", "display:block;height:625px;width:1920px;"), ("target", "_blank")),
        "&nbsp;</a></div></div></div></div></div>",
    ])


def video(edition):
    s = SAMPLES["video"]
    return "".join([
        tag("div", ("style", "height:消除缝隙px;"), ("data-title", MARK)),
        tag("div", ("class", CLASSES), ("style", "width:1920px;height:830px;padding:0px;border:0;left:50%;top:auto;")),
        tag("div", ("class", CLASSES),
            ("style", "width:1920px;height:830px;padding:0px;border:0;" + offset(edition) + ";top:0;z-index:2;")),
        tag("div", ("style", "position:relative;overflow:hidden;width:1920px;height:830px;margin-left:0px;"
                             "line-height:normal;left:0px;")),
        tag("div", ("class", CLASSES),
            ("style", "padding:0;border:0;top:0px;left:0px;width:1920px;height:830px;overflow:visible;z-index:9;")),
        tag("div", ("style", "position:relative;overflow:hidden;width:1920px;height:1130px;line-height:normal;")),
        tag("div", ("class", CLASSES),
            ("style", "width:1920px;height:1130px;padding:0;border:0;top:-9px;left:0px;z-index:9;")),
        tag("embed", ("allowscriptaccess", "never"), ("flashvars", "scene=taobao_shop"), ("width", "1920"),
            ("height", "1130"), ("src", s.video), ("type", "application/x-shockwave-flash"),
            ("wmode", "transparent")),
        "</div></div></div>",
        tag("a", ("class", CLASSES), ("target", "_blank"), ("href", "new arrival"),
            ("style", "background:url(" + s.overlay + ") 50% 50% no-repeat;outline:none;display:block;"
                      "width:1920px;height:830px;padding:0;border:0;top:0px;left:0px;z-index:10;")),
        "</a></div></div></div></div>",
    ])


SNOW_CELLS = [("0px", "0px", "489px", "600px"), ("484px", "-2px", "500px", "600px"),
              ("982px", "0px", "500px", "600px"), ("1483px", "-1px", "438px", "704px")]


def snow_cell(left, top, width, height):
    return (tag("div", ("class", CLASSES + " wd_self_abs WD_htmlWidget"),
                ("style", "padding:0;border:0;width:auto;height:auto;line-height:inherit;margin:0;left:%s;top:%s;"
                          "width:%s;height:%s;overflow:hidden;" % (left, top, width, height))) +
            tag("embed", ("allowScriptAccess", "never"), ("flashvars", "scene=taobao_shop"), ("height", "700"),
                ("src", SNOW_MOVIE), ("type", "application/x-shockwave-flash"), ("width", "500"),
                ("wmode", "transparent")) +
            " </embed> </div>")


def snowfall(edition):
    s = SAMPLES["snowfall"]
    layer = "border:none;padding:0;margin:0;line-height:1.5;"
    return "".join([
        tag("div", ("class", "panelsdiv"), ("style", "height:消除缝隙px;")),
        tag("div", ("class", CLASSES_SWAPPED), ("style", "width:1920px;height:0px;left:50%;top:auto;" + layer)),
        tag("div", ("class", CLASSES_SWAPPED),
            ("style", "width:1920px;height:0px;" + offset(edition) + ";top:auto;" + layer)),
        tag("table", ("border", "0"), ("cellpadding", "0"), ("cellspacing", "0"), ("align", "center")),
        "<tbody><tr><td> ",
        tag("div", ("class", "wd_self_rel"), ("data-title", MARK),
            ("style", "position:relative;width:1920px;height:600px;background-color:transparent;"
                      "background-repeat:no-repeat;background-image:url(" + s.background +
                      ");background-attachment:scroll;background-position:center top;")),
        snow_cell(*SNOW_CELLS[0]), "</div>",
        "".join(snow_cell(*c) for c in SNOW_CELLS[1:]),
        tag("div", ("class", CLASSES + " wd_self_abs WD_imgElement"),
            ("style", "padding:0;border:0;width:auto;height:auto;line-height:inherit;margin:0;left:0px;top:0px;")),
        tag("a", ("href", "ljdz1"), ("target", "_blank")),
        tag("img", ("src", s.click_picture), ("width", "1920"), ("height", "700"), close="/"),
        "</a></div> </td></tr></tbody></table></div></div></div>",
    ])


def parallax_config(layer, view):
    return ("{'circular':true,'prevBtnCls':'byFG','nextBtnCls':'Bnext','autoplay':true,'triggerType':'mouse',"
            "'effect':'scrollx','contentCls':'fenceng%d','navCls':'vbufdrddr','viewSize':[%s],"
            "'activeTriggerCls':'act','autoplay':false,'delay':0}" % (layer, view))


def parallax(edition):
    s = SAMPLES["parallax"]
    out = [
        tag("div", ("class", "vemdox"), ("style", "height:消除缝隙px;")),
        tag("div", ("class", CLASSES_SWAPPED), ("style", "padding:0px;left:50%;top:auto;z-index:99;border:none;")),
        tag("div", ("class", CLASSES_SWAPPED), ("style", "padding:0px;" + offset(edition) + ";top:auto;border:none;")),
        tag("div", ("style", "width:1920px;height:578px;background:url(" + s.template_background +
                             ") no-repeat top left;overflow:hidden;z-index:1;"), ("data-title", MARK)),
    ]
    for layer, view in enumerate(["0.5", "1", "1.5"]):
        out.append(tag("div", ("class", "J_TWidget"), ("data-widget-type", "Carousel"),
                       ("data-widget-config", parallax_config(layer, view))))
    for layer, shift in enumerate(["-150px", "-100px", "-50px"]):
        out.append(tag("div", ("class", "con fenceng%d" % layer)) + "<span>" +
                   tag("span", ("class", CLASSES_SWAPPED),
                       ("style", "padding:0;border:none;top:0;left:" + shift + ";margin-left:0px;width:2280px;"
                                 "height:578px;z-index:1;background:url(" + s.template_layers[layer] +
                                 ") no-repeat top center")) +
                   "&nbsp;</span><span></div>")
    out.append(tag("a", ("class", CLASSES_SWAPPED + " vbufdrddr"),
                   ("style", "padding:0;border:none;width:1920px;height:578px;top:0;left:0;z-index:98;margin:0;"),
                   ("href", "ljdz1"), ("target", "_blank")))
    out.append(191 * (tag("b", ("style", "width:10px;height:100%;float:left;display:block;")) + "</b>"))
    out.append("</a>" + 7 * "</div>")
    return "".join(out)


def flip(edition):
    s = SAMPLES["flip"]
    cls = "pelmox20170805104151" if edition == "basic" else "pelmox20170802171829"
    config = ("{'trigger':'." + cls + "','align':{'node':'." + cls + "','offset':[0,0],'points':['cc','cc']}}")
    lines = [
        tag("div", ("style", "height:消除缝隙px;")),
        tag("div", ("class", CLASSES), ("style", "left:50%;top:auto;border:none;padding:0;")),
        tag("div", ("class", CLASSES), ("style", offset(edition) + ";top:0px;border:none;padding:0;")),
        tag("a", ("class", cls), ("href", "ljdz1"), ("style", "width:1920px;height:600px;display:block;")),
        tag("img", ("src", s.template_normal), ("width", "1920px"), ("height", "600px"), ("border", "0")) + "</a>",
        tag("div", ("class", "J_TWidget"), ("data-widget-type", "Popup"), ("style", "display:none;"),
            ("data-widget-config", config)),
        tag("a", ("href", "ljdz1"), ("target", "_blank")),
        tag("img", ("src", s.template_flip), ("width", "1920px"), ("height", "600px")) + "</a></div></div></div></div>",
    ]
    return ("\r\n" if edition == "basic" else "\n").join(lines)


TEMPLATES = {
    "alternating": ("alternating", alternating),
    "meteor": ("meteor", meteor),
    "video": ("video", video),
    "snowfall": ("snowfall", snowfall),
    "parallax": ("parallax", parallax),
    "flip": ("flip", flip),
}

# --- Forms -------------------------------------------------------------------------------
# A row of the family's group: ("field", label, edit, button) with button None for a plain
# field; ("pair", label1, edit1, label2, edit2); ("combo", label, edit, button, label2, combo, items).

FAMILIES = {
    "alternating": {
        "form": "AlternatingBackgroundPoster", "title": "【Vornel】背景交替全屏海报代码生成", "tab": "背景交替全屏海报",
        "group": "图片设置", "template": "编辑框6", "sizes": ("", ""),
        "rows": [("field", "悬浮海报：", "编辑框4", "按钮4"), ("field", "固定背景：", "编辑框7", "按钮8"),
                 ("field", "链接地址：", "编辑框5", "按钮9")],
        "timers": ["时钟2", "时钟3", "时钟4"],
    },
    "meteor": {
        "form": "MeteorPoster", "title": "【Vornel】陨石坠落全屏海报", "tab": "陨石坠落全屏海报",
        "group": "图片设置", "template": "编辑框6", "sizes": ("", ""),
        "rows": [("field", "海报背景：", "编辑框4", "按钮4"), ("field", "飞落图片：", "编辑框7", "按钮8"),
                 ("field", "链接地址：", "编辑框5", "按钮9"),
                 ("pair", "运动速度：", "编辑框8", "运动角度：", "编辑框9")],
        "timers": ["时钟2", "时钟3", "时钟4"], "texts": {"编辑框8": "35", "编辑框9": "40"},
    },
    "video": {
        "form": "VideoBackgroundPoster", "title": "【Tessmark】全屏视频背景海报", "tab": "全屏视频背景海报",
        "group": "全局设置", "template": "编辑框7", "sizes": ("", ""),
        "rows": [("field", "海报图片：", "编辑框6", "按钮4"), ("field", "链接地址：", "编辑框5", "按钮8"),
                 ("field", "视频地址：", "编辑框4", None)],
        "timers": ["时钟3", "时钟4"],
    },
    "snowfall": {
        "form": "SnowPoster", "title": "【Vornel】全屏下雪花", "tab": "全屏下雪花",
        "group": "图片设置", "template": "编辑框9", "sizes": ("1920", "600"),
        "rows": [("field", "图片地址：", "编辑框4", "按钮4"),
                 ("combo", "链接地址：", "编辑框5", "按钮8", "雪花样式：", "组合框3",
                  ["小雪花", "大雪花", "飘元宝", "放烟花", "花瓣", "蝴蝶", "荧光"])],
        "timers": ["时钟2", "时钟3"],
    },
    "parallax": {
        "form": "ParallaxPoster", "title": "【Vornel】反向/分层运动海报", "tab": "反向/分层运动海报",
        "group": "图片设置", "template": "编辑框9", "sizes": ("1920", "578"),
        "rows": [("field", "图片地址：", "编辑框4", "按钮4"), ("field", "链接地址：", "编辑框5", "按钮8"),
                 ("field", "下层图片：", "编辑框6", "按钮9"), ("field", "中层图片：", "编辑框7", "按钮10"),
                 ("field", "上层图片：", "编辑框8", "按钮11")],
        "timers": ["时钟2", "时钟3", "时钟4", "时钟5", "时钟6"],
    },
    "flip": {
        "form": "FlipPoster", "title": "【Vornel】全屏海报翻转", "tab": "全屏海报翻转",
        "group": "图片设置", "template": "编辑框9", "sizes": ("1920", "600"),
        "rows": [("field", "正常图片：", "编辑框4", "按钮4"), ("field", "翻转图片：", "编辑框5", "按钮8"),
                 ("field", "链接地址：", "编辑框6", "按钮9")],
        "timers": ["时钟2", "时钟3", "时钟4"],
    },
}


def control(kind, name, place=None, **keys):
    c = {"kind": kind, "name": name}
    if place is not None:
        c["place"] = place
    c.update(keys)
    return c


def form(f):
    page = {"parent": "选择夹1", "page": 0}
    out = [control("PicBox", "图片框1", [6, 2, 550, 186], **page),
           control("GroupBox", "分组框1", [6, 190, 550, 70], caption="全局设置", **page)]
    g1 = {"parent": "分组框1"}
    width = {"text": f["sizes"][0]} if f["sizes"][0] else {}
    height = {"text": f["sizes"][1]} if f["sizes"][1] else {}
    out += [control("TransLabel", "透明标签1", [12, 22, 64, 20], caption="模块宽度：", **g1),
            control("EditBox", "编辑框1", [78, 20, 96, 20], **width, **g1),
            control("TransLabel", "透明标签2", [196, 22, 64, 20], caption="模块高度：", **g1),
            control("EditBox", "编辑框2", [262, 20, 96, 20], **height, **g1),
            control("TransLabel", "透明标签3", [12, 46, 64, 20], caption="链接方式：", **g1),
            control("ComboBox", "组合框1", [78, 44, 96, 20], items=["新窗口", "本窗口"], current=0, **g1),
            control("TransLabel", "透明标签4", [196, 46, 64, 20], caption="消除缝隙：", **g1),
            control("ComboBox", "组合框2", [262, 44, 96, 20], items=["默认", "-20", "-10", "自定义"], current=0, **g1),
            control("EditBox", "编辑框3", [366, 44, 60, 20], **g1),
            control("Q_tip", "气球提示框1", **page)]
    rows = f["rows"]
    group_height = 28 * len(rows) + 24
    out.append(control("GroupBox", "分组框2", [6, 262, 550, group_height], caption=f["group"], **page))
    g2 = {"parent": "分组框2"}
    label = 5
    texts = f.get("texts", {})

    def edit(name, place):
        extra = {"text": texts[name]} if name in texts else {}
        return control("EditBox", name, place, **extra, **g2)

    for i, row in enumerate(rows):
        y = 22 + 28 * i
        if row[0] == "field":
            out.append(control("TransLabel", "透明标签%d" % label, [12, y + 2, 64, 20], caption=row[1], **g2))
            label += 1
            out.append(edit(row[2], [78, y, 420, 20]))
            if row[3]:
                out.append(control("Button", row[3], [504, y - 1, 40, 22], caption="读取", **g2))
        elif row[0] == "pair":
            out.append(control("TransLabel", "透明标签%d" % label, [12, y + 2, 64, 20], caption=row[1], **g2))
            out.append(edit(row[2], [78, y, 150, 20]))
            out.append(control("TransLabel", "透明标签%d" % (label + 1), [250, y + 2, 64, 20], caption=row[3], **g2))
            out.append(edit(row[4], [316, y, 150, 20]))
            label += 2
        else:
            out.append(control("TransLabel", "透明标签%d" % label, [12, y + 2, 64, 20], caption=row[1], **g2))
            out.append(edit(row[2], [78, y, 230, 20]))
            out.append(control("Button", row[3], [314, y - 1, 40, 22], caption="读取", **g2))
            out.append(control("TransLabel", "透明标签%d" % (label + 1), [366, y + 2, 64, 20], caption=row[4], **g2))
            out.append(control("ComboBox", row[5], [432, y, 112, 20], items=row[6], current=0, **g2))
            label += 2
    top3 = 262 + group_height + 2
    out.append(control("GroupBox", "分组框3", [6, top3, 550, 56], caption="输出配置", **page))
    g3 = {"parent": "分组框3"}
    for i, (name, caption) in enumerate([("按钮6", "读取数据"), ("按钮5", "保存数据"), ("按钮3", "使用教程"),
                                         ("按钮2", "效果预览"), ("按钮7", "清空数据"), ("按钮1", "生成并复制")]):
        out.append(control("Button", name, [10 + 89 * i, 22, 84, 26], caption=caption, **g3))
    out.append(control("EditBox", f["template"], visible=False, multiLine=True, **page))
    out += [control("EditBox", "编辑框999", visible=False, multiLine=True),
            control("EditBox", "编辑框888", visible=False),
            control("EditBox", "编辑框200", visible=False, multiLine=True),
            control("EditBox", "编辑框300", visible=False),
            control("Timer", "时钟1", period=1)]
    out += [control("Timer", t, period=0) for t in f["timers"] + ["时钟16"]]
    tab_height = top3 + 56 + 37
    out.insert(0, control("Tab", "选择夹1", [4, 14, 568, tab_height], pages=[f["tab"]], current=0))
    return {"window": {"title": f["title"], "place": [352, 200, 576, tab_height + 28]}, "controls": out}


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as out:
        out.write(text)


def main():
    for family, f in FAMILIES.items():
        doc = form(f)
        lines = ['{"window": ' + json.dumps(doc["window"], ensure_ascii=False) + ',', ' "controls": [']
        lines += ["  " + json.dumps(c, ensure_ascii=False) + ("," if i + 1 < len(doc["controls"]) else "")
                  for i, c in enumerate(doc["controls"])]
        lines.append(" ]}")
        write(os.path.join(ROOT, "generators", "poster_effects", family, "forms", f["form"] + ".json"),
              "\n".join(lines) + "\n")
        stem, build = TEMPLATES[family]
        for edition in ["pro", "basic"]:
            write(os.path.join(ROOT, "generators", "poster_effects", family, "templates", "%s_%s.html" % (stem, edition)),
                  build(edition))


if __name__ == "__main__":
    main()
