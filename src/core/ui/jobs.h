// Long work on the books, as screens start it: a ui::Job whose cancel also stops the query that is running.
// The connection serves one thread at a time, so the screen leaves it alone until the call returns.
#pragma once

#include "core/dm.h"
#include "core/ui/waiting_window.h"
#include "platform/db/cancel_scope.h"
#include "platform/ui/job.h"

// For a screen that shows the progress itself:
//
//     const auto resultado = Executa(job_, dm_, [&](Progress& progresso) { return Gera(dm_, escolhas, progresso); });
template <std::invocable<Progress&> Trabalho>
auto Executa(ui::Job& job, TDM& dm, Trabalho&& trabalho) {
    return job.Run([&](Progress& progresso) {
        const db::CancelScope cancelamento(dm.Conexao(), progresso.StopToken());
        return trabalho(progresso);
    });
}

// Behind the waiting window:
//
//     const auto paginas = Aguarda(dm_, "Calculando Relatório", [&](Progress& progresso) { ... });
template <std::invocable<Progress&> Trabalho>
auto Aguarda(TDM& dm, const QString& texto, Trabalho&& trabalho) {
    ui::Job job;
    const TFrmAguarde janela(job, texto);
    return Executa(job, dm, trabalho);
}
