// Events of the budget: the law's forecasts and appropriations, and what changes them during the year.
#pragma once

#include "demo/codes/receitas.h"
#include "demo/events/books.h"

namespace demo {

enum class Esfera { Fiscal = 10, Seguridade = 20 };

struct NovaDotacao {
    int empresa = 0;
    QString codlo;
    QString cfpro;
    QString catec;
    QString fonte = kFonteOrdinaria;
    Currency valor;
    Esfera esfera = Esfera::Fiscal;
};

struct NovaPrevisao {
    int empresa = 0;
    QString codlo;
    QString codre;
    QString fonte = kFonteOrdinaria;
    Currency valor;
};

// These three are the budget law itself, posted on 2 January.
FichaDespesa Orcar(Books& books, const NovaDotacao& dotacao);
FichaReceita Prever(Books& books, const NovaPrevisao& previsao);
// Forecasts that `valor`, positive, of a revenue is deducted: by default it goes to the FUNDEB. Each deduction code
// has one sheet, of the first revenue deducted so.
void PreverDeducao(Books& books, const FichaReceita& deduzida, Currency valor,
                   const QString& codigo = kDeducaoDoFundeb);

enum class Credito { Ordinario, Especial };

// A sheet that the law did not foresee, like `modelo` but for its expense code. It has nothing until a decree credits
// it.
FichaDespesa AbrirFicha(Books& books, const FichaDespesa& modelo, const QString& catec, Credito credito);

// DESALD.IE: a surplus is the financial one of the balance sheet (3) or the one that the year's forecast shows (5).
enum class Recurso {
    Anulacao = 1,
    ExcessoDeArrecadacao = 2,
    Superavit = 3,
    OperacaoDeCredito = 4,
    SuperavitPrevisto = 5,
    Remanejamento = 8
};

struct Alteracao {
    FichaDespesa ficha;
    Currency valor; // Negative for a reduction.
    Recurso recurso = Recurso::Anulacao;
    bool reaberto = false; // A special credit of last year, opened again.
};

struct Decreto {
    QDate data;
    QString lei; // Empty for a decree that cites none.
    QDate dataDaLei;
    std::vector<Alteracao> alteracoes;
};

void Decretar(Books& books, const Decreto& decreto);
void AlterarPrevisao(Books& books, const FichaReceita& ficha, QDate data, Currency valor);

} // namespace demo
