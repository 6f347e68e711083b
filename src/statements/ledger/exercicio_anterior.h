// The closed year's figures as BALANCOANTERIOR keeps them for the statements' previous-year columns.
#pragma once

#include "platform/values/currency.h"
#include "statements/frame/codigo.h"
#include "statements/frame/contexto.h"

namespace statements {

// The statements by their names in column BALANCO.
inline const QString kAnexo13 = "ANEXO 13";
inline const QString kAnexo13B = "ANEXO13B";
inline const QString kAnexo15 = "ANEXO 15";

struct ValorGuardado {
    Codigo contabil; // The line's key, such as "A_3_010_218810100".
    QString descricao;
    QString n1;
    QString nome1;
    QString n2;
    QString nome2;
    QString n3;
    QString nome3;
    Currency valor;
};

// The rows of the year before the context's, for its entities, whose value is not zero.
std::vector<ValorGuardado> LeExercicioAnterior(const Contexto& contexto, const QString& balanco);

// A line's two columns.
struct Valores {
    Currency exercicio;
    Currency anterior;

    bool Zerados() const { return exercicio.IsZero() && anterior.IsZero(); }
};

// The store that fills BALANCOANTERIOR from the closed year's books. It runs the statements, which therefore know it
// only by this.
class ApuracaoDoExercicioAnterior {
public:
    struct Pedido {
        QString balanco;
        int empresaDe = 0;
        int empresaAte = 9999;
        int exercicioAnterior = 0;
    };

    virtual ~ApuracaoDoExercicioAnterior() = default;
    virtual void CalcularDados(const Pedido& pedido) = 0;
};

} // namespace statements
