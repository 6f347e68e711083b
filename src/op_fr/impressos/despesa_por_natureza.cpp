// Annex 2 of the budget law's expense as printed: every level of the economic classification, consolidated, by body,
// by body and unit, or as shares of the whole budget.
#include "core/dm.h"
#include "op_fr/impressos/impressos.h"
#include "op_fr/impressos/moldura.h"
#include "op_fr/orcamento/despesa_fixada.h"
#include "platform/db/connection.h"

namespace op_fr {
namespace {

// The names of the four levels, element first.
using NomesDaNatureza = std::array<QMap<QString, QString>, 4>;

NomesDaNatureza CarregaNomesDaNatureza(db::Connection& conexao, const DespesaFixada& despesa) {
    return {CarregaNomes(conexao, "TABELEMENTO", "ELEMENTO"), CarregaNomes(conexao, "TABMODALIDADE", "MODALIDADE"),
            despesa.grupos, CarregaNomes(conexao, "TABCATEGORIA", "CATEGORIA")};
}

// Each level of the economic classification, its amount in the column of its level.
Table PorNatureza(const NomesDaNatureza& nomes, const DespesaFixada& despesa, std::optional<int> empresa) {
    struct Nivel {
        QString nome;
        ValoresPorNivel valores;
    };
    std::map<QString, Nivel> niveis;
    for (const Dotacao& dotacao : despesa.dotacoes) {
        if (!dotacao.DaEntidade(empresa))
            continue;
        const NaturezaDeDespesa& n = dotacao.natureza;
        const std::array<std::pair<QString, QString>, 4> codigos{{
            {QStringList{n.categoria, n.grupo, n.modalidade, n.elemento}.join('.'), "     " + nomes[0][n.elemento]},
            {QStringList{n.categoria, n.grupo, n.modalidade, "00"}.join('.'), "   " + nomes[1][n.modalidade]},
            {QStringList{n.categoria, n.grupo, "00", "00"}.join('.'), "  " + nomes[2][n.grupo]},
            {QStringList{n.categoria, "0", "00", "00"}.join('.'), nomes[3][n.categoria].toUpper()},
        }};
        for (size_t nivel = 0; nivel < codigos.size(); ++nivel) {
            Nivel& linha = niveis[codigos[nivel].first];
            linha.nome = codigos[nivel].second;
            linha.valores[nivel] += dotacao.valor;
        }
    }
    Table tabela({{"CODIGO"},
                  {"NOME"},
                  {"TELEMENTO", FieldType::Money},
                  {"TMODALIDADE", FieldType::Money},
                  {"TGRUPO", FieldType::Money},
                  {"TCATEGORIA", FieldType::Money}});
    for (const auto& [codigo, nivel] : niveis)
        tabela.AppendValues(
            {codigo, nivel.nome, nivel.valores[0], nivel.valores[1], nivel.valores[2], nivel.valores[3]});
    return tabela;
}

QMap<std::tuple<QString, QString, QString>, QString> NomesDasUnidades(db::Connection& conexao) {
    QMap<std::tuple<QString, QString, QString>, QString> nomes;
    for (const db::Row& row : conexao.Query("SELECT PODER, ORGAO, UNIDADE, NOME FROM TABUNIDADE"))
        nomes[{row.Text("PODER"), row.Text("ORGAO"), row.Text("UNIDADE")}] = row.Text("NOME");
    return nomes;
}

// The nature of the expense under each body, or each body and unit: GRUPO and NOMEGRUPO before the columns.
Table NaturezaPorOrgao(db::Connection& conexao, const DespesaFixada& despesa, bool porUnidade) {
    const auto orgaos = NomesDosOrgaos(conexao);
    const auto unidades = NomesDasUnidades(conexao);
    const NomesDaNatureza nomes = CarregaNomesDaNatureza(conexao, despesa);
    std::map<QString, std::pair<QString, DespesaFixada>> grupos;
    for (const Dotacao& d : despesa.dotacoes) {
        const QString chave =
            porUnidade ? QString("%1.%2.%3").arg(d.poder, d.orgao, d.unidade) : QString("%1.%2").arg(d.poder, d.orgao);
        auto& [nome, parte] = grupos[chave];
        nome = porUnidade ? unidades.value({d.poder, d.orgao, d.unidade}) : orgaos.value({d.poder, d.orgao});
        parte.dotacoes.push_back(d);
        parte.grupos = despesa.grupos;
    }
    Table tabela({{"GRUPO"},
                  {"NOMEGRUPO"},
                  {"CODIGO"},
                  {"NOME"},
                  {"TELEMENTO", FieldType::Money},
                  {"TMODALIDADE", FieldType::Money},
                  {"TGRUPO", FieldType::Money},
                  {"TCATEGORIA", FieldType::Money}});
    for (const auto& [chave, grupo] : grupos) {
        for (const Row& linha : PorNatureza(nomes, grupo.second, std::nullopt))
            tabela.AppendValues({chave, grupo.first, linha.Text("CODIGO"), linha.Text("NOME"), linha.Money("TELEMENTO"),
                                 linha.Money("TMODALIDADE"), linha.Money("TGRUPO"), linha.Money("TCATEGORIA")});
    }
    return tabela;
}

} // namespace

void ImprimeNaturezaDaDespesa(TDM& dm, const Recorte& recorte, NaturezaDaDespesa como) {
    const DespesaFixada despesa = DespesaFixada::Carrega(dm.Conexao(), recorte.dotacoes);
    const bool temLegislativo = TemLegislativo(dm.Conexao());
    struct Forma {
        const char* nomeLayout;
        const char* layout;
        const char* sigla;
        const char* titulo;
    };
    static const std::map<NaturezaDaDespesa, Forma> kFormas{
        {NaturezaDaDespesa::Consolidada,
         {"relatorioConsolidacaoDespesa", "natureza_da_despesa", "LOA_ANX02B",
          "Anexo 2.b - Consolidação Geral  por Natureza da Despesa"}},
        {NaturezaDaDespesa::PorOrgao,
         {"relatorioDespesa", "natureza_por_orgao", "LOA_ANX02C", "Anexo 2.c - Natureza da Despesa por Orgão"}},
        {NaturezaDaDespesa::PorUnidade,
         {"RelatorioDespesaUnidade", "natureza_por_orgao", "LOA_ANX02D",
          "Anexo 2.d - Natureza da Despesa por Orgão e Unidade"}},
        {NaturezaDaDespesa::Percentual, {"relatorioPorcentagem", "natureza_percentual", nullptr, nullptr}},
    };
    const Forma& forma = kFormas.at(como);
    Relatorio relatorio = AbreRelatorio(dm, recorte, forma.nomeLayout, forma.layout);
    if (como == NaturezaDaDespesa::PorOrgao || como == NaturezaDaDespesa::PorUnidade) {
        relatorio.Add("Naturezas", NaturezaPorOrgao(dm.Conexao(), despesa, como == NaturezaDaDespesa::PorUnidade));
        const QString orgao = temLegislativo ? "PODER / ORGÃO" : "ORGÃO";
        relatorio.Set("RotuloGrupo",
                      como == NaturezaDaDespesa::PorUnidade
                          ? (temLegislativo ? "PODER / ORGÃO / UNIDADE" : "ORGÃO / UNIDADE / SUB UNIDADE")
                          : orgao);
    } else {
        Table naturezas = PorNatureza(CarregaNomesDaNatureza(dm.Conexao(), despesa), despesa, std::nullopt);
        if (como == NaturezaDaDespesa::Percentual) {
            // A share of the whole budget, which stays blank unless that is positive.
            const Currency total = dm.Conexao().Scalar("SELECT SUM(DOTAC) FROM DESORC").Money();
            naturezas.AddField({"PERCENTUAL", FieldType::Real});
            for (Row& linha : naturezas) {
                const Currency valor = linha.Money("TELEMENTO") + linha.Money("TMODALIDADE") + linha.Money("TGRUPO") +
                                       linha.Money("TCATEGORIA");
                if (total.IsPositive())
                    linha.Set("PERCENTUAL", 100 * valor.ToDouble() / total.ToDouble());
            }
        }
        relatorio.Add("Naturezas", std::move(naturezas));
        relatorio.Set("Titulo", "NATUREZA DA DESPESA - CONSOLIDAÇÃO GERAL");
    }
    ImprimirRelatorioPadrao(dm, relatorio);
    if (forma.sigla && recorte.consolidado && PublicaNaTransparencia(dm.Conexao()))
        SALVA_WEB(dm, forma.sigla, forma.titulo, relatorio, "Anexos - Conforme LEI 4.320");
}

Table DespesaPorNatureza(db::Connection& conexao, std::optional<int> empresa) {
    const DespesaFixada despesa = DespesaFixada::Carrega(conexao);
    return PorNatureza(CarregaNomesDaNatureza(conexao, despesa), despesa, empresa);
}

void ImprimeConsolidacaoDaDespesa(TDM& dm, int empresa) {
    std::optional<Relatorio> relatorio =
        AbreRelatorio({dm, dm.Exercicio(), empresa, SemAssinatura::ImprimeSem, "relatorioConsolidacaoDespesa"},
                      "natureza_da_despesa");
    relatorio->Add("Naturezas", DespesaPorNatureza(dm.Conexao(), std::nullopt));
    relatorio->Set({{"Titulo", "NATUREZA DA DESPESA - CONSOLIDAÇÃO GERAL"}, {"Entidade", ""}});
    ImprimirRelatorioPadrao(dm, *relatorio);
}

} // namespace op_fr
