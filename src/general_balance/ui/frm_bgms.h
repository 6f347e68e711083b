// "Balanço Geral Transparência": the annual general-balance delivery. The accountant chooses the balance and the
// entity, generates or rescues the annexes, types the typed ones, writes their notes, reads the validations, checks
// and prints the annexes and writes the annual XML. The work is the engine's and the commands' of general_balance/;
// the screen gathers the choices, runs them as background jobs and shows their rows, bars and labels.
#pragma once

#include "general_balance/comandos.h"
#include "general_balance/motor.h"
#include "platform/table/table_model.h"
#include "platform/ui/job.h"
#include "platform/ui/screen.h"

#include <QTime>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QTabWidget;
class QTimer;

namespace ui {
class ComboBox;
class FolderEdit;
class IntegerEdit;
class TZUVADBGridConsulta;
} // namespace ui

namespace general_balance::ui {

class PaginaDeConferencia;
class PaginaDeDigitacao;
class PaginaDeNota;

class TFrmBGMS : public ::ui::Screen {
    Q_OBJECT

public:
    TFrmBGMS(TDM& dm, QWidget* parent);
    ~TFrmBGMS() override;

    // The page index that the commands use: 3 is the validation page.
    enum Pagina { Geracao, Digitacao, NotaExplicativa, Validacoes, Conferir, Imprimir };

protected:
    bool CanClose() override;
    void showEvent(QShowEvent* event) override;

private:
    class Painel;

    QWidget* NovaPaginaDeGeracao();
    QWidget* NovaPaginaDeValidacoes();
    QWidget* NovaPaginaDeImpressao();

    // Balance type and entity.
    struct EscolhaDasListas {
        int tipo = 0;
        QString empresa;
        QString nome;
    };
    EscolhaDasListas Escolha() const;
    void MostraEscolha(const EscolhaDasListas& escolha);
    bool DeixaADigitacao();
    void TipoAlterado();
    void EntidadeEscolhida();
    // The entity edit left for another control of the screen.
    void EntidadeDeixada();
    // Whether the entity edit holds the code of the entity whose lists are shown.
    bool EntidadeAceita() const;
    void PesquisaEntidade();
    void SemMovimentoAlterado();
    void LimpaGeracao();
    void CarregarListaAnexos();
    void PreencherListasAnexos();
    bool EntidadeInformada();
    bool Isolado() const;

    // Commands of the generation page.
    bool ValidarPreRequisitos();
    void GerarAnexos();
    void ResgatarAnexos();
    // False when the user cancelled the validation.
    bool ValidarXMLsGerados();
    void RegerarAnexo(const Row& linha);
    void GerarXMLBG();
    void ImprimeValidacoes();
    void MostraValidacoes(bool acrescenta = false);
    void AbreAnalisador();
    void AbreParametros();
    void ImprimeAnexo(const Row& linha);
    void Habilita(bool habilita);
    // The last line of the document: the engine reports by name.
    void Marca(const QString& documento, Situacao situacao, const QString& texto);
    QLabel* labArqATU() const;
    // The document and status of the list's last line in error, for the label of a generation that stopped there.
    QString LinhaComErro() const;
    std::vector<PainelGravado::Linha> Linhas() const; // the generation list as it stands
    ResumoDaLista Resumo() const;
    // Says what became of the list's annexes at the end of the command.
    void MensagemFim(FimDoComando comando);

    // Whether the clocks start anew with a job, or go on from the start of the command that it is part of.
    enum class Relogio { Novo, Continua };
    // Runs `trabalho` off the UI thread with the clocks going and only "Cancelar" active. Nothing when the user or a
    // stop of the program cancelled it, which is told, with `cancelado` saying what was left, and the label of the
    // stage in work says.
    template <typename Trabalho>
    auto Executa(const QString& espera, Trabalho&& trabalho, const QString& cancelado = {},
                 Relogio relogio = Relogio::Novo);

    TDM& dm_;
    MotorDoBalanco motor_;
    ComandosDoBalanco comandos_;
    ::ui::Job job_;

    QTabWidget* paginas_;
    QWidget* escolhas_;
    ::ui::ComboBox* comboTipo_;
    QCheckBox* porUnidade_;
    QWidget* grupoEntidade_;
    ::ui::IntegerEdit* empresa_;
    QLabel* nomeEmpresa_;
    QLabel* tipoTce_;
    QCheckBox* semMovimento_;
    QLabel* rotuloCaminho_;
    ::ui::FolderEdit* caminho_;
    TableModel* arquivos_;
    ::ui::TZUVADBGridConsulta* lstArqs_;
    QLabel* labRegAtu_;
    QProgressBar* progGeracao_;
    QLabel* labArqAtu_;
    QProgressBar* progValida_;
    QLabel* inicio_;
    QLabel* agora_;
    QLabel* decorrido_;
    QTimer* relogio_;
    QPushButton* btnResgatar_;
    QPushButton* btnGerar_;
    QPushButton* btnGerarXML_;
    QPushButton* btnCancelar_;
    QPushButton* btnSair_;
    QPlainTextEdit* memo_;
    TableModel* impressao_;
    PaginaDeDigitacao* digitacao_;
    PaginaDeNota* nota_;
    PaginaDeConferencia* conferencia_;
    bool semMovimentoPeloTipo_ = false;
    // What the lists were last loaded for.
    EscolhaDasListas escolhaDasListas_;
    // Of the last command run: the stage whose label it wrote last, and whether the user cancelled it.
    Etapa etapaEmCurso_ = Etapa::Geracao;
    bool cancelada_ = false;
    // When the command in course started, for the clocks of the jobs that go on with it.
    QTime comecoDaRodada_;
    bool mostrada_ = false;
};

} // namespace general_balance::ui
