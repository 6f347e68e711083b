#include "sicom/writers/frota/classes_de_veiculo.h"

#include <span>

namespace sicom {
namespace {

// The court's vehicle types: first by the title of the asset's account, then by the vehicle type's name, whatever
// their letter case. The first pattern that the text contains decides.
// clang-format off
constexpr ClasseDeVeiculo kPorConta[] = {
    {"AERONAVES", 1, 1}, {"EMBARCAÇÕES", 2, 1}, {"VEÍCULOS", 3, 1}, {"TRAÇÃO MECÂNICA", 4, 1},
};
constexpr ClasseDeVeiculo kPorTipo[] = {
    {"AERONAVES", 1, 1},
    {"EMBARCAÇÕES", 2, 1},
    {"VEÍCULO DE PASSEIO", 3, 1},
    {"UTILITÁRIO", 3, 2},
    {"CAMIONETE", 3, 2},
    {"ÔNIBUS", 3, 3},
    {"CAMINHÃO", 3, 4},
    {"MOTOCICLETA", 3, 5},
    {"VAN", 3, 6},
    {"TRATOR DE ESTEIRA", 4, 1},
    {"TRATOR DE PNEU", 4, 2},
    {"MOTONIVELADORA", 4, 3},
    {"PÁ-CARREGADEIRA", 4, 4},
    {"RETRO ESCAVADEIRA", 4, 5},
    {"MINI-CARRGADEIRA", 4, 6}, // Both spellings have been registered.
    {"MINI-CARREGADEIRA", 4, 6},
    {"ESCAVADEIRA", 4, 7},
    {"EMPILHADEIRA", 4, 8},
    {"COMPACTADOR DE MÃO", 99, 6},
    {"COMPACTADOR", 4, 9},
    {"MÁQUINA DE CORTE DE ASFALTO", 4, 10},
    {"CORTE DE ASFALTO", 4, 10},
    {"GERADOR", 99, 1},
    {"MOTOBOMBA", 99, 2},
    {"ROÇADEIRA", 99, 3},
    {"MOTOSSERA", 99, 4}, // So spelled in the registers that the court accepted.
    {"PULVERIZADOR", 99, 5},
    {"OFICINA", 99, 7},
    {"MOTOR DE POPA", 99, 8},
};
// clang-format on
constexpr ClasseDeVeiculo kSemClasse{"", 3, 1};

} // namespace

const ClasseDeVeiculo& ClasseDe(const QString& tituloDaConta, const QString& tipoDoVeiculo) {
    const auto busca = [](std::span<const ClasseDeVeiculo> classes, const QString& texto) -> const ClasseDeVeiculo* {
        const QString maiusculo = texto.trimmed().toUpper();
        for (const ClasseDeVeiculo& classe : classes) {
            if (maiusculo.contains(QString::fromUtf8(classe.padrao)))
                return &classe;
        }
        return nullptr;
    };
    if (const ClasseDeVeiculo* classe = busca(kPorConta, tituloDaConta))
        return *classe;
    const ClasseDeVeiculo* classe = busca(kPorTipo, tipoDoVeiculo);
    return classe ? *classe : kSemClasse;
}

} // namespace sicom
