// Daily allowances: every month servants of the prefecture, and every other month councillors, travel to the
// capital or elsewhere on duty, their days paid before they leave.
#include "demo/municipality/areas.h"

namespace demo {
namespace {

struct Destino {
    const char* cidade;
    const char* uf;
    const char* finalidade;
};

constexpr Destino kDestinos[] = {
    {"Campo Grande", "MS", "Entrega de documentos e reunião no Tribunal de Contas do Estado"},
    {"Campo Grande", "MS", "Curso de capacitação em contabilidade aplicada ao setor público"},
    {"Dourados", "MS", "Reunião do consórcio intermunicipal de resíduos sólidos"},
    {"Brasília", "DF", "Audiência no Ministério da Saúde sobre emendas parlamentares"},
    {"São Paulo", "SP", "Visita técnica a fornecedores de equipamentos hospitalares"},
};

// A day's allowance within the state, and outside it.
const Currency kNoEstado = 180_brl;
const Currency kForaDoEstado = 280_brl;

void Viajar(Year& year, int empresa, int mes) {
    Books& books = year.books;
    const FichaDespesa ficha = books.Despesa(empresa, "3.3.90.14");
    const Destino& destino = year.random.Pick(kDestinos);
    const int diarias = year.random.Between(1, 3);
    const QDate concessao = year.WorkingDay(mes);
    const QDate saida = concessao.addDays(year.random.Between(1, 3));
    const Viagem viagem{destino.cidade, destino.uf, saida, saida.addDays(diarias - 1), destino.finalidade, diarias};
    const Currency valor = (QLatin1String(destino.uf) == u"MS" ? kNoEstado : kForaDoEstado) * diarias;
    const int servidor = year.Person();
    year.On(mes, concessao.day(), [=, &books](QDate day) {
        ConcederDiarias(books, {.data = day, .ficha = ficha, .valor = valor, .servidor = servidor, .viagem = viagem});
    });
}

} // namespace

void AddTravelAllowances(Year& year) {
    for (int mes = 1; mes <= 12; ++mes) {
        for (int viagem = 0; viagem < year.BySize(1, 3, 10); ++viagem)
            Viajar(year, kPrefeitura, mes);
        if (mes % 2 == 0)
            Viajar(year, kCamara, mes);
    }
}

} // namespace demo
