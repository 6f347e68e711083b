#include "sicom/writers/anuais/lei.h"

#include "core/util/text.h"

namespace sicom {

std::vector<Lei> CarregaLeis(Remessa& remessa, const db::Condition& quais) {
    constexpr char kLeis[] = R"(
        SELECT LEI, DTLEI, TIPOPUB, VEICPUBL, DTPUBL FROM PPA_CADASTRO WHERE :quais
        GROUP BY 1, 2, 3, 4, 5 ORDER BY MIN(CODLEI))";
    return remessa.Carrega(kLeis, {{"quais", quais}}, [](const db::Row& row) {
        return Lei{row.Text("LEI").trimmed(), row.Date("DTLEI"), row.Text("TIPOPUB"), row.Text("VEICPUBL"),
                   row.Date("DTPUBL")};
    });
}

bool VerificaLei(Arquivo& arquivo, const Lei& lei, const VerificacoesDaLei& verificacoes) {
    const std::pair<bool, const Verificacao&> falhas[] = {
        {lei.numero.isEmpty(), verificacoes.semNumero},
        {!lei.data.isValid(), verificacoes.semData},
        {EmBranco(lei.tipoDePublicacao), verificacoes.semTipoDePublicacao},
        {EmBranco(lei.veiculo), verificacoes.semVeiculo},
        {!lei.publicacao.isValid(), verificacoes.semPublicacao},
        {lei.numero.size() > 4, verificacoes.numeroLongo},
    };
    bool completa = true;
    for (const auto& [falha, verificacao] : falhas) {
        if (falha)
            arquivo.RegistraErro(verificacao);
        completa &= !falha;
    }
    return completa;
}

void EscreveLei(Arquivo& arquivo, int tipo, const Lei& lei) {
    arquivo.EscreveLinha(tipo, {JaVerificado(NumeroEAno(lei.numero, lei.data)), DSBarra(lei.data), Brancos(296)});
    arquivo.EscreveLinha(tipo + 1, {N(2, lei.tipoDePublicacao), S(300, lei.veiculo), DSBarra(lei.publicacao)});
}

Campo NumeroEAno(const QString& numero, QDate data) {
    return N(6, QString(numero + FormatDate(data).right(2)));
}

} // namespace sicom
