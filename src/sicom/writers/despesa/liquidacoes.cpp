#include "sicom/writers/despesa/liquidacoes.h"

#include "sicom/generation/remessa.h"
#include "sicom/writers/comum/memo.h"

namespace sicom {
namespace {

// The sheets whose liquidations the court hears of: the year's budget and the carried commitments.
constexpr char kLiquidacoesDoMes[] = R"(
    SELECT :classificacao, :credor, C.INEST, C.INSCIM, C.CEP, C.UF, :especificacao AS ESPECIFICACAO,
           E.PKEMP, L.NUMSUB, L.DATAE, L.VADEM, L.DOC, E.NEMPG, E.DATAE AS DATA_DO_EMPENHO, E.ANO_RESTO, E.CATEC,
           COALESCE(E.CATEC_ANT2, E.CATEC_ANT) AS CATEC_DO_RESTO
    FROM VIEWLIQ L
    JOIN DESPES E ON E.PKEMP = L.PKEMP :dotacao
    LEFT JOIN DESFOR C ON C.CODIF = E.CODIF
    WHERE F.EMPRESA = :entidade AND (F.EXTRA = 'N' AND U.CODLO IS NOT NULL OR F.BALCO LIKE '3211%')
      AND L.DATAE BETWEEN :inicio AND :fim AND L.VADEM > 0
    ORDER BY E.NEMPG, E.PKEMP, L.NUMSUB)";

// An annulment reports the liquidation that it annuls, which must be of the year. The return of an advance is
// borne by a row of DESPES of its own (TPEM 'DA'); it is reported as annulling the advance's first paid liquidation.
constexpr char kAnulacoesDoMes[] = R"(
    SELECT :classificacao, :credor, C.INEST, C.INSCIM, C.CEP, C.UF, :especificacao AS ESPECIFICACAO,
           E.PKEMP, L.NUMSUB, L.DATAE, L.VADEM, L.DOC, E.NEMPG, E.DATAE AS DATA_DO_EMPENHO, E.ANO_RESTO, E.CATEC,
           COALESCE(E.CATEC_ANT2, E.CATEC_ANT) AS CATEC_DO_RESTO, IIF(B.TPEM = 'DA', 1, 0) AS DEVOLUCAO,
           F.FONGRUPO AS DEVOLUCAO_FONGRUPO, F.FONCODIGO AS DEVOLUCAO_FONCODIGO, B.VINGRUPO AS DEVOLUCAO_VINGRUPO,
           Q.NUMSUB AS NUMERO_ANULADO, Q.DATAE AS DATA_ANULADA, Q.VADEM AS VALOR_ANULADO
    FROM VIEWLIQ L
    JOIN DESPES B ON B.PKEMP = L.PKEMP
    JOIN DESPES E ON E.PKEMP = IIF(B.TPEM = 'DA', B.PKEMPA, B.PKEMP) :dotacao
    JOIN VIEWLIQ Q ON Q.PKEMP = E.PKEMP AND Q.VADEM > 0 AND Q.NUMSUB = IIF(B.TPEM = 'DA',
        (SELECT MIN(Z.NUMSUB) FROM VIEWLIQ Z WHERE Z.PKEMP = E.PKEMP AND Z.VAPAG <> 0 AND Z.VADEM > 0), L.NUMSUBA)
    LEFT JOIN DESFOR C ON C.CODIF = E.CODIF
    WHERE F.EMPRESA = :entidade
      AND (F.EXTRA = 'N' AND U.CODLO IS NOT NULL OR F.BALCO LIKE '3211%' AND COALESCE(B.TPEM, '') <> 'DA')
      AND L.DATAE BETWEEN :inicio AND :fim AND L.VADEM < 0 AND Q.DATAE BETWEEN :inicioDoAno AND :fimDoAno
    ORDER BY E.NEMPG, E.PKEMP, L.NUMSUB)";

// The documents of the liquidations that :liquidacoes selects as L.
constexpr char kNotas[] = R"(
    SELECT N.PKEMP, N.NUMSUB, N.TIPO_PB, N.NOTA, N.SERIE, N.DTLAN, N.NFE_CHAVE_ACESSO,
           COALESCE(N.VLR_BRUTO, 0) AS TOTAL, N.VALOR
    FROM VIEWLIQ L
    JOIN DESPES E ON E.PKEMP = L.PKEMP
    JOIN DESDIS F ON F.FICHA = E.FICHA
    JOIN NOTA N ON N.PKEMP = L.PKEMP AND N.NUMSUB = L.NUMSUB
    WHERE F.EMPRESA = :entidade AND :liquidacoes
    ORDER BY N.PKEMP, N.NUMSUB, N.NOTA)";

constexpr char kOutrosDocumentos[] = R"(
    SELECT N.PKEMP, N.NUMSUB, N.TIPODOC, N.NUMDOC, N.SERIE, N.DATADOC, N.VALORDOC
    FROM VIEWLIQ L
    JOIN DESPES E ON E.PKEMP = L.PKEMP
    JOIN DESDIS F ON F.FICHA = E.FICHA
    JOIN VIEWLIQ_DOCFISCAL N ON N.PKEMP = L.PKEMP AND N.NUMSUB = L.NUMSUB
    WHERE F.EMPRESA = :entidade AND :liquidacoes
    ORDER BY N.PKEMP, N.NUMSUB, N.NUMDOC, N.DATADOC)";

// What an advance's return cites: the documents of the advance's liquidations of the year.
constexpr char kDocumentosDoAdiantamento[] = R"(
    SELECT B.PKEMPA AS PKEMP, L.NUMSUB AS NUMSUB_DA, N.NUMSUB, Q.DATAE AS DATA_DA_LIQUIDACAO,
           N.TIPODOC, N.NUMDOC, N.SERIE, N.DATADOC, N.VALORDOC, L.VADEM
    FROM VIEWLIQ L
    JOIN DESPES B ON B.PKEMP = L.PKEMP AND B.TPEM = 'DA'
    JOIN DESPES E ON E.PKEMP = B.PKEMPA AND E.TPEM = 'AD'
    JOIN DESDIS F ON F.FICHA = E.FICHA
    JOIN VIEWLIQ Q ON Q.PKEMP = E.PKEMP AND Q.DATAE BETWEEN :inicioDoAno AND :fimDoAno
    JOIN VIEWLIQ_DOCFISCAL N ON N.PKEMP = Q.PKEMP AND N.NUMSUB = Q.NUMSUB
    WHERE F.EMPRESA = :entidade AND F.EXTRA = 'N' AND L.DATAE BETWEEN :inicio AND :fim AND L.VADEM < 0
    ORDER BY B.PKEMPA, L.NUMSUB, N.NUMSUB, N.NUMDOC, N.DATADOC)";

QString SerieOuA(const db::Row& row) {
    const QString serie = row.Text("SERIE");
    return serie.trimmed().isEmpty() ? "A" : serie;
}

// Receipts, invoices and the like are all 4 to the court; 5 and 6 keep their own kinds.
QString TipoDoOutroDocumento(const QString& tipodoc) {
    const QString primeiro = tipodoc.left(1);
    if (primeiro == "5")
        return "2";
    return primeiro == "6" ? "6" : "4";
}

DocumentoFiscal LeNota(const db::Row& row) {
    const QString tipo = row.Text("TIPO_PB").left(1);
    return {.tipo = tipo,
            .numero = row.Text("NOTA").rightJustified(12, u'0'),
            .serie = SerieOuA(row),
            .data = row.Date("DTLAN"),
            .chave = tipo == "3" ? row.Text("NFE_CHAVE_ACESSO") : QString(),
            .total = row.Money("TOTAL"),
            .associado = row.Money("VALOR").Abs()};
}

DocumentoFiscal LeOutroDocumento(const db::Row& row) {
    return {.tipo = TipoDoOutroDocumento(row.Text("TIPODOC")),
            .numero = row.Text("NUMDOC").left(12).rightJustified(12, u'0'),
            .serie = SerieOuA(row),
            .data = row.Date("DATADOC"),
            .total = row.OptionalMoney("VALORDOC"),
            .associado = row.Money("VALORDOC").Abs()};
}

LiquidacaoDoMes LeLiquidacao(const db::Row& row) {
    LiquidacaoDoMes liquidacao{
        .classificacao = LeClassificacao(row),
        .pkemp = row.Int("PKEMP"),
        .numsub = row.Int("NUMSUB"),
        .credor = {.credor = LeCredor(row),
                   .inscricaoEstadual = row.OptionalText("INEST").value_or("0"),
                   .inscricaoMunicipal = row.OptionalText("INSCIM").value_or("0"),
                   .cep = row.Text("CEP"),
                   .uf = row.Text("UF")},
        .empenho = row.Text("NEMPG"),
        .dataDoEmpenho = row.Date("DATA_DO_EMPENHO"),
        .data = row.Date("DATAE"),
        .valor = row.Money("VADEM").Abs(),
        .fonte = LeFonteDoEmpenho(row),
        .especificacao = row.Text("ESPECIFICACAO"),
    };
    const QString documento = row.Text("DOC");
    const QString catec = row.Text(liquidacao.Resto() ? "CATEC_DO_RESTO" : "CATEC");
    liquidacao.folha = catec.startsWith("3.1") || documento.contains("FOLHA");
    liquidacao.outro = documento.contains("OUTRO");
    liquidacao.anoDoEmpenho =
        liquidacao.Resto() ? row.Text("ANO_RESTO").right(2) : QString::number(liquidacao.dataDoEmpenho.year() % 100);
    liquidacao.anoDoEmpenho = liquidacao.anoDoEmpenho.rightJustified(2, u'0');
    return liquidacao;
}

db::Parameters Colunas(const Remessa& remessa) {
    const Period ano = Period::Year(remessa.exercicio);
    return ComClassificacao({{"credor", ColunasDoCredor()},
                             {"especificacao", InicioDoMemo("L.PRODU")},
                             {"inicioDoAno", ano.first},
                             {"fimDoAno", ano.last}});
}

void CarregaDocumentos(Remessa& remessa, const db::Condition& liquidacoes,
                       Grouped<ChaveDaLiquidacao, DocumentoFiscal>& documentos) {
    const db::Parameters filtro{{"liquidacoes", liquidacoes}};
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kNotas, filtro)))
        documentos.Add({row.Int("PKEMP"), row.Int("NUMSUB")}, LeNota(row));
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kOutrosDocumentos, filtro)))
        documentos.Add({row.Int("PKEMP"), row.Int("NUMSUB")}, LeOutroDocumento(row));
}

} // namespace

DocumentoFiscal DocumentoProprio(const LiquidacaoDoMes& liquidacao, int numero, QDate data) {
    return {.tipo = "5",
            .numero = liquidacao.empenho.rightJustified(7, u'0') + QString::number(numero).rightJustified(3, u'0') +
                      liquidacao.anoDoEmpenho,
            .serie = "A",
            .data = data,
            .total = liquidacao.valor,
            .associado = liquidacao.valor};
}

LiquidacoesDoMes CarregaLiquidacoes(Remessa& remessa) {
    LiquidacoesDoMes mes;
    mes.liquidacoes = remessa.Carrega(kLiquidacoesDoMes, Colunas(remessa), LeLiquidacao);
    CarregaDocumentos(remessa, db::Condition(remessa.Sql("L.DATAE BETWEEN :inicio AND :fim AND L.VADEM > 0")),
                      mes.documentos);
    return mes;
}

LiquidacoesDoMes CarregaAnulacoesDeLiquidacao(Remessa& remessa) {
    LiquidacoesDoMes mes;
    mes.liquidacoes = remessa.Carrega(kAnulacoesDoMes, Colunas(remessa), [](const db::Row& row) {
        LiquidacaoDoMes anulacao = LeLiquidacao(row);
        anulacao.devolucao = row.Int("DEVOLUCAO") == 1;
        if (anulacao.devolucao)
            // Its own destination group, on the advance's sheet.
            anulacao.fonte =
                row.Joined({"DEVOLUCAO_FONGRUPO", "DEVOLUCAO_FONCODIGO", "DEVOLUCAO_VINGRUPO"}).value_or(QString());
        anulacao.numeroAnulado = row.Int("NUMERO_ANULADO");
        anulacao.dataAnulada = row.Date("DATA_ANULADA");
        anulacao.valorAnulado = row.Money("VALOR_ANULADO");
        return anulacao;
    });
    CarregaDocumentos(remessa, db::Condition(remessa.Sql("L.DATAE BETWEEN :inicio AND :fim AND L.VADEM < 0")),
                      mes.documentos);

    const Period ano = Period::Year(remessa.exercicio);
    for (const db::Row& row : remessa.conexao.Query(
             remessa.Sql(kDocumentosDoAdiantamento, {{"inicioDoAno", ano.first}, {"fimDoAno", ano.last}}))) {
        DocumentoFiscal documento = LeOutroDocumento(row);
        documento.associado = -row.Money("VADEM");
        documento.liquidacao = row.Int("NUMSUB");
        documento.dataDaLiquidacao = row.Date("DATA_DA_LIQUIDACAO");
        mes.documentos.Add({row.Int("PKEMP"), -row.Int("NUMSUB_DA")}, documento);
    }
    return mes;
}

} // namespace sicom
