// A screen left while something typed in it is not yet saved asks whether to save it, discard it or stay: by the side
// bar, by Esc or its own close button, by its window's X, and with the main window's close.
#include "core/print/signatures.h"
#include "core/print/ui/signature_dialog.h"
#include "tests/e2e/support/app_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

#include <functional>
#include <ostream>

namespace {

using testing::ElementsAre;

constexpr auto kPergunta = "Deseja salvar as alterações feitas?";
// Where each case goes when it leaves its screen by the side bar.
constexpr auto kOutraTela = "Orçamento Programa/Gerar XML";

using Fixture = test::AppTest<test::Books::Empty>;

struct Tela {
    const char* nome;
    // Opens the screen and types a change in it, in edit mode where it has one.
    std::function<void(Fixture&)> digita;
    // A control that the screen shows while the change is being typed.
    const char* marca;
    // 1 once the change is stored, 0 before.
    const char* guardado;
    // What a save says, and a question it asks after, answered "Não".
    QStringList mensagensAoSalvar;
    const char* perguntaAoSalvar = nullptr;
};

const Tela kTelas[] = {
    {.nome = "Notas",
     .digita =
         [](Fixture& f) {
             f.Click("Notas explicativas");
             f.Click("Alterar");
             f.Type("Nota:", "Revista ao sair");
         },
     .marca = "Nota:",
     .guardado = "SELECT COUNT(*) FROM TCEMS_NOTA_EXPL WHERE XML = 1 AND NOTA CONTAINING 'Revista ao sair'",
     .mensagensAoSalvar = {"Salvo com sucesso!"}},
    {.nome = "Responsaveis",
     .digita =
         [](Fixture& f) {
             f.Click("Configurações");
             f.Click("Responsáveis");
             f.Click("Alterar");
             f.Type("Cargo", "Contadora-Geral");
             // The question brings the page being typed back into view.
             f.Click("Geral");
         },
     .marca = "Cargo",
     .guardado = "SELECT COUNT(*) FROM RESPONSAVEIS WHERE CARGO = 'Contadora-Geral'",
     .mensagensAoSalvar = {"Registro gravado com Sucesso!!!"},
     .perguntaAoSalvar = "Deseja replicar os dados dessa tela para outras unidades"},
    {.nome = "Contratos",
     .digita =
         [](Fixture& f) {
             f.Insert("CONTRATOS (CODIGO, ANO, EMPRESA, CONTRATONUM, OBJETO, DTASSI, VIGENF)",
                      {{"0007/20", 2020, 1, "CT-7/2020", "Transporte escolar", test::Day(2, 3), test::Day(31, 12)}});
             f.Click("Config. de Contratos");
             f.Type("Codigo Contr.", "000720");
             f.Click("Pesquisar");
             f.ClickCell(f.Find<QTableView>(), 0, "Enviar código");
         },
     .marca = "Codigo Contr.",
     .guardado = "SELECT COUNT(*) FROM CONTRATOS WHERE CODIGO = '0007/20' AND ENVIO_PADRAO_TCE = 'C'",
     .mensagensAoSalvar = {"Alterações salvas com sucesso!"}},
};

enum class Resposta { Salvar, Descartar, Cancelar };

struct Caso {
    const Tela* tela;
    Resposta resposta;
};

void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.tela->nome << ' ' << static_cast<int>(caso.resposta);
}

std::vector<Caso> Casos() {
    std::vector<Caso> casos;
    for (const Tela& tela : kTelas) {
        for (Resposta resposta : {Resposta::Salvar, Resposta::Descartar, Resposta::Cancelar})
            casos.push_back({&tela, resposta});
    }
    return casos;
}

class PelaBarraLateral : public Fixture, public testing::WithParamInterface<Caso> {
protected:
    int Guardado() { return Scalar(GetParam().tela->guardado).Int(); }
    void SaiSalvando() {
        const Tela& tela = *GetParam().tela;
        WillAnswer(kPergunta, "Salvar");
        if (tela.perguntaAoSalvar)
            WillAnswer(tela.perguntaAoSalvar, "Não");
        Click(kOutraTela);
        EXPECT_EQ(TakeMessages(), tela.mensagensAoSalvar);
    }
};

TEST_P(PelaBarraLateral, PerguntaSeSalvaDescartaOuFica) {
    const Tela& tela = *GetParam().tela;
    Start();
    tela.digita(*this);
    ASSERT_EQ(Guardado(), 0);
    switch (GetParam().resposta) {
    case Resposta::Salvar: SaiSalvando(); break;
    case Resposta::Descartar:
        WillAnswer(kPergunta, "Descartar");
        Click(kOutraTela);
        break;
    case Resposta::Cancelar:
        WillAnswer(kPergunta, "Cancelar");
        Click(kOutraTela);
        // Still there, with what was typed: a second leave can save it.
        EXPECT_TRUE(IsShown(tela.marca));
        EXPECT_FALSE(IsShown("edtCaminho"));
        EXPECT_EQ(Guardado(), 0);
        SaiSalvando();
        EXPECT_EQ(Guardado(), 1);
        return;
    }
    EXPECT_TRUE(IsShown("edtCaminho"));
    EXPECT_EQ(Guardado(), GetParam().resposta == Resposta::Salvar ? 1 : 0);
}

std::string NomeDoCaso(const testing::TestParamInfo<Caso>& info) {
    static const char* const kRespostas[] = {"Salvar", "Descartar", "Cancelar"};
    return std::string(info.param.tela->nome) + kRespostas[static_cast<int>(info.param.resposta)];
}

INSTANTIATE_TEST_SUITE_P(Telas, PelaBarraLateral, testing::ValuesIn(Casos()), NomeDoCaso);

using SairEmEdicao = Fixture;

// With nothing typed, edit mode is left without a question, and without storing anything.
TEST_F(SairEmEdicao, SemNadaDigitadoNaoPergunta) {
    const Value nota = Scalar("SELECT NOTA FROM TCEMS_NOTA_EXPL WHERE XML = 1");
    Start();
    Click("Notas explicativas");
    Click("Alterar");
    Click(kOutraTela);
    EXPECT_TRUE(IsShown("edtCaminho"));
    EXPECT_EQ(Scalar("SELECT NOTA FROM TCEMS_NOTA_EXPL WHERE XML = 1"), nota);
}

// A register in a window of its own: Esc and the window's X ask too, and a save that its checks refuse keeps it open.
TEST_F(SairEmEdicao, CadastroModalPerguntaAoEscEAoX) {
    const auto revista = [&] {
        return Scalar("SELECT COUNT(*) FROM TCMGO_DIC WHERE DESCRICAO = 'Parcelamento revisto'").Int();
    };
    Start();
    InNextDialog([&] {
        Click("Alterar");
        Type("Descrição da Dívida", "Parcelamento revisto");
        WillAnswer(kPergunta, "Cancelar");
        Press(Qt::Key_Escape);
        EXPECT_EQ(Find<QLineEdit>("Descrição da Dívida")->text(), "Parcelamento revisto");
        WillAnswer(kPergunta, "Descartar");
        QApplication::activeModalWidget()->close();
    });
    Click("Cadastro Dívida");
    EXPECT_EQ(revista(), 0);

    InNextDialog([&] {
        Click("Alterar");
        Type("Descrição da Dívida", "");
        WillAnswer(kPergunta, "Salvar");
        Click("Sair (Esc)");
        EXPECT_THAT(TakeMessages(), ElementsAre("Descrição da Dívida não informado!!!"));
        Type("Descrição da Dívida", "Parcelamento revisto");
        WillAnswer(kPergunta, "Salvar");
        QApplication::activeModalWidget()->close();
        EXPECT_THAT(TakeMessages(), ElementsAre("Registro gravado com Sucesso!!!"));
    });
    Click("Cadastro Dívida");
    EXPECT_EQ(revista(), 1);
}

// Closing the main window asks for its screen, and stays open when the user stays.
TEST_F(SairEmEdicao, FecharAJanelaPerguntaPelaTelaAberta) {
    Start();
    Click("Notas explicativas");
    Click("Alterar");
    Type("Nota:", "Escrita antes de fechar");
    WillAnswer(kPergunta, "Cancelar");
    EXPECT_FALSE(Janela().close());
    EXPECT_EQ(Find<QPlainTextEdit>("Nota:")->toPlainText(), "Escrita antes de fechar");
    WillAnswer(kPergunta, "Salvar");
    EXPECT_TRUE(Janela().close());
    EXPECT_THAT(TakeMessages(), ElementsAre("Salvo com sucesso!"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TCEMS_NOTA_EXPL WHERE NOTA CONTAINING 'Escrita antes de fechar'"), 1);
}

// The signatures of the reports, typed and left unsaved by the window's X.
TEST_F(SairEmEdicao, AssinaturasPerguntamAoFechar) {
    Start();
    const auto nome = [&] {
        const std::optional<Assinaturas> assinaturas = LeAssinaturas(Dm(), 1);
        return assinaturas ? (*assinaturas)[0].nome : QString();
    };
    const QString antes = nome();
    for (const char* resposta : {"Descartar", "Salvar"}) {
        InNextDialog([&] {
            auto* assina = Find<QCheckBox>("Imprimir");
            if (!assina->isChecked())
                Click("Imprimir");
            Type("Nome", "Ana Tesoureira");
            WillAnswer(kPergunta, resposta);
            QApplication::activeModalWidget()->close();
        });
        TFDefineAssina(Dm(), 1, &Janela()).exec();
        EXPECT_EQ(nome(), QString(resposta) == u"Salvar" ? QString("Ana Tesoureira") : antes);
    }
}

} // namespace
