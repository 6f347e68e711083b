// "Gerar TXT": gathers the choices of a run, shows it going on, and then its files and its errors.
#pragma once

#include "platform/ui/job.h"
#include "platform/ui/screen.h"
#include "sicom/generation/geracao.h"

class CampoEntidade;
class QCheckBox;
class QProgressBar;
class QTabWidget;

namespace ui {
class ComboBox;
class FolderEdit;
} // namespace ui

namespace sicom {

class EscolhaDeArquivos;
class ListaDeArquivos;
class PaginaDeErros;

// The layouts are the court's for one exercise, and so is the screen.
struct TFormGeracaoFactory {
    // Raises for an exercise that has no layouts.
    static ui::Screen* GetInstanciaForm(TDM& dm, QWidget* parent);
};

class TFrmGeraSicom_2020 : public ui::Screen, private Acompanhamento {
    Q_OBJECT

public:
    TFrmGeraSicom_2020(TDM& dm, QWidget* parent);

private:
    QWidget* NovasEscolhas();
    QWidget* NovaPaginaDeGeracao();
    QLayout* NovoProgresso();

    std::optional<TipoArq> Tipo() const;
    void TipoAlterado();
    Pedido ValidaCampos() const;
    void Confirma();
    void Gera(const Pedido& pedido);
    void MostraOQueNaoFoiEntregue();
    void HabilitaControles(bool habilita);
    // The list, its count of errors and the labels, as they stand between runs.
    void Repousa();
    // The files of the run, or its log when it found errors.
    void FocaOResultado();
    // With the folder of a delivery that the cancel kept out, says that its earlier files stayed.
    void AvisaCancelamento(const QString& pasta = {});
    void Imprime();

    // On the run's thread.
    void Comecou(int arquivos) override;
    void Abriu(const QString& nome) override;
    void Fechou(const ArquivoGerado& arquivo) override;
    void Errou(int errosGeral) override;
    void Terminou(const QString& desfecho) override;

    TDM& dm_;
    TDmArqs_2020 gerador_;
    ui::Job job_;

    QTabWidget* paginas_;
    QWidget* escolhas_;
    ui::ComboBox* comboTipo_;
    ui::ComboBox* comboMes_;
    CampoEntidade* entidade_;
    ui::FolderEdit* edCaminho_;
    QCheckBox* ckZip_;
    QLabel* lblPermissao_;
    QWidget* gbDoc_;
    ui::FolderEdit* edtCaminhoDoc_;
    ListaDeArquivos* lista_;
    QLabel* labArqAtu_;
    QLabel* labRegAtu_;
    QProgressBar* progTotal_;
    QProgressBar* progParcial_;
    PaginaDeErros* erros_;
    EscolhaDeArquivos* cgMensal_;
    QPushButton* btnOk_;
    QPushButton* btnCancel_;
    QPushButton* btnSair_;
};

} // namespace sicom
