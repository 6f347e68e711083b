// The frame that every computed or typed annex module of the general balance follows. A member is a descriptor that
// reads like the court's layout (its fields in order, the key that orders its lines, the field that names the entity,
// how its groups are formed and, per column, the cell that the XML carries) and the hooks of its row in the table of
// annexes. What the members share is written once here: the stored document's empty form, the writer that turns the
// entity's lines into the annex model, the compute step that replaces a document only when it has succeeded, the check
// step whose findings go to the validation report, and the insert-or-update of a default or catalogue line.
//
// The typed annexes (AnexoDigitado, below) are members of the same frame: the user types them on the screen from a
// fixed list of lines, their totals are computed on saving, and they are kept as stored documents until the XML.
#pragma once

#include "core/lrf/anexo.h"
#include "core/lrf/documento.h"
#include "general_balance/digitacao.h"
#include "general_balance/tabela.h"
#include "platform/table/table.h"

#include <functional>
#include <optional>
#include <span>

class Error;

namespace general_balance {

class Execucao;

// A field of the stored document, as the document keeps it: documents of earlier runs load unchanged.
using CampoDoAnexo = lrf::CampoDoDocumento;

// How a cell's stored value becomes the text of its element.
enum class FormaDaCelula {
    Dinheiro,   // "0.0#" with a point: 0.0, 1234.5, -12.35.
    Texto,      // As stored.
    SemAcentos, // As stored, without accents (RemoveAcentos).
    SeVazio,    // As stored, "." when blank.
    SoNumeros,  // Its digits alone, "." when none.
    Curto,      // The value's shortest text with a point, "0.00" for zero or blank: 1234.5, 12, 0.00.
    Inteiro,    // The integer's text; empty when blank.
    Aparado,    // Trimmed of blanks.
    SemEspacos, // Every blank removed.
    Digitos,    // Its digits alone.
    Data,       // "dd/mm/yyyy".
};

struct CelulaDoAnexo {
    const char* campo;
    lrf::Tag tag; // Descricao for the line's text, Coluna or ColunaDado for a value.
    FormaDaCelula forma = FormaDaCelula::Dinheiro;
};

// The text and the values LINHA_VALOR1 to LINHA_VALOR6 of the standard line layout, in the order of the XML: a
// member whose lines hold fewer values takes the first of them.
inline constexpr CelulaDoAnexo kDescricaoEValores[] = {
    {"LINHA_DESCRICAO", lrf::Tag::Descricao, FormaDaCelula::Texto},
    {"LINHA_VALOR1", lrf::Tag::Coluna},
    {"LINHA_VALOR2", lrf::Tag::Coluna},
    {"LINHA_VALOR3", lrf::Tag::Coluna},
    {"LINHA_VALOR4", lrf::Tag::Coluna},
    {"LINHA_VALOR5", lrf::Tag::Coluna},
    {"LINHA_VALOR6", lrf::Tag::Coluna},
};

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

// The line fields of the annexes whose lines the court keys by category and that carry four values (07 and 70), after
// the six of the header.
inline constexpr CampoDoAnexo kCamposDeQuatroValores[] = {
    {"LINHA_NUMERO", FieldType::Integer},      {"LINHA_CATEGORIA", FieldType::Text, 20},
    {"LINHA_DESCRICAO", FieldType::Text, 100}, {"LINHA_VALOR1", FieldType::Money},
    {"LINHA_VALOR2", FieldType::Money},        {"LINHA_VALOR3", FieldType::Money},
    {"LINHA_VALOR4", FieldType::Money},
};

struct DescritorDoAnexo {
    const char* numero;                                          // As the list writes it: "01".
    int numeroXml;                                               // As the anexo element does: 1.
    std::span<const CampoDoAnexo> cabecalho = kCabecalhoDoAnexo; // Empty where `campos` hold every field.
    std::span<const CampoDoAnexo> campos;
    std::span<const char* const> ordem; // The key that orders the lines, as written and as stored.
    const char* campoEntidade = "ENTIDADE";
    const char* campoNumero = "LINHA_NUMERO"; // The line's number, as the XML writes it.
    RegraDeGrupo grupos = RegraDeGrupo::TrocaDeGrupo;
    std::span<const CelulaDoAnexo> celulas; // After the line number, in the order of the XML.
    // How many of the cells a line carries, where that differs by line; all of them when missing.
    std::size_t (*celulasDaLinha)(const Row& linha) = nullptr;
    // The compute step's name where it is not "Cria_Xml" and the number.
    const char* procedimentoDeCalculo = nullptr;

    // "Anexo 1 - BG"
    QString Descricao() const;
    // "Cria_Xml01", or its own: the name that the compute step's failure message gives.
    QString ProcedimentoDeCalculo() const;
};

// The stored document's fields, without lines.
Table DocumentoVazio(const DescritorDoAnexo& anexo);

// The lines of `entidade` in the order of the annex's key.
Table LinhasDaEntidade(const DescritorDoAnexo& anexo, const Table& documento, int entidade);

// The anexo element's head, without groups: number, "Anexo n - BG", type 3, an empty additional text and the note.
lrf::Anexo AnexoSemGrupos(const DescritorDoAnexo& anexo, const std::optional<QString>& nota);

// The anexo element of `entidade`'s lines, or nothing when the document holds none (then neither head nor note).
std::optional<lrf::Anexo> EscreveDocumento(const DescritorDoAnexo& anexo, const Table* documento, int entidade,
                                           const std::optional<QString>& nota);

// The compute step. `monta` builds the lines in memory; the stored document is replaced only when it has succeeded,
// and deleted when it succeeded without lines. A failure shows "Ocorreu um problema no procedimento Cria_Xmlnn."
// with the error and answers false, the earlier document kept; a cancel passes through, the document kept too.
bool CalculaDocumento(Execucao& execucao, const DescritorDoAnexo& anexo, const QString& arquivo,
                      const std::function<Table()>& monta);

// The same for a builder that may refuse its lines after its own message (an invalid creditor, say): then it gives
// nothing, the answer is false and the earlier document stays.
bool CalculaDocumentoSeAceito(Execucao& execucao, const DescritorDoAnexo& anexo, const QString& arquivo,
                              const std::function<std::optional<Table>()>& monta);

// The check step: false without a message when the document is not stored; "não há dados informados" when it holds
// no line of `entidade`; otherwise `verifica` returns the findings of those lines. Each finding goes to the report
// under `arquivo`; true when there were none.
bool ValidaDocumento(Execucao& execucao, const DescritorDoAnexo& anexo, const QString& arquivo, const Table* documento,
                     int entidade, const std::function<QStringList(const Table& linhas)>& verifica);

// Writes a default or catalogue line: the line that matches `chave` is updated, else one is appended.
Row& IncluiLinha(Table& documento, const NamedValues& chave, const NamedValues& valores);

// The warning for a line that a document's layout refuses: it names the document, which the user may delete and type
// again.
QString AvisoDeEstrutura(const QString& arquivo, const Error& erro);

// ---- The typed annexes

// A line of the list that a new document receives.
struct LinhaFixa {
    int grupo;          // Of a grouped annex, the group whose document holds it; otherwise the line's own group.
    int numero;         // NUMERO, unique in the document: the key by which the line is found.
    const char* titulo; // With its leading blanks, cut at its field's width; "{Y}", "{Y-1}", "{Y+1}" are years.
    const char* filtro; // "SOMA" for a total, "SQL" for a typed line, "" in a document without FILTRO.
};

// A total line: in each of its columns, the formula over the lines of its document as the statements' catalogue
// writes it ("3+4+5+", "SOMA(7:31)", "7+8-"). A total may use the totals listed before it.
struct TotalDoAnexo {
    int linha;
    std::span<const char* const> colunas;
    const char* formula;
};

// What a check finds wrong in a field, each trimmed of blanks.
enum class Teste {
    Vazio,        // Empty.
    DataInvalida, // Not empty and not a day as dd/mm/yyyy (31/02/2020 is none).
    CPF,          // Not a valid CPF once its mask is removed, empty included.
    CNPJ,         // Not a valid CNPJ once its mask is removed, empty included.
};

// A check on each line of the entity. A finding is "Linha : <NUMERO>, <mensagem>", "{valor}" standing for the text of
// the field.
struct VerificacaoDoAnexo {
    const char* campo;
    Teste teste;
    const char* mensagem;
};

// A column that sums other columns of the same line, on every line, before the totals: "TOTAL" of "A", "B" and "C".
struct SomaDaLinha {
    const char* coluna;
    std::span<const char* const> partes;
};

// A document of a typed annex: its only one, or that of one group.
struct DocumentoDigitado {
    // The fields before `campos`; empty where these hold every field.
    std::span<const CampoDoAnexo> cabecalho = kCabecalhoDoAnexo;
    std::span<const CampoDoAnexo> campos;   // After the header, the line number's first.
    std::span<const CelulaDoAnexo> celulas; // Of each line after its number, in the order of the XML; the title too.
    int tipo = 3;                           // ANEXO_TIPO of its lines.
    int grupoGuardado = 0;                  // GRUPO_NUMERO of its lines; 0: its group's own number.
    std::span<const SomaDaLinha> somasDaLinha = {};
    std::span<const TotalDoAnexo> totais = {};
    std::span<const VerificacaoDoAnexo> verificacoes = {};
    // A check of the entity's lines as a whole, whose findings go to the report as they are.
    QStringList (*verificaDocumento)(const Table& linhas) = nullptr;
};

// The line numbers of the XML.
enum class Numeracao {
    Guardada,     // The line number's field, as stored.
    ComoDigitada, // That field's text as the user typed it: an empty element where left blank.
    Corrida,      // 1, 2, 3, ... over the whole annex.
};

// The order of the lines in the XML and in the print.
enum class OrdemDasLinhas {
    PorValor,  // By the value of the order field.
    ComoTexto, // By its text: 10 before 9.
};

// Which groups of a grouped annex the XML carries.
enum class EscritaDosGrupos {
    ComOGrupo1, // Those with lines of the entity, and none when group 1 has none.
    CadaUm,     // Each one with lines of the entity, whatever group 1 holds.
};

// A typed annex, as its layout reads. Its single document holds all its groups, a new one opening where GRUPO_NUMERO
// changes; a grouped annex has one document per group, each written as that group's block.
struct AnexoDigitado {
    const char* numero;                            // As the list writes it: "39".
    int numeroXml;                                 // As the anexo element does.
    std::span<const DocumentoDigitado> documentos; // One, or the groups' in order.
    std::span<const LinhaFixa> linhasFixas = {};
    const char* campoDoNumero = "NUMERO"; // The line number's field: unique in a document, the key of a fixed line.
    const char* campoDoTitulo = "TITULO"; // Where a fixed line's title goes.
    const char* campoDaOrdem = "NUMERO";
    OrdemDasLinhas ordem = OrdemDasLinhas::PorValor;
    // The order of the typing set and the print, by its value, where it differs from the XML's.
    const char* campoDaDigitacao = nullptr;
    Numeracao numeracao = Numeracao::Guardada;
    EscritaDosGrupos escrita = EscritaDosGrupos::ComOGrupo1;
    // Whether the entity's lines of group 1 are written at all; always when missing.
    bool (*escreveSe)(const Table& linhas) = nullptr;
    // A member's own cells of a line, given those that its rows make.
    std::vector<lrf::Celula> (*celulasDaLinha)(const Row& linha, std::vector<lrf::Celula> celulas) = nullptr;
    const char* layout = "";                               // Of its print, beside its module.
    std::span<const char* const> documentosImpressos = {}; // CPF or CNPJ columns, printed punctuated.

    // "Anexo 39 - BG"
    QString Descricao() const;
    bool Agrupado() const { return documentos.size() > 1; }
    int Grupos() const { return static_cast<int>(documentos.size()); }
};

// The empty document of a group (from 1): the fields of its header, then its own.
Table DocumentoVazio(const AnexoDigitado& anexo, int grupo = 1);

// The names of its documents for an entity code: "BG_XML_39_0006.XML", or "BG_XML_40_G1_0006.XML" to "_G4_".
QStringList NomesDosDocumentos(const AnexoDigitado& anexo, const QString& entidade);

// The lines of `entidade` in the annex's order. Raises an Error naming `nome` when the document lacks a field of its
// layout.
Table LinhasDaEntidade(const AnexoDigitado& anexo, int grupo, const Table& documento, int entidade,
                       const QString& nome);

// Opens the documents (group 1 first) in typing sets 1 to n, each stored one in the annex's order, a missing one with
// its fields. [false, "Ocorreu um problema no procedimento DigitarXMLnn." and the reason] when one does not read or
// lacks a field of its layout; the groups after it are not opened.
RespostaDaDigitacao DigitarXML(Execucao& execucao, ConjuntosDeDigitacao& conjuntos, const AnexoDigitado& anexo,
                               const QStringList& documentos);

// Enters the fixed lines of each group whose set opened empty, through the sets' one insert: the line of that number is
// updated, else appended. A line that the set's layout refuses is warned of, naming its document, and the next one is
// entered.
void Conteudo_Xml(Execucao& execucao, ConjuntosDeDigitacao& conjuntos, const AnexoDigitado& anexo,
                  const QStringList& documentos);

// The totals of each document: first the sums of each line, then one pass over the totals in the order in which they
// are listed; a total line that is missing is skipped. Integer columns sum as integers, money and floating point as
// currency of four decimals.
void Calcular_Colunas(const AnexoDigitado& anexo, std::span<Table> documentos);

// The anexo element of the entity's lines; nothing when group 1 holds none (any group, for an annex that writes each
// one) or the annex's rule writes none.
std::optional<lrf::Anexo> EscreveDigitado(const AnexoDigitado& anexo, const Documentos& documentos, int entidade);
// The same for the run's entity.
std::optional<lrf::Anexo> EscreveDigitado(const AnexoDigitado& anexo, Execucao& execucao, const Documentos& documentos);

// The checks of each stored document on the entity's lines. Every finding goes to the report under the name of the
// first document; true when there was none.
bool ValidaDigitado(Execucao& execucao, const AnexoDigitado& anexo, const Documentos& documentos);

// Prints the stored documents of the run's entity, every line they hold, each group in a table of its own ("G1" to
// "Gn", empty when not stored), in the typing set's order, through the annex's layout. A failure shows "Ocorreu um
// problema no procedimento imprimir XMLnn." with it.
void ImprimeDigitado(Execucao& execucao, const AnexoDigitado& anexo);

// The hooks of a typed annex's row in the table of annexes: its writer, and its checks where the engine runs them.
//     constinit const Ganchos kGanchosAnexo43 = GanchosDoDigitado<kAnexo43>(Verificacao::PeloMotor);
enum class Verificacao { Nenhuma, PeloMotor };

template <const AnexoDigitado& kAnexo>
constexpr Ganchos GanchosDoDigitado(Verificacao verificacao = Verificacao::Nenhuma) {
    Ganchos ganchos{.escreve = [](Execucao& execucao, const Documentos& documentos) {
        return EscreveDigitado(kAnexo, execucao, documentos);
    }};
    if (verificacao == Verificacao::PeloMotor)
        ganchos.valida = [](Execucao& execucao, const Documentos& documentos) {
            return ValidaDigitado(execucao, kAnexo, documentos);
        };
    return ganchos;
}

} // namespace general_balance
