// The blocks of the financial balance that come from the ledger, as selections of it. The previous-year store takes the
// same ones from the closed year's books.
#pragma once

#include "statements/ledger/razao.h"

#include <set>

namespace statements {

class BlocosFinanceiros {
public:
    // Reads what the blocks depend on: the council, the pension funds, the extra-budget and the bank accounts.
    explicit BlocosFinanceiros(const Contexto& contexto);
    // Its selections refer to it.
    BlocosFinanceiros(const BlocosFinanceiros&) = delete;

    // All that the blocks below need of the ledger.
    Razao LeRazao() const;
    // The accounts that it reads.
    QStringList Contas() const;

    Selecao Despesa() const;
    Selecao TransferenciasRecebidas() const;
    Selecao TransferenciasConcedidas() const;
    Selecao RestosInscritos() const;
    Selecao RestosPagos() const;
    // Credits come in and debits go out.
    Selecao Depositos(Medida medida) const;
    Selecao OutrosExtraOrcamentarios(Medida medida) const;
    Selecao GanhosDoRPPS() const;
    Selecao PerdasDoRPPS() const;
    // What stood for both until 2016.
    Selecao AjustesDoRPPSAte2016() const;
    Selecao CaixaInicial() const;
    Selecao CaixaFinal() const;

    // Whether the council grants or receives the transfer. A missing code is not the council's.
    bool DaCamara(const Movimento& movimento) const;
    bool EhPrevidencia(int empresa) const { return previdencias_.contains(empresa); }

private:
    Selecao Transferencias(const QStringList& contas, Medida medida) const;
    Selecao AjustesDoRPPS(const QStringList& deQualquerEntidade, Medida medida) const;
    bool TemFichaExtra(const Movimento& movimento) const;

    const Contexto& contexto_;
    std::set<std::optional<int>> camaras_; // By their codes at the court.
    std::set<int> previdencias_;
    std::set<std::pair<QString, int>> contasExtra_; // With the entity that uses them.
    QStringList contasBancarias_;
};

} // namespace statements
