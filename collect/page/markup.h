// How an element of a page reads back as HTML. The collectors' patterns read these texts,
// so the form follows the page's document mode as the old browser control had it:
//   - standard form, for a page that declares X-UA-Compatible IE=edge or IE=9 and above
//     (meta tag or response header): the HTML5 serialisation, lower-case tags, every value
//     in double quotes;
//   - legacy form, for every other page: upper-case tag names; a value left unquoted when it
//     is not empty and made only of letters, digits, non-ASCII characters and "-_.:";
//     other values, and every unknown or data- attribute, in double quotes.
// Attributes keep their source order in both forms.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/page_tree.h"

namespace vornel::collect {

enum class MarkupForm { Standard, Legacy };

// The form a document that declares this X-UA-Compatible value (empty: none) is read in.
MarkupForm FormForCompatibility(std::string_view declared);

// The HTML of a node and of its children (UTF-8). `scripting`: whether the tree comes from
// a parser with scripting (PageSnapshot::scripting), where the text of a noscript element is
// its source and is written raw; otherwise it is escaped as any text.
std::string OuterHtml(const ui::PageNode& node, MarkupForm form, bool scripting = true);
std::string InnerHtml(const ui::PageNode& node, MarkupForm form, bool scripting = true);
// The text of a node's descendants, without scripts and style sheets (UTF-8).
std::string InnerText(const ui::PageNode& node);

}  // namespace vornel::collect
