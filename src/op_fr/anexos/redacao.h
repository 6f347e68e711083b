// What the writer of one annex of the budget delivery works with.
#pragma once

#include "op_fr/entrega/acompanhamento.h"
#include "op_fr/entrega/numeros.h"
#include "op_fr/entrega/xml_lrf.h"
#include "op_fr/orcamento/orcamento.h"

#include <functional>

namespace op_fr {

struct Redacao {
    db::Connection& conexao;
    int exercicio;
    const Orcamento& orcamento;
    int empresa; // 0 in the annual file.
    Acompanhamento& acompanhamento;

    // Adds the annex to the file, with its header and note. The reference holds until the next call.
    std::function<Anexo&()> NovoAnexo;
    std::function<void(const QString& titulo, const QString& mensagem)> AdicionaErro;
};

} // namespace op_fr
