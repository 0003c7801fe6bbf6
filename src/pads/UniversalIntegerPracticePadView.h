#pragma once

#include "pads/PadProtocols.h"
#include "platform/text/AttributedString.h"
#include "platform/ui/View.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pads {

// The pad of the practice screens: prompt lines over the practice grid. The learner types
// nothing: the problem (the entries "🤔" hands on) comes from the screen, at construction and
// again at every level key.
//
// Keys: "M" + tag chooses a multi-line value; "O" + tag chooses a value of its option cell and
// then, when that cell's flush rule is exactly "YES", draws a new example for the selected level;
// "L" + tag chooses a level and always draws a new example for it (also when it was selected
// already); "🤔" hands the delegate the stored entries, the chosen option texts and the chosen
// multi-line text. Drawing an example asks the data source and shows the lines it answers.
class UniversalIntegerPracticePadView : public platform::View, public PadDataEntryDelegate {
public:
    // flushOptions: per option row and cell, "YES" when choosing in that cell draws a new example
    // (empty: no cell does); levels: the level faces; examples: the example lines shown; inputs:
    // the entries of that example.
    explicit UniversalIntegerPracticePadView(const PracticePadLists& lists, platform::Rect frame = {});

    // A pad is always made from its lists.
    UniversalIntegerPracticePadView() = delete;
    explicit UniversalIntegerPracticePadView(platform::Rect frame) = delete;

    // Not owned: the screen that owns the pad. Absent until the screen sets it.
    IntegerPracticeDataSource* dataSource() const { return dataSource_; }
    void setDataSource(IntegerPracticeDataSource* dataSource) { dataSource_ = dataSource; }
    IntegerDelegate* delegate() const { return delegate_; }
    void setDelegate(IntegerDelegate* delegate) { delegate_ = delegate; }

    const std::optional<std::int64_t>& multiLineSelection() const { return multiLineSelection_; }
    void setMultiLineSelection(std::optional<std::int64_t> selection) { multiLineSelection_ = selection; }
    const IndexLists& optionsSelections() const { return optionsSelections_; }
    void setOptionsSelections(IndexLists selections) { optionsSelections_ = std::move(selections); }
    // View tag of the selected level face; 0 when the pad has no levels.
    std::int64_t levelSelection() const { return levelSelection_; }
    void setLevelSelection(std::int64_t selection) { levelSelection_ = selection; }
    const EntryList& inputs() const { return inputs_; }
    void setInputs(EntryList inputs) { inputs_ = std::move(inputs); }
    const TextLists& flushOptions() const { return flushOptions_; }
    void setFlushOptions(TextLists flushOptions) { flushOptions_ = std::move(flushOptions); }
    // Always 0: example labels are addressed from the first example line.
    std::int64_t exampleRowTagStart() const { return exampleRowTagStart_; }
    void setExampleRowTagStart(std::int64_t start) { exampleRowTagStart_ = start; }
    // How many example labels a new example refreshes.
    std::int64_t exampleNumberOfRows() const { return exampleNumberOfRows_; }
    void setExampleNumberOfRows(std::int64_t rows) { exampleNumberOfRows_ = rows; }

    void keyPressed(platform::Object* sender) override;

    // Stacks the prompt view over the grid in the container, 10 points apart, the grid rows/infoRows
    // times as tall as the prompt view. Without prompt lines the prompt view is 0 points tall.
    void layoutSections(double infoRows, double rows, platform::View& info, platform::View& grid,
                        platform::View& container);

private:
    void drawNewExample(std::int64_t level);

    IntegerPracticeDataSource* dataSource_ = nullptr;
    IntegerDelegate* delegate_ = nullptr;
    std::optional<std::int64_t> multiLineSelection_;
    IndexLists optionsSelections_;
    std::int64_t levelSelection_ = 0;
    EntryList inputs_;
    TextLists flushOptions_;
    std::int64_t exampleRowTagStart_ = 0;
    std::int64_t exampleNumberOfRows_ = 0;
};

} // namespace pads
