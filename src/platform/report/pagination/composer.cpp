#include "platform/report/pagination/composer.h"

#include "platform/base/progress.h"
#include "platform/report/pagination/page_breaker.h"

namespace report {
namespace {

constexpr float kGapAboveFooter = 3;

Lane LaneOf(const Paper& paper) {
    return {paper.left, paper.PrintableWidth()};
}

void MoveDown(std::vector<Strip>& strips, float distance) {
    for (Strip& strip : strips)
        strip.top += distance;
}

} // namespace

Piece* Composer::Target::At(size_t position) {
    return position >= flushed && position < Position() ? &flow[position - flushed] : nullptr;
}

void Composer::Target::Add(Strip strip) {
    flow.push_back({.strip = std::move(strip),
                    .repetition = repetition,
                    .row = pageScope ? pageScope->row : 0,
                    .startsPage = std::exchange(breakPending, false)});
}

void Composer::Target::KeepTogether(size_t from) {
    if (Piece* first = At(from))
        first->together = Position() - from;
}

void Composer::Target::KeepWithNext(size_t from, size_t to) {
    for (size_t position = from; position < to; ++position) {
        if (Piece* piece = At(position))
            piece->keepWithNext = true;
    }
}

Composer::Composer(const Report& report, Progress& progress)
    : report_(report), progress_(progress), bindings_(report), stripMaker_(bindings_), pageCounts_(1) {}

Document Composer::Compose() {
    const Section& main = report_.GetLayout()->main;
    const Scope scope = bindings_.Enter(main, nullptr);
    progress_.Begin("Montando o relatório", static_cast<qint64>(scope.rows->Count()));
    AddPages(main, scope, 0);

    for (size_t i = 0; i < pages_.size(); ++i) {
        progress_.ThrowIfCancelled();
        frames_[i].scope.pages = pageCounts_[frames_[i].numbering];
        std::vector<Strip> strips = FrameStrips(frames_[i], Strip::Role::PageHeader);
        std::ranges::move(pages_[i].strips, std::back_inserter(strips));
        std::ranges::move(FrameStrips(frames_[i], Strip::Role::PageFooter), std::back_inserter(strips));
        pages_[i].strips = std::move(strips);
    }
    return {report_.Title(), report_.Author(), std::move(pages_), stripMaker_.Warnings()};
}

void Composer::AddPages(const Section& section, Scope scope, size_t numbering) {
    Target target{.lane = LaneOf(*section.paper), .pageOwner = &section, .pageScope = &scope, .numbering = numbering};
    const size_t pagesBefore = pages_.size();
    AddBody(target, section, scope);
    if (target.flow.empty() && pages_.size() == pagesBefore)
        target.Add({}); // a page with nothing but its header and footer
    Flush(target);
}

void Composer::AddSubreport(Target& target, const Section& section, const Scope& outer) {
    if (!bindings_.Holds(section.when, outer))
        return;
    Scope scope = bindings_.Enter(section, &outer);
    if (!section.links.empty() && scope.rows->Count() == 0 && section.empty.items.empty())
        return;

    if (section.paper) {
        Flush(target);
        if (section.restartsNumbering)
            pageCounts_.push_back(0);
        AddPages(section, std::move(scope), section.restartsNumbering ? pageCounts_.size() - 1 : target.numbering);
        return;
    }
    const size_t start = target.Position();
    target.breakPending |= section.newPage;
    AddBody(target, section, scope);
    if (section.keepTogether)
        target.KeepTogether(start);
}

void Composer::AddBeside(Target& target, const Beside& beside, const Scope& scope) {
    float shares = 0;
    for (const Section& section : beside.sections)
        shares += section.width;

    Flow lines;
    Lane lane{target.lane.left, 0};
    for (const Section& section : beside.sections) {
        lane = {lane.left + lane.width, target.lane.width * section.width / shares};
        Target side{.lane = lane};
        AddSubreport(side, section, scope);
        lines = Zip(std::move(lines), std::move(side.flow));
    }
    for (Piece& line : lines) {
        target.breakPending |= line.startsPage;
        target.Add(std::move(line.strip));
        Piece& added = target.flow.back();
        added.together = line.together;
        added.keepWithNext = line.keepWithNext;
        if (line.repetition)
            added.repetition = target.repetition ? Extended(target.repetition, *line.repetition) : line.repetition;
    }
}

void Composer::AddBody(Target& target, const Section& section, Scope& scope) {
    const Repetition outerRepetition = target.repetition;
    AddHeading(target, section.title, scope, false);
    AddHeading(target, section.heads, scope, true);
    if (scope.rows->Count() == 0)
        AddBand(target, section.empty, scope);
    else
        AddGroups(target, section, 0, scope);
    AddBand(target, section.total, scope);
    target.repetition = outerRepetition;
    AddBand(target, section.summary, scope);
}

std::vector<Value> Composer::KeysOf(const Group& group, const Scope& scope) const {
    std::vector<Value> keys;
    for (const ReferenceId key : group.keys)
        keys.push_back(bindings_.Read(key, scope));
    return keys;
}

// Splits the scope's rows wherever the keys of the group at `level` change. Leaves the scope on the last of them.
void Composer::AddGroups(Target& target, const Section& section, size_t level, Scope& scope) {
    if (level == section.groups.size()) {
        AddDetails(target, section.detail, scope);
        return;
    }
    const Group& group = section.groups[level];
    const size_t begin = scope.begin;
    const size_t end = scope.end;
    for (size_t first = begin; first < end; first = scope.end) {
        scope.row = first;
        const std::vector<Value> keys = KeysOf(group, scope);
        do {
            ++scope.row;
        } while (scope.row < end && KeysOf(group, scope) == keys);
        scope.end = scope.row;
        scope.row = scope.begin = first;

        // The first group stays under the headers above it.
        target.breakPending |= group.newPage && first > begin;
        AddGroup(target, section, level, scope);
    }
    scope.begin = begin;
}

void Composer::AddGroup(Target& target, const Section& section, size_t level, Scope& scope) {
    const Group& group = section.groups[level];
    const Repetition outerRepetition = target.repetition;
    const size_t start = target.Position();
    AddHeading(target, group.header, scope, group.repeatHeader);
    const size_t afterHeader = target.Position();
    AddGroups(target, section, level + 1, scope);
    AddBand(target, group.total, scope);
    target.repetition = outerRepetition;

    // A header with nothing under it is a line like any other.
    if (Piece* last = target.At(afterHeader - 1); last && afterHeader > start && target.Position() == afterHeader)
        last->keepWithNext = false;
    if (group.keepTogether)
        target.KeepTogether(start);
}

void Composer::AddDetails(Target& target, const Band& detail, Scope& scope) {
    for (size_t row = scope.begin; row < scope.end; ++row) {
        progress_.Advance(scope.level == 0 ? 1 : 0);
        scope.row = row;
        const size_t start = target.Position();
        AddBand(target, detail, scope);
        if (target.Position() > start)
            scope.evenLine = !scope.evenLine;
    }
}

// A band that is never the last thing on a page.
void Composer::AddHeading(Target& target, const Band& band, const Scope& scope, bool repeats) {
    const size_t start = target.Position();
    AddBand(target, band, scope);
    target.KeepWithNext(start, target.Position());
    if (!repeats || target.Position() == start)
        return;
    std::vector<Strip> strips;
    for (size_t position = start; position < target.Position(); ++position)
        strips.push_back(target.At(position)->strip);
    target.repetition = Extended(target.repetition, std::move(strips));
}

void Composer::AddBand(Target& target, const Band& band, const Scope& scope) {
    if (!bindings_.Holds(band.when, scope))
        return;
    const size_t start = target.Position();
    target.breakPending |= band.newPage;
    for (const Item& item : band.items) {
        if (const auto* grid = std::get_if<Grid>(&item.content)) {
            if (std::optional<Strip> strip = stripMaker_.Make(*grid, scope, target.lane))
                target.Add(std::move(*strip));
        } else if (const auto* inner = std::get_if<Band>(&item.content)) {
            AddBand(target, *inner, scope);
        } else if (const auto* section = std::get_if<Section>(&item.content)) {
            AddSubreport(target, *section, scope);
        } else {
            AddBeside(target, std::get<Beside>(item.content), scope);
        }
    }
    if (band.keepTogether)
        target.KeepTogether(start);
    if (band.keepWithPrevious && start > 0 && target.Position() > start)
        target.KeepWithNext(start - 1, start);
}

// Cuts what the target holds into pages, leaving room on each for its header and footer.
void Composer::Flush(Target& target) {
    const Paper& paper = *target.pageOwner->paper;
    target.flushed += target.flow.size();
    PageBreaker breaker(std::exchange(target.flow, {}));
    for (bool first = true; !breaker.Done(); first = false) {
        progress_.ThrowIfCancelled();
        Frame frame{target.pageOwner, *target.pageScope, target.numbering};
        frame.scope.row = breaker.Next().row;
        frame.scope.begin = 0;
        frame.scope.end = frame.scope.rows->Count();
        frame.scope.page = frame.scope.pages = ++pageCounts_[target.numbering];

        const std::vector<Strip> header = FrameStrips(frame, Strip::Role::PageHeader);
        const std::vector<Strip> footer = FrameStrips(frame, Strip::Role::PageFooter);
        const float top = header.empty() ? paper.top : header.back().top + header.back().height;
        const float bottom = footer.empty() ? static_cast<float>(paper.size.height()) - paper.bottom
                                            : footer.front().top - kGapAboveFooter;

        Page page{.size = paper.size, .continuation = !first && !breaker.Next().startsPage};
        page.strips = breaker.TakePage(bottom - top);
        MoveDown(page.strips, top);
        pages_.push_back(std::move(page));
        frames_.push_back(std::move(frame));
    }
}

std::vector<Strip> Composer::FrameStrips(const Frame& frame, Strip::Role role) {
    const Paper& paper = *frame.section->paper;
    const bool isHeader = role == Strip::Role::PageHeader;
    Target target{.lane = LaneOf(paper)};
    AddBand(target, isHeader ? frame.section->pageHeader : frame.section->pageFooter, frame.scope);

    std::vector<Strip> strips;
    float height = 0;
    for (Piece& piece : target.flow) {
        piece.strip.role = role;
        piece.strip.top = height;
        height += piece.strip.height;
        strips.push_back(std::move(piece.strip));
    }
    MoveDown(strips, isHeader ? paper.top : static_cast<float>(paper.size.height()) - paper.bottom - height);
    return strips;
}

} // namespace report
