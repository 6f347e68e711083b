// The court's rules on the totals of the budget and control systems, and on what opens and closes the year at zero.

#include "statements/trial_balance/regras/caso.h"

#include <map>

namespace statements::regras {
namespace {

struct Teste {
    const char* codigo;
    const char* tipo;
    QChar sistema;
    enum { Inicial, Movimento, Final } o;
    const char* texto;
};

// clang-format off
const Teste kTestes[] = {
    {"9.5.6", "INDICATIVO", 'C', Teste::Inicial, "SOMATÓRIA DOS SALDOS INICIAIS NO SISTEMA \"COMPENSADO\" DEVEM SER ZERO O VALOR ATUAL É:"},
    {"9.5.5", "IMPEDITIVO", 'C', Teste::Movimento, "SOMATÓRIA DOS MOVIMENTOS DE CRÉDITOS E DÉBITO DO SISTEMA \"COMPENSADO\" DEVEM SER IGUAIS! O VALOR ATUAL É: C->"},
    {"9.5.7", "INDICATIVO", 'C', Teste::Final, "SOMATÓRIA DOS SALDOS FINAIS DO SISTEMA \"COMPENSADO\" DEVEM SER ZERO O VALOR ATUAL É:"},
    {"9.5.9", "INDICATIVO", 'O', Teste::Inicial, "SOMATÓRIA DOS SALDOS INICIAIS NO SISTEMA \"ORÇAMENTÁRIO\" DEVEM SER ZERO O VALOR ATUAL É:"},
    {"9.5.11", "INDICATIVO", 'O', Teste::Movimento, "SOMATÓRIA DOS MOVIMENTOS DE CRÉDITOS E DÉBITO DO SISTEMA \"ORÇAMENTÁRIO\" DEVEM SER IGUAIS! O VALOR ATUAL É: C->"},
    {"9.5.10", "INDICATIVO", 'O', Teste::Final, "SOMATÓRIA DOS SALDOS FINAIS DO SISTEMA \"ORÇAMENTÁRIO\" DEVEM SER ZERO O VALOR ATUAL É:"},
};
// clang-format on

void Sistemas(Caso& caso) {
    for (const Teste& teste : kTestes) {
        const Saldo soma = caso.saldos.Soma(
            [&](const LinhaDoMes& linha) { return linha.Analitica() && linha.grupo == teste.sistema; });
        QString linha;
        if (teste.o == Teste::Inicial && !soma.saldoInicial.IsZero())
            linha = teste.texto + Valor(soma.saldoInicial);
        else if (teste.o == Teste::Movimento && soma.credito.Rounded() != soma.debito.Rounded())
            linha = teste.texto + Valor(soma.credito) + " D->" + Valor(soma.debito);
        else if (teste.o == Teste::Final && !soma.saldoFinal.IsZero())
            linha = teste.texto + Valor(soma.saldoFinal);
        if (linha.isEmpty())
            continue;
        caso.encontrou = true;
        caso.Escreve({CabecalhoD(teste.codigo, teste.tipo), linha});
    }
}

// The accounts that the court expects to close in the closing periods, by their code or by the chart.
bool FechaNoEncerramento(const QString& encerra, const QString& balco, std::initializer_list<const char*> prefixos) {
    if (encerra == u"12" || encerra == u"13" || encerra == u"14")
        return true;
    return std::ranges::any_of(prefixos, [&](const char* prefixo) { return balco.startsWith(QLatin1String(prefixo)); });
}

void AberturaComZero(Caso& caso) {
    if (caso.mes != 1)
        return;
    std::map<QString, std::pair<QString, Currency>> porConta;
    for (const LinhaDoMes& linha : caso.saldos.Linhas()) {
        if (linha.Analitica() && linha.encerra == u"1" && !linha.balco.startsWith(u"218919903")) {
            auto& [titulo, inicial] = porConta[linha.balco];
            titulo = linha.titulo;
            inicial += linha.saldo.saldoInicial;
        }
    }
    for (const auto& [balco, conta] : porConta) {
        if (conta.second.IsZero())
            continue;
        caso.encontrou = true;
        caso.Escreve({CabecalhoD("9.5.17", "INDICATIVO"), "A CONTA " + balco + '-' + conta.first +
                                                              " DEVE INICIAR O EXERCÍCIO COM ZERO! SALDO INICIAL->" +
                                                              Valor(conta.second)});
    }
    if (!caso.mcasp)
        return;
    // The opening rows of period 0.
    for (const db::Row& row : caso.livros.Query(R"(
            SELECT A.BALCO, A.SALDO_INICIAL, B.ENCERRA FROM CONPLA_TCE_MES A
            INNER JOIN CONPLA_TCE B ON A.BALCO = B.BALCO
            WHERE B.TIPO = 'A' AND A.MES = 0 AND :entidade AND CAST(A.SALDO_INICIAL AS NUMERIC(14,2)) <> 0
            ORDER BY A.BALCO, A.UG)",
                                                {{"entidade", caso.filtroUg.Em("A.UG")}})) {
        const QString balco = row.Text("BALCO");
        if (!FechaNoEncerramento(row.Text("ENCERRA"), balco,
                                 {"3", "4", "521", "522", "621", "622", "7221", "780000000", "791100000", "82114",
                                  "822", "832400000", "832500000", "842200000", "880000000", "8911"}))
            continue;
        caso.encontrou = true;
        caso.Escreve({CabecalhoD("9.5.17", "IMPEDITIVO"), "A CONTA " + balco +
                                                              " DEVE INICIAR O EXERCÍCIO COM ZERO! SALDO INICIAL->" +
                                                              Valor(row.Money("SALDO_INICIAL"))});
    }
}

void EncerramentoComZero(Caso& caso) {
    if (caso.mes != 14 || !caso.mcasp || !caso.Uf("SP"))
        return;
    for (const LinhaDoMes& linha : caso.saldos.Linhas()) {
        if (!linha.Analitica() || linha.saldo.saldoFinal.Rounded().IsZero() ||
            !FechaNoEncerramento(linha.encerra, linha.balco,
                                 {"3", "4", "521", "522", "621", "622", "7221", "78", "7911", "82114", "822",
                                  "832400000", "832500000", "842200000", "88", "8911"}))
            continue;
        caso.encontrou = true;
        caso.Escreve({"---------------VALIDAÇÃO 9.5.14 (IMPEDITIVO)---------------------------------------------",
                      "A CONTA " + linha.balco + '-' + linha.titulo +
                          " DEVE ENCERRAR O EXERCÍCIO COM ZERO! SALDO FINAL->" + Valor(linha.saldo.saldoFinal)});
    }
}

} // namespace

void TotaisDosSistemas(Caso& caso) {
    Sistemas(caso);
    AberturaComZero(caso);
    EncerramentoComZero(caso);
}

void MovimentoNoDecimoQuarto(Caso& caso) {
    if (caso.mes != 14 || caso.Uf("PI"))
        return;
    const auto deveZerar = [&](const LinhaDoMes& linha) {
        if (caso.ano < 2020)
            return linha.ComecaCom({"11", "121", "122", "123", "124", "21", "22", "53", "63", "71", "73", "7912", "792",
                                    "81", "83", "8912", "892"});
        return linha.ComecaCom({"11", "121", "122", "123", "124", "21", "22", "71", "73", "792", "81", "83", "892"}) ||
               (linha.ComecaCom({"53"}) && !linha.ComecaCom({"5312", "5322"})) ||
               (linha.ComecaCom({"63"}) && !linha.ComecaCom({"6314", "63191", "63199", "6322", "63291", "63299"})) ||
               (linha.ComecaCom({"8962"}) && !linha.ComecaCom({"8962102", "8962103", "8962203", "8962204"}));
    };
    QStringList linhas;
    for (const LinhaDoMes& linha : caso.saldos.Linhas()) {
        if (!linha.Analitica() || !deveZerar(linha) ||
            (linha.saldo.credito.Rounded().IsZero() && linha.saldo.debito.Rounded().IsZero()))
            continue;
        linhas << Conta(linha) << " MOV CREDITO:" + Valor(linha.saldo.credito)
               << " MOV DEBITO :" + Valor(linha.saldo.debito) << Repete('-', 74);
    }
    if (linhas.isEmpty())
        return;
    caso.encontrou = true;
    caso.Escreve({"", "", CabecalhoW("9.5.35", "IMPEDITIVO"),
                  "*ALERTA: AS SEGUINTES CONTAS DEVEM POSSUIR SEU MOVIMENTO DE DÉBITO E CRÉDITO ZERADO NO 14º!*",
                  Repete('*', 67)});
    caso.relatorio << linhas;
}

} // namespace statements::regras
