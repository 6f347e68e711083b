#include "statements/previous_year/balanco_anterior.h"

#include "core/util/text.h"
#include "platform/base/error.h"
#include "statements/previous_year/anexo13.h"
#include "statements/sources/agrupamento_fonte.h"

namespace statements {
namespace {

constexpr int kPrimeiroExercicioDoPCASP = 2013;

std::vector<int> Empresas(db::Connection& conexao, int de, int ate) {
    return conexao.Load("SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA BETWEEN :de AND :ate ORDER BY EMPRESA",
                        {{"de", de}, {"ate", ate}}, [](const db::Row& row) { return row.Int("EMPRESA"); });
}

} // namespace

void TDmBalancoAnterior::CalcularDados(const Pedido& pedido) {
    CalcularDados(pedido, false);
}

void TDmBalancoAnterior::CalcularDados(const Pedido& pedido, bool excluiAntes) {
    progress_.Begin("Apurando Informações...");
    if (pedido.balanco != kAnexo13)
        throw Error("A apuração do exercício anterior de \"" + pedido.balanco + "\" não está disponível.");

    db::Connection& conexao = dm_.Conexao();
    const std::vector<int> empresas = Empresas(conexao, pedido.empresaDe, pedido.empresaAte);
    LinhasGuardadas linhas(pedido.balanco, pedido.exercicioAnterior);
    if (!excluiAntes)
        linhas.Carrega(conexao, pedido.empresaDe, pedido.empresaAte);
    AnunciaAgrupamentoFonte(dm_);

    const int exercicioAtual = pedido.exercicioAnterior + 1;
    {
        const LivrosDoAno atual({dm_, progress_, nullptr, conexao, exercicioAtual},
                                ContasDaDefinicao(pedido.exercicioAnterior));
        DefinirAnexo13(atual, pedido.exercicioAnterior, empresas, linhas);
    }
    progress_.ThrowIfCancelled();
    if (const std::unique_ptr<db::Connection> fechado = dm_.AbreConexaoAnoAnterior(pedido.exercicioAnterior)) {
        const LivrosDoAno anterior({dm_, progress_, nullptr, *fechado, pedido.exercicioAnterior}, ContasDosValores());
        CalcularAnexo13(anterior, empresas, linhas);
    }
    progress_.ThrowIfCancelled();
    linhas.Grava(conexao, excluiAntes, pedido.empresaDe, pedido.empresaAte);
}

void TDmBalancoAnterior::BtnCalcular(const QString& entidade, const QString& balanco, bool excluirDados, bool todas) {
    if (EmBranco(balanco) || (EmBranco(entidade) && !todas))
        return;
    const int anterior = dm_.Exercicio() - 1;
    if (anterior < kPrimeiroExercicioDoPCASP) {
        dm_.Mensagem("Apuração de Dados, somente é efetuada a partir do Exercício de 2013!", MessageKind::Information);
        return;
    }
    Pedido pedido{.balanco = balanco.left(8), .exercicioAnterior = anterior};
    if (!todas) {
        bool valido = false;
        pedido.empresaDe = pedido.empresaAte = entidade.left(4).trimmed().toInt(&valido);
        if (!valido)
            throw Error("\"" + entidade + "\" não é uma entidade.");
    }
    CalcularDados(pedido, excluirDados);
    dm_.Mensagem("Fim da apuração!", MessageKind::Information);
}

QStringList TDmBalancoAnterior::CarregaAux() {
    QStringList entidades;
    for (const db::Row& row : dm_.Conexao().Query("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA", {}))
        entidades << QString("%1 - %2").arg(row.Int("EMPRESA"), 4, 10, QChar('0')).arg(row.Text("NOME"));
    return entidades;
}

} // namespace statements
