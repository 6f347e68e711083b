// EOC: the commitments of earlier months whose contract was signed in this one, tied at last to their contract and
// to the work it pays for. A commitment made after its contract is tied to it in EMP.

#include "sicom/writers/comum/classificacao.h"
#include "sicom/writers/comum/contratos.h"
#include "sicom/writers/comum/obras.h"
#include "sicom/writers/escritores.h"

#include <algorithm>
#include <set>

namespace sicom {
namespace {

struct Vinculo {
    Classificacao classificacao;
    QString numero;
    Currency valor;
    const Contrato* contrato = nullptr;
    std::span<const Obra> obras; // Only where the work's own contract was signed in the month too.
};

constexpr char kEmpenhosAntesDoContrato[] = R"(
    SELECT E.NEMPG, E.VADEM, E.CONTRATO, E.CODOBRA, :classificacao
    FROM DESPES E :dotacao
    JOIN CONTRATOS K ON K.CODIGO = E.CONTRATO
    WHERE F.EMPRESA = :entidade AND F.EXTRA = 'N' AND K.DTASSI BETWEEN :inicio AND :fim
      AND EXTRACT(MONTH FROM E.DATAE) < :mes AND E.VADEM > 0 AND E.REFORCO IS NULL
    ORDER BY E.NEMPG, E.PKEMP)";

// The works, by SEQUENCIAL, that a contract signed in the month covers.
std::set<int> ObrasContratadasNoMes(Remessa& remessa) {
    constexpr char kConsulta[] = R"(
        SELECT DISTINCT Z.CODOBRA FROM CONTRATOS_OBRA Z JOIN CONTRATOS K ON K.CODIGO = Z.CONTRATO
        WHERE K.DTASSI BETWEEN :inicio AND :fim)";
    std::set<int> obras;
    for (const int obra : remessa.Carrega(kConsulta, [](const db::Row& row) { return row.Int("CODOBRA"); }))
        obras.insert(obra);
    return obras;
}

std::vector<Vinculo> CarregaVinculos(Remessa& remessa) {
    const auto& contratos = remessa.Compartilhado<Contratos>();
    const auto& obras = remessa.Compartilhado<Obras>();
    const std::set<int> contratadas = ObrasContratadasNoMes(remessa);
    return remessa.Carrega(kEmpenhosAntesDoContrato, ComClassificacao(), [&](const db::Row& row) {
        const std::span<const Obra> doNumero = obras.DoNumero(row.OptionalInt("CODOBRA"));
        const bool contratada =
            std::ranges::any_of(doNumero, [&](const Obra& obra) { return contratadas.contains(obra.sequencial); });
        return Vinculo{.classificacao = LeClassificacao(row),
                       .numero = row.Text("NEMPG"),
                       .valor = row.Money("VADEM"),
                       .contrato = contratos.Busca(row.Text("CONTRATO")),
                       .obras = contratada ? doNumero : std::span<const Obra>()};
    });
}

} // namespace

void GeraEOC(Remessa& remessa, Arquivo& arquivo) {
    const std::vector<Vinculo> vinculos = CarregaVinculos(remessa);
    arquivo.Preve(2 * vinculos.size());
    for (const Vinculo& vinculo : vinculos) {
        const Campo empenho = Junta({vinculo.classificacao.Campos(), N(6, vinculo.numero)});
        arquivo.EscreveLinha(10, {empenho, Brancos(38)});
        // Each year's work of the number, where its unit is registered.
        for (const Obra& obra : vinculo.obras) {
            if (obra.unidade)
                arquivo.EscreveLinha(11, {empenho, obra.Campos(), V(13, vinculo.valor), Brancos(15)});
        }
        // Eleven wide: the record has no filler, and the court has always read it so.
        arquivo.EscreveLinha(12, {empenho, vinculo.contrato->Campos(), V(11, vinculo.valor)});
    }
}

} // namespace sicom
