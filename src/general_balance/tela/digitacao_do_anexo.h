// The typed annex open on the screen's typing page, without its widgets: opening it into the typing sets (with its
// fixed lines, a recomputation on request, or 2019's older layouts brought up to date), inserting and deleting rows,
// the routine before saving and the save itself, the status it leaves, and the two imports (annex 19's text file,
// annex 47's workbook). Annex 12's rows live in BGMS_XML12_ANEXO and are written as each is left.
#pragma once

#include "general_balance/anexos/anexo_52.h"
#include "general_balance/chaves.h"
#include "general_balance/comandos.h"
#include "general_balance/digitacao.h"
#include "general_balance/digitacao_anexo12.h"
#include "general_balance/painel.h"
#include "general_balance/tabela.h"
#include "general_balance/tela/telas.h"

#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class Progress;
class TDM;

namespace general_balance::tela {

// Recusado: the annex's checks refused what was typed, which stays open to be corrected; Falhou: storing failed.
enum class ResultadoDoSalvar { Salvo, NadaASalvar, Recusado, Falhou };

// A line of the previous year's revenue comparison that annex 19 imports.
struct LinhaDaReceitaAnterior {
    int linhaDoArquivo = 0;
    std::optional<int> numero; // of the annex's line; only a file that adds lines needs it
    QString codigo;            // "TOTAL GERAL" read as "TOTALGERAL"
    QString descricao;
    std::array<Currency, 4> valores;
};

// Every line of the fixed-width file, blank ones skipped, read before anything changes. Raises an Error naming the
// line when one is not of the layout's 162 columns or a value is no number, and when no line is left.
std::vector<LinhaDaReceitaAnterior> LeReceitaAnterior(const QByteArray& conteudo);

// What an import took in, and the lines of the file that it left out ("1.1.1.0.00.0.0 (linha 2)").
struct LinhasImportadas {
    int lidas = 0;
    QStringList deixadas;
};

// The import's closing message: `sucesso` when every line was taken in, else what was and what was not.
QString MensagemDaImportacao(const LinhasImportadas& importacao, const QString& sucesso);

class DigitacaoDoAnexo {
public:
    DigitacaoDoAnexo(TDM& dm, const ChavesDoBalanco& chaves);

    ConjuntosDeDigitacao& Conjuntos() { return conjuntos_; }
    // Annex 12's rows, and their typing.
    TableModel& BalancoFinanceiro() { return balancoFinanceiro_->Modelo(); }
    DigitacaoDoAnexo12& DigitacaoDoBalancoFinanceiro() { return *balancoFinanceiro_; }

    // For an annex computed on request: asks whether to recompute one that is stored, and gives the wait text when
    // it is to be computed; nothing when the stored one is kept or the annex computes nothing.
    std::optional<QString> TextoDoCalculo(const TelaDoAnexo& tela, const DefinicaoDoAnexo& anexo) const;
    // Computes and stores its document. False after the module's message.
    bool Calcula(const TelaDoAnexo& tela, const DefinicaoDoAnexo& anexo, Progress& progress);
    // Opens the annex into the sets. False, after its message, when the opening stopped; an annex whose module is not
    // built yet only says so.
    bool Abre(const TelaDoAnexo& tela, const DefinicaoDoAnexo& anexo);
    const TelaDoAnexo* Aberto() const { return aberto_; }
    const DefinicaoDoAnexo* Definicao() const { return definicao_; }
    // The document of each group, group 1 first.
    const QStringList& Documentos() const { return documentos_; }

    // A new row on the group's set (1 to 9; 10 is annex 12's), whatever EstounaRotina says. Nothing when not allowed.
    std::optional<int> Insere(int grupo);
    // Deletes the row; false when the set holds none.
    bool Exclui(int grupo, int linha);

    // Annex 52: the rows of one investment, its number compared as a value; every row when no number is chosen.
    static Table::Predicate LinhasDaAplicacao(const QString& aplicacao);
    // Deletes the entity's rows of that investment and stores the smaller document at once; how many. Nothing
    // without a number, nor for a number that has no row.
    int ExcluiAplicacao(const QString& aplicacao);
    // Annex 52: the investments of the set, once each, in their text order.
    QStringList Aplicacoes();
    // Annex 52: adds the investment's items for the entity, to be stored by the next save. False, after the message
    // that lists them, when the bank, agency, account or type is blank.
    bool IncluiAplicacao(const ContaDaAplicacao& conta);

    // The routine before saving, then every set whose document exists or that holds rows, group 1 whenever another
    // group is stored, in one transaction; annex 12's row being typed written. When no set holds a row, "Não há
    // registros para salvar": the documents emptied are stored empty, so that the annex delivers nothing. A refusal or
    // a failure is told and the sets keep what was typed; "Dados salvos com sucesso." is the caller's.
    ResultadoDoSalvar Salva(Progress& progress);

    // Whether the sets hold what was typed, inserted, deleted or imported since the annex was opened or stored.
    bool TemAlteracoes();
    // The status of the typing-list line once closed: "Sucesso" when a stored document of the annex (annex 12: its
    // table) holds a line, else "Não informado". Forgets what was not saved.
    StatusDaLinha Fecha();

    // Annex 19: the previous year's revenue from a fixed-width text file into group 1 (updated when its first
    // category is there, else added through the module). Nothing changes when a line does not read; the message
    // names the file and the line. Updating, a category that the annex lacks is left out, and told.
    LinhasImportadas ImportaReceitaAnterior(const QString& arquivo);
    // Annex 47: the teachers of the workbook's first sheet replace the stored document, which is left as it was when
    // a cell does not read.
    void ImportaMagisterio(const QString& arquivo);
    // The file of the annex open, by the way it imports; nothing for an annex that imports none.
    LinhasImportadas Importa(const QString& arquivo);

private:
    bool AbreOsConjuntos(const TelaDoAnexo& tela, const DefinicaoDoAnexo& anexo);
    bool AbrePeloModulo(const TelaDoAnexo& tela);
    // The rows of every set as they now are: the annex 12 table's, or each group's.
    std::vector<Table> LinhasAtuais();
    void MarcaComoGuardado() { guardado_ = LinhasAtuais(); }
    void AtualizaLayoutDe2019(const TelaDoAnexo& tela);
    ResultadoDoSalvar SalvaBalancoFinanceiro();
    // Each group's set whose document exists or that holds rows, group 1 whenever another is, in one transaction.
    void Guarda(std::vector<Table>& tabelas, const std::vector<bool>& guardados);
    Table Estrutura(const TelaDoAnexo& tela, int grupo) const;

    TDM& dm_;
    const ChavesDoBalanco& chaves_;
    ConjuntosDeDigitacao conjuntos_;
    std::unique_ptr<DigitacaoDoAnexo12> balancoFinanceiro_;
    const TelaDoAnexo* aberto_ = nullptr;
    const DefinicaoDoAnexo* definicao_ = nullptr;
    QStringList documentos_;
    std::vector<Table> guardado_; // the sets as opened or last stored
};

} // namespace general_balance::tela
