#include "sicom/settings/sequencial/num_contabil.h"

#include "core/diary_lock.h"
#include "core/dm.h"
#include "core/util/text.h"
#include "platform/base/error.h"
#include "platform/base/progress.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "platform/values/dates.h"

namespace sicom {
namespace {

// Lines updated on each trip to the server. Firebird takes 255 contexts in a statement, and an UPDATE uses two.
constexpr std::size_t kLote = 100;

struct Linha {
    qint64 sequencia;
    qint64 lancamento; // 1, 2, 3 ... within the month.
    qint64 numeroAtual;
};

db::Condition DoMes(int ug, int exercicio, int mes) {
    const Period periodo = Period::Month(exercicio, mes);
    return {"UG = :ug AND DATAE BETWEEN :inicio AND :fim",
            {{"ug", ug}, {"inicio", periodo.first}, {"fim", periodo.last}}};
}

std::vector<Linha> CarregaLinhas(db::Connection& conexao, const db::Condition& doMes) {
    constexpr char kLinhas[] = R"(
        SELECT SEQUENCIA, SEQ_SAGRES,
               DENSE_RANK() OVER (ORDER BY IIF(IE = 0, 1, IE), DATAE, COALESCE(EVENTO, 'NC'), COALESCE(CHAVE, 'NC'))
                   AS LANCAMENTO
        FROM CONDIA_TCE WHERE :doMes
        ORDER BY 3)";
    return conexao.Load(kLinhas, {{"doMes", doMes}}, [](const db::Row& row) {
        return Linha{row.Int64("SEQUENCIA"), row.Int64("LANCAMENTO"), row.Int64("SEQ_SAGRES")};
    });
}

// Takes a key and a number for each line of a batch. A null key changes nothing.
db::Statement PreparaLote(db::Connection& conexao) {
    QStringList parametros;
    QString comandos;
    for (std::size_t i = 0; i < kLote; ++i) {
        parametros.append(QString("S%1 BIGINT = ?, N%1 BIGINT = ?").arg(i));
        comandos += QString("UPDATE CONDIA_TCE SET SEQ_SAGRES = :N%1 WHERE SEQUENCIA = :S%1;\n").arg(i);
    }
    return {conexao, "EXECUTE BLOCK (" + parametros.join(", ") + ") AS BEGIN\n" + comandos + "END"};
}

void Numera(db::Connection& conexao, std::vector<Linha> linhas, qint64 ultimoNumero, Progress& progresso) {
    const qint64 lancamentos = linhas.back().lancamento;
    std::erase_if(linhas, [&](const Linha& linha) { return linha.numeroAtual == ultimoNumero + linha.lancamento; });

    db::Transaction transacao(conexao);
    db::Statement atualiza = PreparaLote(conexao);
    for (std::span<const Linha> restantes(linhas); !restantes.empty();) {
        const auto lote = restantes.first(std::min(kLote, restantes.size()));
        restantes = restantes.subspan(lote.size());
        std::vector<Value> valores;
        for (const Linha& linha : lote)
            valores.insert(valores.end(), {linha.sequencia, ultimoNumero + linha.lancamento});
        valores.resize(2 * kLote);
        atualiza.Execute(valores);

        const qint64 feitos = lote.back().lancamento;
        progresso.Begin(QString("Atualizando registro %1 de %2").arg(feitos).arg(lancamentos), lancamentos, feitos);
    }
    transacao.Commit();
}

} // namespace

std::optional<QString> TDmNumContabil::ValidaTravas(int ug, int mes) const {
    // The suite's locks are compared by month alone.
    const QDate trava = RetornaTravaContabil(ug);
    if (!trava.isValid())
        return "Diário/Razão não lançado para a entidade selecionada.";
    // A month posted in which the entity has no line would have nothing numbered, and be told numbered.
    if (trava.month() < mes || !dm_.Conexao().Exists("SELECT 1 FROM CONDIA_TCE WHERE :doMes ROWS 1",
                                                     {{"doMes", DoMes(ug, dm_.Exercicio(), mes)}}))
        return "Não existe lançamento no Diário/Razão para o mês selecionado.";
    if (const QDate travaDiario = RetornaTravaDiario(ug); travaDiario.month() >= mes)
        return "Não é possível executar a rotina de acerto sequencial contábil para o mês selecionado pois o Diário já "
               "está travado até " +
               FormatDate(travaDiario);
    return std::nullopt;
}

void TDmNumContabil::AcertaSequenciaContabil(int ug, int mes, Progress& progresso) {
    db::Connection& conexao = dm_.Conexao();
    std::vector<Linha> linhas = CarregaLinhas(conexao, DoMes(ug, dm_.Exercicio(), mes));
    if (linhas.empty())
        return;
    if (conexao.Scalar("SELECT TIPO_TCE FROM TABEMPRESA WHERE EMPRESA = :ug", {{"ug", ug}}).IsNull())
        throw Error("Os lançamentos não foram numerados: o tipo da entidade no TCE não foi informado.\n"
                    "Clique no botão Configurações e informe.");

    const qint64 ultimoNumero = mes == 1 ? 0
                                         : conexao
                                               .Scalar("SELECT MAX(SEQ_SAGRES) FROM CONDIA_TCE WHERE :doMes",
                                                       {{"doMes", DoMes(ug, dm_.Exercicio(), mes - 1)}})
                                               .Int64();
    Numera(conexao, std::move(linhas), ultimoNumero, progresso);
}

QDate TDmNumContabil::RetornaTravaContabil(int ug) const {
    return dm_.Conexao().Scalar("SELECT TRAVA FROM TABEMPRESA WHERE EMPRESA = :ug", {{"ug", ug}}).Date();
}

QDate TDmNumContabil::RetornaTravaDiario(int ug) const {
    return RetornaTravaDiarioEntidade(dm_.Conexao(), ug);
}

QStringList TDmNumContabil::RetornaEntidadesCombo() const {
    QStringList entidades;
    for (const db::Row& row : dm_.Conexao().Query(
             "SELECT EMPRESA, NOME FROM TABEMPRESA WHERE COALESCE(INCORPORADO, 'N') <> 'S' ORDER BY NOME"))
        entidades.append(StrZero(row.Int("EMPRESA"), 4) + '-' + row.Text("NOME").toUpper());
    return entidades;
}

} // namespace sicom
