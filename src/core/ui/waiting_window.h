// The waiting window of a job: its stage, a bar and a cancel button. It appears only once the job has taken a moment,
// so quick work does not flash a window, and goes when this object does.
#pragma once

#include <QDialog>

class QPushButton;

namespace ui {
class Job;
}

class TFrmAguarde : public QDialog {
    Q_OBJECT

public:
    enum Cancelamento { ComCancelar, SemCancelar };

    // `texto` stands until the job names its first stage.
    TFrmAguarde(ui::Job& job, const QString& texto, Cancelamento cancelamento = ComCancelar);

    // Esc and the close button ask the job to stop; the window stays until it has.
    void reject() override;

private:
    ui::Job& job_;
    QPushButton* cancelar_;
};
