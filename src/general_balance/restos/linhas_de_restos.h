// The line sets of the annexes that list unpaid commitments of the year ("restos a pagar"): those inscribed
// (annexes 22 and 23) one commitment to a line, and those paid (annexes 20 and 24) one payment to a line. The annex
// modules choose the commitments and the title; these build the lines and store them as the annex's document.
#pragma once

#include "general_balance/chaves.h"
#include "platform/db/sql.h"
#include "platform/table/table.h"
#include "statements/floating_debt/empenhos_a_pagar.h"

#include <QDate>

#include <memory>
#include <optional>

class TDM;

namespace general_balance {

// A commitment as a line shows it. Its function and program and its date are also what a narrower list keeps by.
struct EmpenhoDosRestos : statements::DescricaoDoEmpenho {
    int pkemp = 0;
};

// Whether a list keeps a commitment that its query gave.
using RestricaoDosRestos = bool (*)(const EmpenhoDosRestos& empenho, const ChavesDoBalanco& chaves);

// The commitments of a list: those that `filtro` lets through in the query and, of them, those that `restricao`
// keeps (all of them when it is null). Lists of one filter share its read (LeiturasDeRestos), so a narrower list
// says what it drops here, on what the rows carry.
//
// `filtro` may name RATEIO_PAGAMENTO as VP (paid ones only), DESPES, DESDIS, TABEMPRESA, TABUNIDADE, FONCODIGO and
// DESFOR.
struct SelecaoDeRestos {
    SelecaoDeRestos(db::Condition filtro = {}, RestricaoDosRestos restricao = nullptr)
        : filtro(std::move(filtro)), restricao(restricao) {}

    // For the lists of inscribed commitments: those that the year inscribes as the floating debt counts them
    // (statements::EmpenhoAPagar::aInscrever), the same as the filter kInscritosNoExercicio chooses, but taken from
    // what is left to pay as the run's floating debt reads it, so that CALCULA_APAGAR runs once between them.
    static SelecaoDeRestos InscritosNoExercicio(RestricaoDosRestos restricao = nullptr) {
        SelecaoDeRestos selecao({}, restricao);
        selecao.doExercicio = true;
        return selecao;
    }

    bool Mantem(const EmpenhoDosRestos& empenho, const ChavesDoBalanco& chaves) const {
        return !restricao || restricao(empenho, chaves);
    }

    db::Condition filtro;
    RestricaoDosRestos restricao;
    bool doExercicio = false;
};

// What the lists built over it have read, kept for the others: the commitments of each query, inscribed or paid, and
// the parcels of the paid ones. A read is known by its query and its values, on the books where it ran; one that
// fails is not kept. A list given none reads its own. The books must not change while it lasts.
class LeiturasDeRestos {
public:
    LeiturasDeRestos();
    LeiturasDeRestos(const LeiturasDeRestos&) = delete;
    ~LeiturasDeRestos();

    struct Lidas; // Of the builders' own kinds.
    Lidas& Conteudo() { return *lidas_; }
    // What is left to pay, which the floating debt of the run reads too.
    statements::EmpenhosAPagar& APagar() { return aPagar_; }

private:
    std::unique_ptr<Lidas> lidas_;
    statements::EmpenhosAPagar aPagar_;
};

// The empty line sets, their fields in the court's order. ENTIDADE, ANEXO_NUMERO, ANEXO_DESCRICAO, ANEXO_TIPO,
// GRUPO_NUMERO, GRUPO_DESCRICAO, then LINHA_NUMERO, LINHA_EMPENHO, LINHA_DATAEMISSAO, LINHA_UNIDADEORC,
// LINHA_UNIDADEDESCR, LINHA_PROGTRABALHO, LINHA_NATUREZADESP, LINHA_FONTEREC, LINHA_FONTERECDESCR, LINHA_CREDOR,
// LINHA_CREDORDESCR, LINHA_RPNPROC, LINHA_RPPROC and LINHA_RPTOTAL; the paid ones add LINHA_TIPODOC, LINHA_NRODOC and
// LINHA_DATADOC.
Table Cria_Tabela_XML_22_23();
Table Cria_Tabela_XML_20_24();

// Each replaces the stored document `arquivo` by the whole new line set, stored even when it has no line, and gives
// true. On a failure it tells the user, keeps the earlier document and gives false. Over `lidas`, a read that an
// earlier list of the same filter made is not made again.
//
// An isolated balance takes the entity's commitments alone; a consolidated one lists every entity's under ENTIDADE 0.
bool Gera_XML_22_23(TDM& dm, const ChavesDoBalanco& chaves, const QString& arquivo, const SelecaoDeRestos& selecao,
                    const QString& anexoDescricao, int anexoNumero, LeiturasDeRestos* lidas = nullptr);
// Stops at the first creditor whose document does not check (ValidaCredor).
bool Gera_XML_20_24(TDM& dm, const ChavesDoBalanco& chaves, const QString& arquivo, const SelecaoDeRestos& selecao,
                    const QString& anexoDescricao, int anexoNumero, LeiturasDeRestos* lidas = nullptr);

// The lines of the commitments still to pay on the year's last day, as Gera_XML_22_23 lists them, in memory and on
// the fields of `campos` (those of 22/23, or those of 20/24, whose payment cells stay empty). With `validaCredores`,
// nothing after the message of the first creditor whose document does not check. Raises an Error when the books
// do not read.
std::optional<Table> LinhasInscritas(TDM& dm, const ChavesDoBalanco& chaves, const SelecaoDeRestos& selecao,
                                     const QString& anexoDescricao, int anexoNumero, Table campos, bool validaCredores,
                                     LeiturasDeRestos* lidas = nullptr);

// One line per annulment (DESPES.VADEM below zero) that `filtro` lets through, its amount made positive, as
// unprocessed or processed by its sheet's DESDIS.RPROC, on the fields of 22/23. Nothing after the message of the
// first creditor whose document does not check.
std::optional<Table> LinhasCanceladas(TDM& dm, const ChavesDoBalanco& chaves, const db::Condition& filtro,
                                      const QString& anexoDescricao, int anexoNumero);

} // namespace general_balance
