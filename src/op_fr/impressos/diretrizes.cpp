// The guidelines law's annexes: the suite's LDO tables as they are typed, one row to each printed line.
#include "op_fr/orcamento/diretrizes.h"

#include "core/dm.h"
#include "op_fr/impressos/impressos.h"
#include "op_fr/impressos/moldura.h"
#include "platform/db/connection.h"

#include <limits>

namespace op_fr {
namespace {

Moldura MolduraDe(TDM& dm, int empresa, SemAssinatura semAssinatura = SemAssinatura::ImprimeSem) {
    return {dm, dm.Exercicio(), empresa, semAssinatura};
}

Table Quadro(TDM& dm, const char* tabela) {
    return CarregaQuadroLdo(dm.Conexao(), tabela, dm.Exercicio());
}

Table Entre(const Table& quadro, int primeiro, int ultimo) {
    return quadro.Where([=](const Row& linha) { return linha.Int("COD") >= primeiro && linha.Int("COD") <= ultimo; });
}

// Prints the LDO table under the name that its layout reads.
void ImprimeQuadro(TDM& dm, int empresa, const char* layout, const char* nome, Table quadro) {
    std::optional<Relatorio> relatorio = AbreRelatorio(MolduraDe(dm, empresa), layout);
    relatorio->Add(nome, std::move(quadro));
    ImprimirRelatorioPadrao(dm, *relatorio);
}

QString NotaDoAnexo(db::Connection& conexao, int anexo) {
    for (const db::Row& row : conexao.Query("SELECT NOTA FROM TCEMS_NOTA_EXPL WHERE XML = :xml", {{"xml", anexo}}))
        return row.Text("NOTA");
    return {};
}

struct BlocoRpps {
    int primeiro;
    int ultimo;
    const char* titulo;
};

// The pension plan first, then the financial plan, each block under its heading.
const BlocoRpps kBlocosRpps[] = {
    {0, 34, "RECEITAS PREVIDENCIÁRIAS - RPPS"},
    {35, 50, "DESPESAS PREVIDENCIÁRIAS - RPPS"},
    {51, 51, ""},
    {52, 52, "RECURSOS RPPS ARRECADADOS EM EXERCÍCIOS ANTERIORES"},
    {53, 53, "RESERVA ORÇAMENTÁRIA DO RPPS"},
    {54, 57, "APORTES DE RECURSOS PARA O PLANO PREVIDENCIÁRIO DO RPPS"},
    {58, 60, "BENS E DIREITOS DO RPPS"},
    {61, 93, "RECEITAS PREVIDENCIÁRIAS - RPPS"},
    {94, 109, "DESPESAS PREVIDENCIÁRIAS - RPPS"},
    {110, 110, ""},
    {111, 112, "APORTES DE RECURSOS PARA O PLANO FINANCEIRO DO RRPS"},
};

Table BlocosRpps(const Table& quadro) {
    Table blocos({{"BLOCO", FieldType::Integer},
                  {"TITULO"},
                  {"ESP"},
                  {"VANO1", FieldType::Money},
                  {"VANO2", FieldType::Money},
                  {"VANO3", FieldType::Money}});
    for (int numero = 1; const BlocoRpps& bloco : kBlocosRpps) {
        for (const Row& linha : Entre(quadro, bloco.primeiro, bloco.ultimo))
            blocos.AppendValues({numero, bloco.titulo, linha.Text("ESP"), linha.Money("VANO1"), linha.Money("VANO2"),
                                 linha.Money("VANO3")});
        ++numero;
    }
    return blocos;
}

} // namespace

void ImprimeMetasAnuais(TDM& dm, int empresa) {
    std::optional<Relatorio> relatorio = AbreRelatorio(MolduraDe(dm, empresa), "ldo_metas");
    relatorio->Add("Metas", Quadro(dm, "LDO_META"));
    relatorio->Set("Nota", NotaDoAnexo(dm.Conexao(), 2));
    ImprimirRelatorioPadrao(dm, *relatorio);
}

void ImprimeAvaliacaoDasMetas(TDM& dm, int empresa) {
    Table avaliacao = Quadro(dm, "LDO_AVALIACAO");
    GuardaCopia(dm, avaliacao, "OP_ANEXO_03.XML");
    ImprimeQuadro(dm, empresa, "ldo_avaliacao", "Avaliacao", std::move(avaliacao));
}

void ImprimeMetasComparadas(TDM& dm, int empresa) {
    ImprimeQuadro(dm, empresa, "ldo_comparada", "Comparadas", Quadro(dm, "LDO_COMPARADA"));
}

void ImprimePatrimonioLiquido(TDM& dm, int empresa) {
    const Table patrimonio = Quadro(dm, "LDO_PATRIMONIO");
    Table impressa = Entre(patrimonio, std::numeric_limits<int>::min(), 3);
    for (const Row& linha : Entre(patrimonio, 5, 7))
        impressa.AppendCopy(linha);
    ImprimeQuadro(dm, empresa, "ldo_patrimonio", "Patrimonio", std::move(impressa));
}

void ImprimeAlienacaoDeAtivos(TDM& dm, int empresa) {
    std::optional<Relatorio> relatorio = AbreRelatorio(MolduraDe(dm, empresa), "ldo_alienacao");
    const Table alienacao = Quadro(dm, "LDO_ALIENACAO");
    // Each year's balance carries that of the year before it, every step rounded to cents.
    const auto rounded = [&](int codigo) {
        Trienio total = TrienioDe(alienacao, codigo);
        for (Currency& ano : total)
            ano = ano.Rounded();
        return total;
    };
    const Trienio receitas = rounded(1);
    const Trienio aplicacoes = rounded(6);
    Trienio saldo;
    Currency anterior;
    for (size_t ano = saldo.size(); ano-- > 0;)
        saldo[ano] = anterior = (receitas[ano] - aplicacoes[ano] + anterior).Rounded();
    Table linhaDoSaldo({{"G", FieldType::Money}, {"H", FieldType::Money}, {"I", FieldType::Money}});
    linhaDoSaldo.AppendValues({saldo[0], saldo[1], saldo[2]});
    relatorio->Add("Alienacao", alienacao);
    relatorio->Add("Saldo", std::move(linhaDoSaldo));
    ImprimirRelatorioPadrao(dm, *relatorio);
}

void ImprimePrevidencia(TDM& dm, int empresa) {
    std::optional<Relatorio> relatorio = AbreRelatorio(MolduraDe(dm, empresa, SemAssinatura::NaoImprime), "ldo_rpps");
    if (!relatorio)
        return;
    relatorio->Add("Blocos", BlocosRpps(Quadro(dm, "LDO_RPPS")));
    ImprimirRelatorioPadrao(dm, *relatorio);
}

void ImprimeRenunciaDeReceita(TDM& dm, int empresa) {
    // The suite keeps one law's waivers only, so they are read without a year.
    ImprimeQuadro(dm, empresa, "ldo_renuncia", "Renuncias", CarregaRenuncias(dm.Conexao()));
}

void ImprimeMargemDeExpansao(TDM& dm, int empresa) {
    ImprimeQuadro(dm, empresa, "ldo_margem", "Margem", Quadro(dm, "LDO_MARGEM"));
}

void ImprimeRiscosFiscais(TDM& dm, int empresa) {
    ImprimeQuadro(dm, empresa, "ldo_riscos", "Riscos", Quadro(dm, "LDO_RISCOS"));
}

} // namespace op_fr
