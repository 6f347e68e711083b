#include "sicom/generation/pre_requisitos.h"

#include "core/cipher.h"
#include "core/configuration.h"
#include "core/dm.h"
#include "core/util/text.h"
#include "sicom/generation/remessa.h"

namespace sicom {
namespace {

// The entities, as O of TABEMPRESA, to which the user holds a right.
db::Condition ComDireito(TDM& dm) {
    const auto& usuario = dm.Usuario();
    if (usuario.nome == "MASTER" || usuario.login.contains(u'@'))
        return {};
    // Other modules keep words in OPCAO, so the entity is compared as text.
    return {R"(EXISTS (SELECT 1 FROM PERMISSAO P
                       WHERE P.MODULO = 'CONTAS_ENT' AND P.CODIGO = :codigo
                         AND TRIM(LEADING '0' FROM TRIM(P.OPCAO)) = CAST(O.EMPRESA AS VARCHAR(11))))",
            {{"codigo", TEvCriptografa(dm.Config().Valor("Chave")).CriptoBin(usuario.codigo)}}};
}

bool Recusa(TDM& dm, const QString& mensagem, MessageKind tipo = MessageKind::Warning) {
    dm.Mensagem(mensagem, tipo);
    return false;
}

bool ValidaDireito(TDM& dm, int entidade) {
    const db::Condition direito = ComDireito(dm);
    if (direito.IsAlways() || dm.Conexao().Exists("SELECT 1 FROM TABEMPRESA O WHERE O.EMPRESA = :entidade AND :direito",
                                                  {{"entidade", entidade}, {"direito", direito}}))
        return true;
    return Recusa(dm, QString("Usuário sem permissão para gerar os arquivos da entidade %1. Por favor, verifique com o "
                              "responsável da sua entidade.")
                          .arg(entidade));
}

bool ValidaLei(TDM& dm, const char* modulo, const char* nome) {
    const Value lei = dm.Conexao().Scalar("SELECT LEI FROM PPA_CADASTRO WHERE MODULO = :modulo ORDER BY CODLEI",
                                          {{"modulo", modulo}});
    if (!EmBranco(lei.Text()))
        return true;
    return Recusa(dm, QString("A lei %1 não foi informada e é necessária para geração dos arquivos. Acesse o módulo "
                              "\"PPA/LDO\" e informe.")
                          .arg(nome));
}

bool HaReceitaSemDePara(db::Connection& conexao) {
    return conexao.Exists(R"(
        SELECT 1 FROM RECTAB T JOIN RECDIS R ON R.CODRE = T.CODRE
        WHERE T.CODRE LIKE '1718.99.1.1%' AND COALESCE(T.COD_TCE, '') = '')");
}

bool ValidaBalancete(Remessa& remessa) {
    if (!ValidaConfigCODLO(remessa))
        return Recusa(remessa.dm,
                      QString("Existem unidades da entidade %1 que estão sem o \"Código TCE\" ou \"Tipo de unidade\" "
                              "preenchidos. Abra a tela de configurações e verifique.")
                          .arg(remessa.entidade));
    if (const QString inconsistencias = PreValidaVingrupo(remessa); !inconsistencias.isEmpty())
        return Recusa(remessa.dm, inconsistencias, MessageKind::Error);
    if (HaReceitaSemDePara(remessa.conexao))
        return Recusa(remessa.dm,
                      "Conforme alteração realizada pelo tribunal, é necessário fazer o De/Para das receitas "
                      "1718.99.1.1.XX antes de gerar o arquivo. Acesse no menu lateral \"Configurações\" a aba "
                      "\"Receitas\" e faça a configuração.");
    return true;
}

} // namespace

bool HaEntidadePermitida(TDM& dm, TipoArq tipo) {
    const db::Condition doTipo =
        tipo == TipoArq::LOA ? db::Condition("O.EMPRESA IN (SELECT EMPRESA FROM CADCLI)") : db::Condition();
    return dm.Conexao().Exists("SELECT 1 FROM TABEMPRESA O WHERE COALESCE(O.INCORPORADO, 'N') <> 'S' AND :permitida",
                               {{"permitida", doTipo && ComDireito(dm)}});
}

bool ValidaPreRequisitos(TDM& dm, const Pedido& pedido) {
    if (!ValidaDireito(dm, pedido.entidade))
        return false;
    if (pedido.tipo == TipoArq::LOA)
        return ValidaLei(dm, "LDO", "da LDO") && ValidaLei(dm, "PPA", "do PPA");
    Remessa remessa(dm, pedido.entidade, pedido.mes);
    return pedido.tipo != TipoArq::Mensal || ValidaBalancete(remessa);
}

bool ValidaConfigCODLO(Remessa& remessa) {
    return !remessa.conexao.Exists(remessa.Sql(R"(
        SELECT 1 FROM TABUNIDADE U
        WHERE U.PODER <> '99' AND (COALESCE(U.CODTCE, '') = '' OR U.CODAUDESP IS NULL)
          AND (EXISTS (SELECT 1 FROM DESDIS F WHERE F.EMPRESA = :entidade AND F.EXTRA = 'N'
                       AND F.PODER = U.PODER AND F.ORGAO = U.ORGAO AND F.UNIDADE = U.UNIDADE)
            OR EXISTS (SELECT 1 FROM PPA_ACOES A WHERE A.EMPRESA = :entidade
                       AND A.PODER = U.PODER AND A.ORGAO = U.ORGAO AND A.UNIDADE = U.UNIDADE)
            OR EXISTS (SELECT 1 FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA WHERE F.EMPRESA = :entidade
                       AND F.BALCO LIKE '3211%' AND E.CODLO_ANT = U.CODLO)
            OR EXISTS (SELECT 1 FROM RECDIS R WHERE R.EMPRESA = :entidade AND R.EXTRA = 'N'
                       AND R.PODERREC = U.PODER AND R.ORGAOREC = U.ORGAO AND R.UNIDADEREC = U.UNIDADE)
            OR EXISTS (SELECT 1 FROM DESCON C WHERE C.EMPRESA = :entidade
                       AND C.PODERCC = U.PODER AND C.ORGAOCC = U.ORGAO AND C.UNIDADECC = U.UNIDADE)
            OR EXISTS (SELECT 1 FROM EXTRA X WHERE X.EMPRESA = :entidade
                       AND X.PODER_EX = U.PODER AND X.ORGAO_EX = U.ORGAO AND X.UNIDADE_EX = U.UNIDADE)))"));
}

QString PreValidaVingrupo(Remessa& remessa) {
    const QStringList extintos = {"061", "073", "503", "504", "505"};
    const auto linhas =
        remessa.Carrega(R"(
        SELECT CAST('Empenho' AS VARCHAR(80)) AS DESCRICAO, E.NEMPG AS ITEM
        FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA
        WHERE F.EMPRESA = :entidade AND :eExtinto AND E.DATAE BETWEEN :inicio AND :fim AND E.TPEM <> 'AN'
        UNION
        SELECT 'Lançamento de receita', L.NLANC
        FROM RECDIS R JOIN RECEIT L ON L.FICHA = R.FICHA
        WHERE R.EMPRESA = :entidade AND :rExtinto AND L.DTREC BETWEEN :inicio AND :fim
        UNION
        SELECT 'CONTA ' || TRIM(D.CONTA) || ' - Det. ' || D.CONTADNUM, NULL
        FROM DESCON_DETALHE D JOIN DESCON C ON C.CONTA = D.CONTA
        WHERE C.EMPRESA = :entidade AND :dExtinto
          AND (SELECT CAST(SUM(M.CREDI - M.DEBIT) AS NUMERIC(14,2)) FROM ORDCAI M
               WHERE M.CONTAD = D.CONTAD AND EXTRACT(MONTH FROM M.DTLAN) <= :mes) <> 0
        ORDER BY 1, 2)",
                        {{"eExtinto", db::In("E.VINGRUPO", extintos)},
                         {"rExtinto", db::In("R.VINGRUPO", extintos)},
                         {"dExtinto", db::In("D.VINGRUPO", extintos)}},
                        [](const db::Row& row) { return row.Text("DESCRICAO").trimmed() + ' ' + row.Text("ITEM"); });
    if (linhas.empty())
        return {};
    return "Inconsistências encontradas relacionadas ao detalhamento da fonte de recursos (VINGRUPO) inválido para o "
           "SICOM. Verifique antes de continuar:\n\n" +
           QStringList(linhas.begin(), linhas.end()).join(u'\n');
}

} // namespace sicom
