// SAÚDE, ENSINO and FUNDEF/FUNDEB: the constitutional applications, as the suite's procedures compute them for the
// month. One report, a row for each.
#include "annexes/frame/moldura.h"
#include "annexes/mensais/mensais.h"
#include "core/dm.h"
#include "platform/db/connection.h"

namespace annexes {
namespace {

struct Demonstrativo {
    Aplicacao aplicacao;
    const char* procedimento;
    const char* titulo;
    bool marcaPercentual; // a "%" after the amount of the percentage lines
};

constexpr std::array kDemonstrativos = {
    Demonstrativo{Aplicacao::Saude, "SAUDE_MS", "TCE MS - APLICAÇÃO NA SAÚDE - E.C. 29", false},
    Demonstrativo{Aplicacao::Ensino, "ENSINO_MS", "TCE MS - APLICAÇÃO NO ENSINO - Art. 212 C.F.", false},
    Demonstrativo{Aplicacao::Fundeb, "FUNDEF_MS", nullptr, true},
};

const Demonstrativo& DemonstrativoDe(Aplicacao aplicacao) {
    return *std::ranges::find(kDemonstrativos, aplicacao, &Demonstrativo::aplicacao);
}

// The procedures write their percentage lines with three blanks and a 5 before the name.
bool LinhaDePercentual(const QString& nome) {
    return nome.startsWith(u"   5");
}

void ImprimeAplicacao(TDM& dm, const Contexto& contexto, Aplicacao aplicacao) {
    Relatorio relatorio = AbreRelatorio(dm, contexto, ":/src/annexes/mensais/aplicacao.layout",
                                        TituloDaAplicacao(aplicacao, dm.Exercicio()));
    relatorio.Set("Fundeb", aplicacao == Aplicacao::Fundeb);
    relatorio.Add("Linhas", CarregaAplicacao(dm, contexto, aplicacao));
    ImprimeRelatorio(dm, std::move(relatorio));
}

} // namespace

QString TituloDaAplicacao(Aplicacao aplicacao, int exercicio) {
    if (aplicacao != Aplicacao::Fundeb)
        return DemonstrativoDe(aplicacao).titulo;
    return exercicio > 2006 ? "TCE MS - DEMONSTRATIVO DA APLICAÇÃO DO FUNDEB - Lei 11.494/07"
                            : "TCE MS - DEMONSTRATIVO DA APLICAÇÃO DO FUNDEF - Lei 9424/96";
}

// The figures do not depend on the entity or the link: the procedures take the month's dates alone.
Table CarregaAplicacao(TDM& dm, const Contexto& contexto, Aplicacao aplicacao) {
    const Demonstrativo& demonstrativo = DemonstrativoDe(aplicacao);
    Table linhas({{"GRUPO", FieldType::Integer},
                  {"NGRUPO"},
                  {"DADOS"},
                  {"CODIGO"},
                  {"NOME"},
                  {"ATUAL", FieldType::Real},
                  {"PERCENTUAL", FieldType::Boolean}});
    const MesDeReferencia mes = DiasDoMes(dm.Exercicio(), contexto.mes);
    const db::Sql consulta(QString("SELECT GRUPO, NGRUPO, DADOS, CODIGO, NOME, ATUAL FROM %1(:inicio, :fim)")
                               .arg(demonstrativo.procedimento),
                           {{"inicio", mes.primeiro}, {"fim", mes.ultimo}});
    // In the order in which the procedure gives them.
    for (const db::Row& linha : dm.Conexao().Query(consulta)) {
        const QString nome = linha.Text("NOME");
        linhas.Append({{"GRUPO", linha["GRUPO"]},
                       {"NGRUPO", linha.Text("NGRUPO")},
                       {"DADOS", linha.Text("DADOS")},
                       {"CODIGO", linha.Text("CODIGO")},
                       {"NOME", nome},
                       {"ATUAL", linha.IsNull("ATUAL") ? 0.0 : linha.Real("ATUAL")},
                       {"PERCENTUAL", demonstrativo.marcaPercentual && LinhaDePercentual(nome)}});
    }
    return linhas;
}

void ImprimeAplicacaoNaSaude(TDM& dm, const Contexto& contexto) {
    ImprimeAplicacao(dm, contexto, Aplicacao::Saude);
}

void ImprimeAplicacaoNoEnsino(TDM& dm, const Contexto& contexto) {
    ImprimeAplicacao(dm, contexto, Aplicacao::Ensino);
}

void ImprimeAplicacaoDoFundeb(TDM& dm, const Contexto& contexto) {
    ImprimeAplicacao(dm, contexto, Aplicacao::Fundeb);
}

} // namespace annexes
