// The frame that every computed or typed annex module of the general balance follows. A member is a descriptor that
// reads like the court's layout (its fields in order, the key that orders its lines, the field that names the entity,
// how its groups are formed and, per column, the cell that the XML carries) and the hooks of its row in the table of
// annexes. What the members share is written once here: the stored document's empty form, the writer that turns the
// entity's lines into the annex model, the compute step that replaces a document only when it has succeeded, the check
// step whose findings go to the validation report, and the insert-or-update of a default or catalogue line.
#pragma once

#include "core/lrf/anexo.h"
#include "core/lrf/documento.h"
#include "general_balance/tabela.h"
#include "platform/table/table.h"

#include <functional>
#include <optional>
#include <span>

namespace general_balance {

class Execucao;

// A field of the stored document, as the document keeps it: documents of earlier runs load unchanged.
using CampoDoAnexo = lrf::CampoDoDocumento;

// How a cell's stored value becomes the text of its element.
enum class FormaDaCelula {
    Dinheiro,  // "0.0#" with a point: 0.0, 1234.5, -12.35.
    Texto,     // As stored.
    SeVazio,   // As stored, "." when blank.
    SoNumeros, // Its digits alone, "." when none.
};

struct CelulaDoAnexo {
    const char* campo;
    lrf::Tag tag; // Descricao for the line's text, Coluna or ColunaDado for a value.
    FormaDaCelula forma = FormaDaCelula::Dinheiro;
};

// The title and up to six amounts: the cells of most documents whose lines are LINHA_DESCRICAO and LINHA_VALOR1 on.
inline constexpr CelulaDoAnexo kTituloEValores[] = {
    {"LINHA_DESCRICAO", lrf::Tag::Descricao, FormaDaCelula::Texto},
    {"LINHA_VALOR1", lrf::Tag::Coluna},
    {"LINHA_VALOR2", lrf::Tag::Coluna},
    {"LINHA_VALOR3", lrf::Tag::Coluna},
    {"LINHA_VALOR4", lrf::Tag::Coluna},
    {"LINHA_VALOR5", lrf::Tag::Coluna},
    {"LINHA_VALOR6", lrf::Tag::Coluna},
};
// The title and the first `valores` amounts.
constexpr std::span<const CelulaDoAnexo> TituloEValores(std::size_t valores) {
    return std::span(kTituloEValores).first(1 + valores);
}

// How the lines fall into groups.
enum class RegraDeGrupo {
    // The first group is always written as 1, "Grupo 1"; a new group opens where GRUPO_NUMERO changes from one line
    // to the next, with that number and GRUPO_DESCRICAO.
    TrocaDeGrupo,
    // One group, 1, whatever the lines hold.
    GrupoUnico,
};

// The six fields with which most documents begin: ENTIDADE, ANEXO_NUMERO, ANEXO_DESCRICAO, ANEXO_TIPO, GRUPO_NUMERO and
// GRUPO_DESCRICAO.
inline constexpr std::span<const CampoDoAnexo> kCabecalhoDoAnexo = lrf::kCamposDoDocumento;

struct DescritorDoAnexo {
    const char* numero;                                          // As the list writes it: "01".
    int numeroXml;                                               // As the anexo element does: 1.
    std::span<const CampoDoAnexo> cabecalho = kCabecalhoDoAnexo; // Empty where `campos` hold every field.
    std::span<const CampoDoAnexo> campos;
    std::span<const char* const> ordem; // The key that orders the lines, as written and as stored.
    const char* campoEntidade = "ENTIDADE";
    const char* campoNumero = "LINHA_NUMERO"; // The line's number in the XML.
    RegraDeGrupo grupos = RegraDeGrupo::TrocaDeGrupo;
    std::span<const CelulaDoAnexo> celulas; // After the line number, in the order of the XML.
    // How many of the first `celulas` the lines of a stored group (GRUPO_NUMERO) carry; all of them when null.
    std::size_t (*celulasDoGrupo)(int grupo) = nullptr;

    // "Anexo 1 - BG"
    QString Descricao() const;
    // "Cria_Xml01": the name that the compute step's failure message gives.
    QString ProcedimentoDeCalculo() const;
};

// The stored document's fields, without lines.
Table DocumentoVazio(const DescritorDoAnexo& anexo);

// The lines of `entidade` in the order of the annex's key.
Table LinhasDaEntidade(const DescritorDoAnexo& anexo, const Table& documento, int entidade);

// The anexo element of `entidade`'s lines, or nothing when the document holds none (then neither head nor note).
std::optional<lrf::Anexo> EscreveDocumento(const DescritorDoAnexo& anexo, const Table* documento, int entidade,
                                           const std::optional<QString>& nota);

// A typed annex with a document per group: group k holds the lines of `entidade` in document k, read by `grupos[k-1]`
// (GrupoUnico), and is written when it has lines, whatever the others hold; nothing when no group has.
std::optional<lrf::Anexo> EscreveGrupos(std::span<const DescritorDoAnexo* const> grupos, const Documentos& documentos,
                                        int entidade);

// The compute step. `monta` builds the lines in memory; the stored document is replaced only when it has succeeded,
// and deleted when it succeeded without lines. A failure shows "Ocorreu um problema no procedimento Cria_Xmlnn."
// with the error and answers false, the earlier document kept; a cancel passes through, the document kept too.
bool CalculaDocumento(Execucao& execucao, const DescritorDoAnexo& anexo, const QString& arquivo,
                      const std::function<Table()>& monta);

// The check step: false without a message when the document is not stored; "não há dados informados" when it holds
// no line of `entidade`; otherwise `verifica` returns the findings of those lines. Each finding goes to the report
// under `arquivo`; true when there were none.
bool ValidaDocumento(Execucao& execucao, const DescritorDoAnexo& anexo, const QString& arquivo, const Table* documento,
                     int entidade, const std::function<QStringList(const Table& linhas)>& verifica);

// Writes a default or catalogue line: the line that matches `chave` is updated, else one is appended.
Row& IncluiLinha(Table& documento, const NamedValues& chave, const NamedValues& valores);

// A fixed line of a typed annex: its number, its kind ("SQL" typed, "SOMA" summed) and its title; a typed line enters
// the next sum with its sign.
struct LinhaFixa {
    int numero;
    const char* filtro;
    const char* titulo;
    int sinal = 1;
};

// Writes the fixed lines into `documento` through IncluiLinha, keyed by `campoNumero`: the title in `campoTitulo`,
// the kind in FILTRO, `valores` (the header and the amounts at zero) on each.
void IncluiLinhasFixas(Table& documento, std::span<const LinhaFixa> linhas, const char* campoNumero,
                       const char* campoTitulo, const NamedValues& valores);

// Each SOMA line of `linhas` found in `documento` takes, in every one of `colunas`, the signed sum of the typed lines
// since the previous SOMA line; an empty cell counts as zero.
void SomaLinhasFixas(Table& documento, std::span<const LinhaFixa> linhas, const char* campoNumero,
                     std::span<const char* const> colunas);

} // namespace general_balance
