"""The form of an item list window with prices: module fields, colour fields with their
pickers, one row of six fields with its "读取" per item, the output group. The buy-now and
hot-sale lists differ only in their page name, subtitle, module fields after the subtitle,
prices and heights; the masked promotion also in its module fields, its seven colours and
the captions of a row's last two cells."""
import json

COLORS = [  # caption, picker colour (0x00BBGGRR), field text
    ("模块背景色：", 0xF0F0F0, "#f0f0f0"), ("标签风格色：", 0x0000FF, "#ff0000"), ("模块标题色：", 0x000000, "#000000"),
    ("副模块标题：", 0xFAFAFA, "#fafafa"), ("宝贝背景色：", 0xFFFFFF, "#ffffff"), ("宝贝标题色：", 0x292929, "#292929"),
    # The price colour's picker starts on another colour than its field reads.
    ("宝贝价格色：", 0xFAFAFF, "#242424"), ("原价文字色：", 0x010114, "#140101"),
]

CELLS = [("宝贝名称%d：", 8, 67, 76), ("图片%d：", 155, 43, 76), ("链接%d：", 278, 43, 66), ("宝贝ID%d：", 391, 55, 84),
         ("售价%d：", 534, 43, 56), ("原价%d：", 637, 43, 34)]


def item_list_form(page, subtitle, extra, sale, list_prices, tab_height, window_height,
                   title="DESIGNER BRAND", second=("模块副标题：", [215, 24, 73, 16], [288, 22, 150, 20]),
                   colors=COLORS, cells=CELLS):
    """`extra`: (label place, caption, edit name, edit place, text) of each module field after
    the subtitle; one item row per sale price. `second`: the caption, label place and edit
    place of "编辑框2", which holds `subtitle`; `colors` fill "编辑框4" on."""
    c = []

    def add(kind, name, place, parent, **rest):
        c.append(dict(kind=kind, name=name, place=place, **rest, parent=parent))

    label = iter(range(1, 200))
    rows = len(sale)
    c.append({"kind": "Tab", "name": "选择夹1", "place": [0, 0, 778, tab_height], "pages": [page], "current": 0})
    c.append({"kind": "GroupBox", "name": "分组框2", "place": [8, 6, 760, 78], "caption": "模块编辑", "parent": "选择夹1",
              "page": 0})
    add("TransLabel", "透明标签%d" % next(label), [10, 24, 61, 16], "分组框2", caption="模块标题：")
    add("EditBox", "编辑框1", [71, 22, 130, 20], "分组框2", text=title)
    add("TransLabel", "透明标签%d" % next(label), second[1], "分组框2", caption=second[0])
    add("EditBox", "编辑框2", second[2], "分组框2", text=subtitle)
    for label_place, caption, name, place, text in extra:
        add("TransLabel", "透明标签%d" % next(label), label_place, "分组框2", caption=caption)
        add("EditBox", name, place, "分组框2", text=text)
    add("TransLabel", "透明标签%d" % next(label), [10, 52, 85, 16], "分组框2", caption="宝贝划过动画：")
    add("ComboBox", "组合框2", [95, 50, 100, 20], "分组框2",
        items=["不显示效果", "颜色变暗", "大网格遮罩", "小网格遮罩", "斜线遮罩", "阳光泡泡"], current=0)
    add("TransLabel", "透明标签%d" % next(label), [209, 52, 61, 16], "分组框2", caption="链接方式：")
    add("ComboBox", "组合框1", [270, 50, 80, 20], "分组框2", items=["新窗口", "本窗口"], current=0)
    c.append({"kind": "GroupBox", "name": "分组框5", "place": [8, 90, 760, 78], "caption": "风格设置", "parent": "选择夹1",
              "page": 0})
    for i, (caption, color, text) in enumerate(colors):
        x, y = 10 + 188 * (i % 4), 24 + 28 * (i // 4)
        add("TransLabel", "透明标签%d" % next(label), [x, y, 73, 16], "分组框5", caption=caption)
        add("ColorPicker", "颜色选择器%d" % (i + 1), [x + 73, y - 2, 40, 20], "分组框5", color=color)
        add("EditBox", "编辑框%d" % (i + 4), [x + 116, y - 2, 60, 20], "分组框5", text=text)
    rows_height = 24 + 26 * rows
    c.append({"kind": "GroupBox", "name": "分组框1", "place": [8, 174, 760, rows_height], "caption": "图片设置",
              "parent": "选择夹1", "page": 0})
    for k in range(1, rows + 1):
        y = 22 + 26 * (k - 1)
        for j, (caption, x, lw, ew) in enumerate(cells):
            add("TransLabel", "透明标签%d" % next(label), [x, y + 2, lw, 16], "分组框1", caption=caption % k)
            text = sale[k - 1] if j == 4 else list_prices[k - 1] if j == 5 else ""
            add("EditBox", "编辑框%d" % (12 + 6 * (k - 1) + j), [x + lw, y, ew, 20], "分组框1", text=text)
        add("Button", "按钮%d" % (6 + k), [718, y, 36, 20], "分组框1", caption="读取")
    c.append({"kind": "GroupBox", "name": "分组框3", "place": [8, 174 + rows_height + 6, 760, 54], "caption": "输出配置",
              "parent": "选择夹1", "page": 0})
    for n, caption in enumerate(["生成并复制", "清空数据", "效果预览", "使用教程", "保存数据", "读取数据"]):
        add("Button", "按钮%d" % (n + 1), [680 - 77 * n, 20, 70, 24], "分组框3", caption=caption)
    for box in ["编辑框99", "编辑框999", "编辑框888", "编辑框200", "编辑框300"]:
        c.append({"kind": "EditBox", "name": box, "place": [8, 8, 40, 20], "visible": False, "parent": "选择夹1",
                  "page": 0})
    for t in list(range(1, rows + 1)) + [16]:
        c.append({"kind": "Timer", "name": "时钟%d" % t, "period": 0})
    lines = ['{', '  "window": {"title": "【Vornel】%s", "place": [260, 140, 786, %d]},' % (page, window_height),
             '  "controls": [']
    lines.append(',\n'.join('    ' + json.dumps(x, ensure_ascii=False) for x in c))
    lines += ['  ]', '}', '']
    return '\n'.join(lines)
