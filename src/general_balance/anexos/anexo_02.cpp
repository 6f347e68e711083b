// Annex 02, Lei 4.320 annex 1 on the court's catalogue of 59 lines in four groups: revenue by category and origin with
// its deficits and totals, the revenue summary, expense by category and group with its surpluses and totals, and the
// expense summary.
#include "core/util/text.h"
#include "general_balance/anexos/categorias_economicas.h"
#include "general_balance/anexos/familia.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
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
constexpr DescritorDoAnexo kAnexo02{
    .numero = "02", .numeroXml = 2, .campos = kCampos, .ordem = kOrdem, .celulas = kCelulas};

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

} // namespace

const Ganchos kGanchosAnexo02{.calcula = Cria_Xml02, .escreve = BG_XML_02};

} // namespace general_balance
