#include "sicom/writers/comum/contratacao.h"

#include <QHash>
#include <QRegularExpression>

namespace sicom {
namespace {

using enum Modalidade;

struct Palavra {
    const char* trecho;
    Modalidade compras;
    Modalidade obras = compras;
};

// The first that the text contains decides.
// clang-format off
constexpr Palavra kPalavras[] = {
    {"OUTRO", Outra},
    {"CONVITE", Convite, ConviteObras},
    {"TOMADA", TomadaDePrecos, TomadaDePrecosObras},
    {"CONCORR", Concorrencia, ConcorrenciaObras},
    {"LEILÃO", Leilao},
    {"DISPENSA", Dispensa},
    {"INEXIG", Inexigibilidade},
    {"CONCURSO", Concurso},
    {"PREGÃO", Pregao},
};
// clang-format on

bool Cita(const QString& texto, const char* trecho) {
    return texto.contains(trecho, Qt::CaseInsensitive);
}

int IncisoDoArtigo24(const QString& artigo) {
    static const QHash<QString, int> kIncisos = {
        {"I", 1},     {"II", 2},   {"III", 3},   {"IV", 4},     {"V", 5},      {"VII", 7},  {"VIII", 8},  {"X", 10},
        {"XI", 11},   {"XIV", 14}, {"XVI", 16},  {"XVII", 17},  {"XVIII", 18}, {"XXI", 21}, {"XXII", 22}, {"XXIII", 23},
        {"XXIV", 24}, {"XXV", 25}, {"XXVI", 26}, {"XXVII", 27}, {"XXX", 30},   {"XXXI", 31}};
    static const QRegularExpression kNumeral(R"(INCISO ([IVX]+)\b)");
    return kIncisos.value(kNumeral.match(artigo).captured(1));
}

int IncisoDoArtigo25(const QString& artigo) {
    if (artigo.endsWith("INCISO I"))
        return 71;
    if (artigo.endsWith("INCISO II"))
        return 72;
    if (artigo.contains("INCISO III"))
        return 73;
    return artigo.contains("CAPUT") ? 79 : 0;
}

} // namespace

std::optional<Modalidade> ModalidadeDe(const QString& texto, bool obra) {
    for (const Palavra& palavra : kPalavras) {
        if (Cita(texto, palavra.trecho))
            return obra ? palavra.obras : palavra.compras;
    }
    return std::nullopt;
}

bool SemLicitacao(std::optional<Modalidade> modalidade) {
    return modalidade == Dispensa || modalidade == Inexigibilidade;
}

bool CitaDispensaOuInexigibilidade(const QString& texto) {
    return Cita(texto, "DISPENSA") || Cita(texto, "INEXIG");
}

int FundamentoLegalDoProcesso(const QString& modalidade, const QString& artigoInciso) {
    const QString artigo = artigoInciso.trimmed().toUpper();
    if (Cita(modalidade, "DISPENSA"))
        return IncisoDoArtigo24(artigo);
    return Cita(modalidade, "INEXIG") ? IncisoDoArtigo25(artigo) : 0;
}

} // namespace sicom
