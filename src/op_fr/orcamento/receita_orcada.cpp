#include "op_fr/orcamento/receita_orcada.h"

#include "platform/db/connection.h"

#include <array>

namespace op_fr {
namespace {

constexpr std::array kFimDoNivel{1, 2, 3, 4, 7, 9, 11};

Previsao LePrevisao(const db::Row& row) {
    return {.ficha = row.Int("FICHA"),
            .empresa = row.Int("EMPRESA"),
            .codigo = row.Text("CODRE"),
            .valor = row.OptionalMoney("TOTOR"),
            .fonte = row.Text("FONCODIGO"),
            .tipoDeLegislacao = row.Text("TIPOLEGIS"),
            .legislacao = row.Text("LEGIS"),
            .dataDaLegislacao = row.Date("DTLEGIS")};
}

std::vector<Deducao> CarregaDeducoes(db::Connection& conexao, const std::vector<Previsao>& previsoes) {
    std::map<int, std::optional<int>> empresaDaFicha;
    for (const Previsao& previsao : previsoes)
        empresaDaFicha[previsao.ficha] = previsao.empresa;
    return conexao.Load("SELECT FICHA, CODRE, CODRE_REF, VALOR FROM RECORC_DEDUCOES", [&](const db::Row& row) {
        return Deducao{empresaDaFicha[row.Int("FICHA")], row.Text("CODRE"), row.Text("CODRE_REF"), row.Money("VALOR")};
    });
}

} // namespace

std::optional<int> NaturezaDeReceita::Nivel() const {
    for (int nivel = 1; const int fim : kFimDoNivel) {
        if (codigo.mid(fim, kCodigoZerado.size() - fim) == kCodigoZerado.sliced(fim))
            return nivel;
        ++nivel;
    }
    return std::nullopt;
}

QString PrefixoDoNivel(const QString& codigo, int nivel) {
    return codigo.left(kFimDoNivel.at(static_cast<size_t>(nivel - 1)));
}

ReceitaOrcada ReceitaOrcada::Carrega(db::Connection& conexao, const db::Condition& previsoes) {
    ReceitaOrcada receita;
    for (const db::Row& row : conexao.Query("SELECT CODRE, NOMRE, VALIDO, IMPORTADO FROM RECTAB")) {
        const QString codigo = row.Text("CODRE");
        const bool vigente = row.Text("VALIDO") == "S" && row.Text("IMPORTADO") == "S";
        receita.naturezas[codigo] = {codigo, row.Text("NOMRE"), vigente};
    }
    receita.previsoes = conexao.Load(db::Sql(R"(
        SELECT FICHA, EMPRESA, CODRE, TOTOR, FONCODIGO, TIPOLEGIS, LEGIS, DTLEGIS
        FROM RECORC
        WHERE :filtro
        ORDER BY CODRE, FICHA)",
                                             {{"filtro", previsoes}}),
                                     LePrevisao);
    receita.deducoes = CarregaDeducoes(conexao, receita.previsoes);
    return receita;
}

const NaturezaDeReceita* ReceitaOrcada::Natureza(const QString& codigo) const {
    const auto natureza = naturezas.find(codigo);
    return natureza == naturezas.end() ? nullptr : &natureza->second;
}

SomaPorPrefixo ReceitaOrcada::SomaPrevisoes(std::optional<int> empresa) const {
    SomaPorPrefixo soma;
    for (const Previsao& previsao : previsoes) {
        if (previsao.valor && (!empresa || previsao.empresa == empresa))
            soma.Soma(previsao.codigo, *previsao.valor);
    }
    return soma;
}

SomaPorPrefixo ReceitaOrcada::SomaDeducoes(std::optional<int> empresa) const {
    SomaPorPrefixo soma;
    for (const Deducao& deducao : deducoes) {
        if (!empresa || deducao.empresa == empresa)
            soma.Soma(deducao.codigoDaReceita, deducao.valor);
    }
    return soma;
}

} // namespace op_fr
