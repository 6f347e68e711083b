#include "statements/ledger/selecao.h"

#include <algorithm>

namespace statements {
namespace {

bool Abrange(const Tipos& tipos, std::optional<int> tipo) {
    return tipo && tipos.primeiro <= *tipo && *tipo <= tipos.ultimo && std::ranges::count(tipos.exceto, *tipo) == 0;
}

bool Abrange(Janela janela, Dia dia) {
    switch (janela) {
    case Janela::Tudo: return true;
    case Janela::AteAbertura: return dia <= Dia::Abertura;
    case Janela::Abertura: return dia == Dia::Abertura;
    case Janela::Exercicio: return dia >= Dia::Abertura;
    case Janela::AposAbertura: return dia == Dia::AposAbertura;
    }
    Q_UNREACHABLE();
}

} // namespace

Currency Debitos(const Movimento& movimento) {
    return movimento.debitos;
}

Currency Creditos(const Movimento& movimento) {
    return movimento.creditos;
}

Currency SaldoDevedor(const Movimento& movimento) {
    return movimento.debitos - movimento.creditos;
}

Currency SaldoCredor(const Movimento& movimento) {
    return movimento.creditos - movimento.debitos;
}

bool Selecao::Contem(const Movimento& movimento) const {
    const Codigo conta(movimento.conta);
    return Abrange(janela, movimento.dia) && (!tipos || Abrange(*tipos, movimento.tipo)) && conta.Like(contas) &&
           conta.NotLike(exceto) && (isf.isEmpty() || isf.contains(movimento.isf)) &&
           (!exigePlano || movimento.noPlano) && (!condicao || condicao(movimento));
}

Selecao Selecao::Em(Janela outra) const {
    Selecao selecao = *this;
    selecao.janela = outra;
    return selecao;
}

Selecao Selecao::SemIntra(bool excluiIntra) const {
    Selecao selecao = *this;
    if (excluiIntra)
        selecao.exceto << kIntraOFSS;
    return selecao;
}

} // namespace statements
