/*
 * Serves the three stored step lists to the steps view through the data-source methods. An index
 * outside a list gives an empty entry rather than a fault. The view is attached and pinned to the
 * safe area when the view loads.
 */
#include "engine/UniversalEngineVC.h"

#include "platform/ui/LayoutAnchor.h"

namespace engine {

namespace {

// A negative or too-large index returns a static default value, one for each element type, so the
// returned reference stays valid.
template <typename T> const T& entryOrEmpty(const std::vector<T>& list, std::int64_t index) {
    static const T empty{};
    if (index < 0 || static_cast<std::uint64_t>(index) >= list.size()) {
        return empty;
    }
    return list[static_cast<std::size_t>(index)];
}

} // namespace

UniversalEngineVC::UniversalEngineVC() : universalEngineView_(std::make_unique<UniversalEngineView>()) {}

UniversalEngineVC::~UniversalEngineVC() = default;

// The answer always has a value, so the view's "no count" path is never taken from here.
std::optional<std::int64_t> UniversalEngineVC::numberOfSteps() {
    return static_cast<std::int64_t>(detailSteps_.size());
}

const display::StepItems& UniversalEngineVC::items(std::int64_t forStep) {
    return entryOrEmpty(detailSteps_, forStep);
}

const std::vector<std::string>& UniversalEngineVC::comments(std::int64_t forStep) {
    return entryOrEmpty(detailComments_, forStep);
}

std::vector<std::string> UniversalEngineVC::parameters() {
    return detailParameters_;
}

void UniversalEngineVC::didReceiveMemoryWarning() {
    platform::ViewController::didReceiveMemoryWarning();
}

void UniversalEngineVC::viewDidLoad() {
    platform::ViewController::viewDidLoad();
    UniversalEngineView& steps = *universalEngineView_;
    // The data source is set before the view joins the hierarchy, so its first drawing already has
    // data.
    steps.setDataSource(this);
    platform::View& root = *view();
    root.addBorrowedSubview(steps);
    const platform::LayoutGuide& guide = root.safeAreaLayoutGuide();
    steps.topAnchor().constraintEqualToAnchor(guide.topAnchor(), 5)->setActive(true);
    // The bottom and trailing constants are −5, which keeps those edges 5 points inside the guide.
    steps.bottomAnchor().constraintEqualToAnchor(guide.bottomAnchor(), -5)->setActive(true);
    steps.leadingAnchor().constraintEqualToAnchor(guide.leadingAnchor(), 5)->setActive(true);
    steps.trailingAnchor().constraintEqualToAnchor(guide.trailingAnchor(), -5)->setActive(true);
}

} // namespace engine
