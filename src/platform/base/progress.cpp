#include "platform/base/progress.h"

#include "platform/base/error.h"

void Progress::Begin(const QString& stage, qint64 total, qint64 done) {
    stage_ = stage;
    total_ = total;
    done_ = done;
    Advance(0);
}

void Progress::Advance(qint64 steps) {
    done_ += steps;
    Report(stage_, done_, total_);
    ThrowIfCancelled();
}

void Progress::ThrowIfCancelled() const {
    if (IsCancelled())
        throw Cancelled();
}
