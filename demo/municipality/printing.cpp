// What the municipality's reports are printed with: its coat of arms and each entity's signatories.

#include "core/configuration.h"
#include "core/print/signatures.h"
#include "demo/municipality/areas.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace demo {
namespace {

constexpr const char* kSignatories = R"(
    SELECT EMPRESA, NOME_AUTORID, CARGO_AUTORID, CPF_AUTORID, NOME_CONT, CARGO_CONTADOR, CPF_CONT
    FROM TABEMPRESA
    ORDER BY EMPRESA)";

// A shield with the hills and a yellow crown of blossom above them.
QByteArray CoatOfArms() {
    QImage image(200, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainterPath shield({10, 10});
    shield.lineTo(190, 10);
    shield.lineTo(190, 130);
    shield.quadTo(190, 205, 100, 232);
    shield.quadTo(10, 205, 10, 130);
    shield.closeSubpath();
    QPainterPath hills;
    hills.addPolygon(QPolygonF({{0, 170}, {55, 115}, {95, 155}, {135, 120}, {200, 175}, {200, 240}, {0, 240}}));
    QPainterPath blossom;
    blossom.addEllipse({100, 68}, 32, 32);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shield, QColor(0x2b, 0x6c, 0xb0));
    painter.fillPath(hills.intersected(shield), QColor(0x2f, 0x85, 0x5a));
    painter.fillPath(blossom, QColor(0xf6, 0xc9, 0x1e));
    painter.strokePath(shield, QPen(QColor(0x1a, 0x36, 0x5d), 6));
    painter.end();

    QBuffer bytes;
    image.save(&bytes, "PNG");
    return bytes.data();
}

std::pair<int, Assinaturas> ReadSignatories(const db::Row& row) {
    const Signatario gestor{true, row.Text("NOME_AUTORID"), row.Text("CARGO_AUTORID"), row.Text("CPF_AUTORID")};
    const Signatario contador{true, row.Text("NOME_CONT"), row.Text("CARGO_CONTADOR"), row.Text("CPF_CONT")};
    return {row.Int("EMPRESA"), {gestor, {}, contador}};
}

} // namespace

void AddPrinting(Year& year) {
    year.books.Insert("LOGO", {{"LOGO", CoatOfArms()}, {"MOSTRA", "S"}});

    constexpr int kConsolidado = 0;
    db::Connection& connection = year.books.Database();
    const Configuracao configuracao(year.folder.Path());
    for (const auto& [empresa, assinaturas] : connection.Load(kSignatories, ReadSignatories)) {
        GravaAssinaturas(connection, configuracao, empresa, assinaturas);
        if (empresa == kPrefeitura)
            GravaAssinaturas(connection, configuracao, kConsolidado, assinaturas);
    }
}

} // namespace demo
