// The folder of a stand-in suite: ZUVA.INI at its top, the open and the closed exercise, and the court's tables.
#pragma once

#include "demo/schema/scripts.h"
#include "platform/db/connection.h"

#include <QDir>
#include <QString>

namespace demo {

inline constexpr int kOpenYear = 2020;
inline constexpr int kClosedYear = kOpenYear - 1;

// Its settings name no absolute path, so the folder can be copied or moved.
class SuiteFolder {
public:
    // One that is already there.
    explicit SuiteFolder(const QString& path) : folder_(path) {}

    // Makes the three databases, with nothing in them but the version and the client record, and then ZUVA.INI.
    // Raises, touching nothing, when `path` already holds a database or a suite's settings.
    static SuiteFolder Create(const QString& path, Schema schema = Schema::Inferred);

    QString Path() const { return folder_.absolutePath(); }
    QString IniPath() const { return folder_.absoluteFilePath("ZUVA.INI"); }
    db::Settings Exercise(int year) const;
    db::Settings Pcasp() const;

private:
    QDir folder_;
};

} // namespace demo
