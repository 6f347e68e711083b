#include "sicom/writers/frota/combustiveis.h"

#include "sicom/generation/remessa.h"
#include "sicom/writers/comum/classificacao.h"

namespace sicom {
namespace {

struct Regra {
    const char* tipopro;
    const char* tipocomb;  // Or null.
    const char* descricao; // Or null: a text that the lower-cased description contains.
    const char* codigo;
    bool semADescricao = false; // The rule holds where the description does not contain it.
};

// The first that holds decides.
// clang-format off
constexpr Regra kCombustiveis[] = {
    {kCombustivel, "A", nullptr, "01"},
    {kCombustivel, "G", nullptr, "02"},
    {kCombustivel, nullptr, "gás natural", "03"},
    {kCombustivel, nullptr, "gás", "03"},
    {kCombustivel, "D", nullptr, "04"},
    {kCombustivel, nullptr, "querosene", "05"},
};
constexpr Regra kLubrificantes[] = {
    {kLubrificante, nullptr, "graxa", "02"},
    {kLubrificante, nullptr, "graxa", "01", true},
};
constexpr Regra kLubrificantesDoMes[] = {
    {kLubrificante, nullptr, "óleo lubrificante", "01"},
    {kLubrificante, nullptr, "óleo", "01"},
    {kLubrificante, nullptr, "lubrificante", "01"},
    {kLubrificante, nullptr, "graxa", "02"},
};
// clang-format on

bool Vale(const Regra& regra, const QString& tipopro, const QString& tipocomb, const QString& descricao) {
    if (tipopro != regra.tipopro)
        return false;
    if (regra.tipocomb)
        return tipocomb == regra.tipocomb;
    return descricao.contains(QString::fromUtf8(regra.descricao)) != regra.semADescricao;
}

} // namespace

QString TipoDoCombustivel(const QString& tipopro, const QString& tipocomb, const QString& descricao, Leitura leitura) {
    const QString texto = descricao.trimmed().toLower();
    const std::span<const Regra> lubrificantes =
        leitura == Leitura::Veiculos ? std::span<const Regra>(kLubrificantes) : kLubrificantesDoMes;
    for (const std::span<const Regra> regras : {std::span<const Regra>(kCombustiveis), lubrificantes}) {
        for (const Regra& regra : regras) {
            if (Vale(regra, tipopro, tipocomb, texto))
                return regra.codigo;
        }
    }
    return {};
}

QString TipoDeGasto(const QString& tipopro) {
    if (tipopro == kCombustivel)
        return "01";
    return tipopro == kLubrificante ? "02" : QString();
}

void EscreveEmpenhosDeCombustivel(Remessa& remessa, Arquivo& arquivo, int brancos) {
    struct Empenho {
        Classificacao classificacao;
        QString numero;
        QDate data;
    };
    constexpr char kConsulta[] = R"(
        SELECT E.NEMPG, E.DATAE, :classificacao
        FROM DESPES E :dotacao
        WHERE F.EMPRESA = :entidade AND F.EXTRA = 'N' AND E.DATAE BETWEEN :inicio AND :fim AND E.VADEM > 0
          AND E.CATEC IN ('3.3.90.30.01', '3.3.90.30.02', '3.3.90.30.03')
        ORDER BY E.NEMPG, E.PKEMP)";
    const auto empenhos = remessa.Carrega(kConsulta, ComClassificacao(), [](const db::Row& row) {
        return Empenho{LeClassificacao(row), row.Text("NEMPG"), row.Date("DATAE")};
    });
    for (const Empenho& empenho : empenhos) {
        arquivo.EscreveLinha(20, {empenho.classificacao.CamposDesmembrados(), N(6, empenho.numero),
                                  DSBarra(empenho.data), Brancos(brancos)});
    }
}

} // namespace sicom
