// The cells that the court's consistency rules compare, named as the court names them: "A11L3C3" is column 3 of the
// line numbered 3 of annex 11, "A20G1C9" the total of column 9 over the lines of annex 20. A check reads the cells of
// its documents into one sheet and hands it to the rules; a cell never read counts as 0 with no text, as the cells
// of a document that is not stored do.
#pragma once

#include "platform/table/table.h"
#include "platform/values/currency.h"

#include <map>
#include <span>

namespace general_balance::regras {

struct Celula {
    Currency valor;
    QString descricao;       // The text of its line, shown in a rule's message.
    bool percentual = false; // Shown with four decimals.
    // Where the court's message names the column instead of the cell ("Previsão Inicial : ", annex 38): the label,
    // which then stands for the key and its separator, and the value in whole units.
    QString rotulo;
};

// Which field of a document holds a column.
struct ColunaDoDocumento {
    int coluna;
    const char* campo;
    bool percentual = false;
};

// "A11L3C3"
QString Chave(int anexo, int linha, int coluna);

class Celulas {
public:
    // The cells of every line of `linhas` (one entity's): the first line of a number gives them, with its text. A
    // column that the document lacks counts as 0.
    void LeLinhas(int anexo, const Table& linhas, const char* campoDaLinha, const char* campoDaDescricao,
                  std::span<const ColunaDoDocumento> colunas);
    // The same for the standard line layout: LINHA_NUMERO, LINHA_DESCRICAO and column n in LINHA_VALORn.
    void LeLinhas(int anexo, const Table& linhas);
    // The total of `campo` over all of `linhas`, as the cell `chave`.
    void Soma(const QString& chave, const Table& linhas, const char* campo, const QString& descricao);
    void Define(const QString& chave, Celula celula) { celulas_[chave] = std::move(celula); }

    const Celula& operator[](const QString& chave) const;
    // Whether the cell was read or defined.
    bool Tem(const QString& chave) const { return celulas_.contains(chave); }
    Currency operator()(const char* chave) const { return (*this)[QString::fromLatin1(chave)].valor; }

private:
    std::map<QString, Celula> celulas_;
};

} // namespace general_balance::regras
