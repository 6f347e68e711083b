// The registry checks over every sheet of the books, the chart test and both error lists, into verificacoes.txt:
// one line per refused value, and the lists' lines. Each table is read once; the checks run in memory. Function and
// sub-function are checked on the budget lines of expense, as the extra-budget ones have none.

#include "bench/job.h"
#include "core/dm.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/files/file_io.h"
#include "verification/verificacoes_cadastro.h"

#include <QDir>

#include <functional>

namespace bench {
namespace {

using verification::TVerificacoesCadastro;

struct Folha {
    const char* tabela;
    const char* chave;
    const char* sql;
};

constexpr Folha kFolhas[] = {
    {"RECDIS", "FICHA",
     "SELECT FICHA, EXTRA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, FONTE_STN, VINGRUPO, VINCODIGO FROM RECDIS "
     "ORDER BY FICHA"},
    {"DESDIS", "FICHA",
     "SELECT FICHA, EXTRA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, FONTE_STN, VINGRUPO, VINCODIGO, FUNCAO, SUBFUNCAO "
     "FROM DESDIS ORDER BY FICHA"},
    {"EXTRA", "EXTRA",
     "SELECT EMPRESA, EXTRA, 'S' AS EXTRA_S, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, FONTE_STN, VINGRUPO, VINCODIGO "
     "FROM EXTRA ORDER BY EMPRESA, EXTRA"},
};

using Checagem = std::function<bool(const TVerificacoesCadastro&, const db::Row&)>;

struct Verificacao {
    const char* operacao;
    const char* coluna; // what the line shows
    Checagem verifica;
    bool soDotacao = false; // only budget lines of expense carry a function
};

bool EhExtra(const db::Row& linha) {
    return linha.Has("EXTRA_S") || linha.Text("EXTRA") == u"S";
}

const Verificacao kVerificacoes[] = {
    {"VALIDA_IDUSO_FR", "FONINDUSO", [](auto& c, auto& l) { return c.VALIDA_IDUSO_FR(l.Text("FONINDUSO")); }},
    {"VALIDA_GRUPO_FR", "FONGRUPO", [](auto& c, auto& l) { return c.VALIDA_GRUPO_FR(l.Text("FONGRUPO")); }},
    {"VALIDA_CODIGO_FR", "FONCODIGO", [](auto& c, auto& l) { return c.VALIDA_CODIGO_FR(l.Text("FONCODIGO")); }},
    {"VALIDA_FONRO_FR", "FONRO", [](auto& c, auto& l) { return c.VALIDA_FONRO_FR(l.Text("FONRO")); }},
    {"VALIDA_FONTESTN", "FONTE_STN",
     [](auto& c, auto& l) { return c.Exercicio() < 2019 || c.VALIDA_FONTESTN(l.Text("FONTE_STN")); }},
    {"VALIDA_VINGRUPO", "VINGRUPO", [](auto& c, auto& l) { return c.VALIDA_VINGRUPO(l.Text("VINGRUPO")); }},
    {"VALIDA_APLICACAO", "VINCODIGO",
     [](auto& c, auto& l) { return c.VALIDA_APLICACAO(l.Text("VINGRUPO"), l.Text("VINCODIGO")); }},
    {"Composicao_valida", "FONRO",
     [](auto& c, auto& l) {
         QString iduso = l.Text("FONINDUSO"), grupo = l.Text("FONGRUPO"), codigo = l.Text("FONCODIGO"),
                 detalhe = l.Text("FONRO");
         return c.Composicao_valida(iduso, grupo, codigo, detalhe);
     }},
    {"Valida_Fonte_Orcam", "FONGRUPO",
     [](auto& c, auto& l) {
         QString mensagem;
         const auto valida =
             EhExtra(l) ? &TVerificacoesCadastro::Valida_Fonte_Extra : &TVerificacoesCadastro::Valida_Fonte_Orcam;
         return (c.*valida)(l.Text("FONINDUSO"), l.Text("FONGRUPO"), l.Text("FONCODIGO"), l.Text("FONRO"),
                            l.Text("VINGRUPO"), l.Text("VINCODIGO"), "FICHA", mensagem);
     }},
    {"VALIDA_FUNCAO", "FUNCAO", [](auto& c, auto& l) { return c.VALIDA_FUNCAO(l.Text("FUNCAO")); }, true},
    {"VALIDA_SUBFUNCAO", "SUBFUNCAO", [](auto& c, auto& l) { return c.VALIDA_SUBFUNCAO(l.Text("SUBFUNCAO")); }, true},
};

// The operation's name says which of the two it was.
QString NomeDe(const Verificacao& verificacao, const db::Row& linha) {
    if (QLatin1String(verificacao.operacao) == QLatin1String("Valida_Fonte_Orcam") && EhExtra(linha))
        return "Valida_Fonte_Extra";
    return verificacao.operacao;
}

void VerificaFolhas(const TVerificacoesCadastro& cadastro, db::Connection& conexao, QStringList& linhas) {
    for (const Folha& folha : kFolhas) {
        const bool despesa = QLatin1String(folha.tabela) == QLatin1String("DESDIS");
        for (const db::Row& linha : conexao.Query(folha.sql)) {
            for (const Verificacao& verificacao : kVerificacoes) {
                if (verificacao.soDotacao && (!despesa || EhExtra(linha)))
                    continue;
                QString motivo;
                try {
                    if (verificacao.verifica(cadastro, linha))
                        continue;
                } catch (const Error& erro) {
                    motivo = " (" + erro.Message() + ")";
                }
                linhas << QString("%1 %2 %3 \"%4\"%5")
                              .arg(folha.tabela, linha.Text(folha.chave), NomeDe(verificacao, linha),
                                   linha.Text(verificacao.coluna), motivo);
            }
        }
    }
}

} // namespace

Findings Verificacoes(const Run& run) {
    const QString empresa = QString::number(run.entity == 0 ? run.dm.Cliente().empresa : run.entity);
    const TVerificacoesCadastro cadastro(run.dm, empresa, run.dm.UsaMCASP());
    QStringList linhas;
    VerificaFolhas(cadastro, run.dm.Conexao(), linhas);
    if (cadastro.VERIFICA_SE_ATUALIZA_PLANO())
        linhas << "CONPLA_TCE: VERIFICA_SE_ATUALIZA_PLANO";
    linhas << cadastro.VERIFICACOES_COM_ERRO() << cadastro.VERIFICACOES_DESCON_DETALHE();
    WriteFileSafely(QDir(run.output).filePath("verificacoes.txt"), (linhas.join(u'\n') + u'\n').toUtf8());

    Findings encontrados;
    for (const QString& linha : linhas) {
        if (!linha.trimmed().isEmpty())
            ++encontrados.errors;
    }
    return encontrados;
}

} // namespace bench
