// The annexes of the general balance that the accountants type, stored for the consolidated balance as the screen
// leaves them once they are confirmed: annex 05, the resources against COVID-19, and annex 188, works and services.
#include "core/document_store.h"
#include "core/util/text.h"
#include "demo/municipality/areas.h"
#include "demo/municipality/general_balance.h"

#include <array>
#include <map>

namespace demo {
namespace {

constexpr int kConsolidado = 0; // ENTIDADE of the balance "0000"

QString NomeDoDocumento(const char* anexo, int grupo) {
    return QString("BG_XML_%1_G%2_0000.XML").arg(anexo).arg(grupo);
}

// Annex 05, group 1: the resources received, committed, liquidated, paid and carried, in ten columns of sources.

constexpr int kColunas = 10;
constexpr int kTotalFederal = 7;
using Colunas = std::array<Currency, kColunas>;

// What was committed of each source but the federal total, in reais of the small municipality: for health, for
// social assistance and for the rest, as the titles below. Auxílio Cultura (column 5) financed nothing, so its group
// of programmes is empty.
constexpr int kDestinos = 3;
constexpr int kEmpenhado[kDestinos][kColunas] = {
    {120'000, 85'000, 40'000, 64'000, 0, 18'000, 0, 25'000, 30'000, 0},
    {35'000, 22'000, 0, 0, 0, 9'500, 0, 12'000, 8'000, 0},
    {15'000, 0, 18'000, 0, 0, 0, 0, 0, 14'500, 0},
};

constexpr const char* kTitulos[] = {"Vinculadas a Ações e Serviços Públicos de Saúde",
                                    "Vinculadas a Ações de Assistência Social",
                                    "Outras Ações não vinculadas à Saúde/Assistência Social"};

// Column 7 is typed: the accountants give it the total of the six federal sources. Column 10 is computed: 7 + 8 + 9.
Colunas Completas(Colunas colunas) {
    const auto coluna = [&](int numero) -> Currency& { return colunas[static_cast<size_t>(numero - 1)]; };
    coluna(kTotalFederal) = {};
    for (int federal = 1; federal < kTotalFederal; ++federal)
        coluna(kTotalFederal) += coluna(federal);
    coluna(10) = coluna(7) + coluna(8) + coluna(9);
    return colunas;
}

Colunas Parte(const Colunas& colunas, int percentual) {
    Colunas parte;
    for (size_t coluna = 0; coluna < parte.size(); ++coluna)
        parte[coluna] = colunas[coluna].MulDiv(percentual, 100).Rounded();
    return Completas(parte);
}

Colunas Diferenca(const Colunas& a, const Colunas& b) {
    Colunas diferenca;
    for (size_t coluna = 0; coluna < diferenca.size(); ++coluna)
        diferenca[coluna] = a[coluna] - b[coluna];
    return Completas(diferenca);
}

Colunas Total(const std::array<Colunas, kDestinos>& linhas) {
    Colunas total;
    for (const Colunas& linha : linhas) {
        for (size_t coluna = 0; coluna < total.size(); ++coluna)
            total[coluna] += linha[coluna];
    }
    return Completas(total);
}

Table Grupo1(const Year& year) {
    std::vector<::Field> campos{
        {"ENTIDADE", FieldType::Integer}, {"LINHA", FieldType::Integer}, {"TITULO", FieldType::Text, 100}};
    for (int coluna = 1; coluna <= kColunas; ++coluna)
        campos.push_back({QString("VALORCOLUNA%1").arg(coluna), FieldType::Money});
    campos.push_back({"FILTRO", FieldType::Text, 5});
    Table grupo(std::move(campos));
    int numero = 0;
    const auto linha = [&](const QString& titulo, const Colunas& valores, const char* filtro) {
        std::vector<Value> celulas{kConsolidado, ++numero, RemoveAcentos(titulo)};
        celulas.insert(celulas.end(), valores.begin(), valores.end());
        celulas.emplace_back(filtro);
        grupo.AppendValues(celulas);
    };

    std::array<Colunas, kDestinos> empenhado;
    for (size_t destino = 0; destino < kDestinos; ++destino) {
        for (size_t coluna = 0; coluna < kColunas; ++coluna)
            empenhado[destino][coluna] = Currency::FromInteger(kEmpenhado[destino][coluna]) * year.Scale();
        empenhado[destino] = Completas(empenhado[destino]);
    }
    std::array<Colunas, kDestinos> liquidado;
    std::array<Colunas, kDestinos> pago;
    std::array<Colunas, kDestinos> inscrito;
    for (size_t destino = 0; destino < kDestinos; ++destino) {
        liquidado[destino] = Parte(empenhado[destino], 85);
        pago[destino] = Parte(liquidado[destino], 90);
        inscrito[destino] = Diferenca(empenhado[destino], liquidado[destino]);
    }

    linha("Receitas Recebidas", Parte(Total(empenhado), 110), "SQL");
    const std::pair<const char*, const std::array<Colunas, kDestinos>*> etapas[] = {
        {"Despesas Empenhadas", &empenhado},
        {"Despesas Liquidadas", &liquidado},
        {"Despesas Pagas", &pago},
        {"Inscritos em Restos a Pagar não Processados", &inscrito}};
    for (const auto& [titulo, linhas] : etapas) {
        linha(QString::fromUtf8(titulo), Total(*linhas), "SOMA");
        // The screen's default titles: four blanks under the first two totals, three under the others.
        const QString recuo(numero <= 6 ? 4 : 3, u' ');
        for (size_t destino = 0; destino < kDestinos; ++destino)
            linha(recuo + QString::fromUtf8(kTitulos[destino]), (*linhas)[destino], "SQL");
    }
    return grupo;
}

// Annex 05, groups 2 to 9: the programmes and actions that each source financed.

struct Programacao {
    const char* programa;
    const char* acao;
};

constexpr char kSaude[] = "0004 - Saúde Mais Perto";
constexpr char kProtecao[] = "0006 - Proteção Social";
constexpr char kGestao[] = "0002 - Gestão Pública Eficiente";

const std::vector<Programacao> kProgramacoes[] = {
    {{kSaude, "2013 - Atenção Básica em Saúde"},
     {kProtecao, "2008 - Proteção Social Básica"},
     {kGestao, "2003 - Manutenção da Administração e das Finanças"}},
    {{kSaude, "2014 - Atendimento Hospitalar e Especializado"}, {kProtecao, "2008 - Proteção Social Básica"}},
    {{kSaude, "2013 - Atenção Básica em Saúde"}, {"0005 - Cidade Bem Cuidada", "2004 - Limpeza e Conservação de Vias"}},
    {},
    {{kSaude, "2013 - Atenção Básica em Saúde – Vigilância & Testagem da “COVID-19” nas Unidades de Saúde"}},
    {{kSaude, "2014 - Atendimento Hospitalar e Especializado"}, {kProtecao, "2008 - Proteção Social Básica"}},
    {{kSaude, "2013 - Atenção Básica em Saúde"}, {kProtecao, "2008 - Proteção Social Básica"}},
    {{kSaude, "2014 - Atendimento Hospitalar e Especializado"},
     {kProtecao, "2008 - Proteção Social Básica"},
     {kGestao, "2003 - Manutenção da Administração e das Finanças"}},
};

// Confirming numbers the programmes on from group 1's lines, and gives an empty group one line of dashes.
std::vector<Table> GruposDeProgramas() {
    std::vector<Table> grupos;
    int numero = 17;
    for (const std::vector<Programacao>& programacoes : kProgramacoes) {
        Table& grupo = grupos.emplace_back(std::vector<::Field>{{"ENTIDADE", FieldType::Integer},
                                                                {"LINHA", FieldType::Integer},
                                                                {"TITULO_PROGRAMA", FieldType::Text, 255},
                                                                {"TITULO_PROJATIV", FieldType::Text, 255}});
        for (const Programacao& programacao : programacoes) {
            grupo.AppendValues(
                {kConsolidado, ++numero, QString::fromUtf8(programacao.programa), QString::fromUtf8(programacao.acao)});
        }
        if (programacoes.empty())
            grupo.AppendValues({kConsolidado, ++numero, "--", "--"});
    }
    return grupos;
}

// Annex 188: group 1 by function, subfunction, programme and action; group 2 the works in progress.

struct Especificacao {
    QString funcao;
    QString subfuncao;
    QString detalhe;
    std::array<Currency, 5> valores;
};

Especificacao DaAcao(Books& books, const QString& funcional) {
    const QStringList partes = funcional.split(u'.');
    const QString programa = books.ReadOne("SELECT NOME FROM TABPROGRAMA WHERE PROGRAMA = ?", {partes[2]}, "programa")
                                 .At(0)
                                 .Text()
                                 .trimmed();
    const QString acao =
        books.ReadOne("SELECT NOME FROM TABPROJATIV WHERE PROJATIV = ?", {partes[3]}, "projeto/atividade")
            .At(0)
            .Text()
            .trimmed();
    return {partes[0],
            partes[1],
            QString("Programa : %1 - Projeto/Atividade : %2 - %3/ %4").arg(partes[2], partes[3], programa, acao),
            {}};
}

constexpr char kContratoDaObra[] = "0031/20";
constexpr char kPavimentacao[] = "15.451.0005.1001";
constexpr int kObrasEInstalacoes = 5;

Table Grupo1Do188(Year& year) {
    std::map<QString, Especificacao> linhas;
    const auto somar = [&](const QString& funcional, int coluna, Currency valor) {
        auto [linha, nova] = linhas.try_emplace(funcional);
        if (nova)
            linha->second = DaAcao(year.books, funcional);
        linha->second.valores[static_cast<size_t>(coluna - 1)] += valor;
    };
    for (const Investimento& investimento : Investimentos())
        somar(investimento.acao, investimento.coluna, investimento.valor * year.Scale());
    somar(kPavimentacao, kObrasEInstalacoes,
          year.books.ReadOne("SELECT VALCON FROM CONTRATOS WHERE CODIGO = ?", {kContratoDaObra}, "contrato da obra")
              .At(0)
              .Money());

    Table grupo(ComCabecalho({{"FUNCAO", FieldType::Text, 2},
                              {"SUBFUNCAO", FieldType::Text, 3},
                              {"DETALHE", FieldType::Text, 1000},
                              {"VALOR1", FieldType::Money},
                              {"VALOR2", FieldType::Money},
                              {"VALOR3", FieldType::Money},
                              {"VALOR4", FieldType::Money},
                              {"VALOR5", FieldType::Money},
                              {"VALOR6", FieldType::Money}}));
    for (const auto& [funcional, linha] : linhas) {
        Currency total;
        for (const Currency valor : linha.valores)
            total += valor;
        grupo.Append({{"ENTIDADE", kConsolidado},
                      {"FUNCAO", linha.funcao},
                      {"SUBFUNCAO", linha.subfuncao},
                      {"DETALHE", linha.detalhe},
                      {"VALOR1", linha.valores[0]},
                      {"VALOR2", linha.valores[1]},
                      {"VALOR3", linha.valores[2]},
                      {"VALOR4", linha.valores[3]},
                      {"VALOR5", linha.valores[4]},
                      {"VALOR6", total}});
    }
    return grupo;
}

// The street that contract 0031/20 paves, a little under half done.
Table Grupo2Do188(Books& books) {
    const db::Row& contrato =
        books.ReadOne("SELECT C.VALCON, F.NOME FROM CONTRATOS C JOIN DESFOR F ON F.CODIF = C.CODIF WHERE C.CODIGO = ?",
                      {kContratoDaObra}, "contrato da obra");
    Table grupo(ComCabecalho({{"DESCRICAO", FieldType::Text, 1000},
                              {"DESCRICAO2", FieldType::Text, 1000},
                              {"DESCRICAO3", FieldType::Text, 1000},
                              {"DESCRICAO4", FieldType::Text, 1000},
                              {"DESCRICAO5", FieldType::Text, 1000},
                              {"PERCENTUAL", FieldType::Real},
                              {"DESCRICAO6", FieldType::Text, 1000},
                              {"DESCRICAO7", FieldType::Text, 1000},
                              {"VALOR2", FieldType::Money}}));
    grupo.Append({{"ENTIDADE", kConsolidado},
                  {"DESCRICAO", "Pavimentação asfáltica da Rua dos Ipês"},
                  {"DESCRICAO2", "Secretaria Municipal de Obras e Serviços Urbanos"},
                  {"DESCRICAO3", "A"},
                  {"DESCRICAO4", "Rua dos Ipês, do número 1 ao 900 - Jardim das Flores"},
                  {"DESCRICAO5", contrato.Text("NOME").trimmed()},
                  {"PERCENTUAL", 45.5},
                  {"DESCRICAO6", "000031/20"},
                  {"DESCRICAO7", kContratoDaObra},
                  {"VALOR2", contrato.Money("VALCON").MulDiv(455, 1000).Rounded()}});
    return grupo;
}

} // namespace

void GuardaAnexosDigitados(Year& year) {
    db::Connection& books = year.books.Database();
    SAVE_XML_DB(books, Grupo1(year), NomeDoDocumento("05", 1));
    int grupo = 2;
    for (const Table& programas : GruposDeProgramas())
        SAVE_XML_DB(books, programas, NomeDoDocumento("05", grupo++));
    SAVE_XML_DB(books, Grupo1Do188(year), NomeDoDocumento("188", 1));
    SAVE_XML_DB(books, Grupo2Do188(year.books), NomeDoDocumento("188", 2));
}

} // namespace demo
