#include "sicom/writers/comum/obras.h"

#include "sicom/generation/remessa.h"

#include <algorithm>

namespace sicom {

Campo Obra::Campos() const {
    return Junta({N(2, unidade), N(4, numero), N(4, ano)});
}

Obras::Obras(Remessa& remessa) {
    constexpr char kConsulta[] = R"(
        SELECT B.SEQUENCIAL, B.NUMERO, B.ANO, U.CODLO, U.CODAUDESP
        FROM CADOBRA B LEFT JOIN TABUNIDADE U ON U.CODLO = B.CODLO
        WHERE B.NUMERO IS NOT NULL AND B.ANO IS NOT NULL
        ORDER BY B.NUMERO, B.ANO, B.SEQUENCIAL)";
    for (const db::Row& row : remessa.conexao.Query(kConsulta)) {
        Obra obra{.sequencial = row.Int("SEQUENCIAL"),
                  .numero = row.Int("NUMERO"),
                  .ano = row.Text("ANO"),
                  .unidade = row.IsNull("CODLO") ? std::nullopt : std::optional(row.Text("CODAUDESP"))};
        porNumero_[obra.numero].push_back(std::move(obra));
    }
}

std::span<const Obra> Obras::DoNumero(std::optional<int> numero) const {
    const auto obras = numero ? porNumero_.find(*numero) : porNumero_.end();
    return obras == porNumero_.end() ? std::span<const Obra>() : std::span<const Obra>(obras->second);
}

std::span<const Obra> Obras::DoUltimoAno(std::optional<int> numero) const {
    const std::span<const Obra> obras = DoNumero(numero);
    if (obras.empty())
        return obras;
    const auto primeira = std::ranges::find(obras, obras.back().ano, &Obra::ano);
    return obras.subspan(static_cast<std::size_t>(primeira - obras.begin()));
}

} // namespace sicom
