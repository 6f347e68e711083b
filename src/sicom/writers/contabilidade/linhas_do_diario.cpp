#include "sicom/writers/contabilidade/linhas_do_diario.h"

#include "sicom/generation/remessa.h"
#include "sicom/writers/comum/repasse.h"

#include <map>

namespace sicom::diario {
namespace {

constexpr char kTransferencias[] = R"(
    SELECT T.NTRANSF, UO.CODAUDESP AS UNIDADE_ORIGEM, DTO.BALCO_TCE AS BALCO_ORIGEM, DOR.BANCO AS BANCO_ORIGEM,
           COALESCE(DOR.AGENCIA_XML, '0') AS AGENCIA_ORIGEM, COALESCE(DOR.CONTA_XML, '0') AS CONTA_ORIGEM,
           COALESCE(DOR.DV_CONTA_XML, '-1') AS DV_ORIGEM,
           UD.CODAUDESP AS UNIDADE_DESTINO, DTD.BALCO_TCE AS BALCO_DESTINO, DDE.BANCO AS BANCO_DESTINO,
           COALESCE(DDE.AGENCIA_XML, '0') AS AGENCIA_DESTINO, COALESCE(DDE.CONTA_XML, '0') AS CONTA_DESTINO,
           COALESCE(DDE.DV_CONTA_XML, '-1') AS DV_DESTINO,
           DTD.FONGRUPO, DTD.FONCODIGO, DTD.VINGRUPO
    FROM TRANSFERENCIA T
    LEFT JOIN DESCON_DETALHE DTO ON DTO.CONTA = T.CONTAORIGEM AND DTO.CONTAD = T.CONTADORIGEM
    LEFT JOIN DESCON DOR ON DOR.CONTA = DTO.CONTA
    LEFT JOIN TABUNIDADE UO ON UO.CODLO = DOR.CODLOCC
    LEFT JOIN DESCON_DETALHE DTD ON DTD.CONTA = T.CONTADESTINO AND DTD.CONTAD = T.CONTADDESTINO
    LEFT JOIN DESCON DDE ON DDE.CONTA = DTD.CONTA
    LEFT JOIN TABUNIDADE UD ON UD.CODLO = DDE.CODLOCC
    ORDER BY T.NTRANSF)";

// Entries of the closing (IE 30 and above) go only in December's file, which reports the whole year's end. The
// year's database holds only its year, so the month is its dates.
constexpr char kLinhas[] = R"(
    SELECT A.SEQUENCIA, A.SEQ_SAGRES, A.DATAE, A.IE, A.DISCRI, COALESCE(A.EVTCE, '00') AS INFORMACAO,
           COALESCE(A.HISTOTCE, '00') AS CHAVE_TCE, A.GRUPO, A.EVENTO, A.BALCO, A.DEBIT, A.CREDI, A.CHAVE,
           C.BALCO AS NO_PLANO, COALESCE(A.ISF, C.IDENTIFICADOR_SUP_FINAN) AS ISF,
           B.CODAUDESP AS ORGAO, A.UO, A.CODRE, A.CDPROGRAMA, A.CDFUNCAO, A.CDSUBFUNCAO, A.CDPROJATIV, A.CDCATEC,
           A.NDOC, A.DTREF, A.NUMLIQ, A.DATA_XML, A.NUMLIQA, A.NDOC_TIPO, COALESCE(A.RECEIT, A.ORDPGSEQ) AS NREXTRA,
           A.ORDPGSEQ, SUBSTRING(A.CONTRATO FROM 1 FOR 4) AS CONTRATO, A.ANO_CONTRATO, F.NOME AS CREDOR,
           COALESCE(A.BANCO, DC.BANCO) AS BANCO, COALESCE(A.AGENCIA, '0') AS AGENCIA,
           COALESCE(A.CONTA_XML, '0') AS CONTA_XML, COALESCE(A.DVCONTA_XML, '-1') AS DVCONTA_XML
    FROM CONDIA_TCE A
    JOIN TABEMPRESA B ON B.EMPRESA = A.UG
    LEFT JOIN CONPLA_TCE C ON C.BALCO = A.BALCO
    LEFT JOIN DESFOR F ON F.CODIF = A.CODIF
    LEFT JOIN DESCON DC ON DC.CONTA = A.CONTA
    WHERE A.UG = :entidade AND A.DATAE BETWEEN :inicio AND :fim AND :restricao)";

// The extra-budget account behind the lines of extra-budget movements, and where a transfer between entities went.
constexpr char kExtras[] = R"(
    SELECT A.SEQUENCIA, X.BALCO AS BALCO_EXTRA, X.TIPO_TCE, X.SUBTIPO_TCE, X.SEQ_TCE, J.ENTIDADEDESTINO,
           K.TIPO AS TIPO_DESTINO
    FROM CONDIA_TCE A
    LEFT JOIN DESDIS D ON D.FICHA = A.FICHA_DES
    LEFT JOIN RECDIS E ON E.FICHA = A.FICHA_REC
    LEFT JOIN EXTRA X ON X.EXTRA = COALESCE(D.FICHA_EXTRA, E.FICHA_EXTRA) AND X.EMPRESA = A.UG
    LEFT JOIN RECEIT R ON R.NLANC = A.RECEIT
    LEFT JOIN DESPES DES ON DES.PKEMP = A.PKEMP
    LEFT JOIN TRANSFENTIDADE J ON J.TRANSFENTIDADE = COALESCE(R.TRANSFENTIDADE, DES.TRANSFENTIDADE)
    LEFT JOIN TABEMPRESA K ON K.EMPRESA = J.ENTIDADEDESTINO
    WHERE A.UG = :entidade AND A.DATAE BETWEEN :inicio AND :fim AND :restricao
      AND TRIM(A.EVTCE) IN ('08', '09', '8', '9')
    ORDER BY A.SEQUENCIA)";

struct CodigosExtra {
    Value tipo;
    Value subtipo;
    Value desdobramento;
};

db::Condition RestricaoDoMes(const Remessa& remessa) {
    return remessa.mes == 12 ? db::Condition() : db::Condition("A.IE >= 0 AND A.IE < 30", {});
}

ContaBancaria ContaDaTransferencia(const db::Row& row, const char* balco, const char* banco, const char* agencia,
                                   const char* conta, const char* digito) {
    return ContaParaOTCE(row.Text(balco), {row.Text(banco), row.Text(agencia), row.Text(conta), row.Text(digito)});
}

// The court takes the group as a number; one that is none counts as missing, so the detail is logged incomplete.
Value GrupoDaFonte(const QString& fongrupo) {
    bool numero = false;
    const int grupo = fongrupo.trimmed().toInt(&numero);
    return numero ? Value(grupo) : Value();
}

std::map<QString, Transferencia> CarregaTransferencias(Remessa& remessa) {
    std::map<QString, Transferencia> transferencias;
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kTransferencias))) {
        transferencias[row.Text("NTRANSF")] = {
            .unidadeOrigem = row["UNIDADE_ORIGEM"],
            .origem = ContaDaTransferencia(row, "BALCO_ORIGEM", "BANCO_ORIGEM", "AGENCIA_ORIGEM", "CONTA_ORIGEM",
                                           "DV_ORIGEM"),
            .unidadeDestino = row["UNIDADE_DESTINO"],
            .destino = ContaDaTransferencia(row, "BALCO_DESTINO", "BANCO_DESTINO", "AGENCIA_DESTINO", "CONTA_DESTINO",
                                            "DV_DESTINO"),
            .fongrupo = GrupoDaFonte(row.Text("FONGRUPO")),
            .foncodigo = row["FONCODIGO"],
            .vingrupo = row["VINGRUPO"]};
    }
    return transferencias;
}

// For accounts of assets and liabilities: 1 financial, 2 permanent.
int IndicadorDoSuperavit(const QString& balco, const QString& identificador) {
    if (!balco.startsWith(u'1') && !balco.startsWith(u'2'))
        return 0;
    return identificador == "F" ? 1 : identificador == "P" ? 2 : 0;
}

// The extra-budget codes of the line's account; a transfer between entities has codes of its own.
CodigosExtra LeExtra(const db::Row& row) {
    if (!row.Text("BALCO_EXTRA").startsWith("3237"))
        return {row["TIPO_TCE"], row["SUBTIPO_TCE"], row["SEQ_TCE"]};
    const QString tipoDoDestino = row.Text("TIPO_DESTINO").trimmed();
    return {kTipoDoRepasse, SubtipoDoRepasse(row["SEQ_TCE"], row["TIPO_DESTINO"], row["ENTIDADEDESTINO"]),
            tipoDoDestino == "2"    ? "001"
            : tipoDoDestino == "12" ? "002"
                                    : "000"};
}

std::map<int, CodigosExtra> CarregaExtras(Remessa& remessa) {
    std::map<int, CodigosExtra> extras;
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kExtras, {{"restricao", RestricaoDoMes(remessa)}})))
        extras.emplace(row.Int("SEQUENCIA"), LeExtra(row));
    return extras;
}

} // namespace

void LeLinhas(Remessa& remessa, const std::function<void(const Linha&)>& soma) {
    const std::map<QString, Transferencia> transferencias = CarregaTransferencias(remessa);
    const std::map<int, CodigosExtra> extras = CarregaExtras(remessa);
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kLinhas, {{"restricao", RestricaoDoMes(remessa)}}))) {
        Linha linha{.controle = row["SEQ_SAGRES"],
                    .data = row.Date("DATAE"),
                    .ie = row.OptionalInt("IE"),
                    .historico = row.Text("DISCRI"),
                    .informacao = row.Text("INFORMACAO"),
                    .chaveTce = row.Text("CHAVE_TCE"),
                    .grupo = row["GRUPO"],
                    .evento = row.Text("EVENTO"),
                    .balco = row.Text("BALCO"),
                    .noPlano = !row.IsNull("NO_PLANO"),
                    .debito = row.Money("DEBIT"),
                    .credito = row.Money("CREDI")};
        linha.isf = IndicadorDoSuperavit(linha.balco, row.Text("ISF").trimmed());
        linha.orgao = row["ORGAO"];
        linha.uo = row["UO"];
        linha.codre = row["CODRE"];
        linha.programa = row["CDPROGRAMA"];
        linha.funcao = row["CDFUNCAO"];
        linha.subfuncao = row["CDSUBFUNCAO"];
        linha.projativ = row["CDPROJATIV"];
        linha.catec = row["CDCATEC"];
        linha.ndoc = row["NDOC"];
        linha.dtref = row["DTREF"];
        linha.numliq = row["NUMLIQ"];
        linha.dataXml = row["DATA_XML"];
        linha.numliqa = row["NUMLIQA"];
        linha.ndocTipo = row["NDOC_TIPO"];
        linha.nrExtra = row["NREXTRA"];
        linha.ordpgseq = row["ORDPGSEQ"];
        linha.contrato = row["CONTRATO"];
        linha.anoContrato = row["ANO_CONTRATO"];
        linha.credor = row["CREDOR"];
        linha.banco = ContaParaOTCE(
            linha.balco, {row.Text("BANCO"), row.Text("AGENCIA"), row.Text("CONTA_XML"), row.Text("DVCONTA_XML")});
        if (const auto extra = extras.find(row.Int("SEQUENCIA")); extra != extras.end()) {
            linha.tipoExtra = extra->second.tipo;
            linha.subtipoExtra = extra->second.subtipo;
            linha.desdobraExtra = extra->second.desdobramento;
        }
        if (const auto achada = transferencias.find(row.Text("CHAVE").trimmed()); achada != transferencias.end())
            linha.transferencia = &achada->second;
        soma(linha);
    }
}

} // namespace sicom::diario
