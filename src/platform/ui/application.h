// The Qt application as every screen expects it: themed, in Brazilian Portuguese whatever the machine's locale,
// and with one place that shows the errors nobody caught.
#pragma once

#include <QApplication>
#include <QTranslator>

#include <exception>
#include <functional>
#include <utility>

namespace ui {

class Application : public QApplication {
    Q_OBJECT

public:
    using ErrorDisplay = std::function<void(const std::exception&)>;

    Application(int& argc, char** argv);

    static Application& Instance();

    // Gives the former one back. The first shows an error's own message.
    ErrorDisplay ExchangeErrorDisplay(ErrorDisplay display) { return std::exchange(errorDisplay_, std::move(display)); }
    // A cancel shows nothing.
    void ShowError(const std::exception_ptr& error) noexcept;

    bool IsRunningJob() const { return runningJobs_ > 0; }

    bool notify(QObject* receiver, QEvent* event) override;

signals:
    void RunningJobChanged(bool running);

private:
    friend class Job;
    void CountJobs(int change);

    QTranslator qtTexts_;
    ErrorDisplay errorDisplay_;
    int runningJobs_ = 0;
};

} // namespace ui
