// The Qt application as every screen expects it: themed, in Brazilian Portuguese whatever the machine's locale,
// and with one place that shows the errors nobody caught.
#pragma once

#include <QApplication>
#include <QDate>
#include <QTranslator>

#include <exception>
#include <functional>
#include <utility>

namespace ui {

class RememberedFolders;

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

    // The day on which a date field's calendar opens while the field is empty: today, unless the program names
    // another. Gives the former one back.
    QDate CalendarDay() const { return calendarDay_ ? calendarDay_() : QDate::currentDate(); }
    std::function<QDate()> ExchangeCalendarDay(std::function<QDate()> day) {
        return std::exchange(calendarDay_, std::move(day));
    }

    // Where the file and folder dialogs of each kind last went. Without the program's own, they remember nothing.
    RememberedFolders* Folders() const { return folders_; }
    RememberedFolders* ExchangeFolders(RememberedFolders* folders) { return std::exchange(folders_, folders); }

    bool IsRunningJob() const { return runningJobs_ > 0; }

    bool notify(QObject* receiver, QEvent* event) override;

signals:
    void RunningJobChanged(bool running);

private:
    friend class Job;
    void CountJobs(int change);

    QTranslator qtTexts_;
    ErrorDisplay errorDisplay_;
    std::function<QDate()> calendarDay_;
    RememberedFolders* folders_ = nullptr;
    int runningJobs_ = 0;
};

} // namespace ui
