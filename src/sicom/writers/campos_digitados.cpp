#include "sicom/writers/campos_digitados.h"

#include "core/register.h"
#include "platform/values/number_text.h"

namespace sicom {

Campo ValorDigitado(const Value& valor) {
    return V(13, valor);
}

Campo CodigoDigitado(const Value& codigo) {
    return N(2, codigo);
}

Campo SubtipoDaExtra(const Value& subtipo) {
    return N(3, subtipo);
}

Campo DesdobramentoDaExtra(const Value& desdobramento) {
    return N(3, desdobramento);
}

Campo OabDoResponsavel(const Value& oab) {
    return N(8, oab);
}

Campo LeiDaDivida(const Value& numero, QDate data) {
    return N(8, numero.Text().trimmed() + (data.isValid() ? QString::number(data.year()) : ""));
}

// A number wider than its field is logged by the file's writer and keeps the delivery from the court.
void ExigeQueCaiba(const Campo& escrito, const QString& campo, const QString& mostrado, const QString& rotulo,
                   const QString& arquivo) {
    Exige(escrito.excedente.isEmpty(), campo,
          QString("O valor %1 do campo \"%2\" não cabe no arquivo %3 do TCE!!!").arg(mostrado, rotulo, arquivo));
}

void ExigeValoresQueCaibam(const Row& linha, const QString& arquivo, const std::vector<ValorDoArquivo>& valores) {
    for (const auto& [campo, rotulo] : valores)
        ExigeQueCaiba(ValorDigitado(linha[campo]), campo, FormatMoney(linha.Money(campo)), rotulo, arquivo);
}

} // namespace sicom
