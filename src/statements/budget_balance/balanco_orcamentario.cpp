#include "statements/budget_balance/balanco_orcamentario.h"

#include "core/configuration.h"
#include "core/errors.h"
#include "platform/files/delivery.h"
#include "platform/files/file_io.h"
#include "platform/table/data_packet.h"
#include "statements/budget_balance/quadro_despesa.h"
#include "statements/budget_balance/quadro_receita.h"
#include "statements/frame/impressao.h"

#include <QFileInfo>

namespace statements {
namespace {

struct TabelaDoBalanco {
    const char* nome;
    const char* arquivo;
    const Table& linhas;
};

std::array<TabelaDoBalanco, 6> Tabelas(const BalancoOrcamentario& balanco) {
    return {{
        {"Receitas", "RREO_ANX1_RECEITA.XML", balanco.receitas},
        {"Despesas", "RREO_ANX1_DESPESA.XML", balanco.despesas},
        {"NaoProcessados", "TPCASP_RESTOS_APAGAR.XML", balanco.restos.naoProcessados},
        {"Processados", "TPCASP_RESTOS_APAGARi.XML", balanco.restos.processados},
        {"ReceitasIntra", "RREO_ANX1_RECEITAi.XML", balanco.receitasIntra},
        {"DespesasIntra", "RREO_ANX1_DESPESAi.XML", balanco.despesasIntra},
    }};
}

} // namespace

BalancoOrcamentario TdmPCASPBalOrc::Apura() const {
    if (!parametros_.data.isValid())
        throw Error("A data final do período não é válida.");
    const Contexto contexto = MontaContexto(ambiente_, parametros_, AvisosDeGrupo::DoBalancoOrcamentario);
    const ExecucaoOrcamentaria execucao = LeExecucaoOrcamentaria(contexto);
    return {
        .receitas = TRREO_ANX1_RECEITA::GeraQuadro(contexto, execucao, TipoQuadro::Principal),
        .despesas = TRREO_ANX1_DESPESA::GeraQuadro(contexto, execucao, TipoQuadro::Principal),
        .restos = TPCASP_RESTOS_APAGAR::GeraQuadro(contexto, opcoes_.inscricao),
        .receitasIntra = TRREO_ANX1_RECEITA::GeraQuadro(contexto, execucao, TipoQuadro::Intra),
        .despesasIntra = TRREO_ANX1_DESPESA::GeraQuadro(contexto, execucao, TipoQuadro::Intra),
    };
}

std::optional<BalancoOrcamentario> TdmPCASPBalOrc::Carregar() const {
    try {
        BalancoOrcamentario balanco = Apura();
        // The annexes that read these tables back take them as one: all of this run, or all of the earlier one.
        const auto tabelas = Tabelas(balanco);
        const QFileInfo primeira(ambiente_.dm.Config().Arquivo(Pasta::Documentos, tabelas.front().arquivo));
        Deliver(primeira.path(), [&](const Delivery& entrega) {
            for (const TabelaDoBalanco& tabela : tabelas) {
                const QFileInfo arquivo(ambiente_.dm.Config().Arquivo(Pasta::Documentos, tabela.arquivo));
                WriteFileSafely(entrega.Path(arquivo.fileName()), WriteDataPacket(tabela.linhas));
            }
        });
        return balanco;
    } catch (const Error& erro) {
        ambiente_.dm.Mensagem("O seguinte erro ocorreu. Erro: " + TraduzErro(erro).texto, MessageKind::Warning);
        return std::nullopt;
    }
}

void TdmPCASPBalOrc::Imprimir(const BalancoOrcamentario& balanco) const {
    Relatorio relatorio = RelatorioDoDemonstrativo(ambiente_, parametros_, Demonstrativo::BalancoOrcamentario,
                                                   ":/src/statements/budget_balance/balanco_orcamentario.layout");
    for (const TabelaDoBalanco& tabela : Tabelas(balanco))
        relatorio.Add(tabela.nome, ComDestaque(tabela.linhas));

    const bool desde2019 = ambiente_.exercicio >= 2019;
    const QString dia = balanco.restos.fechaEmJunho ? "EM 30 DE\nJUNHO DO\n" : "EM 31 DE\nDEZEMBRO DO\n";
    relatorio.Set({
        {"Tipo", parametros_.descTipoBalanco},
        {"Inscricao", dia + (opcoes_.inscricao == Inscricao::DoExercicio ? "EXERCÍCIO" : "EXERCÍCIO ANT")},
        {"Meses", QString("Jan a %1 %2").arg(parametros_.mes.left(3)).arg(ambiente_.exercicio).toUpper()},
        {"Desde2019", desde2019},
        {"TituloProcessados",
         desde2019 ? "RESTOS A PAGAR PROCESSADOS" : "RESTOS A PAGAR PROCESSADOS E\nNÃO PROCESSADOS LIQUIDADOS"},
        {"MostraIntra", opcoes_.imprimeIntra},
    });
    ImprimirRelatorioPadrao(ambiente_.dm, relatorio);
}

} // namespace statements
