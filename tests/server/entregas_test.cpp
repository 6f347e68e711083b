// Every delivery over TCP is, byte for byte, the one that the embedded engine makes of the same books.

#include "op_fr/gerador_fr.h"
#include "op_fr/gerador_op.h"
#include "sicom/generation/geracao.h"
#include "tests/server/firebird_server.h"
#include "tests/support/pasta.h"

namespace {

using Entrega = void (*)(TDM& dm, const QString& pasta);

void Gera(TDM& dm, const QString& pasta, sicom::TipoArq tipo, int mes, bool zipar = false) {
    sicom::TDmArqs_2020 gerador(dm);
    sicom::Acompanhamento ninguem;
    Progress progresso;
    const sicom::Desfecho desfecho = gerador.Gera_arquivos(
        {.tipo = tipo, .entidade = 1, .mes = mes, .caminho = pasta, .zipar = zipar}, progresso, ninguem);
    EXPECT_NE(desfecho, sicom::Desfecho::Impedida);
}

struct Caso {
    const char* nome;
    Entrega entrega;
};

const Caso kEntregas[] = {
    {"SICOM mensal", [](TDM& dm, const QString& pasta) { Gera(dm, pasta, sicom::TipoArq::Mensal, 3); }},
    {"SICOM mensal de dezembro, compactado",
     [](TDM& dm, const QString& pasta) { Gera(dm, pasta, sicom::TipoArq::Mensal, 12, true); }},
    {"SICOM anual", [](TDM& dm, const QString& pasta) { Gera(dm, pasta, sicom::TipoArq::LOA, 0); }},
    {"SICOM da folha", [](TDM& dm, const QString& pasta) { Gera(dm, pasta, sicom::TipoArq::Folha, 3); }},
    {"Orçamento-programa",
     [](TDM& dm, const QString& pasta) {
         op_fr::Acompanhamento ninguem;
         op_fr::GeradorOP(dm).GeraArquivos(pasta, ninguem);
     }},
    {"Fiscalização da receita",
     [](TDM& dm, const QString& pasta) {
         op_fr::Acompanhamento ninguem;
         for (int bimestre = 1; bimestre <= 6; ++bimestre)
             op_fr::GeradorFR(dm).GeraArquivo(pasta, bimestre, ninguem);
     }},
};

TEST(EntregasPeloServidor, SaoAsMesmasDoMotorEmbutido) {
    SKIP_WITHOUT_FIREBIRD_SERVER();
    test::FirebirdServer servidor;
    test::Suite embutido(test::Books::Small);
    test::Suite servido(test::Books::Small);
    test::Serve(servido, servidor);
    ASSERT_EQ(servido.Dm().Conexao().GetSettings().server, servidor.Address());

    for (const Caso& caso : kEntregas) {
        SCOPED_TRACE(caso.nome);
        for (test::Suite* suite : {&embutido, &servido}) {
            QDir(suite->Output()).mkdir(caso.nome);
            caso.entrega(suite->Dm(), suite->Output(caso.nome));
        }
        const auto esperado = test::ArquivosDaPasta(embutido.Output(caso.nome));
        EXPECT_FALSE(esperado.empty());
        for (const auto& [nome, bytes] : test::ArquivosDaPasta(servido.Output(caso.nome)))
            EXPECT_TRUE(esperado.contains(nome) && esperado.at(nome) == bytes) << nome.toStdString();
        EXPECT_EQ(test::ArquivosDaPasta(servido.Output(caso.nome)).size(), esperado.size());
    }
}

} // namespace
