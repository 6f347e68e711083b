// Stands in for the progress window: keeps the stages, and presses "Cancelar" when told to.
#pragma once

#include "platform/base/progress.h"

#include <QStringList>

#include <optional>

namespace test {

class ScriptedProgress : public Progress {
public:
    // Every Begin and every Advance is one step; the first is step 1.
    void CancelAtStep(qint64 step) { cancelStep_ = step; }

    const QStringList& Stages() const { return stages_; }
    qint64 Steps() const { return steps_; }

protected:
    void Report(const QString& stage, qint64 /*done*/, qint64 /*total*/) override {
        ++steps_;
        if (stages_.isEmpty() || stages_.last() != stage)
            stages_.append(stage);
        if (steps_ == cancelStep_)
            Cancel();
    }

private:
    qint64 steps_ = 0;
    QStringList stages_;
    std::optional<qint64> cancelStep_;
};

} // namespace test
