// The registers of what the court's fiscal files need and the suite does not keep: the fiscal-responsibility
// complement of each unit and month (TCMGO_DCL), the consolidated debts (TCMGO_DIC) and their monthly movements
// (TCMGO_DIC_DETALHE).
#pragma once

#include "core/register.h"
#include "platform/values/currency.h"

#include <map>

namespace sicom {

// The texts of the types of debt and of movement; the stored value is their first two characters.
QStringList TiposDeDivida();
QStringList TiposDeMovimentoDaDivida();

// Whether the books hold the code that a box names, as the registers check it when the box is left and again on
// "Confirmar".
bool EntidadeExiste(TDM& dm, const Value& empresa);
bool UnidadeExecutoraExiste(TDM& dm, const QString& poder, const QString& orgao, const QString& unidade);
bool CredorExiste(TDM& dm, const Value& codif);
bool DividaExiste(TDM& dm, const Value& coddic);

class CadastroDeComplementoLRF : public Cadastro {
public:
    explicit CadastroDeComplementoLRF(TDM& dm);

    void Valida(const Row& linha) const override;

protected:
    Table Consulta() const override;
};

class CadastroDeDividas : public Cadastro {
public:
    explicit CadastroDeDividas(TDM& dm);

    NamedValues Novo() const override;
    void Valida(const Row& linha) const override;

protected:
    Table Consulta() const override;
};

class CadastroDeMovimentosDaDivida : public Cadastro {
public:
    explicit CadastroDeMovimentosDaDivida(TDM& dm);

    NamedValues Novo() const override { return {{"VLRDETALHE", Currency()}}; }
    void Valida(const Row& linha) const override;

protected:
    Table Consulta() const override;
};

// A debt's balance: the previous exercise's, the movements of each type, and the current one, which the
// amortisations and cancellations lower and the takeovers and restatements raise.
struct SaldoDaDivida {
    Currency anterior;
    Currency amortizacao;
    Currency cancelamento;
    Currency encampacao;
    Currency atualizacao;

    Currency Atual() const { return anterior - amortizacao - cancelamento + encampacao + atualizacao; }
};

// Every debt's, by its number, up to and including the month; all months by default.
std::map<int, SaldoDaDivida> SaldosDasDividas(db::Connection& conexao, int ateOMes = 12);

} // namespace sicom
