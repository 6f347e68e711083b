#include "statements/cash_flow/fluxo_caixa.h"

#include "core/configuration.h"
#include "core/document_store.h"
#include "core/util/months.h"
#include "platform/base/error.h"
#include "statements/cash_flow/catalogo_fluxo.h"
#include "statements/cash_flow/quadro_fluxo.h"
#include "statements/frame/impressao.h"
#include "statements/notes/nota_sigla.h"

namespace statements {
namespace {

// Of any entity, whichever the statement is for.
constexpr auto kPrimeiraOrdemSemRateio = R"(
    SELECT FIRST 1 O.ORDPGSEQ, O.EMPRESA
    FROM ORDPAG O
    LEFT JOIN RATEIO_PAGAMENTO R ON R.ORDPG = O.ORDPG
    WHERE R.ID IS NULL AND O.COMP = 'S' AND O.DTPAG BETWEEN :inicio AND :fim
    ORDER BY O.ORDPG)";

// Either button stops the statement; only closing the question goes on without the missing payments.
bool PagamentosConferidos(const Contexto& contexto) {
    const auto ordens = contexto.livros.Load(
        kPrimeiraOrdemSemRateio, {{"inicio", contexto.periodo.first}, {"fim", contexto.periodo.last}},
        [](const db::Row& row) { return row.Text("ORDPGSEQ") + " ENTIDADE:" + row.Text("EMPRESA"); });
    if (ordens.empty())
        return true;

    const std::optional<bool> vaiEfetuar =
        contexto.dm.Pergunta({.text = "Foram encontrados alguns pagamentos sem especificação do empenho!\n"
                                      "Entre no módulo contas, no menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - "
                                      "\"6-Efetuar Rateio dos cheques p/ empenhos\"!",
                              .title = "DIARIO TCE",
                              .information = true,
                              .buttonWidth = 80},
                             "&Vou efetuar!", "&Já efetuei!");
    if (vaiEfetuar == false) {
        contexto.dm.Mensagem(
            "Se o Rateio já foi efetuado. Então verifique um possível problema com a ORDEM DE PAGAMENTO N." +
                ordens.front() + '!',
            MessageKind::Warning, "Atenção");
    }
    return !vaiEfetuar.has_value();
}

void IdentificaLinhas(Table& quadro) {
    quadro.AddField({"NOME1", FieldType::Text, 200});
    quadro.AddField({"N1", FieldType::Text, 20});
    for (Row& linha : quadro) {
        linha.Set("NOME1", linha.Text("NOME"));
        linha.Set("N1", QString("%1P%2S%3O%4C")
                            .arg(linha.Text("PAG"), linha.Text("SUBPAG"), linha.Text("ORDEM"), linha.Text("CODIGO")));
    }
}

// The lines whose order lies in one of these ranges, both ends included.
Table Linhas(const Table& quadro, std::initializer_list<std::pair<int, int>> faixas) {
    return quadro.Where([&](const Row& linha) {
        const int ordem = linha.Int("ORDEM");
        return std::ranges::any_of(faixas,
                                   [ordem](auto faixa) { return faixa.first <= ordem && ordem <= faixa.second; });
    });
}

// Its column "Nota" shows both the supplementary table and the marker.
Table QuadroPrincipal(const Table& quadro, bool comReceitas) {
    Table linhas = quadro.Where([comReceitas](const Row& linha) {
        return linha.Text("Principal") == u"S" || (comReceitas && linha.Int("ORDEM") <= 36);
    });
    for (Row& linha : linhas)
        linha.Set("Nota", (linha.Text("Nota") + ' ' + linha.Text("SIGLA")).trimmed());
    return ComDestaque(std::move(linhas));
}

// "MARçO A MAIO": only the letters a to z go to upper case.
QString NomeDosMeses(int de, int ate) {
    const auto nome = [](int mes) { return mes == 3 ? QString("MARçO") : NomeMes(mes).toUpper(); };
    return nome(de) + " A " + nome(ate);
}

} // namespace

std::optional<FluxoDeCaixa> TdmPCASPFluxoCaixa::Carregar() const {
    Contexto contexto = MontaContexto(ambiente_, parametros_);
    if (PorMeses())
        contexto.periodo = Period::Months(contexto.exercicio, opcoes_.mesDe, opcoes_.mesAte);
    else if (!parametros_.data.isValid())
        throw Error("A data final do período não é válida.");
    if (!PagamentosConferidos(contexto))
        return std::nullopt;

    Table quadro = TPCASP_FLUXO_CAIXA::GeraQuadro(contexto, opcoes_.retiraAplicacaoRPPS);
    SAVE_XML_DB(contexto.dm.Conexao(), quadro, contexto.dm.Config().Arquivo(Pasta::Documentos, "BG_ANEXO_14.XML"));
    IdentificaLinhas(quadro);

    FluxoDeCaixa fluxo{quadro,
                       {Linhas(quadro, {{21, 36}}), Linhas(quadro, {{40, 61}, {180, 191}}), Linhas(quadro, {{81, 169}}),
                        Linhas(quadro, {{171, 173}})}};
    PreencheSiglas(ambiente_, parametros_, Demonstrativo::FluxoDeCaixa,
                   {{"cdsFLUXO_CAIXA", fluxo.quadro},
                    {"Cds_1FC", fluxo.complementares[0]},
                    {"Cds_2FC", fluxo.complementares[1]},
                    {"Cds_3FC", fluxo.complementares[2]},
                    {"Cds_4FC", fluxo.complementares[3]}});
    return fluxo;
}

Relatorio TdmPCASPFluxoCaixa::MontaRelatorio(const FluxoDeCaixa& fluxo, const QString& layout) const {
    Relatorio relatorio = RelatorioDoDemonstrativo(ambiente_, parametros_, Demonstrativo::FluxoDeCaixa,
                                                   ":/src/statements/cash_flow/" + layout);
    const bool desde2019 = A_partir_2019(ambiente_.exercicio);
    relatorio.Add("Linhas", QuadroPrincipal(fluxo.quadro, desde2019));
    relatorio.Add("Receitas", fluxo.complementares[0]);
    relatorio.Add("Transferencias", fluxo.complementares[1]);
    relatorio.Add("Funcoes", fluxo.complementares[2]);
    relatorio.Add("Juros", fluxo.complementares[3]);

    const bool anoInteiro = !PorMeses() || (opcoes_.mesDe == 1 && opcoes_.mesAte == 12);
    relatorio.Set({{"MostraReceitas", !desde2019},
                   {"QuadroTransferencias", desde2019 ? "A" : "2FC"},
                   {"QuadroFuncoes", desde2019 ? "B" : "3FC"},
                   {"QuadroJuros", desde2019 ? "C" : "4FC"},
                   {"ColunaAtual", anoInteiro ? "EXERCÍCIO\nATUAL" : "PERÍODO\nINFORMADO"},
                   {"MostraAnterior", anoInteiro}});
    if (PorMeses())
        relatorio.Set("Periodo", NomeDosMeses(opcoes_.mesDe, opcoes_.mesAte));
    return relatorio;
}

// From 2020 the note is a report of its own.
void TdmPCASPFluxoCaixa::ImprimeEmFolhasSeparadas(const FluxoDeCaixa& fluxo) const {
    TDM& dm = ambiente_.dm;
    const bool temNota =
        LeNota(dm.Conexao(), ChaveDaNota(Demonstrativo::FluxoDeCaixa, ambiente_.exercicio, parametros_)).has_value();
    const bool notaAParte = ambiente_.exercicio >= 2020;

    Relatorio quadros = MontaRelatorio(fluxo, "folhas_separadas.layout");
    quadros.Set("MostraNota", temNota && !notaAParte);
    ImprimirRelatorioPadrao(dm, quadros);
    if (temNota && notaAParte) {
        Relatorio nota = MontaRelatorio(fluxo, "nota_explicativa.layout");
        CarregarLayoutPadrao(dm, "NFExplicativa", nota);
        ImprimirRelatorioPadrao(dm, nota);
    }
}

void TdmPCASPFluxoCaixa::Imprimir(const FluxoDeCaixa& fluxo) const {
    TDM& dm = ambiente_.dm;
    if (dm.EstadoEh("RR") && dm.Pergunta({"Imprimir quadros em folhas separadas?", "Atencao", false}))
        return ImprimeEmFolhasSeparadas(fluxo);

    Relatorio relatorio = MontaRelatorio(fluxo, "fluxo_caixa.layout");
    CarregarLayoutPadrao(dm, "dmPCASPFluxoCaixa", relatorio);
    ImprimirRelatorioPadrao(dm, relatorio);
}

} // namespace statements
