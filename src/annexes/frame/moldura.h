// The frame of the annexes' reports: the header with the entity, the title and the period line, the group's name, the
// footer with the date of printing and the page counter, and the signatures with their date. A report of the family
// is a loader, a layout that uses the blocks of frame/anexos.layout, and a call to these two functions.
#pragma once

#include "annexes/contexto.h"
#include "core/print/relatorio.h"

namespace annexes {

// The first and last day of the reference month of the exercise.
struct MesDeReferencia {
    QDate primeiro;
    QDate ultimo;
};
MesDeReferencia DiasDoMes(int exercicio, int mes);

// "MÊS/ANO: MARÇO DE 2020", from the month box's text.
QString LinhaDoPeriodo(const QString& periodo, int exercicio);

// The report of `layout` (":/src/annexes/..."), titled, with the header of the context's entity, its period line and
// group name, and its signatures and footer date. Parameters {Titulo}, {Periodo} and {Grupo}.
Relatorio AbreRelatorio(TDM& dm, const Contexto& contexto, const QString& layout, const QString& titulo);

// Prints as every annex does, in the preview or to a file.
void ImprimeRelatorio(TDM& dm, Relatorio relatorio);

// What a sub-annex without rows says when it prints nothing: the user is sent to its data-entry button.
QString MensagemSemInformacao();
void AvisaSemInformacao(TDM& dm);

} // namespace annexes
