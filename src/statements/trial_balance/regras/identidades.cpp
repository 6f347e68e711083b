// Identities of the public-sector chart that every trial balance must keep. None blocks.

#include "platform/values/dates.h"
#include "statements/trial_balance/regras/caso.h"

namespace statements::regras {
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
    // Only the books up to 2013 deduct the payments of court orders from the liabilities, so only they read them.
    Currency ajuste;
    if (caso.ano <= 2013)
        ajuste = caso.livros
                     .Scalar(R"(
        SELECT SUM(A.CREDI - A.DEBIT) FROM CONDIA_TCE A
        INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO
        WHERE A.IE = 10 AND A.EVENTO IN ('3.R.099', '3.R.0991', '3.R.0992') AND B.TIPO = 'A'
          AND COALESCE(A.ISF, B.IDENTIFICADOR_SUP_FINAN) = 'F' AND A.BALCO STARTING WITH '2'
          AND A.BALCO NOT STARTING WITH '2188' AND EXTRACT(MONTH FROM A.DATAE) <= :mes AND :entidade)",
                             {{"mes", mesUsado}, {"entidade", caso.filtroUg.Em("A.UG")}})
                     .Money();
    const Currency l = passivo.saldoFinal + ajuste;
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

} // namespace statements::regras
