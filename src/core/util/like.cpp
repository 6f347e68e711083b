#include "core/util/like.h"

bool Like(QStringView texto, QStringView padrao) {
    qsizetype noTexto = 0;
    qsizetype noPadrao = 0;
    // Only the latest "%" ever needs to take more characters, so one point of return is enough.
    qsizetype aposCuringa = -1;
    qsizetype fimDoCuringa = 0;

    while (noTexto < texto.size()) {
        const bool restaPadrao = noPadrao < padrao.size();
        if (restaPadrao && padrao[noPadrao] == u'%') {
            aposCuringa = ++noPadrao;
            fimDoCuringa = noTexto;
            if (aposCuringa == padrao.size())
                return true;
        } else if (restaPadrao && (padrao[noPadrao] == texto[noTexto] || padrao[noPadrao] == u'_')) {
            ++noPadrao;
            ++noTexto;
        } else if (aposCuringa >= 0) {
            noPadrao = aposCuringa;
            noTexto = ++fimDoCuringa;
        } else {
            return false;
        }
    }
    while (noPadrao < padrao.size() && padrao[noPadrao] == u'%')
        ++noPadrao;
    return noPadrao == padrao.size();
}
