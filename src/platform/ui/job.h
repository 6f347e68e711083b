// The one way to do long work. To the screen it is a plain call:
//
//     ui::Job job(this);
//     job.SetCancelButton(btnCancel);
//     job.ShowProgressIn(bar, label);
//     const Resultado resultado = job.Run([&](Progress& progress) { return Gera(escolhas, progress); });
//
// The work runs on another thread, so it must not touch a widget: it reads what it needs beforehand and speaks through
// its Progress, Post and Messages. A TableModel that it changes has the change made on the screen's thread. Meanwhile
// the windows that were open keep painting and scrolling, but they cannot be closed and take no input other than the
// cancel button.
#pragma once

#include "platform/base/progress.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <type_traits>

class QAbstractButton;
class QLabel;
class QProgressBar;

namespace ui {

class Job : public QObject {
    Q_OBJECT

public:
    explicit Job(QObject* parent = nullptr) : QObject(parent) {}

    // The button cancels the job; so does Esc while the button is enabled.
    void SetCancelButton(QAbstractButton* button);
    void ShowProgressIn(QProgressBar* bar, QLabel* stage = nullptr);

    // Returns what the work returns and throws what it throws, Cancelled included. A job can run any number of times.
    template <std::invocable<Progress&> Work>
    auto Run(Work&& work) {
        using Result = std::decay_t<std::invoke_result_t<Work, Progress&>>;
        if constexpr (std::is_void_v<Result>) {
            RunOnWorker(std::ref(work));
        } else {
            std::optional<Result> result;
            RunOnWorker([&](Progress& progress) { result.emplace(work(progress)); });
            return std::move(*result);
        }
    }

    bool IsRunning() const { return progress_ != nullptr; }
    void Cancel();

    // For the work: has `call` run on the UI thread, without waiting for it. Calls run in order, all before Run
    // returns.
    void Post(std::function<void()> call);

signals:
    // At most twenty times a second, and once more at the end. A total of 0 is a stage of unknown length.
    void Progressed(const QString& stage, qint64 done, qint64 total);

private:
    void RunOnWorker(const std::function<void(Progress&)>& work);

    Progress* progress_ = nullptr;
    QPointer<QAbstractButton> cancelButton_;
};

} // namespace ui
