// TABDEF/MS_municipio_orgaos.XML: the court's bodies of each municipality, as the court ships them, from which the
// settings screen takes the entities' court codes and types of body.
#include "demo/municipality/areas.h"
#include "demo/municipality/entities.h"
#include "demo/municipality/people.h"
#include "platform/files/file_io.h"
#include "platform/table/data_packet.h"

#include <QDir>

namespace demo {
namespace {

constexpr char kCodigoDoMunicipio[] = "80"; // CADCLI.COD_MUNIC

struct CourtBody {
    const char* codMunicipio;
    const char* municipio;
    const char* codOrgao;
    const char* orgao;
    const char* tipo;
    const char* codTipoOrgao;
};

// A neighbour, whose bodies are there to be left out.
constexpr CourtBody kNeighbour[] = {
    {"81", "VALE DAS EMAS", "11", "PREFEITURA MUNICIPAL DE VALE DAS EMAS", "PREFEITURA", "1"},
    {"81", "VALE DAS EMAS", "12", "CÂMARA MUNICIPAL DE VALE DAS EMAS", "CÂMARA", "2"},
};

} // namespace

void AddCourtBodies(Year& year) {
    Table bodies({{"CodMunicipio", FieldType::Text, 250},
                  {"Municipio", FieldType::Text, 250},
                  {"codOrgao", FieldType::Text, 250},
                  {"Orgao", FieldType::Text, 250},
                  {"Tipo", FieldType::Text, 250},
                  {"CodTipoOrgao", FieldType::Text, 250}});
    // Serra do Ipê's bodies are its entities, under the court codes and types that they have.
    for (const EntityAsCourtBody& body : EntitiesAsCourtBodies())
        bodies.AppendValues({kCodigoDoMunicipio, QString::fromUtf8(kMunicipio).toUpper(), body.codigo, body.nome,
                             body.tipo, body.codigoDoTipo});
    for (const CourtBody& body : kNeighbour) {
        bodies.AppendValues({body.codMunicipio, QString::fromUtf8(body.municipio), body.codOrgao,
                             QString::fromUtf8(body.orgao), QString::fromUtf8(body.tipo), body.codTipoOrgao});
    }
    const QDir tables(year.folder.Path() + "/TABDEF");
    WriteFileSafely(tables.filePath("MS_municipio_orgaos.XML"), WriteDataPacket(bodies));
}

} // namespace demo
