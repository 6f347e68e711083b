// AOP: the month's annulments of payment orders, each with the liquidations, documents and retentions of the order
// that it undoes. It numbers the annulments of one order, commitment and day, and keeps that number in SUBORD.

#include "core/util/text.h"
#include "platform/base/grouped.h"
#include "sicom/generation/remessa.h"
#include "sicom/writers/despesa/pagamentos.h"
#include "sicom/writers/escritores.h"

#include <deque>
#include <tuple>

namespace sicom {
namespace {

const QString kNaOrdem =
    "Entre no Módulo Contas > Conta Corrente > 6 - Ordem de Pagamento > 2 - Manutenção - Nro OP: %1";
const Verificacao kDocumentoInvalido{"M.AOP.0001", "Número de documento Inválido",
                                     "Número de documento com caractere inválido (Documento %2)", kNaOrdem};
const Verificacao kDocumentoVazio{"M.AOP.0001", "Número de documento Inválido",
                                  "Número de documento não pode ser vazio", kNaOrdem};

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

struct Anulacao {
    const RateioDoMes* primeiro = nullptr;
    int ordpg = 0; // Where its details are found: the annulling order, or the advance's for a return.
    int pkemp = 0;
    int ordemAnulada = 0;
    int numeroAnulado = 0;
    int numeroDaAnulacao = 0;
    QDate pagamentoAnulado;
    QDate dataDeInscricao;
    bool atualizaSubord = false;
    Currency valor; // Positive.

    TipoOP Tipo() const { return primeiro->Tipo(); }
};

struct LiquidacaoAnulada {
    const RateioDoMes* primeiro = nullptr;
    Currency valor;
};

struct DocumentoAnulado {
    const RateioDoMes* primeiro = nullptr;
    Currency valor;
};

struct Estorno {
    QString tipo;
    QString estornado;
    Currency valor;
};

struct RetencaoDaOrdem {
    QString tipo;
    QString lancamento;
};

using ChaveDaAnulacao = std::tuple<int, int, QDate>;     // ORDPG, PKEMP, date
using ChaveDaParcela = std::tuple<int, int, int, QDate>; // ORDPG, PKEMP, NUMSUB, date
using ChaveDaRetencao = std::tuple<int, int, int>;       // ORDPG, PKEMP, NUMSUB

class AnulacoesDoMes {
public:
    explicit AnulacoesDoMes(Remessa& remessa) : rateios_(CarregaRateios(remessa)) {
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
            DocumentoAnulado& documento = documentos[{anulacao.ordpg, anulacao.pkemp, rateio.parcela, rateio.data,
                                                      rateio.documento, rateio.fonte}];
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
            totalPorNumero_[row.Text("CHEQN")] += row.Money("TOTAL");
        for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kTotaisPorOrdem, doAno))) {
            totalPorOrdem_[{row.Int("ORDPGSEQ"), TipoDoDocumento(row.Text("BORDERO"), row.Text("DESCR"))}] +=
                row.Money("TOTAL");
        }
        for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kRetencoesEstornadas))) {
            estornos_.Add({row.Int("ORDPG"), row.Int("PKEMP"), row.Int("NUMSUB")},
                          {TipoDeLancamento(row.OptionalText("TIPO_TCE"), row.Text("SUBTIPO_TCE")),
                           row.Text("ESTORNADO"), -row.Money("VAREC")});
        }
        for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kRetencoesDasOrdens, doAno))) {
            retencoes_.Add(
                {row.Int("ORDPGSEQ"), row.Int("PKEMP")},
                {TipoDeLancamento(row.OptionalText("TIPO_TCE"), row.Text("SUBTIPO_TCE")), row.Text("NLANC")});
        }
    }

    std::vector<Anulacao>& Anulacoes() { return anulacoes_; }
    const std::vector<LiquidacaoAnulada>& Liquidacoes(const Anulacao& a) const {
        return liquidacoes_[{a.ordpg, a.pkemp, a.primeiro->data}];
    }
    const std::vector<DocumentoAnulado>& Documentos(const Anulacao& a, const RateioDoMes& parcela) const {
        return documentos_[{a.ordpg, a.pkemp, parcela.parcela, parcela.data}];
    }
    const std::vector<Estorno>& Estornos(const Anulacao& a, const RateioDoMes& parcela) const {
        return estornos_[{a.ordpg, a.pkemp, parcela.parcela}];
    }
    const std::vector<RetencaoDaOrdem>& Retencoes(const Anulacao& a) const {
        return retencoes_[{a.numeroAnulado, a.pkemp}];
    }
    Currency Pago(const Anulacao& a) const {
        const auto pago = pagos_.find({a.ordemAnulada, a.pkemp});
        return pago == pagos_.end() ? Currency() : pago->second;
    }
    std::optional<Currency> Total(const Documento& documento, int numeroAnulado) const {
        if (SoNumeros(documento.numero).trimmed().isEmpty()) {
            const auto total = totalPorOrdem_.find({numeroAnulado, documento.tipo});
            return total == totalPorOrdem_.end() ? std::nullopt : std::optional(total->second);
        }
        const auto total = totalPorNumero_.find(documento.numero);
        return total == totalPorNumero_.end() ? std::nullopt : std::optional(total->second);
    }

private:
    // The return of an advance undoes the advance's order, and its details are found under it.
    static Anulacao AnulacaoDe(const RateioDoMes& rateio, const std::map<int, OrdemDoAdiantamento>& adiantamentos) {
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

    // They are worth nothing, and so are written although they add up to no less than zero.
    void CarregaChequesAnulados(Remessa& remessa) {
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

    std::vector<RateioDoMes> rateios_;
    std::deque<RateioDoMes> cheques_;
    std::vector<Anulacao> anulacoes_;
    Grouped<ChaveDaAnulacao, LiquidacaoAnulada> liquidacoes_;
    Grouped<ChaveDaParcela, DocumentoAnulado> documentos_;
    Grouped<ChaveDaRetencao, Estorno> estornos_;
    Grouped<std::pair<int, int>, RetencaoDaOrdem> retencoes_;
    std::map<std::pair<int, int>, Currency> pagos_;
    std::map<QString, Currency> totalPorNumero_;
    std::map<std::pair<int, QString>, Currency> totalPorOrdem_;
};

// Several annulments of one order and commitment on one day are numbered 1, 2, 3.
class Numeracao {
public:
    int Proximo(const Anulacao& anulacao) {
        const auto chave = std::tuple(anulacao.numeroAnulado, anulacao.primeiro->empenho, anulacao.primeiro->data);
        numero_ = chave == anterior_ ? numero_ + 1 : 1;
        anterior_ = chave;
        return numero_;
    }

private:
    std::tuple<int, QString, QDate> anterior_;
    int numero_ = 0;
};

Campo Chave(const RateioDoMes& rateio, const Anulacao& anulacao) {
    return Junta(
        {rateio.CamposDaClassificacao(), N(6, rateio.empenho), N(6, anulacao.numeroAnulado), DSBarra(rateio.data)});
}

class Escrita {
public:
    Escrita(Arquivo& arquivo, const AnulacoesDoMes& mes, int exercicio)
        : arquivo_(arquivo), mes_(mes), exercicio_(exercicio) {}

    void Escreve(const Anulacao& anulacao, int numero) {
        const RateioDoMes& rateio = *anulacao.primeiro;
        const TipoOP tipo = anulacao.Tipo();
        arquivo_.EscreveLinha(10, {
                                      Chave(rateio, anulacao),
                                      N(6, numero),
                                      N(1, static_cast<int>(tipo)),
                                      DSBarra(anulacao.dataDeInscricao),
                                      DSBarra(anulacao.pagamentoAnulado),
                                      V(13, mes_.Pago(anulacao)),
                                      V(13, anulacao.valor),
                                      S(50, rateio.credor.nome),
                                      N(1, rateio.credor.CodigoDoTipo()),
                                      N(14, rateio.credor.documento),
                                      S(197, rateio.historico),
                                      N(6, tipo == TipoOP::Extra ? anulacao.numeroDaAnulacao : kNaoExtraOrcamentaria),
                                  });
        for (const LiquidacaoAnulada& liquidacao : mes_.Liquidacoes(anulacao)) {
            const RateioDoMes& parcela = *liquidacao.primeiro;
            if (tipo != TipoOP::Extra) {
                arquivo_.EscreveLinha(11, {
                                              Chave(parcela, anulacao),
                                              N(6, numero),
                                              N(6, parcela.liquidacao),
                                              DSBarra(parcela.dataDaLiquidacao),
                                              V(13, liquidacao.valor),
                                              Brancos(284),
                                          });
            }
            for (const DocumentoAnulado& documento : mes_.Documentos(anulacao, parcela))
                EscreveDocumento(anulacao, documento, numero);
            if (tipo != TipoOP::Extra)
                EscreveRetencoes(anulacao, parcela, numero);
        }
    }

private:
    void EscreveDocumento(const Anulacao& anulacao, const DocumentoAnulado& anulado, int numero) {
        const RateioDoMes& rateio = *anulado.primeiro;
        const Documento& documento = rateio.documento;
        // As in OPS, with the annulled order's number.
        const QString nrDocumento = NumeroDoDocumento(documento, anulacao.numeroAnulado, exercicio_);
        if (nrDocumento.isEmpty()) {
            const QString digitado = documento.numero.trimmed();
            arquivo_.RegistraErro(digitado.isEmpty() ? kDocumentoVazio : kDocumentoInvalido,
                                  {QString::number(anulacao.numeroAnulado), digitado});
        }
        const Campo inicio = Junta({Chave(rateio, anulacao), N(6, numero), documento.Campos()});
        arquivo_.EscreveLinha(12, {
                                      inicio,
                                      N(15, nrDocumento),
                                      N(2, documento.tipo),
                                      V(13, mes_.Total(documento, anulacao.numeroAnulado).value_or(Currency())),
                                      DSBarra(anulacao.pagamentoAnulado),
                                      V(13, anulado.valor),
                                      Brancos(236),
                                  });
        arquivo_.EscreveLinha(13, {inicio, N(15, nrDocumento), N(6, rateio.fonte), V(13, anulado.valor), Brancos(253)});
    }

    // The retentions that the annulment reversed; or, when it reversed none, those of the order at no value.
    void EscreveRetencoes(const Anulacao& anulacao, const RateioDoMes& parcela, int numero) {
        const std::vector<Estorno>& estornos = mes_.Estornos(anulacao, parcela);
        for (const Estorno& estorno : estornos) {
            arquivo_.EscreveLinha(14, {
                                          Chave(parcela, anulacao),
                                          N(6, numero),
                                          N(2, estorno.tipo),
                                          V(13, estorno.valor),
                                          N(6, estorno.estornado),
                                          Brancos(290),
                                      });
        }
        if (!estornos.empty())
            return;
        for (const RetencaoDaOrdem& retencao : mes_.Retencoes(anulacao)) {
            // The court has always received this one 3 blanks longer and 3 digits shorter.
            arquivo_.EscreveLinha(14, {
                                          Chave(*anulacao.primeiro, anulacao),
                                          N(3, numero),
                                          N(2, retencao.tipo),
                                          V(13, Currency()),
                                          N(6, retencao.lancamento),
                                          Brancos(293),
                                      });
        }
    }

    Arquivo& arquivo_;
    const AnulacoesDoMes& mes_;
    int exercicio_;
};

} // namespace

void GeraAOP(Remessa& remessa, Arquivo& arquivo) {
    AnulacoesDoMes mes(remessa);
    arquivo.Preve(4 * mes.Anulacoes().size());
    Escrita escrita(arquivo, mes, remessa.exercicio);
    Numeracao numeracao;
    for (const Anulacao& anulacao : mes.Anulacoes()) {
        const int numero = numeracao.Proximo(anulacao);
        // Kept for the suite, which shows the number with the order.
        if (anulacao.atualizaSubord) {
            remessa.conexao.Execute("UPDATE SUBORD SET ORDPGTCE = :numero WHERE ORDPG = :ordpg AND PKEMP = :pkemp",
                                    {{"numero", numero}, {"ordpg", anulacao.ordpg}, {"pkemp", anulacao.pkemp}});
        }
        escrita.Escreve(anulacao, numero);
    }
}

} // namespace sicom
