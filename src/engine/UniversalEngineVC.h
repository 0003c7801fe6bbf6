#pragma once

#include "display/Items.h"
#include "engine/UniversalEngineView.h"
#include "engine/UniversalEngineViewDataSource.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The steps screen: it holds the step data triple a method screen hands it before it is shown,
// owns the steps view that fills its safe area less 5 points on every side, and serves the steps
// to that view. It computes nothing itself.
class UniversalEngineVC : public platform::ViewController, public UniversalEngineViewDataSource {
public:
    UniversalEngineVC();
    ~UniversalEngineVC() override;

    const std::vector<display::StepItems>& detailSteps() const { return detailSteps_; }
    void setDetailSteps(std::vector<display::StepItems> detailSteps) {
        detailSteps_ = std::move(detailSteps);
    }
    const std::vector<std::vector<std::string>>& detailComments() const { return detailComments_; }
    void setDetailComments(std::vector<std::vector<std::string>> detailComments) {
        detailComments_ = std::move(detailComments);
    }
    const std::vector<std::string>& detailParameters() const { return detailParameters_; }
    void setDetailParameters(std::vector<std::string> detailParameters) {
        detailParameters_ = std::move(detailParameters);
    }

    UniversalEngineView& universalEngineView() { return *universalEngineView_; }

    // Always present: the number of steps held (0 before any are set).
    std::optional<std::int64_t> numberOfSteps() override;
    // The items and the title lines of a step; empty for a step that is not held.
    const display::StepItems& items(std::int64_t forStep) override;
    const std::vector<std::string>& comments(std::int64_t forStep) override;
    std::vector<std::string> parameters() override;

    void didReceiveMemoryWarning() override;

protected:
    void viewDidLoad() override;

private:
    std::vector<display::StepItems> detailSteps_;
    std::vector<std::vector<std::string>> detailComments_;
    std::vector<std::string> detailParameters_;
    // Shown in the root view but owned here, so it lives exactly as long as the screen.
    std::unique_ptr<UniversalEngineView> universalEngineView_;
};

} // namespace engine
