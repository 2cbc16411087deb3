// The item modules' one shape: a family of item rows (six fields from "编辑框12" on per row,
// each with its "读取" and PickTimer) over a template of sample items, written as a table, and
// the one assembly that makes its profiles, its form overlays and its family from that table.
// A family gives its table for each edition (most entries the same for all) and, only for what
// a table cannot say, a hook of its own.
//
// The steps of a window, in order: the module literals, then row by row the sample item's
// title, picture, link and ID and each row marker, then the closing steps (option maps, gap
// rules). Each step runs over the whole text so far.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/edition.h"
#include "engine/family.h"
#include "engine/generator_window.h"
#include "engine/pipeline.h"
#include "engine/sample_table.h"
#include "engine/standard_form.h"
#include "platform/text/text.h"

namespace vornel {

// "<marker><k>" in row k's part of the template becomes field "编辑框<first + step (k - 1)>".
struct RowMarker {
    const char* marker;
    int first;
    int step = kItemRowFields;
};
// The marker of a role of the row ("价格" over the price: "价格1" -> "编辑框16").
constexpr RowMarker RowMarkerOf(const char* marker, ItemRole role) { return {marker, 12 + static_cast<int>(role)}; }

// Row k's steps over the template's sample item k: its title, picture and link become the
// row's fields, then its ID (met only inside what the link field put in, so it changes the
// code only when that field holds the sample link), then each marker.
LiteralMap ItemRowSteps(int row, const ItemSample& sample, std::span<const RowMarker> markers);
// The same with "<priceMarker><k>" the row's price and, when `lastMarker` is given,
// "<lastMarker><k>" the row's last field (a regular price, which a pick never fills).
LiteralMap StandardItemSteps(int row, const ItemSample& sample, const char* priceMarker = "价格",
                             const char* lastMarker = nullptr);

// The module literals of a table: literal n replaced by field n.
std::vector<FieldStep> ModuleLiterals(std::initializer_list<const char*> literals, const std::vector<std::string>& fields);
// Each sample item's own address in the template, "<start><its ID><end>", item 1 first (the QR
// picture a template makes from an item's ID, say).
std::vector<Text> ItemIdAddresses(std::span<const char* const> ids, const char* start, const char* end);
// The closing steps most item modules take: the link target ("链接方式：") and the hover
// overlay ("宝贝划过动画：") of their combos.
GenerationStep LinkTargetStep(const char* combo);
GenerationStep OverlayStep(const char* combo);

// A template the template combo chooses: its box, its embedded template and the literals only
// it holds (after the module literals, before the rows).
struct ItemTemplateChoice {
    std::string box;
    std::string resource;
    std::vector<FieldStep> literals = {};
};

struct ItemModuleTable {
    std::string name = {};                    // the family's folder ("hotsale_lists/hotsale_list")
    std::string form = {};                    // the shared form ("HotSaleList")
    EditionNames windows = {};                // the window of each edition, identifiers written whole
    std::string templateResource = {};        // this edition's template, written whole
    Text saveStem = {};
    Text tutorialPath = {};
    int rows = 0;                          // item rows, each with its standard pick
    int lastLine = kItemSales;             // the last record line a row's pick takes
    std::vector<std::string> fields = {};     // the data fields in key order (saved and loaded)
    std::vector<std::string> clearFields = {};    // the order Clear empties them in; empty: `fields`
    std::vector<std::string> gestureFields = {};  // emptied by a double-click, Ctrl+A; empty: `fields`
    // The field of "颜色选择器1", "颜色选择器2", ...; an empty entry: the form has no such picker.
    std::vector<std::string> colorFields = {};
    std::vector<FieldStep> literals = {};  // the module literals and their fields, in order
    std::vector<RowMarker> markers = {RowMarkerOf("价格", ItemRole::Price)};
    std::vector<ItemSample> templateItems = {};  // item k of the template stands in row k
    LiteralMap closing = {};               // after the rows
    std::vector<ItemSample> formItems = {};      // the form's own sample items as the window opens
    std::vector<ControlPatch> formPatches = {};  // the form's further texts and places
    std::vector<GapOption> gaps = {};
    std::vector<PickButton> picks = {};    // picks beyond the rows'
    // Fields of row k beyond its six (rowExtras[k - 1]): their double-click ends the row's pick.
    std::vector<std::vector<std::string>> rowExtras = {};
    std::vector<FieldRewrite> fieldRewrites = {};
    std::vector<FieldReaction> reactions = {};
    std::vector<Text> inputLiterals = {};  // literals only the seller's input holds
    bool clearDeletesImagePickFile = true;
    std::string templateBox = kItemModuleTemplateBox;
    // Or: the template combo chooses one of `templateChoices` (and `templateResource` is unused).
    std::string templateCombo = {};
    std::vector<ItemTemplateChoice> templateChoices = {};
    std::string hook = {};                 // a name of the family's hooks; empty: the engine alone
    std::span<const SamplePicture> samplePictures = {};  // samples::kAllPictures
};

// The family's table for one edition.
using ItemModuleTableOf = ItemModuleTable (*)(StoreEdition edition);

// The steps of a template: the module literals, the choice's own, the rows, the closing steps.
LiteralMap ItemModuleSteps(const ItemModuleTable& table, const ItemTemplateChoice* choice = nullptr);
// The window's profile and the overlay that puts the form's own samples in.
std::shared_ptr<const GeneratorProfile> ItemModuleProfile(StoreEdition edition, const ItemModuleTable& table);
FormOverlay ItemModuleOverlay(const ItemModuleTable& table);
// This edition's template as program text.
Text ItemModuleTemplate(const ItemModuleTable& table);
// The family: a window for each edition the table names, in the order pro, Tmall, basic.
GeneratorFamily ItemModuleFamily(ItemModuleTableOf table, std::map<std::string, WindowHook> hooks = {});

}  // namespace vornel
