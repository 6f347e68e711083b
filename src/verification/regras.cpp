// The courts' tables of single codes. Rows are tried in order, and the first that covers the client's state,
// exercise and condition decides; each operation ends with the row of every other state.
#include "core/util/text.h"
#include "verification/regra.h"

#include <map>

namespace verification {
namespace {

using B = Branco;
using L = Leitura;
using Q = Quando;

// The sub-functions of the national classification, from which each state takes some out or adds some.
constexpr const char kSubfuncoes[] =
    "31-32, 61-62, 91-92, 121-131, 151-153, 181-183, 211-212, 241-244, 271-274, 301-306, 331-334, 361-368, "
    "391-392, 421-423, 451-453, 481-482, 511-512, 541-545, 571-573, 601-609, 631-632, 661-665, 691-695, 721-722, "
    "751-754, 781-785, 811-813, 841-847, 997, 999";

// The national treasury's sources of 2020, from which 2019 and 2021 differ.
constexpr const char kFontesStn2020[] =
    "1.001.0000, 1.090.0000, 1.111.0000, 1.112.0000, 1.113.0000, 1.114.0000, 1.115.0000, 1.116.0000, 1.116.0060, "
    "1.116.0040, 1.117.0000, 1.117.0060, 1.117.0040, 1.120.0000, 1.121.0000, 1.122.0000, 1.123.0000, 1.124.0000, "
    "1.125.0000, 1.130.0000, 1.140.0000, 1.150.0000, 1.151.0000, 1.152.0000, 1.190.0000, 1.211.0000, 1.212.0000, "
    "1.213.0000, 1.214.0000, 1.215.0000, 1.220.0000, 1.230.0000, 1.240.0000, 1.250.0000, 1.290.0000, 1.311.0000, "
    "1.312.0000, 1.390.0000, 1.410.0000, 1.420.0000, 1.430.0000, 1.450.0000, 1.510.0000, 1.520.0000, 1.530.0000, "
    "1.540.0000, 1.550.0000, 1.610.0000, 1.620.0000, 1.630.0000, 1.910.0000, 1.920.0000, 1.930.0000, 1.940.0000, "
    "1.950.0000, 1.961.0000, 1.962.0000, 1.971.0000, 1.972.0000, 1.979.0000, 1.980.0000, 1.990.0000, 1.214.2100, "
    "1.215.2100, 1.560.0000";

constexpr const char kFonroMT2017[] = "0, 2-20, 29, 31-32, 36-38, 49-61, 70";

// PA 2018: the source in the first four characters; a source of previous exercises (first digit 2) carries the year
// of its origin in the next four, which must lie before the exercise.
bool FonroPara2018(const Regra&, const Codigos& aceitos, const QString& codigo, int exercicio) {
    if (!aceitos.Contem(LeInteiro(codigo.left(4))))
        return false;
    if (!codigo.startsWith(u'2'))
        return true;
    const QString ano = codigo.mid(4, 4).trimmed();
    return (ano.isEmpty() ? exercicio : LeInteiro(ano)) < exercicio;
}

// RN from 2021 writes its groups with three characters, so "90" is not "090".
bool GrupoRioGrandeDoNorte(const Regra&, const Codigos& aceitos, const QString& codigo, int) {
    return codigo.size() == 3 && aceitos.Contem(LeInteiro(codigo));
}

// clang-format off
constexpr Regra kRegras[] = {
    // Use indicator: an empty indicator, and no other, is refused where a rule says so.
    {"VALIDA_IDUSO_FR", "PA", 0, kSempre, Q::Sempre, B::RecusaVazio, L::ComoPassado, "0-5"},
    {"VALIDA_IDUSO_FR", "MG", 0, kSempre, Q::ClienteEspecial, B::RecusaVazio, L::ComoPassado, kTodos},
    {"VALIDA_IDUSO_FR", "MG", 0, kSempre, Q::Sempre, B::RecusaVazio, L::ComoPassado, "0-4"},
    {"VALIDA_IDUSO_FR", "MS", 0, 2013, Q::Sempre, B::RecusaVazio, L::ComoPassado, "1-2"},
    {"VALIDA_IDUSO_FR", "MS", 2014, kSempre, Q::Sempre, B::RecusaVazio, L::ComoPassado, "0-5"},
    {"VALIDA_IDUSO_FR", "MA", 0, 2019, Q::Sempre, B::RecusaVazio, L::ComoPassado, kTodos},
    {"VALIDA_IDUSO_FR", "MA", 2020, kSempre, Q::Sempre, B::RecusaVazio, L::ComoPassado, "0"},
    {"VALIDA_IDUSO_FR", "MT", 2015, 2015, Q::Sempre, B::RecusaVazio, L::ComoPassado, "0-5"},
    {"VALIDA_IDUSO_FR", "MT", 0, kSempre, Q::Sempre, B::RecusaVazio, L::ComoPassado, "0-6, 9"},
    {"VALIDA_IDUSO_FR", "GO", 0, kSempre, Q::Sempre, B::Converte, L::ComoPassado, "0-5"},
    {"VALIDA_IDUSO_FR", "RN", 2019, kSempre, Q::Sempre, B::Converte, L::ComoPassado, "1-2"},
    {"VALIDA_IDUSO_FR", "CE", 2019, kSempre, Q::Sempre, B::Converte, L::ComoPassado, "1-2"},
    {"VALIDA_IDUSO_FR", "PI", 2019, kSempre, Q::Sempre, B::Converte, L::ComoPassado, "1-2"},
    {"VALIDA_IDUSO_FR", "RR", 2019, kSempre, Q::Sempre, B::RecusaVazio, L::ComoPassado, "1-2"},
    {"VALIDA_IDUSO_FR", "*", 0, kSempre, Q::Sempre, B::Converte, L::ComoPassado, kTodos},

    // Source group.
    {"VALIDA_GRUPO_FR", "PB", 2018, kSempre, Q::Sempre, B::Converte, L::Texto, "1, 2"},
    {"VALIDA_GRUPO_FR", "PI", 0, 2013, Q::Sempre, B::Converte, L::ComoPassado, kTodos},
    {"VALIDA_GRUPO_FR", "PI", 2014, 2017, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, "1-11, 901-911"},
    {"VALIDA_GRUPO_FR", "PI", 2018, 2018, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "1, 110, 112-120, 130, 140, 190, 210, 220-221, 230, 240, 290, 311-312, 390, 410, 420, 910, 920, 930, 940, "
        "950, 960, 970, 980, 990"},
    {"VALIDA_GRUPO_FR", "PI", 2019, 2019, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "1, 90, 110, 112-114, 120-125, 130, 140, 190, 212-215, 220-221, 230, 240, 290, 311-312, 390, 410, 420, 430, "
        "510, 520, 530, 610, 620, 630, 910, 920, 930, 940, 950, 970, 980, 990"},
    {"VALIDA_GRUPO_FR", "PI", 2020, 2020, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "1, 90, 112-117, 120-125, 130, 140, 190, 212-215, 220-221, 230, 240, 290, 311-312, 390, 410, 420, 430, 510, "
        "520, 530, 550, 610, 620, 630, 910, 920, 930, 940, 950, 961-962, 971-972, 979-980, 990"},
    {"VALIDA_GRUPO_FR", "PI", 2021, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "1, 90, 112-125, 129-130, 140, 190, 212-215, 220-221, 230, 240, 290, 311-312, 390, 410, 420, 430, 510, 520, "
        "530, 550, 610, 620, 630, 910, 920, 930, 940, 950, 961-962, 971-972, 979-980, 990"},
    {"VALIDA_GRUPO_FR", "RO", 2016, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, "1-3, 6, 9"},
    {"VALIDA_GRUPO_FR", "RN", 2021, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "1, 90, 111-115, 120-125, 130, 140, 150-152, 190, 211-215, 220, 230, 240, 250, 290, 311-312, 390, 410, 420, "
        "430, 510, 520, 530, 540, 560, 610, 620, 630, 910, 920, 930, 940, 950, 961-962, 971-972, 979-980, 990",
        "", "", false, "", 1, GrupoRioGrandeDoNorte},
    {"VALIDA_GRUPO_FR", "RN", 0, kSempre, Q::Sempre, B::Converte, L::ComoPassado, kNenhum},
    {"VALIDA_GRUPO_FR", "MA", 2018, 2019, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, "0-6"},
    {"VALIDA_GRUPO_FR", "MA", 2020, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, "1-2"},
    {"VALIDA_GRUPO_FR", "MA", 0, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, kNenhum},
    {"VALIDA_GRUPO_FR", "PA", 0, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, "1-3, 6, 9"},
    {"VALIDA_GRUPO_FR", "SP", 2021, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, "1-8, 19, 91-98"},
    {"VALIDA_GRUPO_FR", "SP", 2018, 2020, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, "1-8, 91-98"},
    {"VALIDA_GRUPO_FR", "SP", 0, 2017, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, "1-7, 91-97"},
    {"VALIDA_GRUPO_FR", "MS", 0, 2013, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "0-5, 10, 12-31, 50-51, 70-71, 80-82, 88-94"},
    {"VALIDA_GRUPO_FR", "MS", 2014, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, "1-2"},
    {"VALIDA_GRUPO_FR", "MG", 0, kSempre, Q::ClienteEspecial, B::RecusaEmBranco, L::ComoPassado, kTodos},
    {"VALIDA_GRUPO_FR", "MG", 0, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "0, 10-14, 20-25, 30-32, 40"},
    {"VALIDA_GRUPO_FR", "GO", 0, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, "1-2"},
    {"VALIDA_GRUPO_FR", "MT", 0, 2017, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, "1, 3, 9"},
    {"VALIDA_GRUPO_FR", "MT", 2018, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, "1, 3"},
    {"VALIDA_GRUPO_FR", "RR", 0, 2013, Q::Sempre, B::Converte, L::ComoPassado, kTodos},
    {"VALIDA_GRUPO_FR", "RR", 2014, kSempre, Q::PlanoPadrao, B::RecusaEmBranco, L::ComoPassado, kTodos},
    {"VALIDA_GRUPO_FR", "RR", 2014, 2015, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, "1-11, 901-911"},
    {"VALIDA_GRUPO_FR", "RR", 2016, 2016, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, "1-16, 901-915"},
    {"VALIDA_GRUPO_FR", "RR", 2017, 2017, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, "1-17, 901-915, 917"},
    {"VALIDA_GRUPO_FR", "RR", 2018, 2018, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "1, 111-121, 130, 140, 190, 211-221, 230, 240, 290, 311-312, 390, 410, 420, 450, 910, 920, 930, 940, 950, "
        "970, 980, 990"},
    {"VALIDA_GRUPO_FR", "RR", 2019, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "1, 90, 111-115, 120-125, 130, 140, 150-152, 190, 211-215, 220, 230, 240, 250, 290, 311-312, 390, 410, 420, "
        "430, 510, 520, 530, 540, 610, 620, 630, 910, 920, 930, 940, 950, 971-972, 979-980, 990"},
    {"VALIDA_GRUPO_FR", "*", 0, kSempre, Q::Sempre, B::Converte, L::ComoPassado, kTodos},

    // Source code.
    {"VALIDA_CODIGO_FR", "PB", 2018, 2019, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "1, 90, 111-115, 120-125, 130, 140, 190, 211-213, 220, 230, 240, 290, 311-312, 390, 410, 420, 450, 910, 920, "
        "930, 940, 950, 970, 980, 990"},
    {"VALIDA_CODIGO_FR", "PB", 2020, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "1, 90, 111-115, 120-125, 130, 140, 150-152, 190, 211-215, 220, 230, 240, 250, 290, 311-312, 390, 410, 420, "
        "430, 450, 510, 520, 530, 540, 610, 620, 630, 910, 920, 930, 940, 950, 961-962, 971-972, 979-980, 990-993"},
    {"VALIDA_CODIGO_FR", "PB", 0, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, kNenhum},
    {"VALIDA_CODIGO_FR", "RO", 2016, 2016, Q::Sempre, B::RecusaVazio, L::ComoPassado, "0-17, 19-22, 90-94"},
    {"VALIDA_CODIGO_FR", "RO", 2017, 2017, Q::Sempre, B::RecusaVazio, L::ComoPassado, "0-26, 46, 81, 90-94"},
    {"VALIDA_CODIGO_FR", "RO", 2018, 2018, Q::Sempre, B::RecusaVazio, L::ComoPassado, "0-26, 90-94"},
    {"VALIDA_CODIGO_FR", "RO", 2019, 2019, Q::Sempre, B::RecusaVazio, L::ComoPassado, "0-6, 8-17, 19-28, 90-94"},
    {"VALIDA_CODIGO_FR", "RO", 2020, kSempre, Q::Sempre, B::RecusaVazio, L::ComoPassado, "0-6, 8-17, 19-32, 90-94"},
    {"VALIDA_CODIGO_FR", "RO", 0, kSempre, Q::Sempre, B::RecusaVazio, L::ComoPassado, kNenhum},
    {"VALIDA_CODIGO_FR", "RN", 0, 2020, Q::Sempre, B::Converte, L::ComoPassado, kTodos},
    {"VALIDA_CODIGO_FR", "RN", 2021, kSempre, Q::Sempre, B::RecusaEmBranco, L::TextoAparado, "0000, 0040, 0060, 2100"},
    {"VALIDA_CODIGO_FR", "MA", 2018, 2018, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "0-3, 5, 12-19, 22-25, 29-31, 40, 90-93"},
    {"VALIDA_CODIGO_FR", "MA", 2019, 2019, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "0-5, 12-19, 22-25, 29-33, 35, 40, 90-93"},
    {"VALIDA_CODIGO_FR", "MA", 2020, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "0-5, 12-19, 22-25, 29-37, 40, 90-93"},
    {"VALIDA_CODIGO_FR", "PA", 0, kSempre, Q::Sempre, B::RecusaVazio, L::ComoPassado,
        "0-2, 4-6, 8-9, 11, 13, 15-17, 19, 21-22, 24, 29-33, 36-43, 45-48, 50-68, 70-81"},
    {"VALIDA_CODIGO_FR", "MS", 0, 2013, Q::Sempre, B::RecusaVazio, L::ComoPassado,
        "0, 2-17, 19-21, 23-25, 27-29, 31-32, 36-37, 49-53, 56-59, 61, 71-74, 501-505"},
    {"VALIDA_CODIGO_FR", "MS", 2014, 2018, Q::Sempre, B::RecusaVazio, L::ComoPassado,
        "0-5, 10, 12-31, 41-44, 47-48, 50-51, 70-71, 80-82, 86, 88-94"},
    {"VALIDA_CODIGO_FR", "MS", 2019, 2019, Q::Sempre, B::RecusaVazio, L::ComoPassado,
        "0-5, 10, 12-34, 41-44, 47-48, 50-51, 54, 60-61, 70-71, 80-82, 84-86, 88-94"},
    {"VALIDA_CODIGO_FR", "MS", 2020, 2020, Q::Sempre, B::RecusaVazio, L::ComoPassado,
        "0-5, 7, 10, 12-34, 41-44, 47-48, 50-51, 54-55, 60-61, 65, 68, 70-71, 75-76, 80-82, 84-86, 88-94"},
    {"VALIDA_CODIGO_FR", "MS", 2021, kSempre, Q::Sempre, B::RecusaVazio, L::ComoPassado,
        "0-5, 7, 10, 12-34, 41-44, 47-48, 50-55, 60-61, 65, 68, 70-71, 75-76, 80-82, 84-86, 88-94"},
    {"VALIDA_CODIGO_FR", "GO", 0, 2019, Q::Sempre, B::RecusaVazio, L::ComoPassado,
        "0-6, 8, 10, 12-32, 50-51, 58, 70-78, 89-94"},
    {"VALIDA_CODIGO_FR", "GO", 2020, 2020, Q::Sempre, B::RecusaVazio, L::ComoPassado,
        "0-6, 8, 10, 12-32, 50-51, 58, 70-78, 80-82, 89-94"},
    {"VALIDA_CODIGO_FR", "GO", 2021, kSempre, Q::Sempre, B::RecusaVazio, L::ComoPassado,
        "0-6, 8, 10, 12-32, 50-51, 58, 70-82, 89-94"},
    {"VALIDA_CODIGO_FR", "MG", 0, kSempre, Q::ClienteEspecial, B::RecusaVazio, L::ComoPassado, kTodos},
    {"VALIDA_CODIGO_FR", "MG", 0, kSempre, Q::Sempre, B::RecusaVazio, L::ComoPassado, "1-2"},
    {"VALIDA_CODIGO_FR", "MT", 0, 2014, Q::Sempre, B::RecusaVazio, L::ComoPassado,
        "0-2, 12-19, 21-27, 29-30, 41-43, 50-54, 81, 90-94"},
    {"VALIDA_CODIGO_FR", "MT", 2015, 2015, Q::Sempre, B::RecusaVazio, L::ComoPassado,
        "0-4, 12-19, 21-24, 29-30, 41-43, 80-81, 90-94"},
    {"VALIDA_CODIGO_FR", "MT", 2016, 2016, Q::Sempre, B::RecusaVazio, L::ComoPassado,
        "0-2, 12, 14-19, 21-27, 29-30, 41-43, 50-54, 81, 90-94"},
    {"VALIDA_CODIGO_FR", "MT", 2017, 2017, Q::Sempre, B::RecusaVazio, L::ComoPassado,
        "0-2, 12-19, 21-27, 29-32, 41-44, 50-54, 81-82, 90-93"},
    {"VALIDA_CODIGO_FR", "MT", 2018, 2018, Q::Sempre, B::RecusaVazio, L::ComoPassado,
        "0-2, 12, 14-19, 21-27, 29-32, 41-44, 46-47, 50-54, 81-82, 90-93"},
    {"VALIDA_CODIGO_FR", "MT", 2019, 2019, Q::Sempre, B::RecusaVazio, L::ComoPassado,
        "0-2, 12, 14-19, 21-27, 29-32, 37, 41-47, 50-54, 81-84, 90-94"},
    {"VALIDA_CODIGO_FR", "MT", 2020, kSempre, Q::Sempre, B::RecusaVazio, L::ComoPassado,
        "0-2, 12, 14-19, 21-27, 29-37, 41-47, 50-54, 81-84, 90-94"},
    {"VALIDA_CODIGO_FR", "BA", 0, 2019, Q::Sempre, B::RecusaVazio, L::ComoPassado,
        "0-4, 10, 14-16, 18-24, 28-30, 42, 44, 50, 80-86, 90-96"},
    {"VALIDA_CODIGO_FR", "BA", 2020, kSempre, Q::Sempre, B::RecusaVazio, L::ComoPassado,
        "0-4, 9-10, 14-16, 18-24, 28-30, 42, 44, 50, 55, 80-86, 90-97"},
    {"VALIDA_CODIGO_FR", "*", 0, kSempre, Q::Sempre, B::Converte, L::ComoPassado, kTodos},

    // Source detail: a blank code is refused wherever a state has a rule.
    {"VALIDA_FONRO_FR", "PA", 2018, 2018, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "1001, 1021, 1111-1120, 1130, 1140, 1190, 1211-1221, 1230, 1240, 1290, 1311-1312, 1390, 1410, 1420, 1450, "
        "1910, 1920, 1930, 1940, 1950, 1970, 1980, 1990, 2001, 2021, 2111-2120, 2130, 2140, 2190, 2211-2221, 2230, "
        "2240, 2290, 2311-2312, 2390, 2410, 2420, 2450, 2910, 2920, 2930, 2940, 2950",
        "", "", false, "", 1, FonroPara2018},
    {"VALIDA_FONRO_FR", "PA", 2019, 2019, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "10010000, 10900000, 11110000, 11120000, 11130000, 11140000, 11150000, 11160000, 11160040, 11160060, "
        "11170000, 11170040, 11170060, 11180000, 11200000, 11210000, 11220000, 11230000, 11240000, 11250000, "
        "11300000, 11400000, 11500000, 11510000, 11520000, 11530000, 11900000, 12110000, 12120000, 12130000, "
        "12140000, 12150000, 12200000, 12300000, 12400000, 12500000, 12900000, 13110000, 13120000, 13900000, "
        "14100000, 14100111, 14100121, 14100131, 14100211-14100215, 14100221-14100222, 14100231-14100232, "
        "14100390-14100391, 14100511, 14100611, 14100621, 14200000, 14200111, 14200121, 14200131, "
        "14200211-14200215, 14200221, 14200223, 14200231-14200232, 14200390-14200391, 14200511, 14200611, 14200621, "
        "14300000, 14500000, 15100000, 15200000, 15300000, 15400000, 15500000, 15600000, 15700000, 15800000, "
        "16100000, 16200000, 16300000, 19100000, 19200000, 19300000, 19400000, 19500000, 19710000, 19720000, "
        "19790000, 19800000, 19900000",
        "", "", true},
    {"VALIDA_FONRO_FR", "PA", 2020, 2020, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "10010000, 10900000, 11110000, 11120000, 11130000, 11140000, 11150000, 11160000, 11160040, 11160060, "
        "11170000, 11170040, 11170060, 11180000, 11200000, 11210000, 11220000, 11230000, 11240000, 11250000, "
        "11300000, 11400000, 11500000, 11510000, 11520000, 11530000, 11900000, 12110000, 12120000, 12130000, "
        "12140000, 12150000, 12200000, 12300000, 12400000, 12500000, 12900000, 13110000, 13120000, 13900000, "
        "14100000, 14100131, 14100231, 14200000, 14200131, 14200231, 14300000, 14500000, 15100000, 15200000, "
        "15300000, 15400000, 15500000, 15600000, 15700000, 15800000, 15900000, 16100000, 16200000, 16300000, "
        "19100000, 19200000, 19300000, 19400000, 19500000, 19610000, 19620000, 19710000, 19720000, 19790000, "
        "19800000, 19900000",
        "", "", true, "11111111, 11111121, 11112111, 11112121, 11113110, 11113120"},
    {"VALIDA_FONRO_FR", "PA", 2021, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "10010000, 10900000, 11110000, 11120000, 11130000, 11140000, 11150000, 11160000, 11160040, 11160060, "
        "11170000, 11170040, 11170060, 11180000, 11190000, 11200000, 11210000, 11220000, 11230000, 11240000, "
        "11250000, 11300000, 11400000, 11500000, 11510000, 11520000, 11530000, 11900000, 12110000, 12120000, "
        "12130000, 12140000, 12142100, 12150000, 12152100, 12200000, 12300000, 12400000, 12500000, 12900000, "
        "13110000, 13120000, 13900000, 14100000, 14200000, 14300000, 14500000, 14600000, 15100000, 15200000, "
        "15300000, 15400000, 15500000, 15600000, 15700000-15700003, 15800000, 15900000, 16100000, 16200000, "
        "16300000, 19100000, 19200000, 19300000, 19400000, 19500000, 19610000, 19620000, 19710000, 19720000, "
        "19790000, 19800000, 19900000",
        "", "", true,
        "10011111, 10011121-10011125, 10011131-10011132, 10011141, 10011151, 10012111, 10012121-10012125, "
        "10012131-10012132, 10012141, 10012151, 10013110, 10013120"},
    {"VALIDA_FONRO_FR", "PA", 0, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, kNenhum},
    {"VALIDA_FONRO_FR", "MA", 2018, 2018, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, "0, 7-16, 21-28, 49-57"},
    {"VALIDA_FONRO_FR", "MA", 2019, 2019, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "0-2, 15-16, 21-28, 49-57, 99"},
    {"VALIDA_FONRO_FR", "MA", 2020, 2020, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "100000000, 101000000, 102000000, 105000015-105000016, 114000001-114000004, 115000049-115000059, 116000000, "
        "117000000, 118000000, 119000000, 122000054-122000057, 123000054-123000057, 124000054-124000057, "
        "125000054-125000057, 129000000-129000001, 130000000, 131000000, 132000000-132000001, 133000000, 134000000, "
        "135000000-135000001, 135000099, 136000001-136000002, 137000000, 140000000, 190000021-190000024, "
        "191000025-191000028, 192000000, 193000000, 200000000, 203000000, 204000000, 212000000, 213000000, "
        "224000054-224000055, 292000000, 293000000"},
    {"VALIDA_FONRO_FR", "MA", 2021, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "1001, 1090, 1111-1115, 1120-1125, 1130, 1140, 1150-1152, 1190, 1199, 1211-1215, 1220, 1230, 1240, 1250, "
        "1290, 1311-1312, 1390, 1410, 1420, 1430, 1450, 1510, 1520, 1530, 1540, 1610, 1620, 1630, 1910, 1920, 1930, "
        "1940, 1950, 1961-1962, 1971-1972, 1979-1980, 1990",
        "", "", true, "1991, 1992"},
    {"VALIDA_FONRO_FR", "MA", 0, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, kNenhum},
    {"VALIDA_FONRO_FR", "RO", 2020, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, "0-104, 9999"},
    {"VALIDA_FONRO_FR", "RO", 2019, 2019, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, "0-98, 9999"},
    {"VALIDA_FONRO_FR", "RO", 2017, 2018, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, "0-97, 99"},
    {"VALIDA_FONRO_FR", "RO", 2016, 2016, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, "0-85, 99"},
    {"VALIDA_FONRO_FR", "RO", 0, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, kNenhum},
    {"VALIDA_FONRO_FR", "CE", 0, 2019, Q::Sempre, B::RecusaEmBranco, L::Longo,
        "1001000000, 1090000000, 1111000000, 1112000000, 1113000000, 1114000000, 1115000000, 1120000000, "
        "1121000000, 1122000000, 1123000000, 1124000000, 1125000000-1125000002, 1130000000, 1140000000, 1190000000, "
        "1211000000, 1212000000, 1213000000, 1214000000, 1215000000, 1220000000-1220000002, 1230000000, 1240000000, "
        "1290000000, 1311000000, 1312000000-1312000002, 1390000000-1390000001, 1410013101-1410013102, "
        "1410023101-1410023102, 1420013101-1420013102, 1420023101-1420023102, 1430000000, 1510000000, 1520000000, "
        "1530000000, 1540000000, 1610000000, 1620000000, 1630000000, 1920000000, 1930000000, "
        "1940000000-1940000001, 1950000000, 1979000000, 1980000000, 1990000000-1990000003"},
    {"VALIDA_FONRO_FR", "CE", 2020, kSempre, Q::Sempre, B::RecusaEmBranco, L::Longo,
        "1001000000, 1090000000, 1111000000, 1112000000, 1113000000, 1114000000, 1115000000, 1120000000, "
        "1121000000, 1122000000, 1123000000, 1124000000, 1125000000-1125000002, 1130000000, 1140000000, 1190000000, "
        "1211000000, 1212000000, 1213000000, 1214000000, 1215000000, 1220000000-1220000002, 1230000000, 1290000000, "
        "1311000000, 1312000000-1312000002, 1390000000-1390000001, 1410000001-1410000002, 1420000001, 1430000000, "
        "1510000000, 1520000000, 1530000000, 1540000000, 1610000000, 1620000000, 1630000000, 1920000000, "
        "1930000000, 1940000000-1940000001, 1950000000, 1961000000, 1962000000, 1971000000, 1979000000, 1980000000, "
        "1990000000-1990000003",
        "", "", true, "1240000000"},
    {"VALIDA_FONRO_FR", "PE", 2021, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "10010000, 10900000, 10910000, 10920000, 11110000, 11120000, 11130000, 11140000, 11150000, 11160000, "
        "11160040, 11160060, 11170000, 11170040, 11170060, 11200000, 11210000, 11220000, 11230000, 11240000, "
        "11250000, 11300000, 11400000, 11500000, 11510000, 11520000, 11900000, 12110000, 12120000, 12130000, "
        "12140000, 12142100, 12150000, 12152100, 12180000, 12190000, 12200000, 12300000, 12400000, 12500000, "
        "12900000, 13110000, 13120000, 13900000, 14100000, 14100131, 14100231, 14200000, 14200131, 14200231, "
        "14300000, 15100000, 15200000, 15300000, 15310000, 15400000, 15600000, 16100000, 16200000, 16300000, "
        "19100000, 19200000, 19300000, 19400000, 19410000, 19500000, 19610000, 19620000, 19710000, 19720000, "
        "19790000, 19800000, 19900000"},
    {"VALIDA_FONRO_FR", "PE", 0, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, kNenhum},
    {"VALIDA_FONRO_FR", "SE", 2020, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "10010000, 10015173, 10019919, 11110000, 11120000, 11130000, 11140000, 11150000, 11200000, 11210000, "
        "11220000, 11230000, 11240000, 11250000, 11300000, 11400000, 11500000, 11510000, 11520000, 11900000, "
        "11903110, 11903120, 12110000, 12120000, 12130000, 12139919, 12140000, 12149919, 12150000, 12159919, "
        "12200000, 12209919, 12300000, 12400000, 12500000, 12900000, 12903110, 12903120, 12905173, 12909719, "
        "12909819, 12909919, 13110000, 13119919, 13120000, 13900000, 13903110, 13903120, 13905173, 13909819, "
        "13909919, 14100000, 14101111, 14101121-14101125, 14101131-14101132, 14101141, 14101151, 14200000, "
        "14202111, 14202121-14202125, 14202131-14202132, 14202141, 14202151, 14300000, 15100000, 15200000, "
        "15300000, 15400000, 15503110, 16100000, 16200000, 16300000, 19100000, 19200000, 19300000, 19400000, "
        "19401401, 19500000, 19610000, 19620000, 19710000, 19720000, 19790000, 19800000, 19900000, 19903110, "
        "19903120",
        "", "", true},
    {"VALIDA_FONRO_FR", "SE", 0, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, kNenhum},
    {"VALIDA_FONRO_FR", "MT", 2021, 2021, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "0, 2-25, 27-29, 31-32, 36-38, 49-61, 70-78, 80-82, 111-112", "", "", false, "", 1000},
    {"VALIDA_FONRO_FR", "MT", 2020, 2020, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "0, 2-23, 29, 31-32, 36-38, 49-61, 70-78, 80, 82, 111-112", "", "", false, "", 1000},
    {"VALIDA_FONRO_FR", "MT", 2019, 2019, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "0, 2-23, 29, 31-32, 36-38, 49-61, 70", "", "", false, "", 1000},
    {"VALIDA_FONRO_FR", "MT", 2017, 2018, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, kFonroMT2017,
        "", "", false, "", 1000},
    // MT from 2022 falls back to the list of 2017: the suite's seed for those years is that list too.
    {"VALIDA_FONRO_FR", "MT", 2022, kSempre, Q::Sempre, B::RecusaEmBranco, L::ComoPassado, kFonroMT2017,
        "", "", false, "", 1000},
    {"VALIDA_FONRO_FR", "MT", 0, 2016, Q::Sempre, B::RecusaEmBranco, L::ComoPassado,
        "0, 2-21, 23-25, 27-29, 31-32, 36-37, 49-60", "", "", false, "", 1000},
    {"VALIDA_FONRO_FR", "*", 0, kSempre, Q::Sempre, B::Converte, L::ComoPassado, kTodos},

    // Function: only its digits count, and none is no function.
    {"VALIDA_FUNCAO", "PA", 0, kSempre, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, "1-28, 99"},
    {"VALIDA_FUNCAO", "MT", 0, kSempre, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, "1-28, 77, 99"},
    {"VALIDA_FUNCAO", "RR", 0, 2013, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, kTodos},
    {"VALIDA_FUNCAO", "RR", 0, kSempre, Q::PlanoPadrao, B::RecusaEmBranco, L::SoDigitos, kTodos},
    {"VALIDA_FUNCAO", "*", 0, kSempre, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, "1-28, 99"},

    // Sub-function: the national list, less what each state takes out and plus what it adds.
    {"VALIDA_SUBFUNCAO", "CE", 0, kSempre, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, kSubfuncoes, "601-604"},
    {"VALIDA_SUBFUNCAO", "RR", 2014, kSempre, Q::PlanoPadrao, B::RecusaEmBranco, L::SoDigitos, kTodos},
    {"VALIDA_SUBFUNCAO", "RR", 2014, kSempre, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, kSubfuncoes,
        "601-604, 847"},
    {"VALIDA_SUBFUNCAO", "PI", 0, 2013, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, kSubfuncoes, "602-603"},
    {"VALIDA_SUBFUNCAO", "PI", 2014, kSempre, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, kSubfuncoes, "601-604"},
    {"VALIDA_SUBFUNCAO", "MS", 0, 2019, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, kSubfuncoes, "603-604"},
    {"VALIDA_SUBFUNCAO", "MS", 2020, kSempre, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, kSubfuncoes, "601-604"},
    {"VALIDA_SUBFUNCAO", "PA", 0, 2017, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, kSubfuncoes, "847, 997"},
    {"VALIDA_SUBFUNCAO", "PA", 2018, kSempre, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, kSubfuncoes, "601-604"},
    {"VALIDA_SUBFUNCAO", "MT", 0, 2015, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, kSubfuncoes, "608-609, 847",
        "779"},
    {"VALIDA_SUBFUNCAO", "MT", 2016, kSempre, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, kSubfuncoes, "368, 847",
        "779"},
    {"VALIDA_SUBFUNCAO", "PE", 0, 2013, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, kSubfuncoes, "608-609, 847"},
    {"VALIDA_SUBFUNCAO", "PE", 2014, kSempre, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, kSubfuncoes,
        "601-604, 847"},
    {"VALIDA_SUBFUNCAO", "RJ", 0, 2014, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, kSubfuncoes, "847"},
    {"VALIDA_SUBFUNCAO", "RJ", 2015, kSempre, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, kSubfuncoes,
        "601-604, 847"},
    {"VALIDA_SUBFUNCAO", "SP", 0, 2020, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, kSubfuncoes},
    {"VALIDA_SUBFUNCAO", "SP", 2021, kSempre, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, kSubfuncoes, "", "312"},
    {"VALIDA_SUBFUNCAO", "MG", 0, 2019, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, kSubfuncoes},
    {"VALIDA_SUBFUNCAO", "MG", 2020, kSempre, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, kSubfuncoes,
        "368, 601-604"},
    {"VALIDA_SUBFUNCAO", "*", 0, 2013, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, kSubfuncoes},
    {"VALIDA_SUBFUNCAO", "*", 2014, kSempre, Q::Sempre, B::RecusaEmBranco, L::SoDigitos, kSubfuncoes, "601-604"},

    // National-treasury sources, written without their points; each exists for resources of the exercise (1) and
    // of previous ones (2). An empty code reads as 0, which no list holds.
    {"VALIDA_FONTESTN", "*", 0, 2018, Q::Sempre, B::Converte, L::SoDigitos, kTodos},
    {"VALIDA_FONTESTN", "*", 2019, 2019, Q::Sempre, B::Converte, L::SoDigitos, kFontesStn2020,
        "1.214.2100, 1.215.2100, 1.550.0000, 1.560.0000, 1.961.0000, 1.962.0000",
        "1.410.0111, 1.410.0121, 1.410.0131, 1.410.0211-1.410.0215, 1.410.0221, 1.410.0222, 1.410.0231, "
        "1.410.0232, 1.410.0390, 1.410.0511, 1.410.0611, 1.410.0621, 1.420.0111, 1.420.0121, 1.420.0131, "
        "1.420.0211-1.420.0215, 1.420.0221, 1.420.0223, 1.420.0231, 1.420.0232, 1.420.0390, 1.420.0391, "
        "1.420.0511, 1.420.0611, 1.420.0621",
        true},
    {"VALIDA_FONTESTN", "*", 2020, 2020, Q::Sempre, B::Converte, L::SoDigitos, kFontesStn2020, "", "", true},
    {"VALIDA_FONTESTN", "*", 2021, kSempre, Q::Sempre, B::Converte, L::SoDigitos, kFontesStn2020, "",
        "1.118.0000, 1.119.0000, 1.129.0000, 1.129.0060, 1.129.0040, 1.460.0000", true},

    // The four-digit source complements from 2020.
    {"VALIDA_COMPL_FONTESTN", "*", 0, 2019, Q::Sempre, B::Converte, L::SoDigitos, kNenhum},
    {"VALIDA_COMPL_FONTESTN", "*", 2020, kSempre, Q::Sempre, B::Converte, L::SoDigitos,
        "1111, 1121-1125, 1131, 1132, 1141, 1151, 2111, 2121-2125, 2131, 2132, 2141, 2151, 3110, 3120"},

    // Resource-link groups. Of the other states' lists only these are known; their groups all pass.
    {"VERIFICA_GRUPO_VINCULO", "MS", 2020, 2020, Q::Sempre, B::Converte, L::ComoPassado,
        "0, 2-17, 19-21, 23-25, 27-29, 31-32, 36-38, 49-53, 56-57, 71-72, 74-76, 83-87, 111, 121, 211-212, "
        "310-312, 331-339, 501-502, 515"},
    {"VERIFICA_GRUPO_VINCULO", "RS", 0, kSempre, Q::Sempre, B::Converte, L::ComoPassado, "0-9"},
    {"VERIFICA_GRUPO_VINCULO", "*", 0, kSempre, Q::Sempre, B::Converte, L::ComoPassado, kTodos},
};
// clang-format on

bool Especial(const char* texto) {
    return QLatin1String(texto) == QLatin1String(kTodos) || *texto == '\0';
}

bool ComparaTexto(const Regra& regra) {
    return regra.leitura == Leitura::Texto || regra.leitura == Leitura::TextoAparado;
}

Codigos Compila(const Regra& regra) {
    if (ComparaTexto(regra) || QLatin1String(regra.aceitos) == QLatin1String(kTodos))
        return {};
    Codigos codigos = Codigos::Le(regra.aceitos, regra.multiplo);
    codigos.Acrescenta(Codigos::Le(regra.acrescenta, regra.multiplo));
    codigos.Retira(Codigos::Le(regra.retira, regra.multiplo));
    if (regra.ambos)
        codigos.ComPrimeiroDigito2();
    return codigos.Acrescenta(Codigos::Le(regra.soPrimeiro, regra.multiplo));
}

bool Cobre(const Regra& regra, const Cliente& cliente) {
    if (QLatin1String(regra.uf) != QLatin1String("*") && cliente.uf != QLatin1String(regra.uf))
        return false;
    if (cliente.exercicio < regra.de || cliente.exercicio > regra.ate)
        return false;
    switch (regra.quando) {
    case Quando::Sempre: return true;
    case Quando::PlanoPadrao: return cliente.planoPadrao;
    case Quando::ClienteEspecial: return cliente.especial;
    }
    return false;
}

QString Le(const Regra& regra, const QString& codigo) {
    switch (regra.leitura) {
    case Leitura::SoDigitos: return SoNumeros(codigo);
    case Leitura::Aparado:
    case Leitura::TextoAparado: return codigo.trimmed();
    default: return codigo;
    }
}

bool RecusaEmBranco(const Regra& regra, const QString& codigo) {
    switch (regra.branco) {
    case Branco::Converte: return false;
    case Branco::RecusaVazio: return codigo.isEmpty();
    case Branco::RecusaEmBranco: return Le(regra, codigo).trimmed().isEmpty();
    }
    return false;
}

bool Decide(const Regra& regra, const Cliente& cliente, const QString& codigo) {
    if (RecusaEmBranco(regra, codigo))
        return false;
    if (Especial(regra.aceitos) && !*regra.acrescenta && !*regra.soPrimeiro)
        return *regra.aceitos != '\0';
    if (regra.peculiar)
        return regra.peculiar(regra, Aceitos(regra), codigo, cliente.exercicio);
    const QString lido = Le(regra, codigo);
    if (ComparaTexto(regra))
        return QString::fromUtf8(regra.aceitos).split(", ").contains(lido);
    if (regra.leitura == Leitura::SoDigitos && lido.isEmpty())
        return Aceitos(regra).Contem(0);
    return Aceitos(regra).Contem(LeInteiro(lido, regra.leitura == Leitura::Longo));
}

} // namespace

std::span<const Regra> Regras() {
    return kRegras;
}

const Codigos& Aceitos(const Regra& regra) {
    static const std::map<const Regra*, Codigos> compilados = [] {
        std::map<const Regra*, Codigos> todos;
        for (const Regra& cada : kRegras)
            todos.emplace(&cada, Compila(cada));
        return todos;
    }();
    return compilados.at(&regra);
}

const Regra* RegraDe(const char* operacao, const Cliente& cliente) {
    for (const Regra& regra : kRegras) {
        if (QLatin1String(regra.operacao) == QLatin1String(operacao) && Cobre(regra, cliente))
            return &regra;
    }
    return nullptr;
}

bool Verifica(const char* operacao, const Cliente& cliente, const QString& codigo) {
    const Regra* regra = RegraDe(operacao, cliente);
    return !regra || Decide(*regra, cliente, codigo);
}

} // namespace verification
