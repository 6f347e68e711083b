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

// Rows stored while the closed year's books were not found are zeros, kept for typing by hand. The store marks them
// with one row per statement and entity under this BALANCO, whose CONTABIL is the statement's name, so that the
// statements that read their own names, and the earlier versions and the suite that share the table, never see it.
inline const QString kSemAnoFechado = "SEM ANO FECHADO";

// The entities of `entidades` whose rows of `balanco` of the closed year `exercicio` carry that mark, in order.
std::vector<int> EmpresasSemAnoFechado(db::Connection& conexao, const QString& balanco, int exercicio,
                                       const Entidades& entidades);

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
    // Before a statement prints the stored rows of `balanco` of `entidades`: those stored without the closed year's
    // books are offered to be computed again when the books are found now, and are told of otherwise.
    virtual void ConfereSemAnoFechado(const QString& balanco, int exercicioAnterior, const Entidades& entidades) = 0;
};

} // namespace statements
