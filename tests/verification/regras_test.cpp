#include "platform/base/error.h"
#include "verification/regra.h"

#include <gmock/gmock.h>

namespace verification {
namespace {

Cliente De(const char* uf, int exercicio, bool planoPadrao = false, bool especial = false) {
    return {.uf = uf, .exercicio = exercicio, .planoPadrao = planoPadrao, .especial = especial};
}

qsizetype Tamanho(const char* operacao, const Cliente& cliente) {
    const Regra* regra = RegraDe(operacao, cliente);
    return regra ? Aceitos(*regra).Tamanho() : -1;
}

// The sizes that the courts' lists print beside them, which catch a slip in copying them.
TEST(Regras, EachListHasTheSizeThatItsTablePrints) {
    const std::tuple<const char*, Cliente, qsizetype> listas[] = {
        {"VALIDA_GRUPO_FR", De("PI", 2018), 34},  {"VALIDA_GRUPO_FR", De("PI", 2019), 44},
        {"VALIDA_GRUPO_FR", De("PI", 2020), 51},  {"VALIDA_GRUPO_FR", De("PI", 2021), 54},
        {"VALIDA_GRUPO_FR", De("RR", 2017), 33},  {"VALIDA_GRUPO_FR", De("RR", 2018), 43},
        {"VALIDA_GRUPO_FR", De("RR", 2019), 52},  {"VALIDA_GRUPO_FR", De("RN", 2021), 55},
        {"VALIDA_GRUPO_FR", De("SP", 2021), 17},  {"VALIDA_GRUPO_FR", De("MS", 2013), 41},
        {"VALIDA_GRUPO_FR", De("MG", 2020), 16},  {"VALIDA_CODIGO_FR", De("PB", 2019), 37},
        {"VALIDA_CODIGO_FR", De("PB", 2020), 58}, {"VALIDA_CODIGO_FR", De("RO", 2016), 27},
        {"VALIDA_CODIGO_FR", De("RO", 2017), 34}, {"VALIDA_CODIGO_FR", De("RO", 2018), 32},
        {"VALIDA_CODIGO_FR", De("RO", 2019), 32}, {"VALIDA_CODIGO_FR", De("RO", 2020), 36},
        {"VALIDA_CODIGO_FR", De("MA", 2018), 25}, {"VALIDA_CODIGO_FR", De("MA", 2019), 29},
        {"VALIDA_CODIGO_FR", De("MA", 2020), 32}, {"VALIDA_CODIGO_FR", De("PA", 2020), 65},
        {"VALIDA_CODIGO_FR", De("MS", 2013), 49}, {"VALIDA_CODIGO_FR", De("MS", 2018), 48},
        {"VALIDA_CODIGO_FR", De("MS", 2019), 56}, {"VALIDA_CODIGO_FR", De("MS", 2020), 62},
        {"VALIDA_CODIGO_FR", De("MS", 2021), 64}, {"VALIDA_CODIGO_FR", De("GO", 2019), 48},
        {"VALIDA_CODIGO_FR", De("GO", 2020), 51}, {"VALIDA_CODIGO_FR", De("GO", 2021), 52},
        {"VALIDA_CODIGO_FR", De("MT", 2014), 34}, {"VALIDA_CODIGO_FR", De("MT", 2015), 29},
        {"VALIDA_CODIGO_FR", De("MT", 2016), 33}, {"VALIDA_CODIGO_FR", De("MT", 2017), 37},
        {"VALIDA_CODIGO_FR", De("MT", 2018), 38}, {"VALIDA_CODIGO_FR", De("MT", 2019), 43},
        {"VALIDA_CODIGO_FR", De("MT", 2020), 47}, {"VALIDA_CODIGO_FR", De("BA", 2019), 36},
        {"VALIDA_CODIGO_FR", De("BA", 2020), 39}, {"VALIDA_FONRO_FR", De("PA", 2018), 83},
        {"VALIDA_FONRO_FR", De("PA", 2019), 198}, {"VALIDA_FONRO_FR", De("PA", 2020), 150},
        {"VALIDA_FONRO_FR", De("PA", 2021), 172}, {"VALIDA_FONRO_FR", De("MA", 2018), 28},
        {"VALIDA_FONRO_FR", De("MA", 2019), 23},  {"VALIDA_FONRO_FR", De("MA", 2020), 74},
        {"VALIDA_FONRO_FR", De("MA", 2021), 114}, {"VALIDA_FONRO_FR", De("CE", 2019), 62},
        {"VALIDA_FONRO_FR", De("CE", 2020), 119}, {"VALIDA_FONRO_FR", De("PE", 2021), 73},
        {"VALIDA_FONRO_FR", De("SE", 2020), 194}, {"VALIDA_FONRO_FR", De("MT", 2021), 60},
        {"VALIDA_FONRO_FR", De("MT", 2020), 55},  {"VALIDA_FONRO_FR", De("MT", 2019), 43},
        {"VALIDA_FONRO_FR", De("MT", 2018), 40},  {"VALIDA_FONRO_FR", De("MT", 2022), 40},
        {"VALIDA_FONRO_FR", De("MT", 2016), 43},  {"VALIDA_SUBFUNCAO", De("XX", 2013), 115},
        {"VALIDA_FONTESTN", De("MS", 2019), 184}, {"VALIDA_FONTESTN", De("MS", 2020), 130},
        {"VALIDA_FONTESTN", De("MS", 2021), 142}, {"VALIDA_COMPL_FONTESTN", De("MS", 2020), 22},
    };
    for (const auto& [operacao, cliente, tamanho] : listas)
        EXPECT_EQ(Tamanho(operacao, cliente), tamanho)
            << operacao << " " << cliente.uf.toStdString() << " " << cliente.exercicio;
}

// Of each row that holds a list of numbers, the largest code passes and the next one does not, for the client
// whom the row decides.
TEST(Regras, ACodeJustOutsideItsListIsRefused) {
    int linhas = 0;
    for (const Regra& regra : Regras()) {
        if (regra.peculiar || regra.leitura == Leitura::Texto || regra.leitura == Leitura::TextoAparado)
            continue;
        const Codigos& aceitos = Aceitos(regra);
        if (aceitos.Tamanho() == 0)
            continue;
        const Cliente cliente = De(QLatin1String(regra.uf) == QLatin1String("*") ? "ZZ" : regra.uf,
                                   regra.de == 0 ? std::min(regra.ate, 2010) : regra.de,
                                   regra.quando == Quando::PlanoPadrao, regra.quando == Quando::ClienteEspecial);
        if (RegraDe(regra.operacao, cliente) != &regra)
            continue;
        const qint64 maior = aceitos.Todos().back();
        const qint64 fora = maior + regra.multiplo;
        EXPECT_TRUE(Verifica(regra.operacao, cliente, QString::number(maior))) << regra.operacao << " " << regra.uf;
        EXPECT_FALSE(Verifica(regra.operacao, cliente, QString::number(fora)))
            << regra.operacao << " " << regra.uf << " " << regra.de << " " << fora;
        ++linhas;
    }
    EXPECT_GT(linhas, 90);
}

struct Caso {
    const char* operacao;
    Cliente cliente;
    const char* codigo;
    bool aceito;
};

// The cases that the courts' own tables single out.
TEST(Regras, TheCourtsCasesAreDecidedAsTheirTablesSay) {
    const Caso casos[] = {
        {"VALIDA_IDUSO_FR", De("MT", 2015), "6", false},
        {"VALIDA_IDUSO_FR", De("MT", 2016), "6", true},
        {"VALIDA_IDUSO_FR", De("MA", 2020), "1", false},
        {"VALIDA_IDUSO_FR", De("MA", 2020), "0", true},
        {"VALIDA_IDUSO_FR", De("MA", 2019), "abc", true},
        {"VALIDA_IDUSO_FR", De("RR", 2018), "", true},
        {"VALIDA_IDUSO_FR", De("RR", 2019), "", false},
        {"VALIDA_IDUSO_FR", De("MG", 2017, false, true), "9", true},
        {"VALIDA_IDUSO_FR", De("MG", 2017), "9", false},
        {"VALIDA_GRUPO_FR", De("PB", 2019), "01", false},
        {"VALIDA_GRUPO_FR", De("PB", 2019), " 1", false},
        {"VALIDA_GRUPO_FR", De("PB", 2019), "1", true},
        {"VALIDA_GRUPO_FR", De("PB", 2017), "x", true},
        {"VALIDA_GRUPO_FR", De("RN", 2021), "090", true},
        {"VALIDA_GRUPO_FR", De("RN", 2021), "90", false},
        {"VALIDA_GRUPO_FR", De("RN", 2020), "090", false},
        {"VALIDA_GRUPO_FR", De("RR", 2016, true), "999", true},
        {"VALIDA_GRUPO_FR", De("RR", 2016, true), " ", false},
        {"VALIDA_GRUPO_FR", De("SP", 2020), "98", true},
        {"VALIDA_GRUPO_FR", De("SP", 2017), "98", false},
        {"VALIDA_GRUPO_FR", De("MT", 2017), "9", true},
        {"VALIDA_GRUPO_FR", De("MT", 2018), "9", false},
        {"VALIDA_GRUPO_FR", De("RO", 2015), "", true},
        {"VALIDA_CODIGO_FR", De("RN", 2021), " 0040 ", true},
        {"VALIDA_CODIGO_FR", De("RN", 2021), "40", false},
        {"VALIDA_CODIGO_FR", De("RN", 2020), "", true},
        {"VALIDA_CODIGO_FR", De("MT", 2016), "13", false},
        {"VALIDA_CODIGO_FR", De("MT", 2015), "13", true},
        {"VALIDA_CODIGO_FR", De("MT", 2014), "13", true},
        {"VALIDA_CODIGO_FR", De("MS", 2013), "501", true},
        {"VALIDA_CODIGO_FR", De("MS", 2013), "1", false},
        {"VALIDA_CODIGO_FR", De("MG", 2017, false, true), "7", true},
        {"VALIDA_CODIGO_FR", De("MG", 2017), "7", false},
        {"VALIDA_CODIGO_FR", De("MA", 2017), "", true},
        {"VALIDA_FONRO_FR", De("PA", 2018), "21112017", true},
        {"VALIDA_FONRO_FR", De("PA", 2018), "21112018", false},
        {"VALIDA_FONRO_FR", De("PA", 2018), "2111", false},
        {"VALIDA_FONRO_FR", De("PA", 2018), "11112018", true},
        {"VALIDA_FONRO_FR", De("PA", 2020), "11111111", true},
        {"VALIDA_FONRO_FR", De("PA", 2020), "21111111", false},
        {"VALIDA_FONRO_FR", De("CE", 2020), "2190000000", true},
        {"VALIDA_FONRO_FR", De("CE", 2020), "2990000003", true},
        {"VALIDA_FONRO_FR", De("CE", 2020), "2240000000", false},
        {"VALIDA_FONRO_FR", De("CE", 2020), "1240000000", true},
        {"VALIDA_FONRO_FR", De("RO", 2019), "9999", true},
        {"VALIDA_FONRO_FR", De("RO", 2019), "99", false},
        {"VALIDA_FONRO_FR", De("RO", 2018), "99", true},
        {"VALIDA_FONRO_FR", De("RO", 2018), "9999", false},
        {"VALIDA_FONRO_FR", De("MT", 2022), "21000", false},
        {"VALIDA_FONRO_FR", De("MT", 2021), "21000", true},
        {"VALIDA_FONRO_FR", De("PE", 2020), "10010000", false},
        {"VALIDA_FONRO_FR", De("PE", 2020), " ", false},
        {"VALIDA_FONRO_FR", De("BA", 2020), " ", true},
        {"VALIDA_FUNCAO", De("MS", 2020), "04", true},
        {"VALIDA_FUNCAO", De("MS", 2020), "4", true},
        {"VALIDA_FUNCAO", De("MS", 2020), "00", false},
        {"VALIDA_FUNCAO", De("MS", 2020), "29", false},
        {"VALIDA_FUNCAO", De("RR", 2020, true), "29", true},
        {"VALIDA_FUNCAO", De("RR", 2013), "00", true},
        {"VALIDA_FUNCAO", De("MT", 2020), "77", true},
        {"VALIDA_FUNCAO", De("PA", 2020), "77", false},
        {"VALIDA_FUNCAO", De("MS", 2020), "1-2", true},
        {"VALIDA_FUNCAO", De("RR", 2013), "--", false},
        {"VALIDA_SUBFUNCAO", De("SP", 2020), "601", true},
        {"VALIDA_SUBFUNCAO", De("MG", 2019), "601", true},
        {"VALIDA_SUBFUNCAO", De("GO", 2013), "601", true},
        {"VALIDA_SUBFUNCAO", De("GO", 2014), "601", false},
        {"VALIDA_SUBFUNCAO", De("CE", 2010), "601", false},
        {"VALIDA_SUBFUNCAO", De("SP", 2021), "312", true},
        {"VALIDA_SUBFUNCAO", De("SP", 2020), "312", false},
        {"VALIDA_SUBFUNCAO", De("MT", 2015), "779", true},
        {"VALIDA_SUBFUNCAO", De("MS", 2020), "779", false},
        {"VALIDA_SUBFUNCAO", De("RR", 2014), "847", false},
        {"VALIDA_SUBFUNCAO", De("RR", 2014, true), "847", true},
        {"VALIDA_SUBFUNCAO", De("MT", 2016), "368", false},
        {"VALIDA_SUBFUNCAO", De("MT", 2015), "368", true},
        {"VALIDA_FONTESTN", De("MS", 2019), "1.410.0111", true},
        {"VALIDA_FONTESTN", De("MS", 2020), "1.410.0111", false},
        {"VALIDA_FONTESTN", De("MS", 2019), "1.410.0391", false},
        {"VALIDA_FONTESTN", De("MS", 2021), "2.129.0040", true},
        {"VALIDA_FONTESTN", De("MS", 2020), "2.129.0040", false},
        {"VALIDA_FONTESTN", De("MS", 2019), "", false},
        {"VALIDA_FONTESTN", De("MS", 2018), "", true},
        {"VALIDA_COMPL_FONTESTN", De("MS", 2020), "1.121", true},
        {"VALIDA_COMPL_FONTESTN", De("MS", 2019), "1.121", false},
        {"VALIDA_COMPL_FONTESTN", De("MS", 2020), "2100", false},
        {"VERIFICA_GRUPO_VINCULO", De("MS", 2020), "515", true},
        {"VERIFICA_GRUPO_VINCULO", De("MS", 2020), "600", false},
        {"VERIFICA_GRUPO_VINCULO", De("MS", 2020), "061", false},
        {"VERIFICA_GRUPO_VINCULO", De("MS", 2020), " 038", true},
        {"VERIFICA_GRUPO_VINCULO", De("RS", 2020), "9", true},
        {"VERIFICA_GRUPO_VINCULO", De("RS", 2020), "10", false},
        {"VERIFICA_GRUPO_VINCULO", De("MS", 2019), "600", true},
        {"VERIFICA_GRUPO_VINCULO", De("MT", 2020), "6X", true},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(Verifica(caso.operacao, caso.cliente, caso.codigo), caso.aceito)
            << caso.operacao << " " << caso.cliente.uf.toStdString() << " " << caso.cliente.exercicio << " \""
            << caso.codigo << "\"";
}

// A code that must be a number and is none raises, quoting it; leading blanks are read, trailing ones are not.
TEST(Regras, ACodeThatIsNoNumberRaisesAndIsQuoted) {
    const Caso casos[] = {
        {"VALIDA_GRUPO_FR", De("MS", 2020), "1 ", false},         {"VALIDA_GRUPO_FR", De("MS", 2020), "A", false},
        {"VALIDA_IDUSO_FR", De("GO", 2020), "", false},           {"VALIDA_IDUSO_FR", De("MS", 2020), "  ", false},
        {"VALIDA_CODIGO_FR", De("MS", 2020), " ", false},         {"VALIDA_FONRO_FR", De("MT", 2020), "2000x", false},
        {"VALIDA_FONRO_FR", De("PA", 2020), "9999999999", false}, {"VERIFICA_GRUPO_VINCULO", De("MS", 2020), "", false},
        {"VERIFICA_GRUPO_VINCULO", De("MS", 2020), "6X", false},
    };
    for (const Caso& caso : casos) {
        try {
            Verifica(caso.operacao, caso.cliente, caso.codigo);
            ADD_FAILURE() << caso.operacao << " \"" << caso.codigo << "\" did not raise";
        } catch (const Error& erro) {
            EXPECT_THAT(erro.Message().toStdString(), testing::HasSubstr("'" + std::string(caso.codigo) + "'"));
        }
    }
    EXPECT_TRUE(Verifica("VALIDA_GRUPO_FR", De("MS", 2020), " 1"));
}

} // namespace
} // namespace verification
