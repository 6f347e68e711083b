// The budget delivery ("Orçamento Programa"): "OpAnual.XML" and one file for each management unit.
#pragma once

#include "op_fr/entrega/gerador.h"

namespace op_fr {

class GeradorOP : public Gerador {
public:
    explicit GeradorOP(TDM& dm) : Gerador(dm, "OP") {}

    // Raises, listing them, when there are entities without a court code.
    void ValidaCodigoLocalTCE() const;

    // `caminho` is a folder, or the annual file's own name, beside which the units' files go. Bad data ends up in
    // Erros() and the files are written all the same, replacing the earlier ones as a set; a failure of the database
    // or of the disk raises, and a cancel too, leaving every earlier file as it was.
    void GeraArquivos(const QString& caminho, Acompanhamento& acompanhamento);

private:
    class Execucao;
};

} // namespace op_fr
