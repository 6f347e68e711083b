// How long work says where it stands and learns that it was cancelled.
#pragma once

#include <QString>

#include <stop_token>

// The work calls Begin and Advance, which are cheap enough for every row; both throw Cancelled after a cancel.
// An instance of this class itself reports to nobody.
class Progress {
public:
    virtual ~Progress() = default;

    // Starts a stage of `total` steps, or of unknown length when that is 0, of which `done` lie behind.
    void Begin(const QString& stage, qint64 total = 0, qint64 done = 0);
    void Advance(qint64 steps = 1);
    void ThrowIfCancelled() const;

    // These may be called from any thread.
    void Cancel() { stop_.request_stop(); }
    bool IsCancelled() const { return stop_.stop_requested(); }
    std::stop_token StopToken() const { return stop_.get_token(); }

protected:
    // Called on the working thread after every Begin and Advance.
    virtual void Report(const QString& /*stage*/, qint64 /*done*/, qint64 /*total*/) {}

private:
    std::stop_source stop_;
    QString stage_;
    qint64 done_ = 0;
    qint64 total_ = 0;
};
