// OUTROS - Acompanhamento Orçamentário: every expense budget line at a date, with its dotation, changes, reserves,
// commitments, free balance, liquidated and paid amounts, by budget unit. Each source is read once, grouped by line.
#include "annexes/avulsos/avulsos.h"
#include "annexes/selecao.h"
#include "core/dm.h"
#include "core/print/header.h"
#include "core/print/print.h"
#include "core/util/text.h"
#include "platform/db/connection.h"
#include "platform/values/dates.h"

namespace annexes {
namespace {

constexpr auto kFichas = R"(
    SELECT DESDIS.FICHA, DESDIS.PROJATIV || ' ' || TABACAO.NOME AS NOMEACAO, DESDIS.PROJATIV, TABCATEC.NOME,
           DESDIS.DOTAC, DESDIS.CODLO, TABUNIDADE.NOME AS UNIDADE
    FROM DESDIS
    INNER JOIN TABCATEC ON TABCATEC.CATEC = DESDIS.CATEC
    INNER JOIN TABUNIDADE ON DESDIS.PODER = TABUNIDADE.PODER AND DESDIS.ORGAO = TABUNIDADE.ORGAO
                         AND DESDIS.UNIDADE = TABUNIDADE.UNIDADE
    INNER JOIN TABACAO ON TABACAO.PROJATIV = DESDIS.PROJATIV AND TABACAO.ACAO = DESDIS.ACAO
    WHERE DESDIS.FICHA IS NOT NULL AND :unidade AND :entidade
    ORDER BY DESDIS.CODLO, DESDIS.CFPRO, DESDIS.FICHA, DESDIS.CATEC)";

constexpr auto kAlteracoes = R"(
    SELECT FICHA, SUM(CASE WHEN VALOR > 0 THEN VALOR END) AS ALTERMAIS,
           SUM(CASE WHEN VALOR < 0 THEN VALOR END) AS ALTERMENOS
    FROM DESALD
    WHERE DTLAN <= :dia
    GROUP BY FICHA)";

constexpr auto kReservas = R"(
    SELECT FICHA, SUM(VALOR) AS RESERVA FROM RESERVA WHERE DATA <= :dia GROUP BY FICHA)";

// The commitments' situation at the date: what was drawn on a reserve, the 'RD' commitments, and the others with
// what of them was liquidated and paid.
constexpr auto kSituacao = R"(
    SELECT S.FICHA,
           SUM(CASE WHEN E.RESERVA IS NOT NULL THEN S.VADEM END) AS RESERVAEMP,
           SUM(CASE WHEN S.TPEM = 'RD' THEN S.VADEM END) AS EMPENHORD,
           SUM(CASE WHEN S.TPEM <> 'RD' THEN S.VADEM END) AS EMPENHO,
           SUM(CASE WHEN S.TPEM <> 'RD' THEN S.VALIQ END) AS LIQUIDADO,
           SUM(CASE WHEN S.TPEM <> 'RD' THEN S.VAPAG END) AS PAGO
    FROM CALCULA_SITUACAO(:dia) S
    LEFT JOIN DESPES E ON E.PKEMP = S.PKEMP
    GROUP BY S.FICHA)";

constexpr std::array kValores = {"ALTERMAIS", "ALTERMENOS", "RESERVA",   "RESERVAEMP",
                                 "EMPENHORD", "EMPENHO",    "LIQUIDADO", "PAGO"};

using PorFicha = std::map<int, std::map<QString, Currency>>;

void Le(TDM& dm, const char* consulta, const QDate& dia, PorFicha& valores) {
    db::Rows linhas = dm.Conexao().Query(consulta, {{"dia", dia}});
    for (const db::Row& linha : linhas) {
        std::map<QString, Currency>& daFicha = valores[linha.Int("FICHA")];
        for (const db::Column& coluna : linhas.Columns())
            if (coluna.name != "FICHA")
                daFicha[coluna.name] = linha.OptionalMoney(coluna.name.toStdString()).value_or(Currency());
    }
}

} // namespace

Table CarregaAcompanhamento(TDM& dm, const QDate& dia, const QString& unidade, const Entidades& entidades) {
    PorFicha valores;
    for (const char* consulta : {kAlteracoes, kReservas, kSituacao})
        Le(dm, consulta, dia, valores);

    std::vector<Field> campos = {{"FICHA", FieldType::Integer}, {"NOMEACAO"}, {"PROJATIV"}, {"NOME"},
                                 {"DOTAC", FieldType::Money},   {"CODLO"},    {"UNIDADE"}};
    for (const char* valor : kValores)
        campos.push_back({valor, FieldType::Money});
    for (const char* calculado : {"SALDODOT", "TOTRESERVA", "SALDO"})
        campos.push_back({calculado, FieldType::Money});
    Table fichas(std::move(campos));

    const db::Parameters parametros{
        {"unidade", unidade.trimmed().isEmpty()
                        ? db::Condition()
                        : db::Condition("DESDIS.CODLO = :codlo", {{"codlo", unidade.trimmed()}})},
        {"entidade", entidades.Condicao("DESDIS.EMPRESA")}};
    for (const db::Row& linha : dm.Conexao().Query(kFichas, parametros)) {
        Row& ficha = fichas.Append();
        ficha.Set("FICHA", linha.Int("FICHA"));
        for (const char* campo : {"NOMEACAO", "PROJATIV", "NOME", "CODLO", "UNIDADE"})
            ficha.Set(campo, linha.Text(campo));
        const Currency dotacao = linha.OptionalMoney("DOTAC").value_or(Currency());
        ficha.Set("DOTAC", dotacao);
        const auto daFicha = valores.find(linha.Int("FICHA"));
        const auto valor = [&](const char* nome) {
            if (daFicha == valores.end())
                return Currency();
            const auto achado = daFicha->second.find(nome);
            return achado == daFicha->second.end() ? Currency() : achado->second;
        };
        for (const char* nome : kValores)
            ficha.Set(nome, valor(nome));
        const Currency saldoDaDotacao = dotacao + valor("ALTERMAIS") + valor("ALTERMENOS");
        const Currency reservado = valor("RESERVA") - valor("RESERVAEMP") + valor("EMPENHORD");
        ficha.Set("SALDODOT", saldoDaDotacao);
        ficha.Set("TOTRESERVA", reservado);
        ficha.Set("SALDO", saldoDaDotacao - reservado - valor("EMPENHO"));
    }
    return fichas;
}

void ImprimeAcompanhamento(TDM& dm, const Contexto& contexto, const QDate& dia, const QString& unidade) {
    const int empresa = contexto.Empresa();
    // The signatures' date is the screen's; without signatures defined the regions stay hidden. The date label is set
    // before the report is made.
    Relatorio relatorio(dm, ":/src/annexes/avulsos/acompanhamento.layout");
    relatorio.SetCabecalho(Retorna_Entidade(dm, empresa));
    relatorio.SetAssinaturas(LeAssinaturas(dm, empresa).value_or(Assinaturas{}));
    relatorio.SetDataAssinatura(contexto.dataAssinatura);
    relatorio.Set({{"DataDeReferencia", FormatDate(dia)}});
    relatorio.Add("Fichas", CarregaAcompanhamento(dm, dia, unidade, contexto.entidades));
    RBPrint(dm, std::move(relatorio));
}

void ImprimeAcompanhamentoDaSelecao(TDM& dm, const Contexto& comum, const Selecao& selecao) {
    const auto campo = [&](const char* nome) { return CampoDaSelecao(selecao, nome); };
    Contexto contexto = comum;
    contexto.entidades = Entidades::Todas();
    const QString escopo = campo("Escopo");
    if (escopo == "Entidade") {
        const QString empresa = SoNumeros(campo("Empresa"));
        if (empresa.isEmpty()) {
            dm.Mensagem("Empresa deve ser informada!", MessageKind::Warning, "Atenção");
            return;
        }
        contexto.entidades = Entidades::Uma(empresa.toInt());
    } else if (escopo == "Grupo" && !SoNumeros(campo("Grupo")).isEmpty()) {
        const Entidades grupo = Entidades::Grupo(dm.Conexao(), SoNumeros(campo("Grupo")).toInt());
        if (grupo.Membros().empty())
            dm.Mensagem("Nenhuma Empresa foi Encontrada Nesse Grupo(\"Consolidado\") !", MessageKind::Information,
                        "Atenção");
        else
            contexto.entidades = grupo;
    }
    const QDate dia = ParseDate(campo("Data")).value_or(QDate());
    if (!dia.isValid()) {
        dm.Mensagem("Informe a data de Referência!!!", MessageKind::Information, "Atenção");
        return;
    }
    ImprimeAcompanhamento(dm, contexto, dia, campo("Unidade"));
}

} // namespace annexes
