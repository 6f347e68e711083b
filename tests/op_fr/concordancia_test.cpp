// On the whole demo, the annexes must agree with each other and with plain sums of the books.
#include "tests/op_fr/entrega_lida.h"

namespace test {
namespace {

class ConcordanciaDosXml : public SmallBooksTest {
protected:
    Currency Despesa() { return Scalar("SELECT SUM(DOTAC) FROM DESORC").Money(); }
    Currency Receita() { return Scalar("SELECT SUM(TOTOR) FROM RECORC").Money(); }
    Currency ReceitaDoExercicio() {
        return Scalar("SELECT SUM(TOTOR) FROM RECORC WHERE CODRE NOT LIKE '9990%'").Money();
    }
};

const LinhaLida& DaUnidade(const GrupoLido& grupo, const QString& codigo) {
    return grupo.linhas.at(static_cast<size_t>(
        std::ranges::find(grupo.linhas, codigo, [](const LinhaLida& linha) { return linha.valores[0]; }) -
        grupo.linhas.begin()));
}

TEST_F(ConcordanciaDosXml, ArquivoAnual) {
    EXPECT_THAT(GeraOP(*this).erros, testing::IsEmpty());
    const ArquivoLido anual(Output("OpAnual.XML"));
    const GrupoLido& funcoes = anual.Anexo(12).Grupo(2);
    const GrupoLido& orgaos = anual.Anexo(20).Grupo(1);
    const GrupoLido& naturezas = anual.Anexo(35).Grupo(1);
    ASSERT_TRUE(Despesa().IsPositive());

    EXPECT_THAT((std::vector{anual.Anexo(16).Grupo(1).Linha("1").Valor(4), anual.Anexo(16).Grupo(2).Soma(2),
                             anual.Anexo(16).Grupo(3).Linha("TOTAL").Valor(1), funcoes.Linha("59").Valor(1),
                             anual.Anexo(18).Grupo(1).Soma(-1), anual.Anexo(19).Grupo(1).Soma(-1), orgaos.Soma(-1),
                             naturezas.Linha("TOTAL").Valor(4)}),
                testing::Each(Despesa()));
    EXPECT_EQ(anual.Anexo(16).Grupo(1).Linha("1").Valor(3), Receita());
    EXPECT_EQ(anual.Anexo(12).Grupo(1).Linha("28").Valor(1), Receita());

    for (int funcao = 1; funcao <= 28; ++funcao)
        EXPECT_EQ(funcoes.Linha(QString::number(28 + funcao)).Valor(1), orgaos.Soma(1 + funcao)) << funcao;
    const Currency reservas = funcoes.Linha("57").Valor(1) + funcoes.Linha("58").Valor(1);
    EXPECT_EQ(reservas, orgaos.Soma(30));

    const auto correnteECapital = [](const GrupoLido& resumo) {
        return resumo.linhas[0].Valor(1) + resumo.linhas[1].Valor(1);
    };
    EXPECT_EQ(correnteECapital(anual.Anexo(13).Grupo(2)), ReceitaDoExercicio());
    EXPECT_EQ(correnteECapital(anual.Anexo(13).Grupo(4)), Despesa() - reservas);

    for (int coluna = 1; const char* elemento : {"33", "35", "36", "39", "51"}) {
        const Currency doElemento = Sum(naturezas.linhas, [&](const LinhaLida& linha) {
            return linha.identificacao[1].trimmed().mid(7, 2) == elemento ? linha.Valor(1) : Currency();
        });
        EXPECT_TRUE(doElemento.IsPositive()) << elemento;
        EXPECT_EQ(anual.Anexo(21).Grupo(1).Soma(coluna++), doElemento) << elemento;
    }

    // The demo's plan foresees for its third year what the budget appropriates.
    const Currency plano = Sum(anual.anexos, [](const AnexoLido& anexo) {
        return anexo.campos["descricao"] == "Anexo 1 - PPA" ? anexo.Grupo(1).Soma(6) : Currency();
    });
    EXPECT_EQ(plano, Despesa());
}

TEST_F(ConcordanciaDosXml, ArquivosDasUnidades) {
    const ArquivoLido anual = GeraOpAnual(*this);
    Currency receita;
    Currency projetos;
    Currency atividadesEOperacoes;
    for (const QString& codigo : Lines("SELECT CODLO_TCE FROM TABEMPRESA")) {
        const ArquivoLido unidade(Output(codigo + ".XML"));
        const GrupoLido& acoes = unidade.Anexo(17).Grupo(1);
        EXPECT_THAT((std::vector{acoes.Soma(4), DaUnidade(anual.Anexo(20).Grupo(1), codigo).Valor(-1),
                                 DaUnidade(anual.Anexo(16).Grupo(2), codigo).Valor(2)}),
                    testing::Each(unidade.Anexo(14).Grupo(2).Linha("TOTAL DAS DESPESAS").Valor(4)));
        receita += unidade.Anexo(14).Grupo(1).Linha("TOTAL").Valor(4);
        projetos += acoes.Soma(1);
        atividadesEOperacoes += acoes.Soma(2) + acoes.Soma(3);
    }
    EXPECT_EQ(receita, Receita());
    EXPECT_EQ(projetos, anual.Anexo(18).Grupo(1).Soma(1));
    EXPECT_EQ(atividadesEOperacoes, anual.Anexo(18).Grupo(1).Soma(2));
}

TEST_F(ConcordanciaDosXml, BimestresSomamOAcumuladoDoAno) {
    std::vector<GrupoLido> bimestres;
    for (int bimestre = 1; bimestre <= 6; ++bimestre) {
        bimestres.push_back(GeraFR(*this, bimestre));
        EXPECT_TRUE(bimestres.back().Linha("3490").Valor(3).IsPositive()) << bimestre;
    }
    const GrupoLido& sexto = bimestres.back();
    // The Union's transfer that the court subdivides, under the court's code that the municipality gave it.
    EXPECT_TRUE(std::ranges::any_of(sexto.linhas, [](const LinhaLida& linha) {
        return linha.identificacao[1].startsWith("1.7.1.8.99.1.1.01 - ") && linha.Valor(5).IsPositive();
    }));
    for (size_t linha = 0; linha < sexto.linhas.size(); ++linha)
        EXPECT_EQ(Sum(bimestres, [&](const GrupoLido& grupo) { return grupo.linhas[linha].Valor(3); }),
                  sexto.linhas[linha].Valor(5));

    EXPECT_EQ(sexto.Linha("3490").Valor(1), ReceitaDoExercicio());
    EXPECT_EQ(sexto.Linha("3490").Valor(5), Scalar(R"(
        SELECT SUM(R.VAREC) FROM RECEIT R JOIN RECDIS F ON F.FICHA = R.FICHA
        WHERE F.EXTRA = 'N' AND F.CODRE NOT LIKE '9990%')")
                                                .Money());
}

} // namespace
} // namespace test
