// The commitments that CALCULA_APAGAR leaves to pay on a day, one row per commitment with what the floating debt, the
// general balance's lists of inscribed commitments and the fiscal reports' books tell it by: the procedure runs once
// per day and books, and a run that computes them lends them one read.
#pragma once

#include "core/entities.h"
#include "platform/values/currency.h"

#include <QDate>
#include <QString>

#include <algorithm>
#include <future>
#include <list>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace db {
class Connection;
class Row;
} // namespace db

namespace statements {

// What a list shows of a commitment: the columns of DESPES, its sheet's entity (TABEMPRESA), its source (FONCODIGO)
// and its creditor (DESFOR).
struct DescricaoDoEmpenho {
    QString numero;           // DESPES.NEMPG
    QDate emissao;            // DESPES.DATAE; missing when null
    QString unidade;          // TABEMPRESA.CODLO_TCE
    QString nomeDaUnidade;    // TABEMPRESA.NOME
    QString funcaoEPrograma;  // COALESCE(DESPES.CFPRO_ANT, DESDIS.CFPRO); empty when null
    QString natureza;         // COALESCE(DESPES.CATEC_ANT, DESDIS.CATEC)
    QString fonte;            // COALESCE(DESPES.FRC, FONCODIGO.FONCODIGO)
    QString descricaoDaFonte; // FONCODIGO.FONCODIGODESC
    QString credor;           // DESFOR.INSMF, as typed
    QString tipoDoCredor;     // DESFOR.CODTIP
    QString nomeDoCredor;     // DESFOR.NOME
};

// Of a row that names these columns: NEMPG, DATAEMISSAO, CODLO_TCE, NOME_EMPRESA, FUNC_PROG, CATEG_ECON, FONTEREC,
// FONTERECDESCR, CREDOR, CODTIP and NOME.
DescricaoDoEmpenho LeDescricaoDoEmpenho(const db::Row& row);

// A row of the procedure, D its commitment in DESPES, M the commitment that D reinforces or annuls, F D's sheet and X
// the extra-budget account of F. Each of them may be missing.
struct EmpenhoAPagar {
    int pkemp = 0;
    Currency aPagar;            // APAGAR
    Currency processado;        // PROCESSADO; 0 when null
    Currency naoProcessado;     // NPROCESSADO; 0 when null
    std::optional<int> empresa; // F.EMPRESA
    QString anoDoEmpenho;       // of D.DATAE
    QString ano;                // COALESCE(D.ANO_RESTO, year of D.DATAE)
    // F.EXTRA = 'N' AND D.TPEM <> 'RD' AND M.TPEM IS DISTINCT FROM 'RD': a commitment of the year's budget, neither of
    // the kind 'RD' nor reinforcing one, which the year inscribes.
    bool aInscrever = false;
    bool deRestos = false;           // X.BALCO LIKE '3211%': a carried commitment.
    QString rproc;                   // COALESCE(X.RPROC, 'N')
    bool restoNaoProcessado = false; // deRestos AND rproc = 'N'
    // Only when D, F, F's entity and D's creditor are all there, as a list joins them.
    std::optional<DescricaoDoEmpenho> descricao;
    // By the sheet that the procedure names (DESDIS G) and D, as the fiscal reports tell them apart; only when both are
    // there.
    struct DaFicha {
        std::optional<QString> extra;          // G.EXTRA
        std::optional<QString> fonte;          // G.FONTE_STN
        std::optional<QString> tipoMsc;        // G.TIPO_MSC
        std::optional<QString> cfpro;          // G.CFPRO
        std::optional<QString> fundo;          // G.FONGRUPO || G.FONCODIGO || G.VINGRUPO
        std::optional<QString> fonteDoEmpenho; // D.FONTE_STN
        std::optional<QString> catec;          // D.CATEC
        std::optional<int> ano;                // of D.DATAE
    };
    std::optional<DaFicha> daFicha;

    // Whether F.EMPRESA is of these entities, as their condition on that column chooses.
    bool DasEntidades(const Entidades& entidades) const {
        return entidades.Consolidado() || (empresa && std::ranges::binary_search(entidades.Membros(), *empresa));
    }
};

// The reads of a run, each known by its books and day. The books must not change while it lasts.
class EmpenhosAPagar {
public:
    EmpenhosAPagar();
    EmpenhosAPagar(const EmpenhosAPagar&) = delete;
    ~EmpenhosAPagar();

    // In the order of the lists: by the year of D.DATAE, D.NEMPG and D.PKEMP.
    const std::vector<EmpenhoAPagar>& Em(db::Connection& livros, QDate dia);

    // Starts the read of that day on a connection of its own, in the background once the read `apos` ended, for Em to
    // take; a stop of `parada` cancels it. Nothing when the day was read or started. Gives when it ends, or `apos`
    // when nothing started.
    std::shared_future<void> Antecipa(db::Connection& livros, QDate dia, const std::stop_token& parada,
                                      std::shared_future<void> apos = {});
    // Cancels and waits for the reads started ahead that Em did not take.
    void Abandona();

private:
    struct Antecipado;

    struct Lidos {
        const db::Connection* livros;
        QDate dia;
        std::vector<EmpenhoAPagar> empenhos;
    };
    std::list<Lidos> lidos_;
    std::list<Antecipado> antecipados_;
};

} // namespace statements
