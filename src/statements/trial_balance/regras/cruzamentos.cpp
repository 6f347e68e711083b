// The trial balance against the accounting module's own records: its sums up to the period's cut-off and the alerts
// on cash, appropriations and the opening of the extra records. None blocks.

#include "statements/ledger/razao.h"
#include "statements/trial_balance/regras/caso.h"

#include <map>

namespace statements::regras {
namespace {

Currency Modulo(db::Connection& livros, const QString& sql, const db::Parameters& parametros) {
    return livros.Scalar(sql, parametros).Money();
}

// How a check prints the diary's side; all of them compare absolute values.
enum class Leitura { Assinada, Absoluta, AbsolutaArredondada };

// The diary's accounts of a check, and how its OBS line names them.
struct Contas {
    std::vector<const char*> prefixos;
    const char* nome;
};

// The diary's balance of some accounts against the accounting module's sum of the same up to the cut-off, and the
// lines of a difference as they print: %1 is the month ("03"), %2 the cut-off day ("31.03.2020"), %3 the diary's
// amount, %4 the module's, %5 the difference and %6 the accounts as the OBS line names them.
struct Cruzamento {
    bool (*vale)(const Caso&);
    Contas contas;
    int anoDaTroca = 0; // From this year the check reads `depois`.
    Contas depois = {};
    bool soAnaliticas = false;
    Leitura leitura = Leitura::Assinada;
    bool deRestos = false; // A difference marks the carried commitments' balance as wrong.
    Currency (*ajuste)(const Caso&) = nullptr;
    const char* linhas;
    const char* modulo; // Bound on :dia and on :entidade, the entity's column A.EMPRESA.

    const Contas& Do(int ano) const { return anoDaTroca && ano >= anoDaTroca ? depois : contas; }
};

bool Sempre(const Caso&) {
    return true;
}
bool ComMCASP(const Caso& caso) {
    return caso.mcasp;
}
bool DeSP(const Caso& caso) {
    return caso.Uf("SP");
}

// What the year's closing cancels of the carried commitments is no longer owed.
Currency CanceladosNoEncerramento(const Caso& caso) {
    if (caso.mes != 12)
        return {};
    return -Modulo(caso.livros, R"(
        SELECT SUM(A.CREDI - A.DEBIT) FROM CONDIA_TCE A
        WHERE A.BALCO STARTING WITH '631300' AND A.EVENTO = 'ZERA195' AND A.IE = 13 AND A.DATAE <= :dia
          AND :entidade)",
                   {{"dia", caso.Corte()}, {"entidade", caso.filtroUg.Em("A.UG")}});
}

// In the order of the report.
// clang-format off
const Cruzamento kCruzamentos[] = {
    {.vale = Sempre,
     .contas = {{"63210000", "632700"}, "632000000"},
     .deRestos = true,
     .linhas = R"(************* RESTOS A PAGAR PROCESSADOS ->ERRO NO SALDO FINAL ******************
-> O SALDO FINAL DOS RESTOS A PAGAR PROCESSADOS DO DIÁRIO DEVEM SER IGUAIS AO SALDO APAGAR DOS RESTOS A PAGAR PROCESSADOS DOS EMPENHOS DO MÓDULO CONTAS
-> SALDO FINAL NO MÊS %1 DE RP PROCESSADO DIÁRIO => %3
-> SALDO FINAL EM %2 DE RP PROCESSADO CONTAS => %4
-> DIFERENÇA = %5
OBS: Tire o relatório de situação dos restos a pagar em %2 no módulo contas e confronte com o saldo final da conta %6 do balancete do Mês %1)",
     .modulo = R"(
        SELECT SUM(B.APAGAR) FROM CALCULA_APAGAR(:dia) B
        INNER JOIN DESDIS A ON A.FICHA = B.FICHA
        WHERE A.RPROC = 'S' AND A.BALCO STARTING WITH '3211' AND :entidade)"},
    {.vale = Sempre,
     .contas = {{"631100", "631200", "631300", "631700"}, "631100000/63130000 /63170000"},
     .anoDaTroca = 2014,
     .depois = {{"631100", "631200", "631300", "631700"}, "631100000/63120000 /63130000 /63170000"},
     .deRestos = true,
     .ajuste = CanceladosNoEncerramento,
     .linhas = R"(************* RESTOS A PAGAR NÃO PROCESSADOS -> ERRO NO SALDO FINAL ******************
-> O SALDO FINAL DOS RESTOS A PAGAR NÃO PROCESSADOS DO DIÁRIO DEVEM SER IGUAIS AO SALDO DOS RESTOS A PAGAR NÃO PROCESSADOS DOS EMPENHOS DO MÓDULO CONTAS
-> SALDO FINAL  NO MÊS %1 DE RP NÃO PROCESSADO DIÁRIO => %3
-> SALDO FINAL EM %2 DE RP NÃO PROCESSADO CONTAS => %4
-> DIFERENÇA = %5
OBS: Tire o relatório de situação dos restos a pagar da ficha de RP não processado em %2 no módulo contas e confronte com o saldo final da conta %6 do balancete do %1)",
     .modulo = R"(
        SELECT SUM(B.APAGAR) FROM CALCULA_APAGAR(:dia) B INNER JOIN DESDIS A ON A.FICHA = B.FICHA
        WHERE (A.RPROC IS NULL OR A.RPROC = 'N') AND A.BALCO STARTING WITH '3211' AND :entidade)"},
    {.vale = Sempre,
     .contas = {{"6212", "6213"}, "621200000"},
     .soAnaliticas = true,
     .leitura = Leitura::AbsolutaArredondada,
     .linhas = R"(************* RECEITA ARRECADADA ->ERRO NO SALDO FINAL ******************
-> O SALDO FINAL DAS RECEITAS ARRECADADAS DO DIÁRIO DEVEM SER IGUAIS AO MONTANTE ARRECADADO DE RECEITAS ATÉ O PERIODO DO MÓDULO CONTAS
-> SALDO FINAL NO MÊS %1 DE RECEITAS NO DIÁRIO => %3
-> SALDO FINAL EM %2 DE RECEITAS ARRECADAS NO CONTAS => %4
-> DIFERENÇA = %5
OBS: Tire o Balancete da Receita em %2 no módulo contas e confronte com o saldo final da conta %6 do balancete de verificação do díario no Mês %1)",
     .modulo = R"(
        SELECT SUM(RECEIT.VAREC) FROM RECEIT
        INNER JOIN RECDIS A ON A.FICHA = RECEIT.FICHA
        WHERE A.EXTRA = 'N' AND RECEIT.DTLAN <= :dia AND :entidade)"},
    {.vale = ComMCASP,
     .contas = {{"622910300"}, "da conta 622910300"},
     .anoDaTroca = 2015,
     .depois = {{"622920103", "622920104"}, "das contas 622920103 e 622920104"},
     .leitura = Leitura::Absoluta,
     .linhas = R"(************* LIQUIDAÇÕES -> ERRO NO SALDO FINAL ******************
-> O SALDO FINAL DAS LIQUIDAÇÕES DO DIÁRIO DEVEM SER IGUAIS AO MONTANTE DE LIQUIDAÇÕES ATÉ O PERIODO DO MÓDULO CONTAS
-> SALDO FINAL NO MÊS %1 DE LIQUIDAÇÕES NO DIÁRIO => %3
-> SALDO FINAL EM %2 DE LIQUIDAÇÕES NO CONTAS => %4
-> DIFERENÇA = %5
OBS: Tire o Balancete da Despesa em %2 no módulo contas e confronte o valor liquidado com o saldo final %6 do balancete de verificação do díario no Mês %1)",
     .modulo = R"(
        SELECT SUM(VIEWLIQ.VADEM) FROM VIEWLIQ
        INNER JOIN DESPES ON DESPES.PKEMP = VIEWLIQ.PKEMP
        INNER JOIN DESDIS A ON A.FICHA = DESPES.FICHA
        WHERE A.EXTRA = 'N' AND VIEWLIQ.DATAE <= :dia AND :entidade)"},
    {.vale = DeSP,
     .contas = {{"8911200", "8911900"}, "891120000"},
     .anoDaTroca = 2018,
     .depois = {{"8961200", "8961900"}, "896120000"},
     .leitura = Leitura::Absoluta,
     .linhas = R"(************* PAGAMENTOS ORÇAMENTÁRIOS -> ERRO NO SALDO FINAL ******************
-> O SALDO FINAL DOS PAGAMENTOS ORÇAMENTÁRIOS DO DIÁRIO DEVEM SER IGUAIS AO MONTANTE DE PAGAMENTOS ORÇAMENTÁRIOS ATÉ O PERIODO DO MÓDULO CONTAS
-> SALDO FINAL NO MÊS %1 DE PAGAMENTOS NO DIÁRIO => %3
-> SALDO FINAL EM %2 DE PAGAMENTOS NO CONTAS => %4
-> DIFERENÇA = %5
OBS: Tire o Balancete da Despesa em %2 no módulo contas e confronte o valor PAGO ORÇAMENTÁRIO com o saldo final da conta %6 do balancete de verificação do díario no Mês %1)",
     .modulo = R"(
        SELECT SUM(VIEWVAPAG.VAPAG) FROM VIEWVAPAG
        INNER JOIN DESPES ON DESPES.PKEMP = VIEWVAPAG.PKEMP
        INNER JOIN DESDIS A ON A.FICHA = DESPES.FICHA
        WHERE A.EXTRA = 'N' AND VIEWVAPAG.DTPAG <= :dia AND :entidade)"},
};
// clang-format on

Currency DoDiario(const Caso& caso, const Cruzamento& cruzamento) {
    const Contas& contas = cruzamento.Do(caso.ano);
    Currency diario = -caso.saldos
                           .Soma([&](const LinhaDoMes& linha) {
                               return (!cruzamento.soAnaliticas || linha.Analitica()) &&
                                      std::ranges::any_of(contas.prefixos, [&](const char* prefixo) {
                                          return linha.balco.startsWith(QLatin1String(prefixo));
                                      });
                           })
                           .saldoFinal;
    if (cruzamento.ajuste)
        diario += cruzamento.ajuste(caso);
    switch (cruzamento.leitura) {
    case Leitura::Assinada: break;
    case Leitura::Absoluta: return diario.Abs();
    case Leitura::AbsolutaArredondada: return diario.Abs().Rounded();
    }
    return diario;
}

void Cruza(Caso& caso, const Cruzamento& cruzamento) {
    if (!cruzamento.vale(caso))
        return;
    const Currency diario = DoDiario(caso, cruzamento);
    const Currency modulo = Modulo(caso.livros, cruzamento.modulo,
                                   {{"dia", caso.Corte()}, {"entidade", caso.filtroEmpresa.Em("A.EMPRESA")}});
    if (diario.Abs().Rounded() == modulo.Abs().Rounded())
        return;
    caso.encontrou = true;
    caso.erroSaldoRestos |= cruzamento.deRestos;
    const QString mes = QString::number(caso.mes).rightJustified(2, u'0');
    const QString dia = caso.Corte().toString("dd.MM.yyyy");
    caso.relatorio << QString(cruzamento.linhas)
                          .arg(mes, dia, Valor(diario), Valor(modulo), Valor((diario - modulo).Abs()),
                               QString(cruzamento.Do(caso.ano).nome))
                          .split(u'\n');
    caso.Escreve(" ");
}

} // namespace

void DiarioContraContas(Caso& caso) {
    caso.erroSaldoRestos = false;
    if (caso.mes > 12 || caso.pedido.tipo != 0)
        return;
    for (const Cruzamento& cruzamento : kCruzamentos)
        Cruza(caso, cruzamento);
}

void AlertaDeCaixa(Caso& caso) {
    int mesUsado = caso.mes;
    if (caso.mes >= 13) {
        const auto escolha = caso.filtroEmpresa.Escolha();
        const std::optional<std::optional<QDate>> lido =
            caso.pedido.razao && escolha ? caso.pedido.razao->EncerramentoJaLido(caso.livros, *escolha) : std::nullopt;
        if (lido) {
            mesUsado = *lido ? (*lido)->month() : 13;
        } else {
            const Value mes = caso.livros.Scalar(
                "SELECT FIRST 1 EXTRACT(MONTH FROM A.DATAE) FROM CONDIA_TCE A WHERE A.IE IN (33, 34) AND :entidade "
                "ORDER BY A.DATAE",
                {{"entidade", caso.filtroEmpresa.Em("A.UG")}});
            mesUsado = mes.IsNull() ? 13 : mes.Int();
        }
    }
    const db::Condition daEntidade = caso.filtroEmpresa.Em("A.EMPRESA");
    const Currency contas = (mesUsado == 0 ? Modulo(caso.livros, R"(
            SELECT SUM(ORDCAI.CREDI) - SUM(ORDCAI.DEBIT) FROM ORDCAI
            INNER JOIN DESCON A ON A.CONTA = ORDCAI.CONTA AND ORDCAI.DTLAN = :dia AND :entidade)",
                                                    {{"dia", QDate(caso.ano, 1, 1)}, {"entidade", daEntidade}})
                                           : Modulo(caso.livros, R"(
            SELECT SUM(ORDCAI.CREDI) - SUM(ORDCAI.DEBIT) FROM ORDCAI
            INNER JOIN DESCON A ON A.CONTA = ORDCAI.CONTA AND EXTRACT(MONTH FROM ORDCAI.DTLAN) <= :mes AND :entidade)",
                                                    {{"mes", mesUsado}, {"entidade", daEntidade}}))
                                .Rounded();
    // A closing period compares the month of its closing as that month's trial balance computes it: the general
    // balance computes period 15 alone, and a month stored earlier may no longer be what the books hold. Without a
    // closing entry the month is 13, whose cash the year's last month holds. The journal has no entity 0: the
    // consolidated rows are those of every entity.
    const SaldosDoMes doMes =
        mesUsado == caso.mes
            ? SaldosDoMes{}
            : SaldosDoMes::Apurados(caso.livros, caso.ano, std::min(mesUsado, 12),
                                    caso.pedido.tipo == 0 ? caso.filtroUg : FiltroDeEntidade(), caso.pedido.razao);
    const SaldosDoMes& saldos = mesUsado == caso.mes ? caso.saldos : doMes;
    const bool mt = caso.Uf("MT") && caso.ano >= 2020;
    const bool mg = caso.Uf("MG") && caso.ano >= 2020;
    const Currency diario =
        saldos
            .Soma([&](const LinhaDoMes& l) {
                if (!l.Analitica())
                    return false;
                const bool caixa =
                    l.isf == u"F" && (l.ComecaCom({"111", "114", "1135101"}) ||
                                      (l.ComecaCom({"1135"}) && caso.contasDeDeposito.contains(l.balco)));
                const bool dePrevidencia =
                    l.isf == u"P" && ((mt && l.ComecaCom({"114"}) && l.especific.contains(u"(55)")) ||
                                      (mg && l.ComecaCom({"114"}) && !l.ComecaCom({"1149"})));
                return caixa || dePrevidencia;
            })
            .saldoFinal.Rounded();
    if ((contas - diario).Rounded().IsZero())
        return;
    caso.encontrou = true;
    caso.Escreve(
        {"", "", "************ ALERTA DO ZUVA *************************************************",
         "A CONTA 111000000 + 114000000 \"CAIXA E EQUIVALENTES DE CAIXA\" E \"APLICAÇÕES\"  ESTÃO COM "
         "DIFERENÇA!*",
         Repete('*', 77),
         QString("        AS CONTAS 111000000 + 114000000 \"CAIXA E EQUIVALENTES DE CAIXA\" E \"APLICAÇÕES\"") +
             QChar(0xA0) + "DEVERIAM ESTAR COM SEU SALDO ",
         "        IGUAL A DISPONIBILIDADE DO MÓDULO CONTAS!", "        DISPONIVEL NO CONTAS=" + Valor(contas),
         "        DISPONIVEL NO DIÁRIO=" + Valor(diario), "        DIFERENÇA = " + Valor(contas - diario),
         "SOLUÇÃO: ENTRE NO MÓDULO CONTAS, MENU - CONTA CORRENTE - DISPONIBILIDADE FINANCEIRA -> ",
         "         E COMPARE COM O SALDO DAS CONTAS 111000000 E 114000000 DO BALANCETE DE CONFERERENCIA!"});
}

void AlertaDeDotacao(Caso& caso) {
    if (!caso.mcasp || caso.ano <= 2016 || caso.mes < 1 || caso.mes > 12)
        return;
    const Currency dotacao = Modulo(caso.livros, R"(
        SELECT SUM(VALOR) FROM (
            SELECT A.EMPRESA, CAST(SUM(A.DOTAC) + COALESCE((SELECT SUM(Z.VALOR) FROM DESALD Z
                                                            INNER JOIN DESDIS Y ON Y.FICHA = Z.FICHA
                                                            WHERE Y.EMPRESA = A.EMPRESA
                                                              AND EXTRACT(MONTH FROM Z.DTLAN) <= :mes), 0)
                                   AS NUMERIC(14,2)) AS VALOR
            FROM DESDIS A
            WHERE A.EXTRA = 'N' AND :entidade
            GROUP BY 1))",
                                    {{"mes", caso.mes}, {"entidade", caso.filtroEmpresa.Em("A.EMPRESA")}});
    const Currency cronograma =
        -caso.saldos.Soma([](const LinhaDoMes& l) { return l.Analitica() && l.ComecaCom({"8221101"}); }).saldoFinal;
    if (dotacao.Rounded() == cronograma.Rounded())
        return;
    caso.encontrou = true;
    caso.Escreve({"", "", Repete('*', 67),
                  "ALERTA: DOTAÇÃO ATUALIZADA DO CONTAS NÃO CONFERE COM AS CONTAS DE CRONOGRAMA DE DESEMBOLSO",
                  Repete('*', 67), "->DOTAÇÃO ATUALIZADA CONTAS " + Valor(dotacao) + ' ',
                  "->SALDO CONTA CONTABIL 8.2.2.1.1.01.00 (CRONOGRAMA DE DESEMBOLSO MENSAL - DESPESAS ORÇAMENTÁRIAS) " +
                      Valor(cronograma) + ' ',
                  Repete('-', 74)});
}

void SaldosIniciaisDasExtras(Caso& caso) {
    const QDate primeiroDeJaneiro(caso.ano, 1, 1);
    for (const char* prefixo : {"1138", "2188"}) {
        struct Soma {
            QString titulo;
            Currency contas;
            Currency diario;
        };
        std::map<std::pair<int, QString>, Soma> porConta;
        // Only incorporado_detalhado counts: the condition on incorporado accepts every value. The entities come
        // first, so that the journal is reached by entity and day rather than scanned whole.
        for (const db::Row& row : caso.livros.Query(
                 R"(
                SELECT A.UG, A.BALCO, CONPLA_TCE.TITCO, SUM(A.CREDI) - SUM(A.DEBIT) AS SALDO
                FROM TABEMPRESA
                INNER JOIN CONDIA_TCE A ON A.UG = TABEMPRESA.EMPRESA
                LEFT JOIN CONPLA_TCE ON A.BALCO = CONPLA_TCE.BALCO
                WHERE COALESCE(TABEMPRESA.INCORPORADO_DETALHADO, 'N') = 'N'
                  AND CONPLA_TCE.BALCO STARTING WITH :prefixo
                  AND COALESCE(A.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'F' AND A.DATAE = :dia AND :entidade
                GROUP BY 1, 2, 3)",
                 {{"prefixo", prefixo}, {"dia", primeiroDeJaneiro}, {"entidade", caso.filtroUg.Em("A.UG")}})) {
            Soma& soma = porConta[{row.Int("UG"), row.Text("BALCO")}];
            soma.titulo = row.Text("TITCO");
            soma.diario += row.Money("SALDO");
        }
        for (const db::Row& row : caso.livros.Query(R"(
                SELECT A.EMPRESA, A.BALCO_TCE, C.TITCO, SUM(B.SALDO) AS SALDO
                FROM SALDO_EXTRA_DATA(:inicio, :dia) B
                INNER JOIN EXTRA A ON A.EXTRA = B.EXTRA AND A.EMPRESA = B.EMPRESA
                INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = A.EMPRESA
                LEFT JOIN CONPLA_TCE C ON C.BALCO = A.BALCO_TCE
                WHERE COALESCE(TABEMPRESA.INCORPORADO_DETALHADO, 'N') = 'N' AND A.BALCO_TCE STARTING WITH :prefixo
                  AND :entidade
                GROUP BY 1, 2, 3)",
                                                    {{"inicio", QDate(caso.dm.Exercicio(), 1, 1)},
                                                     {"dia", primeiroDeJaneiro},
                                                     {"prefixo", prefixo},
                                                     {"entidade", caso.filtroEmpresa.Em("A.EMPRESA")}})) {
            Soma& soma = porConta[{row.Int("EMPRESA"), row.Text("BALCO_TCE")}];
            soma.titulo = row.Text("TITCO");
            soma.contas += row.Money("SALDO");
        }
        Currency contas;
        Currency diario;
        for (const auto& [chave, soma] : porConta) {
            contas += soma.contas;
            diario += soma.diario;
        }
        if (contas.Rounded() == diario.Rounded())
            continue;
        caso.encontrou = true;
        caso.Escreve({"", "", Repete('*', 83),
                      "ALERTA: SALDOS INICIAIS DAS EXTRAS DO DIÁRIO NÃO CONFEREM COM OS SALDOS INICIAIS DAS FICHAS "
                      "EXTRAS NO CONTAS!",
                      Repete('*', 83), QString("SALDO TOTAL DAS CONTAS %1% ISF=F").arg(prefixo),
                      "MÓDULO CONTAS = " + Valor(contas), "MÓDULO DIÁRIO = " + Valor(diario),
                      "DIFERENÇA = " + Valor((contas - diario).Rounded()), Repete('-', 74),
                      "ANÁLISE INDIVIDUAL DAS CONTAS", Repete('-', 74)});
        for (const auto& [chave, soma] : porConta) {
            if (soma.contas.Rounded() == soma.diario.Rounded())
                continue;
            caso.Escreve({"UG:" + QString::number(chave.first) + "  CONTA: " + chave.second + " - " + soma.titulo,
                          "MÓDULO CONTAS = " + Valor(soma.contas), "MÓDULO DIÁRIO = " + Valor(soma.diario),
                          "DIFERENÇA = " + Valor(soma.contas - soma.diario), Repete('-', 74)});
        }
        caso.Escreve({Repete('*', 76), "SOLUÇÃO: ENTRE ALTERANDO O SALDO INICIAL DAS FICHAS EXTRAS NO MÓDULO CONTAS,",
                      "         AJUSTANDO OS VALORES COM O VALOR DA DIFERENÇA AQUI DEMONSTRADO!", Repete('*', 76)});
    }
}

} // namespace statements::regras
