// The application codes of SP and RN: which groups the court accepts, and which of them admit a code other than
// "000".
#include "verification/codigos.h"
#include "verification/verificacoes_cadastro.h"

namespace verification {
namespace {

struct Aplicacoes {
    const char* uf;
    int de;
    int ate;
    const char* grupos;
    const char* semGrupos;
    const char* comCodigo; // for SP
    const char* semComCodigo;
};

constexpr const char kGruposSP2021[] =
    "100, 110-111, 120-121, 130-131, 140-141, 190, 200-207, 210-213, 220-221, 230-233, 240-243, 250-253, 260-269, "
    "271-277, 280-288, 291-305, 307-312, 320, 330, 340, 350-351, 360-361, 400, 410-411, 420, 430, 440, 450, 460, "
    "470, 500, 510-511, 600-606, 610-618, 620-622, 700, 800, 900";
constexpr const char kComCodigoSP2021[] =
    "100, 130, 190, 200-207, 210, 212-213, 220, 230, 232-233, 240, 242-243, 260, 264-269, 280-288, 291-305, 307-309, "
    "312, 400, 500, 600, 800, 900";
constexpr const char kGruposSP2018[] =
    "100, 110-111, 120-121, 130-131, 140-141, 200, 210-213, 220-221, 230-231, 240-241, 250-253, 260-269, 271-274, "
    "300-311, 320, 330, 340, 350-351, 360-361, 400, 410-411, 420, 430, 440, 450, 460, 470, 500, 510-511, 600-602, "
    "610-618, 620-622";
constexpr const char kComCodigoSP2018[] =
    "100, 130, 200, 210, 212-213, 220, 230, 240, 260, 264-269, 300-309, 400, 500, 600";
constexpr const char kGruposRN2020[] =
    "1, 90, 111-117, 120-125, 130, 140, 150-152, 190, 211-215, 220, 230, 240, 250, 290, 311-312, 390, 410, 420, 430, "
    "510, 520, 530, 540, 560, 610, 620, 630, 910, 920, 930, 940, 950, 961-962, 971-972, 979-980, 990";

// clang-format off
constexpr Aplicacoes kAplicacoes[] = {
    {"SP", 2021, 9999, kGruposSP2021, "", kComCodigoSP2021, ""},
    {"SP", 2020, 2020, kGruposSP2021, "190", kComCodigoSP2021, "190, 286"},
    {"SP", 2019, 2019, kGruposSP2021, "190, 312, 603-606, 800, 900", kComCodigoSP2021, "190, 286, 312, 800, 900"},
    {"SP", 2018, 2018, kGruposSP2018, "", kComCodigoSP2018, ""},
    {"SP", 0, 2017, kGruposSP2018, "301-309, 350-351, 360-361", kComCodigoSP2018, "301-309"},
    {"RN", 2020, 2020, kGruposRN2020, "", "", ""},
    {"RN", 2019, 2019, kGruposRN2020, "560, 961, 962", "", ""},
};
// clang-format on

// Groups 261 to 274 of SP from 2021 admit the codes 1 and 2 besides "000", although they admit no others.
constexpr const char* kGruposDeDoisCodigosSP[] = {"261", "262", "263", "271", "272", "273", "274"};

// A row with its lists read, once for the program's life.
struct Lidas {
    const Aplicacoes* linha;
    Codigos grupos;
    Codigos comCodigo;
};

const Lidas* AplicacoesDe(const QString& uf, int exercicio) {
    static const std::vector<Lidas> lidas = [] {
        std::vector<Lidas> todas;
        for (const Aplicacoes& linha : kAplicacoes)
            todas.push_back({&linha, Codigos::Le(linha.grupos).Retira(Codigos::Le(linha.semGrupos)),
                             Codigos::Le(linha.comCodigo).Retira(Codigos::Le(linha.semComCodigo))});
        return todas;
    }();
    for (const Lidas& lida : lidas) {
        if (uf == QLatin1String(lida.linha->uf) && lida.linha->de <= exercicio && exercicio <= lida.linha->ate)
            return &lida;
    }
    return nullptr;
}

bool AplicacaoSP(const Lidas& linha, const QString& vingrupo, const QString& vincodigo, int exercicio) {
    // From 2019 the group is read as it was typed, so a trailing blank raises as the suite's own check does.
    const qint64 grupo = LeInteiro(exercicio >= 2019 ? vingrupo : vingrupo.trimmed());
    if (!linha.grupos.Contem(grupo))
        return false;
    const QString codigo = vincodigo.trimmed();
    if (codigo == u"000" || codigo == u"0000")
        return true;
    if (exercicio >= 2021 && std::ranges::any_of(kGruposDeDoisCodigosSP,
                                                 [&](const char* dois) { return vingrupo == QLatin1String(dois); })) {
        const qint64 numero = LeInteiro(codigo);
        if (numero == 1 || numero == 2)
            return true;
    }
    return linha.comCodigo.Contem(grupo);
}

bool AplicacaoRN(const Lidas* linha, const QString& vincodigo, const QString& vingrupo, int exercicio) {
    if (linha && !linha->grupos.Contem(LeInteiro(vingrupo.trimmed())))
        return false;
    const QString codigo = vincodigo.trimmed();
    if (codigo == u"000")
        return true;
    if (exercicio == 2020)
        return Codigos::Le("0, 40, 60").Contem(LeInteiro(codigo));
    if (exercicio == 2019)
        return Codigos::Le("116, 117, 410, 420").Contem(LeInteiro(codigo));
    return true;
}

} // namespace

bool TVerificacoesCadastro::VALIDA_APLICACAO(const QString& vingrupo, const QString& vincodigo) const {
    if (uf_ != u"SP" && uf_ != u"RN")
        return true;
    if (vingrupo.trimmed().isEmpty() || vincodigo.trimmed().isEmpty())
        return false;
    const int exercicio = Exercicio();
    const Lidas* linha = AplicacoesDe(uf_, exercicio);
    if (uf_ == u"SP")
        return linha && AplicacaoSP(*linha, vingrupo, vincodigo, exercicio);
    return AplicacaoRN(linha, vincodigo, vingrupo, exercicio);
}

} // namespace verification
