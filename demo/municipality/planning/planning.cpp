#include "demo/municipality/planning/planning.h"

#include "demo/municipality/areas.h"

#include <QFileInfo>

namespace demo {

void AddPlanning(Year& year) {
    AprovarPlanoPlurianual(year.books);
    AprovarDiretrizes(year.books);
    ExplicarOrcamento(year.books);
    EscreverTabelaDeReceitas(year.books, QFileInfo(year.folder.Pcasp().file).path());
}

} // namespace demo
