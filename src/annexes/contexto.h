// What a print of the annexes screen is given: the user's choices as the screen holds them, and the one context that
// every report of the dispatch reads.
#pragma once

#include "annexes/leituras.h"
#include "annexes/vinculo.h"
#include "core/entities.h"
#include "core/print/signatures.h"

#include <QDate>

#include <memory>
#include <optional>

class TDM;

namespace annexes {

// The tabs of the screen, each with its list of reports.
enum class Aba { Anexos, Balancetes, LrfSimples, Resolucao88 };

enum class Escopo { Consolidado, Entidade, Grupo };

// The screen's filters at the moment of the click, without widgets.
struct Escolhas {
    Aba aba = Aba::Anexos;
    int item = -1; // the highlighted item of the tab's list; -1 when none is
    Escopo escopo = Escopo::Consolidado;
    QString empresa; // the entity's code as typed
    QString grupo;   // the group's code as typed
    int mes = 1;     // 1 to 12; on "LRF - Simples" the bimester, 1 to 6
    QDate inicio;    // the period's date edits
    QDate fim;
    bool dataRodape = false;          // "Exibir data de Impressão nos Relatórios "
    bool assinaturaNoFimDoMes = true; // "Exibir data de Assinatura do Mês de Referência"
    Vinculo vinculo;
};

// "01 - JANEIRO" to "12 - DEZEMBRO", and "1º Bimestre" to "6º Bimestre", as the month box lists them.
QStringList TextosDosMeses();
QStringList TextosDosBimestres();

// The fields that the dispatch hands to every report: scope, month, period in both forms, signatures and their date,
// footer date, report type and resource link.
struct Contexto {
    Entidades entidades = Entidades::Todas(); // a group also carries its name
    int mes = 0;                              // 1 to 12; 0 on "LRF - Simples"
    QString periodo;                          // the month box's text, such as "03 - MARÇO"
    QString mesAtu;                           // "03"; empty on "LRF - Simples"
    QString dataIni;                          // "01.03.2020"; empty on "LRF - Simples"
    QString dataFim;                          // "31.03.2020"; empty on "LRF - Simples"
    QDate inicio;                             // the date edits
    QDate fim;
    QString dataAssinatura; // "31 de Marco de 2020"
    Assinaturas assinaturas;
    bool dataRodape = false;
    QString tipoRelatorio; // "ANALITICO" or "SINTETICO", for the reports that ask
    QString grupoDigitado; // the group's code as typed
    Vinculo vinculo;
    // Shared by the copies of this context, which are the reports of one print.
    std::shared_ptr<Leituras> leituras = std::make_shared<Leituras>();

    // The entity whose header and signatures a report prints: its code for one entity, 0 for all and for a group.
    int Empresa() const { return entidades.GetTipo() == Entidades::Tipo::Uma ? entidades.Codigo() : 0; }
    db::Condition Filtro(const QString& alias) const { return RETORNA_FILTRO(vinculo, alias); }
};

// The steps before any report, in their order: the scope, the month's texts, the entity's signatures and the date of
// signing. Nothing when the scope is incomplete (after telling the user) or when the user went to define the
// signatures.
std::optional<Contexto> PreparaContexto(TDM& dm, const Escolhas& escolhas);

// "31 de Marco de 2020": the month's last day, by the leap-year rule of the suite's utility (every fourth year).
QString DataDeAssinaturaDoMes(int mes, int exercicio);
// The month whose last day a bimester's signature carries: 2, 4, ... 12.
int MesDoBimestre(int bimestre);

} // namespace annexes
