// The personnel expense that the fiscal management report sorts beyond the payroll: benefits, allowances,
// indemnities, outsourced labour and an expense of an earlier exercise, in the prefecture and in the council. Some
// commitments are left partly unliquidated, so that the year ends with unprocessed restos a pagar of personnel.
#include "demo/municipality/areas.h"

namespace demo {
namespace {

// An element on a sheet of its own, opened beside the entity's payroll sheet.
struct Elemento {
    const char* ficha;    // the sheet's code
    const char* desdobro; // the commitment's last two digits
    Currency mensal;
};

const Elemento kElementos[] = {
    {"3.1.90.05.00", "01", 410.25_brl},   {"3.1.90.05.00", "04", 233.10_brl}, {"3.1.90.16.00", "01", 1'120.60_brl},
    {"3.1.90.91.00", "01", 508.33_brl},   {"3.1.90.94.00", "01", 744.90_brl}, {"3.1.90.92.00", "11", 615.42_brl},
    {"3.3.90.34.00", "01", 2'310.75_brl},
};

// The expense of an earlier exercise was assessed in the year before.
bool DeExercicioAnterior(const Elemento& elemento) {
    return QString(elemento.ficha).startsWith("3.1.90.92");
}

void Lanca(Year& year, int empresa, double escala) {
    Books& books = year.books;
    const FichaDespesa folha = books.Despesa(empresa, "3.1.90.11");
    for (const Elemento& elemento : kElementos) {
        const FichaDespesa ficha = AbrirFicha(books, folha, elemento.ficha, Credito::Ordinario);
        for (int mes = 2; mes <= 11; ++mes) {
            const Currency valor =
                Currency::FromCents(qRound64(elemento.mensal.ToScaled(2) * escala)) + Currency::FromCents(mes * 7);
            year.On(mes, 14, [&books, ficha, elemento, valor, mes](QDate dia) {
                const Empenho empenho =
                    Empenhar(books, {.data = dia, .ficha = ficha, .valor = valor, .desdobro = elemento.desdobro});
                // Every third month a part stays to be liquidated.
                const Currency liquidado = mes % 3 == 0 ? valor - Currency::FromCents(valor.ToScaled(2) / 4) : valor;
                Liquidar(books, empenho, dia, liquidado);
                if (DeExercicioAnterior(elemento))
                    books.Execute("UPDATE DESPES SET DT_APURACAO = ? WHERE PKEMP = ?",
                                  {QDate(books.Ano() - 1, mes, 1), empenho.pkemp});
            });
        }
    }
}

} // namespace

void AddPersonnelExpenseCases(Year& year) {
    Lanca(year, kPrefeitura, 1.0);
    Lanca(year, kCamara, 0.35);
}

} // namespace demo
