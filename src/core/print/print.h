// Printing from rule code, with all that a report's module needs. docs/reports.md shows how.
#pragma once

#include "core/print/notes.h"
#include "core/print/relatorio.h"
#include "core/print/stored_layouts.h"

// Hands the report to TDM's Impressora, and returns when its preview is closed. Raises an Error when the layout names
// what the report lacks, and Cancelled when the user gives up while the pages are being made.
void ImprimirRelatorioPadrao(TDM& dm, const Relatorio& relatorio);

// The same for the annexes, whose files name the suite as their author.
void RBPrint(TDM& dm, Relatorio relatorio);

// Offers to publish the report, as a PDF, among the budget's on the transparency portal; publishing again replaces it.
// Does nothing for a client whose entity has no portal.
void SALVA_WEB(TDM& dm, const QString& sigla, const QString& titulo, const Relatorio& relatorio, const QString& item);

// The report's pages, for an Impressora without a window. Tells the user what could not be printed.
report::Document Pagina(const TDM& dm, const Relatorio& relatorio, Progress& progresso);
