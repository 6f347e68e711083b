// What every printed annex of both deliveries does around its own figures: the law line, the signatures and the
// call to print.
#pragma once

#include "core/print/print.h"
#include "platform/db/sql.h"

#include <QMap>

#include <optional>

namespace op_fr {

// "Lei: 1234, Data: 15/12/2019" of the budget law, or nothing when its parameters ask that the law not be printed.
// With "PPA", the law of the multi-year plan that covers the exercise.
QString RetornaLeiData(db::Connection& conexao, int exercicio, const QString& modulo = {});
// The budget law's line whatever its parameters ask.
QString LeiDoOrcamento(db::Connection& conexao);

// "Entidade: 12 - Câmara Municipal". Entity 0 is the client's own.
QString LinhaDaEntidade(TDM& dm, int empresa);

// The bodies' names, by power and body.
QMap<std::pair<QString, QString>, QString> NomesDosOrgaos(db::Connection& conexao);
// The municipality's first power is its legislature; the heads then name the body as the powers do.
bool TemLegislativo(db::Connection& conexao);

// Keeps a copy of a printed table in the document store. Nothing reads it back, so a failure only warns and the print
// goes on.
void GuardaCopia(TDM& dm, const Table& tabela, const QString& documento);

// The budget parameters ask that the budget's reports be offered to the transparency portal.
bool PublicaNaTransparencia(db::Connection& conexao);

// Tells the user, before the print, that a report that says so on its page has no lines.
void AvisaSemDados(TDM& dm);

// When the user goes to define the signatures: some annexes then print unsigned, others not at all.
enum class SemAssinatura { ImprimeSem, NaoImprime };

struct Moldura {
    TDM& dm;
    int exercicio;
    int empresa; // Whose signatures; 0 is the municipality.
    SemAssinatura semAssinatura = SemAssinatura::ImprimeSem;
    QString nomeLayout = {}; // Under which users keep layouts of their own for it; none where they cannot.
};

// A part of the books, for the budget-law annexes that other modules print for an entity, a group or the whole
// municipality: the lines at their head, the appropriations and estimates that the conditions admit, and the
// signatures that the caller chose. Only what covers the whole municipality is offered to the transparency portal.
struct Recorte {
    QString entidade;
    QString subtitulo;
    QString orcamento;
    db::Condition dotacoes = {};  // It may test DESORC as D.
    db::Condition previsoes = {}; // It may test RECORC.
    bool consolidado = false;
    Assinaturas assinaturas = {};
};

// The report of `layout` (a file beside this one, named without ".layout") for that part, with the users' own layout of
// `nomeLayout`, the law line, and the lines of the head in {Entidade}.
Relatorio AbreRelatorio(TDM& dm, const Recorte& recorte, const QString& nomeLayout, const QString& layout);

// The report of `layout`, with the signatures of the frame's entity, the law line in {Lei} and the years around the
// exercise: {Ex}, {ExP1}, {ExP2}, {ExM1} to {ExM4}, named apart from the tables' own ANO. Nothing when it is not to be
// printed.
std::optional<Relatorio> AbreRelatorio(const Moldura& moldura, const QString& layout);

} // namespace op_fr
