"""What the two wide-screen item modules' template scripts share: the full-screen band around
a module (the outer frame with the gap rule's "消除缝隙" height, the two 1920px strips whose
"top:auto" the gap rule rewrites, the inline block of the module's height and the centred
1200px panel) and the form of a wide-screen window (link and gap options with the custom gap
box and its balloon, the colour fields, the item rows of six fields with their "读取", the
output group and the hidden boxes and timers).
"""
import json

W = '本代码由Vornel自动生成'
STRIP = ('padding:0; line-height:inherit; border:0; background:none; width:1920px; height:0px; '
         'position:absolute; ')
STRIP_CLASS = 'footer-more-trigger most-footer sn-simple-logo'


def band(inner, height, offset, watermark):
    """The band of a module of `height` pixels whose panel holds `inner`, the second strip at
    `offset` ("-960px", basic "-1060px"); then the hidden marker link."""
    s = '<div style="height:消除缝隙px;"%s>' % (' data-title="%s"' % W if watermark else '')
    s += '<div class="%s" style="%sleft:50%%; top:auto;">' % (STRIP_CLASS, STRIP)
    s += '<div class="%s" style="%sleft:%s; top:auto; text-align:center;">' % (STRIP_CLASS, STRIP, offset)
    s += '<div style="display:inline-block; *display:inline; *zoom:1; height:%dpx;">' % height
    s += '<div style="text-align:left;">'
    s += inner
    s += '</div></div></div></div></div>'
    s += '<a data-flag="from-dpxr" style="display:none;"></a>'
    return s


ITEM_CELLS = [("宝贝名称%d：", 67, 70), ("图片%d：", 43, 70), ("链接%d：", 43, 70), ("宝贝ID%d：", 55, 78),
              ("价格%d：", 43, 48), ("销量%d：", 43, 35)]


def form(title, page, height, style_height, items_height, colors, prices, sales, module_height):
    """The form of a window `height` pixels high: `colors` are (caption, picker colour
    0x00BBGGRR, text) of "编辑框2".., three to a row after the options; `prices` and `sales` the
    rows' own texts."""
    c = []
    label = iter(range(1, 300))

    def add(kind, name, place, parent, **rest):
        c.append(dict(kind=kind, name=name, place=place, **rest, parent=parent))

    def group(name, y, h, caption):
        c.append({"kind": "GroupBox", "name": name, "place": [8, y, 760, h], "caption": caption, "parent": "选择夹1",
                  "page": 0})

    c.append({"kind": "Tab", "name": "选择夹1", "place": [0, 0, 778, height - 28], "pages": [page], "current": 0})
    group("分组框2", 6, style_height, "模块风格编辑")
    add("TransLabel", "透明标签%d" % next(label), [10, 24, 61, 16], "分组框2", caption="链接方式：")
    add("ComboBox", "组合框1", [71, 22, 72, 20], "分组框2", items=["新窗口", "本窗口"], current=0)
    add("TransLabel", "透明标签%d" % next(label), [155, 24, 61, 16], "分组框2", caption="消除缝隙：")
    add("ComboBox", "组合框3", [216, 22, 64, 20], "分组框2", items=["默认", "-20", "-10", "自定义"], current=0)
    add("EditBox", "编辑框1", [286, 22, 44, 20], "分组框2", text="")
    c.append({"kind": "Q_tip", "name": "气球提示框1", "parent": "分组框2"})
    # The colour fields: two after the options, then three to a row.
    slots = [(342, 24), (545, 24)] + [(10 + 197 * (i % 3), 52 + 28 * (i // 3)) for i in range(len(colors) - 2)]
    for i, (caption, color, text) in enumerate(colors):
        x, y = slots[i]
        lw = 12 * (len(caption) - 1) + 13
        add("TransLabel", "透明标签%d" % next(label), [x, y, lw, 16], "分组框2", caption=caption)
        add("ColorPicker", "颜色选择器%d" % (i + 1), [x + lw, y - 2, 65, 20], "分组框2", color=color)
        add("EditBox", "编辑框%d" % (i + 2), [x + lw + 68, y - 2, 50, 20], "分组框2", text=text)
    items_y = 6 + style_height + 6
    group("分组框1", items_y, items_height, "图片设置")
    for k in range(1, len(prices) + 1):
        y = 22 + 26 * (k - 1)
        x = 8
        for j, (caption, lw, ew) in enumerate(ITEM_CELLS):
            add("TransLabel", "透明标签%d" % next(label), [x, y + 2, lw, 16], "分组框1", caption=caption % k)
            text = prices[k - 1] if j == 4 else sales[k - 1] if j == 5 else ""
            add("EditBox", "编辑框%d" % (12 + 6 * (k - 1) + j), [x + lw, y, ew, 20], "分组框1", text=text)
            x += lw + ew + 4
        add("Button", "按钮%d" % (6 + k), [x, y, 50, 20], "分组框1", caption="读取")
    group("分组框3", items_y + items_height + 6, 54, "输出配置")
    for n, caption in enumerate(["生成并复制", "清空数据", "效果预览", "使用教程", "保存数据", "读取数据"]):
        add("Button", "按钮%d" % (n + 1), [680 - 77 * n, 20, 70, 24], "分组框3", caption=caption)
    for box, text in [("编辑框99", None), ("编辑框777", module_height), ("编辑框999", None), ("编辑框888", None),
                      ("编辑框200", None), ("编辑框300", None)]:
        control = {"kind": "EditBox", "name": box, "place": [8, 8, 40, 20]}
        if text is not None:
            control["text"] = text
        control.update({"visible": False, "parent": "选择夹1", "page": 0})
        c.append(control)
    for t in list(range(1, len(prices) + 1)):
        c.append({"kind": "Timer", "name": "时钟%d" % t, "period": 0})
    c.append({"kind": "Timer", "name": "时钟10", "period": 1})
    c.append({"kind": "Timer", "name": "时钟16", "period": 0})
    lines = ['{', '  "window": {"title": "%s", "place": [260, 140, 786, %d]},' % (title, height), '  "controls": [']
    lines.append(',\n'.join('    ' + json.dumps(x, ensure_ascii=False) for x in c))
    lines += ['  ]', '}', '']
    return '\n'.join(lines)


def write(root, family, templates, form_name, form_text):
    """Writes `templates` (edition word -> text) and the form into the family's folder under
    `root`."""
    import os
    base = os.path.join(root, "generators", "buynow_wide_lists", family)
    os.makedirs(os.path.join(base, "templates"), exist_ok=True)
    os.makedirs(os.path.join(base, "forms"), exist_ok=True)
    for edition, text in templates.items():
        with open(os.path.join(base, "templates", edition + ".html"), "w", encoding="utf-8", newline="") as f:
            f.write(text)
    with open(os.path.join(base, "forms", form_name + ".json"), "w", encoding="utf-8", newline="") as f:
        f.write(form_text)
