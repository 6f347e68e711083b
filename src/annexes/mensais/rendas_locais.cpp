// QUADRO - Rendas Locais: the revenues that the municipality raises itself, as forecast and as collected up to the
// month.
#include "annexes/frame/moldura.h"
#include "annexes/mensais/mensais.h"
#include "core/dm.h"
#include "platform/db/connection.h"

namespace annexes {
namespace {

// Taxes, contributions, the municipality's own services and the fines and debts of them.
constexpr std::array kPrefixos = {"111", "112", "1911", "1931", "1932", "1220", "1390", "1990", "1130.04"};

constexpr std::array kValores = {"ORCADA_ATUAL", "ANTERIOR", "MES", "ATUAL", "DIF_MAIS", "DIF_MENOS"};

constexpr auto kRendas = R"(
    SELECT A.N3, A.NOME3, A.N4, A.NOME4, A.N7, A.NOME7,
           A.ORCADA_ATUAL, A.ANTERIOR, A.MES, A.ATUAL, A.DIF_MAIS, A.DIF_MENOS
    FROM RECEITA_NIVEL(:inicio, :fim) A
    INNER JOIN RECDIS ON RECDIS.FICHA = A.FICHA
    WHERE :prefixos AND :vinculo AND :entidade
    ORDER BY A.N7, A.FICHA)";

db::Condition Prefixos() {
    db::Condition condicao = db::Condition::Never();
    for (const char* prefixo : kPrefixos)
        condicao |= db::Condition("A.N7 LIKE :prefixo", {{"prefixo", QString(prefixo) + '%'}});
    return condicao;
}

} // namespace

Table CarregaRendasLocais(TDM& dm, const Contexto& contexto) {
    std::vector<Field> campos = {{"N3"}, {"NOME3"}, {"N4"}, {"NOME4"}, {"N7"}, {"NOME7"}};
    for (const char* valor : kValores)
        campos.push_back({valor, FieldType::Money});
    campos.push_back({"NOVO_N4", FieldType::Boolean});
    campos.push_back({"MOVIMENTO", FieldType::Boolean});
    Table rendas(std::move(campos));

    const MesDeReferencia mes = DiasDoMes(dm.Exercicio(), contexto.mes);
    const db::Parameters parametros{{"inicio", mes.primeiro},
                                    {"fim", mes.ultimo},
                                    {"prefixos", Prefixos()},
                                    {"vinculo", contexto.Filtro("RECDIS")},
                                    {"entidade", contexto.entidades.Condicao("RECDIS.EMPRESA")}};
    for (const db::Row& linha : dm.Conexao().Query(kRendas, parametros)) {
        Row& renda = rendas.Append();
        for (const char* campo : {"N3", "NOME3", "N4", "NOME4", "N7", "NOME7"})
            renda.Set(campo, linha.Text(campo));
        bool movimento = false;
        for (const char* valor : kValores) {
            const Currency quantia = linha.OptionalMoney(valor).value_or(Currency());
            renda.Set(valor, quantia);
            movimento = movimento || !quantia.IsZero();
        }
        // A level-4 heading that repeats its level-3 one is not printed twice.
        renda.Set("NOVO_N4", linha.Text("N4") != linha.Text("N3"));
        renda.Set("MOVIMENTO", movimento);
    }
    return rendas;
}

void ImprimeRendasLocais(TDM& dm, const Contexto& contexto) {
    Relatorio relatorio =
        AbreRelatorio(dm, contexto, ":/src/annexes/mensais/rendas_locais.layout", "TCE MS - QUADRO DE RENDAS LOCAIS");
    relatorio.Add("Rendas", CarregaRendasLocais(dm, contexto));
    ImprimeRelatorio(dm, std::move(relatorio));
}

} // namespace annexes
