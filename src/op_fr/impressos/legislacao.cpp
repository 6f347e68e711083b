// Annex 15 as printed: every line of the revenue budget, headings shaded, with its source and the law behind it.
#include "core/dm.h"
#include "core/ipcasp.h"
#include "op_fr/impressos/impressos.h"
#include "op_fr/impressos/moldura.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"

namespace op_fr {
namespace {

constexpr auto kLegislacao = R"(
    SELECT V.*, R.DTLEGIS, R.TIPOLEGIS, R.FONGRUPO, R.FONCODIGO, R.FONRO, R.FONTE_STN, R.VINGRUPO AS FONTE_VINGRUPO,
           F.DESCRICAO AS FONTE_DETALHE
    FROM VIEWRECORC V
    LEFT JOIN RECORC R ON R.FICHA = V.FICHA
    LEFT JOIN FONRO F ON F.FONRO = R.FONRO
    ORDER BY V.CODRE, V.FICHA)";

// Longer codes push the description to the right.
void PreencheLegislacao(Relatorio& relatorio, TDM& dm, int niveis, bool mostraFonte) {
    Table linhas = LoadTable(dm.Conexao().Query(kLegislacao));
    linhas.AddField({"FONTEPIAUI", FieldType::Memo});
    for (Row& linha : linhas) {
        // A view that unites the budget's lines with their headings hands padded CHAR codes over as VARCHAR.
        linha.Set("CODRE", linha.Text("CODRE").trimmed());
        linha.Set("FONTEPIAUI",
                  (linha.Text("FONGRUPO").trimmed() + ' ' + linha.Text("FONTE_VINGRUPO").trimmed()).trimmed());
    }
    if (linhas.RowCount() == 0)
        AvisaSemDados(dm);
    relatorio.Add("Linhas", std::move(linhas));
    relatorio.Set({{"Niveis", std::max(niveis, 7)},
                   {"MostraFonte", mostraFonte},
                   {"Quadro", "Quadro 11"},
                   {"Titulo", "LEGISLAÇÃO DA RECEITA"}});
}

} // namespace

void ImprimeLegislacaoDaReceita(TDM& dm, int /*empresa*/) {
    // The law of the revenue is the municipality's: its signatures, whoever asks.
    std::optional<Relatorio> relatorio =
        AbreRelatorio({dm, dm.Exercicio(), 0, SemAssinatura::NaoImprime}, "legislacao");
    if (!relatorio)
        return;
    PreencheLegislacao(*relatorio, dm, dm.Cliente().nivelReceita, true);
    ImprimirRelatorioPadrao(dm, *relatorio);
}

void ImprimeLegislacaoDaReceita(TDM& dm, Legislacao legislacao, const Assinaturas& assinaturas) {
    const bool detalhaFonte = legislacao == Legislacao::ComoOsParametros &&
                              dm.Conexao().Exists("SELECT 1 FROM PARAMORC WHERE EXIBIRFONRO = 'S'");
    Relatorio relatorio = AbreRelatorio(dm, Recorte{.assinaturas = assinaturas},
                                        legislacao == Legislacao::ComoOsParametros ? "dmquadro11" : "",
                                        detalhaFonte ? "legislacao_detalhada" : "legislacao");
    // Piauí's budget has no source column.
    PreencheLegislacao(relatorio, dm, dm.PCASP_OBJ().NiveisReceita(), dm.Cliente().estado != "PI");
    if (legislacao == Legislacao::TabelaExplicativa)
        relatorio.Set({{"Quadro", ""}, {"Titulo", "TABELA EXPLICATIVA - LEGISLAÇÃO DA RECEITA"}});
    ImprimirRelatorioPadrao(dm, relatorio);
    if (legislacao == Legislacao::TabelaExplicativa && PublicaNaTransparencia(dm.Conexao()))
        SALVA_WEB(dm, "LOA_ANX_LEGREC", "Tabela Explicativa - Legislação da Receita", relatorio, "Conforme LEI 4.320");
    else if (legislacao == Legislacao::Quadro11)
        SALVA_WEB(dm, "LOA_ANX11", "Quadro 11 - Legislação da Receita", relatorio, "Anexos até Modalidade");
}

} // namespace op_fr
