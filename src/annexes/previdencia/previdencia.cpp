#include "annexes/previdencia/previdencia.h"

#include "annexes/previdencia/contas.h"
#include "core/dm.h"
#include "core/util/text.h"
#include "core/version.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"

#include <array>

namespace annexes {
namespace {

struct Tabela {
    Regime regime;
    const char* tabela;
    const char* configuracao;
    const char* elemento; // the employer's contribution, as the commitments classify it
};

const Tabela& TabelaDe(Regime regime) {
    static const std::array<Tabela, 2> kTabelas = {
        {{Regime::Proprio, TabelaDoRegime(Regime::Proprio), "TCEMT_ANX_VII_CONFIG", "3.1.91.13"},
         {Regime::Geral, TabelaDoRegime(Regime::Geral), "TCEMT_ANX_VIII_CONFIG", "3.1.90.13"}}};
    return kTabelas[regime == Regime::Proprio ? 0 : 1];
}

// The condition that puts a commitment in each group of insured, in the groups' order, which is the order of the
// fill. The conditions read the commitment's FUNCAO, FONTE_STN and CFPRO_ANT, and may overlap.
constexpr std::array<const char*, kGruposDeSegurados.size()> kCondicoesDosGrupos = {{
    "M.FUNCAO CONTAINING '12' AND (M.FONTE_STN LIKE '_.001%' OR M.FONTE_STN LIKE '_.111%' OR "
    "M.FONTE_STN LIKE '_.120%' OR M.FONTE_STN LIKE '_.121%' OR M.FONTE_STN LIKE '_.122%' OR "
    "M.FONTE_STN LIKE '_.123%' OR M.FONTE_STN LIKE '_.124%' OR M.FONTE_STN LIKE '_.125%' OR "
    "M.FONTE_STN LIKE '_.130%' OR M.FONTE_STN LIKE '_.140%' OR M.FONTE_STN LIKE '_.150%' OR "
    "M.FONTE_STN LIKE '_.190%')",
    "COALESCE(SUBSTRING(M.CFPRO_ANT FROM 1 FOR 2), M.FUNCAO) = '10'",
    "M.FUNCAO CONTAINING '12' AND (M.FONTE_STN LIKE '_.112%' OR M.FONTE_STN LIKE '_.114%' OR "
    "M.FONTE_STN LIKE '_.116.0060%' OR M.FONTE_STN LIKE '_.117.0060%')",
    // Function-12 expense of a source in neither list stays out of every group, this one too.
    "NOT (COALESCE(SUBSTRING(M.CFPRO_ANT FROM 1 FOR 2), M.FUNCAO) CONTAINING '10') AND "
    "NOT (COALESCE(SUBSTRING(M.CFPRO_ANT FROM 1 FOR 2), M.FUNCAO) CONTAINING '12')",
}};

// The liquidations and the payments of the employer's contributions up to the month's end, as one list of movements.
// The few commitments of the element lead: "+ 0" keeps the engine from walking every liquidation instead.
constexpr auto kMovimentos = R"(
    SELECT DESDIS.EMPRESA, 'L' AS TIPO, L.DATAE AS DIA, L.VADEM AS VALOR,
           DESDIS.FUNCAO, DESDIS.FONTE_STN, DESPES.CFPRO_ANT
    FROM DESPES
    INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA
    INNER JOIN VIEWLIQ L ON L.PKEMP = DESPES.PKEMP + 0
    WHERE COALESCE(DESPES.CATEC_ANT, DESPES.CATEC) CONTAINING :elemento AND :entidade AND L.DATAE <= :fim
    UNION ALL
    SELECT DESDIS.EMPRESA, 'P', S.DTPAG, S.VAPAG, DESDIS.FUNCAO, DESDIS.FONTE_STN, DESPES.CFPRO_ANT
    FROM DESPES
    INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA
    INNER JOIN VIEWLIQ L ON L.PKEMP = DESPES.PKEMP + 0
    INNER JOIN DESSUB S ON S.PKEMP = L.PKEMP + 0 AND S.NUMLIQ = L.NUMSUB
    WHERE COALESCE(DESPES.CATEC_ANT, DESPES.CATEC) CONTAINING :elemento AND :entidade AND S.DTPAG <= :fim)";

// The employees' contributions: the balances of the extra-budget accounts that the user put under each group. The
// configuration's year is not looked at.
constexpr auto kRetencoes = R"(
    SELECT S.EMPRESA, C.TIPO,
           SUM(S.SALDO_INICIAL) AS INICIAL,
           SUM(COALESCE(S.DEBIT, 0) + COALESCE(S.DEBIT_INDEPENDENTE, 0)) AS RECOLHIDO,
           SUM(COALESCE(S.CREDI, 0) + COALESCE(S.CREDI_INDEPENDENTE, 0)) AS RETIDO
    FROM SALDO_EXTRA_DATA(:inicio, :fim) S
    INNER JOIN :configuracao C ON C.FICHA = S.EXTRA AND C.EMPRESA = S.EMPRESA
    WHERE :entidade
    GROUP BY S.EMPRESA, C.TIPO)";

using Valores = std::array<std::optional<Currency>, 8>;

// A row of the annex table, as read and as it is to be written.
struct Linha {
    std::optional<int> codigo; // none until it is stored
    int entidade = 0;
    QString mes;
    QString ano;
    std::array<Valores, 4> fundos;
    bool alterada = false;

    Currency Valor(size_t fundo, int valor) const { return fundos[fundo][valor - 1].value_or(Currency()); }
    void Define(size_t fundo, int valor, Currency quantia) {
        std::optional<Currency>& campo = fundos[fundo][valor - 1];
        if (campo != quantia) {
            campo = quantia;
            alterada = true;
        }
    }
};

// The rows of the given entities, each entity's by year and month.
class Linhas {
public:
    Linhas(db::Connection& conexao, const Tabela& tabela, const db::Condition& entidades) {
        const db::Sql consulta("SELECT * FROM :tabela WHERE :entidades ORDER BY ENTIDADE, ANO, MES, CODIGO",
                               {{"tabela", db::Sql::Name(tabela.tabela)}, {"entidades", entidades}});
        for (const db::Row& row : conexao.Query(consulta)) {
            Linha linha{.codigo = row.Int("CODIGO"),
                        .entidade = row.Int("ENTIDADE"),
                        .mes = row.Text("MES").trimmed(),
                        .ano = row.Text("ANO").trimmed()};
            for (size_t fundo = 0; fundo < kGruposDeSegurados.size(); ++fundo) {
                for (int valor = 1; valor <= 8; ++valor)
                    linha.fundos[fundo][valor - 1] = row.OptionalMoney(ColunaDoValor(fundo, valor).toStdString());
            }
            linhas_[linha.entidade].push_back(std::move(linha));
        }
    }

    // The entity's row of the month, made when there is none.
    Linha& DoMes(int entidade, const QString& mes, const QString& ano) {
        std::vector<Linha>& daEntidade = linhas_[entidade];
        const auto existente =
            std::ranges::find_if(daEntidade, [&](const Linha& linha) { return linha.mes == mes && linha.ano == ano; });
        if (existente != daEntidade.end())
            return *existente;
        Linha nova{.entidade = entidade, .mes = mes, .ano = ano, .alterada = true};
        const auto posicao = std::ranges::find_if(
            daEntidade, [&](const Linha& linha) { return std::pair(ano, mes) < std::pair(linha.ano, linha.mes); });
        return *daEntidade.insert(posicao, std::move(nova));
    }

    std::vector<Linha>& DaEntidade(int entidade) { return linhas_[entidade]; }
    std::map<int, std::vector<Linha>>& Todas() { return linhas_; }

private:
    std::map<int, std::vector<Linha>> linhas_;
};

void Grava(db::Connection& conexao, const Tabela& tabela, Linhas& linhas) {
    QStringList colunas;
    for (size_t fundo = 0; fundo < kGruposDeSegurados.size(); ++fundo) {
        for (int valor = 1; valor <= 8; ++valor)
            colunas << ColunaDoValor(fundo, valor);
    }
    for (auto& [entidade, daEntidade] : linhas.Todas()) {
        for (Linha& linha : daEntidade) {
            if (!linha.alterada)
                continue;
            db::Parameters parametros{{"tabela", db::Sql::Name(tabela.tabela)},
                                      {"entidade", linha.entidade},
                                      {"mes", linha.mes},
                                      {"ano", linha.ano},
                                      {"codigo", linha.codigo.value_or(0)}};
            QStringList atribuicoes;
            QStringList marcas;
            for (size_t fundo = 0; fundo < kGruposDeSegurados.size(); ++fundo) {
                for (int valor = 1; valor <= 8; ++valor) {
                    const QString nome = QString("v%1_%2").arg(fundo).arg(valor);
                    const std::optional<Currency>& quantia = linha.fundos[fundo][valor - 1];
                    parametros.push_back({nome.toUtf8().constData(), quantia ? Value(*quantia) : Value()});
                    atribuicoes << ColunaDoValor(fundo, valor) + " = :" + nome;
                    marcas << ':' + nome;
                }
            }
            if (linha.codigo) {
                conexao.Execute("UPDATE :tabela SET " + atribuicoes.join(", ") +
                                    " WHERE CODIGO = :codigo AND ENTIDADE = :entidade AND MES = :mes AND ANO = :ano",
                                parametros);
            } else {
                // The suite's trigger numbers the row; the program writes 0.
                conexao.Execute("INSERT INTO :tabela (CODIGO, ENTIDADE, MES, ANO, " + colunas.join(", ") +
                                    ") VALUES (:codigo, :entidade, :mes, :ano, " + marcas.join(", ") + ")",
                                parametros);
            }
            linha.alterada = false;
        }
    }
}

struct Datas {
    QDate primeiro;
    QDate ultimo;
    QDate ultimoDoAnterior;
    QString mes; // "03"
    QString ano;
};

Datas DatasDoMes(const QString& mes, int exercicio) {
    const QString digitos = mes.trimmed();
    if (!EhInteiro(digitos) || digitos.toInt() < 1 || digitos.toInt() > 12)
        throw Error(QString("\"%1\" não é um mês válido.").arg(mes));
    const QDate primeiro(exercicio, digitos.toInt(), 1);
    return {primeiro, primeiro.addMonths(1).addDays(-1), primeiro.addDays(-1), SoNumerosComZeros(digitos, 2),
            QString::number(exercicio)};
}

// Pass 1: what the employer owed, liquidated and paid over.
void Patronal(db::Connection& conexao, const Tabela& tabela, const Datas& datas, const std::vector<int>& entidades,
              const db::Condition& condicaoDasEntidades, Linhas& linhas) {
    QStringList somas;
    for (size_t fundo = 0; fundo < kGruposDeSegurados.size(); ++fundo) {
        const QString grupo = QString(kGruposDeSegurados[fundo].prefixo) + '_';
        const QString em = QString("(%1)").arg(kCondicoesDosGrupos[fundo]);
        somas
            << QString("SUM(IIF(%1 AND M.TIPO = 'L' AND M.DIA <= :anterior, M.VALOR, 0)) AS %2LIQ_ANTES").arg(em, grupo)
            << QString("SUM(IIF(%1 AND M.TIPO = 'L' AND M.DIA <= :anterior, 1, 0)) AS %2LIQUIDACOES").arg(em, grupo)
            << QString("SUM(IIF(%1 AND M.TIPO = 'P' AND M.DIA <= :anterior, M.VALOR, 0)) AS %2PAG_ANTES").arg(em, grupo)
            << QString("SUM(IIF(%1 AND M.TIPO = 'L' AND M.DIA BETWEEN :inicio AND :fim, M.VALOR, 0)) AS %2LIQ")
                   .arg(em, grupo)
            << QString("SUM(IIF(%1 AND M.TIPO = 'P' AND M.DIA BETWEEN :inicio AND :fim, M.VALOR, 0)) AS %2PAG")
                   .arg(em, grupo);
    }
    const QString consulta =
        "SELECT M.EMPRESA, " + somas.join(",\n") + " FROM (" + kMovimentos + ") M GROUP BY M.EMPRESA";
    std::map<int, std::vector<std::array<Currency, 4>>> porEntidade; // (before, liquidated, paid, owed) per group
    const db::Parameters parametros{{"elemento", tabela.elemento},
                                    {"entidade", condicaoDasEntidades},
                                    {"anterior", datas.ultimoDoAnterior},
                                    {"inicio", datas.primeiro},
                                    {"fim", datas.ultimo}};
    for (const db::Row& row : conexao.Query(consulta, parametros)) {
        std::vector<std::array<Currency, 4>>& fundos = porEntidade[row.Int("EMPRESA")];
        for (const GrupoDeSegurados& grupo : kGruposDeSegurados) {
            const auto quantia = [&](const char* campo) {
                return row.OptionalMoney(QString("%1_%2").arg(grupo.prefixo, campo).toStdString()).value_or(Currency());
            };
            // Nothing owed from before unless something had been liquidated.
            const bool liquidou = !quantia("LIQUIDACOES").IsZero();
            const Currency antes = liquidou ? quantia("LIQ_ANTES") - quantia("PAG_ANTES") : Currency();
            fundos.push_back(
                {antes, quantia("LIQ"), quantia("PAG"), CalculaSaldoDevedor(antes, quantia("LIQ"), quantia("PAG"))});
        }
    }
    for (int entidade : entidades) {
        Linha& linha = linhas.DoMes(entidade, datas.mes, datas.ano);
        const auto movimento = porEntidade.find(entidade);
        for (size_t fundo = 0; fundo < kGruposDeSegurados.size(); ++fundo) {
            const std::array<Currency, 4> valores =
                movimento == porEntidade.end() ? std::array<Currency, 4>{} : movimento->second[fundo];
            if (tabela.regime == Regime::Geral)
                linha.Define(fundo, 1, valores[0]);
            linha.Define(fundo, 2, valores[1]);
            linha.Define(fundo, 3, valores[2]);
            if (tabela.regime == Regime::Geral)
                linha.Define(fundo, 4, valores[3]);
        }
    }
}

// Pass 2: what was withheld from the employees and paid over.
void Servidores(db::Connection& conexao, const Tabela& tabela, const Datas& datas,
                const db::Condition& condicaoDasEntidades, Linhas& linhas) {
    const db::Parameters parametros{{"inicio", datas.primeiro},
                                    {"fim", datas.ultimo},
                                    {"configuracao", db::Sql::Name(tabela.configuracao)},
                                    {"entidade", condicaoDasEntidades}};
    for (const db::Row& row : conexao.Query(kRetencoes, parametros)) {
        Linha& linha = linhas.DoMes(row.Int("EMPRESA"), datas.mes, datas.ano);
        const std::optional<int> tipo = row.OptionalInt("TIPO");
        const auto grupo = std::ranges::find(kGruposDeSegurados, tipo.value_or(0), &GrupoDeSegurados::tipo);
        if (grupo == kGruposDeSegurados.end())
            continue;
        const auto indice = static_cast<size_t>(grupo - kGruposDeSegurados.begin());
        if (linha.mes == "01")
            linha.Define(indice, 5, row.OptionalMoney("INICIAL").value_or(Currency()));
        linha.Define(indice, 6, row.OptionalMoney("RETIDO").value_or(Currency()));
        linha.Define(indice, 7, row.OptionalMoney("RECOLHIDO").value_or(Currency()));
    }
}

// The two ways of carrying the balances: where a chain opens from its own stored values, and what it writes.
enum class Abertura {
    PrimeiraLinha, // the entity's oldest row, of whatever year
    CadaJaneiro,   // each year's January; a year without one opens at zero
};

// Pass 3 and the carry-forward: each row opens with the balances that the row before closed with.
void Encadeia(std::vector<Linha*> linhas, Abertura abertura, bool comPatronal) {
    std::array<Currency, 4> patronal{};
    std::array<Currency, 4> servidores{};
    for (size_t i = 0; i < linhas.size(); ++i) {
        Linha& linha = *linhas[i];
        const bool abre = abertura == Abertura::PrimeiraLinha ? i == 0 : linha.mes == "01";
        for (size_t fundo = 0; fundo < kGruposDeSegurados.size(); ++fundo) {
            if (abre) {
                patronal[fundo] = linha.Valor(fundo, 1);
                servidores[fundo] = linha.Valor(fundo, 5);
            } else {
                if (comPatronal)
                    linha.Define(fundo, 1, patronal[fundo]);
                linha.Define(fundo, 5, servidores[fundo]);
            }
            if (comPatronal) {
                patronal[fundo] = CalculaSaldoDevedor(patronal[fundo], linha.Valor(fundo, 2), linha.Valor(fundo, 3));
                linha.Define(fundo, 4, patronal[fundo]);
            }
            servidores[fundo] = CalculaSaldoDevedor(servidores[fundo], linha.Valor(fundo, 6), linha.Valor(fundo, 7));
            linha.Define(fundo, 8, servidores[fundo]);
        }
    }
}

std::vector<Linha*> Ponteiros(std::vector<Linha>& linhas) {
    std::vector<Linha*> ponteiros;
    for (Linha& linha : linhas)
        ponteiros.push_back(&linha);
    return ponteiros;
}

} // namespace

std::vector<int> EntidadesParaPreencher(TDM& dm, const QString& entidade) {
    const QString codigo = entidade.trimmed();
    if (!codigo.isEmpty() && !EhInteiro(codigo))
        throw Error(QString("\"%1\" não é uma entidade.").arg(entidade));
    const db::Condition daEntidade =
        codigo.isEmpty() ? db::Condition() : db::Condition("EMPRESA = :empresa", {{"empresa", codigo.toInt()}});
    const std::vector<int> entidades = dm.Conexao().Load(
        db::Sql("SELECT EMPRESA FROM TABEMPRESA WHERE :entidade ORDER BY EMPRESA", {{"entidade", daEntidade}}),
        [](const db::Row& row) { return row.Int("EMPRESA"); });
    if (entidades.empty())
        dm.Mensagem(codigo.isEmpty() ? QString("Nenhuma entidade cadastrada: nenhum valor foi preenchido.")
                                     : QString("Entidade %1 não cadastrada: nenhum valor foi preenchido.").arg(codigo),
                    MessageKind::Warning, "Atenção");
    return entidades;
}

bool MontaDadosAnexos(TDM& dm, const QString& tipoAnexo, const QString& entidade, const QString& mes) {
    const Tabela& tabela = TabelaDe(tipoAnexo == "VII" ? Regime::Proprio : Regime::Geral);
    const Datas datas = DatasDoMes(mes, dm.Exercicio());
    db::Connection& conexao = dm.Conexao();
    const std::vector<int> entidades = EntidadesParaPreencher(dm, entidade);
    if (entidades.empty())
        return false;
    const db::Condition daLinha = db::In(db::Sql("ENTIDADE"), entidades);
    const db::Condition doEmpenho = db::In(db::Sql("DESDIS.EMPRESA"), entidades);
    const db::Condition daConta = db::In(db::Sql("S.EMPRESA"), entidades);

    db::Transaction transacao(conexao);
    Linhas linhas(conexao, tabela, daLinha);
    Patronal(conexao, tabela, datas, entidades, doEmpenho, linhas);
    Servidores(conexao, tabela, datas, daConta, linhas);
    for (auto& [codigo, daEntidade] : linhas.Todas())
        Encadeia(Ponteiros(daEntidade), Abertura::PrimeiraLinha, tabela.regime == Regime::Proprio);
    Grava(conexao, tabela, linhas);
    transacao.Commit();

    dm.Mensagem(QString("Preenchimento Automático da Entidade/Periodo: %1/%2 Efetuado com Sucesso!").arg(entidade, mes),
                MessageKind::Information, TituloDoPrograma());
    return true;
}

void AtualizarSaldoAnterior_Atual(db::Connection& conexao, const QString& tipoAnexo, int entidade, const QString& ano) {
    if (tipoAnexo != "VII" && tipoAnexo != "VIII")
        return;
    const Tabela& tabela = TabelaDe(tipoAnexo == "VII" ? Regime::Proprio : Regime::Geral);
    Linhas linhas(conexao, tabela, db::Condition("ENTIDADE = :entidade", {{"entidade", entidade}}));
    std::vector<Linha*> doAno;
    for (Linha& linha : linhas.DaEntidade(entidade)) {
        if (linha.ano == ano.trimmed())
            doAno.push_back(&linha);
    }
    Encadeia(doAno, Abertura::CadaJaneiro, true);
    Grava(conexao, tabela, linhas);
}

} // namespace annexes
