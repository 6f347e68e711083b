#include "sicom/writers/despesa/anulacoes_de_pagamento.h"

#include "core/util/text.h"
#include "sicom/generation/remessa.h"

namespace sicom::anulacoes {
namespace {

// The order that an advance's return undoes: the one that paid the advance's first instalment.
// The return goes back to the account of its credit order, and cites the advance's first document.
struct OrdemDoAdiantamento {
    int ordpg = 0;
    int numero = 0;
    QDate pagamento;
    QDate dataDoAdiantamento;
    Documento documento;
    QString fonte;
};

constexpr char kOrdensDeAdiantamentos[] = R"(
    SELECT B.PKEMP, J.ORDPG, J.ORDPGSEQ, J.DTPAG, E.DATAE, D.CHEQN, P.BORDERO, K.DESCR, H.BALCO_TCE,
           H.FONGRUPO AS FONTE_GRUPO, H.FONCODIGO AS FONTE_CODIGO, H.VINGRUPO AS FONTE_VINGRUPO,
           I.BANCO, I.AGENCIA_XML, I.CONTA_XML, I.DV_CONTA_XML, UI.CODAUDESP AS UNIDADE_DA_CONTA
    FROM DESPES B
    JOIN DESPES E ON E.PKEMP = B.PKEMPA
    JOIN SUBORD SA ON SA.PKEMP = E.PKEMP
     AND SA.NUMSUB = (SELECT MIN(Z.NUMSUB) FROM DESSUB Z WHERE Z.PKEMP = E.PKEMP AND Z.VADEM > 0)
    JOIN ORDPAG J ON J.ORDPG = SA.ORDPG
    LEFT JOIN ORDCRE OC ON OC.ORDCRE = B.ORDCRE
    LEFT JOIN DESCON_DETALHE H ON H.CONTA = OC.CONTA AND H.CONTAD = OC.CONTAD
    LEFT JOIN DESCON I ON I.CONTA = H.CONTA
    LEFT JOIN TABUNIDADE UI ON UI.CODLO = I.CODLOCC
    LEFT JOIN RATEIO_PAGAMENTO D ON D.ID = (SELECT MIN(Y.ID) FROM RATEIO_PAGAMENTO Y WHERE Y.ORDPG = J.ORDPG
                                            AND Y.VALOR > 0 AND COALESCE(Y.CHEQN, '') NOT LIKE '%DESCON%')
    LEFT JOIN ORDPAG P ON P.ORDPG = D.ORDPG
    LEFT JOIN TIPO_DOC_FINANCEIRO K ON K.CODIGO = D.TIPODOCFINAN
    WHERE B.TPEM = 'DA' AND EXISTS (SELECT 1 FROM RATEIO_PAGAMENTO R WHERE R.PKEMP = B.PKEMP AND R.VALOR < 0
                                    AND R.EMPRESA = :entidade AND R.DTLAN BETWEEN :inicio AND :fim))";

// The orders that the month's annulments undo, by the instalments that the annulling ones point to, and the orders
// of the advances that the month's returns undo. Queries drive from these few rows.
constexpr char kOrdensAnuladas[] = R"(
    SELECT J.ORDPG FROM RATEIO_PAGAMENTO R
    JOIN DESSUB S ON S.PKEMP = R.PKEMP AND S.NUMSUB = R.NUMSUB
    JOIN SUBORD SA ON SA.PKEMP = S.PKEMP AND SA.NUMSUB = S.NUMSUBA
    JOIN ORDPAG J ON J.ORDPG = SA.ORDPG
    WHERE R.VALOR < 0 AND R.EMPRESA = :entidade AND R.DTLAN BETWEEN :inicio AND :fim
    UNION
    SELECT SA.ORDPG FROM RATEIO_PAGAMENTO R
    JOIN DESPES B ON B.PKEMP = R.PKEMP AND B.TPEM = 'DA'
    JOIN SUBORD SA ON SA.PKEMP = B.PKEMPA
     AND SA.NUMSUB = (SELECT MIN(Z.NUMSUB) FROM DESSUB Z WHERE Z.PKEMP = B.PKEMPA AND Z.VADEM > 0)
    WHERE R.VALOR < 0 AND R.EMPRESA = :entidade AND R.DTLAN BETWEEN :inicio AND :fim)";

// What the annulled orders had paid of each commitment, on any day.
const QString kPagoPelasAnuladas = QString(R"(
    SELECT A.ORDPG, Z.PKEMP, SUM(Z.VALOR) AS PAGO
    FROM (%1) A JOIN RATEIO_PAGAMENTO Z ON Z.ORDPG = A.ORDPG
    WHERE Z.VALOR > 0
    GROUP BY A.ORDPG, Z.PKEMP)")
                                       .arg(kOrdensAnuladas);

// What was paid up to the month through each document of the annulled orders, by its number as stored, whatever
// order paid it; and of each order by kind, for the documents without number, retentions left out as in OPS.
constexpr char kTotaisPorNumero[] = R"(
    SELECT Z.CHEQN, SUM(Z.VALOR) AS TOTAL
    FROM (SELECT DISTINCT R.CHEQN FROM RATEIO_PAGAMENTO R
          WHERE R.VALOR < 0 AND R.EMPRESA = :entidade AND R.DTLAN BETWEEN :inicio AND :fim) D
    JOIN RATEIO_PAGAMENTO Z ON Z.CHEQN = D.CHEQN
    WHERE Z.VALOR >= 0 AND Z.EMPRESA = :entidade AND Z.DTLAN BETWEEN :inicioDoAno AND :fim
    GROUP BY Z.CHEQN)";

const QString kTotaisPorOrdem = QString(R"(
    SELECT Z.ORDPGSEQ, P.BORDERO, K.DESCR, SUM(Z.VALOR) AS TOTAL
    FROM (%1) A
    JOIN RATEIO_PAGAMENTO Z ON Z.ORDPG = A.ORDPG
    JOIN ORDPAG P ON P.ORDPG = Z.ORDPG
    LEFT JOIN TIPO_DOC_FINANCEIRO K ON K.CODIGO = Z.TIPODOCFINAN
    WHERE Z.VALOR >= 0 AND Z.EMPRESA = :entidade AND Z.DTLAN BETWEEN :inicioDoAno AND :fim
      AND COALESCE(Z.CHEQN, '') NOT LIKE '%DESCON%'
    GROUP BY Z.ORDPGSEQ, P.BORDERO, K.DESCR)")
                                    .arg(kOrdensAnuladas);

// The document of no value that annuls the payment of an order withheld whole.
constexpr char kChequesAnulados[] = R"(
    SELECT A.ORDPG, DE.PKEMP, DE.NUMSUB, A.DTLAN, A.CHEQN, OP.BORDERO, K.DESCR, H.BALCO_TCE,
           H.FONGRUPO AS FONTE_GRUPO, H.FONCODIGO AS FONTE_CODIGO, H.VINGRUPO AS FONTE_VINGRUPO,
           I.BANCO, I.AGENCIA_XML, I.CONTA_XML, I.DV_CONTA_XML, UI.CODAUDESP AS UNIDADE_DA_CONTA
    FROM CHEQORD A
    JOIN ORDPAG OP ON OP.ORDPG = A.ORDPG
    JOIN SUBORD SU ON SU.ORDPG = OP.ORDPG
    JOIN DESSUB DE ON DE.PKEMP = SU.PKEMP AND DE.NUMSUB = SU.NUMSUB
    JOIN DESPES E ON E.PKEMP = DE.PKEMP
    JOIN DESDIS F ON F.FICHA = E.FICHA
    LEFT JOIN TIPO_DOC_FINANCEIRO K ON K.CODIGO = A.TIPODOCFINAN
    LEFT JOIN DESCON_DETALHE H ON H.CONTA = A.CONTA AND H.CONTAD = A.CONTAD
    LEFT JOIN DESCON I ON I.CONTA = H.CONTA
    LEFT JOIN TABUNIDADE UI ON UI.CODLO = I.CODLOCC
    WHERE F.EMPRESA = :entidade AND OP.DTPAG BETWEEN :inicio AND :fim AND OP.COMP = 'S' AND DE.VADEM < 0
      AND A.VALOR = 0 AND OP.VALOR = 0 AND OP.DESCO < 0 AND COALESCE(A.CHEQN, '') NOT LIKE '%DESCON%'
    ORDER BY A.ORDPG, DE.PKEMP, DE.NUMSUB, A.CHEQN)";

// The entries of the retentions that the annulments reverse, with the entries they reverse.
constexpr char kRetencoesEstornadas[] = R"(
    SELECT H.ORDPG, A.PKEMP, A.NUMSUB, A.VAREC, X.TIPO_TCE, X.SUBTIPO_TCE, RE.NLANC AS ESTORNADO
    FROM RECEIT A
    JOIN RECDIS B ON B.FICHA = A.FICHA
    JOIN EXTRA X ON X.EXTRA = B.FICHA_EXTRA AND X.EMPRESA = B.EMPRESA
    JOIN DESSUB D ON D.PKEMP = A.PKEMP AND D.NUMSUB = A.NUMSUB
    JOIN SUBORD H ON H.PKEMP = A.PKEMP AND H.NUMSUB = A.NUMSUB
    LEFT JOIN RECEIT RE ON RE.PKEMP = D.PKEMP AND RE.NUMSUB = D.NUMSUBA AND RE.FICHA = A.FICHA
    WHERE B.EMPRESA = :entidade AND A.VAREC < 0 AND A.DTLAN BETWEEN :inicio AND :fim
    ORDER BY H.ORDPG, A.PKEMP, A.NUMSUB, A.NLANC)";

// The retentions of the orders, for an annulment that reversed none of its own.
constexpr char kRetencoesDasOrdens[] = R"(
    SELECT I.ORDPGSEQ, A.PKEMP, A.NLANC, X.TIPO_TCE, X.SUBTIPO_TCE
    FROM (SELECT DISTINCT COALESCE(E.PKEMPA, E.PKEMP) AS PKEMP FROM RATEIO_PAGAMENTO R
          JOIN DESPES E ON E.PKEMP = R.PKEMP
          WHERE R.VALOR < 0 AND R.EMPRESA = :entidade AND R.DTLAN BETWEEN :inicio AND :fim
          UNION
          SELECT DISTINCT R.PKEMP FROM RATEIO_PAGAMENTO R
          WHERE R.VALOR < 0 AND R.EMPRESA = :entidade AND R.DTLAN BETWEEN :inicio AND :fim) M
    JOIN RECEIT A ON A.PKEMP = M.PKEMP
    JOIN RECDIS B ON B.FICHA = A.FICHA
    JOIN EXTRA X ON X.EXTRA = B.FICHA_EXTRA AND X.EMPRESA = B.EMPRESA
    JOIN SUBORD H ON H.PKEMP = A.PKEMP AND H.NUMSUB = A.NUMSUB
    JOIN ORDPAG I ON I.ORDPG = H.ORDPG
    WHERE B.EMPRESA = :entidade AND A.VAREC > 0 AND A.DTLAN BETWEEN :inicioDoAno AND :fim
    ORDER BY I.ORDPGSEQ, A.PKEMP, A.NLANC)";

// The return of an advance undoes the advance's order, and its details are found under it.
Anulacao AnulacaoDe(const RateioDoMes& rateio, const std::map<int, OrdemDoAdiantamento>& adiantamentos) {
    Anulacao anulacao{.primeiro = &rateio, .ordpg = rateio.ordpg, .pkemp = rateio.pkemp};
    if (rateio.adiantado && rateio.classificacao.origem == OrigemDaDespesa::Exercicio) {
        const auto ordem = adiantamentos.find(rateio.pkemp);
        if (ordem == adiantamentos.end())
            return {};
        anulacao.ordpg = anulacao.ordemAnulada = ordem->second.ordpg;
        anulacao.pkemp = *rateio.adiantado;
        anulacao.numeroAnulado = anulacao.numeroDaAnulacao = ordem->second.numero;
        anulacao.pagamentoAnulado = ordem->second.pagamento;
        anulacao.dataDeInscricao = ordem->second.dataDoAdiantamento;
        return anulacao;
    }
    anulacao.ordemAnulada = rateio.ordemAnulada;
    anulacao.numeroAnulado = rateio.numeroAnulado;
    anulacao.numeroDaAnulacao = rateio.numero;
    anulacao.pagamentoAnulado = rateio.pagamentoAnulado;
    anulacao.dataDeInscricao = rateio.Extra() ? QDate() : rateio.dataDoEmpenho;
    anulacao.atualizaSubord = true;
    return anulacao;
}

} // namespace

AnulacoesDoMes::AnulacoesDoMes(Remessa& remessa) : rateios_(CarregaRateios(remessa)) {
    const Period ano = Period::Year(remessa.exercicio);
    const db::Parameters doAno{{"inicioDoAno", ano.first}};
    std::map<int, OrdemDoAdiantamento> adiantamentos;
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kOrdensDeAdiantamentos))) {
        adiantamentos[row.Int("PKEMP")] = {row.Int("ORDPG"),  row.Int("ORDPGSEQ"), row.Date("DTPAG"),
                                           row.Date("DATAE"), LeDocumento(row),    LeFonteDaConta(row)};
    }
    for (RateioDoMes& rateio : rateios_) {
        const auto ordem = rateio.adiantado ? adiantamentos.find(rateio.pkemp) : adiantamentos.end();
        if (ordem != adiantamentos.end()) {
            rateio.documento = ordem->second.documento;
            rateio.fonte = ordem->second.fonte;
        }
    }

    Somas<std::tuple<int, int, QDate, QString>, Anulacao> anulacoes;
    Somas<std::tuple<int, int, int, QDate, int, QDate>, LiquidacaoAnulada> liquidacoes;
    Somas<std::tuple<int, int, int, QDate, Documento, QString>, DocumentoAnulado> documentos;
    for (const RateioDoMes& rateio : rateios_) {
        Anulacao anulacao = AnulacaoDe(rateio, adiantamentos);
        if (anulacao.ordemAnulada == 0)
            continue;
        Anulacao& grupo = anulacoes[{anulacao.ordpg, anulacao.pkemp, rateio.data, rateio.classificacao.unidade}];
        if (!grupo.primeiro)
            grupo = anulacao;
        grupo.valor += rateio.valor;

        LiquidacaoAnulada& liquidacao = liquidacoes[{anulacao.ordpg, anulacao.pkemp, rateio.parcela, rateio.data,
                                                     rateio.liquidacao, rateio.dataDaLiquidacao}];
        if (!liquidacao.primeiro)
            liquidacao.primeiro = &rateio;
        liquidacao.valor += rateio.valor;

        if (rateio.desconto)
            continue;
        DocumentoAnulado& documento =
            documentos[{anulacao.ordpg, anulacao.pkemp, rateio.parcela, rateio.data, rateio.documento, rateio.fonte}];
        if (!documento.primeiro)
            documento.primeiro = &rateio;
        documento.valor += rateio.valor;
    }
    anulacoes.Negativos([this](const Anulacao& a) { anulacoes_.push_back(a); });
    std::stable_sort(anulacoes_.begin(), anulacoes_.end(), [](const Anulacao& a, const Anulacao& b) {
        return std::tuple(a.numeroAnulado, a.primeiro->empenho.toInt(), a.ordpg, a.pkemp, a.primeiro->data) <
               std::tuple(b.numeroAnulado, b.primeiro->empenho.toInt(), b.ordpg, b.pkemp, b.primeiro->data);
    });
    liquidacoes.Negativos([&](const LiquidacaoAnulada& l) {
        const Anulacao anulacao = AnulacaoDe(*l.primeiro, adiantamentos);
        liquidacoes_.Add({anulacao.ordpg, anulacao.pkemp, l.primeiro->data}, l);
    });
    documentos.Negativos([&](const DocumentoAnulado& d) {
        const Anulacao anulacao = AnulacaoDe(*d.primeiro, adiantamentos);
        documentos_.Add({anulacao.ordpg, anulacao.pkemp, d.primeiro->parcela, d.primeiro->data}, d);
    });

    CarregaChequesAnulados(remessa);
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kPagoPelasAnuladas)))
        pagos_[{row.Int("ORDPG"), row.Int("PKEMP")}] = row.Money("PAGO");
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kTotaisPorNumero, doAno)))
        totais_.SomaAoNumero(row.Text("CHEQN"), row.Money("TOTAL"));
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kTotaisPorOrdem, doAno))) {
        totais_.SomaAOrdem(row.Int("ORDPGSEQ"), TipoDoDocumento(row.Text("BORDERO"), row.Text("DESCR")),
                           row.Money("TOTAL"));
    }
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kRetencoesEstornadas))) {
        estornos_.Add({row.Int("ORDPG"), row.Int("PKEMP"), row.Int("NUMSUB")},
                      {TipoDeLancamento(row.OptionalText("TIPO_TCE"), row.Text("SUBTIPO_TCE")), row.Text("ESTORNADO"),
                       -row.Money("VAREC")});
    }
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kRetencoesDasOrdens, doAno))) {
        retencoes_.Add({row.Int("ORDPGSEQ"), row.Int("PKEMP")},
                       {TipoDeLancamento(row.OptionalText("TIPO_TCE"), row.Text("SUBTIPO_TCE")), row.Text("NLANC")});
    }
}

// They are worth nothing, and so are written although they add up to no less than zero.
void AnulacoesDoMes::CarregaChequesAnulados(Remessa& remessa) {
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kChequesAnulados))) {
        const ChaveDaParcela chave{row.Int("ORDPG"), row.Int("PKEMP"), row.Int("NUMSUB"), row.Date("DTLAN")};
        const auto parcela = std::ranges::find_if(rateios_, [&](const RateioDoMes& r) {
            return ChaveDaParcela{r.ordpg, r.pkemp, r.parcela, r.data} == chave;
        });
        if (parcela == rateios_.end())
            continue;
        RateioDoMes& cheque = cheques_.emplace_back(*parcela);
        cheque.documento = LeDocumento(row);
        cheque.fonte = LeFonteDaConta(row);
        documentos_.Add(chave, {&cheque, Currency()});
    }
}

} // namespace sicom::anulacoes
