#include "demo/events/lancamento.h"

#include "demo/events/diario_proprio.h"
#include "platform/base/error.h"

namespace demo {
namespace {

constexpr Sequence kLinhas{"CONDIA_TCE", "SEQUENCIA"};
constexpr Sequence kNumerosDeControle{"CONDIA_TCE", "SEQ_SAGRES", "UG"};

// CONDIA_TCE.TAG
constexpr int kTagBanco = 2;
constexpr int kTagCredor = 3;
constexpr int kTagExtra = 99;

constexpr int kDigitosDaConta = 9;

QString TwoDigits(int number) {
    return QString::number(number).rightJustified(2, u'0');
}

} // namespace

Fields Detalhe(Informacao informacao) {
    return {{"EVTCE", TwoDigits(static_cast<int>(informacao))}};
}

Fields Detalhe(const Unidade& unidade) {
    return {{"UO", TwoDigits(unidade.codigoTce)}};
}

Fields Detalhe(const FichaReceita& ficha) {
    return Detalhe(ficha.unidade) + ColunasDaFonte(ficha.fonte) +
           Fields{{"FICHA_REC", ficha.numero}, {"CODRE", QString(ficha.codre).remove(u'.').left(8)}};
}

Fields Detalhe(const FichaDespesa& ficha) {
    const QStringList funcional = ficha.cfpro.split(u'.');
    return Detalhe(ficha.unidade) + ColunasDaFonte(ficha.fonte) +
           Fields{{"FICHA_DES", ficha.numero},         {"CDFUNCAO", funcional.value(0)},
                  {"CDSUBFUNCAO", funcional.value(1)}, {"CDPROGRAMA", funcional.value(2)},
                  {"CDPROJATIV", funcional.value(3)},  {"CDCATEC", ficha.catec}};
}

Conta ContaDe(const ContaBancaria& banco) {
    return {banco.balco, Detalhe(Informacao::Banco) + Detalhe(banco.unidade) + ColunasDaFonte(banco.fonte) +
                             Fields{{"TAG", kTagBanco},
                                    {"CONTA", banco.conta},
                                    {"BANCO", QString::number(banco.banco)},
                                    {"AGENCIA", banco.agencia},
                                    {"CONTA_XML", banco.numero},
                                    {"DVCONTA_XML", banco.digito}}};
}

Conta ContaDe(Books& books, const ContaExtra& extra) {
    const Conta conta = extra.GetEspecie() == ContaExtra::Especie::Deposito
                            ? ContaDoCredor(books, extra.balco, extra.credor)
                            : Conta{extra.balco, {{"TAG", kTagExtra}}};
    return {conta.balco, conta.detalhe + Detalhe(extra.unidade) + Fields{{"FICHA_DES", extra.numero}}};
}

Conta ContaDoCredor(Books& books, const QString& balco, int credor) {
    const db::Row& row =
        books.ReadOne("SELECT AUDESP_TIPO, AUDESP_NUMERO FROM DESFOR WHERE CODIF = ?", {credor}, "credor");
    return {balco,
            {{"TAG", kTagCredor},
             {"CODIF", credor},
             {"FORN_TIPO", row["AUDESP_TIPO"]},
             {"FORN_IDENT", row["AUDESP_NUMERO"]}}};
}

Lancamento::Lancamento(Books& books, const Cabecalho& cabecalho, const Fields& detalhe)
    : books_(books),
      empresa_(cabecalho.empresa),
      fields_(Detalhe(Informacao::Nenhuma) +
              Fields{{"UG", cabecalho.empresa},
                     {"DATAE", cabecalho.data},
                     {"IE", static_cast<int>(cabecalho.momento)},
                     {"EVENTO", cabecalho.evento},
                     {"DISCRI", cabecalho.historico},
                     {"GRUPO", 1}} +
              detalhe) {}

// Renumbering tells entries apart by their key, and one court file reads the key as a number.
void Lancamento::TakeNumber() {
    const int controle = books_.Next(kNumerosDeControle, empresa_);
    fields_ = Fields{{"SEQ_SAGRES", controle}, {"CHAVE", QString::number(controle)}} + fields_;
}

void Lancamento::Post(postings::Postings partidas, Currency valor, const Fields& detalhe) {
    for (const postings::Posting& partida : partidas)
        Post(Resolve(partida.debit, detalhe), Resolve(partida.credit, detalhe), valor);
}

void Lancamento::Post(const Conta& debito, const Conta& credito, Currency valor) {
    std::vector<Fields> linhas;
    for (std::optional<Fields> linha : {Write(debito, valor), Write(credito, -valor)})
        if (linha)
            linhas.push_back(std::move(*linha));
    LancarNoDiarioProprio(books_, linhas);
}

void Lancamento::Line(const Conta& conta, Currency debito) {
    if (const std::optional<Fields> linha = Write(conta, debito))
        LancarNoDiarioProprio(books_, {&*linha, 1});
}

std::optional<Fields> Lancamento::Write(const Conta& conta, Currency debito) {
    if (debito.IsZero())
        return std::nullopt;
    if (!std::exchange(hasLines_, true))
        TakeNumber();
    Fields line = fields_ + conta.detalhe;
    line.insert(line.end(), {{"SEQUENCIA", books_.Next(kLinhas)},
                             {"BALCO", conta.balco.left(kDigitosDaConta)},
                             {"ISF", OrNull(conta.balco.mid(kDigitosDaConta).trimmed())},
                             {"DEBIT", std::max(debito, Currency())},
                             {"CREDI", std::max(-debito, Currency())}});
    books_.Insert("CONDIA_TCE", line);
    return line;
}

Conta Lancamento::Resolve(const char* conta, const Fields& detalhe) const {
    if (QChar::isDigit(uchar(conta[0])))
        return {conta, detalhe};
    const Conta& definida = papeis_.at(conta);
    return {definida.balco, detalhe + definida.detalhe};
}

void Lancar(Books& books, int empresa, QDate data, const QString& historico, const Conta& debito, const Conta& credito,
            Currency valor) {
    Lancamento(books, {empresa, data, "INDEPENDENTE", historico, Momento::Independente}).Post(debito, credito, valor);
}

void Require(bool condition, const char* complaint) {
    if (!condition)
        throw Error(complaint);
}

} // namespace demo
