// What an annex module works with during one run of the general balance: the books, the run's keys, the report of
// the checks, and the statements that several annexes draw on, each computed once per run and shared.
#pragma once

#include "core/dm.h"
#include "fiscal_reports/readers/livros.h"
#include "general_balance/chaves.h"
#include "general_balance/contas_bancarias.h"
#include "general_balance/receita.h"
#include "general_balance/tabela.h"
#include "platform/base/progress.h"
#include "platform/db/read_ahead.h"
#include "platform/table/table.h"
#include "statements/balance_sheet/balanco_patrimonial.h"
#include "statements/budget_balance/balanco_orcamentario.h"
#include "statements/cash_flow/fluxo_caixa.h"
#include "statements/financial_balance/balanco_financeiro.h"
#include "statements/floating_debt/divida_flutuante.h"
#include "statements/net_assets/variacoes_patrimoniais.h"
#include "statements/notes/nota_sigla.h"
#include "statements/trial_balance/vista.h"

#include <QStringList>

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <span>

namespace general_balance {

class LeiturasDeRestos;

// The closing trial balance of the run's entity, or the consolidated one, as it was computed and viewed: its rows and
// the findings of the court's rules over them.
struct BalanceteDeEncerramento {
    statements::VistaDoBalancete vista;
    QStringList relatorio;
};

// What the stages of one run read or compute once between them: the ledger of the statements, of which the
// previous-year store and the fiscal reports of all entities take theirs too, that of the closed year, which the
// previous-year store and RREO annex 4 share, the books of the fiscal reports that annexes 29 to 32 and 38 compute, the
// commitments of the unpaid-commitment lists (20 and 22 to 25) and the closing
// trial balance. Each is read on first use; the books must not change while it lasts.
//
// A stage that knows that its annexes will ask for some of them starts those reads ahead, each on a connection of its
// own, and ends them when it ends (Antecipacoes): what no annex took is then cancelled and waited for.
class LeiturasDoBalanco {
public:
    LeiturasDoBalanco();
    LeiturasDoBalanco(const LeiturasDoBalanco&) = delete;
    ~LeiturasDoBalanco();

    // The reads that the computations of these annexes of a stage certainly make, started ahead over the execution's
    // books, and dropped, when not taken, as the stage ends. Reads side by side slow each other down, the ledger above
    // all, which the first annexes wait for and which reads in parts side by side itself: so it reads beside the
    // stage, and the modules' own reads, in the order of the annexes, and then what is left to pay and the bank
    // accounts, needed later, one after another once the ledger was read.
    class Antecipacoes {
    public:
        Antecipacoes(LeiturasDoBalanco& leituras, Execucao& execucao, std::span<const DefinicaoDoAnexo* const> anexos);
        Antecipacoes(const Antecipacoes&) = delete;
        ~Antecipacoes();

    private:
        void Abandona();

        LeiturasDoBalanco& leituras_;
        fiscal_reports::Livros* bancos_ = nullptr;
    };

    // A module's own read, started ahead under a key that names what it reads, after the reads queued before it:
    // nothing when one of that key is under way. It ends with the stage's Antecipacoes.
    template <typename T>
    void Antecipa(const QString& chave, db::Connection& livros, const std::stop_token& parada,
                  std::function<T(db::Connection&)> le) {
        if (proprias_.contains(chave))
            return;
        auto leitura = std::make_shared<db::ReadAhead<T>>(livros.GetSettings(), parada, std::move(le), fila_);
        fila_ = leitura->Ended();
        proprias_.emplace(chave, std::move(leitura));
    }
    // That read's result, once; `le` on `livros` when none was started under the key.
    template <typename T>
    T Toma(const QString& chave, db::Connection& livros, const std::function<T(db::Connection&)>& le) {
        const auto antecipada = proprias_.find(chave);
        if (antecipada == proprias_.end())
            return le(livros);
        // A key read ahead as another type raises std::bad_any_cast.
        const auto leitura = std::any_cast<std::shared_ptr<db::ReadAhead<T>>>(std::move(antecipada->second));
        proprias_.erase(antecipada);
        return leitura->Take(livros);
    }

    statements::RazaoCompartilhado* Razao() { return razao_.get(); }
    // That of the closed year's books, which the previous-year store and RREO annex 4 read.
    statements::RazaoCompartilhado* RazaoDoAnoAnterior() { return razaoDoAnoAnterior_.get(); }
    fiscal_reports::Estante& EstanteFiscal() { return estanteFiscal_; }
    LeiturasDeRestos& Restos() { return *restos_; }
    std::optional<BalanceteDeEncerramento>& Balancete() { return balancete_; }

    // The warnings that the previous-year store gave in the run: a closed year's database not found or not opened.
    int avisosDoAnoAnterior = 0;

private:
    std::unique_ptr<statements::RazaoCompartilhado> razao_;
    std::unique_ptr<statements::RazaoCompartilhado> razaoDoAnoAnterior_;
    std::unique_ptr<LeiturasDeRestos> restos_;
    fiscal_reports::Estante estanteFiscal_;
    std::optional<BalanceteDeEncerramento> balancete_;
    // The modules' own reads started ahead, by key: each a shared db::ReadAhead of the type that its module reads.
    std::map<QString, std::any> proprias_;
    // When the last read queued ahead ends.
    std::shared_future<void> fila_;
};

class Execucao {
public:
    // `leituras` is what the stages of one run share; the execution's own when none is given.
    Execucao(TDM& dm, Progress& progress, const ChavesDoBalanco& chaves, QStringList& memoValidacoes,
             LeiturasDoBalanco* leituras = nullptr);

    TDM& dm;
    Progress& progress;
    const ChavesDoBalanco& chaves;

    // The five lines of a finding: a rule, the annex, a blank, the text, a rule. Nothing when either is empty.
    void GravaMemoValidacoes(const QString& anexo, const QString& mensagem);
    // Lines that go to the report as they stand, such as the trial balance's own findings.
    void AcrescentaAoRelatorio(const QStringList& linhas) { memoValidacoes_ << linhas; }

    // Whether the previous-year store holds rows of `balanco` ("ANEXO 13") of the run's entity for the year before.
    bool VerificaDadosdoExercicioAnterior(const QString& balanco) const;

    // A stored document, or nothing. Raises an Error that names the document when it does not read.
    std::optional<Table> AbreAnexo(const QString& nome) const;
    // The same of a document's bytes as the store gave them.
    Table AbreAnexo(const QByteArray& documento, const QString& nome) const;
    // Replaces the stored document with the table, also when it is empty.
    void GravaAnexo(const Table& tabela, const QString& nome) const;

    // "Dezembro", the year's last day, the run's entity (blank when consolidated) and its signatures.
    statements::Parametros ParametrosDosDemonstrativos() const;
    const statements::DividaFlutuante& DividaFlutuante();
    // The budget balance of the run's entity (of all of them when consolidated), computed on first use: nothing when
    // the statement failed, which it has said, and then not tried again in the run.
    const statements::BalancoOrcamentario* BalancoOrcamentario();
    // The run's shared ledger, which the statements read on first use.
    const statements::RazaoCompartilhado* RazaoDoExercicio() { return leituras_->Razao(); }
    // The books of the fiscal reports that annexes 29 to 32 and 38 compute, read once between them.
    fiscal_reports::Estante& EstanteFiscal() { return leituras_->EstanteFiscal(); }
    // What the unpaid-commitment lists read, shared between them.
    LeiturasDeRestos& RestosLidos() { return leituras_->Restos(); }
    // The bank accounts of annexes 27 and 28, read on first use.
    const std::vector<ContaBancaria>& ContasBancarias();
    // The open year with the note markers, where the statements of the annexes run.
    statements::Ambiente AmbienteDosDemonstrativos();
    // The financial balance; when no previous-year figures are stored the user is first offered to compute them.
    const statements::BalancoFinanceiro& BalancoFinanceiro(statements::FormaDasTransferencias forma);
    // Its quadro B, the revenue and deductions by source.
    const Table& BalancoPorFonte();
    // With quadro D.
    const statements::BalancoPatrimonial& BalancoPatrimonial();
    const statements::VariacoesPatrimoniais& VariacoesPatrimoniais();
    // Nothing when the check of the payments stopped the statement; its question was the user's message.
    const std::optional<statements::FluxoDeCaixa>& FluxoDeCaixa();
    // The year's revenue at every level, read on first use, and again after EsqueceReceita (when the books changed).
    const ReceitaDoExercicio& Receita();
    void EsqueceReceita() { receita_.reset(); }
    // Period 15 of the run's entity, or of every entity and then the consolidated one, computed and viewed on first
    // use and then shared by annex 35 and the engine's check of the trial balance. Nothing, after the trial balance
    // told why, when it could not be computed or viewed.
    const BalanceteDeEncerramento* Balancete();
    // The trial balance as a run that did not compute it views it: what an earlier computation stored.
    const BalanceteDeEncerramento* BalanceteGravado();

    // A module's own read that its computation will certainly make, started ahead on a connection of its own over
    // the run's books, for Antecipada to take under the same key. Only what the stage's reads share does it last for.
    template <typename T>
    void Antecipa(const QString& chave, std::function<T(db::Connection&)> le) {
        leituras_->Antecipa<T>(chave, dm.Conexao(), progress.StopToken(), std::move(le));
    }
    template <typename T>
    T Antecipada(const QString& chave, const std::function<T(db::Connection&)>& le) {
        return leituras_->Toma<T>(chave, dm.Conexao(), le);
    }

    // Shows "Ocorreu um problema no procedimento <procedimento>." with the failure, and answers false. A cancel
    // passes through.
    bool Falha(const QString& procedimento, const std::exception& erro) const;

private:
    void ConfereAnoAnterior(const QString& balanco);

    QStringList& memoValidacoes_;
    std::map<QString, statements::DividaFlutuante> dividas_;
    std::optional<std::optional<statements::BalancoOrcamentario>> balancoOrcamentario_;
    statements::TDmNotaSigla notaSigla_;
    std::map<statements::FormaDasTransferencias, statements::BalancoFinanceiro> balancosFinanceiros_;
    std::optional<Table> balancoPorFonte_;
    std::optional<statements::BalancoPatrimonial> balancoPatrimonial_;
    std::optional<statements::VariacoesPatrimoniais> variacoes_;
    std::optional<std::optional<statements::FluxoDeCaixa>> fluxo_;
    std::optional<ReceitaDoExercicio> receita_;
    std::optional<std::vector<ContaBancaria>> contasBancarias_;
    std::unique_ptr<LeiturasDoBalanco> propriasLeituras_;
    LeiturasDoBalanco* leituras_;
};

// "=" 84 times: the rule between the blocks of the report.
QString LinhaDeSeparacao();

} // namespace general_balance
