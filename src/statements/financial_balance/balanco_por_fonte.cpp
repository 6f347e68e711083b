#include "statements/financial_balance/balanco_por_fonte.h"

#include "core/util/text.h"
#include "statements/frame/impressao.h"
#include "statements/ledger/exercicio_anterior.h"
#include "statements/notes/nota_sigla.h"
#include "statements/sources/receita_por_fonte.h"

namespace statements {
namespace {

struct LinhaDaFonte {
    QString nome1;
    QString nome2;
    Valores receita = {};
    Valores deducao = {};
};

// "0100" and "100" are one source. A code without digits stays as it is.
QString SemZerosAEsquerda(const QString& codigo) {
    const QString digitos = SoNumeros(codigo);
    return digitos.isEmpty() ? codigo : QString::number(digitos.toLongLong());
}

class LinhasPorFonte {
public:
    // The names are those with which the line was first asked for.
    LinhaDaFonte& operator[](const NiveisDaFonte& niveis) {
        const auto& [n1, n2] = niveis;
        return linhas_
            .try_emplace({SemZerosAEsquerda(n1.codigo), SemZerosAEsquerda(n2.codigo)}, LinhaDaFonte{n1.nome, n2.nome})
            .first->second;
    }

    Table Tabela() const {
        Table tabela({{"GRUPO", FieldType::Integer},
                      {"N1", FieldType::Text, 13},
                      {"NOME1", FieldType::Text, 180},
                      {"N2", FieldType::Text, 13},
                      {"NOME2", FieldType::Text, 180},
                      {"SIGLA", FieldType::Text, 4},
                      {"VAREC", FieldType::Money},
                      {"VAREC_ANT", FieldType::Money},
                      {"DEDUCAO", FieldType::Money},
                      {"DEDUCAO_ANT", FieldType::Money},
                      {"SALDO", FieldType::Money},
                      {"SALDO_ANT", FieldType::Money}});
        for (const auto& [codigos, linha] : linhas_) {
            const auto& [nome1, nome2, receita, deducao] = linha;
            if (receita.Zerados() && deducao.Zerados())
                continue;
            tabela.AppendValues({1, codigos.first, nome1, codigos.second, nome2, "", receita.exercicio,
                                 receita.anterior, deducao.exercicio, deducao.anterior,
                                 receita.exercicio - deducao.exercicio, receita.anterior - deducao.anterior});
        }
        return tabela;
    }

private:
    std::map<std::pair<QString, QString>, LinhaDaFonte> linhas_;
};

} // namespace

Table TdmPCASPBalFinanceiro13B::Carregar() const {
    const Contexto contexto = MontaContexto(ambiente_, parametros_);
    const AgrupamentoFonte agrupamento = MontaAgrupamentoFonte(contexto);

    LinhasPorFonte fontes;
    for (const ReceitaDaFonte& receita : LeReceitaPorFonte(contexto, FonteDaDeducao::DaReceitaDeduzida)) {
        if (receita.categoria.NotLike({"9"}))
            fontes[agrupamento.NiveisDe(receita.fonte)].receita.exercicio += receita.valor;
        else if (receita.categoria.Like({"9"}))
            fontes[agrupamento.NiveisDe(receita.fonte)].deducao.exercicio -= receita.valor;
    }
    for (const ValorGuardado& guardado : LeExercicioAnterior(contexto, kAnexo13B)) {
        const NiveisDaFonte niveis{{guardado.n1, guardado.nome1}, {guardado.n2, guardado.nome2}};
        if (guardado.contabil.Like({"A_%"}))
            fontes[niveis].receita.anterior += guardado.valor;
        else if (guardado.contabil.Like({"B_%"}))
            fontes[niveis].deducao.anterior += guardado.valor;
    }

    Table linhas = fontes.Tabela();
    PreencheSiglas(ambiente_, parametros_, Demonstrativo::BalancoFinanceiroPorFonte, {{"CDSATIVO", linhas}});
    return linhas;
}

void TdmPCASPBalFinanceiro13B::Imprimir(const Table& linhas) const {
    Relatorio relatorio = RelatorioDoDemonstrativo(ambiente_, parametros_, Demonstrativo::BalancoFinanceiroPorFonte,
                                                   ":/src/statements/financial_balance/balanco_por_fonte.layout");
    relatorio.Add("Linhas", linhas);
    relatorio.Set({{"Tipo", parametros_.descTipoBalanco}, {"MostraCodigo", !ambiente_.dm.EstadoEh("BA")}});
    CarregarLayoutPadrao(ambiente_.dm, "dmPCASPBalFinanceiro13B", relatorio);
    ImprimirRelatorioPadrao(ambiente_.dm, relatorio);
}

} // namespace statements
