#!/usr/bin/env python3
"""Writes the hotspot tool's three forms to forms/ (HotspotTool.json, HotspotContentEditor.json,
HotspotCodeWindow.json); the committed files are the canonical ones.

    python3 generators/placement_posters/hotspot/make_forms.py [root]
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "..")
OUT = os.path.join(ROOT, "generators", "placement_posters", "hotspot")


def dump(name, form):
    with open(os.path.join(OUT, "forms", name + ".json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump(form, f, ensure_ascii=False, indent=1)
        f.write("\n")


def handle(name):
    # A 5 x 5 filled square over the canvas, shown by the tool once an area is pressed.
    return {"kind": "Label", "name": name, "parent": "选择夹1", "page": 0, "place": [0, 0, 5, 5],
            "caption": "", "backColor": 0x0000FF, "visible": False}


def tool():
    return {
        "window": {"title": "【Vornel】通用热点工具", "place": [120, 60, 1000, 680], "retargetsMouse": True},
        "controls": [
            {"kind": "TransLabel", "name": "透明标签1", "place": [8, 8, 56, 16], "caption": "图片地址："},
            {"kind": "EditBox", "name": "编辑框1", "place": [64, 4, 624, 24], "text": ""},
            {"kind": "Button", "name": "按钮2", "place": [699, 4, 88, 24], "caption": "使用教程"},
            {"kind": "Button", "name": "按钮3", "place": [800, 4, 88, 24], "caption": "添加热点"},
            {"kind": "Button", "name": "按钮4", "place": [901, 4, 88, 24], "caption": "生成代码"},
            {"kind": "Tab", "name": "选择夹1", "place": [2, 32, 996, 624], "pages": ["绘制", "输出", "设置"], "current": 0},
            {"kind": "CartoonBox", "name": "动画框1", "parent": "选择夹1", "page": 0, "place": [0, 0, 996, 624]},
            handle("标签左中"), handle("标签上中"), handle("标签右中"), handle("标签下中"),
            {"kind": "ListView", "name": "超级列表框1", "parent": "选择夹1", "page": 2, "place": [64, 248, 224, 232],
             "columns": [["标识", 50], ["提示文件", 50], ["链接地址", 50]]},
            {"kind": "EditBox", "name": "编辑框_宽度", "parent": "选择夹1", "page": 2, "place": [390, 168, 64, 32], "text": ""},
            {"kind": "EditBox", "name": "编辑框_高度", "parent": "选择夹1", "page": 2, "place": [480, 168, 64, 32], "text": ""},
            {"kind": "Label", "name": "标签_提示", "place": [9, 656, 990, 24], "caption": "欢迎使用Tessmark热点生成器",
             "font": "微软雅黑", "fontSize": 14},
            {"kind": "Menu", "name": "菜单", "items": ["内容", "删除"], "visible": False},
        ]}


def editor():
    return {
        "window": {"title": "【Vornel】热点内容编辑", "place": [300, 240, 360, 150], "dialog": True},
        "controls": [
            {"kind": "Label", "name": "标签1", "place": [12, 16, 64, 20], "caption": "提示文字"},
            {"kind": "EditBox", "name": "编辑框_提示文字", "place": [80, 14, 264, 22], "text": ""},
            {"kind": "Label", "name": "标签2", "place": [12, 50, 64, 20], "caption": "链接地址"},
            {"kind": "EditBox", "name": "编辑框_链接地址", "place": [80, 48, 264, 22], "text": "#"},
            {"kind": "EditBox", "name": "编辑框_表项值", "place": [12, 90, 40, 22], "text": "", "visible": False},
            {"kind": "Button", "name": "按钮1", "place": [264, 90, 80, 26], "caption": "确定"},
        ]}


def code_window():
    buttons = [("按钮2", "生成代码"), ("按钮4", "复制"), ("按钮7", "重新生成"), ("按钮5", "保存"), ("按钮6", "打开"),
               ("按钮3", "预览"), ("按钮8", "消除点击框"), ("按钮1", "使用教程")]
    hidden = [("编辑框_宽度", ""), ("编辑框_高度", "")]
    controls = [
        {"kind": "EditBox", "name": "编辑框_源码", "place": [8, 8, 744, 400], "text": "", "multiLine": True},
        {"kind": "Label", "name": "标签1", "place": [8, 422, 96, 20], "caption": "选择店铺版本："},
        {"kind": "ComboBox", "name": "组合框1", "place": [104, 420, 120, 22],
         "items": ["天猫商城版", "专业智能版", "淘宝基础版"], "current": 1},
        {"kind": "Label", "name": "标签2", "place": [240, 422, 60, 20], "caption": "消除缝隙"},
        {"kind": "EditBox", "name": "编辑框_上间距", "place": [300, 420, 60, 22], "text": "0"},
        {"kind": "Label", "name": "标签3", "place": [376, 422, 50, 20], "caption": "偏移量", "visible": False},
        {"kind": "EditBox", "name": "编辑框_偏移", "place": [426, 420, 60, 22], "text": "-485", "visible": False},
    ]
    controls += [{"kind": "EditBox", "name": n, "place": [500 + 48 * i, 420, 40, 22], "text": t, "visible": False}
                 for i, (n, t) in enumerate(hidden)]
    # The professional preview page, the same two boxes as the professional preview holder's.
    controls += [
        {"kind": "EditBox", "name": "编辑框28", "place": [596, 420, 40, 22], "multiLine": True,
         "textResource": "pages/preview_pro.html", "visible": False},
        {"kind": "EditBox", "name": "编辑框27", "place": [644, 420, 40, 22], "multiLine": True, "text": "",
         "visible": False},
        {"kind": "CommonDlg", "name": "通用对话框1", "filter": "文本文件(*.txt)|*.txt"},
    ]
    controls += [{"kind": "Button", "name": n, "place": [8 + i * 93, 468, 86, 30], "caption": c}
                 for i, (n, c) in enumerate(buttons)]
    return {"window": {"title": "【Vornel】热点代码生成", "place": [200, 120, 760, 520]}, "controls": controls}


def main():
    os.makedirs(os.path.join(OUT, "forms"), exist_ok=True)
    dump("HotspotTool", tool())
    dump("HotspotContentEditor", editor())
    dump("HotspotCodeWindow", code_window())


if __name__ == "__main__":
    main()
