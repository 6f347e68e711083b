// Rules that only the courts of São Paulo, Mato Grosso and Tocantins apply.

#include "statements/trial_balance/regras/caso.h"

namespace statements::regras {

void RestosInvertidosDeSP(Caso& caso) {
    if (!caso.Uf("SP") || caso.ano < 2012)
        return;
    std::vector<const LinhaDoMes*> linhas;
    for (const LinhaDoMes& linha : caso.saldos.Linhas()) {
        if (linha.Analitica() && linha.ComecaCom({"5312", "5317", "5322", "5327", "6311", "6312", "6313", "6321"}) &&
            linha.Invertida())
            linhas.push_back(&linha);
    }
    if (linhas.empty())
        return;
    caso.encontrou = true;
    const QString solucao = "SOLUÇÃO: IMPRIMA O RAZÃO DE CADA UMA DAS CONTAS E VERIFIQUE SE A CONTA POSSUÍ SALDO "
                            "INICIAL E SE OS SEUS LANÇAMENTOS ESTÃO CORRETOS!";
    caso.Escreve({"", "", "****************************** (IMPEDITIVO) ****************************",
                  "->AS CONTAS DE RESTOS A PAGAR 5312xx/5317xx/5322xx/5327xx/6311xx/6312xx/6313xx/6321xx NÃO PODEM "
                  "POSSUIR SALDOS INVERTIDOS! ",
                  solucao, Repete('*', 72)});
    for (const LinhaDoMes* linha : linhas)
        caso.Escreve({"->CONTA \"" + linha->balco + '-' + linha->titulo + "\" NATUREZA ->" + linha->dc +
                          " SALDO FINAL:" + Valor(linha->saldo.saldoFinal),
                      Repete('-', 74)});
    caso.Escreve({solucao, " "});
}

void AtivoFinanceiroDeMTeTO(Caso& caso) {
    const bool mt = caso.Uf("MT");
    if (!mt && !caso.Uf("TO"))
        return;
    struct Forma {
        std::function<bool(const LinhaDoMes&)> controle;
        std::function<bool(const LinhaDoMes&)> empenhado;
        QString cabecalho;
        QStringList texto;
        QString formula;
        int asteriscos;
    };
    const auto de = [](QStringList contas) {
        return [contas](const LinhaDoMes& l) { return contas.contains(l.balco); };
    };
    const auto comeca = [](std::initializer_list<const char*> prefixos) {
        const std::vector<const char*> lista(prefixos);
        return [lista](const LinhaDoMes& l) {
            return std::ranges::any_of(lista, [&](const char* p) { return l.balco.startsWith(QLatin1String(p)); });
        };
    };
    const QString cabecalhoMT = "****************************** (ERRO: REGRA APLIC CON43 DE CONFERENCIA DE SALDOS) "
                                "****************************";
    Forma forma;
    if (mt && caso.ano >= 2016)
        forma = {de({"72111000000", "72112000000", "72113000000"}),
                 comeca({"82114"}),
                 cabecalhoMT,
                 {"->OS SALDOS DO ATIVO FINANCEIRO(1XXX \"F\") DEVEM POSSUIR SEUS SALDOS IGUAIS AS "
                  "CONTAS(72111000000 + 72112000000 +",
                  "72113000000) MENOS O SALDO DA CONTA (82114000000)!"},
                 "(72111000000 + 72112000000 + 72113000000) MENOS (82114000000)  = ",
                 108};
    else if (mt)
        forma = {de({"72111010000", "72111020000", "72111030000"}),
                 comeca({"82114"}),
                 cabecalhoMT,
                 {"->OS SALDOS DO ATIVO FINANCEIRO(1XXX \"F\") DEVEM POSSUIR SEUS SALDOS IGUAIS AS "
                  "CONTAS(72111010000 + 72111020000 +",
                  "72111030000) MENOS O SALDO DA CONTA (82114000000)!"},
                 "(72111010000 + 72111020000 + 72111030000) MENOS (82114000000)  = ",
                 108};
    else
        forma = {comeca({"7211"}),
                 comeca({"82114", "82115"}),
                 "****************************** (ERRO: REGRA SICAP BV12 DE CONFERENCIA DE SALDOS) "
                 "****************************",
                 {"->OS SALDOS DO ATIVO FINANCEIRO(1XXX \"F\") DEVEM POSSUIR SEUS SALDOS IGUAIS AS CONTAS(7211XXXXXXX",
                  "MENOS O SALDO DA CONTA (82114XXXXXX + 82115XXXXXX)!"},
                 "(7211XXXXXX) MENOS (82114XXXXXX + 82115XXXXXX)  = ",
                 109};
    const Currency a = caso.saldos.Soma(forma.controle).saldoFinal;
    const Currency b = -caso.saldos.Soma(forma.empenhado).saldoFinal;
    const Currency c =
        caso.saldos.Soma([](const LinhaDoMes& l) { return l.Analitica() && l.ComecaCom({"1"}) && l.isf == u"F"; })
            .saldoFinal;
    if ((a - b).Rounded() == c.Rounded())
        return;
    caso.encontrou = true;
    caso.Escreve({"", forma.cabecalho});
    caso.relatorio << forma.texto;
    caso.Escreve({"SALDO FINAL", "ATIVO(1XXX \"F\") = " + Valor(c), forma.formula + Valor(a - b),
                  "DIFERENÇA = " + Valor(c - (a - b)), Repete('*', forma.asteriscos), " "});
}

} // namespace statements::regras
