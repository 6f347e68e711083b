#include "platform/base/processes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <tlhelp32.h>
#include <windows.h>
#endif

namespace {

bool SameProgram(const QString& executable, const QString& name) {
    return executable.compare(name, Qt::CaseInsensitive) == 0 ||
           QFileInfo(executable).fileName().compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

#ifdef Q_OS_WIN

bool IsProgramRunning(const QString& name) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    PROCESSENTRY32W process{};
    process.dwSize = sizeof(process);
    bool running = false;
    for (bool more = Process32FirstW(snapshot, &process); more && !running; more = Process32NextW(snapshot, &process))
        running = SameProgram(QString::fromWCharArray(process.szExeFile), name);
    CloseHandle(snapshot);
    return running;
}

void BringWindowToFront(const QString& windowClass) {
    const HWND window = FindWindowW(reinterpret_cast<LPCWSTR>(windowClass.utf16()), nullptr);
    if (!window)
        return;
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
}

#else

// Each process's executable as /proc links it; where the link cannot be read, the first word of its command line.
bool IsProgramRunning(const QString& name) {
    const QDir processes("/proc");
    for (const QString& pid : processes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (pid.isEmpty() || !pid.front().isDigit())
            continue;
        QString executable = QFile::symLinkTarget(processes.filePath(pid + "/exe"));
        if (executable.isEmpty()) {
            QFile command(processes.filePath(pid + "/cmdline"));
            if (command.open(QIODevice::ReadOnly))
                executable = QString::fromLocal8Bit(command.readAll().split('\0').value(0));
        }
        if (!executable.isEmpty() && SameProgram(executable, name))
            return true;
    }
    return false;
}

void BringWindowToFront(const QString&) {}

#endif
