// Rules that only the courts of Mato Grosso, Tocantins and São Paulo apply, apart from São Paulo's on the carried
// commitments (restos_de_sp.cpp).

#include "statements/trial_balance/regras/caso.h"

#include <array>

namespace statements::regras {

namespace {

// Which accounts of the period a side of the rule sums, of every level.
struct Contas {
    std::vector<const char*> codigos;
    bool prefixos; // Or exact codes.

    bool Tem(const LinhaDoMes& linha) const {
        return std::ranges::any_of(codigos, [&](const char* codigo) {
            return prefixos ? linha.balco.startsWith(QLatin1String(codigo)) : linha.balco == QLatin1String(codigo);
        });
    }
};

// The financial assets against the control accounts of what is available, less what is committed.
struct ControleDoAtivo {
    const char* uf;
    int anoDe;
    int anoAte;
    Contas controle;
    Contas empenhado;
    const char* cabecalho;
    std::array<const char*, 2> texto;
    const char* formula;
    int asteriscos;
};

constexpr char kCabecalhoMT[] = "****************************** (ERRO: REGRA APLIC CON43 DE CONFERENCIA DE SALDOS) "
                                "****************************";

// clang-format off
const ControleDoAtivo kControlesDoAtivo[] = {
    {"MT", 2016, 9999, {{"72111000000", "72112000000", "72113000000"}, false}, {{"82114"}, true}, kCabecalhoMT,
     {"->OS SALDOS DO ATIVO FINANCEIRO(1XXX \"F\") DEVEM POSSUIR SEUS SALDOS IGUAIS AS CONTAS(72111000000 + 72112000000 +",
      "72113000000) MENOS O SALDO DA CONTA (82114000000)!"},
     "(72111000000 + 72112000000 + 72113000000) MENOS (82114000000)  = ", 108},
    {"MT", 0, 2015, {{"72111010000", "72111020000", "72111030000"}, false}, {{"82114"}, true}, kCabecalhoMT,
     {"->OS SALDOS DO ATIVO FINANCEIRO(1XXX \"F\") DEVEM POSSUIR SEUS SALDOS IGUAIS AS CONTAS(72111010000 + 72111020000 +",
      "72111030000) MENOS O SALDO DA CONTA (82114000000)!"},
     "(72111010000 + 72111020000 + 72111030000) MENOS (82114000000)  = ", 108},
    {"TO", 0, 9999, {{"7211"}, true}, {{"82114", "82115"}, true},
     "****************************** (ERRO: REGRA SICAP BV12 DE CONFERENCIA DE SALDOS) ****************************",
     {"->OS SALDOS DO ATIVO FINANCEIRO(1XXX \"F\") DEVEM POSSUIR SEUS SALDOS IGUAIS AS CONTAS(7211XXXXXXX",
      "MENOS O SALDO DA CONTA (82114XXXXXX + 82115XXXXXX)!"},
     "(7211XXXXXX) MENOS (82114XXXXXX + 82115XXXXXX)  = ", 109},
};
// clang-format on

void ConfereAtivo(Caso& caso, const ControleDoAtivo& regra) {
    const Currency a = caso.saldos.Soma([&](const LinhaDoMes& l) { return regra.controle.Tem(l); }).saldoFinal;
    const Currency b = -caso.saldos.Soma([&](const LinhaDoMes& l) { return regra.empenhado.Tem(l); }).saldoFinal;
    const Currency c =
        caso.saldos.Soma([](const LinhaDoMes& l) { return l.Analitica() && l.ComecaCom({"1"}) && l.isf == u"F"; })
            .saldoFinal;
    if ((a - b).Rounded() == c.Rounded())
        return;
    caso.encontrou = true;
    caso.Escreve({"", regra.cabecalho, regra.texto[0], regra.texto[1], "SALDO FINAL", "ATIVO(1XXX \"F\") = " + Valor(c),
                  regra.formula + Valor(a - b), "DIFERENÇA = " + Valor(c - (a - b)), Repete('*', regra.asteriscos),
                  " "});
}

} // namespace

void AtivoFinanceiroDeMTeTO(Caso& caso) {
    const auto regra = std::ranges::find_if(kControlesDoAtivo, [&](const ControleDoAtivo& r) {
        return caso.Uf(r.uf) && caso.ano >= r.anoDe && caso.ano <= r.anoAte;
    });
    if (regra != std::end(kControlesDoAtivo))
        ConfereAtivo(caso, *regra);
}

void OrigemDasExtrasDeSP(Caso& caso) {
    if (!caso.pedido.analiseOrigemExtra || !caso.Uf("SP"))
        return;
    const int mes = caso.mes == 0 ? 1 : std::min(caso.mes, 12);
    const QDate dia =
        caso.mes == 0 ? QDate(caso.ano, 1, 1) : QDate(caso.ano, mes, QDate(caso.ano, mes, 1).daysInMonth());
    const db::Condition entidade = caso.filtroUg.Em("A.EMPRESA");
    QStringList divergentes;
    for (const db::Row& row : caso.livros.Query(R"(
            SELECT A.EXTRA, A.EMPRESA, A.SALDO AS SALDO_FICHA,
                   COALESCE((SELECT SUM(Z.SALDO) FROM DESPES_SALDO_RETENCAO_EXTRA_F(:dia, A.EXTRA, A.EMPRESA) Z), 0)
                       AS SALDO_89
            FROM EXTRA A
            INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA
            WHERE A.BALCO_TCE LIKE '2188_01%' AND :entidade AND COALESCE(B.INCORPORADO, 'N') <> 'S'
            ORDER BY A.EMPRESA, A.EXTRA)",
                                                {{"dia", dia}, {"entidade", entidade}})) {
        if (row.Money("SALDO_FICHA") != row.Money("SALDO_89"))
            divergentes << "A Ficha Extra " + row.Text("EXTRA") + '/' + row.Text("EMPRESA") +
                               " possui saldo final de " + Valor(row.Money("SALDO_FICHA")) +
                               " divegente do saldo da Origem Extra " + Valor(row.Money("SALDO_89"));
    }
    if (!divergentes.isEmpty()) {
        caso.encontrou = true;
        caso.Escreve({" ", Repete('*', 109), "Fichas Extras com divergências: "});
        caso.relatorio << divergentes;
        caso.Escreve({Repete('*', 109), " "});
    }
    QStringList negativas;
    for (const db::Row& row : caso.livros.Query(R"(
            SELECT A.EXTRA, A.EMPRESA FROM EXTRA A
            INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA
            WHERE A.BALCO_TCE LIKE '2188_01%' AND :entidade AND COALESCE(B.INCORPORADO, 'N') <> 'S'
              AND EXISTS (SELECT 1 FROM DESPES_SALDO_RETENCAO_EXTRA_F(:dia, A.EXTRA, A.EMPRESA) Z WHERE Z.SALDO < 0)
            ORDER BY 2, 1)",
                                                {{"dia", dia}, {"entidade", entidade}}))
        negativas << "Ficha Extra " + row.Text("EXTRA") + " - Entidade: " + row.Text("EMPRESA");
    if (negativas.isEmpty())
        return;
    caso.encontrou = true;
    caso.Escreve({" ", Repete('*', 109), "Fichas Extras com Origem Extra negativa"});
    caso.relatorio << negativas;
    caso.Escreve({"Para verificar e corrigir entre no Menu Lançamento Final > Verificação e Ajuste de Extras "
                  "(LANÇAMENTO DE RETENÇÃO)",
                  Repete('*', 109), " "});
}

} // namespace statements::regras
