// The personnel expense that the fiscal management report sorts beyond the payroll: benefits, allowances,
// indemnities, outsourced labour and an expense of an earlier exercise, in the prefecture and in the council. Some
// commitments are left partly unliquidated, so that the year ends with unprocessed restos a pagar of personnel.
#include "demo/codes/despesas.h"
#include "demo/municipality/areas.h"

namespace demo {
namespace {

// An element on a sheet of its own, opened beside the entity's payroll sheet.
struct Elemento {
    const char* ficha;    // the sheet's code
    const char* desdobro; // the commitment's last two digits
    const char* nome;     // of the commitment's code
    Currency mensal;
};

const Elemento kElementos[] = {
    {"3.1.90.05.00", "01", "Auxílio-Funeral", 410.25_brl},
    {"3.1.90.05.00", "04", "Auxílio-Natalidade", 233.10_brl},
    {"3.1.90.16.00", "01", "Horas Extras", 1'120.60_brl},
    {"3.1.90.91.00", "01", "Sentenças Judiciais - Pessoal Ativo", 508.33_brl},
    {"3.1.90.94.00", "01", "Indenizações Trabalhistas", 744.90_brl},
    {"3.1.90.92.00", "11", "Despesas de Exercícios Anteriores - Vencimentos", 615.42_brl},
    {"3.3.90.34.00", "01", "Terceirização de Mão de Obra", 2'310.75_brl},
};

constexpr std::pair<const char*, const char*> kNomesDosElementos[] = {
    {"3.1.90.05.00", "Outros Benefícios Previdenciários do Servidor ou do Militar"},
    {"3.1.90.16.00", "Outras Despesas Variáveis - Pessoal Civil"},
    {"3.1.90.91.00", "Sentenças Judiciais"},
    {"3.1.90.92.00", "Despesas de Exercícios Anteriores"},
    {"3.1.90.94.00", "Indenizações e Restituições Trabalhistas"},
    {"3.3.90.34.00", "Outras Despesas de Pessoal - Contratos de Terceirização"},
};

// The court's chart names the elements and the commitments' codes; the payroll's list has none of them.
void Registra(Books& books) {
    for (const auto& [catec, nome] : kNomesDosElementos)
        RegistraNatureza(books, catec, nome);
    for (const Elemento& elemento : kElementos)
        RegistraNatureza(books, QString(elemento.ficha).left(10) + elemento.desdobro, elemento.nome);
}

// The expense of an earlier exercise was assessed in the year before.
bool DeExercicioAnterior(const Elemento& elemento) {
    return QString(elemento.ficha).startsWith("3.1.90.92");
}

// A month's commitment of the element.
Currency Mensal(const Elemento& elemento, double escala, int mes) {
    return Currency::FromCents(qRound64(static_cast<double>(elemento.mensal.ToScaled(2)) * escala)) +
           Currency::FromCents(mes * 7);
}

// Each element's sheet is credited with what it will commit, by a decree that takes it from the payroll's.
void Lanca(Year& year, int empresa, double escala) {
    Books& books = year.books;
    const FichaDespesa folha = books.Despesa(empresa, "3.1.90.11");
    std::map<QString, FichaDespesa> fichas;
    std::map<QString, Currency> creditos;
    for (const Elemento& elemento : kElementos) {
        if (!fichas.contains(elemento.ficha))
            fichas.emplace(elemento.ficha, AbrirFicha(books, folha, elemento.ficha, Credito::Ordinario));
        for (int mes = 2; mes <= 11; ++mes)
            creditos[elemento.ficha] += Mensal(elemento, escala, mes);
    }
    Decreto decreto{.data = books.Dia(1, 20)};
    for (const auto& [codigo, credito] : creditos) {
        decreto.alteracoes.push_back({fichas.at(codigo), credito});
        decreto.alteracoes.push_back({folha, -credito});
    }
    year.On(1, 20, [&books, decreto](QDate) { Decretar(books, decreto); });
    for (const Elemento& elemento : kElementos) {
        const FichaDespesa ficha = fichas.at(elemento.ficha);
        for (int mes = 2; mes <= 11; ++mes) {
            const Currency valor = Mensal(elemento, escala, mes);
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
    Registra(year.books);
    Lanca(year, kPrefeitura, 1.0);
    Lanca(year, kCamara, 0.35);
}

} // namespace demo
