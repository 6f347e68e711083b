// The files of the last run, each with its state, above the legend of the icons and the running count of errors.
#pragma once

#include "sicom/generation/acompanhamento.h"

#include <QWidget>

class QLabel;
class TableModel;

namespace ui {
class TZUVADBGridConsulta;
}

namespace sicom {

class ListaDeArquivos : public QWidget {
    Q_OBJECT

public:
    explicit ListaDeArquivos(QWidget* parent = nullptr);

    void Limpa();
    void Acrescenta(const QString& nome);
    // Fills in the last row.
    void Completa(const ArquivoGerado& arquivo);
    void MostraErros(int errosGeral);
    // Of a run cut short, none of whose files reached the folder. A file whose writer failed keeps its mark.
    void NaoGravados();
    // Back to the first row, and no count.
    void Repousa();

private:
    TableModel* arquivos_;
    ui::TZUVADBGridConsulta* lstArqs_;
    QLabel* labContaErros_;
};

} // namespace sicom
