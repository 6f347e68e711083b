// Annex 02, Lei 4.320 annex 1 on the court's catalogue of 59 lines in four groups: revenue by category and origin with
// its deficits and totals, the revenue summary, expense by category and group with its surpluses and totals, and the
// expense summary.
#include "general_balance/anexos/anexo_02.h"

#include "core/util/text.h"
#include "general_balance/anexos/categorias_economicas.h"
#include "general_balance/anexos/familia.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
#include "platform/values/number_text.h"
#include "statements/catalogue/catalogo.h"

namespace general_balance {
namespace {

constexpr CampoDoAnexo kCampos[] = {
    {"ENTIDADE", FieldType::Integer},          {"LINHA_NUMERO", FieldType::Integer},
    {"ANEXO_NUMERO", FieldType::Integer},      {"ANEXO_DESCRICAO", FieldType::Text, 100},
    {"ANEXO_TIPO", FieldType::Integer},        {"GRUPO_NUMERO", FieldType::Integer},
    {"GRUPO_DESCRICAO", FieldType::Text, 100}, {"LINHA_DESCRICAO", FieldType::Text, 100},
    {"LINHA_VALOR", FieldType::Money},
};
constexpr const char* kOrdem[] = {"LINHA_NUMERO"};
constexpr CelulaDoAnexo kCelulas[] = {{"LINHA_DESCRICAO", lrf::Tag::Descricao, FormaDaCelula::Texto},
                                      {"LINHA_VALOR", lrf::Tag::Coluna}};
// The line number comes second in this annex's documents.
constexpr DescritorDoAnexo kAnexo02{
    .numero = "02", .numeroXml = 2, .cabecalho = {}, .campos = kCampos, .ordem = kOrdem, .celulas = kCelulas};

// The sum of revenue groups, with a sign; of expense groups; and the positive part of a formula.
struct Receita {
    std::vector<int> grupos;
    int sinal = 1;
};
struct Despesa {
    std::vector<int> grupos;
};
struct Positivo {
    statements::Formula formula;
};
using Regra = std::variant<statements::Titulo, statements::Formula, Receita, Despesa, Positivo>;

struct Linha {
    int ordem;
    int grupo;
    const char* nome;
    Regra regra;
};

statements::Formula F(const char* texto) {
    return statements::Formula(texto);
}

// The texts stand as the court's catalogue holds them, with its double blanks and missing accents.
statements::Catalogo<Linha> Catalogo(int exercicio) {
    using statements::Titulo;
    return {
        {1, 1, "RECEITAS CORRENTES", F("2+3+4+5+6+7+8+9+10-")},
        {2, 1, exercicio >= 2020 ? "Impostos, Taxas e Contribuições de Melhoria" : "RECEITA TRIBUTÁRIA", Receita{{11}}},
        {3, 1, "RECEITA DE CONTRIBUIÇÕES", Receita{{12}}},
        {4, 1, "RECEITA PATRIMONIAL", Receita{{13}}},
        {5, 1, "RECEITA AGROPECUÁRIA", Receita{{14}}},
        {6, 1, "RECEITA INDUSTRIAL", Receita{{15}}},
        {7, 1, "RECEITAS DE SERVIÇOS", Receita{{16}}},
        {8, 1, "TRANSFERÊNCIAS CORRENTES", Receita{{17}}},
        {9, 1, "OUTRAS RECEITAS CORRENTES", Receita{{19}}},
        {10, 1, "(-) DEDUÇÕES DA RECEITA CORRENTE", Receita{{95, 91, 92, 93, 97, 98}, -1}},
        {11, 1, "RECEITAS CORRENTES INTRAORÇAMENTÁRIAS", F("12+13+")},
        {12, 1, "RECEITA DE CONTRIBUIÇÕES", Receita{{72}}},
        {13, 1, "OUTRAS RECEITAS INTRAORÇAMENTÁRIAS", Receita{{71, 73, 74, 75, 76, 77, 78, 79}}},
        {14, 1, "SUBTOTAL", F("1+11+")},
        {15, 1, "DÉFICIT CORRENTE", Positivo{F("41+14-")}},
        {16, 1, "TOTAL", F("14+15+")},
        {17, 1, "RECEITAS DE CAPITAL", F("18+19+20+21+22+")},
        {18, 1, "OPERAÇÕES DE CRÉDITO", Receita{{21}}},
        {19, 1, "ALIENAÇÃO DE BENS", Receita{{22}}},
        {20, 1, "AMORTIZAÇÃO DE EMPRÉSTIMOS", Receita{{23}}},
        {21, 1, "TRANSFERÊNCIAS DE CAPITAL", Receita{{24}}},
        {22, 1, "OUTRAS RECEITAS DE CAPITAL", Receita{{25}}},
        {23, 1, "RECEITAS DE CAPITAL INTRAORÇAMENTÁRIAS", Receita{{81, 82, 83, 84, 85, 86, 87, 88, 89}}},
        {24, 1, "RECEITAS DE CAPITAL INTRAORÇAMENTÁRIAS", Receita{{81, 82, 83, 84, 85, 86, 87, 88, 89}}},
        {25, 1, "SUBTOTAL", F("17+23+")},
        {26, 1, "DÉFICIT  DE CAPITAL", Positivo{F("51+25-")}},
        {27, 1, "TOTAL", F("25+26+")},
        {28, 1, "DÉFICIT ORÇAMENTARIO DO EXERCÍCIO", Positivo{F("41+51+14-25-")}},
        {29, 1, "TOTAL GERAL", F("14+25+28+")},
        {30, 2, "RECEITAS CORRENTES", F("14+")},
        {31, 2, "RECEITAS DE CAPITAL", F("25+")},
        {32, 2, "DÉFICIT  ORÇAMENTÁRIO DO EXERCÍCIO", F("28+")},
        {33, 2, "TOTAL", F("30+31+32+")},
        {34, 3, "DESPESAS CORRENTES", F("35+36+37+")},
        {35, 3, "PESSOAL E ENCARGOS SOCIAIS", Despesa{{1}}},
        {36, 3, "JUROS E ENCARGOS DA DÍVIDA", Despesa{{2}}},
        {37, 3, "OUTRAS DESPESAS CORRENTES", Despesa{{3}}},
        {38, 3, "DESPESAS CORRENTES INTRAORÇAMENTÁRIAS", Titulo{}},
        {39, 3, "DESPESAS DE CONTRIBUIÇÕES", Titulo{}},
        {40, 3, "OUTRAS DESPESAS INTRAORÇAMENTÁRIAS", Titulo{}},
        {41, 3, "SUBTOTAL", F("34+38+")},
        {42, 3, "SUPERÁVIT CORRENTE", Positivo{F("14+41-")}},
        {43, 3, "TOTAL", F("41+42+")},
        {44, 3, "DESPESAS DE CAPITAL", F("45+46+47+48+")},
        {45, 3, "INVESTIMENTOS", Despesa{{4}}},
        {46, 3, "INVERSÕES FINANCEIRAS", Despesa{{5}}},
        {47, 3, "AMORTIZAÇÃO DA DÍVIDA", Despesa{{6}}},
        {48, 3, "OUTRAS DESPESAS DE CAPITAL", Titulo{}},
        {49, 3, "DESPESAS DE CAPITAL INTRAORÇAMENTÁRIAS", Titulo{}},
        {50, 3, "DESPESAS DE CAPITAL INTRAORÇAMENTÁRIAS", Titulo{}},
        {51, 3, "SUBTOTAL", F("44+49+")},
        {52, 3, "SUPERÁVIT DE CAPITAL", Positivo{F("25+51-")}},
        {53, 3, "TOTAL", F("51+52+")},
        {54, 3, "SUPERÁVIT ORÇAMENTARIO DO EXERCICIO", Positivo{F("14+25+41-51-")}},
        {55, 3, "TOTAL GERAL", F("41+51+54+")},
        {56, 4, "DESPESAS CORRENTES", F("41+")},
        {57, 4, "DESPESAS DE CAPITAL", F("51+")},
        {58, 4, "SUPERÁVIT ORÇAMENTÁRIO DO EXERCÍCIO", F("54+")},
        {59, 4, "TOTAL", F("56+57+58+")},
    };
}

class Valores {
public:
    Valores(const statements::Catalogo<Linha>& catalogo, const Anexo1& anexo1) : catalogo_(catalogo), anexo1_(anexo1) {}

    Currency operator()(int ordem) {
        if (const auto valor = valores_.find(ordem); valor != valores_.end())
            return valor->second;
        const Linha& linha = *std::ranges::find(catalogo_, ordem, &Linha::ordem);
        const Currency valor = std::visit([&](const auto& regra) { return Valor(regra); }, linha.regra);
        valores_[ordem] = valor;
        return valor;
    }

private:
    Currency Valor(const statements::Titulo&) { return {}; }
    Currency Valor(const statements::Formula& formula) {
        return formula.Avalia(1, [&](int ordem) { return statements::Formula::Valores{(*this)(ordem)}; })[0];
    }
    Currency Valor(const Receita& receita) {
        Currency soma;
        for (int grupo : receita.grupos)
            soma += anexo1_.Receita(QString::number(grupo));
        return receita.sinal < 0 ? -soma : soma;
    }
    Currency Valor(const Despesa& despesa) {
        Currency soma;
        for (int grupo : despesa.grupos)
            soma += anexo1_.Despesa(QString::number(grupo));
        return soma;
    }
    Currency Valor(const Positivo& positivo) { return std::max(Valor(positivo.formula), Currency()); }

    const statements::Catalogo<Linha>& catalogo_;
    const Anexo1& anexo1_;
    std::map<int, Currency> valores_;
};

Table MontaLinhasXML02(Execucao& execucao) {
    const Anexo1 anexo1 = CarregaAnexo1(execucao);
    const statements::Catalogo<Linha> catalogo = Catalogo(execucao.chaves.exercicio);
    Valores valores(catalogo, anexo1);
    Table linhas = DocumentoVazio(kAnexo02);
    const int entidade = execucao.chaves.Entidade();
    for (const Linha& linha : catalogo)
        IncluiLinha(linhas, {{"ENTIDADE", entidade}, {"LINHA_NUMERO", linha.ordem}},
                    {{"ANEXO_NUMERO", 1},
                     {"ANEXO_DESCRICAO", "Anexo 1 - BG"},
                     {"ANEXO_TIPO", 3},
                     {"GRUPO_NUMERO", linha.grupo},
                     {"GRUPO_DESCRICAO", QString("Grupo %1").arg(linha.grupo)},
                     {"LINHA_DESCRICAO", RemoveAcentos(QString::fromUtf8(linha.nome))},
                     {"LINHA_VALOR", valores(linha.ordem)}});
    return linhas;
}

bool Cria_Xml02(Execucao& execucao, const QString& arquivo) {
    return CalculaDocumento(execucao, kAnexo02, arquivo, [&] { return MontaLinhasXML02(execucao); });
}

std::optional<lrf::Anexo> BG_XML_02(Execucao& execucao, const Documentos& documentos) {
    return EscreveDocumento(kAnexo02, documentos.Primeiro(), execucao.chaves.Entidade(), documentos.nota);
}

// A line as the court's rules number it: one ahead of the catalogue from 26 on.
int LinhaDoCatalogo(int linhaDaRegra) {
    return linhaDaRegra >= 26 ? linhaDaRegra - 1 : linhaDaRegra;
}

// A value that a rule reads: its label, its key and its amount.
struct Termo {
    QString rotulo;
    QString chave;
    Currency valor;
};

QString Descreve(const std::vector<Termo>& termos) {
    QStringList linhas;
    for (const Termo& termo : termos)
        linhas << termo.rotulo + " (" + termo.chave + ") : " + FormatNumber(termo.valor, "#,##0.00");
    return linhas.join(u'\n');
}

struct RegraDoAnexo02 {
    int linha;               // In the court's numbering.
    const char* texto;       // Its fixed text.
    const char* regra;       // The court's expression.
    std::vector<int> termos; // The lines it reads, in the court's numbering; 0 stands for the annex 11 figure.
    std::function<bool(const std::function<Currency(int)>& v, Currency anexo11, bool comAnexo11)> vale;
};

Currency Positivo(Currency valor) {
    return std::max(valor, Currency());
}

const std::vector<RegraDoAnexo02>& Regras() {
    using V = const std::function<Currency(int)>&;
    static const std::vector<RegraDoAnexo02> regras{
        {15,
         "Valor do \"Déficit Corrente\" (linha 15 coluna 1) deve ser a diferença positiva entre o \"Subtotal\" "
         "das despesas correntes (linha 42) e o \"Subtotal\" das receitas correntes (linha 14), caso contrário zero.",
         "$V == (@A2L14C1 < @A2L42C1 ? @A2L42C1 - @A2L14C1 : 0)",
         {15, 14, 42},
         [](V v, Currency, bool) { return v(15) == Positivo(v(42) - v(14)); }},
        {27,
         "Valor do \"Déficit de Capital\" (linha 27 coluna 1) deve ser a diferença positiva entre o \"Subtotal\" "
         "das despesas de capital (linha 52) e o \"Subtotal\" das receitas de capital (linha 26), caso contrário "
         "zero.",
         "$V == (@A2L26C1 < @A2L52C1 ? @A2L52C1 - @A2L26C1 : 0)",
         {27, 26, 52},
         [](V v, Currency, bool) { return v(27) == Positivo(v(52) - v(26)); }},
        {29,
         "Valor do \"Déficit Orçamentário do Exercício\" (linha 29 coluna 1) deve ser a diferença positiva entre "
         "as despesas (linhas 42 e 52) e as receitas (linhas 14 e 26), caso contrário zero.",
         "$V == ((@A2L42C1 + @A2L52C1) > (@A2L14C1 + @A2L26C1) ? (@A2L42C1 + @A2L52C1) - (@A2L14C1 + @A2L26C1) : 0)",
         {29, 14, 26, 42, 52},
         [](V v, Currency, bool) { return v(29) == Positivo(v(42) + v(52) - v(14) - v(26)); }},
        {30,
         "Valor do \"Total Geral\" da receita (linha 30 coluna 1) deve ser a soma das linhas 14, 26 e 29 e igual "
         "ao \"Total Geral\" da despesa (linha 56).",
         "$V == @A2L14C1 + @A2L26C1 + @A2L29C1 && $V == @A2L56C1",
         {30, 14, 26, 29, 56},
         [](V v, Currency, bool) { return v(30) == v(14) + v(26) + v(29) && v(30) == v(56); }},
        {31,
         "Valor das \"Receitas Correntes\" do resumo (linha 31 coluna 1) deve ser igual à linha 14 e à receita "
         "corrente realizada do Balanço Orçamentário (Anexo 11 linha 1 coluna 3).",
         "$V == @A2L14C1 && $V == @A11L1C3",
         {31, 14, 0},
         [](V v, Currency a11, bool com) { return v(31) == v(14) && (!com || v(31) == a11); }},
        {32,
         "Valor das \"Receitas de Capital\" do resumo (linha 32 coluna 1) deve ser igual à linha 26 e à receita "
         "de capital realizada do Balanço Orçamentário (Anexo 11 linha 41 coluna 3).",
         "$V == @A2L26C1 && $V == @A11L41C3",
         {32, 26, 0},
         [](V v, Currency a11, bool com) { return v(32) == v(26) && (!com || v(32) == a11); }},
        {33,
         "Valor do \"Déficit Orçamentário do Exercício\" do resumo (linha 33 coluna 1) deve ser igual à linha 29.",
         "$V == @A2L29C1",
         {33, 29},
         [](V v, Currency, bool) { return v(33) == v(29); }},
        {34,
         "Valor do \"Total\" do resumo da receita (linha 34 coluna 1) deve ser igual às linhas 30 e 60.",
         "$V == @A2L30C1 && $V == @A2L60C1",
         {34, 30, 60},
         [](V v, Currency, bool) { return v(34) == v(30) && v(34) == v(60); }},
        {43,
         "Valor do \"Superávit Corrente\" (linha 43 coluna 1) deve ser a diferença positiva entre o \"Subtotal\" "
         "das receitas correntes (linha 14) e o \"Subtotal\" das despesas correntes (linha 42), caso contrário "
         "zero.",
         "$V == (@A2L42C1 < @A2L14C1 ? @A2L14C1 - @A2L42C1 : 0)",
         {43, 14, 42},
         [](V v, Currency, bool) { return v(43) == Positivo(v(14) - v(42)); }},
        {53,
         "Valor do \"Superávit de Capital\" (linha 53 coluna 1) deve ser a diferença positiva entre o "
         "\"Subtotal\" das receitas de capital (linha 26) e o \"Subtotal\" das despesas de capital (linha 52), "
         "caso contrário zero.",
         "$V == (@A2L52C1 < @A2L26C1 ? @A2L26C1 - @A2L52C1 : 0)",
         {53, 26, 52},
         [](V v, Currency, bool) { return v(53) == Positivo(v(26) - v(52)); }},
        {55,
         "Valor do \"Superávit Orçamentário do Exercício\" (linha 55 coluna 1) deve ser a diferença positiva entre "
         "as receitas (linhas 14 e 26) e as despesas (linhas 42 e 52), caso contrário zero.",
         "$V == ((@A2L14C1 + @A2L26C1) > (@A2L42C1 + @A2L52C1) ? (@A2L14C1 + @A2L26C1) - (@A2L42C1 + @A2L52C1) : 0)",
         {55, 14, 26, 42, 52},
         [](V v, Currency, bool) { return v(55) == Positivo(v(14) + v(26) - v(42) - v(52)); }},
        {56,
         "Valor do \"Total Geral\" da despesa (linha 56 coluna 1) deve ser a soma das linhas 42, 52 e 55 e igual "
         "ao \"Total Geral\" da receita (linha 30).",
         "$V == @A2L42C1 + @A2L52C1 + @A2L55C1 && $V == @A2L30C1",
         {56, 42, 52, 55, 30},
         [](V v, Currency, bool) { return v(56) == v(42) + v(52) + v(55) && v(56) == v(30); }},
        {57,
         "Valor das \"Despesas Correntes\" do resumo (linha 57 coluna 1) deve ser igual à linha 42 e à despesa "
         "corrente empenhada do Balanço Orçamentário (Anexo 11 linha 79 coluna 3).",
         "$V == @A2L42C1 && $V == @A11L79C3",
         {57, 42, 0},
         [](V v, Currency a11, bool com) { return v(57) == v(42) && (!com || v(57) == a11); }},
        {58,
         "Valor das \"Despesas de Capital\" do resumo (linha 58 coluna 1) deve ser igual à linha 52 e à despesa de "
         "capital empenhada do Balanço Orçamentário (Anexo 11 linhas 83 e 89 coluna 3).",
         "$V == @A2L52C1 && $V == @A11L83C3 + @A11L89C3",
         {58, 52, 0},
         [](V v, Currency a11, bool com) { return v(58) == v(52) && (!com || v(58) == a11); }},
        {59,
         "Valor do \"Superávit Orçamentário do Exercício\" do resumo (linha 59 coluna 1) deve ser igual à linha 55.",
         "$V == @A2L55C1",
         {59, 55},
         [](V v, Currency, bool) { return v(59) == v(55); }},
        {60,
         "Valor do \"Total\" do resumo da despesa (linha 60 coluna 1) deve ser igual às linhas 56 e 34.",
         "$V == @A2L56C1 && $V == @A2L34C1",
         {60, 56, 34},
         [](V v, Currency, bool) { return v(60) == v(56) && v(60) == v(34); }},
    };
    return regras;
}

// Of annex 11: the column 3 figures that the rules of lines 31, 32, 57 and 58 compare with.
std::map<int, Currency> FigurasDoAnexo11(const Table& linhas) {
    std::map<int, Currency> valores;
    for (const Row& linha : linhas)
        valores[linha.Int("LINHA_NUMERO")] += linha.Money("LINHA_VALOR3");
    return {{31, valores[1]}, {32, valores[41]}, {57, valores[79]}, {58, valores[83] + valores[89]}};
}

} // namespace

bool BG_XML_02_Validar(Execucao& execucao, const QString& arquivo, const QString& arquivo2) {
    const std::optional<Table> documento = execucao.AbreAnexo(arquivo);
    const int entidade = execucao.chaves.Entidade();
    const std::optional<Table> anexo11 = execucao.AbreAnexo(arquivo2);
    std::map<int, Currency> figuras;
    if (anexo11) {
        const Table linhas = anexo11->Where([&](const Row& linha) { return linha.Int("ENTIDADE") == entidade; });
        figuras = FigurasDoAnexo11(linhas);
    }
    return ValidaDocumento(
        execucao, kAnexo02, arquivo, documento ? &*documento : nullptr, entidade, [&](const Table& linhas) {
            const auto linha = [&](int numero) { return linhas.Find({{"LINHA_NUMERO", LinhaDoCatalogo(numero)}}); };
            const auto valor = [&](int numero) {
                const Row* encontrada = linha(numero);
                return encontrada ? encontrada->Money("LINHA_VALOR") : Currency();
            };
            QStringList achados;
            for (const RegraDoAnexo02& regra : Regras()) {
                const Currency doAnexo11 = figuras.contains(regra.linha) ? figuras[regra.linha] : Currency();
                if (regra.vale(valor, doAnexo11, anexo11.has_value()))
                    continue;
                std::vector<Termo> termos;
                for (int numero : regra.termos) {
                    if (numero == 0) {
                        if (anexo11)
                            termos.push_back({"Anexo 11", "A11C3", doAnexo11});
                        continue;
                    }
                    const Row* encontrada = linha(numero);
                    termos.push_back(
                        {encontrada ? encontrada->Text("GRUPO_DESCRICAO") + " - " + encontrada->Text("LINHA_DESCRICAO")
                                    : QString(),
                         QString("A2L%1C1").arg(numero), valor(numero)});
                }
                achados << QString::fromUtf8(regra.texto) + "\n" + Descreve(termos) +
                               QString("\nChave : @A2L%1C1 ").arg(regra.linha) + "\nValidação : " + regra.regra;
            }
            return achados;
        });
}

const Ganchos kGanchosAnexo02{.calcula = Cria_Xml02, .escreve = BG_XML_02, .le = {.razaoDoExercicio = true}};

} // namespace general_balance
