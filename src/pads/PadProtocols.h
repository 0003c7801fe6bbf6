#pragma once

// How the pads talk to the views below them and to the screens above them.
//
// Keys flow upwards in two hops: a key of the keypad or of a cell grid has no target, so its
// action "keyPressedWithSender:" climbs the responder chain to the keypad or grid holding it,
// which hands the button unchanged to its delegate, the pad. The pad reads the button's title,
// asks its data source where it needs an answer and hands finished entries to its delegate.
//
// Every holder field (a keypad's or grid's delegate, a pad's data source and delegate) is a
// non-owning pointer to the object that owns the holder, so nothing can keep the other alive.

#include "platform/text/AttributedString.h"
#include "platform/ui/Object.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pads {

// An entry list: rows, each a list of cells, each a list of value texts.
using EntryList = std::vector<std::vector<std::vector<std::string>>>;
// Option texts and multi-line texts (one list per row), and flush rules.
using TextLists = std::vector<std::vector<std::string>>;
// Per option row, per cell: an index of a value (as given to a pad) or a view tag (as a pad keeps it).
using IndexLists = std::vector<std::vector<std::int64_t>>;
// A new practice example: the lines shown and the entries a submission hands on.
using Example = std::pair<std::vector<platform::AttributedString>, EntryList>;

// What an entry pad (integer or real) is made from, named as the screens name them: the prompt lines,
// the rows of the entry grid (plain values, polynomials, fractions, option cells and their chosen value
// indices, multi-line choices). The entry grid reads the same lists, all but the prompt lines. Every
// list starts empty, so a screen names only the lists it fills.
struct EntryPadLists {
    std::vector<std::string> texts = {};
    EntryList inputs = {};
    EntryList polynomials = {};
    EntryList fractions = {};
    EntryList options = {};
    IndexLists optionsSelections = {};
    EntryList multiLine = {};
};

// What the practice pad is made from: the prompt lines, the multi-line and option rows with the
// chosen option indices and the flush rules, the level faces, the example lines and the entries of
// that example. The practice grid reads the rows, the levels and the example lines. Every list starts
// empty, so a screen names only the lists it fills.
struct PracticePadLists {
    std::vector<std::string> texts = {};
    EntryList multiLine = {};
    EntryList options = {};
    IndexLists optionsSelections = {};
    TextLists flushOptions = {};
    std::vector<std::string> levels = {};
    std::vector<platform::AttributedString> examples = {};
    EntryList inputs = {};
};

// Lines shown as they are written, one attributed string each with no attributes: what the practice
// examples are made of.
std::vector<platform::AttributedString> plainLines(const std::vector<std::string>& lines);

// How a keypad or a cell grid hands every pressed button to the pad that owns it.
class PadDataEntryDelegate {
public:
    virtual ~PadDataEntryDelegate() = default;
    // `sender` is the pressed button; the pad reads the key from its current title.
    virtual void keyPressed(platform::Object* sender) = 0;
};

// What the integer pad asks its screen while a value is typed.
class IntegerDataSource {
public:
    virtual ~IntegerDataSource() = default;
    // The most digits one entry value may hold; a leading "-" does not count.
    virtual std::int64_t maximumEntryLength() = 0;
    // Whether "+/-" may change the sign of the selected value.
    virtual bool allowsSignChange() = 0;
};

// What the practice pad asks its screen.
class IntegerPracticeDataSource {
public:
    virtual ~IntegerPracticeDataSource() = default;
    virtual std::int64_t maximumEntryLength() = 0;
    virtual bool allowsSignChange() = 0;
    // A fresh problem for the level (0 for the first face), given the selected option texts
    // and the selected multi-line text.
    virtual Example newExample(std::int64_t level, const TextLists& options, const TextLists& multiLine) = 0;
};

// How a pad submits its entries to its screen, once per press of "🤔".
class IntegerDelegate {
public:
    virtual ~IntegerDelegate() = default;
    virtual void entriesSubmitted(const EntryList& inputs, const TextLists& options,
                                  const TextLists& multiLine) = 0;
};

// The questions of the real-number pad.
class RealDataSource {
public:
    virtual ~RealDataSource() = default;
    // The most digits one entry value may hold; neither the sign, the point nor a leading zero counts.
    virtual std::int64_t maximumEntryLength() = 0;
    virtual bool allowsSignChange() = 0;
};

// The submission of the real-number pad.
class RealDelegate {
public:
    virtual ~RealDelegate() = default;
    virtual void entriesSubmitted(const EntryList& inputs, const TextLists& options,
                                  const TextLists& multiLine) = 0;
};

} // namespace pads
