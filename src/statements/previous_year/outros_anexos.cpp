#include "statements/previous_year/outros_anexos.h"

#include "core/util/text.h"

namespace statements {
namespace {

constexpr bool S = true;
constexpr bool N = false;

struct LinhaDoFluxo {
    const char* contabil;
    const char* descricao;
    bool totalizador;
};

// Page, sub-page, group and line; groups 98 and 99 are the extra-budget lines. The functions follow line 80.
const LinhaDoFluxo kAntesDasFuncoes[] = {
    {"1_1_1_0010", "INGRESSOS", S},
    {"1_1_1_0020", "RECEITAS DERIVADAS E ORIGINÁRIAS", S},
    {"1_1_1_0021", "Receita Tributária", N},
    {"1_1_1_0022", "Receita de Contribuições", N},
    {"1_1_1_0023", "Outras Receitas Derivadas", N},
    {"1_1_1_0031", "Receita Patrimonial", N},
    {"1_1_1_0032", "Receita Agropecuária", N},
    {"1_1_1_0033", "Receita Industrial", N},
    {"1_1_1_0034", "Receita de Serviços", N},
    {"1_1_1_0035", "Outras Receitas Originárias", N},
    {"1_1_1_0036", "Remuneração das Disponibilidades", N},
    {"1_1_1_0050", "TRANSFERÊNCIAS INTERGOVERNAMENTAIS", S},
    {"1_1_1_0051", "da União", N},
    {"1_1_1_0052", "de Estados e Distrito Federal", N},
    {"1_1_1_0053", "de Municípios", N},
    {"1_1_1_0060", "Intragovernamentais (Repasses Financeiros Recebidos)", N},
    {"1_1_1_0061", "Outras Transferências", N},
    {"1_1_1_0062", "OUTROS INGRESSOS OPERACIONAIS", S},
    {"1_1_98_0063", "Ingressos Extra-orçamentários", N},
    {"1_1_3_0064", "Transferencias Financeiras Recebidas", N},
    {"1_2_3_0070", "DESEMBOLSOS (Incluidos pagto de RP)", S},
    {"1_2_3_0080", "PESSOAL E DEMAIS DESPESAS", S},
};
const LinhaDoFluxo kDepoisDasFuncoes[] = {
    {"1_2_3_0170", "JUROS E ENCARGOS DA DÍVIDA", S},
    {"1_2_3_0171", "Juros e Correção Monetária da Dívida Interna", N},
    {"1_2_3_0172", "Juros e Correção Monetária da Dívida Externa", N},
    {"1_2_3_0173", "Outros Encargos da Dívida", N},
    {"1_2_5_0180", "TRANSFERÊNCIAS", S},
    {"1_2_5_0181", "Intergovernamentais", S},
    {"1_2_5_0182", "a União", N},
    {"1_2_5_0183", "a Estados e Distrito Federal", N},
    {"1_2_5_0184", "a Municípios", N},
    {"1_2_5_0185", "FUNDEB (Retenções)", N},
    {"1_2_5_0186", "a Consórcios", N},
    {"1_2_5_0188", "Outras Deduções de Receita(Renuncia,Rest,Desc)", N},
    {"1_2_5_0190", "Intragovernamentais (Repasses Financeiros Concedidos)", N},
    {"1_2_5_0195", "OUTROS DESEMBOLSOS OPERACIONAIS", S},
    {"1_2_99_0196", "Desembolsos Extra-Orçamentários", N},
    {"1_2_5_0197", "Transferencias Financeiras Concedidas", N},
    {"2_4_3_0300", "INGRESSOS", S},
    {"2_4_3_0310", "ALIENAÇÃO DE BENS", N},
    {"2_4_3_0320", "AMORTIZAÇÃO DE EMPRÉSTIMOS E FINANCIAMENTOS CONCEDIDOS", N},
    {"2_4_3_0350", "DESEMBOLSOS", S},
    {"2_4_3_0360", "AQUISIÇÃO DE ATIVO NÃO CIRCULANTE", N},
    {"2_4_3_0370", "CONCESSÃO DE EMPRÉSTIMOS E FINANCIAMENTOS", N},
    {"2_4_3_0380", "OUTROS DESEMBOLSOS DE INVESTIMENTOS", N},
    {"3_6_4_0410", "INGRESSOS", S},
    {"3_6_4_0420", "OPERAÇÕES DE CRÉDITO", N},
    {"3_6_4_0425", "INTEGRALIZAÇÃO DO CAPITAL SOCIAL DE EMPRESAS DEPENDENTES", N},
    {"3_6_4_0430", "TRANSFERENCIAS DE CAPITAL RECEBIDOS", N},
    {"3_6_4_0440", "DESEMBOLSOS", S},
    {"3_6_3_0450", "AMORTIZAÇÃO/REFINANCIAMENTO DA DÍVIDA", N},
    {"3_6_3_0451", "OUTROS DESEMBOLSOS DE FINANCIAMENTOS", N},
    {"4_7_5_0000", "APURAÇÃO DO FLUXO DE CAIXA DO PERÍODO", S},
    {"4_7_5_0510", "CAIXA E EQUIVALENTE DE CAIXA INICIAL", N},
    {"4_8_5_0520", "(+)GERAÇÃO LÍQUIDA DE CAIXA E EQUIVALENTE DE CAIXA", S},
    {"4_9_98_0550", "(+)INGRESSOS Extra-orçamentários", N},
    {"4_9_98_0560", "(-)DESEMBOLSOS Extra-orçamentários", N},
};

// The changes in net assets that arise from the execution of the budget.
const LinhaDoFluxo kQualitativas[] = {
    {"999999999.01", "INCORPORAÇÃO DE ATIVO", S},
    {"999999999.01_4.4", "INVESTIMENTOS", N},
    {"999999999.01_4.5", "INVERSÕES FINANCEIRAS", N},
    {"999999999.02", "DESINCORPORAÇÃO DE PASSIVO", S},
    {"999999999.02_4.6", "AMORTIZAÇÃO DA DÍVIDA", N},
    {"999999999.03", "INCORPORAÇÃO DE PASSIVO", S},
    {"999999999.03_2.1", "OPERAÇÕES DE CRÉDITO", N},
    {"999999999.04", "DESINCORPORAÇÃO DE ATIVO", S},
    {"999999999.04_2.2/2.3", "ALIENAÇÃO DE BENS/AMORTIZAÇÃO DE EMPRESTIMOS(RECEITAS)", N},
};

void Garante(LinhasGuardadas& linhas, const std::vector<int>& empresas, const LinhaDoFluxo& linha) {
    for (const int empresa : empresas)
        linhas.Garante(empresa, {linha.contabil, linha.descricao, linha.totalizador});
}

} // namespace

void DefinirAnexo13B(const Ambiente& atual, const AgrupamentoFonte& agrupamento, const std::vector<int>& empresas,
                     LinhasGuardadas& linhas) {
    std::set<std::tuple<int, Nivel, Nivel>> fontes;
    for (const db::Row& row : atual.livros.Query(R"(
             SELECT DISTINCT EMPRESA, FONGRUPO, FONCODIGO, VINGRUPO, FONRO
             FROM RECDIS
             WHERE FICHA > 0 AND EXTRA = 'N')")) {
        const auto [fonte, subdivisao] = agrupamento.NiveisDe(LeCodigosDaFonte(row));
        fontes.emplace(row.Int("EMPRESA"), fonte, subdivisao);
    }
    for (const int empresa : empresas) {
        for (const char* lado : {"A_", "B_"}) {
            for (const auto& [deQuem, fonte, subdivisao] : fontes) {
                if (deQuem == empresa) {
                    linhas.Garante(empresa,
                                   {lado + fonte.codigo + '_' + subdivisao.codigo, SeVazio(subdivisao.nome, fonte.nome),
                                    false, fonte.codigo, fonte.nome, subdivisao.codigo, subdivisao.nome});
                }
            }
        }
        // On the deductions' side the fixed rows have the source in the second level.
        for (LinhaGuardada linha : std::initializer_list<LinhaGuardada>{
                 {"A_", "RECEITA ORÇAMENTÁRIA", S},
                 {"B_", "DEDUÇÕES DA RECEITA ORÇAMENTÁRIA", S},
                 {"A_00_", "ORDINÁRIO", N, "00", "ORDINÁRIO"},
                 {"A_01_", "VINCULADO", S, "01", "VINCULADO"},
                 {"B_00_", "ORDINÁRIO", N, "1", "ORDINÁRIO", "00"},
                 {"B_01_", "VINCULADO", S, "1", "VINCULADO", "01"},
             })
            linhas.Garante(empresa, std::move(linha));
    }
}

void DefinirAnexo15(db::Connection& atual, const std::vector<int>& empresas, LinhasGuardadas& linhas) {
    const auto contas = atual.Load(R"(
        SELECT DISTINCT CAST(SUBSTRING(BALCO FROM 1 FOR 9) AS VARCHAR(15)) AS CODIGO, TITCO
        FROM CONPLA_TCE
        WHERE (BALCO LIKE '4%' OR BALCO LIKE '3%') AND SUBSTRING(BALCO FROM 4 FOR 6) = '000000'
        ORDER BY 1)",
                                   {}, [](const db::Row& row) {
                                       const QString codigo = row.Text("CODIGO");
                                       return LinhaGuardada{codigo, row.Text("TITCO"), codigo.mid(2, 7) == u"0000000"};
                                   });
    for (const int empresa : empresas) {
        for (const LinhaGuardada& conta : contas)
            linhas.Garante(empresa, conta);
    }
    if (!contas.empty()) {
        for (const LinhaDoFluxo& linha : kQualitativas)
            Garante(linhas, empresas, linha);
    }
}

void DefinirAnexo18(db::Connection& atual, const std::vector<int>& empresas, LinhasGuardadas& linhas) {
    for (const LinhaDoFluxo& linha : kAntesDasFuncoes)
        Garante(linhas, empresas, linha);
    for (const db::Row& row : atual.Query("SELECT FUNCAO, UPPER(NOME) AS NOME FROM TABFUNCAO ORDER BY FUNCAO", {})) {
        for (const int empresa : empresas)
            linhas.Garante(empresa, {"1_2_3_0081_" + row.Text("FUNCAO"), row.Text("NOME"), false});
    }
    for (const LinhaDoFluxo& linha : kDepoisDasFuncoes)
        Garante(linhas, empresas, linha);
}

void AtualizaAnexo13(const Table& lado, bool ingressos, int empresa, LinhasGuardadas& linhas) {
    const QString inicio = ingressos ? "A_" : "P_";
    for (const Row& linha : lado) {
        const QString n1 = linha.Text("N1");
        QString chave = n1 == u"5" ? inicio + "5_" + linha.Text("N3") + '_'
                                   : inicio + n1 + '_' + linha.Text("N2") + '_' + linha.Text("N3");
        // The council's line is stored under its whole title on both sides.
        if (chave == inicio + "2_001_REPASSE DUODÉ")
            chave = inicio + "2_001_REPASSE DUODÉCIMO";
        // A line without a name of its own takes that of the level above.
        const Currency valor = linha.Money("EXERCICIO");
        if (!linhas.Existe(empresa, chave) && EmBranco(linha.Text("NOME3")) && valor.IsZero())
            continue;
        linhas.Soma(empresa,
                    {chave, SeVazio(linha.Text("NOME3"), linha.Text("NOME2")), false, n1, linha.Text("NOME1"),
                     linha.Text("N2"), linha.Text("NOME2"), linha.Text("N3"), linha.Text("NOME3")},
                    valor);
    }
}

// A source that the open year does not use has no name of its sub-group in MS; its row takes the source's name.
void AtualizaAnexo13B(const Table& fontes, int empresa, LinhasGuardadas& linhas) {
    for (const Row& fonte : fontes) {
        const QString niveis = SoNumerosComZeros(fonte.Text("N1"), 2) + '_' + fonte.Text("N2").trimmed();
        const auto copia = [&](const QString& chave, Currency valor) {
            if (!linhas.Existe(empresa, chave) && valor.IsZero() && EmBranco(fonte.Text("NOME2")))
                return;
            linhas.Soma(empresa,
                        {chave, SeVazio(fonte.Text("NOME2"), fonte.Text("NOME1")), false, fonte.Text("N1"),
                         fonte.Text("NOME1"), fonte.Text("N2"), fonte.Text("NOME2")},
                        valor);
        };
        if (fonte.Money("DEDUCAO").IsPositive())
            copia("B_" + niveis, fonte.Money("DEDUCAO"));
        copia("A_" + niveis, fonte.Money("VAREC"));
    }
}

void AtualizaAnexo15(const Table& quadro, QuadroDoAnexo15 qual, int empresa, LinhasGuardadas& linhas) {
    for (const Row& linha : quadro) {
        const Currency valor = linha.Money("EXERCICIO");
        if (qual == QuadroDoAnexo15::VPQ) {
            const QString grupo = "999999999." + linha.Text("N1");
            const QString nome = linha.Text("NOME1");
            if (!EmBranco(nome))
                linhas.Garante(empresa, {grupo, nome, false});
            QString chave = grupo + '_' + linha.Text("N2");
            // The statement shows the revenue's origins without their dots, but reads its stored rows with them.
            if (chave == u"999999999.03_21")
                chave = "999999999.03_2.1";
            else if (chave == u"999999999.04_22/23")
                chave = "999999999.04_2.2/2.3";
            if (linhas.Existe(empresa, chave) || !EmBranco(nome))
                linhas.Soma(empresa, {chave, nome, false}, valor);
            continue;
        }
        if (!EmBranco(linha.Text("N2")) && !EmBranco(linha.Text("NOME2")))
            linhas.Garante(empresa, {linha.Text("N2"), linha.Text("NOME2"), false});
        const QString chave = linha.Text("N3");
        if (linhas.Existe(empresa, chave) || (!EmBranco(chave) && !EmBranco(linha.Text("NOME3"))))
            linhas.Soma(empresa, {chave, linha.Text("NOME3"), false}, valor);
    }
}

void AtualizaAnexo18(const Table& quadro, int empresa, LinhasGuardadas& linhas) {
    for (const Row& linha : quadro) {
        const QString pagina =
            QString("%1_%2_%3_").arg(linha.Int("PAG")).arg(linha.Int("SUBPAG")).arg(linha.Int("GRUPO"));
        const QString codigo = linha.Text("CODIGO");
        // Every line 80 adds into its heading, whatever its code.
        const QString chave = linha.Int("ORDEM") == 80 ? QString("1_2_3_0080")
                              : codigo != u"0" && !codigo.isEmpty()
                                  ? pagina + "0081_" + SoNumerosComZeros(codigo, 2)
                                  : pagina + QString::number(linha.Int("ORDEM")).rightJustified(4, u'0');
        if (!linhas.Existe(empresa, chave) && EmBranco(linha.Text("NOME")))
            continue;
        linhas.Soma(empresa, {chave, linha.Text("NOME"), false}, linha.Money("EXERCICIO"));
    }
}

} // namespace statements
