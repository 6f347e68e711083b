#include "platform/files/paths.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString NameOnDisk(const QDir& folder, const QString& name) {
    if (folder.exists(name))
        return name;
    const QStringList entries = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

} // namespace

QString PathIgnoringCase(const QString& folder, const QString& relative) {
    QString path = folder;
    const QStringList names = QString(relative).replace('\\', '/').split('/', Qt::SkipEmptyParts);
    for (const QString& name : names) {
        const QDir parent(path);
        path = parent.filePath(NameOnDisk(parent, name));
    }
    return path;
}

std::optional<QString> FindIgnoringCase(const QString& folder, const QString& relative) {
    const QString path = PathIgnoringCase(folder, relative);
    return QFileInfo::exists(path) ? std::optional(path) : std::nullopt;
}
