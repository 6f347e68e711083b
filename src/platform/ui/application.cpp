#include "platform/ui/application.h"

#include "platform/base/error.h"
#include "platform/ui/dialog_messages.h"
#include "platform/ui/invalid_input.h"
#include "platform/ui/theme.h"

#include <QLibraryInfo>
#include <QLocale>

namespace ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brazil);
    if (qtTexts_.load(brazil, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTexts_);
    ApplyTheme(*this);
    errorDisplay_ = [](const std::exception& error) { ShowMessage(MessageKind::Error, error.what()); };
}

Application& Application::Instance() {
    auto* application = qobject_cast<Application*>(instance());
    if (!application)
        qFatal("Screens need a ui::Application.");
    return *application;
}

void Application::ShowError(const std::exception_ptr& error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
    } catch (const InvalidInput& input) {
        ShowMessage(MessageKind::Warning, input.Message());
        input.FocusWidget();
    } catch (const std::exception& other) {
        errorDisplay_(other);
    } catch (...) {
        errorDisplay_(Error("Ocorreu um erro inesperado."));
    }
}

// The net under ui::Guard: it catches what an event handler of our own lets through.
bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The event may be a paint, in the middle of which no dialog can open.
        QMetaObject::invokeMethod(
            this, [this, error = std::current_exception()] { ShowError(error); }, Qt::QueuedConnection);
        return true;
    }
}

void Application::CountJobs(int change) {
    runningJobs_ += change;
    emit RunningJobChanged(IsRunningJob());
}

} // namespace ui
