#include "op_fr/entrega/gerador.h"

#include "core/configuration.h"
#include "core/dm.h"
#include "core/util/text.h"
#include "op_fr/entrega/xml_lrf.h"
#include "platform/base/error.h"
#include "platform/files/file_io.h"

namespace op_fr {
namespace {

constexpr int kExercicioDosLeiautes = 2020;
constexpr auto kServidorDoTribunal = "www.tce.ms.gov.br";

} // namespace

Gerador::Gerador(TDM& dm, const QString& sigla) : dm_(dm) {
    if (dm.Exercicio() != kExercicioDosLeiautes)
        throw Error(QString("Exercício inválido para o %1 neste módulo.").arg(sigla));
}

void Gerador::Salva(const std::vector<Anexo>& anexos, const QString& arquivo) const {
    const QString servidor = SeVazio(dm_.Config().ValorOpcional("ServidorEsquemas", "TCE"), kServidorDoTribunal);
    WriteFileSafely(arquivo, XmlLrf(anexos, "http://" + servidor + "/xsds/lrf.xsd"));
}

} // namespace op_fr
