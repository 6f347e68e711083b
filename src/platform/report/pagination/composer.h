// Walks a layout over its data: bands and groups become a flow of strips, and each flow becomes pages.
#pragma once

#include "platform/report/pagination/flow.h"
#include "platform/report/pagination/strip_maker.h"

namespace report {

class Composer {
public:
    Composer(const Report& report, Progress& progress);

    Document Compose();

private:
    // Where strips are being added.
    struct Target {
        Flow flow;
        Lane lane;
        Repetition repetition;
        bool breakPending = false;

        // Set for the body of a section that has pages of its own.
        const Section* pageOwner = nullptr;
        const Scope* pageScope = nullptr;
        size_t numbering = 0;
        size_t flushed = 0; // pieces that are already on pages

        size_t Position() const { return flushed + flow.size(); }
        // Null for a position that is already on a page, or not yet filled.
        Piece* At(size_t position);
        void Add(Strip strip);
        void KeepTogether(size_t from);
        void KeepWithNext(size_t from, size_t to);
    };

    // What a page's header and footer are made from, once the pages have been counted.
    struct Frame {
        const Section* section = nullptr;
        Scope scope;
        size_t numbering = 0;
    };

    void AddPages(const Section& section, Scope scope, size_t numbering);
    void AddSubreport(Target& target, const Section& section, const Scope& outer);
    void AddBeside(Target& target, const Beside& beside, const Scope& scope);
    void AddBody(Target& target, const Section& section, Scope& scope);
    void AddGroups(Target& target, const Section& section, size_t level, Scope& scope);
    void AddGroup(Target& target, const Section& section, size_t level, Scope& scope);
    void AddDetails(Target& target, const Band& detail, Scope& scope);
    void AddBand(Target& target, const Band& band, const Scope& scope);
    void AddHeading(Target& target, const Band& band, const Scope& scope, bool repeats);
    std::vector<Value> KeysOf(const Group& group, const Scope& scope) const;

    void Flush(Target& target);
    std::vector<Strip> FrameStrips(const Frame& frame, Strip::Role role);

    const Report& report_;
    Progress& progress_;
    Bindings bindings_;
    StripMaker stripMaker_;
    std::vector<Page> pages_;
    std::vector<Frame> frames_;   // one to a page
    std::vector<int> pageCounts_; // one to a run of page numbers
};

} // namespace report
