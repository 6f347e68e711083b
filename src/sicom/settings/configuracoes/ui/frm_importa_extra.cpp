#include "sicom/settings/configuracoes/ui/frm_importa_extra.h"

#include "core/dm.h"
#include "platform/base/error.h"
#include "platform/ui/guard.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/grid.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>

namespace sicom {

TFrmImportaConfigExtra::TFrmImportaConfigExtra(TDM& dm, QWidget* parent)
    : Screen("Importar configurações do tipo de extra do exercício anterior", parent),
      dm_(dm),
      importacao_(dm),
      grade_(new ui::TZUVADBGridConsulta(&importacao_.Linhas())),
      todos_(new QCheckBox("Selecionar todos")) {
    SetTitle({});
    grade_->SetColumnStyle("IMPORTA", {.icon =
                                           [](const Row& linha) {
                                               return linha.Text("IMPORTA") == u"S" ? ui::Icon::StatusSuccess
                                                                                    : ui::Icon::StatusNone;
                                           },
                                       .onClick = [this](const Row&) { importacao_.Alterna(*grade_->CurrentIndex()); },
                                       .centered = true});
    Body()->addWidget(ui::NewLabel("Escolha as contas, pressione \"Importar\" e confira o resultado antes de "
                                   "\"Confirmar\": a importação não pode ser desfeita.",
                                   ui::Role::Hint));
    Body()->addWidget(todos_);
    Body()->addWidget(grade_, 1);
    AddButton("&Importar", [this] { Importa(); });
    AddPrimaryButton("&Confirmar", [this] { Confirma(); });
    AddCloseButton("Cancela&r");
    ui::Connect(todos_, &QCheckBox::toggled, this, [this](bool marca) {
        importacao_.MarcaTodos(marca);
        Primeira();
    });
    grade_->OnKey(Qt::Key_Space, [this] {
        if (const auto linha = grade_->CurrentIndex())
            importacao_.Alterna(*linha);
    });
    resize(900, 560);
}

void TFrmImportaConfigExtra::Importa() {
    importacao_.Importa();
    Primeira();
}

void TFrmImportaConfigExtra::Confirma() {
    try {
        importacao_.Confirma();
    } catch (const Error& erro) {
        return dm_.TrataErroBD(erro);
    }
    dm_.Mensagem("Configuração salva com sucesso!", MessageKind::Information);
    accept();
}

void TFrmImportaConfigExtra::Primeira() {
    if (!importacao_.Linhas().Rows().IsEmpty())
        grade_->SetCurrentIndex(0);
}

} // namespace sicom
