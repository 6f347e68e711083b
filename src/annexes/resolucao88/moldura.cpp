#include "annexes/resolucao88/moldura.h"

#include "core/dm.h"
#include "core/print/header.h"
#include "platform/db/row.h"
#include "platform/values/dates.h"

namespace annexes {

Relatorio AbreSubanexo(TDM& dm, const Contexto& contexto, const QString& layout, int empresa, const QString& titulo,
                       const QString& subtitulo) {
    Relatorio relatorio(dm, layout);
    relatorio.SetCabecalho(PreencheCdsCabecalho(dm, empresa));
    relatorio.SetAssinaturas(contexto.assinaturas);
    relatorio.Set({{"Res88.Titulo", titulo}, {"Res88.Subtitulo", subtitulo}, {"Res88.Data", FormatDate(dm.Hoje())}});
    return relatorio;
}

void CopiaCampo(const db::Row& linha, Row& copia, const Field& campo) {
    const std::string nome = campo.name.toStdString();
    if (!linha.Has(nome) || linha.IsNull(nome))
        return;
    switch (campo.type) {
    case FieldType::Integer: copia.Set(campo.name, linha.Int(nome)); break;
    case FieldType::Money: copia.Set(campo.name, linha.Money(nome)); break;
    case FieldType::Date: copia.Set(campo.name, linha.Date(nome)); break;
    default: copia.Set(campo.name, linha.Text(nome)); break;
    }
}

} // namespace annexes
