// AOC: the month's budget amendments, by plan action, with the amounts authorised before and after each one, and
// for the prefecture the laws that authorised them and the decrees that cite none.

#include "platform/base/grouped.h"
#include "sicom/generation/remessa.h"
#include "sicom/writers/despesa/alteracoes_do_ano.h"
#include "sicom/writers/escritores.h"

#include <tuple>

namespace sicom {
namespace {

using namespace orcamento;

// The court's kind of amendment. A special credit opened this year is told apart from one reopened.
QString TipoDaAlteracao(const Alteracao& a, const AlteracoesDoAno& ano) {
    const Ficha& f = *a.ficha;
    constexpr const char* kPorIe[] = {"", "3", "2", "1", "4"};
    constexpr const char* kNovoPorIe[] = {"", "7", "6", "5", "8"};
    if (a.AbreCredito() && a.valor.IsPositive()) {
        if (f.Ordinaria())
            return kPorIe[a.ie];
        if (f.SemDotacao(Credito::Especial))
            return ano.TemAnteriores(f) ? kPorIe[a.ie] : kNovoPorIe[a.ie];
    }
    if (a.AbreCredito() && a.valor.IsNegative())
        return "9";
    if (f.SemDotacao(Credito::Extraordinario))
        return "11";
    if (a.Remaneja() && a.valor.IsPositive())
        return "13";
    if (a.Remaneja() && a.valor.IsNegative())
        return "14";
    return {};
}

// What the court calls the balance before an amendment: the appropriation and the amendments of decrees up to
// its own, as far as its month. `incluida` counts the amendment itself, for the balance after it.
template <typename Mesmo>
Currency Saldo(const Alteracao& a, const AlteracoesDoAno& ano, Mesmo mesmo, bool incluida) {
    Currency saldo;
    for (const auto& [numero, ficha] : ano.Fichas()) {
        if (mesmo(ficha))
            saldo += ficha.dotacao;
    }
    const int decreto = a.decreto->numero;
    for (const Alteracao& z : ano.Todas()) {
        if (!z.decreto || !mesmo(*z.ficha) || z.data.month() > a.data.month())
            continue;
        const int outro = z.decreto->numero;
        const bool antes = incluida ? z.nlanc <= a.nlanc : z.nlanc < a.nlanc;
        const bool depois = incluida ? z.nlanc >= a.nlanc : z.nlanc > a.nlanc;
        if ((antes && outro <= decreto) || (depois && outro < decreto))
            saldo += z.valor;
    }
    return saldo;
}

// An ordinary sheet without appropriation, in an element and source that has none, is first opened with zeros. A
// sheet that names no kind of credit is not opened so.
bool AbreFontePrimeiro(const Alteracao& a, const AlteracoesDoAno& ano) {
    const Ficha& f = *a.ficha;
    if (!f.orcamentaria || !f.dotacao.IsZero() || f.credito == Credito::Especial ||
        f.credito == Credito::Extraordinario || f.credito == Credito::Nenhum)
        return false;
    const auto mesmaFonte = [&](const Ficha& outra) {
        return outra.acao == f.acao && outra.elemento == f.elemento && outra.fonte == f.fonte;
    };
    for (const auto& [numero, ficha] : ano.Fichas()) {
        if (mesmaFonte(ficha) && !ficha.dotacao.IsZero())
            return false;
    }
    for (const Alteracao& x : ano.Todas()) {
        if (x.decreto && mesmaFonte(*x.ficha) && x.ficha->dotacao.IsZero() && x.decreto->codigo < a.decreto->codigo &&
            x.data <= a.data)
            return false;
    }
    return true;
}

using Acao = decltype(Ficha::acao);

Campo CamposDaAcao(const Acao& acao) {
    const auto& [programa, orgao, unidade, funcao, subfuncao, projativ] = acao;
    return Junta({N(4, programa), N(2, orgao), N(2, unidade), N(2, funcao), N(3, subfuncao), N(4, projativ)});
}

void EscreveAcoes(Arquivo& arquivo, const AlteracoesDoAno& ano) {
    Grouped<Acao, const Alteracao*> porAcao;
    std::set<Acao> comAlteracao;
    std::map<Acao, std::pair<Currency, Currency>> saldos; // Before the month, and at its end.
    for (const auto& [numero, ficha] : ano.Fichas()) {
        if (ficha.orcamentaria) {
            saldos[ficha.acao].first += ficha.dotacao;
            saldos[ficha.acao].second += ficha.dotacao;
        }
    }
    for (const Alteracao& a : ano.Todas()) {
        if (!a.ficha->orcamentaria)
            continue;
        if (ano.AntesDoMes(a.data))
            saldos[a.ficha->acao].first += a.valor;
        saldos[a.ficha->acao].second += a.valor;
        if (ano.DoMes(a)) {
            comAlteracao.insert(a.ficha->acao);
            // Without a decree it changes the balances and has no record of its own.
            if (a.decreto)
                porAcao.Add(a.ficha->acao, &a);
        }
    }

    QDate anterior;
    int numero = 0;
    for (const Acao& acao : comAlteracao) {
        arquivo.EscreveLinha(10,
                             {CamposDaAcao(acao), V(13, saldos[acao].first), V(13, saldos[acao].second), Brancos(35)});
        for (const Alteracao* a : porAcao[acao]) {
            // The number starts again with every new date, and runs on across actions.
            numero = a->data == anterior ? numero + 1 : 1;
            anterior = a->data;
            const Campo chave = Junta({CamposDaAcao(acao), N(6, a->ficha->elemento), DSBarra(a->data), N(3, numero)});
            if (AbreFontePrimeiro(*a, ano)) {
                arquivo.EscreveLinha(
                    11, {chave, N(2, 16), V(13, Currency()), V(13, Currency()), V(13, Currency()), Brancos(3)});
                arquivo.EscreveLinha(12, {chave, N(2, 16), N(3, a->ficha->fonte), V(13, Currency()), V(13, Currency()),
                                          V(13, Currency())});
            }
            const QString tipo = TipoDaAlteracao(*a, ano);
            const auto mesmoElemento = [&](const Ficha& f) { return f.Elemento() == a->ficha->Elemento(); };
            const auto mesmaFonte = [&](const Ficha& f) { return f.Fonte() == a->ficha->Fonte(); };
            arquivo.EscreveLinha(11,
                                 {chave, N(2, tipo), V(13, a->valor.Abs()), V(13, Saldo(*a, ano, mesmoElemento, false)),
                                  V(13, Saldo(*a, ano, mesmoElemento, true)), Brancos(3)});
            arquivo.EscreveLinha(12,
                                 {chave, N(2, tipo), N(3, a->ficha->fonte), V(13, a->valor.Abs()),
                                  V(13, Saldo(*a, ano, mesmaFonte, false)), V(13, Saldo(*a, ano, mesmaFonte, true))});
        }
    }
}

// Who authorised an amendment: the budget law or a law of its own ('90'), a law for a special credit opened this
// year ('91'), or the law behind a reallocation ('92').
QString TipoDeRegistroDaLei(const Alteracao& a, const AlteracoesDoAno& ano) {
    const Ficha& f = *a.ficha;
    if (a.AbreCredito() && f.Ordinaria())
        return "90";
    if (a.AbreCredito() && f.SemDotacao(Credito::Especial))
        return ano.TemAnteriores(f) ? "90" : "91";
    return a.Remaneja() && a.valor.IsNegative() ? "92" : QString();
}

struct LeiDoMes {
    QString tipo;
    QString numero;
    QDate data;
    Value autorizado; // a Produto

    friend bool operator<(const LeiDoMes& a, const LeiDoMes& b) {
        if (std::tie(a.tipo, a.numero, a.data) != std::tie(b.tipo, b.numero, b.data))
            return std::tie(a.tipo, a.numero, a.data) < std::tie(b.tipo, b.numero, b.data);
        if (a.autorizado.GetType() == Value::Type::Money && b.autorizado.GetType() == Value::Type::Money)
            return a.autorizado.Money() < b.autorizado.Money();
        return a.autorizado.Real() < b.autorizado.Real();
    }
};

// The law's number followed by the two last digits of its year, in eight digits.
QString NumeroDaLei(const Decreto& decreto) {
    if (decreto.lei.isEmpty() || !decreto.dataDaLei.isValid())
        return {};
    const QString numero = decreto.lei + QString::number(decreto.dataDaLei.year()).mid(2, 2);
    return numero.size() > 8 ? numero.left(8) : numero.rightJustified(8, u'0');
}

Value Autorizado(const Decreto& decreto, const QString& tipo, const AlteracoesDoAno& ano) {
    const Autorizacao* autorizacao = ano.AutorizacaoDe(decreto.lei);
    if (autorizacao && autorizacao->percentual.IsPositive()) {
        // The budget's hundredth in whole cents, the rest dropped, as the court has always received it.
        const Currency centesimo = Currency::FromCents(ano.Orcamento().ToScaled(2) / 100);
        return Produto(centesimo, autorizacao->percentual);
    }
    Currency autorizado;
    for (const Alteracao& z : ano.Todas()) {
        if (z.decreto && z.decreto->lei == decreto.lei && z.decreto->data.month() == decreto.data.month() &&
            z.valor.IsPositive() && TipoDeRegistroDaLei(z, ano) == tipo)
            autorizado += z.valor;
    }
    return autorizado;
}

// A special credit's law is reported once, with the first decree under it, unless it is the budget law.
bool JaCitada(const Decreto& decreto, const AlteracoesDoAno& ano, const std::map<int, Decreto>& decretos) {
    if (ano.LeiOrcamentaria(decreto.lei))
        return false;
    for (const auto& [codigo, outro] : decretos) {
        if (codigo != decreto.codigo && outro.lei == decreto.lei && outro.data.isValid() &&
            outro.data.month() <= ano.Mes())
            return true;
    }
    return false;
}

void EscreveLeis(Arquivo& arquivo, const AlteracoesDoAno& ano, const std::map<int, Decreto>& decretos) {
    std::set<LeiDoMes> leis;
    for (const Alteracao& a : ano.Todas()) {
        if (!a.decreto || a.decreto->data.month() != ano.Mes() || ano.AntesDoMes(a.decreto->data))
            continue;
        const QString tipo = TipoDeRegistroDaLei(a, ano);
        if (tipo.isEmpty() || (tipo == "91" && JaCitada(*a.decreto, ano, decretos)))
            continue;
        const QString numero = NumeroDaLei(*a.decreto);
        if (tipo == "90" && (numero.isEmpty() || numero == "00000000"))
            continue;
        leis.insert({tipo, numero, a.decreto->dataDaLei, Autorizado(*a.decreto, tipo, ano)});
    }
    for (const LeiDoMes& lei : leis) {
        arquivo.EscreveLinha(lei.tipo.toInt(), {N(8, lei.numero), N(8, lei.data.toString("ddMMyyyy")),
                                                V(13, lei.autorizado), Brancos(49)});
    }
}

// Decrees that cite no law, by the kind of credit they open.
void EscreveDecretosSemLei(Arquivo& arquivo, const AlteracoesDoAno& ano, const std::map<int, Decreto>& decretos) {
    for (const auto& [codigo, decreto] : decretos) {
        if (!decreto.SemLei())
            continue;
        bool doMes = false;
        bool ordinario = false;
        bool especial = false;
        bool extraordinario = false;
        Currency valor;
        for (const Alteracao& a : ano.Todas()) {
            if (a.decreto != &decreto || !a.AbreCredito())
                continue;
            doMes = doMes || ano.DoMes(a);
            ordinario = ordinario || (a.ficha->orcamentaria && a.ficha->Ordinaria());
            especial = especial || a.ficha->SemDotacao(Credito::Especial);
            extraordinario = extraordinario || a.ficha->SemDotacao(Credito::Extraordinario);
            if (a.valor.IsPositive())
                valor += a.valor;
        }
        if (!doMes)
            continue;
        const QString credito = ordinario ? "1" : especial ? "2" : extraordinario ? "3" : "";
        arquivo.EscreveLinha(94, {N(4, decreto.numero), N(2, decreto.data.year() % 100), DSBarra(decreto.data),
                                  V(13, valor), N(1, credito), Brancos(50)});
    }
}

} // namespace

void GeraAOC(Remessa& remessa, Arquivo& arquivo) {
    const AlteracoesDoAno ano(remessa);
    if (std::ranges::none_of(ano.Todas(), [&](const Alteracao& a) { return ano.DoMes(a) && a.ficha->orcamentaria; }))
        return;
    EscreveAcoes(arquivo, ano);
    remessa.reg90AOC = false;
    if (remessa.conexao.Scalar(remessa.Sql("SELECT TIPO FROM TABEMPRESA WHERE EMPRESA = :entidade")).Text() != "1")
        return;
    EscreveLeis(arquivo, ano, ano.Decretos());
    EscreveDecretosSemLei(arquivo, ano, ano.Decretos());
    remessa.reg90AOC = true;
}

} // namespace sicom
