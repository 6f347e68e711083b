// On the whole demo, each annex prints its own form, and the printed annexes agree with plain sums of the books and
// with the delivered XML.
#include "op_fr/impressos/impressos.h"
#include "platform/values/number_text.h"
#include "tests/op_fr/entrega_lida.h"

#include <limits>
#include <ranges>

namespace test {
namespace {

using testing::Each;

class ConcordanciaDosImpressos : public SmallBooksTest {
protected:
    Currency Despesa() { return Scalar("SELECT SUM(DOTAC) FROM DESORC").Money(); }

    const report::Document& Imprime(int anexo, int empresa = 0) {
        EXPECT_TRUE(op_fr::ImprimeAnexoOP(Dm(), anexo, empresa)) << anexo;
        return printed.Last();
    }
};

// The amounts of every body line that starts with `inicio`, one vector to a line.
std::vector<std::vector<Currency>> Linhas(const report::Document& documento, const QString& inicio) {
    std::vector<std::vector<Currency>> linhas;
    for (const QString& linha : BodyLines(documento)) {
        if (!linha.startsWith(inicio + "|"))
            continue;
        std::vector<Currency> valores;
        for (const QString& texto : linha.split(u'|').mid(1)) {
            if (const auto valor = ParseMoney(texto))
                valores.push_back(*valor);
        }
        linhas.push_back(valores);
    }
    return linhas;
}

Currency UnicoApos(const report::Document& documento, const QString& rotulo) {
    const std::vector<Currency> valores = AmountsAfter(documento, rotulo);
    EXPECT_EQ(valores.size(), 1u) << rotulo.toStdString();
    return valores.empty() ? Currency() : valores.front();
}

Currency Ultimo(const report::Document& documento, const QString& inicio) {
    const auto linhas = Linhas(documento, inicio);
    EXPECT_FALSE(linhas.empty()) << inicio.toStdString();
    return linhas.empty() || linhas.back().empty() ? Currency() : linhas.back().back();
}

using AnexosImpressos = ConcordanciaDosImpressos;

// Each number prints its own form, with lines under the heading.
TEST_F(AnexosImpressos, CadaNumeroImprimeOSeuQuadro) {
    messages.WillAnswer("Portal da Transparência", false);
    messages.WillAnswer("Portal da Transparência", false);
    const std::pair<int, const char*> quadros[] = {
        {1, "Tabela XII - Programas, Metas e Ações - (PPA Inicial)"},
        {2, "METAS ANUAIS"},
        {3, "AVALIAÇÃO DO CUMPRIMENTO DAS METAS FISCAIS DO EXERCÍCIO ANTERIOR"},
        {4, "METAS FISCAIS ATUAIS COMPARADAS COM AS FIXADAS NOS TRÊS EXERCÍCIOS ANTERIORES"},
        {5, "EVOLUÇÃO DO PATRIMÔNIO LÍQUIDO"},
        {6, "ORIGEM E APLICAÇÃO DOS RECURSOS OBTIDOS COM A ALIENAÇÃO DE ATIVOS"},
        {7, "RECEITAS E DESPESAS PREVIDENCIÁRIAS DO REGIME PRÓPRIO DE PREVIDÊNCIA DOS SERVIDORES"},
        {9, "ESTIMATIVA E COMPENSAÇÃO DA RENÚNCIA DE RECEITA"},
        {10, "MARGEM DE EXPANSÃO DAS DESPESAS OBRIGATÓRIAS DE CARÁTER CONTINUADO"},
        {11, "DEMONSTRATIVO DE RISCOS FISCAIS E PROVIDÊNCIAS"},
        {12, "DEMONSTRATIVO GERAL DA RECEITA POR FONTES E DAS DESPESAS POR FUNÇÕES DO GOVERNO"},
        {13, "DEMONSTRATIVO DA RECEITA E DESPESA SEGUNDO AS CATEGORIAS ECONOMICAS"},
        {15, "LEGISLAÇÃO DA RECEITA"},
        {16, "DEMONSTRATIVO DAS DESPESAS POR ORGÃO E FUNÇÕES DE GOVERNO"},
        {18, "DEMONSTRATIVO DE FUNCÕES, SUBFUNÇÕES E PROGRAMAS"},
        {19, "CONFORME O VÍNCULO COM OS RECURSOS"},
        {20, "DEMONSTRATIVO DAS DESPESAS POR ORGÃO E FUNÇÕES DE GOVERNO"},
        {21, "Quadro Demonstrativo do Programa Anual de Trabalho do Governo em termos de Realização de Obras"},
        {23, "EVOLUÇÃO DA RECEITA E DESPESA"},
        {35, "NATUREZA DA DESPESA - CONSOLIDAÇÃO GERAL"},
    };
    for (const auto& [anexo, titulo] : quadros) {
        const report::Document& documento = Imprime(anexo);
        EXPECT_TRUE(Prints(documento, titulo)) << anexo;
        EXPECT_GT(BodyLines(documento).size(), 3) << anexo;
    }
}

// A programme that fits on a page is not split across two.
TEST_F(AnexosImpressos, CadaProgramaDoPlanoFicaNumaPagina) {
    const report::Document& plano = Imprime(1);
    ASSERT_GT(plano.pages.size(), 1u);
    struct Programa {
        size_t primeira;
        size_t ultima;
        int acoes;
    };
    std::vector<Programa> programas;
    for (size_t pagina = 0; pagina < plano.pages.size(); ++pagina) {
        for (const QString& linha : PageLines(plano.pages[pagina])) {
            if (linha.startsWith("Programa:|"))
                programas.push_back({pagina, pagina, 0});
            else if (!programas.empty() && linha.startsWith("Entidade|"))
                ++programas.back().acoes;
            else if (!programas.empty() && linha.startsWith("Total Geral Financeiro|"))
                programas.back().ultima = pagina;
        }
    }
    ASSERT_GT(std::ranges::count_if(programas, [](const Programa& p) { return p.acoes >= 3; }), 0);
    for (const Programa& programa : programas) {
        if (programa.acoes <= 3) {
            EXPECT_EQ(programa.primeira, programa.ultima) << "page " << programa.primeira + 1;
        }
    }
}

// The lines at the right of the entity's block in a page's header, top to bottom, the law's line as "Lei".
QStringList CantoDoCabecalho(const report::Page& pagina) {
    const auto doExercicio = [](const report::Box& caixa) { return caixa.text.startsWith("Exercício:"); };
    for (const report::Strip& faixa : pagina.strips) {
        if (faixa.role != report::Strip::Role::PageHeader || std::ranges::none_of(faixa.boxes, doExercicio))
            continue;
        std::map<int, QString> linhas;
        for (const report::Box& caixa : faixa.boxes) {
            if (caixa.alignment == report::Alignment::Right && !caixa.text.isEmpty())
                linhas[caixa.row] = caixa.text.startsWith("Lei: ") ? "Lei" : caixa.text;
        }
        QStringList textos;
        for (const auto& [linha, texto] : linhas)
            textos << texto;
        return textos;
    }
    return {};
}

// The page counter stands in the header, under the annex at the right and over the law, on every page; the footer
// has none.
TEST_F(AnexosImpressos, ContadorDePaginasNoCantoDoCabecalho) {
    messages.WillAnswer("Portal da Transparência", false);
    const struct {
        int anexo;
        int empresa;
        size_t doFim; // 14 prints its revenue before its expense
        QStringList antes;
        QStringList depois;
    } casos[] = {
        {1, 0, 0, {}, {"Lei", "Exercício: 2020"}},
        {13, 0, 0, {"Anexo 01"}, {"Lei", "Exercício: 2020"}},
        {14, 1, 1, {"Anexo 02"}, {"Lei", "Exercício: 2020"}},
        {15, 0, 0, {"Quadro 11"}, {"Lei", "Exercício: 2020"}},
        {17, 1, 0, {"Anexo 07"}, {"Lei", "Exercício: 2020"}},
        {18, 0, 0, {"Anexo 07"}, {"Lei", "Exercício: 2020"}},
        {19, 0, 0, {"Anexo 08"}, {"Lei", "Exercício: 2020"}},
        {21, 0, 0, {"XML Nr 21"}, {"Exercício: 2020"}},
        {23, 0, 0, {}, {"Lei", "Exercício: 2020"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.anexo);
        Imprime(caso.anexo, caso.empresa);
        const report::Document& impresso = printed.documents.at(printed.documents.size() - 1 - caso.doFim);
        const size_t paginas = impresso.pages.size();
        ASSERT_GT(paginas, 1u);
        for (size_t pagina = 0; pagina < paginas; ++pagina) {
            const QString contador = QString("Página %1 de %2").arg(pagina + 1).arg(paginas);
            EXPECT_EQ(CantoDoCabecalho(impresso.pages[pagina]), caso.antes + QStringList{contador} + caso.depois);
            EXPECT_FALSE(
                PageLines(impresso.pages[pagina], report::Strip::Role::PageFooter).join('\n').contains("Página"));
        }
    }
}

// A block of a side, down to its blank line, goes on one page: the revenue's summary with its total.
TEST_F(AnexosImpressos, ResumoDaReceitaFicaComSeuTotal) {
    messages.WillAnswer("Portal da Transparência", false);
    const report::Document& categorias = Imprime(13);
    ASSERT_GT(categorias.pages.size(), 1u);
    // The revenue's titles stand at the left margin, each line with its page.
    std::vector<std::pair<QString, size_t>> titulos;
    float margem = std::numeric_limits<float>::max();
    for (size_t pagina = 0; pagina < categorias.pages.size(); ++pagina) {
        for (const report::Strip& faixa : categorias.pages[pagina].strips) {
            for (const report::Box& caixa : faixa.boxes) {
                if (faixa.role != report::Strip::Role::Body || caixa.text.isEmpty() || caixa.left > margem + 0.5F)
                    continue;
                if (caixa.left < margem - 0.5F) {
                    titulos.clear();
                    margem = caixa.left;
                }
                titulos.emplace_back(caixa.text, pagina);
            }
        }
    }
    const auto resumo = std::ranges::find(titulos, "R E S U M O", &std::pair<QString, size_t>::first);
    const auto total = std::ranges::find(titulos | std::views::reverse, "TOTAL", &std::pair<QString, size_t>::first);
    ASSERT_NE(resumo, titulos.end());
    ASSERT_NE(total, titulos.rend());
    EXPECT_EQ(total->second, resumo->second);
    for (auto linha = resumo; linha != total.base(); ++linha)
        EXPECT_EQ(linha->second, resumo->second) << linha->first.toStdString();
}

// An entity's revenue and its programme of work add up what its budget foresees and appropriates.
TEST_F(AnexosImpressos, DasUnidadesSomamOOrcamentoDaEntidade) {
    const auto doOrcamento = [&](const char* sql) { return Scalar(sql, {{"empresa", 1}}).Money(); };
    const Currency receita = doOrcamento("SELECT SUM(TOTOR) FROM RECORC WHERE EMPRESA = :empresa");
    const Currency despesa = doOrcamento("SELECT SUM(DOTAC) FROM DESORC WHERE EMPRESA = :empresa");
    ASSERT_TRUE(receita.IsPositive());
    ASSERT_TRUE(despesa.IsPositive());

    const report::Document& acoes = Imprime(17, 1);
    EXPECT_TRUE(Prints(acoes, "Entidade: 1 - Prefeitura Municipal de Serra do Ipê"));
    EXPECT_EQ(AmountsWith(acoes, "TOTAL").back(), despesa);

    Imprime(14, 1);
    const report::Document& daReceita = printed.documents.at(printed.documents.size() - 2);
    EXPECT_EQ(AmountsWith(daReceita, "Total Geral das Receitas").back(), receita);
    EXPECT_TRUE(Prints(printed.Last(), "Entidade: 1 - Prefeitura Municipal de Serra do Ipê"));
    EXPECT_EQ(AmountsWith(printed.Last(), "T O T A L").back(), despesa);
}

// The bimester's column and the accumulated one are the plain sums of the budget's receipts.
TEST_F(AnexosImpressos, FiscalizacaoDaReceitaSomaOQueFoiArrecadado) {
    const auto arrecadado = [&](QDate de, QDate ate) {
        return Scalar(R"(
            SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS F ON F.FICHA = R.FICHA
            WHERE F.EXTRA = 'N' AND F.CODRE NOT LIKE '9990%' AND R.DTLAN BETWEEN :de AND :ate)",
                      {{"de", de}, {"ate", ate}})
            .Money();
    };
    op_fr::ImprimeAnexoFR(Dm(), 2);
    EXPECT_TRUE(Prints(printed.Last(), "2. Bimestre"));
    const std::vector<Currency> total = AmountsWith(printed.Last(), "TOTAL|");
    ASSERT_GE(total.size(), 5u);
    EXPECT_TRUE(total[2].IsPositive());
    EXPECT_EQ(total[2], arrecadado(Day(1, 3), Day(30, 4)));
    EXPECT_EQ(total[4], arrecadado(Day(1, 1), Day(30, 4)));
}

TEST_F(ConcordanciaDosImpressos, DespesaTotal) {
    ASSERT_TRUE(Despesa().IsPositive());
    std::vector<Currency> totais;
    for (int anexo : {16, 20}) {
        const report::Document& documento = Imprime(anexo);
        totais.push_back(Ultimo(documento, "TOTAL GERAL"));
        const auto resumos = Linhas(documento, "TOTAL");
        ASSERT_EQ(resumos.size(), 2u) << anexo;
        totais.push_back(resumos[0].back());
        totais.push_back(resumos[1].back());
    }
    totais.push_back(Ultimo(Imprime(18), "TOTAL"));
    totais.push_back(Ultimo(Imprime(35), "T O T A L"));
    EXPECT_THAT(totais, Each(Despesa()));
}

TEST_F(ConcordanciaDosImpressos, ComOArquivoAnual) {
    const ArquivoLido anual = GeraOpAnual(*this);
    messages.WillAnswer("Portal da Transparência", false);
    messages.WillAnswer("Portal da Transparência", false);

    // Revenue by source and expense by function.
    const auto doze = Linhas(Imprime(12), "TOTAL");
    ASSERT_EQ(doze.size(), 1u);
    ASSERT_EQ(doze[0].size(), 2u);
    const GrupoLido& funcoes = anual.Anexo(12).Grupo(2);
    EXPECT_EQ(doze[0][0], anual.Anexo(12).Grupo(1).Linha("28").Valor(1));
    EXPECT_EQ(doze[0][1], funcoes.Linha("59").Valor(1));

    // Both summaries of revenue and expense by category end on one total; the reserves are those of function 99.
    const report::Document& treze = Imprime(13);
    const Currency final = std::max(UnicoApos(treze, "TOTAL DE RECEITAS"), UnicoApos(treze, "TOTAL DE DESPESA"));
    EXPECT_EQ(AmountsAfter(treze, "TOTAL").back(), final);
    EXPECT_GE(std::ranges::count(AmountsAfter(treze, "TOTAL"), final), 2);
    const Currency reservas = UnicoApos(treze, "RESERVA DO RPPS") + UnicoApos(treze, "RESERVA DE CONTINGENCIA");
    EXPECT_TRUE(reservas.IsPositive());
    EXPECT_EQ(reservas, funcoes.Linha("57").Valor(1) + funcoes.Linha("58").Valor(1));

    // The plan's four years.
    std::array<Currency, 4> plano;
    for (const AnexoLido& anexo : anual.anexos) {
        if (anexo.campos["descricao"] == "Anexo 1 - PPA")
            for (int ano = 0; ano < 4; ++ano)
                plano[static_cast<size_t>(ano)] += anexo.Grupo(1).Soma(4 + ano);
    }
    const auto porAno = Linhas(Imprime(1), "Total Geral por Ano:");
    ASSERT_EQ(porAno.size(), 1u);
    EXPECT_THAT(porAno[0], testing::ElementsAreArray(plano));

    // The balance of asset sales, and the works and services.
    EXPECT_EQ(Linhas(Imprime(6), "SALDO FINANCEIRO(III)").at(0),
              (std::vector{anual.Anexo(6).Grupo(3).Linha("14").Valor(1), anual.Anexo(6).Grupo(3).Linha("14").Valor(2),
                           anual.Anexo(6).Grupo(3).Linha("14").Valor(3)}));
    const auto obras = Linhas(Imprime(21), "TOTAL");
    ASSERT_EQ(obras.size(), 1u);
    for (int coluna = 1; coluna <= 6; ++coluna)
        EXPECT_EQ(obras[0].at(static_cast<size_t>(coluna - 1)), anual.Anexo(21).Grupo(1).Soma(coluna)) << coluna;
}

TEST_F(ConcordanciaDosImpressos, ComOsArquivosDasUnidades) {
    GeraOP(*this);
    for (const QString& linha : Lines("SELECT EMPRESA, CODLO_TCE FROM TABEMPRESA ORDER BY EMPRESA")) {
        const int empresa = linha.section('|', 0, 0).toInt();
        const ArquivoLido unidade(Output(linha.section('|', 1) + ".XML"));

        Imprime(14, empresa);
        const report::Document& receita = printed.documents.at(printed.documents.size() - 2);
        const Currency geral = Ultimo(receita, "Total Geral das Receitas");
        EXPECT_EQ(geral, Ultimo(receita, "Total das Receitas (exceto Intra-Orçamentárias)") +
                             Ultimo(receita, "Total das Receitas (Intra-Orçamentárias)"))
            << empresa;
        EXPECT_EQ(geral, unidade.Anexo(14).Grupo(1).Linha("TOTAL").Valor(4)) << empresa;

        const auto acoes = Linhas(Imprime(17, empresa), "TOTAL");
        ASSERT_EQ(acoes.size(), 1u);
        // The print's columns are special operations, projects, activities and the total.
        const GrupoLido& xml = unidade.Anexo(17).Grupo(1);
        EXPECT_EQ(acoes[0], (std::vector{xml.Soma(3), xml.Soma(1), xml.Soma(2), xml.Soma(4)})) << empresa;
    }
}

TEST_F(ConcordanciaDosImpressos, FiscalizacaoComOArquivoDoBimestre) {
    for (int bimestre : {2, 6}) {
        const GrupoLido arquivo = GeraFR(*this, bimestre);
        op_fr::ImprimeAnexoFR(Dm(), bimestre);
        const auto total = Linhas(printed.Last(), "TOTAL");
        ASSERT_EQ(total.size(), 1u);
        EXPECT_EQ(total[0].at(2), arquivo.Linha("3490").Valor(3)) << bimestre;
        EXPECT_EQ(total[0].at(4), arquivo.Linha("3490").Valor(5)) << bimestre;
    }
}

TEST_F(ConcordanciaDosImpressos, AnexosDaLeiDeUmaParteDosLivros) {
    const auto daEntidade = [](int empresa) {
        return op_fr::Recorte{.entidade = QString("Entidade %1").arg(empresa),
                              .subtitulo = "Isolado",
                              .dotacoes = db::Condition("D.EMPRESA = :empresa", {{"empresa", empresa}})};
    };
    const auto despesa = [&](int empresa) {
        return Scalar("SELECT SUM(DOTAC) FROM DESORC WHERE EMPRESA = :e", {{"e", empresa}}).Money();
    };
    ASSERT_TRUE(despesa(2).IsPositive());

    op_fr::ImprimeDespesaPorOrgaoEFuncao(Dm(), daEntidade(2));
    EXPECT_EQ(Ultimo(printed.Last(), "TOTAL GERAL"), despesa(2));
    EXPECT_TRUE(Prints(printed.Last(), "Entidade 2"));
    const bool legislativo = Scalar("SELECT COUNT(*) FROM TABPODER WHERE UPPER(NOME) LIKE '%LEGIS%'").Int() > 0;
    EXPECT_TRUE(Prints(printed.Last(), legislativo ? "ORGÃO|" : "UNIDADE|"));

    // Annex 7 is offered to the portal whoever it covers.
    messages.WillAnswer("Portal da Transparência", false);
    op_fr::ImprimeProgramaDeTrabalho(Dm(), daEntidade(1), true);
    EXPECT_EQ(Ultimo(printed.Last(), "TOTAL:"), despesa(1));

    // Revenue by source and by category for one entity; the stored tables alone print nothing.
    const auto receita = [&](int empresa) {
        return Scalar("SELECT SUM(TOTOR) FROM RECORC WHERE EMPRESA = :e", {{"e", empresa}}).Money();
    };
    op_fr::Recorte previdencia = daEntidade(3);
    previdencia.previsoes = db::Condition("EMPRESA = :empresa", {{"empresa", 3}});
    op_fr::ImprimeReceitaPorFontes(Dm(), previdencia);
    EXPECT_EQ(Linhas(printed.Last(), "TOTAL").at(0), (std::vector{receita(3), despesa(3)}));
    op_fr::ImprimeReceitaEDespesaPorCategoria(Dm(), previdencia, true);
    EXPECT_TRUE(Prints(printed.Last(), "Quadro 13"));
    // Under it the pension fund receives what it spends beyond its own revenue.
    EXPECT_EQ(AmountsAfter(printed.Last(), "TOTAL DE RECEITAS").front(), receita(3));
    Execute("DELETE FROM XMLFORFILES WHERE NOMEARQUIVO STARTING WITH 'OP_ANEXO_13_'");
    const size_t impressos = printed.documents.size();
    op_fr::GuardaReceitaEDespesaPorCategoria(Dm(), previdencia);
    EXPECT_EQ(printed.documents.size(), impressos);
    EXPECT_THAT(Lines("SELECT NOMEARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO STARTING WITH 'OP_ANEXO_13_' "
                      "ORDER BY 1"),
                testing::IsSupersetOf({"OP_ANEXO_13_D1.XML", "OP_ANEXO_13_R3.XML"}));

    // The pension fund is marked I, which this annex takes as indirect administration.
    op_fr::ImprimeDespesaPorVinculo(Dm(), daEntidade(3));
    const auto total = Linhas(printed.Last(), "TOTAL");
    ASSERT_EQ(total.size(), 1u);
    EXPECT_EQ(total[0], (std::vector{0_brl, 0_brl, despesa(3), despesa(3)}));
}

TEST_F(ConcordanciaDosImpressos, LegislacaoDaReceitaComoSeuProprioRelatorio) {
    const Assinaturas assinaturas = LeAssinaturas(Dm(), 0).value();
    messages.WillAnswer("Portal da Transparência", false);
    op_fr::ImprimeLegislacaoDaReceita(Dm(), op_fr::Legislacao::TabelaExplicativa, assinaturas);
    EXPECT_TRUE(Prints(printed.Last(), "TABELA EXPLICATIVA - LEGISLAÇÃO DA RECEITA"));
    EXPECT_FALSE(Prints(printed.Last(), "Quadro 11"));
    EXPECT_TRUE(Prints(printed.Last(), assinaturas[0].nome));

    Execute("UPDATE PARAMORC SET EXIBIRFONRO = 'S'");
    op_fr::ImprimeLegislacaoDaReceita(Dm(), op_fr::Legislacao::ComoOsParametros, assinaturas);
    EXPECT_TRUE(Prints(printed.Last(), "Detalhe da Fonte"));
    EXPECT_FALSE(Prints(printed.Last(), "Recursos próprios do exemplo"));
    Insert("FONRO (FONRO, DESCRICAO)", {{15000000, "Recursos próprios do exemplo"}});
    Execute("UPDATE RECORC SET FONRO = 15000000 WHERE FICHA = (SELECT MIN(FICHA) FROM RECORC)");
    op_fr::ImprimeLegislacaoDaReceita(Dm(), op_fr::Legislacao::ComoOsParametros, assinaturas);
    EXPECT_TRUE(Prints(printed.Last(), "Recursos próprios do exemplo"));
}

TEST_F(ConcordanciaDosImpressos, AnexoDoisDaLei) {
    const op_fr::Recorte municipio{.entidade = "CONSOLIDADO"};
    op_fr::ImprimeNaturezaDaDespesa(Dm(), municipio, op_fr::NaturezaDaDespesa::Consolidada);
    EXPECT_EQ(Ultimo(printed.Last(), "T O T A L"), Despesa());

    op_fr::ImprimeNaturezaDaDespesa(Dm(), municipio, op_fr::NaturezaDaDespesa::PorUnidade);
    EXPECT_EQ(Ultimo(printed.Last(), "T O T A L"), Despesa());
    const auto porUnidade = Linhas(printed.Last(), "Total");
    EXPECT_GT(porUnidade.size(), 1u);
    EXPECT_EQ(Sum(porUnidade, [](const std::vector<Currency>& linha) { return linha.back(); }), Despesa());

    op_fr::ImprimeNaturezaDaDespesa(Dm(), municipio, op_fr::NaturezaDaDespesa::Percentual);
    const Currency correntes = Scalar("SELECT SUM(DOTAC) FROM DESORC WHERE CATEGORIA = '3'").Money();
    const double parte = 100 * correntes.ToDouble() / Despesa().ToDouble();
    EXPECT_TRUE(LineWith(printed.Last(), "3.0.00.00")
                    .endsWith("|" + FormatMoney(correntes) + "|" + FormatNumber(parte, "#,0.00")));

    op_fr::ImprimeReceitaPorCategoria(Dm(), municipio, false);
    EXPECT_EQ(Ultimo(printed.Last(), "Total Geral das Receitas"), Scalar("SELECT SUM(TOTOR) FROM RECORC").Money());
}

} // namespace
} // namespace test
