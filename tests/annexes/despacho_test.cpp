#include "annexes/despacho.h"

#include "core/print/print.h"
#include "platform/base/error.h"
#include "tests/annexes/support.h"

namespace annexes {
namespace {

using testing::ElementsAre;
using namespace annexes::test;

class NenhumaSelecao : public Selecionador {
public:
    std::optional<Selecao> Seleciona(const QString& dialogo, const Contexto&) override {
        pedidos << dialogo;
        return {};
    }
    QStringList pedidos;
};

TEST(Despacho, EachTabListsItsItemsInOrderWithTheirFlags) {
    const std::map<Aba, int> tamanhos{
        {Aba::Anexos, 40}, {Aba::Balancetes, 19}, {Aba::LrfSimples, 2}, {Aba::Resolucao88, 11}};
    for (const auto& [aba, tamanho] : tamanhos) {
        const std::vector<const LinhaDoDespacho*> linhas = LinhasDaAba(aba);
        ASSERT_EQ(linhas.size(), static_cast<size_t>(tamanho));
        for (int i = 0; i < tamanho; ++i)
            EXPECT_EQ(linhas[static_cast<size_t>(i)]->indice, i);
    }
    EXPECT_EQ(Linha(Aba::Anexos, 10)->Texto(), "ANEXO XI - Demonstrativo Analítico do Lotacionograma (Sistema RH)");
    EXPECT_TRUE(Linha(Aba::Anexos, 10)->desabilitado);
    EXPECT_TRUE(Linha(Aba::Anexos, 6)->habilitaDataFinal);
    EXPECT_TRUE(Linha(Aba::Balancetes, 7)->habilitaDatas);
    EXPECT_EQ(Linha(Aba::Balancetes, 12)->texto, "FUNDEF/FUNDEB - Aplicação do FUNDEF/FUNDEB - Lei 11.494/97");
    EXPECT_TRUE(Linha(Aba::Resolucao88, 2)->desabilitado);

    QList<int> imprimem;
    for (const LinhaDoDespacho* linha : LinhasDaAba(Aba::Balancetes)) {
        if (linha->acao.tipo == Acao::Tipo::Relatorio)
            imprimem << linha->indice;
    }
    EXPECT_THAT(imprimem, ElementsAre(0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16));
}

TEST(Despacho, TheLinkConditionTestsTheCallersColumnsWithTheTypedCodes) {
    const db::Condition ambos = RETORNA_FILTRO({"101", "000"}, "RECDIS");
    EXPECT_EQ(ambos.Text(), "((RECDIS.VINGRUPO = ?) AND (RECDIS.VINCODIGO = ?))");
    EXPECT_THAT(ambos.Values(), ElementsAre(Value("101"), Value("000")));
    const db::Condition grupo = RETORNA_FILTRO({"101", ""}, "DESPES");
    EXPECT_EQ(grupo.Text(), "(DESPES.VINGRUPO = ?)");
    EXPECT_TRUE(RETORNA_FILTRO({"   ", ""}, "DESPES").IsAlways());
    EXPECT_THROW(RETORNA_FILTRO({"101", ""}, "X; DROP TABLE"), Error);
}

class ContextoDaImpressao : public ::test::SmallBooksTest {};

TEST_F(ContextoDaImpressao, TheScopeIsCheckedBeforeAnythingElse) {
    Escolhas escolhas = EscolhasDoMes(3);
    escolhas.escopo = Escopo::Entidade;
    EXPECT_FALSE(PreparaContexto(Dm(), escolhas));
    escolhas.escopo = Escopo::Grupo;
    EXPECT_FALSE(PreparaContexto(Dm(), escolhas));
    Execute("INSERT INTO TABEMPGRUPO (GRUPO, DESCRICAO) VALUES (7, 'Vazio d''água')");
    escolhas.grupo = "7";
    EXPECT_FALSE(PreparaContexto(Dm(), escolhas));
    EXPECT_THAT(messages.Shown(), ElementsAre("Empresa deve ser informada!", "Grupo deve ser informado!",
                                              "Nenhuma Empresa foi Encontrada Nesse Grupo!"));

    Execute("INSERT INTO TABEMPREL (GRUPO, EMPRESA) VALUES (7, 4)");
    Execute("INSERT INTO TABEMPREL (GRUPO, EMPRESA) VALUES (7, 5)");
    const Contexto grupo = ContextoDe(Dm(), escolhas);
    EXPECT_EQ(grupo.entidades.Descricao(), "Vazio d'água");
    EXPECT_THAT(grupo.entidades.Membros(), ElementsAre(4, 5));
    EXPECT_EQ(grupo.Empresa(), 0);

    escolhas.escopo = Escopo::Entidade;
    escolhas.empresa = "0004";
    EXPECT_EQ(ContextoDe(Dm(), escolhas).Empresa(), 4);
}

TEST_F(ContextoDaImpressao, TheMonthGivesItsTextsAndTheDateOfSigning) {
    const Contexto marco = ContextoDe(Dm(), EscolhasDoMes(3, 1));
    EXPECT_EQ(marco.periodo, "03 - MARÇO");
    EXPECT_EQ(marco.mesAtu, "03");
    EXPECT_EQ(marco.dataIni, "01.03.2020");
    EXPECT_EQ(marco.dataFim, "31.03.2020");
    EXPECT_EQ(marco.dataAssinatura, "31 de Marco de 2020");
    EXPECT_TRUE(marco.assinaturas[0].assina);

    EXPECT_EQ(ContextoDe(Dm(), EscolhasDoMes(2)).dataAssinatura, "29 de Fevereiro de 2020");
    EXPECT_EQ(DataDeAssinaturaDoMes(2, 2021), "28 de Fevereiro de 2021");

    Escolhas bimestre = EscolhasDoMes(3);
    bimestre.aba = Aba::LrfSimples;
    const Contexto lrf = ContextoDe(Dm(), bimestre);
    EXPECT_EQ(lrf.periodo, "3º Bimestre");
    EXPECT_EQ(lrf.dataAssinatura, "30 de Junho de 2020");
    // The fifth bimester ends in October, the last in December.
    for (const auto& [numero, assinatura] :
         {std::pair{5, "31 de Outubro de 2020"}, std::pair{6, "31 de Dezembro de 2020"}}) {
        bimestre.mes = numero;
        EXPECT_EQ(ContextoDe(Dm(), bimestre).dataAssinatura, assinatura) << numero;
    }
    EXPECT_EQ(lrf.mesAtu + lrf.dataIni + lrf.dataFim, "");

    Escolhas hoje = EscolhasDoMes(3);
    hoje.assinaturaNoFimDoMes = false;
    EXPECT_EQ(ContextoDe(Dm(), hoje).dataAssinatura, "15 de Fevereiro de 2021");
}

TEST_F(ContextoDaImpressao, ItemsOfOtherSystemsSayWhereTheyArePrintedAndPendingOnesDoNothing) {
    NenhumaSelecao selecionador;
    Escolhas escolhas = EscolhasDoMes(3);
    escolhas.aba = Aba::Anexos;
    for (int item : {11, 14, 38, -1})
        escolhas.item = item, Imprime(Dm(), escolhas, selecionador);
    escolhas.aba = Aba::LrfSimples;
    escolhas.item = 0;
    Imprime(Dm(), escolhas, selecionador);
    const QStringList mostradas = messages.Shown();
    ASSERT_EQ(mostradas.size(), 3);
    EXPECT_EQ(mostradas[0], "Este Relatório esta disponivel no Sistema de Recursos Humanos!\nImpressão Cancelada!");
    EXPECT_TRUE(mostradas[1].startsWith("À partir de agora, este relatório"));
    EXPECT_TRUE(mostradas[2].endsWith("Impressão Cancelada!"));
    EXPECT_TRUE(printed.documents.empty());
    EXPECT_TRUE(selecionador.pedidos.isEmpty());
}

TEST_F(ContextoDaImpressao, AGroupReachesOnlyTheMonthlyReportThatAsksForIt) {
    Execute("INSERT INTO TABEMPGRUPO (GRUPO, DESCRICAO) VALUES (7, 'Fundos')");
    Execute("INSERT INTO TABEMPREL (GRUPO, EMPRESA) VALUES (7, 4)");
    Escolhas escolhas = EscolhasDoMes(3);
    escolhas.escopo = Escopo::Grupo;
    escolhas.grupo = "7";
    const Contexto contexto = ContextoDe(Dm(), escolhas);
    std::vector<Entidades::Tipo> recebidos;
    for (Variante variante : {Variante::Mensal, Variante::MensalDoGrupo, Variante::Nenhuma}) {
        LinhaDoDespacho linha{.aba = Aba::Balancetes, .indice = 99, .texto = "teste", .variante = variante};
        linha.acao = Acao::Imprime([&](TDM&, const Contexto& dado) { recebidos.push_back(dado.entidades.GetTipo()); });
        NenhumaSelecao selecionador;
        Executa(Dm(), linha, contexto, selecionador);
    }
    EXPECT_THAT(recebidos, ElementsAre(Entidades::Tipo::Todas, Entidades::Tipo::Grupo, Entidades::Tipo::Grupo));
}

TEST_F(ContextoDaImpressao, TheEndDateSignsAnnexVIIAndTheTypeIsAsked) {
    Contexto contexto = ContextoDe(Dm(), EscolhasDoMes(1));
    QStringList recebidos;
    const auto Registra = [&](TDM&, const Contexto& dado) {
        recebidos << dado.dataAssinatura + "|" + dado.tipoRelatorio;
    };
    NenhumaSelecao selecionador;
    Executa(Dm(),
            {.aba = Aba::Anexos,
             .indice = 99,
             .variante = Variante::DataFinalComoAssinatura,
             .acao = Acao::Imprime(Registra)},
            contexto, selecionador);
    messages.WillAnswer("Escolha que tipo de Relatorio deseja Emitir Abaixo.", true);
    messages.WillAnswer("Escolha que tipo de Relatorio deseja Emitir Abaixo.", std::nullopt);
    for (int i = 0; i < 2; ++i)
        Executa(Dm(), {.aba = Aba::Anexos, .indice = 99, .variante = Variante::Tipo, .acao = Acao::Imprime(Registra)},
                contexto, selecionador);
    EXPECT_THAT(recebidos,
                ElementsAre("31/01/2020|", "31 de Janeiro de 2020|ANALITICO", "31 de Janeiro de 2020|SINTETICO"));
}

} // namespace
} // namespace annexes
