#include "sicom/writers/comum/obras.h"

#include "sicom/generation/remessa.h"

namespace sicom {

Campo Obra::Campos() const {
    return Junta({N(2, unidade), N(4, numero), N(4, ano)});
}

Obras::Obras(Remessa& remessa) {
    constexpr char kConsulta[] = R"(
        SELECT B.SEQUENCIAL, B.NUMERO, B.ANO, U.CODLO, U.CODAUDESP
        FROM CADOBRA B LEFT JOIN TABUNIDADE U ON U.CODLO = B.CODLO
        WHERE B.NUMERO IS NOT NULL AND B.ANO IS NOT NULL
        ORDER BY B.ANO DESC, B.SEQUENCIAL)";
    for (const db::Row& row : remessa.conexao.Query(kConsulta)) {
        const Obra obra{.sequencial = row.Int("SEQUENCIAL"),
                        .numero = row.Int("NUMERO"),
                        .ano = row.Text("ANO"),
                        .unidade = row.IsNull("CODLO") ? std::nullopt : std::optional(row.Text("CODAUDESP"))};
        porNumero_.try_emplace(obra.numero, obra);
    }
}

const Obra* Obras::Busca(std::optional<int> numero) const {
    const auto obra = numero ? porNumero_.find(*numero) : porNumero_.end();
    return obra == porNumero_.end() ? nullptr : &obra->second;
}

} // namespace sicom
