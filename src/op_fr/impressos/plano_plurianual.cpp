// Annex 1 as printed: the programmes of the multi-year plan with their goals and actions, as in force on the first
// day of the exercise.
#include "op_fr/orcamento/plano_plurianual.h"

#include "core/dm.h"
#include "op_fr/impressos/impressos.h"
#include "op_fr/impressos/moldura.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"
#include "platform/values/windows1252.h"

#include <map>
#include <set>

namespace op_fr {
namespace {

constexpr auto kInicioDoPlano = R"(
    SELECT FIRST 1 ANOINI FROM PPA_CADASTRO WHERE TIPO_LANC = 'NV' AND MODULO = 'PPA' ORDER BY CODLEI)";

// What the built-in layout leaves out and a user's own may show beside each programme, by CODPROG.
struct TabelaDoPrograma {
    const char* nome;
    const char* sql;
    void (*completa)(Table& linhas) = nullptr;
};

// One row for each programme, whose ORGAO_PART lists its organs as "01 02 - Secretaria de Saúde", each once, in the
// order of their bytes, by commas, in 2,048 characters at most.
void ListaOsOrgaos(Table& orgaos) {
    std::map<int, std::set<QByteArray>> porPrograma;
    for (const Row& orgao : orgaos) {
        std::set<QByteArray>& nomes = porPrograma[orgao.Int("CODPROG")];
        if (orgao.IsNull("PODER") || orgao.IsNull("ORGAO") || orgao.IsNull("NOME"))
            continue;
        nomes.insert(ToWindows1252(orgao.Text("PODER").trimmed() + ' ' + orgao.Text("ORGAO").trimmed() + " - " +
                                   orgao.Text("NOME")));
    }
    Table programas({{"CODPROG", FieldType::Integer}, {"ORGAO_PART", FieldType::Text, 2048}});
    for (const auto& [programa, nomes] : porPrograma) {
        QStringList lista;
        for (const QByteArray& nome : nomes)
            lista << FromWindows1252(nome);
        programas.AppendValues({programa, lista.isEmpty() ? Value() : Value(lista.join(u',').left(2048))});
    }
    orgaos = std::move(programas);
}

// "01 - Recursos Ordinários": the source group's code and its name.
void NomeiaAsFontes(Table& fontes) {
    fontes.AddField({"NOME", FieldType::Memo});
    for (Row& fonte : fontes) {
        if (!fonte.IsNull("FONGRUPO") && !fonte.IsNull("FONGRUPODESC"))
            fonte.Set("NOME", fonte.Text("FONGRUPO").trimmed() + " - " + fonte.Text("FONGRUPODESC"));
    }
}

const TabelaDoPrograma kTabelasDoPrograma[] = {
    {"Justificativas", R"(
        SELECT DISTINCT B.CODPROG, A.DECRETO, A.EXERCDECRETO, A.DTLEI, A.LEI, A.JUSTIFICA
        FROM PPA_CADASTRO A
        JOIN PPA_ACAOALT B ON B.CODLEI = A.CODLEI
        ORDER BY B.CODPROG, A.DTLEI, A.LEI)"},
    {"OrgaosParticipantes", R"(
        SELECT DISTINCT A.CODPROG, A.PODER, A.ORGAO, T.NOME
        FROM PPA_ACOES A
        JOIN TABORGAO T ON T.PODER = A.PODER AND T.ORGAO = A.ORGAO
        ORDER BY A.CODPROG)",
     ListaOsOrgaos},
    {"Fontes", R"(
        SELECT DISTINCT A.CODPROG, A.FONGRUPO, F.FONGRUPODESC
        FROM PPA_ACOES A
        JOIN FONGRUPO F ON F.FONGRUPO = A.FONGRUPO
        ORDER BY 1, 2, 3)",
     NomeiaAsFontes},
    {"Iniciativas", "SELECT * FROM PPA_INICIATIVA ORDER BY CODPROG, CODINICIATIVA"},
};

Table TotaisPorAno(const Table& acoes) {
    Table totais({{"TOTAL_ANO1", FieldType::Money},
                  {"TOTAL_ANO2", FieldType::Money},
                  {"TOTAL_ANO3", FieldType::Money},
                  {"TOTAL_ANO4", FieldType::Money},
                  {"TOTAL_GERAL_ACAO", FieldType::Money}});
    std::array<Currency, 4> porAno;
    for (const Row& acao : acoes) {
        for (size_t ano = 0; ano < porAno.size(); ++ano)
            porAno[ano] += acao.Money(QString("ANO%1_FIM").arg(ano + 1));
    }
    totais.AppendValues({porAno[0], porAno[1], porAno[2], porAno[3], porAno[0] + porAno[1] + porAno[2] + porAno[3]});
    return totais;
}

} // namespace

void ImprimeProgramasEMetas(TDM& dm, int empresa) {
    std::optional<Relatorio> relatorio = AbreRelatorio({dm, dm.Exercicio(), empresa}, "plano_plurianual");
    db::Connection& conexao = dm.Conexao();
    const QDate inicio(dm.Exercicio(), 1, 1);
    Table acoes = CarregaAcoesPPA(conexao, inicio, PlanoDosProgramas::PPA);
    relatorio->Add("Totais", TotaisPorAno(acoes));
    relatorio->Add("Programas", CarregaProgramasPPA(conexao, inicio, PlanoDosProgramas::PPA));
    relatorio->Add("Metas", CarregaMetasPPA(conexao, inicio));
    relatorio->Add("Acoes", std::move(acoes));
    for (const TabelaDoPrograma& tabela : kTabelasDoPrograma) {
        Table linhas = LoadTable(conexao.Query(tabela.sql));
        if (tabela.completa)
            tabela.completa(linhas);
        relatorio->Add(tabela.nome, std::move(linhas));
    }

    // Without the plan's law the years count from zero.
    const int primeiroAno = conexao.Scalar(kInicioDoPlano).Int();
    NamedValues anos{{"Lei", RetornaLeiData(conexao, dm.Exercicio(), "PPA")},
                     {"Titulo", "Tabela XII - Programas, Metas e Ações - (PPA Inicial)"}};
    for (int ano = 0; ano < 4; ++ano)
        anos.push_back({QString("PlanoAno%1").arg(ano + 1), QString::number(primeiroAno + ano)});
    relatorio->Set(anos);
    ImprimirRelatorioPadrao(dm, *relatorio);
}

} // namespace op_fr
