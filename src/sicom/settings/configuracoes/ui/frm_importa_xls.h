// The maintenance tools that turn the court's revenue specification, a workbook or a text export, into the data
// packet of the revenue-code table.
#pragma once

#include "platform/ui/job.h"
#include "platform/ui/screen.h"

class QLabel;
class QProgressBar;
class TDM;

namespace ui {
class ComboBox;
class TextEdit;
} // namespace ui

namespace sicom {

// Where the tools read and write by default: the machine's folder for temporary files.
QString PastaDasEspecificacoes();

class TfrmImportaXLS : public ui::Screen {
    Q_OBJECT

public:
    TfrmImportaXLS(TDM& dm, QWidget* parent);

private:
    void Gera();

    TDM& dm_;
    ui::TextEdit* arquivo_;
    ui::TextEdit* destino_;
    ui::ComboBox* planilha_;
    QLabel* situacao_;
    QProgressBar* progresso_;
    QLabel* linha_;
    ui::Job job_;
};

// Reads MS_RECEITAS_2018.TXT of that folder and writes MS_RECEITAS_2018.xml beside it, telling the user the outcome.
void ImportaEspecificacaoDoTexto(TDM& dm, const QString& pasta);

} // namespace sicom
