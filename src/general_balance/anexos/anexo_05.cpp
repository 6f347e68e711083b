// Annex 05, the COVID-19 work programme: group 1 controls the resources received and spent by source, groups 2 to 9
// list the programmes and actions that each source financed. Typed by the user, nine documents.
#include "general_balance/anexos/anexo_05.h"

#include "core/util/text.h"
#include "general_balance/anexos/impressao.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/digitacao.h"
#include "general_balance/execucao.h"
#include "general_balance/xml/escritor.h"
#include "platform/base/error.h"

namespace general_balance {
namespace {

constexpr int kColunas = 10;

QString Coluna(int coluna) {
    return QString("VALORCOLUNA%1").arg(coluna);
}

// Total lines and the detail lines that they sum.
struct Soma {
    int total;
    int primeira;
    int ultima;
};
constexpr Soma kSomas[] = {{2, 3, 5}, {6, 7, 9}, {10, 11, 13}, {14, 15, 17}};

struct LinhaPadrao {
    int linha;
    const char* filtro;
    const char* titulo;
};
constexpr LinhaPadrao kLinhasPadrao[] = {
    {1, "SQL", "Receitas Recebidas"},
    {2, "SOMA", "Despesas Empenhadas"},
    {3, "SQL", "    Vinculadas a Ações e Serviços Públicos de Saúde"},
    {4, "SQL", "    Vinculadas a Ações de Assistência Social"},
    {5, "SQL", "    Outras Ações não vinculadas à Saúde/Assistência Social"},
    {6, "SOMA", "Despesas Liquidadas"},
    {7, "SQL", "    Vinculadas a Ações e Serviços Públicos de Saúde"},
    {8, "SQL", "    Vinculadas a Ações de Assistência Social"},
    {9, "SQL", "    Outras Ações não vinculadas à Saúde/Assistência Social"},
    {10, "SOMA", "Despesas Pagas"},
    {11, "SQL", "   Vinculadas a Ações e Serviços Públicos de Saúde"},
    {12, "SQL", "   Vinculadas a Ações de Assistência Social"},
    {13, "SQL", "   Outras Ações não vinculadas à Saúde/Assistência Social"},
    {14, "SOMA", "Inscritos em Restos a Pagar não Processados"},
    {15, "SQL", "   Vinculadas a Ações e Serviços Públicos de Saúde"},
    {16, "SQL", "   Vinculadas a Ações de Assistência Social"},
    {17, "SQL", "   Outras Ações não vinculadas à Saúde/Assistência Social"},
};

// The sources whose programmes groups 2 to 9 list, as the printed annex heads them.
constexpr const char* kTitulosDosGrupos[] = {
    "G2 - PROGRAMAÇÕES ORÇAMENTÁRIAS COM COVID-19 - APOIO FINANCEIRO (LEI Nº 14.041/2020)",
    "G3 - PROGRAMAÇÕES ORÇAMENTÁRIAS COM COVID-19 - AUXÍLIO FINANCEIRO (LC Nº 173/2020, ART. 5, I, B)",
    "G4 - PROGRAMAÇÕES ORÇAMENTÁRIAS COM COVID-19 - AUXÍLIO FINANCEIRO (LC Nº 173/2020, ART. 5, II, B)",
    "G5 - PROGRAMAÇÕES ORÇAMENTÁRIAS COM COVID-19 - AUXÍLIO CULTURA (LEI Nº 14.017/2020)",
    "G6 - PROGRAMAÇÕES ORÇAMENTÁRIAS COM COVID-19 - RECURSO FEDERAL VINCULADO A AÇÃO ORÇAMENTÁRIA FEDERAL 21C0 "
    "(COVID-19)",
    "G7 - PROGRAMAÇÕES ORÇAMENTÁRIAS COM COVID-19 - OUTROS RECURSOS FEDERAIS DESTINADAS AO COVID-19",
    "G8 - PROGRAMAÇÕES ORÇAMENTÁRIAS COM COVID-19 - RECURSOS ESTADUAIS DESTINADOS AO COVID-19",
    "G9 - PROGRAMAÇÕES ORÇAMENTÁRIAS COM COVID-19 - RECURSOS PRÓPRIOS DESTINADOS AO COVID-19",
};

} // namespace

Table Cria_Tabela_XML05_G1() {
    std::vector<Field> campos{
        {"ENTIDADE", FieldType::Integer}, {"LINHA", FieldType::Integer}, {"TITULO", FieldType::Text, 100}};
    for (int coluna = 1; coluna <= kColunas; ++coluna)
        campos.push_back({Coluna(coluna), FieldType::Money});
    campos.push_back({"FILTRO", FieldType::Text, 5});
    return Table(std::move(campos));
}

Table Cria_Tabela_XML05_Programas() {
    return Table({{"ENTIDADE", FieldType::Integer},
                  {"LINHA", FieldType::Integer},
                  {"TITULO_PROGRAMA", FieldType::Text, 255},
                  {"TITULO_PROJATIV", FieldType::Text, 255}});
}

void Conteudo_Xml05_G1(Table& grupo1, int entidade) {
    for (const LinhaPadrao& padrao : kLinhasPadrao) {
        NamedValues valores{{"ENTIDADE", entidade},
                            {"LINHA", padrao.linha},
                            {"TITULO", RemoveAcentos(QString::fromUtf8(padrao.titulo))},
                            {"FILTRO", padrao.filtro}};
        for (int coluna = 1; coluna <= kColunas; ++coluna)
            valores.push_back({Coluna(coluna), Currency()});
        if (Row* existente = grupo1.Find({{"LINHA", padrao.linha}}))
            existente->Set(valores);
        else
            grupo1.Append(valores);
    }
}

void Calcular_Colunas(Table& grupo1, std::span<Table> programas) {
    // An empty cell counts as zero.
    for (const Soma& soma : kSomas) {
        Row* total = grupo1.Find({{"LINHA", soma.total}});
        if (!total)
            continue;
        for (int coluna = 1; coluna <= 9; ++coluna) {
            Currency valor;
            for (const Row& linha : grupo1)
                if (linha.Int("LINHA") >= soma.primeira && linha.Int("LINHA") <= soma.ultima)
                    valor += linha.Money(Coluna(coluna));
            total->Set(Coluna(coluna), valor);
        }
    }
    for (Row& linha : grupo1)
        linha.Set(Coluna(10), linha.Money(Coluna(7)) + linha.Money(Coluna(8)) + linha.Money(Coluna(9)));

    // One number runs on from group 1 through the programmes, in the groups' order.
    int numero = 18;
    const int entidade = grupo1.IsEmpty() ? 0 : grupo1[0].Int("ENTIDADE");
    for (Table& grupo : programas) {
        if (grupo.IsEmpty())
            grupo.Append({{"ENTIDADE", entidade}, {"TITULO_PROGRAMA", "--"}, {"TITULO_PROJATIV", "--"}});
        for (Row& linha : grupo)
            linha.Set("LINHA", numero++);
    }
}

void DigitarXML05(const Execucao& execucao, ConjuntosDeDigitacao& conjuntos) {
    constexpr int kGrupos = 9;
    for (int grupo = 1; grupo <= kGrupos; ++grupo) {
        const QString nome = QString("BG_XML_05_G%1_%2.XML").arg(grupo).arg(execucao.chaves.entidadePadrao);
        Table documento =
            execucao.AbreAnexo(nome).value_or(grupo == 1 ? Cria_Tabela_XML05_G1() : Cria_Tabela_XML05_Programas());
        if (grupo == 1)
            documento.Sort({"LINHA"});
        conjuntos.Abre(grupo, std::move(documento));
    }
}

namespace {

Table DaEntidade(const Table& documento, int entidade) {
    return documento.Where([&](const Row& row) { return row.Int("ENTIDADE") == entidade; });
}

std::optional<lrf::Anexo> BG_XML_05(Execucao& execucao, const Documentos& documentos) {
    const int entidade = execucao.chaves.Entidade();
    const Table* primeiro = documentos.Primeiro();
    if (!primeiro)
        return std::nullopt;
    const Table grupo1 = DaEntidade(*primeiro, entidade);
    // Without its control table the annex is not there, whatever its other groups hold.
    if (grupo1.IsEmpty())
        return std::nullopt;
    lrf::Anexo anexo({.numero = 5,
                      .descricao = "Anexo 5 - BG",
                      .tipo = 3,
                      .informacaoAdicional = QString(),
                      .notaExplicativa = documentos.nota});
    anexo.NovoGrupo(1, "Grupo 1");
    for (const Row& linha : grupo1) {
        std::vector<lrf::Celula> celulas{{lrf::Tag::Descricao, linha.Text("TITULO")}};
        for (int coluna = 1; coluna <= kColunas; ++coluna)
            celulas.push_back({lrf::Tag::Coluna, ValorDuasCasas(linha.Money(Coluna(coluna)))});
        anexo.CriaLinha(linha.Int("LINHA"), std::move(celulas));
    }
    for (int grupo = 2; grupo <= static_cast<int>(documentos.tabelas.size()); ++grupo) {
        const Table* documento = documentos.Grupo(grupo);
        if (!documento)
            continue;
        const Table linhas = DaEntidade(*documento, entidade);
        if (linhas.IsEmpty())
            continue;
        anexo.NovoGrupo(grupo, QString("Grupo %1").arg(grupo));
        for (const Row& linha : linhas)
            anexo.CriaLinha(linha.Int("LINHA"), {{lrf::Tag::ColunaDado, linha.Text("TITULO_PROGRAMA")},
                                                 {lrf::Tag::ColunaDado, linha.Text("TITULO_PROJATIV")}});
    }
    return anexo;
}

} // namespace

void ImprimirXML05(Execucao& execucao) {
    try {
        const QStringList nomes = NomesDosDocumentos(*AnexoPorNumero(Anexos(), u"05"), execucao.chaves.entidadePadrao);
        Table controle = Cria_Tabela_XML05_G1();
        CopiaDocumento(execucao, nomes[0], controle, {"LINHA"});
        Table programas = Cria_Tabela_XML05_Programas();
        programas.AddField({"GRUPO", FieldType::Integer});
        programas.AddField({"TITULO_GRUPO", FieldType::Text, 120});
        for (int grupo = 2; grupo <= nomes.size(); ++grupo) {
            Table linhas = Cria_Tabela_XML05_Programas();
            CopiaDocumento(execucao, nomes[grupo - 1], linhas, {"LINHA"});
            for (const Row& linha : linhas)
                programas.AppendCopy(linha).Set(
                    {{"GRUPO", grupo}, {"TITULO_GRUPO", QString::fromUtf8(kTitulosDosGrupos[grupo - 2])}});
        }
        ImprimeAnexo(execucao, ":/src/general_balance/anexos/anexo_05.layout",
                     {{"Controle", std::move(controle)}, {"Programas", std::move(programas)}});
    } catch (const Error& erro) {
        execucao.Falha("imprimir XML05", erro);
    }
}

const Ganchos kGanchosAnexo05{.escreve = BG_XML_05};

} // namespace general_balance
