// How a statement picks an amount from the ledger: accounts, entry kinds, days and sign.
//
//     {.contas = {"6314%", "6322%"}, .tipos = Ate(32), .janela = Janela::Exercicio, .medida = SaldoCredor}
#pragma once

#include "platform/values/currency.h"
#include "statements/frame/codigo.h"
#include "statements/ledger/plano.h"
#include "statements/sources/fontes.h"

#include <functional>
#include <limits>

namespace statements {

// The first of January holds the opening entries.
enum class Dia { AntesDoExercicio, Abertura, AposAbertura };

// The total of the entries that agree in everything by which a statement tells them apart.
struct Movimento {
    QString conta;
    const Conta* noPlano = nullptr;
    std::optional<int> tipo; // IE
    QString isf;             // The entry's own indicator, or else its account's.
    Dia dia = Dia::AposAbertura;
    Currency debitos;
    Currency creditos;

    // The rest is filled only when the ledger is read with that Detalhe.
    int empresa = 0;
    std::optional<int> concessor;
    std::optional<int> recebedor;
    bool ajusteDePerda = false;
    CodigosDaFonte fonte;
    Codigo catec; // Down to the modality: "3.3.90".
    Codigo codre; // Category and origin: "21".
    bool deCredor = false;
    QString tipoDoCredor;
    QString documentoDoCredor;
};

// A range of entry kinds: 0 to 2 opening, 3 to 29 ordinary, 32 and 33 year-end, 34 final closing.
struct Tipos {
    int primeiro = std::numeric_limits<int>::min();
    int ultimo = std::numeric_limits<int>::max();
    std::vector<int> exceto = {};
};

inline Tipos Ate(int ultimo) {
    return {.ultimo = ultimo};
}

// No window goes beyond the period's last day.
enum class Janela {
    Tudo,
    AteAbertura,
    Abertura,
    Exercicio, // From the opening on.
    AposAbertura,
};

using Medida = Currency (*)(const Movimento&);
Currency Debitos(const Movimento& movimento);
Currency Creditos(const Movimento& movimento);
Currency SaldoDevedor(const Movimento& movimento);
Currency SaldoCredor(const Movimento& movimento);

inline const QString kIntraOFSS = "____2%";

struct Selecao {
    QStringList contas; // LIKE patterns.
    QStringList exceto = {};
    QStringList isf = {};            // Any indicator, when empty.
    std::optional<Tipos> tipos = {}; // Without it, entries of no kind count too.
    Janela janela = Janela::Tudo;
    Medida medida = SaldoCredor;
    bool exigePlano = true; // Leaves out the accounts that the chart lacks.
    std::function<bool(const Movimento&)> condicao = {};

    bool Contem(const Movimento& movimento) const;

    // The same accounts and kinds on other days.
    Selecao Em(Janela outra) const;
    Selecao SemIntra(bool excluiIntra) const;
};

} // namespace statements
