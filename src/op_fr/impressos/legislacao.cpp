// Annex 15 as printed: every line of the revenue budget, headings shaded, with its source and the law behind it.
#include "core/dm.h"
#include "op_fr/impressos/impressos.h"
#include "op_fr/impressos/moldura.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"

namespace op_fr {
namespace {

constexpr auto kLegislacao = R"(
    SELECT V.*, R.DTLEGIS, R.TIPOLEGIS, R.FONGRUPO, R.FONCODIGO, R.FONRO, R.FONTE_STN,
           TRIM(COALESCE(R.FONGRUPO, '') || ' ' || COALESCE(R.VINGRUPO, '')) AS FONTEPIAUI,
           F.DESCRICAO AS FONTE_DETALHE
    FROM VIEWRECORC V
    LEFT JOIN RECORC R ON R.FICHA = V.FICHA
    LEFT JOIN FONRO F ON F.FONRO = R.FONRO
    ORDER BY V.CODRE, V.FICHA)";

} // namespace

void ImprimeLegislacaoDaReceita(TDM& dm, int /*empresa*/) {
    // The law of the revenue is the municipality's: its signatures, whoever asks.
    std::optional<Relatorio> relatorio =
        AbreRelatorio({dm, dm.Exercicio(), 0, SemAssinatura::NaoImprime}, ":/src/op_fr/impressos/legislacao.layout");
    if (!relatorio)
        return;
    relatorio->Add("Linhas", LoadTable(dm.Conexao().Query(kLegislacao)));
    // Longer codes push the description to the right.
    relatorio->Set("Niveis", std::max(dm.Cliente().nivelReceita, 7));
    ImprimirRelatorioPadrao(dm, *relatorio);
}

} // namespace op_fr
