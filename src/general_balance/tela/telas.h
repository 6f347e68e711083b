// What the general-balance screen shows of each annex, one row per annex keyed by its number: how it opens for
// typing, its pages and the column layout of each group (field and type by position, as its module defines them),
// what may be inserted, deleted or typed, the routine before saving, its print and the columns of its conference.
// The screen and the tests read these rows; a member's peculiarity is a hook of its module beside its row.
#pragma once

#include "general_balance/digitacao.h"
#include "platform/table/table.h"
#include "platform/values/currency.h"

#include <QStringList>

#include <array>
#include <span>
#include <vector>

namespace general_balance {
class Execucao;
}

namespace general_balance::tela {

// How a click on the typing list opens the annex.
enum class Abertura {
    Nenhuma,     // Not typed.
    Digitado,    // Its documents, or its structure with its fixed lines.
    Recalculado, // Computed on request (asked when stored), then opened as typed.
    Lista,       // A stored document as it is, or its structure.
    // Annexes with a way of their own.
    Responsaveis,       // 01: synchronised with the officers, and a reminder.
    BalancoFinanceiro,  // 12: the rows of BGMS_XML12_ANEXO of the year before.
    ReceitaAnterior,    // 19: the previous year's revenue, or a text file.
    Magisterio,         // 47: the teachers, from a workbook.
    Aplicacoes,         // 52: one investment at a time.
    ProgramaDeTrabalho, // 188: group 1 recomputed on request, group 2 typed.
};

// `Quantidade` is a whole number that counts, shown grouped as 4.993, where `Inteiro` is a line's number or a code;
// `Digitos` is a text in which only digits can be typed, leading zeros kept; `DataEmTexto` a text that holds a date,
// typed whole and real, and kept as 31/12/2020.
enum class TipoDoCampo { Inteiro, Quantidade, Texto, Digitos, Moeda, Real, Data, DataEmTexto };

enum class Edicao {
    Sim,
    Oculta,
    Travada,           // On every line.
    TravadaForaDaSoma, // Locked on the lines; on a sum line every cell is.
    SoNoConsolidado,   // Shown only for the consolidated balance.
    Calculada,         // Read-only, coloured as computed.
};

// Whether the lines' kinds (FILTRO "SOMA") lock a grid's cells, or only the listed positions do.
enum class ModoDaGrade { PorPosicao, PorTipoDeLinha };

struct Coluna {
    int posicao;
    const char* campo;
    TipoDoCampo tipo;
    const char* legenda; // May hold the exercise year: "{Y}", "{Y-1}", "{Y+1}".
    int largura = 0;     // 0: the grid's own.
    Edicao edicao = Edicao::Sim;
    QStringList (*escolhas)() = nullptr; // The texts of its pick list.
};

struct Grupo {
    const char* pagina; // The caption of its page.
    std::span<const Coluna> colunas;
    ModoDaGrade modo = ModoDaGrade::PorTipoDeLinha;
};

struct Textos {
    const char* pergunta = "";       // After "Arquivo XML : <name>".
    const char* esperaGuardado = ""; // The wait window's text when recomputing a stored one.
    const char* esperaNovo = "";     // When computing a new one.
};

// The file that a typed annex takes in, as the accountants send it; an annex without a label imports nothing.
struct Importacao {
    const char* rotulo = nullptr; // Beside the file's field.
    const char* tipo = "";        // The file dialog's filter: the kind's name and its extension.
    const char* extensao = "";
    const char* arquivo = "";  // Offered in the documents' folder; may hold "{Y-1}".
    const char* pergunta = ""; // Asked before the annex's data are replaced.
    const char* leiaute = "";  // What the layout panel shows of the file.
    const char* sucesso = "";
    bool guarda = false; // Stores the imported document at once and closes the annex.
};

// How the print finds its documents.
enum class Impressao {
    Indisponivel, // "Relatório indisponível".
    Modulo,       // The module's print over the run's entity.
    // The module's print of what stage 1 stored for the entity; without its document the annex is not printed but
    // said to be not generated (or not typed).
    DoGuardado,
    OutroPrograma, // A message that points to where it is printed.
};

// The conference tab: its filters and columns, by position in the stored document.
enum class FiltroDeLinha { Nenhum, TodasAsLinhas, UmaVez };

struct ColunaDeConferencia {
    int posicao;
    const char* titulo; // May hold "{Y}", "{Y-1}".
    int largura;
};

struct Conferencia {
    const char* campoDaLinha = "LINHA_NUMERO";
    FiltroDeLinha linha = FiltroDeLinha::TodasAsLinhas;
    bool grupo = false; // GRUPO_NUMERO, each value once.
    bool conta = false; // LINHA_CONTA, each value once.
    std::span<const ColunaDeConferencia> colunas = {};
    const char* mensagem = ""; // Where the values are checked instead; nothing is loaded.
};

// The hooks that come with each annex's module; null for those not built yet.
struct GanchosDaTela {
    // The fields of a group's document not yet stored (group from 1).
    Table (*estrutura)(int grupo) = nullptr;
    // Appends the fixed lines of a group whose set is empty.
    void (*linhasFixas)(Table& conjunto, int grupo, int entidade) = nullptr;
    // 01 and the typed annexes: opens the module's typing sets with the stored documents or their fields; [false,
    // message] when it cannot.
    RespostaDaDigitacao (*abre)(Execucao& execucao, ConjuntosDeDigitacao& conjuntos,
                                const QString& documento) = nullptr;
    // Writes the default lines into the sets that opened empty (01: its one set), through the sets' one insert.
    void (*preenche)(Execucao& execucao, ConjuntosDeDigitacao& conjuntos, const QString& documento) = nullptr;
    // 01: the values that a row added in the grid starts with.
    NamedValues (*novaLinha)(Execucao& execucao) = nullptr;
    // Computes and stores the document (recomputed kinds, 01's re-synchronisation, 188). False after its message.
    bool (*calcula)(Execucao& execucao, const QString& arquivo) = nullptr;
    // Before saving: totals recomputed; the messages that refuse the save.
    QStringList (*antesDeSalvar)(Execucao& execucao, std::span<Table> grupos) = nullptr;
    void (*imprime)(Execucao& execucao) = nullptr;
    // 19: one line of the text file into the document (edits the line of that number or appends one for the entity).
    void (*incluiLinha)(Table& documento, int entidade, int linha, const QString& codigo, const QString& descricao,
                        const std::array<Currency, 4>& valores) = nullptr;
    // 2019's documents in an older layout: the position whose field must be floating point, and the group.
    int grupoDaAtualizacao = 0;
    const char* campoDaAtualizacao = nullptr; // Tested at its position; null: rewritten whenever stored.
    int posicaoDaAtualizacao = 0;
};

struct TelaDoAnexo {
    const char* numero;
    Abertura abertura = Abertura::Nenhuma;
    std::span<const Grupo> grupos = {};
    bool quadros = false; // The group buttons G1..Gn.
    bool inserir = false;
    bool excluir = false;
    std::span<const int> travadas = {}; // Locked positions, one list for every group.
    Textos textos = {};
    Importacao importacao = {};
    Impressao impressao = Impressao::Indisponivel;
    const char* mensagemDaImpressao = "";
    Conferencia conferencia = {};
    GanchosDaTela ganchos = {};

    // Whether its module's hooks for typing or printing are there.
    bool DigitacaoDisponivel() const;
};

std::span<const TelaDoAnexo> Telas();
// Nothing for a number without a row.
const TelaDoAnexo* TelaPorNumero(std::span<const TelaDoAnexo> telas, QStringView numero);

// A caption with the exercise year in place of "{Y}", "{Y-1}" and "{Y+1}".
QString LegendaComAno(const char* legenda, int exercicio);

// How a typing grid shows a field: the shares with four decimals, amounts as 1.234,56, counts as 4.993, any other
// number as it is.
QString FormatoNaDigitacao(const QString& campo, TipoDoCampo tipo);
// How a conference grid shows a field: the additional credits' amounts as "R$ 1.234,56", the shares with four
// decimals, the rest by its type.
QString FormatoNaConferencia(const QString& campo);

inline constexpr auto kNaoDisponivelNestaVersao = "Anexo ainda não disponível nesta versão do programa.";
inline constexpr auto kRelatorioIndisponivel = "Relatório indisponível";
inline constexpr auto kAnexoNaoGerado = "não foi gerado: clique em Gerar Anexos antes de imprimi-lo.";
inline constexpr auto kAnexoNaoDigitado = "não foi digitado: digite-o antes de imprimi-lo.";

} // namespace general_balance::tela
