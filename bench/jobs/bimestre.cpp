#include "bench/jobs/bimestre.h"

#include "core/dm.h"
#include "core/util/months.h"

namespace bench {

Bimestre BimestreDoMes(const Run& run) {
    const int ano = run.dm.Exercicio();
    const int numero = (run.month + 1) / 2;
    const int ultimoMes = 2 * numero;
    return {numero, QDate(ano, 1, 1), QDate(ano, ultimoMes, UltimoDiaMes(ultimoMes, ano))};
}

} // namespace bench
