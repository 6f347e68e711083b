// The "Digitação" page: the list of the entity's typed annexes and, for the one opened, a grid per group with its
// columns as the screen's table of annexes lays them out, the cells that may not change locked, and the commands of
// the typed annexes (insert, delete, save, close, import).
#pragma once

#include "general_balance/motor.h"
#include "general_balance/tela/digitacao_do_anexo.h"
#include "platform/table/table_model.h"

#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;
class TDM;

namespace ui {
class ComboBox;
class Job;
class TextEdit;
class TZUVADBGridConsulta;
} // namespace ui

namespace general_balance::ui {

class PaginaDeDigitacao : public QWidget {
    Q_OBJECT

public:
    PaginaDeDigitacao(TDM& dm, MotorDoBalanco& motor, ::ui::Job& job, QWidget* parent = nullptr);

    // The typed annexes of the engine's list (annex 12 only for an isolated balance without the previous year's
    // books), each with its status. What was typed in the annex open is first saved or dropped as the user says.
    void CarregaLista();
    // Whether the screen may close, or its lists be loaded for another choice: an open annex is closed first, what was
    // not saved being saved or dropped as the user says.
    bool PodeFechar();

    tela::DigitacaoDoAnexo& Digitacao() { return digitacao_; }

protected:
    // Esc on a typing grid drops the row just inserted while nothing was typed in it, rather than reach the screen.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Abre(const Row& linha);
    // The panel as an annex starts opening: no page, no group button, no command of the annex before.
    void LimpaPainel();
    void MostraGrupos(const tela::TelaDoAnexo& tela);
    std::vector<TableColumn> Colunas(const tela::TelaDoAnexo& tela, const tela::Grupo& grupo,
                                     const TableModel& conjunto) const;
    int GrupoAtual() const;
    void AtualizaBotoes();
    void Insere();
    void Exclui();
    void Salva();
    void Fecha();
    void FechaSemSalvar();
    bool DeixaOAnexo(const std::function<void()>& fecha);
    void Importa();
    void MostraLeiaute(bool mostra);
    void EscolheGrupo(int grupo);
    // Annex 52, one investment at a time: the box refilled from the set, the grid showing the chosen one's items, a
    // new number added with its bank account, the bank account picked from the entity's accounts.
    void MostraAplicacoes(const QString& escolhida);
    void FiltraAplicacao();
    void BuscaAplicacao();
    void PesquisaContaDaAplicacao();
    void ExcluiAplicacao();
    void MarcaStatus(const StatusDaLinha& status);
    // Writes annex 12's row, left or posted; a refusal is told, and the row keeps what was typed.
    void PostaOBalancoFinanceiro(int linha);
    // Puts the list's current line back on the annex open, when one is.
    void DestacaOAberto();
    // A code chosen into the current row: annex 12's source, annex 188's function and subfunction. False when none
    // was chosen.
    bool PesquisaCodigo(::ui::TZUVADBGridConsulta* grade, const QString& titulo, const char* sql,
                        std::vector<TableColumn> colunas, const QString& campo, const QString& coluna = {});
    void VigiaFuncaoESubfuncao(::ui::TZUVADBGridConsulta* grade, TableModel& conjunto);
    // On leaving a column of a row being typed: a function or subfunction that the tables lack opens its search.
    void ConfereFuncaoESubfuncao(::ui::TZUVADBGridConsulta* grade);

    TDM& dm_;
    MotorDoBalanco& motor_;
    ::ui::Job& job_;
    tela::DigitacaoDoAnexo digitacao_;
    TableModel* lista_;
    ::ui::TZUVADBGridConsulta* gradeDaLista_;
    QWidget* painel_;
    QLabel* titulo_;
    QWidget* quadros_;
    std::array<QPushButton*, ConjuntosDeDigitacao::kConjuntos> botoesDosQuadros_{};
    QTabWidget* grupos_;
    std::vector<::ui::TZUVADBGridConsulta*> grades_;
    std::optional<int> linhaEmEdicao_; // the row of the current grid typed in or inserted since it became current
    // The row that "Inserir" added last, as it came, until Esc drops it or another annex opens.
    struct LinhaInserida {
        const ::ui::TZUVADBGridConsulta* grade;
        int grupo;
        int linha;
        Row valores;
    };
    std::optional<LinhaInserida> linhaInserida_;
    QPushButton* inserir_;
    QPushButton* excluir_;
    QPushButton* importar_;
    QPushButton* leiaute_;
    ::ui::TextEdit* arquivo_;
    QLabel* rotuloDaImportacao_;
    QWidget* importacao_;
    QLabel* leiauteDoArquivo_;
    QWidget* painelDoLeiaute_;
    QWidget* painelDaAplicacao_;
    QComboBox* aplicacao_;
    ::ui::TextEdit* codigoBanco_;
    ::ui::TextEdit* nomeBanco_;
    ::ui::TextEdit* codigoAgencia_;
    ::ui::TextEdit* numeroConta_;
    ::ui::ComboBox* tipoConta_;
    QString legendaAberta_;
    QSplitter* lado_;
    bool repartido_ = false; // the list and the open annex have shared the page once, as the user may then change
};

} // namespace general_balance::ui
