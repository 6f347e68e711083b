// OUTROS - Balancete Financeiro ZUVA: the month's receipts against its payments, each with the year to the month's end.
// Every block is one read of the books, grouped by month or by line where the report adds months up; the lines are
// then made in memory.
#include "annexes/avulsos/avulsos.h"
#include "annexes/frame/moldura.h"
#include "annexes/frame/receita_dos_dois_niveis.h"
#include "annexes/selecao.h"
#include "core/dm.h"
#include "core/print/header.h"
#include "core/util/text.h"
#include "platform/base/progress.h"
#include "platform/db/connection.h"

namespace annexes {
namespace {

constexpr auto kOrcamentaria = "ORÇAMENTÁRIA";
constexpr auto kExtra = "EXTRA-ORÇAMENTÁRIA";
constexpr auto kBloco = "->";

constexpr auto kSemTitulo = R"(
    SELECT DISTINCT SUBSTRING(RECDIS.CODRE FROM 1 FOR 2) || '00.00.0.0.00' AS CODRE
    FROM RECDIS
    WHERE RECDIS.EXTRA = 'N'
      AND NOT EXISTS (SELECT 1 FROM RECTAB T
                      WHERE T.CODRE = SUBSTRING(RECDIS.CODRE FROM 1 FOR 2) || '00.00.0.0.00'
                        AND SUBSTRING(T.CODRE FROM 2 FOR 1) <> '0')
    ORDER BY 1)";

// Per month of the commitment's date: what was committed (a cancellation only when its commitment is of the same
// month), what was paid in that month without sub-commitments, and the cancellations of earlier months' commitments.
constexpr auto kEmpenhosDoMes = R"(
    SELECT EXTRACT(MONTH FROM DESPES.DATAE) AS MES,
           SUM(CASE WHEN DESPES.VADEM > 0
                      OR (DESPES.VADEM < 0 AND EXTRACT(MONTH FROM A.DATAE) = EXTRACT(MONTH FROM DESPES.DATAE))
                    THEN CAST(DESPES.VADEM AS NUMERIC(14, 2)) END) AS EMPENHADO,
           SUM(CASE WHEN DESPES.SUBEM = 0 AND DESPES.DTPAG >= :ano
                     AND EXTRACT(MONTH FROM DESPES.DTPAG) = EXTRACT(MONTH FROM DESPES.DATAE)
                     AND (DESPES.VAPAG > 0
                          OR (DESPES.VAPAG < 0 AND EXTRACT(MONTH FROM A.DATAE) = EXTRACT(MONTH FROM DESPES.DATAE)))
                    THEN CAST(DESPES.VAPAG AS NUMERIC(14, 2)) END) AS PAGO,
           SUM(CASE WHEN DESPES.VADEM < 0 AND EXTRACT(MONTH FROM A.DATAE) < EXTRACT(MONTH FROM DESPES.DATAE)
                    THEN CAST(DESPES.VADEM AS NUMERIC(14, 2)) END) AS ANULADO
    FROM DESPES
    INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA
    LEFT JOIN DESPES A ON A.PKEMP = DESPES.PKEMPA
    WHERE DESDIS.EXTRA = 'N' AND DESPES.DATAE BETWEEN :ano AND :fim AND :vinculo AND :entidade AND :reservas
    GROUP BY 1)";

// Per month of payment: the sub-commitments' payments, the positive ones only of that month's commitments.
constexpr auto kSubempenhosDoMes = R"(
    SELECT EXTRACT(MONTH FROM S.DTPAG) AS MES, SUM(CAST(S.VAPAG AS NUMERIC(14, 2))) AS VALOR
    FROM DESSUB S
    INNER JOIN DESPES ON DESPES.PKEMP = S.PKEMP
    INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA
    WHERE DESDIS.EXTRA = 'N' AND S.DTPAG BETWEEN :ano AND :fim
      AND (S.VAPAG < 0 OR (S.VAPAG > 0 AND EXTRACT(MONTH FROM DESPES.DATAE) = EXTRACT(MONTH FROM S.DTPAG)))
      AND :vinculo AND :entidade AND :reservas
    GROUP BY 1)";

// Per month of payment: the payments of earlier months' commitments, and the reversals of such payments.
constexpr auto kPagosDeMesesAnteriores = R"(
    SELECT EXTRACT(MONTH FROM V.DTPAG) AS MES, SUM(CAST(V.VAPAG AS NUMERIC(14, 2))) AS VALOR
    FROM VIEWVAPAG V
    INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP
    INNER JOIN DESDIS ON DESDIS.FICHA = V.FICHA
    LEFT JOIN DESPES A ON A.PKEMP = DESPES.PKEMPA
    WHERE DESDIS.EXTRA = 'N' AND V.DTPAG BETWEEN :ano AND :fim
      AND ((V.VAPAG < 0 AND EXTRACT(MONTH FROM A.DATAE) < EXTRACT(MONTH FROM V.DTPAG))
           OR (V.VAPAG > 0 AND EXTRACT(MONTH FROM DESPES.DATAE) < EXTRACT(MONTH FROM V.DTPAG)))
      AND :vinculo AND :entidade AND :reservas
    GROUP BY 1)";

constexpr auto kReceitaExtra = R"(
    SELECT R.FICHA, R.BALCO, T.NOMRE, P.TITCO,
           SUM(CASE WHEN C.DTLAN < :inicio THEN C.VAREC END) AS ANTERIOR,
           SUM(CASE WHEN C.DTLAN <= :fim THEN C.VAREC END) AS ATUAL
    FROM RECDIS R
    LEFT JOIN RECTAB T ON T.CODRE = R.CODRE
    LEFT JOIN CONPLA P ON P.BALCO = SUBSTRING(R.BALCO FROM 1 FOR 4) || '00'
    LEFT JOIN RECEIT C ON C.FICHA = R.FICHA
    WHERE R.EXTRA = 'S' AND :vinculo AND :entidade
    GROUP BY R.BALCO, R.FICHA, T.NOMRE, P.TITCO
    ORDER BY R.BALCO, R.FICHA)";

constexpr auto kContasDeCaixa = R"(
    SELECT BALCO, TITCO FROM CONPLA
    WHERE (BALCO LIKE '311%' OR BALCO LIKE '312%') AND BALCO LIKE '%00' AND BALCO NOT LIKE '%000'
    ORDER BY BALCO)";

// The cash of the bank accounts by the first four characters of their account: before the first day, up to and
// including it, and up to the last day.
constexpr auto kCaixa = R"(
    SELECT SUBSTRING(DESCON.BALCO FROM 1 FOR 4) AS PREFIXO,
           SUM(CASE WHEN ORDCAI.DTLAN < :inicio THEN :movimento END) AS ANTES,
           SUM(CASE WHEN ORDCAI.DTLAN <= :inicio THEN :movimento END) AS PRIMEIRO,
           SUM(:movimento) AS FIM
    FROM ORDCAI
    INNER JOIN DESCON ON DESCON.CONTA = ORDCAI.CONTA
    WHERE ORDCAI.DTLAN <= :fim AND :vinculo AND :entidade
    GROUP BY 1)";

constexpr auto kSaldoInicial = R"(
    SELECT SUBSTRING(DESCON.BALCO FROM 1 FOR 4) AS PREFIXO, SUM(DESCON.SALDOINICIAL) AS SALDO
    FROM DESCON
    WHERE :vinculo AND :entidade
    GROUP BY 1)";

constexpr auto kFuncoes = R"(
    SELECT T.FUNCAO, T.NOME FROM TABFUNCAO T
    WHERE EXISTS (SELECT 1 FROM DESDIS F WHERE F.FUNCAO = T.FUNCAO)
    ORDER BY T.FUNCAO)";

// Previous means before the first day, as on every other line of the report.
constexpr auto kDespesaPorFuncao = R"(
    SELECT DESDIS.FUNCAO,
           SUM(CASE WHEN DESPES.DATAE < :inicio THEN DESPES.VADEM END) AS ANTERIOR,
           SUM(DESPES.VADEM) AS ATUAL
    FROM DESPES
    INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA
    WHERE DESDIS.EXTRA = 'N' AND DESPES.DATAE <= :fim AND :vinculo AND :entidade AND :reservas
    GROUP BY DESDIS.FUNCAO)";

constexpr auto kDespesaExtra = R"(
    SELECT F.FICHA, F.BALCO, U.NOME, P.TITCO,
           SUM(CASE WHEN V.DTPAG < :inicio THEN V.VAPAG END) AS ANTERIOR,
           SUM(CASE WHEN V.DTPAG <= :fim THEN V.VAPAG END) AS ATUAL
    FROM DESDIS F
    LEFT JOIN TABUNIDADE U ON U.CODLO = F.CODLO
    LEFT JOIN CONPLA P ON P.BALCO = SUBSTRING(F.BALCO FROM 1 FOR 4) || '00'
    LEFT JOIN VIEWVAPAG V ON V.FICHA = F.FICHA AND :vinculo
    WHERE F.EXTRA = 'S' AND :entidade AND :comVinculo
    GROUP BY F.BALCO, F.FICHA, U.NOME, P.TITCO
    ORDER BY F.BALCO, F.FICHA)";

std::optional<Currency> Quantia(const db::Row& linha, const char* campo) {
    return linha.OptionalMoney(campo);
}

Currency Valor(const std::optional<Currency>& quantia) {
    return quantia.value_or(Currency());
}

// The line tables of both sides.
Table Linhas() {
    return Table({{"GRUPO"},
                  {"GRUPO2"},
                  {"GRUPO3"},
                  {"CODIGO"},
                  {"NOME"},
                  {"ANTERIOR", FieldType::Money},
                  {"MES", FieldType::Money},
                  {"TOTAL", FieldType::Money}});
}

void Incluir_Linha(Table& linhas, const QString& grupo, const QString& grupo2, const QString& grupo3,
                   const QString& codigo, const QString& nome, Currency anterior, Currency atual) {
    linhas.Append({{"GRUPO", grupo},
                   {"GRUPO2", grupo2},
                   {"GRUPO3", grupo3},
                   {"CODIGO", codigo},
                   {"NOME", nome},
                   {"ANTERIOR", anterior},
                   {"MES", atual - anterior},
                   {"TOTAL", atual}});
}

// Leaves out the reserve commitments and what refers to one, unless they enter the trial balance. A commitment that
// refers to none passes.
db::Condition Reservas(bool entram) {
    if (entram)
        return {};
    return db::Condition("NOT DESPES.TPEM = 'RD' AND COALESCE(DESPES.PKEMPA, 0) NOT IN "
                         "(SELECT R.PKEMP FROM DESPES R WHERE R.TPEM = 'RD')",
                         {});
}

// What a year's run shares: its dates, the month, the scope, the link and the reserve choice.
struct Leitura {
    TDM& dm;
    const Contexto& contexto;
    const OpcoesDoFinanceiro& opcoes;
    Progress& progresso;
    QDate ano;
    QDate inicio;
    QDate fim;

    db::Parameters Parametros(const QString& vinculo, const QString& entidade) const {
        return {{"ano", ano},
                {"inicio", inicio},
                {"fim", fim},
                {"vinculo", contexto.Filtro(vinculo)},
                {"entidade", contexto.entidades.Condicao(entidade + ".EMPRESA")},
                {"reservas", Reservas(opcoes.reservas)}};
    }
    // The reads of a step move its progress: each as the next one starts, the last as the step ends.
    db::Rows Le(const char* consulta, const db::Parameters& parametros) const {
        if (std::exchange(lendo, true))
            progresso.Advance();
        return dm.Conexao().Query(consulta, parametros);
    }
    mutable bool lendo = false;
};

// The sums of a query grouped by month, months 1 to 12.
using PorMes = std::array<Currency, 13>;

std::map<QString, PorMes> Meses(db::Rows linhas, std::initializer_list<const char*> campos) {
    std::map<QString, PorMes> meses;
    for (const char* campo : campos)
        meses[campo] = PorMes{};
    for (const db::Row& linha : linhas)
        for (const char* campo : campos)
            meses[campo][std::clamp(linha.Int("MES"), 0, 12)] += Valor(Quantia(linha, campo));
    return meses;
}

// A line built month by month: the year to the month in TOTAL, the month itself in MES.
void Incluir_Meses(Table& linhas, const QString& nome, const PorMes& meses, int mes) {
    Currency total;
    for (int m = 1; m <= mes; ++m)
        total += meses[m];
    Incluir_Linha(linhas, kBloco, kExtra, {}, {}, nome, total - meses[mes], total);
}

void Incluir_Receita(const Leitura& leitura, Table& receitas) {
    struct Agregado {
        std::optional<Currency> anterior;
        std::optional<Currency> atual;
    };
    struct Categoria {
        const char* nivel; // "N1" or "N2"
        const char* prefixo;
        const char* titulo;
    };
    static constexpr std::array<Categoria, 4> kCategorias = {{{"N2", "1", "RECEITAS CORRENTES"},
                                                              {"N2", "2", "RECEITAS DE CAPITAL"},
                                                              {"N2", "7", "RECEITAS INTRA-ORÇAMENTÁRIAS"},
                                                              {"N1", "9", "DEDUÇÕES"}}};
    struct Nivel {
        QString n1, nome1, n2, nome2;
        std::optional<Currency> anterior, atual;
    };
    std::vector<Nivel> linhas;
    for (const db::Row& linha : leitura.Le(kReceitaDosDoisNiveis, leitura.Parametros("RECDIS", "RECDIS")))
        linhas.push_back({linha.Text("N1"), linha.Text("NOME1"), linha.Text("N2"), linha.Text("NOME2"),
                          Quantia(linha, "ANTERIOR"), Quantia(linha, "ATUAL")});
    for (const Categoria& categoria : kCategorias) {
        const bool primeiro = QString(categoria.nivel) == "N1";
        std::map<std::pair<QString, QString>, Agregado> niveis;
        for (const Nivel& linha : linhas) {
            const QString& codigo = primeiro ? linha.n1 : linha.n2;
            if (!codigo.startsWith(categoria.prefixo))
                continue;
            Agregado& agregado = niveis[{codigo, primeiro ? linha.nome1 : linha.nome2}];
            for (auto [quantia, valor] :
                 {std::pair{&linha.anterior, &agregado.anterior}, std::pair{&linha.atual, &agregado.atual}})
                if (*quantia)
                    *valor = valor->value_or(Currency()) + **quantia;
        }
        for (const auto& [chave, agregado] : niveis) {
            if (!agregado.anterior && !agregado.atual)
                continue;
            Incluir_Linha(receitas, kBloco, kOrcamentaria, categoria.titulo, chave.first.left(2), chave.second,
                          Valor(agregado.anterior), Valor(agregado.atual));
        }
    }
}

void Incluir_Receita_Extra(const Leitura& leitura, Table& receitas) {
    const int mes = leitura.contexto.mes;
    const db::Parameters despesa = leitura.Parametros("DESPES", "DESDIS");
    auto empenhos = Meses(leitura.Le(kEmpenhosDoMes, despesa), {"EMPENHADO", "PAGO", "ANULADO"});
    const PorMes& empenhado = empenhos["EMPENHADO"];
    const PorMes& pago = empenhos["PAGO"];
    const PorMes subpago = Meses(leitura.Le(kSubempenhosDoMes, despesa), {"VALOR"})["VALOR"];
    PorMes aPagar{};
    for (int m = 1; m <= 12; ++m)
        aPagar[m] = empenhado[m] - pago[m] - subpago[m];
    Incluir_Meses(receitas, "DESPESA ORCAM. DO EXERCICIO A PAGAR", aPagar, mes);
    Incluir_Meses(receitas, "ANULAÇÃO EMP DE MESES ANTERIORES", empenhos["ANULADO"], mes);

    for (const db::Row& linha : leitura.Le(kReceitaExtra, leitura.Parametros("R", "R"))) {
        const auto anterior = Quantia(linha, "ANTERIOR");
        const auto atual = Quantia(linha, "ATUAL");
        if (!anterior && !atual)
            continue;
        Incluir_Linha(receitas, kBloco, kExtra, linha.Text("TITCO"), linha.Text("FICHA"), linha.Text("NOMRE"),
                      Valor(anterior), Valor(atual));
    }
}

// The cash and bank accounts' balances: on the receipts side the month's opening ("SALDO ANTERIOR"), with the
// opening balances of the year as its total; on the payments side the month's closing ("SALDOS PARA O MÊS SEGUINTE").
void Incluir_Saldo(const Leitura& leitura, Table& linhas, bool anterior) {
    struct Caixa {
        Currency antes;
        Currency primeiro;
        Currency fim;
        Currency inicial;
    };
    const db::Parameters parametros = leitura.Parametros("DESCON", "DESCON");
    std::map<QString, Caixa> caixa;
    db::Parameters movimento = parametros;
    movimento.push_back({"movimento", db::Sql("COALESCE(ORDCAI.CREDI, 0) - COALESCE(ORDCAI.DEBIT, 0)")});
    for (const db::Row& linha : leitura.Le(kCaixa, movimento))
        caixa[linha.Text("PREFIXO")] = {
            Valor(Quantia(linha, "ANTES")), Valor(Quantia(linha, "PRIMEIRO")), Valor(Quantia(linha, "FIM")), {}};
    for (const db::Row& linha : leitura.Le(kSaldoInicial, parametros))
        caixa[linha.Text("PREFIXO")].inicial = Valor(Quantia(linha, "SALDO"));

    const QString bloco = anterior ? "SALDO ANTERIOR" : "SALDOS PARA O MÊS SEGUINTE";
    for (const db::Row& conta : leitura.Le(kContasDeCaixa, {})) {
        const auto saldo = caixa.find(conta.Text("BALCO").left(4));
        const Caixa valores = saldo == caixa.end() ? Caixa{} : saldo->second;
        // In January the opening entries of the first day are the previous balance, not the month's movement.
        const Currency mes = anterior ? (leitura.contexto.mes == 1 ? valores.primeiro : valores.antes) : valores.fim;
        const Currency total = anterior ? valores.inicial : valores.fim;
        const Currency antes = anterior ? valores.inicial : valores.antes;
        if (mes.IsZero() && total.IsZero() && antes.IsZero())
            continue;
        linhas.Append({{"GRUPO", bloco},
                       {"NOME", conta.Text("TITCO").toUpper()},
                       {"ANTERIOR", antes},
                       {"MES", mes},
                       {"TOTAL", total}});
    }
}

void Incluir_Despesa(const Leitura& leitura, Table& despesas) {
    std::map<QString, std::pair<std::optional<Currency>, std::optional<Currency>>> porFuncao;
    for (const db::Row& linha : leitura.Le(kDespesaPorFuncao, leitura.Parametros("DESPES", "DESDIS")))
        porFuncao[linha.Text("FUNCAO")] = {Quantia(linha, "ANTERIOR"), Quantia(linha, "ATUAL")};
    const bool vinculo = !leitura.contexto.vinculo.SemGrupo() || !leitura.contexto.vinculo.SemCodigo();
    for (const db::Row& funcao : leitura.Le(kFuncoes, {})) {
        const auto valores = porFuncao.find(funcao.Text("FUNCAO"));
        const bool semValor = valores == porFuncao.end() || (!valores->second.first && !valores->second.second);
        // Without a link every function is listed; with one, only those that it moved.
        if (vinculo && semValor)
            continue;
        Incluir_Linha(despesas, kBloco, kOrcamentaria, {}, funcao.Text("FUNCAO"), funcao.Text("NOME"),
                      semValor ? Currency() : Valor(valores->second.first),
                      semValor ? Currency() : Valor(valores->second.second));
    }
}

void Incluir_Despesa_Extra(const Leitura& leitura, Table& despesas) {
    const PorMes pagos =
        Meses(leitura.Le(kPagosDeMesesAnteriores, leitura.Parametros("V", "DESDIS")), {"VALOR"})["VALOR"];
    Incluir_Meses(despesas, " EMPENHOS PAGOS", pagos, leitura.contexto.mes);

    const Vinculo& vinculo = leitura.contexto.vinculo;
    db::Parameters parametros = leitura.Parametros("V", "F");
    parametros.push_back(
        {"comVinculo",
         vinculo.SemGrupo() && vinculo.SemCodigo()
             ? db::Condition()
             : db::Condition("F.FICHA IN (SELECT DISTINCT DESPES.FICHA FROM DESPES WHERE DESPES.VADEM <> 0 AND :v)",
                             {{"v", leitura.contexto.Filtro("DESPES")}})});
    for (const db::Row& linha : leitura.Le(kDespesaExtra, parametros)) {
        const auto anterior = Quantia(linha, "ANTERIOR");
        const auto atual = Quantia(linha, "ATUAL");
        if (!anterior && !atual)
            continue;
        Incluir_Linha(despesas, kBloco, kExtra, linha.Text("TITCO"), linha.Text("FICHA"), linha.Text("NOME"),
                      Valor(anterior), Valor(atual));
    }
}

QString NomeDoMes(int mes) {
    static const QStringList kMeses = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                       "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    return kMeses.value(mes - 1);
}

} // namespace

QStringList ReceitasSemTitulo(TDM& dm) {
    QStringList codigos;
    for (const db::Row& linha : dm.Conexao().Query(kSemTitulo))
        codigos << linha.Text("CODRE");
    return codigos;
}

std::span<const EtapaDoFinanceiro> EtapasDoBalanceteFinanceiro() {
    static constexpr std::array<EtapaDoFinanceiro, 6> kEtapas = {{{"Receita orçamentária", 1, 20},
                                                                  {"Receita extra-orçamentária", 3, 40},
                                                                  {"Saldo anterior", 3, 50},
                                                                  {"Despesa orçamentária", 2, 70},
                                                                  {"Despesa extra-orçamentária", 2, 90},
                                                                  {"Saldos para o mês seguinte", 3, 100}}};
    return kEtapas;
}

BalanceteFinanceiro CarregaBalanceteFinanceiro(TDM& dm, const Contexto& contexto, const OpcoesDoFinanceiro& opcoes,
                                               Progress& progresso) {
    const MesDeReferencia mes = DiasDoMes(dm.Exercicio(), contexto.mes);
    Leitura leitura{dm, contexto, opcoes, progresso, QDate(dm.Exercicio(), 1, 1), mes.primeiro, mes.ultimo};
    BalanceteFinanceiro balancete{Linhas(), Linhas()};
    const std::array<std::function<void()>, 6> passos = {
        [&] { Incluir_Receita(leitura, balancete.receitas); },
        [&] { Incluir_Receita_Extra(leitura, balancete.receitas); },
        [&] { Incluir_Saldo(leitura, balancete.receitas, true); },
        [&] { Incluir_Despesa(leitura, balancete.despesas); },
        [&] { Incluir_Despesa_Extra(leitura, balancete.despesas); },
        [&] { Incluir_Saldo(leitura, balancete.despesas, false); },
    };
    for (size_t passo = 0; passo < passos.size(); ++passo) {
        const EtapaDoFinanceiro& etapa = EtapasDoBalanceteFinanceiro()[passo];
        leitura.lendo = false;
        progresso.Begin(etapa.texto, etapa.leituras);
        passos[passo]();
        progresso.Begin(etapa.texto, etapa.leituras, etapa.leituras);
    }
    return balancete;
}

void ImprimeBalanceteFinanceiro(TDM& dm, const Contexto& contexto, const OpcoesDoFinanceiro& opcoes,
                                Progress& progresso) {
    BalanceteFinanceiro balancete = CarregaBalanceteFinanceiro(dm, contexto, opcoes, progresso);
    // The title and the scope are set before the report is made.
    Relatorio relatorio(dm, ":/src/annexes/avulsos/balancete_financeiro.layout");
    relatorio.SetCabecalho(Retorna_Entidade(dm, opcoes.cabecalho));
    relatorio.SetAssinaturas(contexto.assinaturas);
    relatorio.SetDataAssinatura(contexto.dataAssinatura);
    relatorio.Set(
        {{"Titulo", QString("BALANCETE FINANCEIRO DE %1 DE %2").arg(NomeDoMes(contexto.mes)).arg(dm.Exercicio())},
         {"Escopo", opcoes.escopo}});
    relatorio.Add("Receitas", std::move(balancete.receitas));
    relatorio.Add("Despesas", std::move(balancete.despesas));
    ImprimeRelatorio(dm, std::move(relatorio));
}

std::optional<Financeiro> FinanceiroDaSelecao(TDM& dm, const Contexto& comum, const Selecao& selecao) {
    const auto campo = [&](const char* nome) { return CampoDaSelecao(selecao, nome); };
    Financeiro financeiro{comum, {}};
    Contexto& contexto = financeiro.contexto;
    OpcoesDoFinanceiro& opcoes = financeiro.opcoes;
    contexto.mes = campo("Mes").toInt();
    if (contexto.mes < 1 || contexto.mes > 12) {
        dm.Mensagem("Especifique o mês de referencia!", MessageKind::Warning, "Atenção");
        return {};
    }
    const QString escopo = campo("Escopo");
    const QString empresa = SoNumeros(campo("Empresa"));
    const QString grupo = SoNumeros(campo("Grupo"));
    opcoes.cabecalho = SoNumerosComZeros(empresa, 3).toInt();
    opcoes.reservas = campo("Reservas") != "N";
    contexto.vinculo = {campo("VinGrupo"), campo("VinCodigo"), {}};
    contexto.entidades = Entidades::Todas();
    opcoes.escopo = "CONSOLIDADO";
    if (escopo == "Entidade") {
        if (empresa.isEmpty()) {
            dm.Mensagem("Selecione uma Entidade!", MessageKind::Warning, "Atenção");
            return {};
        }
        contexto.entidades = Entidades::Uma(empresa.toInt());
        opcoes.escopo.clear();
        for (const db::Row& linha :
             dm.Conexao().Query("SELECT NOME, MNOME FROM TABEMPRESA WHERE EMPRESA = :e", {{"e", empresa.toInt()}}))
            // The header already carries the name of an entity that prints its own.
            opcoes.escopo = linha.Text("MNOME") == "T" ? QString() : linha.Text("NOME");
    } else if (escopo == "Grupo") {
        if (grupo.isEmpty()) {
            dm.Mensagem("Selecione um Grupo de Entidades!", MessageKind::Warning, "Atenção");
            return {};
        }
        const Entidades membros = Entidades::Grupo(dm.Conexao(), grupo.toInt());
        opcoes.escopo = membros.Descricao();
        if (membros.Membros().empty())
            dm.Mensagem("Nenhuma Empresa foi Encontrada Nesse Grupo(\"Consolidado\") !", MessageKind::Information,
                        "Atenção");
        else
            contexto.entidades = membros;
    }
    return financeiro;
}

void ImprimeBalanceteFinanceiroDaSelecao(TDM& dm, const Contexto& contexto, const Selecao& selecao,
                                         Progress& progresso) {
    const QStringList semTitulo = ReceitasSemTitulo(dm);
    if (!semTitulo.isEmpty())
        dm.Mensagem("Foram encontradas receitas que o título não foi encontrado na tabela da receita! Isso poderá "
                    "causar problemas no relatório!SOLUÇÃO: Entre nos cadastros auxíliares - tabela da receita e "
                    "cadastre os seguintes Títulos de receita: \r" +
                        semTitulo.join('\r'),
                    MessageKind::Warning, "Atenção");
    if (const std::optional<Financeiro> financeiro = FinanceiroDaSelecao(dm, contexto, selecao))
        ImprimeBalanceteFinanceiro(dm, financeiro->contexto, financeiro->opcoes, progresso);
}

} // namespace annexes
