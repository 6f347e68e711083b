#include "core/util/amount_in_words.h"

#include <QStringList>

#include <array>

namespace {

constexpr std::array<const char*, 20> kUnidades = {
    "",    "um",   "dois", "três",  "quatro",   "cinco",  "seis",      "sete",      "oito",    "nove",
    "dez", "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
constexpr std::array<const char*, 10> kDezenas = {"",          "",         "vinte",   "trinta",  "quarenta",
                                                  "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
constexpr std::array<const char*, 10> kCentenas = {
    "",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
    "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

// 1 to 999.
QString Centena(int numero) {
    if (numero == 100)
        return "cem";
    QStringList partes;
    if (numero >= 100)
        partes << kCentenas[numero / 100];
    const int resto = numero % 100;
    if (resto >= 20) {
        partes << kDezenas[resto / 10];
        if (resto % 10 != 0)
            partes << kUnidades[resto % 10];
    } else if (resto > 0) {
        partes << kUnidades[resto];
    }
    return partes.join(" e ");
}

struct Escala {
    const char* singular;
    const char* plural;
};

// Thousands, millions and billions: the groups of three digits above the units.
constexpr std::array<Escala, 3> kEscalas = {{{"mil", "mil"}, {"milhão", "milhões"}, {"bilhão", "bilhões"}}};

QString Grupo(int numero, int escala) {
    if (escala == 0)
        return Centena(numero);
    const Escala& nome = kEscalas[static_cast<size_t>(escala - 1)];
    if (escala == 1)
        return numero == 1 ? QString("mil") : Centena(numero) + " mil";
    return Centena(numero) + ' ' + (numero == 1 ? nome.singular : nome.plural);
}

// A whole number below a trillion, and whether it ends in millions or billions ("um milhão de reais").
std::pair<QString, bool> Inteiro(qint64 numero) {
    std::vector<std::pair<int, int>> grupos; // (value, scale), from the largest
    for (int escala = 0; numero > 0; ++escala, numero /= 1000) {
        if (numero % 1000 != 0)
            grupos.insert(grupos.begin(), {static_cast<int>(numero % 1000), escala});
    }
    QString texto;
    for (size_t i = 0; i < grupos.size(); ++i) {
        const auto [valor, escala] = grupos[i];
        if (i > 0) {
            // The last group joins with "e" when it is a round hundred or below a hundred: "mil e um", "mil e
            // duzentos", but "mil, quinhentos e vinte e três".
            const bool ultimo = i + 1 == grupos.size();
            texto += ultimo && (valor < 100 || valor % 100 == 0) ? " e " : ", ";
        }
        texto += Grupo(valor, escala);
    }
    const bool de = !grupos.empty() && grupos.back().second >= 2;
    return {texto, de};
}

} // namespace

QString ValorPorExtenso(Currency valor, const Moeda& moeda) {
    const qint64 centavos = valor.ToScaled(2);
    const qint64 absoluto = centavos < 0 ? -centavos : centavos;
    constexpr qint64 kTrilhaoEmCentavos = 1'000'000'000'000LL * 100;
    if (absoluto == 0 || absoluto >= kTrilhaoEmCentavos)
        return {};
    const qint64 inteiros = absoluto / 100;
    const int fracao = static_cast<int>(absoluto % 100);

    QStringList partes;
    if (inteiros > 0) {
        const auto [texto, de] = Inteiro(inteiros);
        partes << texto + (de ? " de " : " ") + (inteiros == 1 ? moeda.unidade : moeda.unidades);
    }
    if (fracao > 0)
        partes << Centena(fracao) + ' ' + (fracao == 1 ? moeda.fracao : moeda.fracoes);
    QString texto = partes.join(" e ");
    return centavos < 0 ? "menos " + texto : texto;
}
