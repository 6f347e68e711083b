// The revenue audit ("Fiscalização Receita"): one file for each bimester, comparing forecast and collected revenue.
#pragma once

#include "op_fr/entrega/gerador.h"

namespace op_fr {

// The court's table of revenue lines, in the suite's folder of table definitions.
inline const QString kTabelaDeReceitas = "FiscalizacaoReceita2020_v3.xml";

// Annex 10 is the one line of the list of annexes, numbered 1 there, as the statuses name it.
inline constexpr int kLinhaDoAnexo10 = 1;

class GeradorFR : public Gerador {
public:
    explicit GeradorFR(TDM& dm) : Gerador(dm, "FR") {}

    // Whether some sheet of the Union's "other transfers" still lacks the court's own code.
    bool FaltaDeParaDeReceitas() const;

    // `caminho` is a folder, or the file's own name. Every failure raises, and leaves an earlier file as it was.
    void GeraArquivo(const QString& caminho, int bimestre, Acompanhamento& acompanhamento);
};

} // namespace op_fr
