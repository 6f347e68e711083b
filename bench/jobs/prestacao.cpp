// The accountability sub-annexes and the monthly annexes I and III to VII, each to a PDF, through the rows of the
// annexes screen's dispatch as its print button goes through them.
#include "annexes/despacho.h"
#include "bench/job.h"
#include "bench/jobs/escolhas.h"
#include "core/dm.h"

#include <QDir>

namespace bench {
namespace {

class SemSelecao : public annexes::Selecionador {
public:
    std::optional<annexes::Selecao> Seleciona(const QString&, const annexes::Contexto&) override {
        return annexes::Selecao{};
    }
};

// The sub-annexes of the accountability list; II and III print in both forms.
constexpr std::array kSubanexos = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  15, 16, 17, 18,
                                   19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
constexpr std::array kDuasFormas = {1, 2};
// Annexes I and III to VII of the monthly list.
constexpr std::array kMensais = {0, 2, 3, 4, 5, 6};
// The bimonthly revenue comparison, on the accountability list.
constexpr int kComparativoBimestral = 39;

qsizetype Impressos(const Run& run) {
    return QDir(run.output).entryList({"*.pdf"}, QDir::Files).size();
}

// Prints the row as the print button does; a row that prints nothing had no data for the month.
void ImprimeLinha(const Run& run, annexes::Escolhas escolhas, int item, Findings& achados) {
    const annexes::LinhaDoDespacho* linha = annexes::Linha(escolhas.aba, item);
    if (!linha || !linha->Disponivel())
        return;
    escolhas.item = item;
    const qsizetype antes = Impressos(run);
    SemSelecao selecionador;
    if (escolhas.aba == annexes::Aba::Anexos && std::ranges::find(kDuasFormas, item) != kDuasFormas.end()) {
        const std::optional<annexes::Contexto> contexto = annexes::PreparaContexto(run.dm, escolhas);
        if (!contexto)
            return;
        for (const char* tipo : {"ANALITICO", "SINTETICO"}) {
            annexes::Contexto daForma = *contexto;
            daForma.tipoRelatorio = tipo;
            linha->acao.impressao(run.dm, daForma);
        }
    } else {
        annexes::Imprime(run.dm, escolhas, selecionador);
    }
    achados.warnings += Impressos(run) == antes ? 1 : 0;
}

} // namespace

Findings Subanexos(const Run& run) {
    Findings achados;
    for (int item : kSubanexos)
        ImprimeLinha(run, EscolhasDoMes(run, annexes::Aba::Anexos), item, achados);
    return achados;
}

Findings MensaisIaVII(const Run& run) {
    Findings achados;
    for (int item : kMensais)
        ImprimeLinha(run, EscolhasDoMes(run, annexes::Aba::Balancetes), item, achados);
    if (run.entity == 0)
        ImprimeLinha(run, EscolhasDoMes(run, annexes::Aba::Anexos), kComparativoBimestral, achados);
    return achados;
}

} // namespace bench
