#include "sicom/generation/impedimentos.h"

#include "core/util/text.h"
#include "sicom/generation/remessa.h"

namespace sicom {
namespace {

// Every row of its query is one entry, which names the row's CODIGO and NOME.
struct Pendencia {
    const char* codigo;
    const char* descricao;
    const char* problema;
    const char* consulta;
};

constexpr Pendencia kPendencias[] = {
    {"I.0001", "Código do TCE Inválido", "Código do TCE não informado para a Unidade Gestora %1-%2", R"(
        SELECT O.EMPRESA AS CODIGO, O.NOME FROM TABEMPRESA O
        WHERE O.CODAUDESP IS NULL AND EXISTS (SELECT 1 FROM DESDIS F WHERE F.EMPRESA = O.EMPRESA AND F.EXTRA = 'N')
        ORDER BY 1)"},
    {"I.0002", "Tipo do Orgão Inválido", "Tipo do Orgão (tabela TCE) não informado para a Unidade Gestora %1-%2", R"(
        SELECT O.EMPRESA AS CODIGO, O.NOME FROM TABEMPRESA O
        WHERE COALESCE(O.TIPO, '') = ''
          AND EXISTS (SELECT 1 FROM DESDIS F WHERE F.EMPRESA = O.EMPRESA AND F.EXTRA = 'N')
        ORDER BY 1)"},
    {"I.0003", "Código do TCE Inválido", "Código do TCE não informado para a Unidade Executora %1-%2", R"(
        SELECT U.CODLO AS CODIGO, U.NOME FROM TABUNIDADE U
        WHERE U.CODAUDESP IS NULL
          AND (EXISTS (SELECT 1 FROM PPA_ACOES A WHERE A.PODER = U.PODER AND A.ORGAO = U.ORGAO AND A.UNIDADE = U.UNIDADE)
            OR EXISTS (SELECT 1 FROM DESDIS F WHERE F.CODLO = U.CODLO AND F.EXTRA = 'N')
            OR EXISTS (SELECT 1 FROM RECDIS R WHERE R.CODLOREC = U.CODLO AND R.EXTRA = 'N')
            OR EXISTS (SELECT 1 FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA
                       WHERE E.CODLO_ANT = U.CODLO AND F.BALCO LIKE '3211%')
            OR EXISTS (SELECT 1 FROM EXTRA X
                       WHERE X.CODLO_EX = U.CODLO AND X.BALCO NOT LIKE '3211%' AND X.BALCO NOT LIKE '3237%'))
        ORDER BY 1)"},
    {"I.0004", "Deduções do Fundeb", "Existem Códigos de Receita do Fundeb a Correlacionar", R"(
        SELECT FIRST 1 CODRE AS CODIGO, CODRE_REF AS NOME FROM RECORC_DEDUCOES WHERE COALESCE(COD_TCE, '') = '')"},
};

const QString kNoEmpenho = "Entre no Módulo Contas > Despesa > 1 - Empenho e informe ";

// Over the whole books, as the court codes are: a commitment without its sheet has no entity. EMP and ANL read every
// commitment and annulment through its sheet, and EMP the commitment's creditor and the unit of its sheet too.
const struct {
    Verificacao verificacao;
    const char* falta;
} kEmpenhosIncompletos[] = {
    {{"I.0005", "Ficha da Despesa Inválida", "Ficha da despesa não encontrada para o Empenho %1",
      kNoEmpenho + "a Ficha para o Empenho %1", TipoErro::Inconsistencia},
     "E.TPEM IN ('OR', 'GL', 'ES', 'AD', 'AN') AND NOT EXISTS (SELECT 1 FROM DESDIS F WHERE F.FICHA = E.FICHA)"},
    {{"I.0006", "Credor Inválido", "Credor não encontrado para o Empenho %1", kNoEmpenho + "o Credor para o Empenho %1",
      TipoErro::Inconsistencia},
     "E.TPEM IN ('OR', 'GL', 'ES', 'AD') AND E.VADEM > 0 AND NOT EXISTS (SELECT 1 FROM DESFOR C WHERE C.CODIF = E.CODIF)"},
    {{"I.0007", "Unidade da Ficha da Despesa Inválida", "Unidade da ficha da despesa não encontrada para o Empenho %1",
      "Entre no Módulo Contas > Menu Despesa > 5 - Fichas da Despesa e informe a Unidade da ficha do Empenho %1",
      TipoErro::Inconsistencia},
     "E.TPEM IN ('OR', 'GL', 'ES', 'AD') AND E.VADEM > 0 AND EXISTS (SELECT 1 FROM DESDIS F WHERE F.FICHA = E.FICHA "
     "AND F.EXTRA = 'N' AND NOT EXISTS (SELECT 1 FROM TABUNIDADE U WHERE U.CODLO = F.CODLO))"},
};

QString FaltaConfigurar(const QString& problema) {
    return problema + "\nClique no botão Configurações e informe!!!";
}

} // namespace

void VerificaCodigosDoTCE(Remessa& remessa, LogErros& log) {
    for (const auto& [codigo, descricao, problema, consulta] : kPendencias) {
        const Verificacao verificacao{codigo, descricao, problema, "Clique no botão Configurações e informe",
                                      TipoErro::Inconsistencia};
        for (const db::Row& row : remessa.conexao.Query(consulta))
            log.Registra(verificacao, {row.Text("CODIGO"), row.Text("NOME")});
    }
}

void VerificaEmpenhosDoMes(Remessa& remessa, LogErros& log) {
    for (const auto& [verificacao, falta] : kEmpenhosIncompletos) {
        const db::Sql consulta = remessa.Sql(R"(
            SELECT E.NEMPG FROM DESPES E WHERE E.DATAE BETWEEN :inicio AND :fim AND :falta ORDER BY E.NEMPG, E.PKEMP)",
                                             {{"falta", db::Condition(falta)}});
        for (const db::Row& row : remessa.conexao.Query(consulta))
            log.Registra(verificacao, {row.Text("NEMPG")});
    }
}

std::optional<QString> ImpedimentoDaEntidade(Remessa& remessa) {
    db::Rows rows = remessa.conexao.Query(remessa.Sql(R"(
        SELECT O.CODAUDESP, O.TIPO, (SELECT FIRST 1 COD_MUNIC FROM CADCLI) AS COD_MUNIC
        FROM TABEMPRESA O WHERE O.EMPRESA = :entidade)"));
    const db::Row* row = rows.Next();
    if (!row || EmBranco(row->Text("CODAUDESP")))
        return FaltaConfigurar("Código do TCE para a Unidade Gestora não informado!!!");
    if (EmBranco(row->Text("TIPO")))
        return FaltaConfigurar("Tipo da Unidade Gestora não informado!!!");
    if (EmBranco(row->Text("COD_MUNIC")))
        return FaltaConfigurar("Código do Município não informado!!!");
    return std::nullopt;
}

std::optional<QString> ImpedimentoDoMes(Remessa& remessa) {
    // The suite's locks are compared by month alone. A missing one gives month 0.
    const QDate trava =
        remessa.conexao.Scalar(remessa.Sql("SELECT TRAVA FROM TABEMPRESA WHERE EMPRESA = :entidade")).Date();
    if (trava.month() < remessa.mes)
        return "É necessário efetuar o lançamento do diário razão para o mês de referência!!!";

    if (remessa.conexao.Exists(remessa.Sql(R"(
            SELECT FIRST 1 1 FROM CONDIA_TCE
            WHERE UG = :entidade AND DATAE BETWEEN :inicio AND :fim AND SEQ_SAGRES IS NULL)")))
        return "É necessário efetuar o acerto do sequencial contábil!!!\nClique no Botão \"Acerto Seq.Contábil\" e efetue!!!";
    return std::nullopt;
}

} // namespace sicom
