#pragma once

#include "engine/UniversalEngineVC.h"
#include "model/Zavontile_Quadratic_Model.h"
#include "pads/PadProtocols.h"
#include "platform/ui/ViewController.h"
#include "screens/ScreenEntries.h"

#include <memory>
#include <optional>
#include <string>

namespace screens {

// What the five method screens share: each owns one model and one pad, answers the pad's
// questions, takes the pad's submission into its model and performs its segue; when the
// segue to the steps screen is prepared it hands over the model's worked steps.
//
// Pad is the screen's pad class, DataSource the protocol it asks its screen.
template <class Pad, class DataSource>
class MethodScreen : public platform::ViewController, public DataSource, public pads::IntegerDelegate {
public:
    ~MethodScreen() override = default;

    // The problem to hand on, written by every submission.
    model::Zavontile_Quadratic_Model theModel;
    // The identifier of the segue to the steps screen.
    const std::string theSegue;

    Pad& thePadView() const { return *pad_; }

    // Coefficients typed on an entry screen lie between −99 and 99.
    std::int64_t maximumEntryLength() override { return 2; }
    bool allowsSignChange() override { return true; }

    // With this screen's own identifier and a steps screen as destination, the steps screen
    // receives the model's steps, titles and parameters; any other segue passes unchanged.
    void prepareForSegue(platform::StoryboardSegue& segue, platform::Object* sender) override {
        (void)sender;
        if (!segue.identifier() || *segue.identifier() != theSegue) {
            return;
        }
        auto* steps = dynamic_cast<engine::UniversalEngineVC*>(segue.destination());
        if (!steps) {
            return;
        }
        display::StepData data = theModel.detailedSolution();
        steps->setDetailSteps(std::move(data.detailSteps));
        steps->setDetailComments(std::move(data.detailComments));
        steps->setDetailParameters(std::move(data.detailParameters));
    }

protected:
    MethodScreen(std::string segue, std::unique_ptr<Pad> pad)
        : theSegue(std::move(segue)), pad_(std::move(pad)) {}

    // The screen answers its pad and shows it 5 points inside its safe area.
    void viewDidLoad() override {
        platform::ViewController::viewDidLoad();
        pad_->setDataSource(this);
        pad_->setDelegate(this);
        platform::View& root = *view();
        root.addBorrowedSubview(*pad_);
        const platform::LayoutGuide& guide = root.safeAreaLayoutGuide();
        pad_->topAnchor().constraintEqualToAnchor(guide.topAnchor(), 5)->setActive(true);
        pad_->bottomAnchor().constraintEqualToAnchor(guide.bottomAnchor(), -5)->setActive(true);
        pad_->leadingAnchor().constraintEqualToAnchor(guide.leadingAnchor(), 5)->setActive(true);
        pad_->trailingAnchor().constraintEqualToAnchor(guide.trailingAnchor(), -5)->setActive(true);
    }

    // A trinomial screen's submission: handed off when the entries hold a trinomial and a method
    // is chosen; otherwise the screen stays as it is.
    void handOffTrinomial(const pads::EntryList& inputs, std::optional<std::string> method) {
        auto polynomial = trinomialFromEntries(inputs);
        if (polynomial && method) {
            handOff(std::move(*polynomial), std::move(method));
        }
    }

    // Ends every accepted submission: the model takes the polynomial (and the method, when the
    // screen names one) in the fraction style, and the steps screen follows.
    void handOff(algebra::Polynomial_XL polynomial, std::optional<std::string> method = std::nullopt) {
        theModel.polynomial = std::move(polynomial);
        if (method) {
            theModel.method = std::move(*method);
        }
        theModel.style = algebra::Style::fraction;
        performSegueWithIdentifier(theSegue, this);
    }

private:
    // The screen owns its pad; once the view is loaded the pad is also shown in it.
    std::unique_ptr<Pad> pad_;
};

} // namespace screens
