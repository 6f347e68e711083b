// TABDEF/MS_municipio_orgaos.XML: the court's bodies of each municipality, as the court ships them, from which the
// settings screen takes the entities' court codes and types of body.
#include "demo/municipality/areas.h"
#include "platform/files/file_io.h"
#include "platform/table/data_packet.h"

#include <QDir>

namespace demo {
namespace {

struct CourtBody {
    const char* codMunicipio;
    const char* municipio;
    const char* codOrgao;
    const char* orgao;
    const char* tipo;
    const char* codTipoOrgao;
};

// Serra do Ipê's bodies carry the court codes and types that its entities have; its neighbour is there to be left out.
constexpr CourtBody kBodies[] = {
    {"80", "SERRA DO IPÊ", "1", "PREFEITURA MUNICIPAL DE SERRA DO IPÊ", "PREFEITURA", "1"},
    {"80", "SERRA DO IPÊ", "2", "CÂMARA MUNICIPAL DE SERRA DO IPÊ", "CÂMARA", "2"},
    {"80", "SERRA DO IPÊ", "3", "INSTITUTO DE PREVIDÊNCIA DE SERRA DO IPÊ", "RPPS", "9"},
    {"80", "SERRA DO IPÊ", "4", "FUNDO MUNICIPAL DE SAÚDE DE SERRA DO IPÊ", "FUNDO DE SAÚDE", "10"},
    {"80", "SERRA DO IPÊ", "5", "FUNDEB DE SERRA DO IPÊ", "FUNDEB", "3"},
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
    for (const CourtBody& body : kBodies) {
        bodies.AppendValues({body.codMunicipio, QString::fromUtf8(body.municipio), body.codOrgao,
                             QString::fromUtf8(body.orgao), QString::fromUtf8(body.tipo), body.codTipoOrgao});
    }
    const QDir tables(year.folder.Path() + "/TABDEF");
    WriteFileSafely(tables.filePath("MS_municipio_orgaos.XML"), WriteDataPacket(bodies));
}

} // namespace demo
