#include "annexes/prestacao/mensais.h"

#include "annexes/frame/moldura.h"
#include "annexes/prestacao/lista.h"
#include "core/dm.h"
#include "platform/db/connection.h"

namespace annexes {
namespace {

constexpr auto kReceitas = R"(
    SELECT A.N1, A.NOME1, A.N2, A.NOME2, A.N3, A.NOME3, A.N4, A.NOME4, A.N5, A.NOME5, A.N6, A.NOME6, A.N7, A.NOME7,
           A.N8, A.NOME8, A.FICHA, A.ORCADA_ATUAL, A.ANTERIOR, A.MES, A.ATUAL, A.DIF_MAIS, A.DIF_MENOS
    FROM RECEITA_NIVEL(:inicio, :fim) A
    INNER JOIN RECDIS ON RECDIS.FICHA = A.FICHA
    WHERE :vinculo AND :entidade
    ORDER BY A.N1, A.N2, A.N3, A.N4, A.N5, A.N6, A.N7, A.N8, A.FICHA)";

constexpr std::array kValoresDaReceita = {"ORCADA_ATUAL", "ANTERIOR", "MES", "ATUAL", "DIF_MAIS", "DIF_MENOS"};

// Every budget sheet with the names of its classification.
constexpr auto kFichas = R"(
    SELECT F.FICHA, F.PODER, P.NOME AS NPODER, F.ORGAO, O.NOME AS NORGAO, F.CODLO, U.NOME AS UNIDADE, F.CFPRO,
           PA.NOME AS PROJATIV, F.CATEC, T.NOME AS CATEGORIA, AC.NOME AS ACAO, F.DOTAC,
           CASE WHEN :doVinculo THEN 1 ELSE 0 END AS DO_VINCULO
    FROM DESDIS F
    LEFT JOIN TABPODER P ON P.PODER = F.PODER
    LEFT JOIN TABORGAO O ON O.PODER = F.PODER AND O.ORGAO = F.ORGAO
    LEFT JOIN TABUNIDADE U ON U.PODER = F.PODER AND U.ORGAO = F.ORGAO AND U.UNIDADE = F.UNIDADE
    LEFT JOIN TABPROJATIV PA ON PA.PROJATIV = F.PROJATIV
    LEFT JOIN TABCATEC T ON T.CATEC = F.CATEC
    LEFT JOIN TABACAO AC ON AC.PROJATIV = F.PROJATIV AND AC.ACAO = F.ACAO
    WHERE F.EXTRA = 'N' AND :comVinculo AND :entidade
    ORDER BY F.PODER, F.ORGAO, F.CODLO, F.CFPRO, F.CATEC)";

// The four sums of each sheet in one read: committed before the month and to its end, and the credit changes to the
// month's end, which on a sheet without appropriation open a special credit.
constexpr auto kSomasDasFichas = R"(
    SELECT DESPES.FICHA, 'E' AS ORIGEM,
           SUM(CASE WHEN DESPES.DATAE < :inicio THEN DESPES.VADEM END) AS ANTES,
           SUM(CASE WHEN DESPES.DATAE <= :fim THEN DESPES.VADEM END) AS ATE
    FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA
    WHERE DESDIS.EXTRA = 'N' AND :vinculo AND :entidade
    GROUP BY DESPES.FICHA
    UNION ALL
    SELECT DESALD.FICHA, 'A',
           SUM(CASE WHEN DESDIS.DOTAC <> 0 THEN DESALD.VALOR END),
           SUM(CASE WHEN DESDIS.DOTAC = 0 THEN DESALD.VALOR END)
    FROM DESALD INNER JOIN DESDIS ON DESDIS.FICHA = DESALD.FICHA
    WHERE DESALD.DTLAN <= :fim AND :entidade
    GROUP BY DESALD.FICHA)";

constexpr auto kEmitidos = R"(
    SELECT E.NEMPG, E.TPEM, E.DATAE, F.CFPRO, F.CATEC, D.NOME, E.VADEM
    FROM DESPES E
    INNER JOIN DESDIS F ON F.FICHA = E.FICHA
    INNER JOIN DESFOR D ON D.CODIF = E.CODIF
    WHERE F.EXTRA = 'N' AND E.DATAE BETWEEN :mesInicio AND :mesFim AND :vinculo AND :entidade
    ORDER BY E.DATAE, E.NEMPG)";

constexpr auto kPagos = R"(
    SELECT F.PODER, P.NOME, V.NEMPG, V.TPEM, F.CFPRO, F.CATEC, F.CODLO, V.DTPAG, E.PROC, D.NOME AS NOME_1, V.VAPAG
    FROM VIEWVAPAG V
    INNER JOIN DESDIS F ON F.FICHA = V.FICHA
    INNER JOIN DESPES E ON E.PKEMP = V.PKEMP
    INNER JOIN DESFOR D ON D.CODIF = E.CODIF
    LEFT JOIN TABPODER P ON P.PODER = F.PODER
    WHERE F.EXTRA = 'N' AND V.DTPAG BETWEEN :mesInicio AND :mesFim AND :vinculo AND :entidade
    ORDER BY F.PODER, V.DTPAG, V.NEMPG)";

constexpr auto kPagosExtra = R"(
    SELECT F.PODER, U.NOME, V.NEMPG, V.TPEM, F.CFPRO, F.CATEC, F.CODLO, V.DTPAG, E.PROC, D.NOME AS NOME_1, V.VAPAG
    FROM VIEWVAPAG V
    INNER JOIN DESDIS F ON F.FICHA = V.FICHA
    INNER JOIN DESPES E ON E.PKEMP = V.PKEMP
    INNER JOIN DESFOR D ON D.CODIF = E.CODIF
    LEFT JOIN TABUNIDADE U ON U.PODER = F.PODER AND U.ORGAO = F.ORGAO AND U.UNIDADE = F.UNIDADE
    WHERE F.EXTRA = 'S' AND V.DTPAG BETWEEN :mesInicio AND :mesFim AND :vinculo AND :entidade
    ORDER BY F.CODLO, V.DTPAG, V.NEMPG)";

constexpr auto kAPagar = R"(
    SELECT EXTRACT(MONTH FROM E.DATAE) AS MES, E.DATAE, E.NEMPG, E.TPEM, F.CODLO, F.CFPRO, F.CATEC, E.PROC, D.NOME,
           V.PROCESSADO, V.NPROCESSADO, V.APAGAR
    FROM CALCULA_APAGAR(:mesFim) V
    INNER JOIN DESDIS F ON F.FICHA = V.FICHA
    INNER JOIN DESPES E ON E.PKEMP = V.PKEMP
    INNER JOIN DESFOR D ON D.CODIF = E.CODIF
    WHERE F.EXTRA = 'N' AND :vinculo AND :entidade
    ORDER BY 1, E.DATAE, E.NEMPG)";

const std::vector<Field> kCamposPagos = {{"PODER"},
                                         {"NOME"},
                                         {"NEMPG", FieldType::Integer},
                                         {"TPEM"},
                                         {"CFPRO"},
                                         {"CATEC"},
                                         {"CODLO"},
                                         {"DTPAG", FieldType::Date},
                                         {"PROC"},
                                         {"NOME_1"},
                                         {"VAPAG", FieldType::Money}};

QString NomeDoMes(int mes) {
    static const QStringList kMeses = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                       "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    return mes >= 1 && mes <= 12 ? kMeses[mes - 1] : QString();
}

void NomeDoMesDoEmpenho(Row& linha) {
    linha.Set("NOME_MES", NomeDoMes(linha.Int("MES")));
}

const lista::Membro& MembroDe(ListaMensal lista) {
    static const std::map<ListaMensal, lista::Membro> kMembros = {
        {ListaMensal::V,
         {.titulo = "TCE MS - ANEXO V - RELAÇÃO DOS EMPENHOS EMITIDOS",
          .layout = ":/src/annexes/prestacao/empenhos_emitidos.layout",
          .consulta = kEmitidos,
          .colunaDaEntidade = "F.EMPRESA",
          .campos = {{"NEMPG", FieldType::Integer},
                     {"TPEM"},
                     {"DATAE", FieldType::Date},
                     {"CFPRO"},
                     {"CATEC"},
                     {"NOME"},
                     {"VADEM", FieldType::Money}},
          .aliasDoVinculo = "E"}},
        {ListaMensal::VI,
         {.titulo = "TCE MS - ANEXO VI - RELAÇÃO DOS EMPENHOS PAGOS POR SECRETARIA",
          .layout = ":/src/annexes/prestacao/empenhos_pagos.layout",
          .consulta = kPagos,
          .colunaDaEntidade = "F.EMPRESA",
          .campos = kCamposPagos,
          .aliasDoVinculo = "V"}},
        {ListaMensal::VIExtra,
         {.titulo = "TCE MS - ANEXO VI - RELAÇÃO DOS EMPENHOS EXTRA ORÇAMENTÁRIOS PAGOS NO MÊS",
          .layout = ":/src/annexes/prestacao/empenhos_pagos_extra.layout",
          .consulta = kPagosExtra,
          .colunaDaEntidade = "F.EMPRESA",
          .campos = kCamposPagos,
          .aliasDoVinculo = "V"}},
        {ListaMensal::VII,
         {.titulo = "RELAÇÃO DOS EMPENHOS A SEREM PAGOS NO ANO DE ",
          .layout = ":/src/annexes/prestacao/empenhos_a_pagar.layout",
          .consulta = kAPagar,
          .colunaDaEntidade = "F.EMPRESA",
          .campos = {{"MES", FieldType::Integer},
                     {"NOME_MES"},
                     {"DATAE", FieldType::Date},
                     {"NEMPG", FieldType::Integer},
                     {"TPEM"},
                     {"CODLO"},
                     {"CFPRO"},
                     {"CATEC"},
                     {"PROC"},
                     {"NOME"},
                     {"PROCESSADO", FieldType::Money},
                     {"NPROCESSADO", FieldType::Money},
                     {"APAGAR", FieldType::Money}},
          .aliasDoVinculo = "V",
          .completa = NomeDoMesDoEmpenho}},
    };
    return kMembros.at(lista);
}

struct Somas {
    std::optional<Currency> realizadaAnterior;
    std::optional<Currency> realizada;
    std::optional<Currency> alteracoes;
    std::optional<Currency> creditosEspeciais;
};

} // namespace

Table CarregaReceitaOrcadaEArrecadada(TDM& dm, const Contexto& contexto) {
    std::vector<Field> campos;
    for (int nivel = 1; nivel <= 8; ++nivel) {
        campos.push_back({QString("N%1").arg(nivel)});
        campos.push_back({QString("NOME%1").arg(nivel)});
    }
    campos.push_back({"FICHA", FieldType::Integer});
    for (const char* valor : kValoresDaReceita)
        campos.push_back({valor, FieldType::Money});
    campos.push_back({"MOVIMENTO", FieldType::Boolean});
    Table receitas(std::move(campos));

    const MesDeReferencia mes = DiasDoMes(dm.Exercicio(), contexto.mes);
    const db::Parameters parametros{{"inicio", mes.primeiro},
                                    {"fim", mes.ultimo},
                                    {"vinculo", contexto.Filtro("RECDIS")},
                                    {"entidade", contexto.entidades.Condicao("RECDIS.EMPRESA")}};
    for (const db::Row& linha : dm.Conexao().Query(kReceitas, parametros)) {
        Row& receita = receitas.Append();
        for (int nivel = 1; nivel <= 8; ++nivel) {
            for (const QString& campo : {QString("N%1").arg(nivel), QString("NOME%1").arg(nivel)})
                receita.Set(campo, linha.Text(campo.toStdString()));
        }
        receita.Set("FICHA", linha["FICHA"]);
        bool movimento = false;
        for (const char* valor : kValoresDaReceita) {
            const Currency quantia = linha.OptionalMoney(valor).value_or(Currency());
            receita.Set(valor, quantia);
            movimento = movimento || !quantia.IsZero();
        }
        receita.Set("MOVIMENTO", movimento);
    }
    return receitas;
}

void ImprimeReceitaOrcadaEArrecadada(TDM& dm, const Contexto& contexto) {
    Relatorio relatorio = AbreRelatorio(dm, contexto, ":/src/annexes/prestacao/receita_orcada.layout",
                                        "TCE MS - ANEXO III - COMPARATIVO DA RECEITA ORÇADA COM A ARRECADADA");
    relatorio.Add("Receitas", CarregaReceitaOrcadaEArrecadada(dm, contexto));
    ImprimeRelatorio(dm, std::move(relatorio));
}

Table CarregaDespesaAutorizadaERealizada(TDM& dm, const Contexto& contexto) {
    const MesDeReferencia mes = DiasDoMes(dm.Exercicio(), contexto.mes);
    const db::Condition doEmpenho = contexto.Filtro("DESPES");
    const db::Condition daFicha = contexto.Filtro("F");
    const db::Condition entidade = contexto.entidades.Condicao("DESDIS.EMPRESA");

    std::map<int, Somas> somas;
    for (const db::Row& linha : dm.Conexao().Query(
             kSomasDasFichas,
             {{"inicio", mes.primeiro}, {"fim", mes.ultimo}, {"vinculo", doEmpenho}, {"entidade", entidade}})) {
        Somas& ficha = somas[linha.Int("FICHA")];
        if (linha.Text("ORIGEM") == "E") {
            ficha.realizadaAnterior = linha.OptionalMoney("ANTES");
            ficha.realizada = linha.OptionalMoney("ATE");
        } else {
            ficha.alteracoes = linha.OptionalMoney("ANTES");
            ficha.creditosEspeciais = linha.OptionalMoney("ATE");
        }
    }

    // With a link, the sheets of the link and those that hold its commitments; the latter show only the commitments.
    const db::Condition comVinculo =
        doEmpenho.IsAlways()
            ? db::Condition()
            : db::Condition(
                  "(F.FICHA IN (SELECT DISTINCT DESPES.FICHA FROM DESPES WHERE DESPES.VADEM <> 0 AND :vinculo) OR "
                  ":daFicha)",
                  {{"vinculo", doEmpenho}, {"daFicha", daFicha}});
    Table fichas({{"FICHA", FieldType::Integer},
                  {"PODER"},
                  {"NPODER"},
                  {"ORGAO"},
                  {"NORGAO"},
                  {"CODLO"},
                  {"UNIDADE"},
                  {"CFPRO"},
                  {"NOME_CFPRO"},
                  {"CATEC"},
                  {"CATEGORIA"},
                  {"DOTAC", FieldType::Money},
                  {"ORCAMENTARIO", FieldType::Money},
                  {"CRED_ESP", FieldType::Money},
                  {"TOTAL", FieldType::Money},
                  {"MES", FieldType::Money},
                  {"REALIZADA", FieldType::Money},
                  {"DIFERENCA", FieldType::Money}});
    for (const db::Row& linha : dm.Conexao().Query(kFichas, {{"doVinculo", daFicha},
                                                             {"comVinculo", comVinculo},
                                                             {"entidade", contexto.entidades.Condicao("F.EMPRESA")}})) {
        const Somas& soma = somas[linha.Int("FICHA")];
        const bool autorizada = linha.Int("DO_VINCULO") == 1;
        const Currency orcamentario =
            autorizada ? linha.Money("DOTAC") + soma.alteracoes.value_or(Currency()) : Currency();
        const Currency especiais = autorizada ? soma.creditosEspeciais.value_or(Currency()) : Currency();
        const Currency realizada = soma.realizada.value_or(Currency());
        const QString cfpro = linha.Text("CFPRO");
        fichas.Append({{"FICHA", linha["FICHA"]},
                       {"PODER", linha.Text("PODER")},
                       {"NPODER", linha.Text("NPODER")},
                       {"ORGAO", linha.Text("ORGAO")},
                       {"NORGAO", linha.Text("NORGAO")},
                       {"CODLO", linha.Text("CODLO")},
                       {"UNIDADE", linha.Text("UNIDADE")},
                       {"CFPRO", cfpro},
                       {"NOME_CFPRO", cfpro.mid(17, 4) == "0000" ? linha.Text("PROJATIV") : linha.Text("ACAO")},
                       {"CATEC", linha.Text("CATEC")},
                       {"CATEGORIA", linha.Text("CATEGORIA")},
                       {"DOTAC", linha.Money("DOTAC")},
                       {"ORCAMENTARIO", orcamentario},
                       {"CRED_ESP", especiais},
                       {"TOTAL", orcamentario + especiais},
                       {"MES", realizada - soma.realizadaAnterior.value_or(Currency())},
                       {"REALIZADA", realizada},
                       {"DIFERENCA", orcamentario + especiais - realizada}});
    }
    return fichas;
}

void ImprimeDespesaAutorizadaERealizada(TDM& dm, const Contexto& contexto) {
    Relatorio relatorio = AbreRelatorio(dm, contexto, ":/src/annexes/prestacao/despesa_autorizada.layout",
                                        "TCE MS - ANEXO IV - COMPARATIVO DA DESPESA AUTORIZADA COM A REALIZADA");
    relatorio.Add("Fichas", CarregaDespesaAutorizadaERealizada(dm, contexto));
    ImprimeRelatorio(dm, std::move(relatorio));
}

Table CarregaListaMensal(TDM& dm, const Contexto& contexto, ListaMensal lista) {
    return lista::Carrega(dm, contexto, MembroDe(lista));
}

void ImprimeEmpenhosEmitidos(TDM& dm, const Contexto& contexto) {
    lista::Imprime(dm, contexto, MembroDe(ListaMensal::V));
}

void ImprimeEmpenhosPagos(TDM& dm, const Contexto& contexto) {
    lista::Imprime(dm, contexto, MembroDe(ListaMensal::VI));
    if (dm.Pergunta({"Imprimir também os pagamentos extra?", "Atenção", false}))
        lista::Imprime(dm, contexto, MembroDe(ListaMensal::VIExtra));
}

void ImprimeEmpenhosAPagar(TDM& dm, const Contexto& contexto) {
    const lista::Membro& membro = MembroDe(ListaMensal::VII);
    Relatorio relatorio = lista::Abre(dm, contexto, membro, lista::Carrega(dm, contexto, membro));
    relatorio.Set({{"Anexo.Titulo", QString(membro.titulo) + QString::number(dm.Exercicio())}});
    ImprimeRelatorio(dm, std::move(relatorio));
}

} // namespace annexes
