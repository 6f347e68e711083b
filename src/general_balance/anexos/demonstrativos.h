// The annexes that carry the PCASP statements of the run: 12 the financial balance (Anexo 13) with its quadro B, 13
// the balance sheet (Anexo 14) with its quadros B, C and D, 14 the changes in net assets (Anexo 15) and 17 the cash
// flows (Anexo 18); 14b prints quadro D from annex 13's stored document and is never written.
#pragma once

#include <QString>

namespace general_balance {

class Execucao;

// Whether the previous-year store holds the figures of the statement for the run's entity ("ANEXO 13", "ANEXO 15",
// "ANEXO 18"); otherwise one block in the report under `arquivo`, and false. No stage runs them.
bool BG_XML_12_Validar(Execucao& execucao, const QString& arquivo);
bool BG_XML_14_Validar(Execucao& execucao, const QString& arquivo);
bool BG_XML_17_Validar(Execucao& execucao, const QString& arquivo);

// The prints, each from the statement that the run computed once: 12 the financial balance on the lines of the file,
// then its quadro B; 17 nothing when the check of the payments stopped the statement.
void ImprimirXML12(Execucao& execucao);
void ImprimirXML13(Execucao& execucao);
void ImprimirXML14(Execucao& execucao);
void ImprimirXML17(Execucao& execucao);
// Quadro D in its own layout, from group 5 of annex 13's stored document; asks for annex 13 first when it is not there.
void ImprimirXML14b(Execucao& execucao);

} // namespace general_balance
