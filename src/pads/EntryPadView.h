#pragma once

#include "pads/PadProtocols.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pads {

// What the integer pad and the real-number pad share: a prompt view, an entry grid and a digit
// keypad stacked in the pad, the entry lists and the selections, and the keys whose rules are
// the same on both ("C", "DEL", "+/-", "🤔", selecting values, options and multi-line values,
// flipping an order marker). The pads differ only in their digit and "." keys, in what they send
// for an input value reading "-0" and in the protocols of their data source and delegate.
//
// The pad keeps no copy of what is typed: the texts of the grid's faces are the entry, found by
// view tag, and the entry lists kept here only give the shape a submission walks.
class EntryPadView : public platform::View, public PadDataEntryDelegate {
public:
    // View tag of the selected entry value (input, polynomial or fraction); the keypad edits it.
    const std::optional<std::int64_t>& selection() const { return selection_; }
    void setSelection(std::optional<std::int64_t> selection) { selection_ = selection; }
    const EntryList& inputs() const { return inputs_; }
    void setInputs(EntryList inputs) { inputs_ = std::move(inputs); }
    const EntryList& polynomials() const { return polynomials_; }
    void setPolynomials(EntryList polynomials) { polynomials_ = std::move(polynomials); }
    const EntryList& fractions() const { return fractions_; }
    void setFractions(EntryList fractions) { fractions_ = std::move(fractions); }
    // View tag of the selected multi-line value; one selection spans every multi-line row.
    const std::optional<std::int64_t>& multiLineSelection() const { return multiLineSelection_; }
    void setMultiLineSelection(std::optional<std::int64_t> selection) { multiLineSelection_ = selection; }
    const EntryList& multiLine() const { return multiLine_; }
    void setMultiLine(EntryList multiLine) { multiLine_ = std::move(multiLine); }
    // Per option row, per cell, the view tag of the chosen value.
    const IndexLists& optionsSelections() const { return optionsSelections_; }
    void setOptionsSelections(IndexLists selections) { optionsSelections_ = std::move(selections); }
    const EntryList& options() const { return options_; }
    void setOptions(EntryList options) { options_ = std::move(options); }

    // The key handler: the key is the sender's current title. Every key acts on the face of the
    // selected entry value; while there is none (no entry value, or its face is missing) no key
    // has any effect.
    void keyPressed(platform::Object* sender) override;

protected:
    // Builds the pad: the prompt view, the grid and the keypad, stacked by stackSections with the
    // pad as container. The pad's own settings and selections are made before the subviews.
    EntryPadView(const EntryPadLists& lists, platform::Rect frame);

    // The three sections across the container's full width, 5 points apart; the keypad takes the
    // height that is left, the prompt view infoRatio and the grid gridRatio times its height.
    static void stackSections(platform::View& info, double infoRatio, platform::View& grid, double gridRatio,
                              platform::View& keypad, platform::View& container);

    // The ratios the pad was built with: a prompt line is 1/7.5 of the keypad's height, a grid row
    // 1/6 of it (a fraction row 2/6).
    double infoRatio() const { return infoRatio_; }
    double gridRatio() const { return gridRatio_; }

    // The new text of the selected value for a digit key, or nothing when it stays.
    virtual std::optional<std::string> digitText(const std::string& text, const std::string& digit) = 0;
    // The new text for ".", or nothing when it stays.
    virtual std::optional<std::string> pointText(const std::string& text) = 0;
    // Whether "+/-" may act.
    virtual bool signChangeAllowed() = 0;
    // Whether an input value reading "-0" is sent as "0" (polynomial and fraction values always are).
    virtual bool sendsNegativeZeroInputsAsZero() const = 0;
    // Hands the three lists of "🤔" to the delegate, when there is one.
    virtual void submit(const EntryList& inputs, const TextLists& options, const TextLists& multiLine) = 0;

private:
    void selectValue(std::int64_t tag);
    void flipMarker(std::int64_t tag);
    void chooseOption(std::int64_t tag);
    void chooseMultiLine(std::int64_t tag);
    EntryList collectEntries();

    std::optional<std::int64_t> selection_;
    EntryList inputs_;
    EntryList polynomials_;
    EntryList fractions_;
    std::optional<std::int64_t> multiLineSelection_;
    EntryList multiLine_;
    IndexLists optionsSelections_;
    EntryList options_;
    double infoRatio_ = 0;
    double gridRatio_ = 0;
};

} // namespace pads
