// Annex 01, the persons responsible for the accounts: computed from RESPONSAVEIS, pre-filled from the entity's
// officers, typed, and re-synchronised on request.
#pragma once

#include "general_balance/digitacao.h"
#include "platform/table/table.h"

#include <QStringList>

namespace general_balance {

class Execucao;

Table Cria_Tabela_XML01();

// The entity whose persons the annex holds: the run's, or for the consolidated balance the type-1 entity of lowest
// code; 0 when there is none.
int EntidadeResponsavel(Execucao& execucao);

// The court's code of a role text, after trimming: "X" outside the seven.
QString CodigoDoCargo(const QString& tipoResponsavel, int tipoEmpresaBase);

// Re-synchronises the stored document from RESPONSAVEIS, as stage 1 does; false after its message.
bool Cria_Xml01(Execucao& execucao, const QString& arquivo);

// The seven role texts, in the court's order: the pick list of the role column when the annex is typed.
QStringList TiposDeResponsavel();

// Opens typing set 1 with the stored document, or with the annex's fields when none is stored; when the document does
// not read, "Ocorreu um problema no procedimento DigitarXML01." with the error.
RespostaDaDigitacao DigitarXML01(Execucao& execucao, ConjuntosDeDigitacao& conjuntos, const QString& arquivo);
// Writes into typing set 1 the default lines 1 to 8 from the entity's officers, those without a name left out; a line
// of that number already there is updated. A line that the set's layout refuses is told of, naming the document, and
// the next one written.
void Conteudo_XML01(Execucao& execucao, ConjuntosDeDigitacao& conjuntos, const QString& arquivo);
// The values that a line added in the grid starts with.
NamedValues NovaLinhaXML01(Execucao& execucao);

// Checks the stored document: the minimum roles, and each line's name, identity, CPF, address, telephone, e-mail
// and role. The findings go to the report; false when there were any, or when the document is not stored. The
// engine runs no check of this annex: a caller may after stage 1.
bool BG_XML_01_Validar(Execucao& execucao, const QString& arquivo);

// Fills LINHA_CARGO from LINHA_CARGO_TIPO on every line.
void AtualizaCargoeCjur(Execucao& execucao, Table& linhas);

// Prints the stored document of the run's responsible entity.
void ImprimirXML01(Execucao& execucao);

} // namespace general_balance
