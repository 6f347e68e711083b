// Where a delivery's files go, given the path that the user chose.
#pragma once

#include <QString>

namespace op_fr {

// `nomePadrao` in the folder `caminho`. A path that holds ".XML" and is no existing folder names the file itself.
QString ArquivoPrincipal(const QString& caminho, const QString& nomePadrao);

// False for a name that would reach outside its folder, or that Windows refuses or takes for a device.
bool EhNomeSimplesDeArquivo(const QString& nome);

} // namespace op_fr
