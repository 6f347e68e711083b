#include "platform/report/output/file_name.h"

#include <QRegularExpression>

namespace report {

QString FileNameOf(const Document& document) {
    constexpr qsizetype kLongest = 100;
    static const QRegularExpression refused(R"([\\/:*?"<>|.])");
    return QString(document.title).replace(refused, " ").left(kLongest).simplified();
}

} // namespace report
