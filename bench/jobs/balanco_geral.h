// What the general-balance jobs share: the annexes and the entity asked for, and the files they leave.
#pragma once

#include "bench/job.h"
#include "general_balance/chaves.h"
#include "general_balance/comandos.h"
#include "general_balance/motor.h"
#include "general_balance/painel.h"
#include "general_balance/tabela.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace bench {

struct Run;

// The engine over the annexes that --anexos names ("01,12-31,14b"; all when empty), with the keys of --entity (0:
// consolidated) as the screen sets them and its list loaded. Raises when the
// entity does not exist.
struct MotorDoPedido {
    explicit MotorDoPedido(const Run& run);

    std::vector<general_balance::DefinicaoDoAnexo> tabela;
    general_balance::MotorDoBalanco motor;
};

// Stage 1, the checks and the annual XML over that engine: the `bg` job.
Findings BalancoGeral(const Run& run, MotorDoPedido& pedido);

void Grava(const QString& pasta, const QString& nome, const QStringList& linhas);
// The screen's checks before "Gerar Anexos" and "Resgatar Anexos", with the output folder as the folder of the file:
// a job that they stop fails, their blocks in validacoes.txt.
void ConfereAntesDaRodada(const Run& run, general_balance::ComandosDoBalanco& comandos,
                          general_balance::MotorDoBalanco& motor);
// The validation of the screen, after which the lines of the list are marked as the screen marks them.
void Valida(general_balance::ComandosDoBalanco& comandos, general_balance::PainelGravado& painel, Progress& progress);
// anexos.txt: document, caption and status of each line; the lines in error, and those not available as warnings.
Findings GravaLista(const QString& pasta, const general_balance::PainelGravado& painel);

} // namespace bench
