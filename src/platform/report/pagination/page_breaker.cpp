#include "platform/report/pagination/page_breaker.h"

#include "platform/report/pagination/typesetter.h"

namespace report {
namespace {

// A strip of up to about six lines moves to the next page whole; a taller one is split, as long
// as about three of its lines stay behind.
constexpr float kTallestUnsplit = 64;
constexpr float kSmallestPart = 32;
constexpr float kPadding = 1.5F;
constexpr float kTolerance = 0.01F;

float HeightOf(const Repetition& repetition) {
    float height = 0;
    if (repetition) {
        for (const Strip& strip : *repetition)
            height += strip.height;
    }
    return height;
}

bool CanSplit(const Strip& strip) {
    return strip.height > kTallestUnsplit &&
           std::ranges::any_of(strip.boxes, [](const Box& box) { return box.runs.size() > 1; });
}

QString TextOf(const std::vector<Run>& runs) {
    QString text;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (i > 0 && runs[i].baseline != runs[i - 1].baseline)
            text += u'\n';
        text += runs[i].text;
    }
    return text;
}

// Leaves in `box` the lines that end above `cut` and returns the others, moved to the top.
Box SplitBox(Box& box, float cut) {
    auto firstMoved = std::ranges::find_if(box.runs, [&](const Run& run) { return box.top + LineBottom(run) > cut; });
    while (firstMoved != box.runs.begin() && firstMoved != box.runs.end() &&
           (firstMoved - 1)->baseline == firstMoved->baseline)
        --firstMoved;

    Box rest = box;
    rest.runs.assign(firstMoved, box.runs.end());
    box.runs.erase(firstMoved, box.runs.end());
    if (!rest.runs.empty()) {
        const float rise = LineTop(rest.runs.front()) - kPadding;
        for (Run& run : rest.runs)
            run.baseline -= rise;
        box.text = TextOf(box.runs);
    }
    rest.text = TextOf(rest.runs);
    (box.runs.empty() ? box : rest).value = {};
    (box.top < cut ? rest : box).image = {};
    rest.top = std::max(0.0F, box.top - cut);
    rest.height = rest.runs.empty() ? 0 : LineBottom(rest.runs.back()) + kPadding;
    box.height = std::clamp(cut - box.top, 0.0F, box.height);
    return rest;
}

// Returns the part that fits in `height` and leaves the rest in `strip`.
Strip SplitStrip(Strip& strip, float height) {
    Strip first = std::exchange(strip, {});
    first.height = height;
    for (Box& box : first.boxes) {
        if (box.top + box.height <= height)
            continue;
        const Box& rest = strip.boxes.emplace_back(SplitBox(box, height));
        strip.height = std::max(strip.height, rest.top + rest.height);
    }
    std::erase_if(first.boxes, [](const Box& box) { return box.height == 0; });
    for (Box& box : strip.boxes)
        box.height = strip.height - box.top;
    return first;
}

} // namespace

PageBreaker::PageBreaker(Flow flow) : flow_(std::move(flow)) {}

std::vector<Strip> PageBreaker::TakePage(float room) {
    std::vector<Strip> strips;
    float used = 0;
    const auto place = [&](Strip strip) {
        strip.top = used;
        used += strip.height;
        strips.push_back(std::move(strip));
    };
    if (Done())
        return strips;
    if (Next().repetition && HeightOf(Next().repetition) < room / 2) {
        for (const Strip& strip : *Next().repetition) {
            place(strip);
            strips.back().role = Strip::Role::Repetition;
        }
    }

    for (bool first = true; !Done(); first = false, ++next_) {
        Piece& piece = flow_[next_];
        const float left = room - used;
        if (!first && (piece.startsPage || ShouldWait(left, room)))
            break;
        if (piece.strip.height > left + kTolerance && CanSplit(piece.strip)) {
            place(SplitStrip(piece.strip, std::max(left, first ? 3 * kSmallestPart : 0)));
            piece.startsPage = false;
            break;
        }
        place(std::move(piece.strip));
    }
    return strips;
}

// Whether the next piece, or what must stay with it, is better off on a new page.
bool PageBreaker::ShouldWait(float left, float room) const {
    const Piece& piece = Next();
    left += kTolerance;
    if ((CanSplit(piece.strip) ? kSmallestPart : piece.strip.height) > left)
        return true;
    if (flow_[next_ - 1].keepWithNext)
        return false; // settled when the chain began

    const float freshPage = room - HeightOf(piece.repetition);
    for (const bool withGroups : {true, false}) {
        if (const float height = HeightOfChain(withGroups, freshPage); height <= freshPage)
            return height > left;
    }
    return false;
}

// Of the next piece and those tied to it; counting stops past `limit`.
float PageBreaker::HeightOfChain(bool withGroups, float limit) const {
    float height = 0;
    size_t end = next_ + 1;
    size_t groupsEnd = next_;
    for (size_t at = next_; at < std::min(end, flow_.size()) && height <= limit; ++at) {
        const Piece& piece = flow_[at];
        if (at > next_ && piece.startsPage)
            break;
        if (withGroups)
            groupsEnd = std::max(groupsEnd, at + piece.together);
        if (at >= groupsEnd && CanSplit(piece.strip))
            return height + kSmallestPart;
        height += piece.strip.height;
        end = std::max({end, groupsEnd, piece.keepWithNext ? at + 2 : 0});
    }
    return height;
}

} // namespace report
