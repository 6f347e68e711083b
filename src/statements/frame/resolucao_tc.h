// The court's resolution that governs an exercise, as reports cite it.
#pragma once

#include <QString>

namespace statements {

struct ResolucaoTC {
    QString anexo; // "ANEXO TC-112"
    QString texto;
};

ResolucaoTC Retorna_ResolucaoTC(int ano);

} // namespace statements
