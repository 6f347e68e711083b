#include "platform/report/pagination/flow.h"

namespace report {
namespace {

void Stretch(Strip& strip, float height) {
    constexpr float kTolerance = 0.01F;
    for (Box& box : strip.boxes) {
        if (box.top + box.height > strip.height - kTolerance)
            box.height = height - box.top;
    }
    strip.height = height;
}

void Join(Strip& left, Strip right) {
    const float height = std::max(left.height, right.height);
    Stretch(left, height);
    Stretch(right, height);
    std::ranges::move(right.boxes, std::back_inserter(left.boxes));
}

Repetition Joined(const Repetition& left, const Repetition& right) {
    if (!left || !right)
        return left ? left : right;
    std::vector<Strip> strips = *left;
    strips.resize(std::max(left->size(), right->size()));
    for (size_t i = 0; i < right->size(); ++i)
        Join(strips[i], (*right)[i]);
    return Extended({}, std::move(strips));
}

} // namespace

Repetition Extended(const Repetition& repetition, std::vector<Strip> more) {
    if (repetition)
        more.insert(more.begin(), repetition->begin(), repetition->end());
    return std::make_shared<const std::vector<Strip>>(std::move(more));
}

Flow Zip(Flow left, Flow right) {
    left.resize(std::max(left.size(), right.size()));
    right.resize(left.size());
    std::pair<Repetition, Repetition> sides;
    Repetition joined;
    for (size_t i = 0; i < left.size(); ++i) {
        if (sides != std::pair(left[i].repetition, right[i].repetition)) {
            sides = {left[i].repetition, right[i].repetition};
            joined = Joined(sides.first, sides.second);
        }
        Join(left[i].strip, std::move(right[i].strip));
        left[i].repetition = joined;
        left[i].together = std::max(left[i].together, right[i].together);
        left[i].keepWithNext |= right[i].keepWithNext;
        left[i].startsPage |= right[i].startsPage;
    }
    return left;
}

} // namespace report
