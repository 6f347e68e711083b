#include "sicom/writers/comum/contratos.h"

#include "core/util/text.h"
#include "sicom/generation/remessa.h"

namespace sicom {

Campo Contrato::Campos() const {
    return Junta({N(2, unidade), N(20, numero), N(4, ano), N(1, 1)});
}

QString LeNumeroDoContrato(const db::Row& row) {
    const bool enviaODigitado = row.OptionalText("ENVIO_PADRAO_TCE").value_or("D") == "D";
    return enviaODigitado ? row.Text("CONTRATONUM") : row.Text("CODIGO").left(4);
}

Contratos::Contratos(Remessa& remessa) {
    // A contract without debit account fails the comparison too, and so is not sent.
    constexpr char kConsulta[] = R"(
        SELECT K.CODIGO, K.CONTRATONUM, K.ENVIO_PADRAO_TCE, K.ANO, K.ASSUNTO, K.DTASSI, U.CODAUDESP,
               IIF(K.BALCO_DEBITO <> '712310900', 1, 0) AS ENVIADO
        FROM CONTRATOS K LEFT JOIN TABUNIDADE U ON U.CODLO = K.CODLOCO)";
    for (const db::Row& row : remessa.conexao.Query(kConsulta)) {
        porCodigo_.insert(TrimDireita(row.Text("CODIGO")), {.unidade = row.Text("CODAUDESP"),
                                                            .numero = LeNumeroDoContrato(row),
                                                            .ano = row.Text("ANO"),
                                                            .assunto = row.OptionalText("ASSUNTO"),
                                                            .assinatura = row.Date("DTASSI"),
                                                            .enviado = row.Int("ENVIADO") == 1});
    }
}

const Contrato* Contratos::Busca(const QString& codigo) const {
    const auto contrato = porCodigo_.find(TrimDireita(codigo));
    return contrato == porCodigo_.end() ? nullptr : &*contrato;
}

} // namespace sicom
