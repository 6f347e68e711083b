// The changes to the month's contracts that CON reports after each contract event: prorogations, value changes,
// cancellations and apostilles, loaded once and looked up by the contract's key.
#pragma once

#include "sicom/generation/arquivo.h"

#include <map>
#include <ranges>
#include <tuple>

namespace sicom {

class Remessa;

// How the court identifies a contract: organ, unit, number and year, as the texts that the suite holds.
struct ChaveDoContrato {
    QString orgao;
    QString unidade;
    QString numero;
    QString ano;

    friend bool operator<(const ChaveDoContrato& a, const ChaveDoContrato& b) {
        return std::tie(a.orgao, a.unidade, a.numero, a.ano) < std::tie(b.orgao, b.unidade, b.numero, b.ano);
    }
};

// The entries of a multimap under one contract key, for a range-for.
template <typename Mapa>
auto DoContrato(const Mapa& mapa, const ChaveDoContrato& chave) {
    const auto [primeiro, depois] = mapa.equal_range(chave);
    return std::ranges::subrange(primeiro, depois);
}

struct Prorrogacao {
    QString termo;
    QDate data;
    Value prazo; // In days, from the contract's end of validity.
    QDate novoTermino;
    QString cpf;
};

struct AlteracaoDeValor {
    QString termo;
    QDate data;
    Currency anterior;
    Currency valor;
    Currency novo;
    QString cpf;
};

struct Cancelamento {
    Value termo;
    QDate data;
    Currency valor; // Positive.
    Currency contratoNoFimDoMes;
};

struct Apostilamento {
    QString tipo;
    QString sequencia;
    QDate data;
    Currency anterior;
    Currency valor;
    QString descricao;
    Currency contratual;
    QString cpf;
};

class Aditamentos {
public:
    explicit Aditamentos(Remessa& remessa);

    // Records 21 to 24 of the contract with that key; the cancellations only under an event that is one.
    void Escreve(Arquivo& arquivo, const ChaveDoContrato& chave, bool eventoDeCancelamento) const;

private:
    void CarregaAditamentos(Remessa& remessa);
    void CarregaApostilamentos(Remessa& remessa);

    std::multimap<ChaveDoContrato, Prorrogacao> prorrogacoes_;
    std::multimap<ChaveDoContrato, AlteracaoDeValor> alteracoes_;
    std::multimap<ChaveDoContrato, Cancelamento> cancelamentos_;
    std::multimap<ChaveDoContrato, Apostilamento> apostilamentos_;
};

} // namespace sicom
