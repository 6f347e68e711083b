#include "sicom/writers/despesa/pagamentos.h"

#include "core/util/text.h"
#include "sicom/generation/arquivo.h"
#include "sicom/generation/remessa.h"
#include "sicom/writers/comum/memo.h"

#include <QStringList>

#include <tuple>

namespace sicom {
namespace {

// The annulled order is found through the instalment that the annulling one undoes.
constexpr char kRateiosDoMes[] = R"(
    SELECT :classificacao, :credor, :historico AS HISTORICO,
           R.ID, R.ORDPG, R.ORDPGSEQ, R.PKEMP, R.NUMSUB, R.VALOR, R.DTLAN, R.CHEQN, P.BORDERO, K.DESCR,
           E.NEMPG, E.DATAE AS DATA_DO_EMPENHO, E.ELEMENTO, E.TPEM, E.PKEMPA,
           H.BALCO_TCE, H.FONGRUPO AS FONTE_GRUPO, H.FONCODIGO AS FONTE_CODIGO, H.VINGRUPO AS FONTE_VINGRUPO,
           I.BANCO, I.AGENCIA_XML, I.CONTA_XML, I.DV_CONTA_XML, UI.CODAUDESP AS UNIDADE_DA_CONTA,
           S.VADEM - S.DESCO - S.ANULA AS PARCELA_LIQUIDA,
           L.NUMSUB AS LIQUIDACAO, L.DATAE AS DATA_DA_LIQUIDACAO, L.VADEM AS LIQUIDADO,
           COALESCE(L.VAORIGINAL, L.VADEM) AS LIQUIDADO_ORIGINAL,
           J.ORDPG AS ORDEM_ANULADA, J.ORDPGSEQ AS NUMERO_ANULADO, J.DTPAG AS PAGAMENTO_ANULADO
    FROM RATEIO_PAGAMENTO R
    JOIN DESPES E ON E.PKEMP = R.PKEMP :dotacao
    JOIN ORDPAG P ON P.ORDPG = R.ORDPG
    LEFT JOIN DESFOR C ON C.CODIF = P.CODIF
    LEFT JOIN TIPO_DOC_FINANCEIRO K ON K.CODIGO = R.TIPODOCFINAN
    LEFT JOIN DESCON_DETALHE H ON H.CONTA = R.CONTA AND H.CONTAD = R.CONTAD
    LEFT JOIN DESCON I ON I.CONTA = H.CONTA
    LEFT JOIN TABUNIDADE UI ON UI.CODLO = I.CODLOCC
    LEFT JOIN DESSUB S ON S.PKEMP = R.PKEMP AND S.NUMSUB = R.NUMSUB
    LEFT JOIN VIEWLIQ L ON L.PKEMP = S.PKEMP AND L.NUMSUB = S.NUMLIQ
    LEFT JOIN SUBORD SA ON SA.PKEMP = S.PKEMP AND SA.NUMSUB = S.NUMSUBA
    LEFT JOIN ORDPAG J ON J.ORDPG = SA.ORDPG
    WHERE R.EMPRESA = :entidade AND R.DTLAN BETWEEN :inicio AND :fim
      AND (F.EXTRA IN ('N', 'S') OR F.BALCO LIKE '3211%')
    ORDER BY E.NEMPG, R.ORDPGSEQ, R.ORDPG, R.PKEMP, R.ID)";

bool Contem(const QString& texto, const char* trecho) {
    return texto.contains(QLatin1String(trecho));
}

RateioDoMes LeRateio(const db::Row& row) {
    RateioDoMes rateio{
        .ordpg = row.Int("ORDPG"),
        .numero = row.Int("ORDPGSEQ"),
        .pkemp = row.Int("PKEMP"),
        .parcela = row.Int("NUMSUB"),
        .classificacao = LeClassificacao(row),
        .empenho = row.Text("NEMPG"),
        .dataDoEmpenho = row.Date("DATA_DO_EMPENHO"),
        .deDivida = ElementoDaDivida(row.Text("ELEMENTO")),
        .adiantamento = row.Text("TPEM") == "AD" || row.Text("TPEM") == "DA",
        .data = row.Date("DTLAN"),
        .valor = row.Money("VALOR"),
        .credor = LeCredor(row),
        .historico = row.Text("HISTORICO"),
        .documento = LeDocumento(row),
        .fonte = LeFonteDaConta(row),
        .desconto = Contem(row.Text("CHEQN"), "DESCON"),
        .descontadoInteiro = !row.IsNull("PARCELA_LIQUIDA") && row.Money("PARCELA_LIQUIDA").IsZero(),
        .liquidacao = row.Int("LIQUIDACAO"),
        .dataDaLiquidacao = row.Date("DATA_DA_LIQUIDACAO"),
        .ordemAnulada = row.Int("ORDEM_ANULADA"),
        .numeroAnulado = row.Int("NUMERO_ANULADO"),
        .pagamentoAnulado = row.Date("PAGAMENTO_ANULADO"),
    };
    if (row.Text("TPEM") == "DA")
        rateio.adiantado = row.OptionalInt("PKEMPA");
    rateio.liquidado =
        row.Money(rateio.classificacao.origem == OrigemDaDespesa::RestosAPagar ? "LIQUIDADO_ORIGINAL" : "LIQUIDADO");
    if (rateio.Extra()) {
        rateio.pkemp = kPkempExtra;
        rateio.empenho = "0";
    }
    return rateio;
}

} // namespace

Documento LeDocumento(const db::Row& row) {
    return {.unidade = row.Text("UNIDADE_DA_CONTA"),
            .conta = ContaParaOTCE(row.Text("BALCO_TCE"), {row.Text("BANCO"), row.Text("AGENCIA_XML"),
                                                           row.Text("CONTA_XML"), row.Text("DV_CONTA_XML")}),
            .numero = row.Text("CHEQN"),
            .tipo = TipoDoDocumento(row.Text("BORDERO"), row.Text("DESCR"))};
}

QString LeFonteDaConta(const db::Row& row) {
    return row.Text("FONTE_GRUPO") + row.Text("FONTE_CODIGO") + row.Text("FONTE_VINGRUPO");
}

Campo Documento::Campos() const {
    return Junta({N(2, unidade), conta.Campos()});
}

bool operator<(const Documento& a, const Documento& b) {
    return std::tie(a.unidade, a.conta, a.numero, a.tipo) < std::tie(b.unidade, b.conta, b.numero, b.tipo);
}

Campo RateioDoMes::CamposDaClassificacao() const {
    return Junta({classificacao.Campos(), N(21, 0)});
}

TipoOP RateioDoMes::Tipo() const {
    switch (classificacao.origem) {
    case OrigemDaDespesa::Exercicio: return deDivida ? TipoOP::Divida : TipoOP::Orcamentaria;
    case OrigemDaDespesa::RestosAPagar: return TipoOP::Restos;
    case OrigemDaDespesa::Extra: break;
    }
    return TipoOP::Extra;
}

QString NumeroDoDocumento(const Documento& documento, int numeroDaOrdem, int exercicio) {
    const QString digitos = SoNumeros(documento.numero).trimmed();
    static const QStringList kSemNumero = {"02", "03", "99"};
    if (!digitos.isEmpty() || !kSemNumero.contains(documento.tipo))
        return digitos;
    return (QString::number(numeroDaOrdem) + QString::number(exercicio) + documento.tipo).leftJustified(15, u'0');
}

QString NumeroVerificado(Arquivo& arquivo, const QString& codigo, const Documento& documento, int numeroDaOrdem,
                         int exercicio) {
    const QString numero = NumeroDoDocumento(documento, numeroDaOrdem, exercicio);
    if (!numero.isEmpty())
        return numero;
    const QString kNaOrdem =
        "Entre no Módulo Contas > Conta Corrente > 6 - Ordem de Pagamento > 2 - Manutenção - Nro OP: %1";
    const QString digitado = documento.numero.trimmed();
    const Verificacao verificacao =
        digitado.isEmpty()
            ? Verificacao{codigo, "Número de documento Inválido", "Número de documento não pode ser vazio", kNaOrdem}
            : Verificacao{codigo, "Número de documento Inválido",
                          "Número de documento com caractere inválido (Documento %2)", kNaOrdem};
    arquivo.RegistraErro(verificacao, {QString::number(numeroDaOrdem), digitado});
    return numero;
}

std::vector<RateioDoMes> CarregaRateios(Remessa& remessa) {
    return remessa.Carrega(kRateiosDoMes,
                           ComClassificacao({{"credor", ColunasDoCredor()}, {"historico", InicioDoMemo("P.PRODU")}}),
                           LeRateio);
}

QString TipoDoDocumento(const QString& bordero, const QString& descricao) {
    if (bordero == "S")
        return "04";
    const QString texto = descricao.toUpper();
    // DOC is tried before TED, as the court has always received them.
    constexpr std::pair<const char*, const char*> kTipos[] = {
        {"CHEQUE", "01"}, {"DOC", "02"}, {"TED", "03"}, {"DINHEIRO", "05"}, {"TRANSFERÊNCIA", "03"}};
    for (const auto& [trecho, tipo] : kTipos) {
        if (texto.contains(QString::fromUtf8(trecho)))
            return tipo;
    }
    return "99";
}

QString TipoDeLancamento(const std::optional<QString>& tipo, const QString& subtipo) {
    if (tipo && *tipo != "1")
        return "99";
    constexpr std::pair<const char*, const char*> kSubtipos[] = {{"1", "1"}, {"2", "4"}, {"3", "2"}, {"4", "3"}};
    for (const auto& [codigo, lancamento] : kSubtipos) {
        if (subtipo == QLatin1String(codigo))
            return lancamento;
    }
    return "99";
}

std::optional<Currency> TotaisDosDocumentos::Total(const Documento& documento, int numeroDaOrdem) const {
    if (SoNumeros(documento.numero).trimmed().isEmpty()) {
        const auto total = porOrdem_.find({numeroDaOrdem, documento.tipo});
        return total == porOrdem_.end() ? std::nullopt : std::optional(total->second);
    }
    const auto total = porNumero_.find(documento.numero);
    return total == porNumero_.end() ? std::nullopt : std::optional(total->second);
}

} // namespace sicom
