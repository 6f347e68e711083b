// What both layouts of annex 8 print around their sections: the page header, and the errata after the first section.
#pragma once

#include "tests/support/pages.h"

#include <gmock/gmock.h>

namespace fiscal_reports::rreo8 {

// Each page's header, top to bottom: the coat of arms alone on its line, then the names, the period, the client and
// the line of the annex, its page and its unit.
inline void EsperaCabecalhoDoAnexo8(const report::Document& documento, const QString& periodo) {
    ASSERT_GE(documento.pages.size(), 2U);
    for (size_t pagina = 0; pagina < 2; ++pagina) {
        const report::Page& folha = documento.pages[pagina];
        EXPECT_THAT(test::PageLines(folha, report::Strip::Role::PageHeader),
                    testing::ElementsAre(
                        "RELATÓRIO RESUMIDO DA EXECUÇÃO ORÇAMENTÁRIA",
                        "DEMONSTRATIVO DAS RECEITAS E DESPESAS COM MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO - MDE - "
                        "MUNICÍPIOS",
                        periodo, "ORÇAMENTO FISCAL E DA SEGURIDADE SOCIAL", "MUNICÍPIO DE SERRA DO IPÊ",
                        QString("RREO – Anexo 8 (LDB, Art. 72)|Página %1|R$ 1").arg(pagina + 1)));
        const report::Strip& topo = folha.strips.front();
        EXPECT_EQ(topo.role, report::Strip::Role::PageHeader);
        ASSERT_EQ(topo.boxes.size(), 1U);
        EXPECT_FALSE(topo.boxes.front().image.isNull());
    }
}

// The errata closes the first section, between its lines and the heads of the second, and no page's footer has it.
inline void EsperaErrataAoFimDaPrimeiraSecao(const report::Document& documento, const QString& errata,
                                             const QString& primeira, const QString& segunda) {
    const QStringList corpo = test::BodyLines(documento);
    const auto comeca = [&](const QString& texto) {
        return std::ranges::find_if(corpo, [&](const QString& linha) { return linha.startsWith(texto); }) -
               corpo.begin();
    };
    EXPECT_LT(comeca(primeira), corpo.indexOf(errata));
    EXPECT_EQ(corpo.indexOf(errata) + 1, comeca(segunda));
    EXPECT_EQ(corpo.count(errata), 1);
    for (const report::Page& folha : documento.pages)
        EXPECT_FALSE(test::PageLines(folha, report::Strip::Role::PageFooter).contains(errata));
}

} // namespace fiscal_reports::rreo8
