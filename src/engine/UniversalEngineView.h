#pragma once

#include "engine/UniversalEngineViewDataSource.h"
#include "platform/graphics/Color.h"
#include "platform/ui/View.h"

#include <cstdint>

namespace engine {

// One step of a worked problem as a page of three bands: the step's title lines at the top (5%
// of the usable height), its display items one per line in the middle (85%), and the navigator
// line "prior … next" at the bottom (10%), with gaps of 5 points between the bands. A tap in the
// bottom tenth of the view goes to the next step (right half) or the prior one (left half, the
// middle included), wrapping round at both ends.
class UniversalEngineView : public platform::View {
public:
    // The navigator line: " 👈🏽  prior", 28 spaces, "next  👉🏽 ".
    static const char navigatorLine[];

    // No automatic constraints, clear background.
    explicit UniversalEngineView(platform::Rect frame = {});

    UniversalEngineViewDataSource* dataSource() const { return dataSource_; }
    // Not owned: the steps screen that owns this view is its data source.
    void setDataSource(UniversalEngineViewDataSource* dataSource) { dataSource_ = dataSource; }
    // The step count last answered by the data source.
    std::int64_t totalSteps() const { return totalSteps_; }
    void setTotalSteps(std::int64_t totalSteps) { totalSteps_ = totalSteps; }
    // The step shown.
    std::int64_t step() const { return step_; }
    void setStep(std::int64_t step) { step_ = step; }

    // Where the view sets its three bands in bounds of a size: the title lines, the step's lines (from
    // the step area's left edge and top) and the navigator line, each band as wide as the insets leave.
    struct Bands {
        platform::Rect title;
        platform::Rect step;
        platform::Rect navigator;
    };
    static Bands bands(platform::Size size);

    // Insets of the three bands, and the navigator's text colour.
    static constexpr double tiktok_lead = 0;
    static constexpr double tiktok_trail = 0;
    static constexpr double tiktok_top = 0;
    static constexpr double tiktok_bottom = 0;
    const platform::Color tiktok_navigator_color = platform::Color::blackColor();

protected:
    void drawRect(const platform::Rect& rect) override;
    void touchesBegan(const platform::TouchSet& touches) override;

private:
    UniversalEngineViewDataSource* dataSource_ = nullptr;
    std::int64_t totalSteps_ = 0;
    std::int64_t step_ = 0;
};

} // namespace engine
