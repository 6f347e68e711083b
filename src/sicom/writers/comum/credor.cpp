#include "sicom/writers/comum/credor.h"

#include <QStringList>

namespace sicom {
namespace {

constexpr char kCodtipJuridica[] = "01";
constexpr char kCodtipFisica[] = "02";

TipoCredor Tipo(bool estrangeiro, const QString& codtip) {
    if (estrangeiro)
        return TipoCredor::Estrangeiro;
    if (codtip == kCodtipJuridica)
        return TipoCredor::PessoaJuridica;
    return codtip == kCodtipFisica ? TipoCredor::PessoaFisica : TipoCredor::Desconhecido;
}

std::optional<int> Porte(const QString& tipoEmpresa, const QString& codtip) {
    constexpr int kNaoSeAplica = 0;
    constexpr int kOutros = 8;
    if (tipoEmpresa.isEmpty() || tipoEmpresa.contains("OUTRAS"))
        return codtip == kCodtipFisica ? kNaoSeAplica : kOutros;
    static const QStringList kPortesDe1a7 = {"AF", "EFR", "MEI", "ME", "EPP", "EMP", "EGP"};
    const int posicao = static_cast<int>(kPortesDe1a7.indexOf(tipoEmpresa));
    return posicao < 0 ? std::nullopt : std::optional(posicao + 1);
}

} // namespace

db::Sql ColunasDoCredor() {
    return "C.NOME AS CREDOR_NOME, C.CODTIP, C.INSMF, C.ESTRANGEIRO, C.ESTRANGEIRO_DOC, C.TIPO_EMPRESA";
}

Credor LeCredor(const db::Row& row) {
    const bool estrangeiro = row.Text("ESTRANGEIRO") == "S";
    const QString codtip = row.Text("CODTIP");
    return {.nome = row.Text("CREDOR_NOME"),
            .tipo = Tipo(estrangeiro, codtip),
            .documento = row.Text(estrangeiro ? "ESTRANGEIRO_DOC" : "INSMF"),
            .porte = Porte(row.Text("TIPO_EMPRESA").trimmed(), codtip)};
}

} // namespace sicom
