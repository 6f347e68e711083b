// Sub-annexes II and III-B of resolution 88/2018, on the frame that every sub-annex of the resolution shares.
#include "annexes/resolucao88/moldura.h"
#include "annexes/resolucao88/resolucao88.h"
#include "annexes/selecao.h"
#include "core/dm.h"
#include "core/print/print.h"
#include "core/print/relatorio.h"
#include "core/version.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"

#include <set>

namespace annexes {
namespace {

constexpr auto kContrato = R"(
    SELECT A.EMPRESA, A.CODIGO AS CONTRATO, A.ANO AS ANO_CONTRATO, T.NOME AS UG_ADERENTE,
           CAST(A.VALCON AS NUMERIC(14, 2)) AS VALOR_INICIAL
    FROM CONTRATOS A
    INNER JOIN TABEMPRESA T ON T.EMPRESA = A.EMPRESA
    INNER JOIN CADLICITACAO L ON L.NLICITACAO = A.NUMLIC
    INNER JOIN CADLIC C ON C.NUMLIC = L.NUMLIC
    WHERE A.CODIGO = :contrato AND C.CARONA = 'S')";

constexpr auto kAditivos = R"(
    SELECT A.TERMO AS NUM_ADITIVO, A.DATAABERTURA AS DTINI, A.DATAENCERRAMENTO AS DTFIM,
           COALESCE(A.VALOR, 0) AS VALOR_ADITIVO, B.VALCON AS VALOR_CONTRATO, A.DTLAN
    FROM CONTRATOSADITAMENTO A
    INNER JOIN CONTRATOS B ON B.CODIGO = A.CONTRATO
    WHERE A.CONTRATO = :contrato
    ORDER BY A.CONTRATO, A.DATAABERTURA)";

constexpr auto kCredenciamento = R"(
    SELECT B.EMPRESA, B.NUMLIC, B.PROCLIC, B.NUMERO, B.PROCESSO, B.PROCESSO_ANO, B.DTHOM, B.PRAZOEX, B.PRAZOEXTP
    FROM CADLICITACAO A
    INNER JOIN CADLIC B ON B.NUMLIC = A.NUMLIC
    WHERE B.CHAMADAPUB = 'S' AND B.PROCLIC = :proclic)";

constexpr auto kCredenciados = R"(
    SELECT C.CODIGO AS NUMERO_CONTRATO, D.NOME AS CREDENCIADO, D.INSMF AS DOCUMENTO, C.VIGENI AS VIG_INICIAL,
           C.VIGENF AS VIG_FINAL,
           CAST(COALESCE(C.LIQUIDADOANT, 0) + COALESCE(C.LIQUIDADO, 0) AS NUMERIC(14, 2)) AS EXECUTADO
    FROM CONTRATOS C
    INNER JOIN DESFOR D ON D.CODIF = C.CODIF
    INNER JOIN CADLICITACAO A ON A.NLICITACAO = C.NUMLIC OR A.PROCLIC = C.PROCLIC
    INNER JOIN CADLIC B ON B.NUMLIC = A.NUMLIC
    WHERE B.PROCLIC = :proclic)";

// The paid advances of `:chave`, each payment a row, in the order they print.
constexpr auto kAdiantamento = R"(
    SELECT A.PKEMP, B.EMPRESA, C.NOME AS SUPRIDOR, D.CODIF AS COD_SUPRIDO, D.NOME AS SUPRIDO, D.INSMF AS DOC_SUPRIDO,
           A.NEMPG AS NUM_ADIANTAMENTO, E.DTPAG, E.VAPAG AS VALOR, G.DTPRESTACAO, A.PRODU AS OBJETO
    FROM DESPES A
    INNER JOIN DESDIS B ON B.FICHA = A.FICHA
    INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA
    INNER JOIN DESFOR D ON D.CODIF = A.CODIF
    INNER JOIN DESSUB E ON E.PKEMP = A.PKEMP
    INNER JOIN SUBORD F ON F.PKEMP = E.PKEMP AND F.NUMSUB = E.NUMSUB
    LEFT JOIN DESPESPRESTACAO G ON G.PKEMP = A.PKEMP
    WHERE A.TPEM = 'AD' AND F.COMP = 'S' AND :chave
    ORDER BY B.EMPRESA, A.NEMPG, A.PKEMP, E.NUMSUB)";

// The advances' liquidations with their fiscal document (or invoice), and the cheques of their payment orders.
constexpr auto kDocumentos = R"(
    SELECT A.PKEMP, A.NEMPG, A.DATAE AS DTEMPENHO, A.VADEM, COALESCE(C.NUMDOC, D.NOTA) AS DOCUMENTO,
           COALESCE(C.DATADOC, CAST(D.DTLAN AS DATE)) AS DTDOCUMENTO, COALESCE(C.VALORDOC, D.VALOR) AS VALORDOCUMENTO,
           G.CHEQN AS CHEQUE, G.VALOR AS VALOR_CHEQUE
    FROM DESPES A
    INNER JOIN VIEWLIQ B ON B.PKEMP = A.PKEMP
    LEFT JOIN VIEWLIQ_DOCFISCAL C ON C.PKEMP = B.PKEMP AND C.NUMSUB = B.NUMSUB
    LEFT JOIN NOTA D ON D.PKEMP = B.PKEMP AND D.NUMSUB = B.NUMSUB
    INNER JOIN DESSUB E ON E.PKEMP = A.PKEMP AND E.NUMLIQ = B.NUMSUB
    INNER JOIN SUBORD F ON F.PKEMP = E.PKEMP AND F.NUMSUB = E.NUMSUB
    INNER JOIN CHEQORD G ON G.ORDPG = F.ORDPG
    WHERE A.TPEM = 'AD' AND :chave
    ORDER BY A.PKEMP, B.NUMSUB, E.NUMSUB, G.CHEQN)";

constexpr auto kCredenciadosDaChamada = R"(
    SELECT C.EMPRESA, C.NUMLIC, C.PROCLIC, D.CODIF AS COD_FORNECEDOR, D.NOME, D.INSMF AS DOCUMENTO, A.CODIGO AS CONTRATO,
           A.VIGENI AS VIG_INICIAL, A.VIGENF AS VIG_FINAL
    FROM CONTRATOS A
    INNER JOIN CADLICITACAO B ON B.NLICITACAO = A.NUMLIC
    INNER JOIN CADLIC C ON C.NUMLIC = B.NUMLIC
    LEFT JOIN DESFOR D ON D.CODIF = A.CODIF
    WHERE C.CHAMADAPUB = 'S' AND C.NUMLIC = :numlic
    ORDER BY A.CODIGO)";

} // namespace

SubanexoII CarregaSubanexoII(TDM& dm, const QString& contrato) {
    SubanexoII subanexo{LoadTable(dm.Conexao().Query(kContrato, {{"contrato", contrato}})),
                        Table({{"NUM_ADITIVO"},
                               {"DTINI", FieldType::Date},
                               {"DTFIM", FieldType::Date},
                               {"VALOR_ADITIVO", FieldType::Money},
                               {"VALOR_CONTRATO", FieldType::Money},
                               {"VALOR_ATUAL", FieldType::Money}})};
    struct Aditivo {
        QString termo;
        QDate inicio, fim, lancamento;
        Currency valor, contrato;
    };
    std::vector<Aditivo> aditivos;
    for (const db::Row& linha : dm.Conexao().Query(kAditivos, {{"contrato", contrato}}))
        aditivos.push_back({linha.Text("NUM_ADITIVO"), linha.Date("DTINI"), linha.Date("DTFIM"), linha.Date("DTLAN"),
                            linha.Money("VALOR_ADITIVO"), linha.Money("VALOR_CONTRATO")});
    // The contract's value with every amendment launched up to this one's launch, this one included.
    for (const Aditivo& aditivo : aditivos) {
        Currency atual = aditivo.contrato;
        for (const Aditivo& outro : aditivos)
            if (outro.lancamento.isValid() && aditivo.lancamento.isValid() && outro.lancamento <= aditivo.lancamento)
                atual += outro.valor;
        subanexo.aditivos.Append({{"NUM_ADITIVO", aditivo.termo},
                                  {"DTINI", aditivo.inicio},
                                  {"DTFIM", aditivo.fim},
                                  {"VALOR_ADITIVO", aditivo.valor},
                                  {"VALOR_CONTRATO", aditivo.contrato},
                                  {"VALOR_ATUAL", atual}});
    }
    return subanexo;
}

bool ImprimeSubanexoII(TDM& dm, const Contexto& contexto, const QString& contrato) {
    SubanexoII subanexo = CarregaSubanexoII(dm, contrato);
    if (subanexo.contrato.IsEmpty())
        return false;
    Relatorio relatorio =
        AbreSubanexo(dm, contexto, ":/src/annexes/resolucao88/subanexo_ii.layout", subanexo.contrato[0].Int("EMPRESA"),
                     "SUBANEXO II", "EXECUÇÃO FINAL DO CONTRATO DE ADESÃO (A CORPORATIVO)");
    relatorio.Add("Contrato", std::move(subanexo.contrato));
    relatorio.Add("Aditivos", std::move(subanexo.aditivos));
    RBPrint(dm, std::move(relatorio));
    return true;
}

SubanexoIIIB CarregaSubanexoIIIB(TDM& dm, const QString& proclic) {
    SubanexoIIIB subanexo{Table({{"EMPRESA", FieldType::Integer},
                                 {"NUMLIC", FieldType::Integer},
                                 {"PROCLIC"},
                                 {"NUMERO"},
                                 {"NUMERO_PROCESSO"},
                                 {"VIGENCIA_INICIAL", FieldType::Date},
                                 {"VIGENCIA_FINAL", FieldType::Date}}),
                          LoadTable(dm.Conexao().Query(kCredenciados, {{"proclic", proclic}}))};
    for (const db::Row& linha : dm.Conexao().Query(kCredenciamento, {{"proclic", proclic}})) {
        const QDate homologacao = linha.Date("DTHOM");
        const int prazo = linha.OptionalInt("PRAZOEX").value_or(0);
        const QString tipo = linha.Text("PRAZOEXTP");
        // The term counts in days ('D') or months ('M'); without either there is no end.
        const QDate fim = tipo == "D"   ? homologacao.addDays(prazo)
                          : tipo == "M" ? homologacao.addMonths(prazo)
                                        : QDate();
        subanexo.credenciamento.Append({{"EMPRESA", linha.Int("EMPRESA")},
                                        {"NUMLIC", linha.Int("NUMLIC")},
                                        {"PROCLIC", linha.Text("PROCLIC")},
                                        {"NUMERO", linha.Text("NUMERO")},
                                        {"NUMERO_PROCESSO", linha.Text("PROCESSO") + "/" + linha.Text("PROCESSO_ANO")},
                                        {"VIGENCIA_INICIAL", homologacao},
                                        {"VIGENCIA_FINAL", homologacao.isValid() ? fim : QDate()}});
    }
    return subanexo;
}

bool ImprimeSubanexoIIIB(TDM& dm, const Contexto& contexto, const QString& proclic) {
    SubanexoIIIB subanexo = CarregaSubanexoIIIB(dm, proclic);
    if (subanexo.credenciamento.IsEmpty())
        return false;
    Relatorio relatorio =
        AbreSubanexo(dm, contexto, ":/src/annexes/resolucao88/subanexo_iiib.layout",
                     subanexo.credenciamento[0].Int("EMPRESA"), "SUBANEXO III", "EXECUÇÃO GLOBAL DO CREDENCIAMENTO");
    relatorio.Add("Credenciamento", std::move(subanexo.credenciamento));
    PontuaDocumentos(subanexo.credenciados, {"DOCUMENTO"});
    relatorio.Add("Credenciados", std::move(subanexo.credenciados));
    RBPrint(dm, std::move(relatorio));
    return true;
}

SubanexoVIII CarregaSubanexoVIII(TDM& dm, std::optional<int> pkemp) {
    const db::Condition chave = pkemp ? db::Condition("A.PKEMP = :p", {{"p", *pkemp}}) : db::Condition();
    Table pagamentos = LoadTable(dm.Conexao().Query(kAdiantamento, {{"chave", chave}}));
    // An advance shows its first payment, as it did when it printed alone.
    SubanexoVIII subanexo{Table(std::vector<Field>(pagamentos.Fields().begin(), pagamentos.Fields().end())),
                          LoadTable(dm.Conexao().Query(kDocumentos, {{"chave", chave}}))};
    std::set<int> listados;
    for (const Row& pagamento : pagamentos)
        if (listados.insert(pagamento.Int("PKEMP")).second)
            subanexo.adiantamento.AppendCopy(pagamento);
    return subanexo;
}

bool ImprimeSubanexoVIII(TDM& dm, const Contexto& contexto, std::optional<int> pkemp) {
    SubanexoVIII subanexo = CarregaSubanexoVIII(dm, pkemp);
    if (subanexo.adiantamento.IsEmpty())
        return false;
    Relatorio relatorio = AbreSubanexo(dm, contexto, ":/src/annexes/resolucao88/subanexo_viii.layout",
                                       subanexo.adiantamento[0].Int("EMPRESA"), "SUBANEXO VIII",
                                       "RELATÓRIO DE EXECUÇÃO FINANCEIRA DE SUPRIMENTO DE FUNDOS");
    PontuaDocumentos(subanexo.adiantamento, {"DOC_SUPRIDO"});
    relatorio.Add("Adiantamento", std::move(subanexo.adiantamento));
    relatorio.Add("Documentos", std::move(subanexo.documentos));
    RBPrint(dm, std::move(relatorio));
    return true;
}

Table CarregaCredenciados(TDM& dm, int numlic) {
    return LoadTable(dm.Conexao().Query(kCredenciadosDaChamada, {{"numlic", numlic}}));
}

bool ImprimeSubanexoIV(TDM& dm, const Contexto& contexto, const Table& credenciados, const QStringList& novos) {
    if (credenciados.IsEmpty())
        return false;
    const std::vector<Field> campos(credenciados.Fields().begin(), credenciados.Fields().end());
    Table antigos(campos);
    Table recentes(campos);
    for (const Row& credenciado : credenciados)
        (novos.contains(credenciado.Text("CONTRATO")) ? recentes : antigos).AppendCopy(credenciado);
    Table processo(campos);
    processo.AppendCopy(credenciados[0]);
    Relatorio relatorio =
        AbreSubanexo(dm, contexto, ":/src/annexes/resolucao88/subanexo_iv.layout", credenciados[0].Int("EMPRESA"),
                     "SUBANEXO IV", "RELAÇÃO ATUALIZADA DOS CREDENCIADOS ");
    PontuaDocumentos(antigos, {"DOCUMENTO"});
    PontuaDocumentos(recentes, {"DOCUMENTO"});
    relatorio.Add("Processo", std::move(processo));
    relatorio.Add("Credenciados", std::move(antigos));
    relatorio.Add("Novos", std::move(recentes));
    RBPrint(dm, std::move(relatorio));
    return true;
}

void ImprimeSubanexoIVDaSelecao(TDM& dm, const Contexto& contexto, const Selecao& selecao) {
    bool numero = false;
    const int numlic = CampoDaSelecao(selecao, "NUMLIC").toInt(&numero);
    // Nothing happens without a list.
    if (numero)
        ImprimeSubanexoIV(dm, contexto, CarregaCredenciados(dm, numlic),
                          CampoDaSelecao(selecao, "Novos").split(';', Qt::SkipEmptyParts));
}

void ImprimeSubanexoVIIIDaSelecao(TDM& dm, const Contexto& contexto, const Selecao& selecao) {
    // A search given up chooses no commitment, and every advance prints.
    const QString chave = CampoDaSelecao(selecao, "PKEMP").trimmed();
    bool numero = false;
    const int pkemp = chave.toInt(&numero);
    if ((!chave.isEmpty() && !numero) ||
        !ImprimeSubanexoVIII(dm, contexto, chave.isEmpty() ? std::nullopt : std::optional(pkemp)))
        dm.Mensagem("Nada encontrado", MessageKind::Information, TituloDoPrograma());
}

void ImprimeSubanexoIIDaSelecao(TDM& dm, const Contexto& contexto, const Selecao& selecao) {
    if (!ImprimeSubanexoII(dm, contexto, CampoDaSelecao(selecao, "EdContratoDe")))
        dm.Mensagem("Nenhum dado encontrato ou o contrato selecionado não é um Contrato de Adesão!",
                    MessageKind::Information, TituloDoPrograma());
}

void ImprimeSubanexoIIIBDaSelecao(TDM& dm, const Contexto& contexto, const Selecao& selecao) {
    if (!ImprimeSubanexoIIIB(dm, contexto, CampoDaSelecao(selecao, "EdLicitacaoDe")))
        dm.Mensagem("Nenhum dado encontrato!", MessageKind::Information, TituloDoPrograma());
}

} // namespace annexes
