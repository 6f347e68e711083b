// The tool with which the accountant gives personnel commitments booked on a generic sub-element of elements 05,
// 91, 92 and 94 their detailed code in the court's chart (DESPES.CATEC_STN), element by element, with the court's
// name of the detailed code beside each commitment.
#pragma once

#include "platform/table/table.h"

class TDM;

namespace db {
class Connection;
}

namespace fiscal_reports::rgf1 {

class ClassificacaoDeEmpenhos {
public:
    // Reads the exercise's commitments of those elements whose sub-element the court does not detail, and the
    // court's names of the exercise's detailed codes (`pcasp`, TCE_PCASP.FDB), each once.
    ClassificacaoDeEmpenhos(db::Connection& conexao, db::Connection& pcasp, int ano);

    // CATEC and TITCO: the distinct elements, in order.
    const Table& Elementos() const { return elementos_; }
    // PKEMP, NEMPG, DESCRICAO, VADEM, CATEC_STN, CATEC: every commitment, by element and number.
    const Table& Empenhos() const { return empenhos_; }
    // Gives every commitment of the element that detailed code and its name.
    void Preenche(const QString& catec, const QString& catecStn, const QString& descricao);
    // The court's name of a detailed code (its digits' first match), empty when it has none.
    QString DescricaoDe(const QString& catecStn) const;

    // Writes the detailed codes, keyed on PKEMP, in one transaction; says whether it was saved.
    bool SALVA_BANCO(TDM& dm);

private:
    db::Connection& conexao_;
    Table elementos_;
    Table empenhos_;
    std::vector<std::pair<QString, QString>> descricoes_; // code without dots, name; in code order
};

} // namespace fiscal_reports::rgf1
