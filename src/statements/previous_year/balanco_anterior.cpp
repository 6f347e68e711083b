#include "statements/previous_year/balanco_anterior.h"

#include "core/errors.h"
#include "core/util/text.h"
#include "platform/base/error.h"
#include "platform/db/database_error.h"
#include "platform/db/transaction.h"
#include "platform/table/load_table.h"
#include "platform/table/save_changes.h"
#include "statements/cash_flow/quadro_fluxo.h"
#include "statements/financial_balance/balanco_por_fonte.h"
#include "statements/net_assets/variacoes_patrimoniais.h"
#include "statements/previous_year/anexo13.h"
#include "statements/previous_year/calculos_diretos.h"
#include "statements/previous_year/outros_anexos.h"

namespace statements {
namespace {

constexpr int kPrimeiroExercicioDoPCASP = 2013;
const SaveTarget kDestino{"BALANCOANTERIOR", {"BALANCO", "EXERCICIO", "EMPRESA", "CONTABIL"}};

std::vector<int> Empresas(db::Connection& conexao, int de, int ate) {
    return conexao.Load("SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA BETWEEN :de AND :ate ORDER BY EMPRESA",
                        {{"de", de}, {"ate", ate}}, [](const db::Row& row) { return row.Int("EMPRESA"); });
}

// The kinds that the store fills; another writes nothing, and needs no closed year.
bool EhUmDosQuatro(const QString& balanco) {
    return balanco == kAnexo13 || balanco == kAnexo13B || balanco == kAnexo15 || balanco == kAnexo18;
}

} // namespace

void TDmBalancoAnterior::CalcularDados(const Pedido& pedido) {
    CalcularDados(pedido, false);
}

void TDmBalancoAnterior::CalcularDados(const Pedido& pedido, bool excluiAntes) {
    Calcula(pedido, excluiAntes, nullptr);
}

void TDmBalancoAnterior::ConfereSemAnoFechado(const QString& balanco, int exercicioAnterior,
                                              const Entidades& entidades) {
    const std::vector<int> semAnoFechado = EmpresasSemAnoFechado(dm_.Conexao(), balanco, exercicioAnterior, entidades);
    if (semAnoFechado.empty())
        return;
    std::unique_ptr<db::Connection> fechado =
        AbreFechado(exercicioAnterior, "Os valores do exercício anterior, gravados sem ele, estão zerados.");
    if (!fechado)
        return;
    if (dm_.PerguntaOuCancela(
            {.text = QString("Os valores do exercício anterior foram gravados zerados, pois o banco de dados do "
                             "exercício %1 não foi encontrado. Agora ele foi encontrado.\n\n"
                             "Deseja apurar novamente o fechamento do exercício anterior ?")
                         .arg(exercicioAnterior)})) {
        Calcula({.balanco = balanco,
                 .empresaDe = semAnoFechado.front(),
                 .empresaAte = semAnoFechado.back(),
                 .exercicioAnterior = exercicioAnterior},
                false, &semAnoFechado, std::move(fechado));
        return;
    }
    ++avisos_;
    dm_.Mensagem(QString("Os valores do exercício anterior foram gravados sem o banco de dados do exercício %1 e "
                         "estão zerados.")
                     .arg(exercicioAnterior),
                 MessageKind::Warning);
}

// `somente`, when given, leaves out the other entities of the range.
void TDmBalancoAnterior::Calcula(const Pedido& pedido, bool excluiAntes, const std::vector<int>* somente,
                                 std::unique_ptr<db::Connection> fechado) {
    progress_.Begin("Apurando Informações...");
    db::Connection& conexao = dm_.Conexao();
    std::vector<int> empresas = Empresas(conexao, pedido.empresaDe, pedido.empresaAte);
    if (somente)
        std::erase_if(empresas, [&](int empresa) { return !std::ranges::binary_search(*somente, empresa); });
    LinhasGuardadas linhas(pedido.balanco, pedido.exercicioAnterior);
    if (!excluiAntes)
        linhas.Carrega(conexao, pedido.empresaDe, pedido.empresaAte);
    AnunciaAgrupamentoFonte(dm_);

    const Ambiente atual{dm_, progress_, nullptr, conexao, pedido.exercicioAnterior + 1, razao};
    if (EhUmDosQuatro(pedido.balanco)) {
        if (!fechado)
            fechado = AbreFechado(pedido.exercicioAnterior, "Os valores do exercício anterior ficam zerados.");
        linhas.AnotaSemAnoFechado(empresas, !fechado);
    } else {
        fechado.reset();
    }
    if (pedido.balanco == kAnexo13) {
        {
            const LivrosDoAno doAtual(atual, ContasDaDefinicao(pedido.exercicioAnterior));
            DefinirAnexo13(doAtual, pedido.exercicioAnterior, empresas, linhas);
        }
        progress_.ThrowIfCancelled();
        // What is lent serves only when it is the same database.
        const bool emprestado = conexaoDoFechado && fechado &&
                                conexaoDoFechado->GetSettings().Location() == fechado->GetSettings().Location();
        if (db::Connection* livros = emprestado ? conexaoDoFechado : fechado.get()) {
            const LivrosDoAno anterior(
                {dm_, progress_, nullptr, *livros, pedido.exercicioAnterior, emprestado ? razaoDoFechado : nullptr},
                ContasDosValores());
            CalcularAnexo13(anterior, empresas, linhas);
        }
    } else if (pedido.balanco == kAnexo13B) {
        DefinirAnexo13B(atual, MontaAgrupamentoFonte(atual), empresas, linhas);
        CopiaDosDemonstrativos(fechado.get(), pedido, empresas,
                               [&](const Ambiente& ambiente, const Parametros& p, int empresa) {
                                   AtualizaAnexo13B(TdmPCASPBalFinanceiro13B(ambiente, p).Carregar(), empresa, linhas);
                               });
    } else if (pedido.balanco == kAnexo15) {
        DefinirAnexo15(conexao, empresas, linhas);
        CopiaDosDemonstrativos(fechado.get(), pedido, empresas,
                               [&](const Ambiente& ambiente, const Parametros& p, int empresa) {
                                   const VariacoesPatrimoniais variacoes = TdmPCASPVarPatr(ambiente, p).Carregar();
                                   AtualizaAnexo15(variacoes.aumentativas, QuadroDoAnexo15::VPA, empresa, linhas);
                                   AtualizaAnexo15(variacoes.diminutivas, QuadroDoAnexo15::VPD, empresa, linhas);
                                   AtualizaAnexo15(variacoes.qualitativas, QuadroDoAnexo15::VPQ, empresa, linhas);
                               });
    } else if (pedido.balanco == kAnexo18) {
        DefinirAnexo18(conexao, empresas, linhas);
        CopiaDosDemonstrativos(
            fechado.get(), pedido, empresas, [&](const Ambiente& ambiente, const Parametros& p, int empresa) {
                const Contexto contexto = MontaContexto(ambiente, p);
                AtualizaAnexo18(TPCASP_FLUXO_CAIXA::GeraQuadro(contexto, retiraAplicacaoRPPS), empresa, linhas);
            });
    }
    progress_.ThrowIfCancelled();
    linhas.Grava(conexao, excluiAntes, pedido.empresaDe, pedido.empresaAte);
}

// Each entity's statement over the closed year, whose books it reads in a transaction that is then undone: the cash
// flow completes the classification of some payments before it sums them. A failure is told and the next entity goes
// on.
void TDmBalancoAnterior::CopiaDosDemonstrativos(db::Connection* fechado, const Pedido& pedido,
                                                const std::vector<int>& empresas, const Copia& copia) {
    if (!fechado)
        return;
    const Ambiente ambiente{dm_, progress_, nullptr, *fechado, pedido.exercicioAnterior};
    for (const int empresa : empresas) {
        progress_.ThrowIfCancelled();
        const Parametros parametros{.mes = "Dezembro",
                                    .data = QDate(pedido.exercicioAnterior, 12, 31),
                                    .tipoBalanco = TipoBalanco::Isolado,
                                    .empresa = QString::number(empresa),
                                    .descTipoBalanco = descTipoBalanco,
                                    .excluiIntra = excluiIntra};
        try {
            const db::Transaction desfeita(*fechado);
            copia(ambiente, parametros, empresa);
        } catch (const Cancelled&) {
            throw;
        } catch (const std::exception& erro) {
            dm_.Mensagem("O seguinte erro Ocorreu : " + TraduzErro(erro).texto, MessageKind::Information);
        }
    }
}

// The store finds the closed year where the open year's location names it, so a root folder named after the year
// moves with it. When the closed year was never kept there, or does not open, the rows stay at zero: the user is told
// where it was looked for, since a statement would otherwise print a previous year of zeros as if it were one.
std::unique_ptr<db::Connection> TDmBalancoAnterior::AbreFechado(int exercicio, const QString& consequencia) {
    const QString local = dm_.LocalPelaBaseAtual(exercicio);
    QString motivo;
    QString erro;
    try {
        if (std::unique_ptr<db::Connection> fechado = dm_.AbreConexaoPelaBaseAtual(exercicio))
            return fechado;
        motivo = QString("não foi encontrado em %1").arg(local);
    } catch (const db::DatabaseError& falha) {
        motivo = QString("em %1 não pôde ser aberto").arg(local);
        erro = "\n\n" + TraduzErro(falha).texto;
    }
    ++avisos_;
    dm_.Mensagem(QString("O banco de dados do exercício %1 %2.\n%3%4").arg(exercicio).arg(motivo, consequencia, erro),
                 MessageKind::Warning);
    return nullptr;
}

void TDmBalancoAnterior::CalcularAnexo13B(const Pedido& pedido) {
    CalculaDireto(pedido, kAnexo13B,
                  [this](const Ambiente& anterior, const std::vector<int>& empresas, LinhasGuardadas& linhas) {
                      statements::CalcularAnexo13B(anterior, MontaAgrupamentoFonte(anterior), empresas, linhas);
                  });
}

void TDmBalancoAnterior::CalcularAnexo15(const Pedido& pedido) {
    CalculaDireto(pedido, kAnexo15, statements::CalcularAnexo15);
}

void TDmBalancoAnterior::CalcularAnexo18(const Pedido& pedido) {
    CalculaDireto(pedido, kAnexo18, statements::CalcularAnexo18);
}

void TDmBalancoAnterior::CalculaDireto(const Pedido& pedido, const QString& balanco, const Calculo& calculo) {
    progress_.Begin("Apurando Informações...");
    const std::unique_ptr<db::Connection> fechado = dm_.AbreConexaoPelaBaseAtual(pedido.exercicioAnterior);
    if (!fechado)
        throw Error(QString("O banco de dados do exercício %1 não foi encontrado.").arg(pedido.exercicioAnterior));
    db::Connection& conexao = dm_.Conexao();
    LinhasGuardadas linhas(balanco, pedido.exercicioAnterior);
    linhas.Carrega(conexao, pedido.empresaDe, pedido.empresaAte);
    const std::vector<int> empresas = Empresas(conexao, pedido.empresaDe, pedido.empresaAte);
    calculo({dm_, progress_, nullptr, *fechado, pedido.exercicioAnterior}, empresas, linhas);
    linhas.AnotaSemAnoFechado(empresas, false);
    linhas.Grava(conexao, false, pedido.empresaDe, pedido.empresaAte);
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

const TrackedTable& TDmBalancoAnterior::AbreCdsBal(const QString& balanco, const QString& entidade) {
    const db::Sql consulta(R"(
        SELECT BALANCO, EMPRESA, EXERCICIO, CONTABIL, DESCRICAOCONTABIL, VALOR, TOTALIZADOR, N1, N2, N3, NOME1, NOME2,
               NOME3
        FROM BALANCOANTERIOR
        WHERE BALANCO = CAST(:balanco AS CHAR(15)) AND EMPRESA = :empresa AND EXERCICIO = :exercicio
        ORDER BY 1, 2, 3, 4)",
                           {{"balanco", balanco.left(8)},
                            {"empresa", entidade.left(4).trimmed().toInt()},
                            {"exercicio", dm_.Exercicio() - 1}});
    cdsBal_ = TrackedTable(LoadTable(dm_.Conexao().Query(consulta)));
    return cdsBal_;
}

bool TDmBalancoAnterior::Edita(int linha, const NamedValues& valores) {
    if (cdsBal_.Rows()[linha].Text("TOTALIZADOR") == u"S") {
        dm_.Mensagem("Atenção! Esta linha será calculada automaticamente !\nEdição não permitida !",
                     MessageKind::Information);
        return false;
    }
    cdsBal_.Set(linha, valores);
    // What is typed by hand is no longer the zeros of a closed year not found.
    const auto& editada = cdsBal_.Rows()[linha];
    db::Transaction transacao(dm_.Conexao());
    SaveChanges(dm_.Conexao(), kDestino, cdsBal_);
    RetiraMarcaSemAnoFechado(dm_.Conexao(), editada.Text("BALANCO"), editada.Int("EXERCICIO"), editada.Int("EMPRESA"));
    transacao.Commit();
    return true;
}

void TDmBalancoAnterior::BtnGravar(const QString& entidade, const QString& balanco) {
    if (EmBranco(entidade) || EmBranco(balanco) || !cdsBal_.HasChanges())
        return;
    try {
        SaveChanges(dm_.Conexao(), kDestino, cdsBal_);
    } catch (const std::exception&) {
        dm_.Mensagem("Erro ao Gravar o Registro!", MessageKind::Information);
        return;
    }
    dm_.Mensagem("Salvo com sucesso!", MessageKind::Information);
}

} // namespace statements
