// The print of RGF annex 1: the month's stored expense rows under the captions of the stored caption row, the
// limits (plain, or month by month with the expense's percentage of each month's revenue), the return path to the
// limit, the note and the signers.
#include "core/dm.h"
#include "core/print/print.h"
#include "fiscal_reports/frame/relatorio_fiscal.h"
#include "fiscal_reports/model/doze_meses.h"
#include "fiscal_reports/model/gravacao.h"
#include "fiscal_reports/rgf1/anexo1.h"
#include "fiscal_reports/rgf1/catalogo.h"
#include "fiscal_reports/rgf1/trajetoria.h"
#include "platform/db/connection.h"

namespace fiscal_reports::rgf1 {
namespace {

constexpr auto kNota =
    "Nota: Durante o exercício, somente as despesas liquidadas são consideradas executadas. No encerramento do "
    "exercício, as despesas não liquidadas inscritas em restos a pagar não processados são também consideradas "
    "executadas. Dessa forma, as despesas executadas estão segregadas em: a) Despesas liquidadas, consideradas "
    "aquelas em que houve a entrega do material ou serviço, nos termos do art. 63 da Lei 4.320/64; b) Despesas "
    "empenhadas mas não liquidadas, inscritas em Restos a Pagar não processados, consideradas liquidadas no "
    "encerramento do exercício, por força do art. 35, inciso II da Lei 4.320/64. A despesa com pessoal do Poder "
    "Legislativo observa também o limite de 70% da sua receita (art. 29-A, § 1º, da Constituição Federal).";

std::array<Currency, 12> Meses(const Row& linha) {
    std::array<Currency, 12> meses;
    for (size_t coluna = 0; coluna < 12; ++coluna)
        meses[coluna] = linha.Money(kMeses[coluna]);
    return meses;
}

void PoeMeses(Row& linha, const std::array<Currency, 12>& meses) {
    for (size_t coluna = 0; coluna < 12; ++coluna)
        linha.Set(kMeses[coluna], meses[coluna].Rounded());
}

} // namespace

void TDM_RGF_ANEXO1::IMPRIMIR() {
    if (!preparo_)
        preparo_ = Prepara();
    if (!preparo_)
        return;
    const Preparo& preparo = *preparo_;
    const QString mes = QString::number(opcoes_.mes);
    Table gravadas = LeLinhasGravadas(conexao_, DefinicaoDoAnexo1(), mes, QString::number(ano_));
    const QString entidade = EntidadeGravada(opcoes_.entidade);
    gravadas = gravadas.Where([&](const Row& linha) {
        const bool daSelecao = opcoes_.tipoEntidade == u"UG" ? linha.Text("ENTIDADE") == entidade
                                                             : linha.Text("TIPO_ENTIDADE") == opcoes_.tipoEntidade;
        return daSelecao && linha.Text("LAYOUT_STN") == Layout();
    });
    Table despesa = gravadas.Where(
        [](const Row& linha) { return linha.Text("TIPO_RELATORIO") == kDespesa && linha.Text("FILTRO") != u"MES"; });
    despesa.Sort({"NIVEL_1", "NIVEL_2", "NIVEL_3"});
    // Rondônia's own deductions are left out of the print where its parameters switch them off; a blank switch
    // prints its line of zeros.
    if (preparo.leiaute == Leiaute::Rondonia && Layout() == u"N") {
        const ParametrosDoEstado& estado = preparo.estado;
        despesa = despesa.Where([&](const Row& linha) {
            const int codigo = linha.Int("CODIGO");
            return !(codigo == 16 && estado.irrfDesligado) && !(codigo == 17 && estado.pacsDesligado) &&
                   !(codigo == 18 && estado.verbasDesligadas);
        });
    }
    Table rcl = gravadas.Where([](const Row& linha) { return linha.Text("TIPO_RELATORIO") == kRcl; });
    rcl.Sort({"NIVEL_1", "NIVEL_2", "NIVEL_3"});

    NamedValues legendas;
    std::array<QString, 12> captions;
    for (const Row& linha : gravadas) {
        if (linha.Text("FILTRO") != u"MES")
            continue;
        for (size_t coluna = 0; coluna < 12; ++coluna)
            captions[coluna] = LegendaImpressa(linha.Money(kMeses[coluna]));
        break;
    }
    for (size_t coluna = 0; coluna < 12; ++coluna)
        legendas.push_back({QString("Legenda%1").arg(coluna + 1), captions[coluna]});

    // The return path follows the percentage line of the stored revenue section.
    Currency percentual;
    for (const Row& linha : rcl) {
        if (preparo.linhaDoPercentual && linha.Int("CODIGO") == *preparo.linhaDoPercentual)
            percentual = linha.Money("PERC1");
    }
    const ContextoDaTrajetoria contexto{.ano = ano_,
                                        .mes = opcoes_.mes,
                                        .entidade = SelecaoDaTrajetoria(opcoes_.tipoEntidade),
                                        .layout = Layout(),
                                        .maximo = preparo.limites.maximo,
                                        .percentual = percentual,
                                        .pib = preparo.pib,
                                        .semestral = preparo.semestral};
    AtualizaTrajetoria(conexao_, preparo.temAnoAnterior ? conexaoAnterior_ : nullptr, contexto);

    Table percentualMensal(DefinicaoDoAnexo1().Campos());
    if (opcoes_.rclDetalhada)
        DetalhaRcl(preparo, rcl, despesa, percentualMensal);

    const std::optional<PeriodoDaTrajetoria> ultimo = UltimoPeriodo(conexao_, contexto);
    const int periodos = ultimo ? PeriodosImpressos(*ultimo, contexto) : 0;
    // The maximum limit prints as the selection's own, whatever the followed row recorded.
    Table trajetoria({{"DTP_E"}, {"EXED"}, {"RM"}, {"DTP_L"}, {"DTP_2"}, {"RR"}, {"DTP_3"}});
    NamedValues doCaminho{{"Periodos", periodos}, {"Limite", TextoDoPercentual(preparo.limites.maximo)}};
    if (ultimo && periodos > 0) {
        trajetoria.Append({{"DTP_E", ultimo->dtpE},
                           {"EXED", ultimo->exed},
                           {"RM", ultimo->rm},
                           {"DTP_L", ultimo->dtpL},
                           {"DTP_2", ultimo->dtp2},
                           {"RR", ultimo->rr},
                           {"DTP_3", ultimo->dtp3}});
        const QString nomeDoPeriodo = preparo.semestral ? "º Semestre" : "º Quadrimestre";
        const int quad = preparo.semestral && ultimo->quad == 3 ? 2 : ultimo->quad;
        const auto [p1, y1] = Prazo(ultimo->prazo, 1).value_or(std::pair(0, 0));
        const auto [p2, y2] = Prazo(ultimo->prazo, 2).value_or(std::pair(0, 0));
        doCaminho.insert(doCaminho.end(), {{"Ano1", QString::number(ultimo->ano)},
                                           {"Periodo1", QString::number(quad) + nomeDoPeriodo},
                                           {"Ano2", QString::number(y1)},
                                           {"Periodo2", QString::number(p1) + "º Quadrimestre"},
                                           {"Ano3", QString::number(y2)},
                                           {"Periodo3", QString::number(p2) + "º Quadrimestre"}});
    } else {
        for (const char* nome : {"Ano1", "Periodo1", "Ano2", "Periodo2", "Ano3", "Periodo3"})
            doCaminho.push_back({nome, QString()});
    }

    const QString poder =
        opcoes_.tipoEntidade == u"L"
            ? conexao_.Scalar("SELECT FIRST 1 NOME FROM TABEMPRESA WHERE TIPO = 2 ORDER BY EMPRESA").Text()
            : nomeCliente_;
    const CabecalhoFiscal cabecalho{.nomeCliente = poder,
                                    .tituloDoRelatorio = "RELATÓRIO DE GESTÃO FISCAL",
                                    .periodo = QString("%1 A %2").arg(captions.front(), captions.back()),
                                    .anexo = "RGF – ANEXO 1 (LRF, art. 55, inciso I, alínea \"a\")",
                                    .divisor = opcoes_.divisor};
    const NotasFiscais notas{.nota = opcoes_.notaExplicativa,
                             .errata = opcoes_.errata,
                             .anexo = "ANEXO I -%",
                             .periodo = mes,
                             .tipo = "RGF"};
    RelatorioFiscal relatorio(dm_, conexao_, ":/src/fiscal_reports/rgf1/anexo1.layout", parametros_, cabecalho, notas);
    relatorio.Set({{"Titulo", opcoes_.tipoEntidade == u"C" ? "DEMONSTRATIVO CONSOLIDADO DA DESPESA COM PESSOAL"
                                                           : "DEMONSTRATIVO DA DESPESA COM PESSOAL"},
                   {"Detalhada", opcoes_.rclDetalhada},
                   {"NotaFixa", kNota}});
    relatorio.Set(legendas);
    relatorio.Set(doCaminho);
    relatorio.Add("Despesa", std::move(despesa));
    relatorio.Add("Rcl", std::move(rcl));
    relatorio.Add("PercentualMensal", std::move(percentualMensal));
    relatorio.Add("Trajetoria", std::move(trajetoria));
    ImprimirRelatorioPadrao(dm_, relatorio);
}

void TDM_RGF_ANEXO1::DetalhaRcl(const Preparo& preparo, Table& rcl, const Table& despesa, Table& percentualMensal) {
    const std::optional<LinhasDaRcl> codigos = LinhasDaRclDe(ano_, preparo.leiaute);
    if (!codigos || !preparo.linhaDaRcl)
        return;
    // Annex 3 from its revenue line on, in code order.
    std::vector<std::array<Currency, 12>> anexo3;
    const db::Parameters doMes{{"codigo", *preparo.linhaDaRcl},
                               {"mes", QString::number(opcoes_.mes)},
                               {"ano", QString::number(ano_)},
                               {"layout", LayoutGravado()}};
    const QString comparacao = ano_ == 2019 ? "=" : ">=";
    const auto leAnexo3 = [&] {
        for (const db::Row& row : conexao_.Query(
                 QString("SELECT * FROM ANEXO_RREO_03 WHERE CODIGO %1 :codigo AND MES = :mes AND ANO = :ano AND "
                         "LAYOUT_STN = :layout AND TIPO_RELATORIO <> 'TRANSF' AND TIPO_RELATORIO <> "
                         "'TRANSF_BANCADA' ORDER BY CODIGO")
                     .arg(comparacao),
                 doMes)) {
            std::array<Currency, 12> meses;
            for (size_t coluna = 0; coluna < 12; ++coluna)
                meses[coluna] = row.Money(kMeses[coluna]);
            anexo3.push_back(meses);
        }
    };
    // The run has stored annex 3 before it prints.
    leAnexo3();
    const auto linha = [&](size_t k) { return k < anexo3.size() ? anexo3[k] : std::array<Currency, 12>{}; };
    const auto porcento = [](const std::array<Currency, 12>& base, const Currency& limite) {
        std::array<Currency, 12> meses;
        for (size_t coluna = 0; coluna < 12; ++coluna)
            meses[coluna] = base[coluna].Share(limite);
        return meses;
    };

    std::map<int, std::array<Currency, 12>> porCodigo;
    std::array<Currency, 12> base;
    porCodigo[codigos->rcl] = linha(0);
    if (!codigos->emendasIndividuais || !codigos->rclAjustada) {
        base = linha(0);
    } else if (codigos->emendasDeBancada) {
        porCodigo[*codigos->emendasIndividuais] = linha(1);
        porCodigo[*codigos->emendasDeBancada] = linha(3);
        base = linha(4);
    } else {
        const std::array<Currency, 12> emendas = EmendasPorMes(preparo);
        porCodigo[*codigos->emendasIndividuais] = emendas;
        for (size_t coluna = 0; coluna < 12; ++coluna)
            base[coluna] = linha(0)[coluna] - emendas[coluna];
    }
    if (codigos->rclAjustada)
        porCodigo[*codigos->rclAjustada] = base;
    porCodigo[codigos->limiteMaximo] = porcento(base, preparo.limites.maximo);
    porCodigo[codigos->limitePrudencial] = porcento(base, preparo.limites.prudencial);
    porCodigo[codigos->limiteDeAlerta] = porcento(base, preparo.limites.alerta);
    for (Row& linhaDaRcl : rcl) {
        if (const auto meses = porCodigo.find(linhaDaRcl.Int("CODIGO")); meses != porCodigo.end())
            PoeMeses(linhaDaRcl, meses->second);
    }

    // The expense's share of each month's revenue; a month without revenue shows 0 %.
    std::array<Currency, 12> liquida;
    for (const Row& linhaDaDespesa : despesa) {
        if (linhaDaDespesa.Int("CODIGO") == preparo.codigoDaDespesaTotal)
            liquida = Meses(linhaDaDespesa);
    }
    std::array<Currency, 12> percentuais;
    for (size_t coluna = 0; coluna < 12; ++coluna) {
        if (!base[coluna].IsZero())
            percentuais[coluna] = Currency::Percentage(liquida[coluna], base[coluna]);
    }
    Row& linhaDoPercentual = percentualMensal.Append({{"DESCRICAO", "% DA DESPESA SOBRE A RCL"}});
    PoeMeses(linhaDoPercentual, percentuais);
}

std::array<Currency, 12> TDM_RGF_ANEXO1::EmendasPorMes(const Preparo& preparo) {
    // The individual amendments of 2019 by the old revenue code, the exercise's months in the last columns.
    constexpr auto kPorMes = R"(
        SELECT EXTRACT(MONTH FROM RECEIT.DTLAN) AS MES, COALESCE(SUM(RECEIT.VAREC), 0) AS VALOR
        FROM RECEIT
        JOIN RECDIS R ON R.FICHA = RECEIT.FICHA
        LEFT JOIN RECDIS T ON T.FICHA = RECEIT.FICHADEDUZ
        WHERE (R.CODRE LIKE '1718.08%' OR T.CODRE LIKE '1718.08%') AND EXTRACT(YEAR FROM RECEIT.DTLAN) = :ano
        GROUP BY 1)";
    const int mes = opcoes_.mes;
    std::array<Currency, 12> meses;
    for (const db::Row& row : conexao_.Query(kPorMes, {{"ano", ano_}})) {
        const int q = row.Int("MES");
        if (q >= 1 && q <= mes)
            meses[static_cast<size_t>(q + 11 - mes)] = NaUnidade(row.Money("VALOR"), opcoes_.divisor);
    }
    if (mes == 12)
        return meses;
    if (preparo.temAnoAnterior) {
        for (const db::Row& row : conexaoAnterior_->Query(kPorMes, {{"ano", ano_ - 1}})) {
            const int q = row.Int("MES");
            if (q > mes && q <= 12)
                meses[static_cast<size_t>(q - mes - 1)] = NaUnidade(row.Money("VALOR"), opcoes_.divisor);
        }
    } else {
        for (const db::Row& row : conexao_.Query(
                 db::Sql("SELECT FIRST 1 * FROM ANEXO_RGF_01 WHERE CODIGO = 18 AND ANO = :ano AND LAYOUT_STN = "
                         ":layout AND ",
                         {{"ano", QString::number(ano_ - 1)}, {"layout", LayoutGravado()}}) +
                 DaSelecao() + " ORDER BY CAST(MES AS INTEGER), TIPO_ENTIDADE, ENTIDADE")) {
            for (int q = mes + 1; q <= 12; ++q)
                meses[static_cast<size_t>(q - mes - 1)] = NaUnidade(row.Money(kMeses[q - 1]), opcoes_.divisor);
        }
    }
    return meses;
}

} // namespace fiscal_reports::rgf1
