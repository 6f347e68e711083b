// The lines of one computation of a fiscal report: the rows that will be stored in the annex's table, with its value
// columns, which are data of the annex.
#pragma once

#include "fiscal_reports/model/linha.h"
#include "platform/table/table.h"

namespace fiscal_reports {

// A value column and whether a new line starts it null rather than 0 (annex 4's DPAG_ACUMULADA).
struct ColunaDeValor {
    const char* nome;
    bool nulaAoIncluir = false;
};

// The annex's table and how a stored line is told apart: by its period (BIMESTRE, or MES for the twelve-month
// reports), its discriminator (TIPO_PLANO in annex 4, LAYOUT_STN in annexes 8 and 12), ANO, TIPO_RELATORIO and
// CODIGO.
struct DefinicaoDoAnexo {
    const char* tabela;
    const char* periodo;
    const char* discriminador;
    bool temImpressao; // TIPO_IMPRESSAO
    std::vector<ColunaDeValor> valores;
    int niveis = 4;                 // NIVEL_1 to NIVEL_n: annex 12 and the twelve-month reports have three
    std::vector<Field> outros = {}; // columns of the annex's own, which the line model leaves to the annex

    std::vector<Field> Campos() const;
};

class LinhasDoAnexo {
public:
    // The lines of `periodo` and `discriminador`, whose amounts are divided by `divisor` (1 is reais, 1000 thousands).
    LinhasDoAnexo(const DefinicaoDoAnexo& definicao, QString periodo, QString discriminador, int divisor);

    template <typename Medida>
    void Inclui(const Catalogo<Medida>& catalogo) {
        for (const Linha<Medida>& linha : catalogo)
            Inclui(linha.grupo, linha.codigo, linha.niveis, linha.descricao, linha.filtro, linha.impressao);
    }
    // Its value columns are 0, or null where the definition says so.
    Row& Inclui(const QString& grupo, int codigo, const Niveis& niveis, const QString& descricao, Filtro filtro,
                const char* impressao = nullptr);

    // Null when there is none.
    Row* Acha(const QString& grupo, int codigo);
    // The first of that code in the whole annex.
    Row* Acha(int codigo);

    // Writes an amount taken from the books, in reais: divided by the divisor and rounded to cents.
    void Escreve(Row& linha, const char* coluna, Currency emReais) const;
    // Writes an amount already stated in the report's unit, rounded to cents; nothing writes null.
    static void EscreveNaUnidade(Row& linha, const char* coluna, std::optional<Currency> valor);

    // Sets the target line to its formula over `operacao`'s columns, the totals rounded to cents. Terms that no line
    // carries count 0, and a null counts 0; without a target nothing changes.
    void Avalia(const OperacaoDeSoma& operacao, const Soma& soma);

    const DefinicaoDoAnexo& Definicao() const { return definicao_; }
    const QString& Periodo() const { return periodo_; }
    const QString& Discriminador() const { return discriminador_; }
    int Divisor() const { return divisor_; }
    Table& Tabela() { return linhas_; }
    const Table& Tabela() const { return linhas_; }

private:
    const DefinicaoDoAnexo& definicao_;
    QString periodo_;
    QString discriminador_;
    int divisor_;
    Table linhas_;
};

// The amount in the report's unit: divided and rounded to cents once, halves away from zero.
Currency NaUnidade(Currency emReais, int divisor);

} // namespace fiscal_reports
