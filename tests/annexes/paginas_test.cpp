// The page of each accountability layout: the sub-annexes A4 landscape, the monthly annexes Letter.
#include "core/print/relatorio.h"
#include "platform/report/layout/layout.h"
#include "platform/report/report.h"

#include <QDir>

#include <gmock/gmock.h>

namespace annexes {
namespace {

TEST(PaginasDaPrestacao, SubanexosEmA4DeitadoEAnexosMensaisEmCarta) {
    const QSizeF a4Deitado(842, 595);
    const QSizeF carta(612, 792);
    const std::map<QString, QSizeF> mensais = {
        {"balancete_financeiro", carta},
        {"receita_orcada", carta},
        {"despesa_autorizada", carta},
        {"empenhos_emitidos", carta},
        {"empenhos_pagos", carta},
        {"empenhos_pagos_extra", carta},
        {"empenhos_a_pagar", carta.transposed()},
    };
    const QStringList layouts = QDir(":/src/annexes/prestacao").entryList({"*.layout"});
    ASSERT_EQ(layouts.size(), 34);
    for (const QString& arquivo : layouts) {
        const QString nome = arquivo.chopped(7);
        const report::LayoutPtr layout = report::LoadLayout(":/src/annexes/prestacao/" + arquivo, kEstiloDaCasa);
        ASSERT_TRUE(layout->main.paper) << nome.toStdString();
        const QSizeF esperado = mensais.contains(nome) ? mensais.at(nome) : a4Deitado;
        EXPECT_NEAR(layout->main.paper->size.width(), esperado.width(), 1) << nome.toStdString();
        EXPECT_NEAR(layout->main.paper->size.height(), esperado.height(), 1) << nome.toStdString();
    }
}

} // namespace
} // namespace annexes
