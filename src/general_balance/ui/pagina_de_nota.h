// The "Nota Explicativa" page: the note of the annex chosen, read-only, and its editing in the suite's note editor
// (an outside program, started and waited for) or its deletion.
#pragma once

#include "general_balance/motor.h"

#include <QWidget>

class QTextBrowser;
class TDM;

namespace ui {
class ComboBox;
class Job;
} // namespace ui

namespace general_balance::ui {

class PaginaDeNota : public QWidget {
    Q_OBJECT

public:
    PaginaDeNota(TDM& dm, MotorDoBalanco& motor, ::ui::Job& job, QWidget* parent = nullptr);

    // Every caption of the engine's list but 14b's.
    void CarregaLista();

signals:
    // The page waits for the note editor, or has stopped waiting.
    void EsperandoOEditor(bool esperando);

private:
    const DefinicaoDoAnexo* Escolhido() const;
    void Mostra();
    void Edita();
    void Exclui();

    TDM& dm_;
    MotorDoBalanco& motor_;
    ::ui::Job& job_;
    ::ui::ComboBox* anexos_;
    QTextBrowser* nota_;
    std::vector<const DefinicaoDoAnexo*> listados_;
};

} // namespace general_balance::ui
