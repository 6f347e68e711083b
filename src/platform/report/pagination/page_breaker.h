// The arithmetic of page breaks: which strips of a flow go on which page.
#pragma once

#include "platform/report/pagination/flow.h"

namespace report {

class PageBreaker {
public:
    explicit PageBreaker(Flow flow);

    bool Done() const { return next_ == flow_.size(); }
    const Piece& Next() const { return flow_[next_]; }

    // Takes the strips of the next page, with their tops measured from the top of its body.
    // Takes something however little the room.
    std::vector<Strip> TakePage(float room);

private:
    bool ShouldWait(float left, float room) const;
    float HeightOfChain(bool withGroups, float limit) const;

    Flow flow_;
    size_t next_ = 0;
};

} // namespace report
