#include "demo/events/empenho.h"

#include "demo/codes/despesas.h"
#include "demo/events/liquidacao.h"
#include "demo/events/situacao.h"

namespace demo {
namespace {

const char* Sigla(TipoDeEmpenho tipo) {
    switch (tipo) {
    case TipoDeEmpenho::Global: return "GL";
    case TipoDeEmpenho::Estimativo: return "ES";
    case TipoDeEmpenho::Adiantamento: return "AD";
    case TipoDeEmpenho::Reserva: return "RD";
    case TipoDeEmpenho::Ordinario: break;
    }
    return "OR";
}

QString CodigoCompleto(const NovoEmpenho& novo) {
    const QString elemento = novo.ficha.catec.left(10);
    if (!novo.desdobro.isEmpty())
        return elemento + novo.desdobro;
    const QString usual = NaturezaDaDespesa(novo.ficha.catec).catec;
    return usual.startsWith(elemento) ? usual : elemento + "99";
}

void LancarEmpenho(Books& books, int pkemp, QDate data, const QString& historico, postings::Postings emissao,
                   Currency valor) {
    Lancamento lancamento =
        LancamentoDe(books, LerSituacao(books, pkemp), data, "EMPENHO", historico, Detalhe(Informacao::Empenho));
    lancamento.Post(emissao, valor);
    lancamento.Post(postings::kEmpenho, valor);
}

void CancelarResto(Books& books, const Situacao& resto, QDate data, Currency valor) {
    const bool processado = resto.especie == Situacao::Especie::RestoProcessado;
    if (processado)
        InserirLiquidacao(books, resto.empenho, {.data = data, .valor = -valor, .anulada = 1});
    LancamentoDe(books, resto, data, "CANCELA_RESTO", "Cancelamento do resto a pagar", DetalheDeResto(resto))
        .Post(processado ? postings::Postings(postings::kCancelamentoProcessado) : postings::kCancelamentoNaoProcessado,
              valor);
    MoverSaldoExtra(books, resto.ficha.empresa, *resto.extra, -valor);
}

} // namespace

Empenho Empenhar(Books& books, const NovoEmpenho& novo) {
    Require(novo.valor.IsPositive(), "O valor do empenho deve ser positivo.");
    const Empenho empenho{books.Next(kChavesDeEmpenho), books.Next(kNumerosDeEmpenho, novo.ficha.empresa)};
    const QString catec = CodigoCompleto(novo);
    books.Insert("DESPES",
                 ColunasDoEmpenho(empenho, novo.ficha.numero, novo.data, novo.valor, novo.ficha.fonte) +
                     PartesDaNatureza(catec) +
                     Fields{{"TPEM", Sigla(novo.tipo)},
                            {"CATEC", catec},
                            {"CATEC_STN", catec},
                            {"CODIF", novo.credor},
                            {"PRODU", novo.historico.isEmpty() ? NaturezaDaDespesa(catec).nome : novo.historico},
                            {"PROC", QString::number(empenho.pkemp)},
                            {"LICIT", novo.licitacao.modalidade},
                            {"PROCLIC", OrNull(novo.licitacao.processo)},
                            {"TIPO_FUNDMT", OrNull(novo.licitacao.fundamento)},
                            {"NUMLIC", novo.licitacao.nlicitacao},
                            {"CONTRATO", OrNull(novo.contrato)},
                            {"CODOBRA", novo.obra}});
    LancarEmpenho(books, empenho.pkemp, novo.data, "Emissão do empenho", postings::kEmissaoDeEmpenho, novo.valor);
    return empenho;
}

void Reforcar(Books& books, const Empenho& empenho, QDate data, Currency valor) {
    const Situacao situacao = LerSituacao(books, empenho.pkemp);
    Require(situacao.especie == Situacao::Especie::DoExercicio, "Só se reforça um empenho do exercício.");
    Require(data >= situacao.data, "O reforço não pode ser anterior ao empenho.");
    const int reforco = InserirLinhaFilha(books, empenho, {}, data, valor);
    books.Execute("UPDATE DESPES SET REFORCO = 'S', PKEMPR = PKEMPA WHERE PKEMP = ?", {reforco});
    LancarEmpenho(books, empenho.pkemp, data, "Reforço do empenho", postings::kReforcoDeEmpenho, valor);
}

int AnularEmpenho(Books& books, const Empenho& empenho, QDate data, Currency valor) {
    const Situacao situacao = LerSituacao(books, empenho.pkemp);
    const Currency usado = situacao.especie == Situacao::Especie::RestoProcessado ? situacao.pago : situacao.liquidado;
    Require(valor <= situacao.empenhado - usado, "A anulação excede o saldo do empenho.");
    Require(data >= situacao.data, "A anulação não pode ser anterior ao empenho.");
    const int anulacao = InserirLinhaFilha(books, empenho, "AN", data, -valor);
    if (situacao.IsResto())
        CancelarResto(books, situacao, data, valor);
    else
        LancarAnulacao(books, situacao, data, valor);
    return anulacao;
}

void LancarContrato(Books& books, const Contrato& contrato, QDate data, Currency valor) {
    Lancamento(books, {contrato.empresa, data, "CONTRATO", "Registro do contrato " + contrato.codigo, Momento::Rotina},
               Detalhe(Informacao::Contrato) + Detalhe(books.UnidadeDeCodigo(contrato.codlo)) +
                   Fields{{"CONTRATO", contrato.codigo},
                          {"ANO_CONTRATO", 2000 + contrato.codigo.right(2).toInt()},
                          {"CODIF", contrato.credor}})
        .Post(postings::kContrato, valor);
}

} // namespace demo
