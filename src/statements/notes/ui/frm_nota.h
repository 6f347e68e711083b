// The form on which note markers are typed beside the lines of one statement table.
#pragma once

#include "platform/table/table_model.h"
#include "platform/ui/screen.h"
#include "statements/notes/nota_sigla.h"

namespace ui {
class TZUVADBGridConsulta;
}

namespace statements {

class TfrmNota : public ui::Screen {
public:
    TfrmNota(const TDmNotaSigla& notaSigla, const ChaveNota& chave, const QString& cds, const Table& linhas,
             QWidget* parent = nullptr);

protected:
    bool CanClose() override;

private:
    bool Grava();

    TDmNotaSigla notaSigla_;
    ChaveNota chave_;
    QString cds_;
    TableModel linhas_;
    ui::TZUVADBGridConsulta* grade_;
};

} // namespace statements
