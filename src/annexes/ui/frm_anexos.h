// The "Anexos" screen: the filters of a print (month, period, entity scope, resource link, footer and signature
// date), one list of reports per tab, and the print of the highlighted item through the dispatch.
#pragma once

#include "annexes/despacho.h"
#include "platform/ui/screen.h"

class CampoEntidade;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QTabWidget;
class TDM;

namespace ui {
class CheckList;
class ComboBox;
class DateEdit;
} // namespace ui

namespace annexes {

class CampoDeVinculo;

class TFrmAnexos : public ui::Screen, private Selecionador {
    Q_OBJECT

public:
    TFrmAnexos(TDM& dm, QWidget* parent);

private:
    QWidget* CriaMes();
    QWidget* CriaEntidade();
    QWidget* CriaVinculo();
    QWidget* CriaLista(Aba aba, const QString& titulo);

    Aba AbaAtual() const;
    ui::CheckList* ListaAtual() const;
    const LinhaDoDespacho* ItemAtual() const;

    void AoTrocarDeAba();
    void AoEscolherItem();
    void AoTrocarDeMes();
    void AoTrocarDeEscopo();
    void DefineAssinaturas();
    void Digita();
    void Imprime();

    Escolhas LeEscolhas() const;
    std::optional<Selecao> Seleciona(const QString& dialogo, const Contexto& contexto) override;
    void SelecionaEImprime(const QString& formulario, const Contexto& contexto,
                           const ImpressaoDoFormulario& imprime) override;

    TDM& dm_;
    QGroupBox* grupoMes_;
    ui::ComboBox* mes_;
    ui::DateEdit* inicio_;
    ui::DateEdit* fim_;
    QCheckBox* dataRodape_;
    QCheckBox* ultimaData_;
    QButtonGroup* escopo_;
    QWidget* painelEmpresa_;
    QWidget* painelGrupo_;
    CampoEntidade* empresa_;
    CampoEntidade* grupo_;
    QGroupBox* grupoVinculo_;
    CampoDeVinculo* vinculo_;
    QTabWidget* abas_;
    std::map<Aba, ui::CheckList*> listas_;
    QLabel* mensagem_;
    QPushButton* digita_;
};

} // namespace annexes
