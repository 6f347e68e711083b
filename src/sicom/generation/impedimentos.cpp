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
const QString kNaFichaDaDespesa = "Entre no Módulo Contas > Menu Despesa > 5 - Fichas da Despesa e informe ";

const Verificacao kEmpenhoSemUnidade{"I.0007", "Unidade da Ficha da Despesa Inválida",
                                     "Unidade da ficha da despesa não encontrada para o Empenho %1",
                                     kNaFichaDaDespesa + "a Unidade da ficha do Empenho %1", TipoErro::Inconsistencia};

// A liquidation or its annulment as L, with its row of DESPES as B and the commitment that it is reported with as E.
constexpr char kLiquidacoes[] = R"(
    VIEWLIQ L
    JOIN DESPES B ON B.PKEMP = L.PKEMP
    JOIN DESPES E ON E.PKEMP = IIF(L.VADEM < 0 AND B.TPEM = 'DA', B.PKEMPA, B.PKEMP))";

// The contracts that CON reports in the month, as A: signed, sent or amended in it.
constexpr char kContratosDoMes[] = R"(
    A.EMPRESA = :entidade AND A.BALCO_DEBITO <> '712310900'
    AND (A.DTASSI BETWEEN :inicio AND :fim OR A.DTENVIO_TCE BETWEEN :inicio AND :fim
         OR EXISTS (SELECT 1 FROM CONTRATOSADITAMENTO CA WHERE CA.CONTRATO = A.CODIGO AND CA.DTLAN BETWEEN :inicio AND :fim)))";

// A row of a month's file that would be left out, as it is read through a row that is missing. Each query gives the
// month's rows in DADO (and DADO2 to DADO4) that name them, over the whole books, as the court codes are: a commitment
// without its sheet has no entity. A row that carries its entity, as what is typed in a register does, is only the
// run's entity's. A query may read the liquidations as :liquidacoes, CON's contracts as :contratosDoMes and the month
// as the two characters :mesTexto.
struct RegistroIncompleto {
    Verificacao verificacao;
    TipoArq tipo;
    const char* consulta;
};

// EMP and ANL read each commitment and annulment through its sheet, EMP the commitment's creditor and both the unit
// of the sheet; EFP a payroll commitment through its sheet's unit. LQD and ALQ read a liquidation through its
// commitment's sheet (an advance's return, through the advance's), and the unit of a budget sheet, which a carried
// commitment's sheet need not have; OPS and AOP read a payment through its commitment's sheet, OPS also an order
// whose value was withheld whole, which has no payment distribution. AOC reads the sheet of an amendment with its
// unit, REC and ARE the unit of a revenue entry's sheet (a sheet without one REC names itself, as M.REC.0001).
// Of what is typed in registers: DCL reads a complement through its unit, DIC a debt's movements by their type (and
// writes a debt whose unit is missing with the unit "00", which the court refuses), CON a contract through its
// creditor and each of its works, the bidding files a bidder or a phase's responsible through the supplier, CVC a fuel
// requisition through its vehicle, and COB a work of the month through its unit.
const RegistroIncompleto kRegistrosIncompletos[] = {
    {{"I.0005", "Ficha da Despesa Inválida", "Ficha da despesa não encontrada para o Empenho %1",
      kNoEmpenho + "a Ficha para o Empenho %1", TipoErro::Inconsistencia},
     TipoArq::Mensal,
     R"(
        SELECT E.NEMPG AS DADO FROM DESPES E
        WHERE E.DATAE BETWEEN :inicio AND :fim AND E.TPEM IN ('OR', 'GL', 'ES', 'AD', 'AN')
          AND NOT EXISTS (SELECT 1 FROM DESDIS F WHERE F.FICHA = E.FICHA)
        ORDER BY E.NEMPG, E.PKEMP)"},
    {{"I.0006", "Credor Inválido", "Credor não encontrado para o Empenho %1", kNoEmpenho + "o Credor para o Empenho %1",
      TipoErro::Inconsistencia},
     TipoArq::Mensal,
     R"(
        SELECT E.NEMPG AS DADO FROM DESPES E
        WHERE E.DATAE BETWEEN :inicio AND :fim AND E.TPEM IN ('OR', 'GL', 'ES', 'AD') AND E.VADEM > 0
          AND NOT EXISTS (SELECT 1 FROM DESFOR C WHERE C.CODIF = E.CODIF)
        ORDER BY E.NEMPG, E.PKEMP)"},
    {kEmpenhoSemUnidade, TipoArq::Mensal,
     R"(
        SELECT E.NEMPG AS DADO FROM DESPES E
        WHERE E.DATAE BETWEEN :inicio AND :fim
          AND (E.TPEM IN ('OR', 'GL', 'ES', 'AD') AND E.VADEM > 0
            OR E.VADEM < 0 AND EXISTS (SELECT 1 FROM DESPES G WHERE G.PKEMP = E.PKEMPA
                                       AND G.TPEM IN ('OR', 'GL', 'ES', 'AD')))
          AND EXISTS (SELECT 1 FROM DESDIS F WHERE F.FICHA = E.FICHA AND F.EXTRA = 'N'
                      AND NOT EXISTS (SELECT 1 FROM TABUNIDADE U WHERE U.CODLO = F.CODLO))
        ORDER BY E.NEMPG, E.PKEMP)"},
    {kEmpenhoSemUnidade, TipoArq::Folha,
     R"(
        SELECT E.NEMPG AS DADO FROM DESPES E
        WHERE E.DATAE BETWEEN :inicio AND :fim AND E.VADEM > 0
          AND EXISTS (SELECT 1 FROM DESDIS F WHERE F.FICHA = E.FICHA AND F.GRUPO = '1'
                      AND NOT EXISTS (SELECT 1 FROM TABUNIDADE U WHERE U.CODLO = F.CODLO))
        ORDER BY E.NEMPG, E.PKEMP)"},
    {{"I.0008", "Ficha da Despesa Inválida", "Ficha da despesa não encontrada para a Liquidação %2 do Empenho %1",
      kNoEmpenho + "a Ficha para o Empenho %1", TipoErro::Inconsistencia},
     TipoArq::Mensal,
     R"(
        SELECT E.NEMPG AS DADO, L.NUMSUB AS DADO2 FROM :liquidacoes
        WHERE L.DATAE BETWEEN :inicio AND :fim AND L.VADEM <> 0
          AND NOT EXISTS (SELECT 1 FROM DESDIS F WHERE F.FICHA = E.FICHA)
        ORDER BY E.NEMPG, E.PKEMP, L.NUMSUB)"},
    {{"I.0009", "Unidade da Ficha da Despesa Inválida",
      "Unidade da ficha da despesa não encontrada para a Liquidação %2 do Empenho %1",
      kNaFichaDaDespesa + "a Unidade da ficha do Empenho %1", TipoErro::Inconsistencia},
     TipoArq::Mensal,
     R"(
        SELECT E.NEMPG AS DADO, L.NUMSUB AS DADO2 FROM :liquidacoes
        JOIN DESDIS F ON F.FICHA = E.FICHA
        WHERE L.DATAE BETWEEN :inicio AND :fim AND L.VADEM <> 0 AND F.EXTRA = 'N'
          AND NOT EXISTS (SELECT 1 FROM TABUNIDADE U WHERE U.CODLO = F.CODLO)
          AND (COALESCE(F.BALCO, '') NOT LIKE '3211%' OR L.VADEM < 0 AND B.TPEM = 'DA')
        ORDER BY E.NEMPG, E.PKEMP, L.NUMSUB)"},
    {{"I.0010", "Ficha da Despesa Inválida",
      "Ficha da despesa não encontrada para a Ordem de Pagamento %2 do Empenho %1",
      kNoEmpenho + "a Ficha para o Empenho %1", TipoErro::Inconsistencia},
     TipoArq::Mensal,
     R"(
        SELECT E.NEMPG AS DADO, R.ORDPG AS DADO2 FROM RATEIO_PAGAMENTO R
        JOIN DESPES E ON E.PKEMP = R.PKEMP
        WHERE R.DTLAN BETWEEN :inicio AND :fim AND NOT EXISTS (SELECT 1 FROM DESDIS F WHERE F.FICHA = E.FICHA)
        UNION
        SELECT E.NEMPG, P.ORDPG FROM ORDPAG P
        JOIN SUBORD S ON S.ORDPG = P.ORDPG
        JOIN DESPES E ON E.PKEMP = S.PKEMP
        WHERE P.DTPAG BETWEEN :inicio AND :fim AND P.COMP = 'S' AND P.VALOR = 0 AND P.DESCO > 0
          AND NOT EXISTS (SELECT 1 FROM DESDIS F WHERE F.FICHA = E.FICHA)
        ORDER BY 1, 2)"},
    {{"I.0011", "Unidade da Ficha da Despesa Inválida",
      "Unidade da ficha da despesa não encontrada para a Alteração Orçamentária %2 da Ficha %1",
      kNaFichaDaDespesa + "a Unidade da Ficha %1", TipoErro::Inconsistencia},
     TipoArq::Mensal,
     R"(
        SELECT A.FICHA AS DADO, A.NLANC AS DADO2 FROM DESALD A
        JOIN DESDIS F ON F.FICHA = A.FICHA
        WHERE A.DTLAN BETWEEN :inicio AND :fim AND NOT EXISTS (SELECT 1 FROM TABUNIDADE U WHERE U.CODLO = F.CODLO)
        ORDER BY A.FICHA, A.NLANC)"},
    {{"I.0012", "Unidade da Ficha da Receita Inválida",
      "Unidade da ficha da receita não encontrada para o Lançamento %2 da Ficha %1",
      "Entre no Módulo Contas > Menu Receita > 3 - Fichas da Receita e informe a Unidade da Ficha %1",
      TipoErro::Inconsistencia},
     TipoArq::Mensal,
     R"(
        SELECT A.FICHA AS DADO, A.NLANC AS DADO2 FROM RECEIT A
        JOIN RECDIS B ON B.FICHA = A.FICHA
        WHERE A.DTLAN BETWEEN :inicio AND :fim AND A.VAREC <> 0 AND B.EXTRA = 'N'
          AND B.CODLOREC IS NOT NULL AND NOT EXISTS (SELECT 1 FROM TABUNIDADE U WHERE U.CODLO = B.CODLOREC)
        ORDER BY A.FICHA, A.NLANC)"},
    {{"I.0013", "Unidade do Complemento LRF Inválida",
      "Unidade Executora %1.%2.%3 não cadastrada, informada no Complemento LRF do mês %4",
      "Entre no Menu Complemento LRF e informe, no mês %4, uma Unidade Executora cadastrada no lugar da %1.%2.%3",
      TipoErro::Inconsistencia},
     TipoArq::Mensal,
     R"(
        SELECT A.PODER AS DADO, A.ORGAO AS DADO2, A.UNIDADE AS DADO3, A.MESREF AS DADO4 FROM TCMGO_DCL A
        WHERE A.EMPRESA = :entidade AND A.MESREF = CAST(:mesTexto AS VARCHAR(2))
          AND NOT EXISTS (SELECT 1 FROM TABUNIDADE U
                          WHERE U.PODER = A.PODER AND U.ORGAO = A.ORGAO AND U.UNIDADE = A.UNIDADE)
        ORDER BY A.PODER, A.ORGAO, A.UNIDADE)"},
    {{"I.0021", "Unidade da Dívida Inválida", "Unidade Executora %1.%2.%3 não cadastrada, informada na Dívida %4",
      "Entre no Menu Cadastro Dívida e informe, na Dívida %4, uma Unidade Executora cadastrada no lugar da %1.%2.%3",
      TipoErro::Inconsistencia},
     TipoArq::Mensal,
     R"(
        SELECT A.PODER AS DADO, A.ORGAO AS DADO2, A.UNIDADE AS DADO3, A.CODDIC AS DADO4 FROM TCMGO_DIC A
        WHERE A.EMPRESA = :entidade
          AND NOT EXISTS (SELECT 1 FROM TABUNIDADE U
                          WHERE U.PODER = A.PODER AND U.ORGAO = A.ORGAO AND U.UNIDADE = A.UNIDADE)
        ORDER BY A.CODDIC)"},
    {{"I.0014", "Tipo de Lançamento da Dívida Inválido",
      "Tipo de Lançamento \"%3\" do mês %2 da Dívida %1 não é Amortização, Cancelamento, Encampação nem Atualização",
      "Entre no Menu Movimentação da Dívida e informe o Tipo de Lançamento do mês %2 da Dívida %1",
      TipoErro::Inconsistencia},
     TipoArq::Mensal,
     R"(
        SELECT M.CODDIC AS DADO, M.MESREF AS DADO2, M.TPDETALHE AS DADO3 FROM TCMGO_DIC_DETALHE M
        JOIN TCMGO_DIC A ON A.CODDIC = M.CODDIC
        WHERE A.EMPRESA = :entidade AND M.MESREF <= CAST(:mesTexto AS VARCHAR(2))
          AND COALESCE(TRIM(M.TPDETALHE), '') NOT IN ('1', '2', '3', '4', '01', '02', '03', '04')
        ORDER BY M.CODDIC, M.MESREF, M.TPDETALHE)"},
    {{"I.0015", "Credor do Contrato Inválido", "Credor não encontrado para o Contrato %1",
      "Entre no Módulo Contas > Menu Cadastros Auxiliares > 11 - Contratos e informe o Credor do Contrato %1",
      TipoErro::Inconsistencia},
     TipoArq::Mensal,
     R"(
        SELECT A.CODIGO AS DADO FROM CONTRATOS A
        WHERE :contratosDoMes AND NOT EXISTS (SELECT 1 FROM DESFOR C WHERE C.CODIF = A.CODIF)
        ORDER BY A.CODIGO)"},
    {{"I.0016", "Obra do Contrato Inválida", "Obra %2 não encontrada para o Contrato %1",
      "Entre no Módulo Contas > Menu Cadastros Auxiliares > 11 - Contratos e informe as Obras do Contrato %1",
      TipoErro::Inconsistencia},
     TipoArq::Mensal,
     R"(
        SELECT A.CODIGO AS DADO, CO.CODOBRA AS DADO2 FROM CONTRATOS_OBRA CO
        JOIN CONTRATOS A ON A.CODIGO = CO.CONTRATO
        WHERE :contratosDoMes AND A.TIPOCO = '01'
          AND NOT EXISTS (SELECT 1 FROM CADOBRA E WHERE E.SEQUENCIAL = CO.CODOBRA)
        ORDER BY A.CODIGO, CO.CODOBRA)"},
    {{"I.0017", "Fornecedor da Licitação Inválido", "Fornecedor %3 não encontrado para a Licitação %1/%2",
      "Entre no Módulo COMPRAS > Menu 04.LICITAÇÃO > 04.04.FASES DA LICITAÇÃO e informe os licitantes e os "
      "responsáveis da Licitação %1/%2",
      TipoErro::Inconsistencia},
     TipoArq::Mensal,
     R"(
        SELECT LI.NUMERO AS DADO, LI.ANO AS DADO2, P.CODIF AS DADO3
        FROM (SELECT FL.NUMLIC, FL.CODIF FROM PROLICS FL UNION SELECT R.NUMLIC, R.CODIF FROM RESPFASELIC R) P
        JOIN CADLIC LI ON LI.NUMLIC = P.NUMLIC
        WHERE LI.COMP = '3' AND LI.DTHOM BETWEEN :inicio AND :fim
          AND EXISTS (SELECT 1 FROM CADLICITACAO LA WHERE LA.NUMLIC = LI.NUMLIC AND LA.EMPRESA = :entidade)
          AND NOT EXISTS (SELECT 1 FROM DESFOR F WHERE F.CODIF = P.CODIF)
        ORDER BY LI.ANO, LI.NUMERO, P.CODIF)"},
    {{"I.0018", "Veículo da Requisição Inválido", "Veículo de placa %1 não encontrado para a Requisição %2",
      "Entre no Módulo Compras > Frota > Cadastro de Veiculos e cadastre a placa %1, ou corrija a placa da Requisição "
      "%2",
      TipoErro::Inconsistencia},
     TipoArq::Mensal,
     R"(
        SELECT DISTINCT I.PLACA AS DADO, I.ID_REQUI AS DADO2 FROM ICADREQ I
        JOIN REQUI R ON R.ID_REQUI = I.ID_REQUI
        JOIN CADEST P ON P.CADPRO = I.CADPRO
        WHERE I.EMPRESA = :entidade AND P.TIPOPRO IN ('C', 'L') AND I.PLACA IS NOT NULL
          AND R.DTPAG BETWEEN :inicio AND :fim AND NOT EXISTS (SELECT 1 FROM VEICULO V WHERE V.PLACA = I.PLACA)
        ORDER BY 1, 2)"},
    {{"I.0019", "Unidade da Obra Inválida", "Unidade Executora \"%3\" não cadastrada para a Obra %1/%2",
      "Entre no Módulo Contas > Menu Cadastros Auxiliares > 15 - Cadastro de Obras e informe uma Unidade Executora "
      "cadastrada para a Obra %1/%2",
      TipoErro::Inconsistencia},
     TipoArq::Mensal,
     R"(
        SELECT A.NUMERO AS DADO, A.ANO AS DADO2, A.CODLO AS DADO3 FROM CADOBRA A
        WHERE A.EMPRESA = :entidade AND NOT EXISTS (SELECT 1 FROM TABUNIDADE C WHERE C.CODLO = A.CODLO)
          AND (EXISTS (SELECT 1 FROM CONTRATOS_OBRA Z JOIN CONTRATOS K ON K.CODIGO = Z.CONTRATO
                       WHERE Z.CODOBRA = A.SEQUENCIAL AND K.DTASSI BETWEEN :inicio AND :fim)
               OR EXISTS (SELECT 1 FROM DESPES Z WHERE Z.CODOBRA = A.NUMERO AND Z.DATAE BETWEEN :inicio AND :fim)
               OR EXISTS (SELECT 1 FROM CONTRATOS_OBRA X JOIN CONTRATOSADITAMENTO D ON D.CONTRATO = X.CONTRATO
                          WHERE X.CODOBRA = A.SEQUENCIAL AND D.DTLAN BETWEEN :inicio AND :fim))
        ORDER BY A.NUMERO, A.ANO, A.SEQUENCIAL)"},
    // EMP and ANL read the work of a commitment or annulment by the number that it names; 0 names none.
    {{"I.0020", "Obra do Empenho Inválida", "Obra %2 não encontrada para o Empenho %1",
      kNoEmpenho + "uma Obra cadastrada para o Empenho %1", TipoErro::Inconsistencia},
     TipoArq::Mensal,
     R"(
        SELECT E.NEMPG AS DADO, E.CODOBRA AS DADO2 FROM DESPES E
        JOIN DESDIS F ON F.FICHA = E.FICHA
        WHERE F.EMPRESA = :entidade AND F.EXTRA = 'N' AND E.DATAE BETWEEN :inicio AND :fim AND E.CODOBRA <> 0
          AND (E.TPEM IN ('OR', 'GL', 'ES', 'AD') AND E.VADEM > 0
            OR E.VADEM < 0 AND EXISTS (SELECT 1 FROM DESPES G WHERE G.PKEMP = E.PKEMPA
                                       AND G.TPEM IN ('OR', 'GL', 'ES', 'AD')))
          AND NOT EXISTS (SELECT 1 FROM CADOBRA B WHERE B.NUMERO = E.CODOBRA AND B.ANO IS NOT NULL)
        ORDER BY E.NEMPG, E.PKEMP)"},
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

void VerificaRegistrosDoMes(Remessa& remessa, TipoArq tipo, LogErros& log) {
    for (const auto& [verificacao, doTipo, consulta] : kRegistrosIncompletos) {
        if (doTipo != tipo)
            continue;
        const QString texto = QString(consulta).replace(":contratosDoMes", kContratosDoMes);
        const db::Parameters parametros = {{"liquidacoes", db::Sql(kLiquidacoes)},
                                           {"mesTexto", QString("%1").arg(remessa.mes, 2, 10, QChar('0'))}};
        for (const db::Row& row : remessa.conexao.Query(remessa.Sql(texto, parametros))) {
            QStringList dados;
            for (const char* coluna : {"DADO", "DADO2", "DADO3", "DADO4"}) {
                if (row.Has(coluna))
                    dados.append(row.Text(coluna));
            }
            log.Registra(verificacao, dados);
        }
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
