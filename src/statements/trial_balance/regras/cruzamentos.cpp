// The trial balance against the accounting module's own records, and the identities of the chart. None blocks.

#include "platform/values/dates.h"
#include "statements/trial_balance/regras/caso.h"

#include <map>

namespace statements::regras {
namespace {

QString Dia(QDate dia) {
    return dia.toString("dd.MM.yyyy");
}
QString Mes(int mes) {
    return QString::number(mes).rightJustified(2, u'0');
}

Currency Soma(db::Connection& livros, const QString& sql, const db::Parameters& parametros) {
    return livros.Scalar(sql, parametros).Money();
}

// Rows of every level count unless the test asks for accounts that take entries.
Currency DoDiario(const Caso& caso, bool (*conta)(const LinhaDoMes&)) {
    return -caso.saldos.Soma(conta).saldoFinal;
}

void Compara(Caso& caso, Currency diario, Currency contas, const QStringList& linhas, bool restos) {
    if (diario.Abs().Rounded() == contas.Abs().Rounded())
        return;
    caso.encontrou = true;
    caso.erroSaldoRestos |= restos;
    caso.relatorio << linhas;
}

Currency APagar(Caso& caso, const db::Condition& fichas) {
    return Soma(caso.livros, R"(
        SELECT SUM(B.APAGAR) FROM CALCULA_APAGAR(:dia) B
        INNER JOIN DESDIS A ON A.FICHA = B.FICHA
        WHERE :fichas AND A.BALCO STARTING WITH '3211' AND :entidade)",
                {{"dia", caso.Corte()}, {"fichas", fichas}, {"entidade", caso.filtroEmpresa.Em("A.EMPRESA")}});
}

} // namespace

void DiarioContraContas(Caso& caso) {
    caso.erroSaldoRestos = false;
    if (caso.mes > 12 || caso.pedido.tipo != 0)
        return;
    const QString mm = Mes(caso.mes);
    const QString dia = Dia(caso.Corte());
    const db::Condition daEntidade = caso.filtroEmpresa.Em("A.EMPRESA");

    const Currency processados = DoDiario(caso, [](const LinhaDoMes& l) {
        return l.ComecaCom({"63210000", "632700"});
    });
    const Currency aPagarProcessado = APagar(caso, db::Condition("A.RPROC = 'S'"));
    Compara(caso, processados, aPagarProcessado,
            {"************* RESTOS A PAGAR PROCESSADOS ->ERRO NO SALDO FINAL ******************",
             "-> O SALDO FINAL DOS RESTOS A PAGAR PROCESSADOS DO DIÁRIO DEVEM SER IGUAIS AO SALDO APAGAR DOS RESTOS A "
             "PAGAR PROCESSADOS DOS EMPENHOS DO MÓDULO CONTAS",
             "-> SALDO FINAL NO MÊS " + mm + " DE RP PROCESSADO DIÁRIO => " + Valor(processados),
             "-> SALDO FINAL EM " + dia + " DE RP PROCESSADO CONTAS => " + Valor(aPagarProcessado),
             "-> DIFERENÇA = " + Valor((processados - aPagarProcessado).Abs()),
             "OBS: Tire o relatório de situação dos restos a pagar em " + dia +
                 " no módulo contas e confronte com o saldo final da conta 632000000 do balancete do Mês " + mm,
             " "},
            true);

    Currency naoProcessados = DoDiario(caso, [](const LinhaDoMes& l) {
        return l.ComecaCom({"631100", "631200", "631300", "631700"});
    });
    if (caso.mes == 12) {
        // What the year's closing cancels of the carried commitments is no longer owed.
        naoProcessados -= Soma(caso.livros, R"(
            SELECT SUM(A.CREDI - A.DEBIT) FROM CONDIA_TCE A
            WHERE A.BALCO STARTING WITH '631300' AND A.EVENTO = 'ZERA195' AND A.IE = 13 AND A.DATAE <= :dia
              AND :entidade)",
                               {{"dia", caso.Corte()}, {"entidade", caso.filtroUg.Em("A.UG")}});
    }
    const Currency aPagarNaoProcessado = APagar(caso, db::Condition("A.RPROC IS NULL OR A.RPROC = 'N'"));
    Compara(caso, naoProcessados, aPagarNaoProcessado,
            {"************* RESTOS A PAGAR NÃO PROCESSADOS -> ERRO NO SALDO FINAL ******************",
             "-> O SALDO FINAL DOS RESTOS A PAGAR NÃO PROCESSADOS DO DIÁRIO DEVEM SER IGUAIS AO SALDO DOS RESTOS A "
             "PAGAR NÃO PROCESSADOS DOS EMPENHOS DO MÓDULO CONTAS",
             "-> SALDO FINAL  NO MÊS " + mm + " DE RP NÃO PROCESSADO DIÁRIO => " + Valor(naoProcessados),
             "-> SALDO FINAL EM " + dia + " DE RP NÃO PROCESSADO CONTAS => " + Valor(aPagarNaoProcessado),
             "-> DIFERENÇA = " + Valor((naoProcessados - aPagarNaoProcessado).Abs()),
             "OBS: Tire o relatório de situação dos restos a pagar da ficha de RP não processado em " + dia +
                 " no módulo contas e confronte com o saldo final da conta 631100000/" +
                 (caso.ano >= 2014 ? "63120000 /" : "") + "63130000 /63170000 do balancete do " + mm,
             " "},
            true);

    const Currency receita = DoDiario(caso,
                                      [](const LinhaDoMes& l) {
                                          return l.Analitica() && l.ComecaCom({"6212", "6213"});
                                      })
                                 .Abs()
                                 .Rounded();
    const Currency arrecadada = Soma(caso.livros, R"(
        SELECT SUM(RECEIT.VAREC) FROM RECEIT
        INNER JOIN RECDIS A ON A.FICHA = RECEIT.FICHA
        WHERE A.EXTRA = 'N' AND RECEIT.DTLAN <= :dia AND :entidade)",
                                     {{"dia", caso.Corte()}, {"entidade", daEntidade}});
    Compara(caso, receita, arrecadada,
            {"************* RECEITA ARRECADADA ->ERRO NO SALDO FINAL ******************",
             "-> O SALDO FINAL DAS RECEITAS ARRECADADAS DO DIÁRIO DEVEM SER IGUAIS AO MONTANTE ARRECADADO DE RECEITAS "
             "ATÉ O PERIODO DO MÓDULO CONTAS",
             "-> SALDO FINAL NO MÊS " + mm + " DE RECEITAS NO DIÁRIO => " + Valor(receita),
             "-> SALDO FINAL EM " + dia + " DE RECEITAS ARRECADAS NO CONTAS => " + Valor(arrecadada),
             "-> DIFERENÇA = " + Valor((receita - arrecadada).Abs()),
             "OBS: Tire o Balancete da Receita em " + dia +
                 " no módulo contas e confronte com o saldo final da conta 621200000 do balancete de verificação do "
                 "díario no Mês " +
                 mm,
             " "},
            false);

    if (caso.mcasp) {
        const bool apos2014 = caso.ano > 2014;
        const Currency liquidado =
            (apos2014 ? DoDiario(caso,
                                 [](const LinhaDoMes& l) {
                                     return l.ComecaCom({"622920103", "622920104"});
                                 })
                      : DoDiario(caso, [](const LinhaDoMes& l) { return l.ComecaCom({"622910300"}); }))
                .Abs();
        const Currency liquidacoes = Soma(caso.livros, R"(
            SELECT SUM(VIEWLIQ.VADEM) FROM VIEWLIQ
            INNER JOIN DESPES ON DESPES.PKEMP = VIEWLIQ.PKEMP
            INNER JOIN DESDIS A ON A.FICHA = DESPES.FICHA
            WHERE A.EXTRA = 'N' AND VIEWLIQ.DATAE <= :dia AND :entidade)",
                                          {{"dia", caso.Corte()}, {"entidade", daEntidade}});
        Compara(caso, liquidado, liquidacoes,
                {"************* LIQUIDAÇÕES -> ERRO NO SALDO FINAL ******************",
                 "-> O SALDO FINAL DAS LIQUIDAÇÕES DO DIÁRIO DEVEM SER IGUAIS AO MONTANTE DE LIQUIDAÇÕES ATÉ O "
                 "PERIODO DO MÓDULO CONTAS",
                 "-> SALDO FINAL NO MÊS " + mm + " DE LIQUIDAÇÕES NO DIÁRIO => " + Valor(liquidado),
                 "-> SALDO FINAL EM " + dia + " DE LIQUIDAÇÕES NO CONTAS => " + Valor(liquidacoes),
                 "-> DIFERENÇA = " + Valor((liquidado - liquidacoes).Abs()),
                 "OBS: Tire o Balancete da Despesa em " + dia +
                     (apos2014 ? " no módulo contas e confronte o valor liquidado com o saldo final das contas "
                                 "622920103 e 622920104 do balancete de verificação do díario no Mês "
                               : " no módulo contas e confronte o valor liquidado com o saldo final da conta 622910300 "
                                 "do balancete de verificação do díario no Mês ") +
                     mm,
                 " "},
                false);
    }

    if (caso.Uf("SP")) {
        const bool desde2018 = caso.ano >= 2018;
        const Currency pago = (desde2018 ? DoDiario(caso,
                                                    [](const LinhaDoMes& l) {
                                                        return l.ComecaCom({"8961200", "8961900"});
                                                    })
                                         : DoDiario(caso,
                                                    [](const LinhaDoMes& l) {
                                                        return l.ComecaCom({"8911200", "8911900"});
                                                    }))
                                  .Abs();
        const Currency pagamentos = Soma(caso.livros, R"(
            SELECT SUM(VIEWVAPAG.VAPAG) FROM VIEWVAPAG
            INNER JOIN DESPES ON DESPES.PKEMP = VIEWVAPAG.PKEMP
            INNER JOIN DESDIS A ON A.FICHA = DESPES.FICHA
            WHERE A.EXTRA = 'N' AND VIEWVAPAG.DTPAG <= :dia AND :entidade)",
                                         {{"dia", caso.Corte()}, {"entidade", daEntidade}});
        Compara(caso, pago, pagamentos,
                {"************* PAGAMENTOS ORÇAMENTÁRIOS -> ERRO NO SALDO FINAL ******************",
                 "-> O SALDO FINAL DOS PAGAMENTOS ORÇAMENTÁRIOS DO DIÁRIO DEVEM SER IGUAIS AO MONTANTE DE PAGAMENTOS "
                 "ORÇAMENTÁRIOS ATÉ O PERIODO DO MÓDULO CONTAS",
                 "-> SALDO FINAL NO MÊS " + mm + " DE PAGAMENTOS NO DIÁRIO => " + Valor(pago),
                 "-> SALDO FINAL EM " + dia + " DE PAGAMENTOS NO CONTAS => " + Valor(pagamentos),
                 "-> DIFERENÇA = " + Valor((pago - pagamentos).Abs()),
                 "OBS: Tire o Balancete da Despesa em " + dia +
                     " no módulo contas e confronte o valor PAGO ORÇAMENTÁRIO com o saldo final da conta " +
                     (desde2018 ? "896120000" : "891120000") + " do balancete de verificação do díario no Mês " + mm,
                 " "},
                false);
    }
}

namespace {

void GrupoPatrimonial(Caso& caso) {
    const Saldo ativo = caso.saldos.Soma([](const LinhaDoMes& l) {
        return l.grupo == u"P" && l.ComecaCom({"1", "3"}) && l.Analitica();
    });
    const Saldo passivo = caso.saldos.Soma([](const LinhaDoMes& l) {
        return l.grupo == u"P" && l.ComecaCom({"2", "4"}) && l.Analitica();
    });
    const Currency movimentoA = ativo.credito - ativo.debito;
    const Currency movimentoP = passivo.debito - passivo.credito;
    const Currency finalA = ativo.saldoFinal;
    const Currency finalP = -passivo.saldoFinal;
    if (movimentoA.Rounded() == movimentoP.Rounded() && finalA.Rounded() == finalP.Rounded())
        return;
    caso.encontrou = true;
    caso.Escreve({"", "",
                  "****************************** (ERRO: REGRA PCASP DE CONFERENCIA DE SALDOS) "
                  "****************************",
                  "->OS SALDOS DAS CONTAS DO GRUPO PATRIMONIAL NÃO PODEM POSSUIR SALDOS DIFERENTES ENTRE CONTAS DO "
                  "GRUPO (1XXX + 3XXX) = (2XXX + 4XXXX) ! ",
                  "SALDO DO MÊS", "1XXX + 3XXX =" + Valor(movimentoA), "2XXX + 4XXX =" + Valor(movimentoP),
                  Repete('*', 72), "SALDO DO FINAL", "1XXX + 3XXX =" + Valor(finalA), "2XXX + 4XXX =" + Valor(finalP),
                  Repete('-', 74), " "});
}

void ParesOrcamentarios(Caso& caso) {
    const std::pair<const char*, const char*> pares[] = {
        {"510000000", "610000000"}, {"520000000", "620000000"}, {"521000000", "621000000"},
        {"522000000", "622000000"}, {"530000000", "630000000"}, {"531000000", "631000000"},
        {"532000000", "632000000"}, {"710000000", "810000000"}, {"720000000", "820000000"}};
    for (const auto& [primeira, segunda] : pares)
        ValidaSaldosIdenticos(
            caso, QString("'%1','%2'").arg(primeira, segunda),
            QString("ERRO: REGRA PCASP DE CONFERENCIA DE SALDOS FINAIS DAS CONTAS %1=%2").arg(primeira, segunda));
}

bool EhFinanceira(const LinhaDoMes& linha) {
    return linha.isf == u"F";
}

int MesUsado(int mes) {
    return mes >= 14 ? 12 : mes;
}

void LiquidacaoContraObrigacao(Caso& caso, const QStringList& depositos) {
    if (caso.mes == 13)
        return;
    const bool mtNaAbertura = caso.Uf("MT") && caso.mes == 0;
    const bool sso = caso.Uf("RS") || caso.Uf("SP") || caso.Uf("MS") || caso.Uf("RJ") || caso.Uf("PI");
    const auto deposito = [&](const LinhaDoMes& l) {
        return l.ComecaCom({(sso && !mtNaAbertura) ? "1135108" : "1135"}) && !depositos.contains(l.balco);
    };
    const Saldo passivo = caso.saldos.Soma([&](const LinhaDoMes& l) {
        return l.Analitica() && EhFinanceira(l) && (l.ComecaCom({"2"}) || deposito(l)) &&
               !(mtNaAbertura && l.balco == u"21891029500");
    });
    const Saldo obrigacoes = caso.saldos.Soma([](const LinhaDoMes& l) {
        return l.Analitica() && ((EhFinanceira(l) && l.ComecaCom({"2188"})) ||
                                 l.ComecaCom({"6221302", "6221303", "63120", "63172", "63130", "63210", "63270"}));
    });
    const int mesUsado = MesUsado(caso.mes);
    const Currency ajuste = Soma(caso.livros, R"(
        SELECT SUM(A.CREDI - A.DEBIT) FROM CONDIA_TCE A
        INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO
        WHERE A.IE = 10 AND A.EVENTO IN ('3.R.099', '3.R.0991', '3.R.0992') AND B.TIPO = 'A'
          AND COALESCE(A.ISF, B.IDENTIFICADOR_SUP_FINAN) = 'F' AND A.BALCO STARTING WITH '2'
          AND A.BALCO NOT STARTING WITH '2188' AND EXTRACT(MONTH FROM A.DATAE) <= :mes AND :entidade)",
                                 {{"mes", mesUsado}, {"entidade", caso.filtroUg.Em("A.UG")}});
    const Currency l = passivo.saldoFinal + (caso.ano <= 2013 ? ajuste : Currency());
    if (l.Rounded() == obrigacoes.saldoFinal.Rounded())
        return;
    caso.encontrou = true;
    caso.Escreve({"", "",
                  "****************************** (ERRO: REGRA PCASP DE CONFERENCIA DE SALDOS(LIQUIDAÇÃO X OBRIGAÇÃO ) "
                  "****************************",
                  "->OS SALDOS DAS CONTAS DO PASSIVO(GRUPO 2XXXXX) COM \"INDICADOR DE SUP. FINANCEIRO\"=\"F\" DEVEM "
                  "POSSUIR SEUS SALDOS IGUAIS AS CONTAS(6221302+6221303+6312000+63130+63210+2188XXX(\"F\"))! ",
                  "SALDO DO MÊS", "2XXX(\"F\") deduzido os pagamentos de precatório ao TJ(1135xxx) =  " + Valor(l),
                  "6221302+6221303+6312000+63130+63210+2188XXX(\"F\") =" + Valor(obrigacoes.saldoFinal),
                  "DIFERENÇA = " + Valor(obrigacoes.saldoFinal - l), Repete('*', 72), " "});

    // The commitments of the month whose liquidation raised no obligation, or the other way round.
    QStringList linhas;
    for (const db::Row& row : caso.livros.Query(R"(
            SELECT A.UG, A.DATAE, A.NDOC, A.ANO_DOC,
                   SUM(IIF(A.BALCO STARTING WITH '2' OR A.BALCO STARTING WITH '1135',
                           A.CREDI - A.DEBIT, A.DEBIT - A.CREDI)) AS DIFERENCA
            FROM CONDIA_TCE A
            INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO
            WHERE A.IE = 4 AND EXTRACT(MONTH FROM A.DATAE) = :mes AND A.EVENTO NOT IN ('3.R.060', '3.R.061')
              AND B.TIPO = 'A'
              AND (A.BALCO STARTING WITH '6221302' OR A.BALCO STARTING WITH '6221303'
                   OR A.BALCO STARTING WITH '6312' OR A.BALCO STARTING WITH '63130' OR A.BALCO STARTING WITH '63210'
                   OR (COALESCE(A.ISF, B.IDENTIFICADOR_SUP_FINAN) = 'F' AND A.BALCO NOT STARTING WITH '2188'
                       AND (A.BALCO STARTING WITH '2' OR (A.BALCO STARTING WITH '1135'
                            AND A.BALCO NOT IN (SELECT BALCO_TCE FROM DESCON_DETALHE WHERE BALCO_TCE IS NOT NULL)))))
              AND :entidade
            GROUP BY 1, 2, 3, 4
            HAVING CAST(SUM(IIF(A.BALCO STARTING WITH '2' OR A.BALCO STARTING WITH '1135',
                                A.CREDI - A.DEBIT, A.DEBIT - A.CREDI)) AS NUMERIC(14,2)) <> 0
            ORDER BY 1, 2, 3, 4)",
                                                {{"mes", mesUsado}, {"entidade", caso.filtroUg.Em("A.UG")}}))
        linhas << "UG:" + row.Text("UG") + " EMPENHO:" + row.Text("NDOC") + '/' + row.Text("ANO_DOC") +
                      " DATA:" + FormatDate(row.Date("DATAE")) + " DIFERENÇA:" + Valor(row.Money("DIFERENCA"));
    if (linhas.isEmpty())
        return;
    caso.Escreve({"****************************** (ERRO: REGRA PCASP DE CONFERENCIA DE OBRIGAÇÃO NA LIQUIDAÇÃO) "
                  "****************************",
                  "OS EMPENHOS ABAIXO LISTADOS ESTÃO LIQUIDADOS OU EM LIQUIDAÇÃO E NÃO ESTÃO GERANDO A OBRIGAÇÃO "
                  "FINANCEIRA NAS CONTAS DO PASSIVO GRUPO 2XXXX ",
                  "->CONTAS DO PASSIVO(GRUPO 2XXXXX) COM \"INDICADOR DE SUP. FINANCEIRO\"=\"F\" DEDUZIDOS OS "
                  "DEPÓSITOS AO TJ(1135xxxx) DEVEM POSSUIR SEUS SALDOS IGUAIS AS "
                  "CONTAS(6221302+6221303+6312000+63130+63210+2188XXX(\"F\"))! "});
    caso.relatorio << linhas;
    caso.Escreve(Repete('*', 72));
}

void AtivoContraDisponibilidade(Caso& caso) {
    if (caso.mes == 13)
        return;
    const bool mtNaAbertura = caso.Uf("MT") && caso.mes == 0;
    const Saldo ativo = caso.saldos.Soma([&](const LinhaDoMes& l) {
        if (!l.Analitica())
            return false;
        if (mtNaAbertura)
            return (EhFinanceira(l) && l.ComecaCom({"1", "2"}) && l.balco != u"21891029500") ||
                   l.ComecaCom({"6221301", "6311"});
        return (EhFinanceira(l) && l.ComecaCom({"1", "2"})) || l.ComecaCom({"6221301", "631100", "631710"});
    });
    const Currency disponivel =
        -caso.saldos.Soma([](const LinhaDoMes& l) { return l.ComecaCom({"82111"}) && l.Analitica(); }).saldoFinal;
    if (ativo.saldoFinal.Rounded() == disponivel.Rounded())
        return;
    caso.encontrou = true;
    caso.Escreve(
        {"", "",
         "****************************** (ERRO: REGRA PCASP DE CONFERENCIA DE SALDOS) "
         "****************************",
         "->OS SALDOS DAS CONTAS DO ATIVO(1XXX \"F\" ) MENOS (PASSIVO(GRUPO 2XXXXX \"F\") E 6221301 E "
         "63110000 E 63170000) DEVEM POSSUIR SEUS SALDOS IGUAIS AS CONTAS(821110000)! ",
         "SALDO FINAL",
         "ATIVO(1XXX \"F\" ) MENOS (PASSIVO(GRUPO 2XXXXX \"F\") E 6221301 E 63110000  =  " + Valor(ativo.saldoFinal),
         "821110000 - Disponibilidade por destinação de recurso =" + Valor(disponivel),
         "DIFERENÇA = " + Valor(disponivel - ativo.saldoFinal), Repete('*', 72), " "});
}

} // namespace

QStringList ContasDeDeposito(db::Connection& livros) {
    QStringList contas;
    for (const db::Row& row :
         livros.Query("SELECT DISTINCT BALCO_TCE FROM DESCON_DETALHE WHERE BALCO_TCE IS NOT NULL ORDER BY 1"))
        contas << row.Text("BALCO_TCE");
    return contas;
}

void IdentidadesDoPlano(Caso& caso) {
    GrupoPatrimonial(caso);
    ParesOrcamentarios(caso);
    LiquidacaoContraObrigacao(caso, caso.contasDeDeposito);
    AtivoContraDisponibilidade(caso);
}

void AlertaDeCaixa(Caso& caso) {
    int mesUsado = caso.mes;
    if (caso.mes >= 13) {
        const Value mes = caso.livros.Scalar(
            "SELECT FIRST 1 EXTRACT(MONTH FROM A.DATAE) FROM CONDIA_TCE A WHERE A.IE IN (33, 34) AND :entidade "
            "ORDER BY A.DATAE",
            {{"entidade", caso.filtroEmpresa.Em("A.UG")}});
        mesUsado = mes.IsNull() ? 13 : mes.Int();
    }
    const db::Condition daEntidade = caso.filtroEmpresa.Em("A.EMPRESA");
    const Currency contas = (mesUsado == 0 ? Soma(caso.livros, R"(
            SELECT SUM(ORDCAI.CREDI) - SUM(ORDCAI.DEBIT) FROM ORDCAI
            INNER JOIN DESCON A ON A.CONTA = ORDCAI.CONTA AND ORDCAI.DTLAN = :dia AND :entidade)",
                                                  {{"dia", QDate(caso.ano, 1, 1)}, {"entidade", daEntidade}})
                                           : Soma(caso.livros, R"(
            SELECT SUM(ORDCAI.CREDI) - SUM(ORDCAI.DEBIT) FROM ORDCAI
            INNER JOIN DESCON A ON A.CONTA = ORDCAI.CONTA AND EXTRACT(MONTH FROM ORDCAI.DTLAN) <= :mes AND :entidade)",
                                                  {{"mes", mesUsado}, {"entidade", daEntidade}}))
                                .Rounded();
    // The closing periods read the month of the closing, which must have been computed.
    const SaldosDoMes doMes = mesUsado == caso.mes ? SaldosDoMes{} : SaldosDoMes(caso.livros, mesUsado, caso.filtroUg);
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
    const Currency dotacao = Soma(caso.livros, R"(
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
        // Only incorporado_detalhado counts: the condition on incorporado accepts every value.
        for (const db::Row& row : caso.livros.Query(
                 R"(
                SELECT A.UG, A.BALCO, CONPLA_TCE.TITCO, SUM(A.CREDI) - SUM(A.DEBIT) AS SALDO
                FROM CONDIA_TCE A
                LEFT JOIN CONPLA_TCE ON A.BALCO = CONPLA_TCE.BALCO
                INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = A.UG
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
