// Annex 1: the programmes of the multi-year plan, each with its actions and their four years.
#include "core/util/text.h"
#include "op_fr/anexos/escritores.h"
#include "op_fr/orcamento/colunas.h"
#include "platform/db/connection.h"

namespace op_fr {
namespace {

using Quadrienio = std::array<Currency, 4>;

struct Acao {
    QString nome;
    QString indicador;
    QString tipo;
    Quadrienio valores;
};

struct Programa {
    int codigo;
    QString informacaoAdicional;
    std::vector<Acao> acoes;
};

constexpr auto kAlteracoes = R"(
    SELECT X.CODPROG, X.CODACAO, X.ANO1, X.ANO2, X.ANO3, X.ANO4
    FROM PPA_ACAOALT X
    JOIN PPA_CADASTRO L ON L.CODLEI = X.CODLEI
    WHERE L.DTINIALT <= :dia)";

// The court numbers a programme's lines in the order of its actions' names.
constexpr auto kAcoes = R"(
    SELECT A.CODPROG, A.CODACAO, A.ANO1, A.ANO2, A.ANO3, A.ANO4,
           C.PROGRAMA, C.NOME AS NOMEPROGRAMA, C.OBJETIVO, C.PUBLICO, B.JUSTIF,
           D.NOME AS NOMEACAO, D.INDICADOR, IIF(D.TIPO = 1, 'P', 'A') AS TIPOACAO
    FROM PPA_ACOES A
    JOIN PPA_PROGRAMA B ON B.CODPROG = A.CODPROG
    JOIN TABPROGRAMA C ON C.PROGRAMA = B.PROGRAMA
    JOIN TABPROJATIV D ON D.PROJATIV = A.PROJATIV
    LEFT JOIN PPA_CADASTRO E ON E.CODLEI = A.CODLEI
    WHERE B.PPA = 'S' AND (A.TIPO_LANC = 'NV' OR (A.TIPO_LANC = 'IN' AND E.DTINIALT <= DATE '2020-01-01'))
    ORDER BY A.CODPROG, D.NOME, D.INDICADOR, TIPOACAO, A.CODACAO)";

Quadrienio LeQuadrienio(const db::Row& row) {
    return {row.Money("ANO1"), row.Money("ANO2"), row.Money("ANO3"), row.Money("ANO4")};
}

// Its "Título da Ação" is the name of the programme's first action.
QString InformacaoAdicional(const db::Row& row) {
    const QString programa = row.IsNull("PROGRAMA") || row.IsNull("NOMEPROGRAMA")
                                 ? ""
                                 : row.Text("PROGRAMA") + " - " + row.Text("NOMEPROGRAMA");
    return QString("Título da Ação: %1@Código e Nome do Programa: %2@Objetivo: %3@Público Alvo: %4@Justificativa: %5")
        .arg(row.Text("NOMEACAO"), programa, row.Text("OBJETIVO"), row.Text("PUBLICO"), row.Text("JUSTIF"));
}

// With the changes of the amending laws in force on the exercise's first day.
std::vector<Programa> CarregaProgramas(db::Connection& conexao, int exercicio) {
    std::map<std::pair<int, int>, Quadrienio> alteracoes;
    for (const db::Row& row : conexao.Query(kAlteracoes, {{"dia", QDate(exercicio, 1, 1)}})) {
        Quadrienio& alteracao = alteracoes[{row.Int("CODPROG"), row.Int("CODACAO")}];
        alteracao = Mais(alteracao, LeQuadrienio(row));
    }

    std::vector<Programa> programas;
    for (const db::Row& row : conexao.Query(kAcoes)) {
        const int programa = row.Int("CODPROG");
        if (programas.empty() || programas.back().codigo != programa)
            programas.push_back({programa, InformacaoAdicional(row), {}});
        programas.back().acoes.push_back({row.Text("NOMEACAO"), row.Text("INDICADOR"), row.Text("TIPOACAO"),
                                          Mais(LeQuadrienio(row), alteracoes[{programa, row.Int("CODACAO")}])});
    }
    return programas;
}

QStringList Valores(const Acao& acao) {
    QStringList valores{SeVazio(TrocaQuebraLinha(acao.nome, u" "), "Sem Nome da Acao"),
                        SeVazio(TrocaQuebraLinha(acao.indicador, u" "), "Sem Indicador"), acao.tipo};
    for (const Currency valor : acao.valores)
        valores << TextoMeta(valor);
    return valores;
}

} // namespace

void GeraXML1(const Redacao& redacao) {
    const std::vector<Programa> programas = CarregaProgramas(redacao.conexao, redacao.exercicio);
    size_t acoes = 0;
    for (const Programa& programa : programas)
        acoes += programa.acoes.size();

    Contagem contagem(redacao.acompanhamento, acoes);
    for (int numero = 100001; const Programa& programa : programas) {
        Anexo& anexo = redacao.NovoAnexo();
        anexo.Cabecalho().numero = numero++;
        anexo.Cabecalho().informacaoAdicional = programa.informacaoAdicional;
        anexo.NovoGrupo();
        for (const Acao& acao : programa.acoes) {
            anexo.CriaLinha({}, Valores(acao));
            contagem.Avanca();
        }
    }
}

} // namespace op_fr
