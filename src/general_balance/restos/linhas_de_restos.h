// The line sets of the annexes that list unpaid commitments of the year ("restos a pagar"): those inscribed
// (annexes 22 and 23) one commitment to a line, and those paid (annexes 20 and 24) one payment to a line. The annex
// modules choose the filter and the title; these build the lines and store them as the annex's document.
#pragma once

#include "general_balance/chaves.h"
#include "platform/db/sql.h"
#include "platform/table/table.h"

#include <optional>

class TDM;

namespace general_balance {

// The empty line sets, their fields in the court's order. ENTIDADE, ANEXO_NUMERO, ANEXO_DESCRICAO, ANEXO_TIPO,
// GRUPO_NUMERO, GRUPO_DESCRICAO, then LINHA_NUMERO, LINHA_EMPENHO, LINHA_DATAEMISSAO, LINHA_UNIDADEORC,
// LINHA_UNIDADEDESCR, LINHA_PROGTRABALHO, LINHA_NATUREZADESP, LINHA_FONTEREC, LINHA_FONTERECDESCR, LINHA_CREDOR,
// LINHA_CREDORDESCR, LINHA_RPNPROC, LINHA_RPPROC and LINHA_RPTOTAL; the paid ones add LINHA_TIPODOC, LINHA_NRODOC and
// LINHA_DATADOC.
Table Cria_Tabela_XML_22_23();
Table Cria_Tabela_XML_20_24();

// Each replaces the stored document `arquivo` by the whole new line set, stored even when it has no line, and gives
// true. On a failure it tells the user, keeps the earlier document and gives false.
//
// `filtro` may name RATEIO_PAGAMENTO as VP (paid ones only), DESPES, DESDIS, TABEMPRESA, TABUNIDADE, FONCODIGO and
// DESFOR. An isolated balance takes the entity's commitments alone; a consolidated one lists every entity's under
// ENTIDADE 0.
bool Gera_XML_22_23(TDM& dm, const ChavesDoBalanco& chaves, const QString& arquivo, const db::Condition& filtro,
                    const QString& anexoDescricao, int anexoNumero);
// Stops at the first creditor whose document does not check (ValidaCredor).
bool Gera_XML_20_24(TDM& dm, const ChavesDoBalanco& chaves, const QString& arquivo, const db::Condition& filtro,
                    const QString& anexoDescricao, int anexoNumero);

// The lines of the commitments still to pay on the year's last day, as Gera_XML_22_23 lists them, in memory and on
// the fields of `campos` (those of 22/23, or those of 20/24, whose payment cells stay empty). With `validaCredores`,
// nothing after the message of the first creditor whose document does not check. Raises an Error when the books
// do not read.
std::optional<Table> LinhasInscritas(TDM& dm, const ChavesDoBalanco& chaves, const db::Condition& filtro,
                                     const QString& anexoDescricao, int anexoNumero, Table campos, bool validaCredores);

// One line per annulment (DESPES.VADEM below zero) that `filtro` lets through, its amount made positive, as
// unprocessed or processed by its sheet's DESDIS.RPROC, on the fields of 22/23. Nothing after the message of the
// first creditor whose document does not check.
std::optional<Table> LinhasCanceladas(TDM& dm, const ChavesDoBalanco& chaves, const db::Condition& filtro,
                                      const QString& anexoDescricao, int anexoNumero);

} // namespace general_balance
