// The engine of the general balance: the annex list of the run's entity, stage 1 that computes and stores each annex,
// the checks between the stages, and the annual XML written from the stored documents.
//
// It links no widget: the screen runs it as a background job, shows it through a PainelDoBalanco and cancels it
// through the job's Progress; sicom-bench and the tests run it the same way.
#pragma once

#include "core/print/notes.h"
#include "general_balance/chaves.h"
#include "general_balance/execucao.h"
#include "general_balance/painel.h"
#include "general_balance/tabela.h"

#include <QByteArray>
#include <QStringList>

#include <map>
#include <optional>
#include <span>
#include <utility>

class TDM;
class Progress;

namespace general_balance {

struct ResultadoDaRegeracao {
    bool sucesso = true;
    QString mensagem;
};

class MotorDoBalanco {
public:
    explicit MotorDoBalanco(TDM& dm, TabelaDeAnexos tabela = Anexos());

    ChavesDoBalanco chaves;
    QStringList memoValidacoes;
    QStringList memoValidacoesXML35;
    QStringList xmlInvalido;
    // The captions of the listed annexes that the last annual file lacks: not available, not stored, or written with
    // nothing; and, as caption " - " document, each document that an earlier stage of the run wrote an annex from and
    // that is gone by the time the file is written. Those that the list says may be empty are not counted.
    QStringList foraDoArquivo;

    // Rebuilds the list from the keys' entity type (or the short list without movement).
    void CarregarAnexos();
    const std::vector<const DefinicaoDoAnexo*>& Lista() const { return lista_; }
    QString Legenda(const DefinicaoDoAnexo& anexo) const { return anexo.Legenda(chaves.tipoAnexo); }

    // Stage 1. False when an annex failed (its row marked) or the run stopped at a message; a cancel raises, after
    // the row in work says so and each annex not reached has a row that says it was not generated.
    bool GerarXML(PainelDoBalanco& painel, Progress& progress);
    // Recomputes the annex of that document name and marks its row by what its writer will write. Not a success when
    // nothing was recomputed: an annex that is only typed, one not available, or a module that failed (told).
    ResultadoDaRegeracao ReGerarXML(const QString& arquivo, PainelDoBalanco& painel, Progress& progress);
    // The status rows of stored annexes, each by what the file would carry of it, as a rescue shows them; a cancel
    // marks them as stage 1's does.
    void Atualiza_Arquivo_Digitado(std::span<const std::pair<const DefinicaoDoAnexo*, QString>> documentos,
                                   PainelDoBalanco& painel, Progress& progress);

    // The checks before the XML: every expected document, the typed ones, and the contents.
    void ValidarGeracaoXML(PainelDoBalanco& painel, Progress& progress);
    void ValidarGeracaoXMLDigitado();
    void ValidarDadosXML(PainelDoBalanco& painel, Progress& progress);
    // The rows of the fiscal-report tables; no screen runs it.
    bool ValidaDados_RREO_RGF();
    // The captions of the listed annexes that have no module yet, after the block's heading; empty when none.
    QStringList AnexosIndisponiveis() const;
    // How often the run's previous-year store warned that the closed year's figures stay at zero.
    int AvisosDoAnoAnterior() const;

    // The annual file, or nothing when the run did not end: a cancel raises, a stop shows its message first.
    std::optional<QByteArray> GerarXMLBG(PainelDoBalanco& painel, Progress& progress);
    // Writes the annual file into `pasta` under the keys' name, replacing an earlier one only by a whole new one.
    // False, after its message, when the run did not end or nothing could be written; a cancel raises.
    bool GravaXMLBG(const QString& pasta, PainelDoBalanco& painel, Progress& progress);
    // Annex 08 of every entity, each in a file of its own in `pasta`, the files replacing the earlier ones as a set.
    // False when an entity failed or, after its message, the run stopped; a cancel raises and replaces nothing, its
    // rows marked as stage 1's are.
    bool GerarXMLPorUnidade(const QString& pasta, PainelDoBalanco& painel, Progress& progress);

    // The host of the court's schemas and validator: ServidorEsquemas of the configuration, or the court's own.
    QString Servidor() const;
    // Why a listed annex cannot have the act that cancelled unpaid commitments: unknown ("" or "/") or typed in part.
    std::optional<QString> RecusaDoAmparoLegal() const;

    // Removes copies of the annex's documents left as files by other programs (all group annexes' for a group one).
    // False, with `mensagem`, when a copy cannot be removed.
    bool DELETE_ARQUIVO_LOCAL(const QString& arquivo, QString& mensagem) const;

    // The annex elements of one annex from its stored documents, with its note: none when it writes nothing, one for
    // most annexes, one per legal act for the additional credits and one per investment for annex 52.
    std::vector<lrf::Anexo> EscreveAnexo(Execucao& execucao, const DefinicaoDoAnexo& anexo,
                                         const ChavesDoBalanco& chavesDaNota);

    // The execution of a print of the list: over what the stages read for this entity and type of balance, as the
    // file's stage takes it, so that a print after "Gerar Anexos" does not read the ledger again; over reads of its
    // own before any stage ran or after the keys changed.
    Execucao ExecucaoDaImpressao(Progress& progress, QStringList& memo);

private:
    // What the writers of some annexes read from the store, fetched at once: the documents as stored, by name, and
    // the notes as stored, by number.
    struct Guardados {
        std::map<QString, QByteArray> documentos;
        std::map<int, std::optional<QString>> notas;

        bool Existe(const QString& nome) const { return documentos.contains(nome); }
        // The tables of these documents, as the execution opens them: nothing for one not stored.
        std::vector<std::optional<Table>> Abre(const Execucao& execucao, const QStringList& nomes) const;
    };
    // The writer and all that it reads: the keys of the run, its documents (a digest of each one stored) and its note.
    // Another stage takes the elements that it wrote again while all of it is the same.
    struct LidoPeloEscritor {
        decltype(Ganchos::escreve) escreve;
        decltype(Ganchos::escreveVarios) escreveVarios;
        ChavesDoBalanco chaves;
        QStringList nomes;
        std::vector<std::optional<QByteArray>> resumos;
        std::optional<QString> nota;

        bool operator==(const LidoPeloEscritor&) const = default;
    };
    struct Escrita {
        LidoPeloEscritor lido;
        std::vector<lrf::Anexo> escritos;
    };

    // The notes of these annexes under the keys of `chavesDaNota`.
    std::map<int, std::optional<QString>> LeNotas(std::span<const DefinicaoDoAnexo* const> anexos,
                                                  const ChavesDoBalanco& chavesDaNota) const;
    // The documents of these names, with the notes given.
    Guardados Le(const QStringList& nomes, std::map<int, std::optional<QString>> notas) const;
    // The names of the documents that the file's stage reads of an annex: its own, and the principal one that keeps a
    // fiscal-report annex out.
    QStringList NomesLidos(const DefinicaoDoAnexo& anexo, const QString& entidade) const;
    std::vector<lrf::Anexo> Escreve(Execucao& execucao, const DefinicaoDoAnexo& anexo, const Guardados& guardados);
    // The documents of the annex that an earlier stage of the run wrote it from and that are no longer stored.
    QStringList Sumidos(const DefinicaoDoAnexo& anexo, const ChavesDoBalanco& chavesDaExecucao,
                        const Guardados& guardados) const;

    // Over the run's reads, or with `leiturasProprias` over reads of its own, as for another entity's books.
    Execucao NovaExecucao(Progress& progress, const ChavesDoBalanco& chaves, bool leiturasProprias = false);
    // Stage 1, `atual` the position in the list of the annex in work.
    bool GerarXML(PainelDoBalanco& painel, Progress& progress, std::size_t& atual);
    // Forgets what the earlier stages computed and read.
    void NovaRodada();
    // The annexes that stage 1 will certainly compute, up to the first at which it would stop.
    std::vector<const DefinicaoDoAnexo*> CalculadosNaGeracao() const;
    bool Calcula(Execucao& execucao, const DefinicaoDoAnexo& anexo, const QString& arquivo) const;
    // The status row of a typed or fiscal-report annex; false, after its message, when the writer of a fiscal one
    // failed. `guardados`, when given, holds its documents and `arquivo`.
    bool AtualizaSituacao(Execucao& execucao, const DefinicaoDoAnexo& anexo, const QString& arquivo,
                          PainelDoBalanco& painel, const std::map<int, std::optional<QString>>& notas,
                          const Guardados* guardados = nullptr);
    // Whether the file of this balance takes the annex.
    bool EntraNoArquivo(const DefinicaoDoAnexo& anexo) const;
    // Marks a computed or stored annex by what its writer will put in the file: "Nenhuma informação" only when
    // nothing. False, after its message, when the writer fails.
    // `guardados` holds its documents when the caller read them; they are read here otherwise.
    bool MarcaPeloArquivo(Execucao& execucao, const DefinicaoDoAnexo& anexo, const QString& arquivo,
                          PainelDoBalanco& painel, const std::map<int, std::optional<QString>>& notas,
                          const Guardados* guardados = nullptr);
    void MostraProgressoGeracao(PainelDoBalanco& painel, Progress& progress, const QString& arquivo,
                                const QString& legenda) const;
    // The findings of the closing trial balance that stage 1 viewed, or of the stored one.
    void VerificaBalancete(Execucao& execucao);
    bool Existe(const QString& arquivo) const;

    TDM& dm_;
    TabelaDeAnexos tabela_;
    std::vector<const DefinicaoDoAnexo*> lista_;
    // Read (and the closing trial balance computed) by stage 1, or by the first stage after it, and shared by the later
    // ones.
    std::unique_ptr<LeiturasDoBalanco> leituras_;
    // Those under which leituras_ was made.
    ChavesDoBalanco chavesDasLeituras_;
    // What each annex's writer last wrote, by the annex's number, with what it read: stage 1 writes each annex to mark
    // its row, and the file's stage takes those elements while the documents, the note and the keys are the same.
    // A writer that read the books or spoke to the user is not kept.
    std::map<QString, Escrita> escritas_;
    // What each annex's writer last read, kept whether or not its elements are: a read ahead may count a query while
    // the writer runs, and the file's stage must still name a document that the writer had and that is gone.
    std::map<QString, LidoPeloEscritor> lidos_;
};

// The key of an annex's explanatory note in DOCUMENTOS_RTF: December of the exercise, and two characters of the
// entity code as typed ("0" when consolidated). Nothing for an annex without a note number, such as 247.
std::optional<ChaveNota> ChaveDaNotaDoAnexo(const DefinicaoDoAnexo& anexo, const ChavesDoBalanco& chaves);
// Its text, when one is stored under that key.
std::optional<QString> NotaDoAnexo(db::Connection& conexao, const DefinicaoDoAnexo& anexo,
                                   const ChavesDoBalanco& chaves);

// The texts of the rows' statuses.
inline constexpr auto kSucesso = "Sucesso";
inline constexpr auto kErroNaGeracao = "Erro na geração!";
inline constexpr auto kDadosIncorretos = "Dados incorretos";
inline constexpr auto kNenhumaInformacao = "Nenhuma informação";
inline constexpr auto kNaoDisponivel = "Não disponível";
inline constexpr auto kNaoInformado = "Não informado";
// Of a run cancelled: the row in work, and those of the annexes that it did not reach.
inline constexpr auto kCanceladoPeloUsuario = "Cancelado pelo usuário";
inline constexpr auto kNaoGeradoPeloCancelamento = "Não gerado (cancelado)";

} // namespace general_balance
