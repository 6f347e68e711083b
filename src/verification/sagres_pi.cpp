// The auxiliary tables of PI's court system (SAGRES): which source groups a source complement admits, and which
// application groups a source group admits. The texts that the messages list are the court's, blanks and all.
#include "verification/codigos.h"
#include "verification/verificacoes_cadastro.h"

namespace verification {
namespace {

struct Combinacao {
    int de;
    int ate;
    const char* chaves;  // the complements or source groups of the row
    const char* aceitos; // "*": every one
    const char* listadoComo;
};

constexpr int kSempre = 9999;

// clang-format off
constexpr Combinacao kComplementos[] = {
    {2020, 2021, "0", "*", ""},
    {2020, 2021, "1111, 1121", "1, 90, 410, 930, 940, 990", "001, 090, 410, 930, 940, 990"},
    {2021, 2021, "2100", "214, 215", "214, 215"},
    {2020, 2021, "2111, 2121", "1, 90, 420, 930, 940, 990", "001, 090, 420, 930, 940, 990"},
    {2020, 2021, "3111", "214, 215, 220, 221, 290", "214, 215, 220, 221, 290"},
    {2020, 2021, "3112", "124, 125, 190, 311, 312, 390, 510, 550, 940, 990",
        "124, 125, 190, 311, 312, 390, 510, 550, 940, 990"},
    {2020, 2021, "3120", "124, 125, 190, 214, 215, 220, 221, 290, 311, 312, 390, 510, 940, 990",
        "124, 125, 190, 214, 215, 220, 221, 290, 311, 312, 390, 510, 940, 990"},
    {2020, 2021, "9110", "190", "190"},
    {2020, 2021, "9120", "990", "990"},
    {2020, 2021, "9130", "940", "940"},
};

constexpr Combinacao kGrupos[] = {
    {0, 2017, "1", "100, 120, 130, 131, 200, 300, 340, 400, 500", "100,120,130,131,200,300,340,400,500"},
    {0, 2017, "2, 5", "110", "110"},
    {0, 2017, "3", "110, 400, 410", "110,400,410"},
    {0, 2017, "4, 6", "100", "100"},
    {0, 2017, "7", "100, 200, 300", "100,200,300"},
    {0, 2017, "8", "200, 210, 220, 230, 240", "200,210,220,230,240"},
    {0, 2017, "9", "230, 240, 250, 260, 270, 280", "230,240,250,260,270,280"},
    {0, 2017, "10", "300, 310, 320, 330, 340", "300,310,320,330,340"},
    {0, 2017, "11", "500, 510, 520, 530", "500,510,520,530"},
    {0, 2017, "901", "100, 120, 130, 131, 200, 300, 340, 400, 500", "100,120,130,131,200,300,340,400,500"},
    {0, 2017, "902, 905", "110", "110"},
    {0, 2017, "903", "110, 400, 410", "110,400,410"},
    {0, 2017, "904, 906", "100", "100"},
    {0, 2017, "907", "100, 200, 300", "100,200,300"},
    {0, 2017, "908", "200, 210, 220", "200,210,220"},
    {0, 2017, "909", "230, 240, 250, 260, 270, 280", "230,240,250,260,270,280"},
    {0, 2017, "910", "300, 310, 320, 330, 340", "300,310,320,330,340"},
    {0, 2017, "911", "500, 510, 520, 530", "500,510,520,530"},

    {2018, 2018, "1", "100, 120, 135, 140, 150, 160, 170, 200, 215, 220, 300, 315, 340, 345, 400",
        "100, 120, 135, 140, 150, 160, 170, 200, 215, 220, 300, 315, 340, 345, 400"},
    {2018, 2018, "110, 114", "230, 240, 270, 280", "230, 240, 270 , 280"},
    {2018, 2018, "112", "230, 270", "230, 270"},
    {2018, 2018, "113", "240, 280", "240,280"},
    {2018, 2018, "115-119, 130, 140", "200", "200"},
    {2018, 2018, "120", "210", "210"},
    {2018, 2018, "190", "200, 230, 240", "200, 230, 240"},
    {2018, 2018, "210, 221, 230, 240, 290", "300", "300"},
    {2018, 2018, "220", "310", "310"},
    {2018, 2018, "311, 390", "400", "400"},
    {2018, 2018, "312", "410", "410"},
    {2018, 2018, "410", "135, 150, 540, 550", "135,150,540,550"},
    {2018, 2018, "420", "540, 560", "540,560"},
    {2018, 2018, "910", "100, 200, 300, 340, 400", "100, 200, 300, 340, 400"},
    {2018, 2018, "920", "100, 115, 400", "100,115,400"},
    {2018, 2018, "930", "130, 135, 150, 160, 170, 550, 560", "130, 135, 150, 160, 170, 550, 560"},
    {2018, 2018, "940", "110, 115", "110,115"},
    {2018, 2018, "950, 960", "115, 120", "115,120"},
    {2018, 2018, "970, 980", "0", "000"},
    {2018, 2018, "990", "115, 120", "115,120"},

    {2019, 2019, "1", "100, 110, 115, 120, 135, 140, 150, 160, 170, 200, 210, 215, 220, 300, 310, 315, 340, 345, 400",
        "100, 110, 115, 120, 135, 140, 150, 160, 170, 200, 210, 215, 220, 300, 310, 315, 340, 345, 400"},
    {2019, 2019, "90", "100, 110, 115, 120, 135, 140, 150, 160, 170, 210, 310, 400",
        "100, 110, 115, 120, 135, 140, 150, 160, 170, 210,  310, 400"},
    {2019, 2019, "110, 114", "215, 220, 230, 240, 270, 280", "215, 220, 230, 240, 270, 280"},
    {2019, 2019, "112", "230, 270", "230, 270"},
    {2019, 2019, "113", "215, 220, 240, 280", "215,220,240,280"},
    {2019, 2019, "120-124, 130, 140, 212-213, 221, 230, 240, 610, 920", "115", "115"},
    {2019, 2019, "125, 220, 312, 510, 520", "110", "110"},
    {2019, 2019, "190, 214-215, 290, 940", "115, 116", "115,116"},
    {2019, 2019, "311, 390", "116, 400", "116,400"},
    {2019, 2019, "410", "135, 150, 550", "135,150,550"},
    {2019, 2019, "420", "560", "560"},
    {2019, 2019, "430", "540", "540"},
    {2019, 2019, "530", "100, 115, 120", "100,115,120"},
    {2019, 2019, "620, 630, 950", "115, 120", "115,120"},
    {2019, 2019, "910", "100, 200, 215, 220, 300, 315, 340, 345, 400", "100, 200, 215, 220, 300, 315, 340, 345, 400"},
    {2019, 2019, "930", "130, 135, 150, 160, 170, 540, 550, 560", "130, 135, 150, 160, 170, 540, 550, 560"},
    {2019, 2019, "970, 980", "0", "000"},
    {2019, 2019, "990", "115, 116, 120", "115,116,120"},

    // From 2021 groups 118, 119 and 129 join the rows of 112, 113 and 116.
    {2020, kSempre, "1", "100, 110, 115, 120, 135, 140, 150, 160, 170, 200, 210, 215, 220, 300, 310, 315, 340, 345, 400",
        "100, 110, 115, 120, 135, 140, 150, 160, 170, 200, 210, 215, 220, 300, 310, 315, 340, 345, 400"},
    {2020, kSempre, "90", "100, 110, 115, 120, 135, 140, 150, 160, 170, 210, 310, 400",
        "100, 110, 115, 120, 135, 140, 150, 160, 170, 210, 310, 400"},
    {2020, 2020, "112, 114", "230, 270", "230, 270"},
    {2021, kSempre, "112, 114, 118", "230, 270", "230, 270"},
    {2020, 2020, "113, 115", "215, 220, 240, 280", "215,220,240,280"},
    {2021, kSempre, "113, 115, 119", "215, 220, 240, 280", "215,220,240,280"},
    {2020, 2020, "116-117", "215, 220, 230, 240, 270, 280", "215, 220, 230, 240, 270, 280"},
    {2021, kSempre, "116-117, 129", "215, 220, 230, 240, 270, 280", "215, 220, 230, 240, 270, 280"},
    {2020, kSempre, "120-124, 130, 140, 190, 212-215, 221, 230, 240, 290, 610, 920, 940, 961-962", "115", "115"},
    {2020, kSempre, "125, 220, 312, 510, 520", "110", "110"},
    {2020, kSempre, "311, 390", "400", "400"},
    {2020, kSempre, "410", "135, 150, 550", "135,150,550"},
    {2020, kSempre, "420", "560", "560"},
    {2020, kSempre, "430", "540", "540"},
    {2020, kSempre, "530", "100, 115, 120", "100,115,120"},
    {2020, kSempre, "550", "100", "100"},
    {2020, kSempre, "620, 630, 950, 990", "115, 120", "115,120"},
    {2020, kSempre, "910", "100, 200, 215, 220, 300, 315, 340, 345, 400", "100, 200, 215, 220, 300, 315, 340, 345, 400"},
    {2020, kSempre, "930", "130, 135, 150, 160, 170, 540, 550, 560", "130, 135, 150, 160, 170, 540, 550, 560"},
    {2020, kSempre, "971-972, 979-980", "0", "000"},
};
// clang-format on

// A row with its sets read, once for the program's life.
struct Lida {
    const Combinacao* linha;
    Codigos chaves;
    Codigos aceitos; // empty where the row admits every one
};

std::vector<Lida> Le(std::span<const Combinacao> tabela) {
    std::vector<Lida> lidas;
    for (const Combinacao& linha : tabela) {
        const bool todos = QLatin1String(linha.aceitos) == QLatin1String("*");
        lidas.push_back({&linha, Codigos::Le(linha.chaves), todos ? Codigos() : Codigos::Le(linha.aceitos)});
    }
    return lidas;
}

const std::vector<Lida>& Complementos() {
    static const std::vector<Lida> lidas = Le(kComplementos);
    return lidas;
}

const std::vector<Lida>& Grupos() {
    static const std::vector<Lida> lidas = Le(kGrupos);
    return lidas;
}

const Lida* Linha(const std::vector<Lida>& tabela, qint64 chave, int exercicio) {
    for (const Lida& lida : tabela) {
        if (lida.linha->de <= exercicio && exercicio <= lida.linha->ate && lida.chaves.Contem(chave))
            return &lida;
    }
    return nullptr;
}

bool AceitaTodos(const Lida& lida) {
    return QLatin1String(lida.linha->aceitos) == QLatin1String("*");
}

// A row that admits every group does not read it.
bool Aceita(const Lida& lida, const QString& grupo) {
    return AceitaTodos(lida) || lida.aceitos.Contem(LeInteiro(grupo.trimmed()));
}

QString ListaEntreAspas(const QString& lista) {
    return lista.isEmpty() ? QString() : "\"" + lista + "\"";
}

} // namespace

bool TVerificacoesCadastro::VALIDA_COMPL_FONTE_SAGRES_PI(const QString& fongrupo, const QString& fonro,
                                                         QString& msg) const {
    msg.clear();
    QString lista;
    bool aceito = false;
    const int exercicio = Exercicio();
    if (exercicio == 2020 || exercicio == 2021) {
        const qint64 complemento = LeInteiro(fonro.trimmed().isEmpty() ? QString("0000") : fonro.trimmed());
        if (complemento == 9999) {
            // 9999 admits every group but the two of social security, and lists those.
            const qint64 grupo = LeInteiro(fongrupo.trimmed());
            aceito = grupo != 410 && grupo != 420;
            lista = aceito ? QString() : "410,420";
        } else if (const Lida* linha = Linha(Complementos(), complemento, exercicio)) {
            aceito = Aceita(*linha, fongrupo);
            lista = aceito ? QString() : linha->linha->listadoComo;
        }
    }
    if (!aceito)
        msg = "Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para o complemnto de fonte \"" +
              fonro + "\" seriam apenas as Fontes " + ListaEntreAspas(lista);
    return aceito;
}

bool TVerificacoesCadastro::VALIDA_VINGRUPO_SAGRES_PI(const QString& fongrupo, const QString& vingrupo,
                                                      QString& msg) const {
    msg.clear();
    if (vingrupo.trimmed().isEmpty()) {
        msg = "Fonte de recurso \"" + fongrupo + "\" inválido para o SAGRES!";
        return false;
    }
    const Lida* linha = Linha(Grupos(), LeInteiro(fongrupo.trimmed()), Exercicio());
    const qint64 grupoAplicacao = LeInteiro(vingrupo.trimmed());
    const bool aceito = linha && (AceitaTodos(*linha) || linha->aceitos.Contem(grupoAplicacao));
    if (!aceito)
        msg = "Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para a Fonte \"" + fongrupo +
              "\" seriam apenas os grupos de código de aplicação " +
              ListaEntreAspas(linha ? linha->linha->listadoComo : "");
    return aceito;
}

} // namespace verification
