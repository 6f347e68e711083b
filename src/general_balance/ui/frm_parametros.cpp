#include "general_balance/ui/frm_parametros.h"

#include "core/configuration.h"
#include "core/dm.h"
#include "general_balance/amparo_legal.h"
#include "platform/base/error.h"
#include "platform/files/ini_file.h"
#include "platform/ui/invalid_input.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets/edits.h"

#include <QBoxLayout>

namespace general_balance::ui {
namespace {

constexpr auto kSecao = "BGMS";
constexpr auto kChave = "AmparoLegal";

QString Arquivo(TDM& dm) {
    return dm.Config().Arquivo(Pasta::Documentos, "parSTN.ini");
}

} // namespace

TFrmParametros::TFrmParametros(TDM& dm, QString& amparoLegal, QWidget* parent)
    : Screen("PARÂMETROS", parent), dm_(dm), amparoLegal_(amparoLegal), amparo_(new ::ui::MaskedEdit("9999/9999")) {
    amparo_->setText(IniFile(Arquivo(dm)).Text(kSecao, kChave));
    Body()->addLayout(::ui::Line({{"Anexo 26 - Amparo Legal para anulações", amparo_}}));
    Body()->addStretch(1);
    AddCloseButton("&Fechar");
}

// A decree typed in part would go on every line of annex 21, so the dialog stays open until it is whole or cleared.
// Whatever the edit then holds is the run's, also when the file cannot be written.
bool TFrmParametros::CanClose() {
    if (!amparo_->IsBlank() && !AmparoLegalInteiro(amparo_->text())) {
        dm_.Mensagem(QString("O \"Anexo 26 - Amparo Legal para anulações\" \"%1\" está incompleto: informe o número "
                             "e o ano do decreto (9999/9999) ou apague-o.")
                         .arg(amparo_->displayText()),
                     MessageKind::Warning);
        ::ui::Focus(amparo_);
        return false;
    }
    amparoLegal_ = amparo_->text();
    try {
        IniFile parametros(Arquivo(dm_));
        parametros.Set(kSecao, kChave, amparoLegal_);
        parametros.Save();
    } catch (const Error& erro) {
        dm_.Mensagem(erro.Message(), MessageKind::Warning);
    }
    return true;
}

} // namespace general_balance::ui
