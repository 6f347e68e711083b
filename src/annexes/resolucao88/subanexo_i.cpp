// SUBANEXO I: the contracts' commitments with their invoices, payment orders and retentions, over every exercise from
// the contract's first one to the open one.
#include "annexes/resolucao88/exercicios.h"
#include "annexes/resolucao88/resolucao88.h"
#include "annexes/selecao.h"
#include "core/dm.h"
#include "core/print/header.h"
#include "core/print/print.h"
#include "core/util/cpf_cnpj.h"
#include "core/util/months.h"
#include "core/util/text.h"
#include "platform/db/connection.h"
#include "platform/values/dates.h"

#include <set>

namespace annexes {
namespace {

// Every date limit is the cut-off: a payment after it shows neither its order nor its value. A row without an invoice
// or an order, as an annulment, leaves their columns blank.
constexpr auto kContratos = R"(
    SELECT DISTINCT A.CODIGO AS COD_CONTRATO, COALESCE(A.CONTRATONUM, A.CODIGO) AS CONTRATO,
           A.CONTRATO_XML AS CONTRATO_TCE, A.VIGENI,
           COALESCE((SELECT FIRST 1 X.DATAENCERRAMENTO FROM CONTRATOSADITAMENTO X
                     WHERE X.CONTRATO = A.CODIGO AND X.DATAABERTURA <= :dia ORDER BY X.DATAABERTURA DESC),
                    A.VIGENF) AS VIGENCIAFINAL_ADIT,
           CAST(A.VALCON AS NUMERIC(14, 2)) AS VALCON,
           CAST(COALESCE((SELECT SUM(X.VALOR) FROM CONTRATOSADITAMENTO X
                          WHERE X.CONTRATO = A.CODIGO AND X.DTLAN <= :dia AND X.TERMO <> '00000/00'), 0)
                AS NUMERIC(14, 2)) AS VALOR_ADITADO,
           D.CODIF, D.NOME, T.NOME AS ENTIDADE, COALESCE(A.MODALI, A.FLEGAL) AS MODALIDADE,
           A.OBJETO_COMPLETO AS OBJETO, B.PKEMP, CASE WHEN B.TPEM = 'AN' THEN 'S' ELSE '' END AS ANULACAO,
           L.NUMSUB AS NUMLIQ, A.EMPRESA, B.NEMPG AS CODEMP, B.DATAE AS DATEMP, B.VADEM AS VALEMP,
           C.NOTA AS CODNOT, C.DTLAN AS DATNOT, C.VALOR AS VALNOT, P.ORDPGSEQ AS CODORD, P.DTPAG AS DATORD,
           CASE WHEN P.ORDPG IS NOT NULL THEN COALESCE(E.VAPAG, 0) END AS VALORD,
           :iss AS VALISS, :irrf AS VALIRRF, :inss AS VALINSS
    FROM CONTRATOS A
    INNER JOIN DESFOR D ON D.CODIF = A.CODIF
    INNER JOIN TABEMPRESA T ON T.EMPRESA = A.EMPRESA
    LEFT JOIN DESPES B ON B.CONTRATO = A.CODIGO AND B.DATAE <= :dia
    LEFT JOIN VIEWLIQ L ON L.PKEMP = B.PKEMP AND L.DATAE <= :dia
    LEFT JOIN DESSUB E ON E.PKEMP = L.PKEMP AND E.NUMLIQ = L.NUMSUB
    LEFT JOIN NOTA C ON C.PKEMP = B.PKEMP AND C.NUMSUB = L.NUMSUB AND C.DTLAN <= :dia
    LEFT JOIN SUBORD S ON S.PKEMP = L.PKEMP AND S.NUMSUB = E.NUMSUB
    LEFT JOIN ORDPAG P ON P.ORDPG = S.ORDPG AND P.DTPAG <= :dia AND P.COMP = 'S'
    WHERE B.VADEM <> 0 AND :filtro)";

// What the payment withheld for one extra-budget revenue account, by the first nine characters of its court code.
// A payment made after the cut-off has paid and withheld nothing yet.
db::Sql Retencao(const char* conta) {
    return db::Sql("(SELECT COALESCE(SUM(R.VALOR), 0) FROM DESCSUB R JOIN RECDIS F ON F.FICHA = R.FICHA "
                   "WHERE R.PKEMP = S.PKEMP AND R.NUMSUB = S.NUMSUB AND F.EXTRA = 'S' AND P.ORDPG IS NOT NULL "
                   "AND SUBSTRING(F.BALCO_TCE FROM 1 FOR 9) = :conta)",
                   {{"conta", QString(conta)}});
}

constexpr std::array kTextos = {"COD_CONTRATO", "CONTRATO",   "CONTRATO_TCE", "CODIF",    "NOME",
                                "ENTIDADE",     "MODALIDADE", "OBJETO",       "ANULACAO", "CODNOT"};
constexpr std::array kInteiros = {"PKEMP", "NUMLIQ", "EMPRESA", "CODEMP", "CODORD"};
constexpr std::array kDatas = {"VIGENI", "VIGENCIAFINAL_ADIT", "DATEMP", "DATNOT", "DATORD"};
constexpr std::array kValores = {"VALCON", "VALOR_ADITADO", "VALEMP",  "VALNOT",
                                 "VALORD", "VALISS",        "VALIRRF", "VALINSS"};

Table Linhas() {
    std::vector<Field> campos;
    for (const char* campo : kTextos)
        campos.push_back({campo});
    for (const char* campo : kInteiros)
        campos.push_back({campo, FieldType::Integer});
    for (const char* campo : kDatas)
        campos.push_back({campo, FieldType::Date});
    for (const char* campo : kValores)
        campos.push_back({campo, FieldType::Money});
    campos.push_back({"EXERCICIO", FieldType::Integer});
    for (const char* campo : {"IMPRIME_EMPENHO", "IMPRIME_NF", "IMPRIME_OP"})
        campos.push_back({campo, FieldType::Boolean});
    // What each row adds to its contract's totals: every commitment, invoice, payment and its retentions once.
    for (const char* campo : {"T_EMPENHO", "T_NF", "T_OP", "T_IRRF", "T_ISS", "T_INSS"})
        campos.push_back({campo, FieldType::Money});
    return Table(std::move(campos));
}

// The flags of sub-annex I: a commitment prints once (the same number, entity and date), an annulment always; an
// invoice once under its commitment; a payment once under its invoice.
void MarcaOQueImprime(Table& linhas) {
    QString empenho, notaFiscal, ordem;
    QString contrato;
    std::set<QString> notasContadas, ordensContadas;
    for (Row& linha : linhas) {
        if (linha.Text("COD_CONTRATO") != contrato) {
            contrato = linha.Text("COD_CONTRATO");
            empenho.clear();
            notasContadas.clear();
            ordensContadas.clear();
        }
        const QString esteEmpenho =
            QString("%1|%2|%3").arg(linha.Text("CODEMP"), linha.Text("EMPRESA"), linha.Text("DATEMP"));
        const bool novoEmpenho = esteEmpenho != empenho || linha.Text("ANULACAO") == "S";
        if (novoEmpenho) {
            empenho = esteEmpenho;
            notaFiscal.clear();
            ordem.clear();
        }
        const QString estaNota =
            QString("%1|%2|%3").arg(linha.Text("CODNOT"), linha.Text("VALNOT"), linha.Text("DATNOT"));
        const bool novaNota = estaNota != notaFiscal;
        if (novaNota) {
            notaFiscal = estaNota;
            ordem.clear();
        }
        const QString estaOrdem =
            QString("%1|%2|%3").arg(linha.Text("CODORD"), linha.Text("VALORD"), linha.Text("DATORD"));
        const bool novaOrdem = estaOrdem != ordem;
        if (novaOrdem)
            ordem = estaOrdem;
        linha.Set("IMPRIME_EMPENHO", novoEmpenho);
        linha.Set("IMPRIME_NF", novaNota);
        linha.Set("IMPRIME_OP", novaOrdem);
        const bool contaNota = novaNota && notasContadas.insert(esteEmpenho + estaNota).second;
        const bool contaOrdem =
            novaOrdem && ordensContadas.insert(esteEmpenho + estaOrdem + linha.Text("NUMLIQ")).second;
        linha.Set("T_EMPENHO", novoEmpenho ? linha.Money("VALEMP") : Currency());
        linha.Set("T_NF", contaNota ? linha.Money("VALNOT") : Currency());
        linha.Set("T_OP", contaOrdem ? linha.Money("VALORD") : Currency());
        linha.Set("T_IRRF", contaOrdem ? linha.Money("VALIRRF") : Currency());
        linha.Set("T_ISS", contaOrdem ? linha.Money("VALISS") : Currency());
        linha.Set("T_INSS", contaOrdem ? linha.Money("VALINSS") : Currency());
    }
}

db::Condition Filtro(const FiltroDoSubanexoI& filtro) {
    db::Condition condicao = filtro.entidades.Condicao("A.EMPRESA");
    if (!filtro.contrato.isEmpty())
        condicao &= db::Condition("A.CODIGO = :c", {{"c", filtro.contrato}});
    if (!filtro.contratoNum.isEmpty())
        condicao &= db::Condition("A.CONTRATONUM = :n", {{"n", filtro.contratoNum}});
    if (!filtro.licitacao.isEmpty())
        condicao &= db::Condition("A.PROCLIC = :l", {{"l", filtro.licitacao}});
    return condicao;
}

} // namespace

QString CodigoDosLivros(const QString& digitado, int digitos, int exercicio) {
    const QString numero = SoNumeros(digitado.section('/', 0, 0));
    if (numero.isEmpty())
        return {};
    const QString ano = SoNumeros(digitado.section('/', 1, 1));
    return QString("%1/%2")
        .arg(numero.toInt(), digitos, 10, QChar('0'))
        .arg(ano.isEmpty() ? exercicio % 100 : ano.toInt(), 2, 10, QChar('0'));
}

int PrimeiroExercicioDoSubanexoI(TDM& dm, const FiltroDoSubanexoI& filtro) {
    if (filtro.de.isValid())
        return PrimeiroExercicio(filtro.de.year(), dm.Exercicio());
    const Value ano =
        dm.Conexao().Scalar("SELECT MIN(A.ANO) FROM CONTRATOS A WHERE :filtro", {{"filtro", Filtro(filtro)}});
    return PrimeiroExercicio(ano.IsNull() ? 2000 : ano.Int(), dm.Exercicio());
}

Table CarregaSubanexoI(TDM& dm, const FiltroDoSubanexoI& filtro) {
    Table linhas = Linhas();
    const QDate fim = filtro.ate.isValid() ? filtro.ate : QDate(dm.Exercicio(), 12, 31);
    const db::Condition condicao = Filtro(filtro);
    const auto consulta = [&](int ano) {
        return db::Sql(kContratos, {{"dia", ano == dm.Exercicio() ? fim : QDate(ano, 12, 31)},
                                    {"filtro", condicao},
                                    {"iss", Retencao("218810108")},
                                    {"irrf", Retencao("218810104")},
                                    {"inss", Retencao("218810102")}});
    };
    LePorExercicio(dm, PrimeiroExercicioDoSubanexoI(dm, filtro), consulta, [&](int ano, const db::Row& linha) {
        Row& copia = linhas.Append();
        copia.Set("EXERCICIO", ano);
        for (const char* campo : kTextos)
            copia.Set(campo, linha.Text(campo));
        for (const char* campo : kInteiros)
            if (const auto valor = linha.OptionalInt(campo))
                copia.Set(campo, *valor);
        for (const char* campo : kDatas)
            if (!linha.IsNull(campo))
                copia.Set(campo, linha.Date(campo));
        for (const char* campo : kValores)
            if (const auto valor = linha.OptionalMoney(campo))
                copia.Set(campo, *valor);
    });
    // The header's validity and amended value are those of the contract's latest exercise.
    std::map<QString, std::pair<QDate, Currency>> ultimos;
    for (const Row& linha : linhas)
        ultimos[linha.Text("COD_CONTRATO")] = {linha.Date("VIGENCIAFINAL_ADIT"), linha.Money("VALOR_ADITADO")};
    for (Row& linha : linhas) {
        const auto& [vigencia, aditado] = ultimos[linha.Text("COD_CONTRATO")];
        linha.Set("VIGENCIAFINAL_ADIT", vigencia);
        linha.Set("VALOR_ADITADO", aditado);
    }
    linhas.Sort({{"COD_CONTRATO"},
                 {"CODEMP"},
                 {"DATEMP"},
                 {"ANULACAO"},
                 // A carried commitment prints as it was made, with the value of its own exercise.
                 {"EXERCICIO"},
                 {"DATNOT"},
                 {"CODNOT"},
                 {"DATORD"},
                 {"CODORD"},
                 {"NUMLIQ"}});
    MarcaOQueImprime(linhas);
    return linhas;
}

void ImprimeSubanexoI(TDM& dm, const Contexto& contexto, const FiltroDoSubanexoI& filtro) {
    Table linhas = CarregaSubanexoI(dm, filtro);
    Relatorio relatorio(dm, ":/src/annexes/resolucao88/subanexo_i.layout");
    relatorio.SetCabecalho(
        Retorna_Entidade(dm, filtro.entidades.GetTipo() == Entidades::Tipo::Uma ? filtro.entidades.Codigo() : 0));
    relatorio.SetAssinaturas(contexto.assinaturas);
    const QDate assinatura = filtro.ate.isValid() ? filtro.ate : dm.Hoje();
    relatorio.SetDataAssinatura(QString("%1 de %2 de %3")
                                    .arg(assinatura.day(), 2, 10, QChar('0'))
                                    .arg(NomeMes(assinatura.month()))
                                    .arg(assinatura.year()));
    QString periodo = filtro.de.isValid() ? "De " + FormatDate(filtro.de) : QString();
    if (filtro.ate.isValid())
        periodo += " Até " + FormatDate(filtro.ate);
    QString fiscal;
    QString cpfDoFiscal;
    if (filtro.assinaFiscal)
        for (const db::Row& linha : dm.Conexao().Query(
                 "SELECT FIRST 1 D.NOME, D.INSMF FROM CONTRATOS_RESPONSAVEL R JOIN DESFOR D ON D.CODIF = R.CODIF "
                 "WHERE R.NUMERO = :c AND R.TIPO = 'F' ORDER BY R.CODIF",
                 {{"c", filtro.contrato}})) {
            fiscal = linha.Text("NOME");
            cpfDoFiscal = "CPF: " + FormataCpfCnpj(linha.Text("INSMF"));
        }
    relatorio.Set({{"Periodo", periodo}, {"Fiscal", fiscal}, {"CpfDoFiscal", cpfDoFiscal}});
    relatorio.Add("Linhas", std::move(linhas));
    RBPrint(dm, std::move(relatorio));
}

void ImprimeSubanexoIDaSelecao(TDM& dm, const Contexto& contexto, const Selecao& selecao) {
    FiltroDoSubanexoI filtro;
    filtro.contrato = CodigoDosLivros(CampoDaSelecao(selecao, "Contrato"), 4, dm.Exercicio());
    filtro.contratoNum = CampoDaSelecao(selecao, "ContratoNum");
    filtro.licitacao = CodigoDosLivros(CampoDaSelecao(selecao, "Licitacao"), 6, dm.Exercicio());
    if (filtro.contrato.isEmpty() && filtro.contratoNum.isEmpty() && filtro.licitacao.isEmpty()) {
        dm.Mensagem("Pelo menos um dos filtros abaixo devem ser informados:\n\nCódigo do contrato\nNúm. detalhado do "
                    "contrato\nLicitação",
                    MessageKind::Warning, "Atenção");
        return;
    }
    const QString escopo = CampoDaSelecao(selecao, "Escopo");
    if (escopo == "Entidade") {
        if (CampoDaSelecao(selecao, "Empresa").isEmpty()) {
            dm.Mensagem("Empresa deve ser informada!", MessageKind::Warning, "Atenção");
            return;
        }
        // An entity typed as letters gives the consolidated report.
        filtro.entidades = Entidades::Uma(SoNumerosComZeros(CampoDaSelecao(selecao, "Empresa"), 4).toInt());
    } else if (escopo == "Grupo") {
        if (CampoDaSelecao(selecao, "Grupo").isEmpty()) {
            dm.Mensagem("Grupo deve ser informado!", MessageKind::Warning, "Atenção");
            return;
        }
        filtro.entidades = Entidades::Grupo(dm.Conexao(), SoNumeros(CampoDaSelecao(selecao, "Grupo")).toInt());
        if (filtro.entidades.Membros().empty()) {
            dm.Mensagem("Nenhuma Empresa foi Encontrada Nesse Grupo!", MessageKind::Information, "Atenção");
            return;
        }
    }
    filtro.de = ParseDate(CampoDaSelecao(selecao, "De")).value_or(QDate());
    filtro.ate = ParseDate(CampoDaSelecao(selecao, "Ate")).value_or(QDate());
    filtro.assinaFiscal = CampoDaSelecao(selecao, "Fiscal") == "S";
    // The signers are those of the dialog's entity, not of the screen's.
    const std::optional<Assinaturas> assinaturas = VerificaAssinaturaDoAnexo(
        dm, filtro.entidades.GetTipo() == Entidades::Tipo::Uma ? filtro.entidades.Codigo() : 0);
    if (!assinaturas)
        return;
    Contexto doDialogo = contexto;
    doDialogo.assinaturas = *assinaturas;
    ImprimeSubanexoI(dm, doDialogo, filtro);
}

} // namespace annexes
