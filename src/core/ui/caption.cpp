#include "core/ui/caption.h"

#include "core/dm.h"
#include "core/version.h"

#include <QWidget>

void CaptionForm(QWidget* janela, const TDM& dm) {
    janela->setWindowTitle(VersaoSistema(QString("SICOM %1").arg(dm.Exercicio())));
}
