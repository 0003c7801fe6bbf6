#pragma once

#include "algebra/Vocabulary.h"
#include "display/Items.h"

#include <cstddef>
#include <optional>
#include <string>

namespace display {

// Finding a tagged node and changing its colours without rebuilding the item.
//
// The walk follows the tree from the start row: a unary and a font to their operand, a join to both
// operands (the right one searched first), a block to its child. A node's own tag is tested before
// anything under it. Every locator followed is checked: it must be decimal text naming a row of the
// item that comes before the node holding it (children precede parents), and each row is visited at
// most once. A locator that fails these checks leads nowhere, so a malformed item gives "not found" or
// an unchanged item, never a read out of range, an exception or an endless walk. A node whose tag row
// is missing carries no tag.

// The head row index of the first node carrying the tag: 0 for the tag "start" on an item whose start
// row names its head row; absent for an empty item, an item without such a start row, or when no node
// carries the tag. Extended fractions, cancellations, blocks and plug-in diagrams are never answered.
std::optional<std::size_t> walkItem(const DisplayItem& item, const std::string& tag);

// A copy in which the tagged node and every node under it take the colour ("start" paints the whole
// item). Only colour rows change; a colour row is rewritten only where it stands with its kind's key.
// Blocks and plug-in diagrams keep their colours. Unchanged when nothing carries the tag.
DisplayItem recolorItem(DisplayItem item, algebra::Color color, const std::string& tag);

// A copy in which the tagged fraction gets the colour on both parts, or the tagged mixed number on
// its fraction part (its whole part keeps its colour). Anything else: unchanged.
DisplayItem recolorFractionPart(const DisplayItem& item, algebra::Color color, const std::string& tag);

// A copy in which the tagged fraction or mixed number gets the colour on its denominator only.
DisplayItem recolorDenominator(const DisplayItem& item, algebra::Color color, const std::string& tag);

// Set the operator colour of the first unary (join, message) node whose tag row carries the tag; the
// nodes under it keep their colours. Nodes are met in row order, reachable from the start row or not,
// stepping from row 0 over each by the rows it spans (as the number setters of FractionItems.h do), so
// rows inside another node are never taken for a tag or colour row. A node whose tag row or colour
// row lacks its kind's key ("unary_tag", "unary_color") is passed over. Unchanged when there is none.
void setUnaryColor(DisplayItem& item, algebra::Color color, const std::string& tag);
void setJoinColor(DisplayItem& item, algebra::Color color, const std::string& tag);
void setMessageColor(DisplayItem& item, algebra::Color color, const std::string& tag);

} // namespace display
