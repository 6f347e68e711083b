// The annexes of the general balance, one row each, as the court lists them: caption, the entity types whose list
// holds the annex, its stored documents, what each stage does with it, and the hooks of its module. The engine and the
// screen read these rows and branch on no annex number; a member's true peculiarity is a hook beside its row.
#pragma once

#include "core/lrf/anexo.h"
#include "platform/table/table.h"

#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace general_balance {

class Execucao;

// What stage 1 does with an annex.
enum class EtapaDeGeracao {
    Calcula,           // Its module computes and stores it; a failure ends the run.
    PreencheEVerifica, // Its module pre-fills it, whatever the outcome; then its status is checked.
    VerificaStatus,    // Typed: stored or not. Fiscal: whether its writer writes it.
    Nenhuma,           // No row in the list.
};

// What the XML stage does with it.
enum class EtapaDoXml {
    Documentos, // Its writer reads its stored documents; without the first nothing is written.
    SoIsolado,  // The same, for an isolated balance only.
    SoEscritor, // Written from the fiscal-report tables, and only while no document of its name is stored.
    NaoEscreve,
};

// The rows that a fiscal-report module left for the general balance, counted over all entities.
struct ContagemFiscal {
    const char* sql;
    const char* mensagem; // Of the check that no screen runs.
    const char* legenda;  // Of that check's block; the annex's own caption when empty.
};

// The stored documents of a run, by name, read once by the engine and handed to the hooks.
struct Documentos {
    QStringList nomes;
    std::vector<std::optional<Table>> tabelas;
    // The annex's explanatory note, for the writer to carry: nothing when none is stored.
    std::optional<QString> nota;

    const Table* Primeiro() const { return tabelas.empty() || !tabelas[0] ? nullptr : &*tabelas[0]; }
    const Table* Grupo(int grupo) const {
        return grupo < 1 || grupo > static_cast<int>(tabelas.size()) || !tabelas[grupo - 1] ? nullptr
                                                                                            : &*tabelas[grupo - 1];
    }
};

// The heavy reads of a run that a module's computation makes whenever it runs, which stage 1 starts ahead, each on a
// connection of its own, when it will compute the annex (see LeiturasDoBalanco::Antecipa).
struct LeiturasCertas {
    bool razaoDoExercicio = false; // The run's shared ledger of the year, for its statements.
    bool contasBancarias = false;  // The reconciliation and the cash book, at the year's last day.
    bool aPagar = false;           // What is left to pay on the year's first and last day (the floating debt).

    LeiturasCertas& operator|=(const LeiturasCertas& outras) {
        razaoDoExercicio = razaoDoExercicio || outras.razaoDoExercicio;
        contasBancarias = contasBancarias || outras.contasBancarias;
        aPagar = aPagar || outras.aPagar;
        return *this;
    }
};

// A module's hooks. Each may be missing: a row without computation or writer is an annex not yet available.
struct Ganchos {
    // Computes the annex for the run's entity and stores it as `arquivo`. False after its message.
    bool (*calcula)(Execucao& execucao, const QString& arquivo) = nullptr;
    // Fills the typed annex from the accounts and stores it. False after its message.
    bool (*preenche)(Execucao& execucao, const QString& arquivo) = nullptr;
    // The annex element, or nothing when the documents hold no line of the entity. Writer-only annexes get no
    // documents and read their own tables.
    std::optional<lrf::Anexo> (*escreve)(Execucao& execucao, const Documentos& documentos) = nullptr;
    // In place of `escreve`, for an annex written as several anexo elements (one per legal act, one per investment).
    std::vector<lrf::Anexo> (*escreveVarios)(Execucao& execucao, const Documentos& documentos) = nullptr;
    // Adds its findings to the report; false when the annex is invalid.
    bool (*valida)(Execucao& execucao, const Documentos& documentos) = nullptr;
    // What `calcula` reads whenever it runs, of what the stages share.
    LeiturasCertas le = {};
    // Starts ahead the reads of its own that `calcula` makes whenever it runs (Execucao::Antecipa), when stage 1 will
    // compute it.
    void (*antecipa)(Execucao& execucao) = nullptr;
};

struct DefinicaoDoAnexo {
    const char* numero;  // As the caption writes it: "01", "14b", "188".
    const char* legenda; // Exact, with its no-break spaces.
    // The types of entity ("00" to "12") whose list holds the annex; '*' after one: only in the mandate's last year.
    const char* listas;
    bool semMovimento = false; // In the short list of an entity without movement.
    int grupos = 0;            // Its documents are "_G1_" to "_Gn_"; 0 for one document.
    EtapaDeGeracao geracao = EtapaDeGeracao::Calcula;
    bool exigeAmparoLegal = false; // Computed only when the act that cancelled unpaid commitments is known.
    bool regenera = false;         // Among those that "regenerate one annex" reaches.
    EtapaDoXml xml = EtapaDoXml::Documentos;
    const ContagemFiscal* contagem = nullptr;
    std::optional<int> nota; // DOCUMENTOS_RTF.NUMERO of its explanatory note.
    Ganchos ganchos = {};
    // The lists in which its caption goes without " (Se Houver)".
    const char* listasSemSeHouver = "";
    // The engine checks the closing trial balance for it before the XML.
    bool verificaBalancete = false;
    // Written, for the consolidated balance, one entity to a file of its own.
    bool porUnidade = false;
    // May be empty, as the captions that say "(Se Houver)" may, though its own caption does not say so whole.
    bool opcional = false;

    QString Legenda(const QString& tipoAnexo) const;
    bool Digitado() const;
    // May be empty in that type's list: no finding when its documents are missing.
    bool SeHouver(const QString& tipoAnexo) const;
    // Whether a module is there for it yet.
    bool Disponivel() const;
    int NumeroXml() const; // The number of its anexo element: 14b is 14.
};

using TabelaDeAnexos = std::span<const DefinicaoDoAnexo>;

// All of them, in the order of the lists.
TabelaDeAnexos Anexos();

const DefinicaoDoAnexo* AnexoPorNumero(TabelaDeAnexos tabela, QStringView numero);

// The annex named in a caption ("XML 14b - ...") or a document name ("BG_XML_14b_G1_0003.XML"): the number must be
// followed by a character that is neither digit nor letter, so that 14b, 188 and 247 are not taken for 14, 18, 24.
const DefinicaoDoAnexo* AnexoDoNome(TabelaDeAnexos tabela, const QString& nome);

// The list of an entity type, in generation order: "00" to "12", or "13" without movement.
std::vector<const DefinicaoDoAnexo*> ListaDeAnexos(TabelaDeAnexos tabela, const QString& tipoAnexo, bool semMovimento,
                                                   bool ultimoAnoDoMandato);

// The names of an annex's documents: "BG_XML_05_G1_0000.XML" .. or the one "BG_XML_08_0003.XML".
QString NomeSimples(const DefinicaoDoAnexo& anexo, const QString& entidade);
QStringList NomesDosDocumentos(const DefinicaoDoAnexo& anexo, const QString& entidade);
QString NomePrincipal(const DefinicaoDoAnexo& anexo, const QString& entidade);

} // namespace general_balance
