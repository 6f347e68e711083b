// The form on which note markers are typed beside the lines of one statement table.
#pragma once

#include "platform/table/table_model.h"
#include "platform/ui/screen.h"
#include "statements/notes/nota_sigla.h"

namespace statements {

class TfrmNota : public ui::Screen {
public:
    TfrmNota(const TDmNotaSigla& notaSigla, const ChaveNota& chave, const QString& cds, const Table& linhas,
             QWidget* parent = nullptr);

private:
    TableModel linhas_;
};

} // namespace statements
