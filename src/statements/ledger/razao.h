// The court's ledger, CONDIA_TCE, of a statement's entities up to its last day: read once, grouped, summed in memory.
#pragma once

#include "statements/frame/contexto.h"
#include "statements/ledger/selecao.h"

#include <functional>
#include <future>
#include <memory>
#include <stop_token>

namespace statements {

// What a statement tells entries apart by, besides account, kind, indicator and day. Each one makes the read dearer.
enum class Detalhe { Entidade, Orgaos, AjusteDePerda, Fonte, FonteSTN, Classificacao, Credor };

class RazaoCompartilhado;

class Razao {
public:
    // Reads at least the accounts that fit `contas`, and with Detalhe::AjusteDePerda those adjustments on any account.
    Razao(const Contexto& contexto, const QStringList& contas, const std::vector<Detalhe>& detalhes = {});
    // Its movements point into its chart.
    Razao(const Razao&) = delete;

    const Plano& Contas() const { return plano_; }

    // Those of the selection, by account.
    std::vector<const Movimento*> Movimentos(const Selecao& selecao) const;

    // Nothing when the selection has no entry.
    std::optional<Currency> Total(const Selecao& selecao) const;

    // A total for each key that has an entry, even when it comes to zero.
    template <typename ChaveDe>
    auto Totais(const Selecao& selecao, ChaveDe chaveDe) const {
        std::map<std::decay_t<std::invoke_result_t<ChaveDe, const Movimento&>>, Currency> totais;
        for (const Movimento* movimento : Movimentos(selecao))
            totais[std::invoke(chaveDe, *movimento)] += selecao.medida(*movimento);
        return totais;
    }

private:
    // The movements of these accounts, grouped by what this ledger tells apart, as its own read would give them.
    void Agrupa(const std::vector<std::vector<Value>>& chaves, const std::vector<Movimento>& lidos,
                const Entidades& entidades, const QStringList& prefixos, const std::vector<Detalhe>& detalhes);

    Plano plano_;
    std::vector<Movimento> movimentos_;
};

// The ledger that the statements of one run share: read the first time one asks, with every detail but the
// creditor's, over every account and every entity, for those books and days; a statement of any entities is cut from
// it. A statement that asks for other books or days, or for the creditors, reads its own.
//
// A run that will certainly ask for it may start its read ahead (Antecipa), which the first statement to ask then
// waits for, when it asks for those books and days; if it asks for others, the read ahead is dropped and it reads as
// before. The "JaLido" look-ups below see only a read that a statement took.
class RazaoCompartilhado {
public:
    RazaoCompartilhado();
    RazaoCompartilhado(const RazaoCompartilhado&) = delete;
    ~RazaoCompartilhado();

    // Starts the read of these books and days on a connection of its own, in the background; a stop of `parada`
    // cancels it. Nothing when one was read or started. Gives when the read ends (nothing when none started).
    std::shared_future<void> Antecipa(db::Connection& livros, const Period& periodo, const std::stop_token& parada);
    // Cancels and waits for a read started ahead that no statement took: at the end of the run that started it.
    void Abandona();

    // A group of the entries with its value of each column asked for.
    struct Soma {
        std::vector<Value> chave;
        Currency debitos;
        Currency creditos;
    };
    // The entries of these entities already read for these books and days, summed by the columns named, which must be
    // some of those the read groups by ("BALCO", "IE", "UG", "FONTE_STN"...): for a report that sums the same entries
    // more coarsely. Nothing when no such read was made; this never reads.
    std::optional<std::vector<Soma>> SomasJaLidas(const db::Connection& livros, const Entidades& entidades,
                                                  const Period& periodo, const QStringList& colunas) const;

    // The entries of the accounts of cash and of the cash flow's movements (111, 114, 351, 451, 6221304, 6314 and
    // 6322) of these books and days, summed by BALCO, IE, ISF, DIA and UG, and by their whole codes CDCATEC, CDFUNCAO,
    // CDSUBFUNCAO, CODRE and EVENTO, in that order, of every entity. Nothing when no such read was made; this never
    // reads.
    std::optional<std::vector<Soma>> CodigosJaLidos(const db::Connection& livros, const Period& periodo) const;
    // After a write of codes to entries, which the groups by codes then no longer show. A read started ahead and not
    // yet taken is dropped, since it may hold the entries as they were: the first to ask reads them as they now are.
    void EsqueceCodigos();

    // The entries of these books and days, when they are a calendar year, summed by BALCO, UG, ISF, IE and a range of
    // days FAIXA: 0 before 1900, 1 from 1900 to the year's first day, and 1 + m the month m of the rest of the year
    // (January from its second day), of the entries with a kind of the year's own (up to 31). Each group may come in
    // more than one sum. Nothing when no such read was made; this never reads.
    std::optional<std::vector<Soma>> MesesJaLidos(const db::Connection& livros, const Period& periodo) const;
    // The ranges of days of those sums, and the first and last day of each of a year's.
    static constexpr std::size_t kFaixas = 14;
    static Period DiasDaFaixa(std::size_t faixa, int exercicio);

    // The entries of the fixed assets (accounts 123) of these books that have a kind, of any day or none, summed by
    // UG, BALCO, ABERTURA (1 of kinds up to 1, else 0) and EVENTO without its blanks at either end, of every entity.
    // Nothing when no such read was made; this never reads.
    std::optional<std::vector<Soma>> ImobilizadoJaLido(const db::Connection& livros) const;

    // The last day of the entries of the year's final closing (kind 34) of that entity, or of any when none is named,
    // as a read of these books found them: nothing inside when there is none. Nothing when no such read was made;
    // this never reads.
    std::optional<std::optional<QDate>> FinalizacaoJaLida(const db::Connection& livros,
                                                          std::optional<int> entidade) const;

    // The first day of the entries of the year's closing (kinds 33 and 34) of the entities that `daEntidade` chooses
    // by their UG (null for entries of none), as a read of these books found them, of any day: nothing inside when
    // there is none or when one of them has no day, which a sort by day puts first. Nothing when no such read was
    // made; this never reads.
    std::optional<std::optional<QDate>> EncerramentoJaLido(
        const db::Connection& livros, const std::function<bool(std::optional<int>)>& daEntidade) const;

private:
    friend class Razao;
    struct Lido {
        const db::Connection* livros = nullptr;
        Period periodo;
        // Per grouped row: the value of each column it was grouped by, and the movement with every detail filled.
        std::vector<std::vector<Value>> chaves;
        std::vector<Movimento> movimentos;
        // The groups of the accounts of the cash flow by their whole codes: the column of each, and its sums.
        std::optional<std::vector<Soma>> codigos = std::vector<Soma>();
        // The groups of the fixed assets of ImobilizadoJaLido.
        std::vector<Soma> imobilizado;
        // The groups by range of days of MesesJaLidos; nothing when the days are not a calendar year.
        std::optional<std::vector<Soma>> meses;
        // The last day of the entries of the final closing of each entity (null for those of none), of any day.
        std::map<std::optional<int>, QDate> finalizacoes;
        // The first day of the entries of the closing (kinds 33 and 34) of each entity; not a valid day when one of
        // them has none.
        std::map<std::optional<int>, QDate> encerramentos;
    };
    struct Antecipada;

    // Nothing when these are not the books and days it was read for.
    const Lido* Para(const Contexto& contexto);
    bool Serve(const db::Connection& livros, const Period& periodo) const;
    // Every entry of these books, grouped for these days: in parts side by side, each on a connection of its own,
    // when the books let their entries be split by key. A stop of `parada` cancels the parts.
    static Lido Le(db::Connection& livros, const Period& periodo, const std::stop_token& parada);
    // Those entries that `parte` chooses.
    static Lido LeParte(db::Connection& livros, const Period& periodo, const db::Condition& parte);
    // Adds a part's groups to those of the parts before it.
    static void Junta(Lido&& parte, Lido& partes);

    std::optional<Lido> lido_;
    std::unique_ptr<Antecipada> antecipada_;
};

} // namespace statements
