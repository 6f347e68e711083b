// What the screens of both XML deliveries share: the folder, the progress, the list of annexes and that of errors.
#pragma once

#include "op_fr/entrega/gerador.h"
#include "platform/table/table_model.h"
#include "platform/ui/job.h"
#include "platform/ui/screen.h"

class QProgressBar;
class QTabWidget;

namespace ui {
class FolderEdit;
class TZUVADBGridConsulta;
} // namespace ui

namespace op_fr {

class TelaDeEntrega : public ui::Screen {
protected:
    // The annexes' grid is always there; it has no rows until ListaAnexo.
    TelaDeEntrega(TDM& dm, const QString& nome, const QString& titulo, QWidget* parent);

    void ListaAnexo(int numero, const QString& nome);
    // Beside the folder, under its caption.
    void AdicionaEscolha(const QString& titulo, QWidget* escolha);
    // Under the list of annexes. Returns the grid.
    ui::TZUVADBGridConsulta* AdicionaLista(const QString& titulo, TableModel* lista);
    // Draws a field that holds a Situacao as its icon, in a column `largura` pixels wide.
    static TableColumn ColunaDeStatus(const QString& campo, const QString& titulo, int largura);
    static void DesenhaStatus(ui::TZUVADBGridConsulta* grade, const QString& campo);
    // Changes one row of a list and makes it current, so that the grid follows the run.
    static void MarcaStatus(ui::TZUVADBGridConsulta* grade, const NamedValue& chave, const QString& campo, Situacao);

    // The folder that was typed, which the screen opens on next time. Throws InvalidInput unless it exists.
    QString ValidaCaminho() const;

    // Runs `geracao` off the UI thread, and tells how it ended, in a message and in the status line. A started run
    // cannot be stopped.
    void Gera(const Gerador& gerador, const std::function<void(Acompanhamento&)>& geracao);

    virtual void MostraStatus(int anexo, int empresa, Situacao situacao);
    virtual void LimpaStatus();

    // A column of links that print the row's annex, and are refused while a run goes on; 0: as wide as its text.
    static TableColumn ColunaDeAcao(const QString& campo, const QString& titulo, int largura = 0);
    void DesenhaAcao(ui::TZUVADBGridConsulta* grade, const QString& campo, std::function<void(const Row&)> imprime);
    // What the "Imprimir" of the list of annexes does.
    virtual void ImprimeAnexo(int anexo) = 0;
    // Runs a print off the UI thread, behind the waiting window; it must touch no widget.
    void Imprime(const std::function<void()>& impressao);

    TDM& dm_;

private:
    class Painel;

    QWidget* CriaPaginaDeErros();
    void HabilitaControles(bool habilita);
    void ZeraProgresso();
    void MostraErros(const std::vector<Erro>& erros);

    ui::Job job_;
    TableModel* anexos_;
    TableModel* erros_;
    ui::FolderEdit* caminho_;
    QWidget* escolhas_;
    QProgressBar* total_;
    QProgressBar* parcial_;
    QLabel* rotulo_;
    QLabel* tempo_;
    QTabWidget* paginas_;
    QVBoxLayout* listas_;
    ui::TZUVADBGridConsulta* gradeDeAnexos_;
};

} // namespace op_fr
