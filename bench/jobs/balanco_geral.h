// What the general-balance jobs share: the annexes and the entity asked for, and the files they leave.
#pragma once

#include "general_balance/chaves.h"
#include "general_balance/painel.h"
#include "general_balance/tabela.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace bench {

struct Run;

// "01,12-31,14b": single numbers as the captions write them, or ranges of whole numbers; all when empty.
bool Pedido(const general_balance::DefinicaoDoAnexo& anexo, const QString& anexos);
std::vector<general_balance::DefinicaoDoAnexo> AnexosDoPedido(const Run& run);
// The keys of --entity (0: consolidated) as the screen sets them; nothing when the entity does not exist.
std::optional<general_balance::ChavesDoBalanco> ChavesDoPedido(const Run& run);

void Grava(const QString& pasta, const QString& nome, const QStringList& linhas);
// anexos.txt: document, caption and status of each line.
void GravaLista(const QString& pasta, const general_balance::PainelGravado& painel);

} // namespace bench
