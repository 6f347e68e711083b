// TERMO - Termo de Conferência de Caixa: the signed declaration of the cash held at the month's end, in figures and
// in words. A layout "TERMO.LAY" in the documents folder takes the place of the built-in one.
#include "annexes/frame/moldura.h"
#include "annexes/mensais/mensais.h"
#include "core/configuration.h"
#include "core/dm.h"
#include "core/print/stored_layouts.h"
#include "core/util/amount_in_words.h"
#include "platform/db/connection.h"
#include "platform/values/number_text.h"

namespace annexes {
namespace {

// Every cash account (3111) from the first movement to the month's last day.
constexpr auto kSaldo = R"(
    SELECT SUM(ORDCAI.CREDI) - SUM(ORDCAI.DEBIT) AS SALDO
    FROM ORDCAI
    INNER JOIN DESCON ON DESCON.CONTA = ORDCAI.CONTA
    WHERE DESCON.BALCO LIKE '3111%' AND ORDCAI.DTLAN <= :ultimo AND :vinculo AND :entidade)";

constexpr auto kModelo =
    "Nesta data, em cumprimento à exigências legais do Egrégio Tribunal de Contas do Estado de Mato Grosso do Sul, o "
    "abaixo assinado, que o presente subscreve designado <nome>, do período contábil de <mes> de <ano>, tendo "
    "encontrado em moeda corrente do País, a quantia equivalente ao valor de :";

// Whom the term names as the one who counted.
constexpr auto kConta = "Caixa";

} // namespace

Currency SaldoDeCaixa(TDM& dm, const Contexto& contexto) {
    const MesDeReferencia mes = DiasDoMes(dm.Exercicio(), contexto.mes);
    const Value saldo = dm.Conexao().Scalar(kSaldo, {{"ultimo", mes.ultimo},
                                                     {"vinculo", contexto.Filtro("DESCON")},
                                                     {"entidade", contexto.entidades.Condicao("DESCON.EMPRESA")}});
    return saldo.IsNull() ? Currency() : saldo.Money();
}

// The amount as the term has always written it, the sign before the currency and no blank after it: "R$1.523,45".
QString ValorDoTermo(Currency saldo) {
    const QString sinal = saldo.IsNegative() ? "-" : "";
    return sinal + "R$" + FormatNumber(saldo.IsNegative() ? -saldo : saldo, "#,0.00") + " (" + ValorPorExtenso(saldo) +
           ")";
}

QString PreencheTermo(const QString& modelo, const QString& ano, const QString& mes, const QString& nome) {
    const std::map<QString, QString> valores{{"ano", ano}, {"mes", mes}, {"nome", nome}};
    QString texto;
    QString pendente;
    for (qsizetype i = 0; i < modelo.size(); ++i) {
        if (modelo[i] != u'<') {
            pendente += modelo[i];
            continue;
        }
        const qsizetype fim = modelo.indexOf(u'>', i + 1);
        if (fim < 0)
            break; // a bracket never closed names nothing
        const QString nomeDoCampo = modelo.mid(i + 1, fim - i - 1);
        i = fim;
        // Names are matched exactly; any other is dropped with its brackets.
        if (const auto valor = valores.find(nomeDoCampo); valor != valores.end()) {
            texto += pendente + valor->second;
            pendente.clear();
        }
    }
    return texto + pendente;
}

void ImprimeTermoDeCaixa(TDM& dm, const Contexto& contexto) {
    // The term has no date of printing in its footer.
    Contexto termo = contexto;
    termo.dataRodape = false;
    Relatorio relatorio = AbreRelatorio(dm, termo, ":/src/annexes/mensais/termo_de_caixa.layout",
                                        "TCE MS - TERMO DE CONFERÊNCIA DE CAIXA");
    relatorio.Set(
        {{"Termo", PreencheTermo(kModelo, QString::number(dm.Exercicio()), contexto.periodo.mid(5, 20), kConta)},
         {"Valor", ValorDoTermo(SaldoDeCaixa(dm, contexto))}});
    CarregaLayoutDeArquivo(dm, dm.Config().Arquivo(Pasta::Documentos, "TERMO.LAY"), relatorio);
    ImprimeRelatorio(dm, std::move(relatorio));
}

} // namespace annexes
