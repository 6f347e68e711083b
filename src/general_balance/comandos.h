// The commands of the general-balance screen that need no widget: the checks before a run and the blocks they leave,
// stage 1 with its end message, the rescue of the stored documents, the statuses after a validation, and the annual
// file with its path. The screen and sicom-bench both call them; they speak through the TDM's Messages.
#pragma once

#include "general_balance/dados.h"
#include "general_balance/motor.h"
#include "general_balance/painel.h"

#include <QString>

#include <optional>
#include <span>
#include <utility>
#include <vector>

class Progress;
class TDM;

namespace db {
class Connection;
}

namespace general_balance {

// A line of the generation list as a validation leaves it.
struct StatusDaLinha {
    Situacao situacao;
    QString texto;
};

// What stage 1 left: whether every annex (or entity) went through, and the findings it reported itself, before the
// check of the stored documents that follows it.
struct GeracaoDosAnexos {
    bool recusada = false; // told why, and nothing was computed
    bool gerados = false;
    QStringList achados;
};

// What the generation list says of its annexes once a command is over, by caption in list order: those missing (not
// stored, not generated, not available, cancelled, or without what the file needs of an annex that may not be empty)
// and those whose data are wrong (found invalid, or their writer failed). The others came back whole.
struct ResumoDaLista {
    int total = 0;
    QStringList faltantes;
    QStringList incorretos;

    int Inteiros() const { return total - static_cast<int>(faltantes.size() + incorretos.size()); }
    bool Inteira() const { return faltantes.isEmpty() && incorretos.isEmpty(); }
    int Erros() const { return static_cast<int>(faltantes.size() + incorretos.size()); }
};

// The command whose end a message tells.
enum class FimDoComando { Geracao, Resgate };

// Why the entity `codigo` cannot have a balance of its own: unknown or nameless, without management unit or without
// court type, in the words of the screen's warning. Nothing when its data are complete.
std::optional<QString> RecusaDaEntidade(const std::optional<DadosDaEmpresa>& dados, const QString& codigo);

// Whether one of these stored documents holds a line: an emptied one delivers nothing.
bool GuardadoComLinhas(db::Connection& conexao, const QStringList& documentos);

class ComandosDoBalanco {
public:
    ComandosDoBalanco(TDM& dm, MotorDoBalanco& motor) : dm_(dm), motor_(motor) {}

    // The heading of the screen: the exercise and whether the diary was closed (a missing table FINAL counts as one
    // without rows).
    QString TituloDoDiario() const;

    // The checks before "Gerar Anexos" and "Resgatar Anexos". `entidade` is the entity edit's text (isolated balance
    // only), `pasta` the output folder. An entity without name, management unit or court type is told at once; every
    // other problem is added to memoValidacoes as a framed block, and all of them are looked for.
    bool ValidarPreRequisitos(const QString& entidade, const QString& pasta);

    // Stage 1 for the listed annexes, or annex 08 per entity into `pasta`, then the check that every expected document
    // is stored. Not gerados when an annex or an entity failed or the act that cancelled unpaid commitments is missing
    // (told); a cancel raises.
    GeracaoDosAnexos GerarAnexos(bool porUnidade, const QString& pasta, PainelDoBalanco& painel, Progress& progress);

    // The documents whose status a rescue shows, in list order: group annexes by their first group, 14b left out.
    std::vector<std::pair<const DefinicaoDoAnexo*, QString>> DocumentosDoResgate() const;
    void Resgatar(PainelDoBalanco& painel, Progress& progress);

    // Every expected document and the modules' checks, into memoValidacoes and xmlInvalido.
    void Validar(PainelDoBalanco& painel, Progress& progress);
    // The status of a generation-list line after a validation that found invalid documents; nothing where the line
    // keeps what the engine gave it (the fiscal-report annexes, those not yet available) or nothing was found invalid.
    std::optional<StatusDaLinha> StatusAposValidacao(const QString& documento) const;

    // The list's lines as they stand, each looked up in the list of the run's entity; one read of which documents
    // are stored.
    ResumoDaLista Resumo(std::span<const PainelGravado::Linha> linhas) const;
    // Success only when every annex of the list came back whole and nothing was found; otherwise how many came back,
    // and how many, and which first, are missing or wrong.
    QString MensagemFimGeracao(const ResumoDaLista& resumo, FimDoComando comando = FimDoComando::Geracao) const;
    // The validation's label: "nenhuma inconsistência" only when the list is whole too.
    QString RotuloDaValidacao(const ResumoDaLista& resumo) const;
    // The entities whose line says "Nenhuma informação" got no file, and are named.
    QString MensagemFimPorUnidade(const QString& pasta, std::span<const PainelGravado::Linha> linhas) const;
    // Where to submit the annual file, or, when it lacks annexes of the list, which: it is then not finished. An
    // annual file written over annexes that the list marks wrong says which.
    QString MensagemFimXML(const QString& pasta, const ResumoDaLista& resumo) const;
    // The court's validator page, on the host of ServidorEsquemas.
    QString EnderecoDoValidador() const;

    // "RELAÇÃO DE INCONSISTÊNCIAS (BALANÇO GERAL)": the validation messages, headed by the run's entity and `ug`
    // (the entity's name and code, or nothing for the consolidated balance). Nothing to print without messages.
    void ImprimirValidacoes(const QString& ug) const;

    // Where the annual file goes: the folder and the name joined as a path.
    QString CaminhoDoArquivo(const QString& pasta) const;
    // Stage 2: writes the annual file, replacing an earlier one, only after a complete run. False when nothing was
    // written (after the engine's message); a cancel raises and leaves an earlier file untouched.
    bool GravarXMLBG(const QString& pasta, PainelDoBalanco& painel, Progress& progress);

private:
    void Bloco(const QStringList& linhas);
    bool Existe(const char* sql) const;

    TDM& dm_;
    MotorDoBalanco& motor_;
};

} // namespace general_balance
