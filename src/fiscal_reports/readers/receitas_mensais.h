// The revenue of one year's books month by month, each source read once: the sheets, their receipts and their
// forecast changes. RREO annex 3 picks each line's sheets from it in memory, and RGF annex 1 the amendments that it
// takes off the current net revenue and the states' revenue lines; within one run both take it from the same shelf.
#pragma once

#include "fiscal_reports/model/mascara.h"
#include "platform/values/currency.h"

#include <map>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace fiscal_reports {

struct FichaMensal {
    Codigo codre;
    Codigo compensacao; // COMPFR_STN
    Codigo tipo;        // TIPO, 'CF' for the compensation sheets
    bool orcamentaria;  // EXTRA = 'N'
    bool previdencia;   // of the pension fund's entity (TABEMPRESA.TIPO 8)
    std::optional<int> empresa;
    std::optional<int> tipoDaEmpresa; // TABEMPRESA.TIPO
    Codigo fonte;                     // FONTE_STN
    Currency previsto;                // TOTOR
    Codigo fonCodigo;                 // FONCODIGO
    std::optional<int> fonro;
    Codigo vinculo; // VINGRUPO || VINCODIGO
    Codigo vinGrupo;
    bool extraNulo = false; // EXTRA null
};

// The receipts or forecast changes of a sheet in a month of a year, by the sheet that a deduction reduces (null when
// none).
struct MovimentoMensal {
    int ficha;
    std::optional<int> deduzida;
    int ano;
    int mes;
    Currency valor;
};

struct ReceitasMensais {
    std::map<int, FichaMensal> fichas;
    std::vector<MovimentoMensal> arrecadacoes;
    std::vector<MovimentoMensal> alteracoes; // read only when asked for

    // The sheets and their receipts, and the forecast changes when `comAlteracoes`.
    static ReceitasMensais Le(db::Connection& conexao, bool comAlteracoes = true);
    static std::vector<MovimentoMensal> LeAlteracoes(db::Connection& conexao);

    // The sheet of that number; none for a null number or one that RECDIS lacks.
    const FichaMensal* Ficha(std::optional<int> numero) const;
    // The receipts of year `ano`, months `deMes` to `ateMes`, whose sheet or the sheet that they reduce fits `daFicha`.
    Currency Recebido(int ano, int deMes, int ateMes, bool (*daFicha)(const FichaMensal&)) const;
};

} // namespace fiscal_reports
