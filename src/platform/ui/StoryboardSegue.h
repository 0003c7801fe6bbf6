#pragma once

#include <optional>
#include <string>

namespace platform {

class ViewController;

// One passage from a screen to the next, as its source sees it in prepareForSegue: the
// identifier it was performed with and the two view controllers. The destination already
// exists (its view is not loaded yet) and may be given data; whoever performs the segue
// owns it.
class StoryboardSegue {
public:
    StoryboardSegue(std::optional<std::string> identifier, ViewController& source,
                    ViewController& destination)
        : identifier_(std::move(identifier)), source_(source), destination_(destination) {}

    const std::optional<std::string>& identifier() const { return identifier_; }
    ViewController& source() const { return source_; }
    ViewController* destination() const { return &destination_; }

private:
    std::optional<std::string> identifier_;
    ViewController& source_;
    ViewController& destination_;
};

} // namespace platform
