#include "demo/events.h"
#include "tests/sicom/writers/aninhados.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using RECNaDemo = test::SmallBooksTest;

// By organ, unit and rubric: the file's record 10 values of `coluna`, or the sum of `coluna` over its records 10.
std::map<QString, Currency> PorRubrica(const test::Entrega& entrega, const QString& arquivo, int coluna) {
    std::map<QString, Currency> valores;
    for (const test::Registro& registro : entrega.Registros(arquivo, 10))
        valores[registro.Texto(3, 16)] += registro.Valor(coluna);
    return valores;
}

TEST_F(RECNaDemo, EachRubricAddsUpByAccountAndSourceAndOverTheMonths) {
    std::map<QString, Currency> liquido;
    for (int mes = 1; mes <= 3; ++mes) {
        const test::Entrega entrega = test::Mensal(*this, 1, mes, {"REC", "ARE"});
        for (const char* arquivo : {"REC", "ARE"}) {
            const int coluna = QString(arquivo) == "REC" ? 129 : 19;
            const int rubricas = test::ConfereSomas(entrega.Registros(arquivo), 10, coluna, 11, 41);
            if (mes == 3) {
                EXPECT_GT(rubricas, 0) << arquivo;
            }
            test::ConfereSomas(entrega.Registros(arquivo), 11, 41, 12, 47);
        }
        for (const auto& [rubrica, valor] : PorRubrica(entrega, "REC", 129))
            liquido[rubrica] += valor;
        for (const auto& [rubrica, valor] : PorRubrica(entrega, "ARE", 19))
            liquido[rubrica] -= valor;
        if (mes == 3) {
            for (const auto& [rubrica, acumulado] : PorRubrica(entrega, "REC", 142))
                EXPECT_EQ(acumulado, liquido[rubrica]) << qPrintable(rubrica);
        }
    }
}

} // namespace
