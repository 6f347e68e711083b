// Finding the suite's files and folders, whose names are spelled as on Windows: in any case, with backslashes.
#pragma once

#include <QString>

#include <optional>

// `relative`, of one name or several, under `folder`, spelled as it is on disk. Names that match nothing stay as
// given, so the result is also where to create a file that may or may not exist yet.
QString PathIgnoringCase(const QString& folder, const QString& relative);

// The same path, only when a file or folder is there.
std::optional<QString> FindIgnoringCase(const QString& folder, const QString& relative);
