#include "platform/ui/job.h"

#include "platform/base/error.h"
#include "platform/base/handover.h"
#include "platform/ui/application.h"
#include "platform/ui/guard.h"
#include "platform/ui/input_lock.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <memory>
#include <mutex>
#include <utility>

namespace ui {
namespace {

constexpr std::chrono::milliseconds kProgressInterval{50};
constexpr int kBarSteps = 1000;

// Keeps only the latest report, for the UI thread to collect at its own pace.
class LatestProgress : public Progress {
public:
    struct State {
        QString stage;
        qint64 done;
        qint64 total;
    };

    std::optional<State> Take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(latest_, std::nullopt);
    }

protected:
    void Report(const QString& stage, qint64 done, qint64 total) override {
        const std::scoped_lock lock(mutex_);
        latest_ = State{stage, done, total};
    }

private:
    std::mutex mutex_;
    std::optional<State> latest_;
};

// Serves events until the worker has finished.
void RunToEnd(QThread& worker, Progress& progress) {
    QEventLoop loop;
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker.start();
    loop.exec();
    // The loop also ends when the session does. The worker must still be waited for, and it may be waiting for us.
    if (!worker.isFinished())
        progress.Cancel();
    while (!worker.wait(QDeadlineTimer(kProgressInterval)))
        QCoreApplication::processEvents();
}

} // namespace

void Job::SetCancelButton(QAbstractButton* button) {
    cancelButton_ = button;
    connect(button, &QAbstractButton::clicked, this, &Job::Cancel);
}

void Job::ShowProgressIn(QProgressBar* bar, QLabel* stage) {
    connect(this, &Job::Progressed, bar, [this, bar](const QString&, qint64 done, qint64 total) {
        // A bar without a range sways for ever, so it gets one back at the end.
        bar->setRange(0, total > 0 || !IsRunning() ? kBarSteps : 0);
        bar->setValue(total > 0 ? static_cast<int>(std::min(done, total) * kBarSteps / total) : 0);
    });
    if (!stage)
        return;
    connect(this, &Job::Progressed, stage, [stage](const QString& text) {
        if (!text.isEmpty())
            stage->setText(text);
    });
}

void Job::Cancel() {
    if (progress_)
        progress_->Cancel();
}

void Job::Post(std::function<void()> call) {
    Later(this, std::move(call));
}

void Job::RunOnWorker(const std::function<void(Progress&)>& work) {
    if (IsRunning())
        throw Error("Aguarde o término da operação em andamento.");

    LatestProgress progress;
    std::optional<LatestProgress::State> shown;
    const auto publish = [&] {
        if (auto latest = progress.Take())
            shown = std::move(latest);
        if (shown)
            emit Progressed(shown->stage, shown->done, shown->total);
    };
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, publish);
    ticker.start(kProgressInterval);

    std::exception_ptr failure;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        TakeOver(&failure);
        try {
            work(progress);
        } catch (...) {
            failure = std::current_exception();
        }
        HandOver(&failure);
    }));

    {
        const InputLock lock(cancelButton_);
        progress_ = &progress;
        Application::Instance().CountJobs(+1);
        const auto finish = qScopeGuard([this] {
            progress_ = nullptr;
            Application::Instance().CountJobs(-1);
        });
        HandOver(&failure);
        RunToEnd(*worker, progress);
        TakeOver(&failure);
    }
    publish();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace ui
