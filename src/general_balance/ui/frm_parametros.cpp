#include "general_balance/ui/frm_parametros.h"

#include "core/configuration.h"
#include "core/dm.h"
#include "platform/base/error.h"
#include "platform/files/ini_file.h"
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
    setWindowTitle("Parâmetros do Balanço Geral");
    amparo_->setText(IniFile(Arquivo(dm)).Text(kSecao, kChave));
    Body()->addLayout(::ui::Line({{"Anexo 26 - Amparo Legal para anulações", amparo_}}));
    Body()->addStretch(1);
    AddCloseButton("&Fechar");
}

// Whatever the edit holds is the run's, also when the file cannot be written.
bool TFrmParametros::CanClose() {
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
