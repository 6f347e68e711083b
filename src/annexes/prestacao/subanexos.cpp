#include "annexes/prestacao/subanexos.h"

#include "annexes/frame/moldura.h"
#include "annexes/prestacao/lista.h"
#include "core/dm.h"
#include "core/util/text.h"
#include "platform/db/connection.h"

namespace annexes {
namespace {

using lista::DataCurta;
using lista::Membro;
using lista::SemDados;

struct Subanexos {
    Subanexo subanexo;
    Membro membro;
};

constexpr auto kResponsaveis = R"(
    SELECT * FROM RESPONSAVEIS WHERE :entidade ORDER BY NOME)";

// Payments of commitments on extra-budget sheets of the transfers account (3237).
constexpr auto kRepassesConcedidos = R"(
    SELECT X.DTPAG, E.NOME AS ENTIDADE, D.TITCO AS FINALIDADE,
           CAST(SUBSTRING(A.PRODU FROM 1 FOR 255) AS VARCHAR(255)) AS FUNDAMENTO, X.VAPAG
    FROM DESPES A
    INNER JOIN VIEWVAPAG X ON X.PKEMP = A.PKEMP
    INNER JOIN DESDIS B ON B.FICHA = A.FICHA
    INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA
    INNER JOIN CONPLA D ON D.BALCO = B.BALCO
    INNER JOIN DESFOR E ON E.CODIF = A.CODIF
    WHERE SUBSTRING(B.BALCO FROM 1 FOR 4) = '3237' AND X.DTPAG BETWEEN :mesInicio AND :mesFim
      AND B.EXTRA = 'S' AND :entidade
    ORDER BY 1)";

// Receipts on extra-budget revenue sheets of the transfers account that carry their transfer record.
constexpr auto kRepassesRecebidos = R"(
    SELECT A.DTLAN, C.NOME AS ENTIDADE, SUM(A.VAREC) AS VALOR,
           COALESCE(X.DESCRICAO, D.TITCO) AS FINALIDADE, A.HISTO AS FUNDAMENTO
    FROM RECEIT A
    INNER JOIN RECDIS B ON B.FICHA = A.FICHA
    INNER JOIN TRANSFENTIDADE TR ON TR.TRANSFENTIDADE = A.TRANSFENTIDADE
    INNER JOIN TABEMPRESA C ON C.EMPRESA = TR.ENTIDADEORIGEM
    INNER JOIN CONPLA D ON D.BALCO = B.BALCO
    LEFT JOIN EXTRA X ON X.EXTRA = B.FICHA_EXTRA AND X.EMPRESA = B.EMPRESA
    WHERE SUBSTRING(B.BALCO FROM 1 FOR 4) = '3237' AND A.DTLAN BETWEEN :mesInicio AND :mesFim
      AND B.EXTRA = 'S' AND :entidade
    GROUP BY A.DTLAN, C.NOME, COALESCE(X.DESCRICAO, D.TITCO), A.HISTO
    ORDER BY 1, 2, 4, 5)";

// The extra-budget ledger of the period, one line for each account code and title, whatever the entity.
constexpr auto kExtraorcamentarias = R"(
    SELECT A.EXTRA || ' - ' || A.TITCO AS IDENTIFICACAO,
           SUM(A.SALDO_INICIAL) AS SALDO_INICIAL,
           SUM(A.DEBIT) AS RECOLHIMENTOS,
           SUM(A.CREDI) AS RETENCOES,
           SUM((A.SALDO_INICIAL + A.CREDI) - A.DEBIT) AS SALDO_FINAL
    FROM RAZAO_EXTRA(NULL, '323%', :inicio, :fim) A
    WHERE :entidade
    GROUP BY 1
    ORDER BY 1)";

// Payments of the month on advances that carry their detail row.
constexpr auto kAdiantamentos = R"(
    SELECT A.NEMPG, A.DATAE AS DATA_EMPENHO, B.NOME AS BENEFICIARIO, A.CATEC AS ELEMENTO_DESPESA, X.VAPAG AS VALOR,
           X.DTPAG AS DATA_RECEBIMENTO, CAST(:fimEmTexto AS VARCHAR(10)) AS PRAZO
    FROM DESPES A
    INNER JOIN VIEWVAPAG X ON X.PKEMP = A.PKEMP
    INNER JOIN DESFOR B ON B.CODIF = A.CODIF
    INNER JOIN DESDIS C ON C.FICHA = A.FICHA
    INNER JOIN DESPESAD D ON D.PKEMP = A.PKEMP
    WHERE A.TPEM = 'AD' AND D.TIPO = 'M' AND :entidade AND X.DTPAG BETWEEN :mesInicio AND :mesFim
    ORDER BY 1)";

// The month's daily-allowance commitments, with the request that their liquidation names.
constexpr auto kDiarias = R"(
    SELECT B.EMPRESA, A.NEMPG AS NEMPG, A.DATAE AS DATA_EMPENHO, D.NOME AS BENEFICIARIO,
           CAST(S.VALORLIBERADO AS NUMERIC(14,2)) AS VALOR,
           COALESCE(V.DESTINO, '') || ' - ' || COALESCE(V.UFDESTINO, '') AS DESTINO,
           CAST(S.FINALIDADE AS VARCHAR(1000)) AS MOTIVO, SD.QUANT AS DIARIAS, V.DTSAIDA AS DATASAIDA,
           V.DTCHEGADA AS DATARETORNO
    FROM DESPES A
    INNER JOIN VIEWLIQ L ON L.PKEMP = A.PKEMP
    INNER JOIN ADIANT_SOLICITACAO S ON S.IDSOLIC = L.IDSOLIC
    LEFT JOIN ADIANT_SOLIC_VIAGEM V ON V.IDSOLIC = S.IDSOLIC
    LEFT JOIN ADIANT_SOLIC_DESPESA SD ON SD.IDSOLIC = S.IDSOLIC
    INNER JOIN DESDIS B ON B.FICHA = A.FICHA
    INNER JOIN DESFOR D ON D.CODIF = A.CODIF
    WHERE A.DATAE BETWEEN :mesInicio AND :mesFim AND A.CATEC LIKE '%3.3.90.14%' AND :entidade
    ORDER BY 1, 2, 3)";

// Until 2019 the allowances were kept by commitment.
constexpr auto kDiariasAntesDe2020 = R"(
    SELECT B.EMPRESA, A.NEMPG AS NEMPG, A.DATAE AS DATA_EMPENHO, T.NOME AS BENEFICIARIO,
           CAST(T.VLR_TOTAL AS NUMERIC(14,2)) AS VALOR,
           COALESCE(T.CIDADE, '') || ' - ' || COALESCE(T.UF, '') AS DESTINO, T.MOTIVO AS MOTIVO, T.QTD AS DIARIAS,
           T.DT_SAIDA AS DATASAIDA, T.DT_CHEGADA AS DATARETORNO
    FROM DESPES A
    INNER JOIN TCMCE_DIARIA T ON T.PKEMP = A.PKEMP
    INNER JOIN DESDIS B ON B.FICHA = A.FICHA
    WHERE A.DATAE BETWEEN :mesInicio AND :mesFim AND A.CATEC LIKE '%3.3.90.14%' AND :entidade
    ORDER BY 1, 2, 3)";

constexpr auto kSemDiarias =
    "Relatório sem Informação!\n\nObs.: Para ter informações neste anexo é necessário ter Despesas com categoria "
    "\"3.3.90.14\", ter feito liquidação do empenho e ter informado os dados de diaria no MODULO CONTAS >> Grupo "
    "Despesa \n>> Opção Liquidação >> Botão \"Diárias\".";

// The month's acquisitions of assets that a commitment bought.
constexpr auto kBensAdquiridos = R"(
    SELECT DISTINCT
           CASE UPPER(B.ORIG_PAT)
               WHEN 'D' THEN 'DOAÇÃO' WHEN 'F' THEN 'FAB. PRÓPRIA' WHEN 'P' THEN 'PERMUTA' WHEN 'O' THEN 'COMODATO'
               WHEN 'S' THEN 'DESAPROPRIAÇÃO' WHEN 'U' THEN 'USUCAPIÃO' WHEN 'L' THEN 'LOCAÇÃO'
               WHEN 'E' THEN 'EMPRÉSTIMO' WHEN 'M' THEN 'DESMEMBRAMENTO' WHEN 'I' THEN 'OUTRAS INCORPORAÇÕES'
               ELSE 'COMPRA' END AS FORMA,
           B.CODIGO_GRU_PAT || '/' || B.CHAPA_PAT AS REG, B.DISCR_PAT, M.VALOR_MOV,
           COALESCE(S.CODLO, D.CODLO_DES) AS CODLO, COALESCE(B.NEMPG_PAT, E.NEMPG_PTE) AS NEMPG_PAT,
           COALESCE(M.NUMLIC_MOV, B.NUMLIC_PAT) AS NUMLIC_MOV
    FROM PT_MOVBEM M
    INNER JOIN PT_CADPAT B ON B.CODIGO_PAT = M.CODIGO_PAT_MOV
    INNER JOIN PT_CADPATS S ON S.CODIGO_SET = B.CODIGO_SET_ATU_PAT
    INNER JOIN PT_CADPATD D ON D.CODIGO_DES = S.CODIGO_DES_SET
    INNER JOIN PT_CADPAT_EMPEN E ON E.CODIGO_PAT_PTE = B.CODIGO_PAT
    WHERE M.TIPO_MOV = 'A' AND M.DATA_MOV BETWEEN :mesInicio AND :mesFim AND :entidade)";

// The reconciled balances and the cash book are summed by account in one grouped read, which leads the join: joined
// to the accounts as a second grouped table, the cash book would be summed again for every account. An account that
// the cash book never moved keeps a null balance.
constexpr auto kContasBancarias = R"(
    WITH SALDOS AS (
        SELECT CONTA, SUM(CONCILIADO) AS CONCILIADO, SUM(SALDO) AS SALDO, MAX(CONCILIADA) AS CONCILIADA
        FROM (SELECT CONTA, SALDOBANCO AS CONCILIADO, CAST(NULL AS NUMERIC(18, 2)) AS SALDO, 1 AS CONCILIADA
              FROM CONCILIA(:fim) WHERE GRUPO = 5
              UNION ALL
              SELECT CONTA, NULL, CREDI - DEBIT, 0 FROM ORDCAI WHERE DTLAN <= :fim)
        GROUP BY CONTA)
    SELECT A.BANCO, COALESCE(A.AGENCIA, '00000') AS AGENCIA, COALESCE(A.CONTAC, A.CONTA) AS CONTA,
           A.RECUR AS DENOMINACAO,
           CASE WHEN A.BALCO LIKE '3114%' THEN 0 ELSE S.SALDO END AS DISPONIVEL,
           CASE WHEN A.BALCO LIKE '3114%' THEN S.SALDO ELSE 0 END AS APLICACAO, S.CONCILIADO
    FROM SALDOS S
    INNER JOIN DESCON A ON A.CONTA = S.CONTA
    WHERE S.CONCILIADA = 1 AND A.BALCO NOT LIKE '3111%' AND :entidade
    ORDER BY 1, 2, 3)";

constexpr auto kBensBaixados = R"(
    SELECT X.DESCRICAO_BAI AS MOTIVO_BAIXA, B.CODIGO_GRU_PAT || '/' || B.CHAPA_PAT AS REG, B.DISCR_PAT, M.VALOR_MOV
    FROM PT_MOVBEM M
    INNER JOIN PT_CADPAT B ON B.CODIGO_PAT = M.CODIGO_PAT_MOV
    INNER JOIN PT_CADPATS S ON S.CODIGO_SET = B.CODIGO_SET_ATU_PAT
    INNER JOIN PT_CADPATD D ON D.CODIGO_DES = S.CODIGO_DES_SET
    LEFT JOIN PT_CADBAI X ON X.CODIGO_BAI = M.CODIGO_BAI_MOV
    WHERE M.TIPO_MOV = 'B' AND M.DATA_MOV BETWEEN :mesInicio AND :mesFim AND :entidade)";

// The month's contracts, with empty amendment columns, and the month's amendments with their contract.
constexpr auto kContratos = R"(
    SELECT B.EMPRESA, B.CODIGO AS CODCONTRATO, B.DTASSI AS DATCONTRATO,
           F.NOME || ' - ' || COALESCE(F.NOM_FANT, '') || ' - ' || COALESCE(F.INSMF, '') AS CONCORRENTE,
           B.VALCON AS VALCONTRATO, B.VIGENI, B.VIGENF, B.VEICPUB, B.DTPUBL, CAST(NULL AS VARCHAR(8)) AS TERMOADIT,
           COALESCE(B.RESPON, '') || ' - ' || COALESCE(B.RESPON_DOC, '') AS REPRESLEGAL,
           CAST(NULL AS VARCHAR(1000)) AS ALTEROBJETO, CAST(NULL AS DATE) AS ENCERRAMENTO,
           CAST(NULL AS NUMERIC(15,2)) AS ALTERVALOR, CAST(NULL AS VARCHAR(100)) AS VEICTERMO,
           CAST(NULL AS DATE) AS DTPUBLTERMO
    FROM CONTRATOS B
    LEFT JOIN DESFOR F ON F.CODIF = B.CODIF
    WHERE B.DTASSI BETWEEN :mesInicio AND :mesFim AND :entidade
    UNION ALL
    SELECT B.EMPRESA, B.CODIGO, B.DTASSI,
           F.NOME || ' - ' || COALESCE(F.NOM_FANT, '') || ' - ' || COALESCE(F.INSMF, ''),
           B.VALCON, B.VIGENI, B.VIGENF, B.VEICPUB, B.DTPUBL, A.TERMO,
           COALESCE(B.RESPON, '') || ' - ' || COALESCE(B.RESPON_DOC, ''),
           A.DESCRICAO, A.DATAENCERRAMENTO, A.VALOR, A.VEIC_PUBLICACAO, A.DTPUBLICACAO
    FROM CONTRATOSADITAMENTO A
    INNER JOIN CONTRATOS B ON B.CODIGO = A.CONTRATO
    LEFT JOIN DESFOR F ON F.CODIF = B.CODIF
    WHERE A.DTLAN BETWEEN :mesInicio AND :mesFim AND :entidade
    ORDER BY 1, 2, 3)";

constexpr auto kAlteracoesContratuais = R"(
    SELECT 'Aditamento n.º ' || A.TERMO AS TIPO, B.CODIGO, B.OBJETO AS IDENT,
           CAST(SUBSTRING(A.DESCRICAO FROM 1 FOR 255) AS VARCHAR(255)) AS MOTIVO, B.VIGENI,
           COALESCE(A.DATAENCERRAMENTO, B.VIGENF) AS ENCERRAMENTO, A.VALOR,
           (SELECT MIN(E.NEMPG) FROM DESPES E WHERE E.CONTRATO = B.CODIGO) AS NEMPG
    FROM CONTRATOSADITAMENTO A
    INNER JOIN CONTRATOS B ON B.CODIGO = A.CONTRATO
    WHERE A.DTLAN BETWEEN :mesInicio AND :mesFim AND :entidade
    ORDER BY B.CODIGO, A.TERMO)";

constexpr auto kConvenios = R"(
    SELECT A.NUMCONV, A.DATA, C.NOME AS CONVENENTE, B.NOME AS CONCEDENTE, A.ESPECIF AS OBJETO, A.NOME AS AREA,
           A.VALOR, A.DATA AS VIGENCIA, SUBSTRING(A.TIPOPRES FROM 5 FOR 20) AS PRAZO
    FROM CADCONV A
    LEFT JOIN DESFOR B ON B.CODIF = A.CODIF_CONC
    LEFT JOIN DESFOR C ON C.CODIF = A.CODIF
    WHERE A.DATA BETWEEN :mesInicio AND :mesFim AND :entidade
    ORDER BY A.DATA, A.NUMCONV)";

constexpr auto kAlteracoesDeConvenios = R"(
    SELECT 'Aditamento n.º ' || A.TERMO AS TIPO, B.NUMCONV, B.NOME AS IDENT,
           CAST(SUBSTRING(A.DESCRICAO FROM 1 FOR 255) AS VARCHAR(255)) AS MOTIVO, A.DTLAN AS VIGENCIA, A.VALOR,
           (SELECT MIN(E.NEMPG) FROM DESPES E WHERE E.CONVENIO = B.CONVENIO) AS NEMPG
    FROM CADCONVADITAMENTO A
    INNER JOIN CADCONV B ON B.CONVENIO = A.CONVENIO
    WHERE A.DTLAN BETWEEN :mesInicio AND :mesFim AND :entidade
    ORDER BY B.NUMCONV, A.TERMO)";

// What each agreement committed and received on each day of the month.
constexpr auto kTransferenciasDeConvenios = R"(
    SELECT A.NUMCONV, A.NOME, E.DATAE, SUM(E.VADEM) AS VALOR_CONCEDIDO, CAST(0 AS NUMERIC(15,2)) AS VALOR_RECEBIDO
    FROM CADCONV A
    INNER JOIN DESPES E ON E.CONVENIO = A.CONVENIO
    WHERE E.DATAE BETWEEN :mesInicio AND :mesFim AND :entidade
    GROUP BY A.NUMCONV, A.NOME, E.DATAE
    UNION ALL
    SELECT A.NUMCONV, A.NOME, R.DTLAN, CAST(0 AS NUMERIC(15,2)), SUM(R.VAREC)
    FROM CADCONV A
    INNER JOIN RECEIT R ON R.CONVENIO = A.CONVENIO
    WHERE R.DTLAN BETWEEN :mesInicio AND :mesFim AND :entidade
    GROUP BY A.NUMCONV, A.NOME, R.DTLAN
    ORDER BY 1, 3)";

constexpr auto kBeneficiosFiscais = R"(
    SELECT * FROM TCEMT_ANX_XXIV WHERE DATA BETWEEN :mesInicio AND :mesFim AND :entidade ORDER BY CODIGO)";
constexpr auto kBeneficiarios = R"(
    SELECT * FROM TCEMT_ANX_XXV WHERE DATA BETWEEN :mesInicio AND :mesFim AND :entidade ORDER BY CODIGO)";
constexpr auto kTomadasIniciadas = R"(
    SELECT * FROM TCEMT_ANX_XXIX WHERE DATA BETWEEN :mesInicio AND :mesFim AND :entidade ORDER BY CODIGO)";
constexpr auto kTomadasConcluidas = R"(
    SELECT * FROM TCEMT_ANX_XXX WHERE MES = :mes AND ANO = :ano AND :entidade ORDER BY CODIGO)";
// The sums of the month's typed rows; nothing when no row was typed.
constexpr auto kOrigensPrevidenciarias = R"(
    SELECT SUM(VALOR_SERV_PRF) AS VALOR_SERV_PRF, SUM(VALOR_SERV_CAM) AS VALOR_SERV_CAM,
           SUM(VALOR_SERV_ADM) AS VALOR_SERV_ADM, SUM(VALOR_PATR_PRF) AS VALOR_PATR_PRF,
           SUM(VALOR_PATR_CAM) AS VALOR_PATR_CAM, SUM(VALOR_PATR_ADM) AS VALOR_PATR_ADM,
           SUM(VALOR_INAT_PEN) AS VALOR_INAT_PEN, SUM(VALOR_APLC_FIN) AS VALOR_APLC_FIN,
           SUM(VALOR_COMP_FIN) AS VALOR_COMP_FIN, SUM(VALOR_MULT_JUR) AS VALOR_MULT_JUR,
           SUM(VALOR_OUTR_REC) AS VALOR_OUTR_REC, SUM(VALOR_TOTAL) AS VALOR_TOTAL
    FROM TCEMS_ANX_XXXI WHERE MES = :mes AND ANO = :ano AND :entidade
    HAVING COUNT(*) > 0)";
constexpr auto kUtilizacaoDosRecursos = R"(
    SELECT SUM(VL_PROV) AS VL_PROV, SUM(VL_OUTR) AS VL_OUTR, SUM(VL_DADM) AS VL_DADM, SUM(VL_DAPL) AS VL_DAPL
    FROM TCEMT_ANX_XXXII WHERE MES = :mes AND ANO = :ano AND :entidade
    HAVING COUNT(*) > 0)";
constexpr auto kBaseDeCalculo = R"(
    SELECT SUM(VL_PREF) AS VL_PREF, SUM(VL_CAMA) AS VL_CAMA, SUM(VL_ADMI) AS VL_ADMI, SUM(VL_INAT) AS VL_INAT
    FROM TCEMT_ANX_XXXIII WHERE MES = :mes AND ANO = :ano AND :entidade
    HAVING COUNT(*) > 0)";
constexpr auto kAliquotas = R"(
    SELECT * FROM TCEMT_ANX_XXXIV WHERE MES = :mes AND ANO = :ano AND :entidade ORDER BY ENTIDADE, CODIGO)";

std::vector<Field> Valores(std::initializer_list<const char*> nomes) {
    std::vector<Field> campos;
    for (const char* nome : nomes)
        campos.push_back({nome, FieldType::Money});
    return campos;
}

QString Publicacao(const QString& veiculo, const QDate& data) {
    return veiculo + " - " + DataCurta(data);
}

void LinhasDoContrato(Row& linha) {
    linha.Set("PRAZOVIGENCIA", DataCurta(linha.Date("VIGENI")) + " até " + DataCurta(linha.Date("VIGENF")));
    linha.Set("PUBLICCONTRATO", Publicacao(linha.Text("VEICPUB"), linha.Date("DTPUBL")));
    linha.Set("ALTERPRAZO", DataCurta(linha.Date("ENCERRAMENTO")));
    if (!linha.Text("TERMOADIT").isEmpty())
        linha.Set("PUBLICTERMO", Publicacao(linha.Text("VEICTERMO"), linha.Date("DTPUBLTERMO")));
}

void VigenciaDaAlteracao(Row& linha) {
    linha.Set("VIGENCIA",
              linha.Date("VIGENI").toString("dd/MM/yyyy") + " a " + linha.Date("ENCERRAMENTO").toString("dd/MM/yyyy"));
}

// A numeric number typed as text prints with six digits at least: "15" as "000015"; any other prints as typed.
void ComSeisDigitos(Row& linha, const char* campo) {
    const QString numero = linha.Text(campo).trimmed();
    if (numero.isEmpty() || SoNumeros(numero) != numero)
        return;
    bool cabe = false;
    const qint64 valor = numero.toLongLong(&cabe);
    if (cabe)
        linha.Set(campo, StrZero(valor, 6));
}

// The agreement's number of XX, the law's of XXIV and XXV.
void NumeroDoConvenio(Row& linha) {
    ComSeisDigitos(linha, "NUMCONV");
}

void NumeroDaLei(Row& linha) {
    ComSeisDigitos(linha, "LEI");
}

// The three lines of a responsible's card that are put together from several columns; the CPF prints as stored.
void LinhasDoResponsavel(Row& linha) {
    const QString rg = linha.Text("RG");
    linha.Set("LINHA_RG", EmBranco(rg) ? QString() : rg + "-" + linha.Text("ORGAO_EXP"));
    const QString endereco = linha.Text("ENDERECO");
    linha.Set("LINHA_ENDERECO", EmBranco(endereco) ? QString()
                                                   : QString("%1, %2 - Bairro: %3 - Cidade/UF: %4/%5")
                                                         .arg(endereco, linha.Text("NUMERO"), linha.Text("BAIRRO"),
                                                              linha.Text("MUNICIPIO"), linha.Text("ESTADO")));
    const QDate inicio = linha.Date("DATA_INICIO");
    linha.Set("LINHA_MANDATO", !inicio.isValid() ? QString()
                                                 : QString("De %1 até %2")
                                                       .arg(inicio.toString("dd/MM/yyyy"),
                                                            linha.Date("DATA_FIM").toString("dd/MM/yyyy")));
}

const std::vector<Subanexos>& Membros() {
    static const std::vector<Subanexos> kMembros = {
        {Subanexo::I,
         {.titulo = "TCE MS - SUBANEXO I - CADASTRO DOS RESPONSÁVEIS",
          .layout = ":/src/annexes/prestacao/responsaveis.layout",
          .consulta = kResponsaveis,
          .colunaDaEntidade = "EMPRESA",
          .semDados = SemDados::Avisa,
          .campos = {{"EMPRESA", FieldType::Integer},
                     {"NOME"},
                     {"CARGO"},
                     {"RG"},
                     {"ORGAO_EXP"},
                     {"CPF"},
                     {"ENDERECO"},
                     {"NUMERO"},
                     {"BAIRRO"},
                     {"MUNICIPIO"},
                     {"ESTADO"},
                     {"FONE"},
                     {"FILIACAO"},
                     {"DATA_INICIO", FieldType::Date},
                     {"DATA_FIM", FieldType::Date},
                     {"EMAIL"},
                     {"LINHA_RG"},
                     {"LINHA_ENDERECO"},
                     {"LINHA_MANDATO"}},
          .completa = LinhasDoResponsavel}},
        {Subanexo::IV,
         {.titulo = "TCE MS - SUBANEXO IV - DEMONSTRATIVO DAS OCORRÊNCIAS MENSAIS RELATIVAS AOS REPASSES CONCEDIDOS",
          .layout = ":/src/annexes/prestacao/repasses_concedidos.layout",
          .consulta = kRepassesConcedidos,
          .colunaDaEntidade = "B.EMPRESA",
          .semDados = SemDados::Branco,
          .campos =
              {{"DTPAG", FieldType::Date}, {"ENTIDADE"}, {"FINALIDADE"}, {"FUNDAMENTO"}, {"VAPAG", FieldType::Money}}}},
        {Subanexo::V,
         {.titulo = "TCE MS - SUBANEXO V - DEMONSTRATIVO ANALÍTICO DOS REPASSES RECEBIDOS",
          .layout = ":/src/annexes/prestacao/repasses_recebidos.layout",
          .consulta = kRepassesRecebidos,
          .colunaDaEntidade = "B.EMPRESA",
          .semDados = SemDados::Branco,
          .campos =
              {{"DTLAN", FieldType::Date}, {"ENTIDADE"}, {"VALOR", FieldType::Money}, {"FINALIDADE"}, {"FUNDAMENTO"}}}},
        {Subanexo::VI,
         {.titulo = "TCE-MS - SUBANEXO VI - DEMONSTRATIVO ANALÍTICO DAS OCORRÊNCIAS MENSAIS RELATIVAS ÀS RECEITAS E "
                    "DESPESAS EXTRAORÇAMENTÁRIAS",
          .layout = ":/src/annexes/prestacao/extraorcamentarias.layout",
          .consulta = kExtraorcamentarias,
          .colunaDaEntidade = "A.EMPRESA",
          .semDados = SemDados::Branco,
          .campos = {{"IDENTIFICACAO"},
                     {"SALDO_INICIAL", FieldType::Money},
                     {"RETENCOES", FieldType::Money},
                     {"RECOLHIMENTOS", FieldType::Money},
                     {"SALDO_FINAL", FieldType::Money}}}},
        {Subanexo::IX,
         {.titulo = "TCE MS - SUBANEXO IX - DEMONSTRATIVO ANALÍTICO DAS OCORRÊNCIAS MENSAIS RELATIVAS A "
                    "ADIANTAMENTOS CONCEDIDOS",
          .layout = ":/src/annexes/prestacao/adiantamentos.layout",
          .consulta = kAdiantamentos,
          .colunaDaEntidade = "C.EMPRESA",
          .campos = {{"NEMPG", FieldType::Integer},
                     {"DATA_EMPENHO", FieldType::Date},
                     {"BENEFICIARIO"},
                     {"ELEMENTO_DESPESA"},
                     {"VALOR", FieldType::Money},
                     {"DATA_RECEBIMENTO", FieldType::Date},
                     {"PRAZO"}}}},
        {Subanexo::X,
         {.titulo = "TCE MS - SUBANEXO X - DEMONSTRATIVO ANALÍTICO DAS OCORRÊNCIAS MENSAIS RELATIVAS A DIÁRIAS "
                    "CONCEDIDAS",
          .layout = ":/src/annexes/prestacao/diarias.layout",
          .consulta = kDiarias,
          .colunaDaEntidade = "B.EMPRESA",
          .semDados = SemDados::Avisa,
          .mensagemSemDados = kSemDiarias,
          .campos = {{"EMPRESA", FieldType::Integer},
                     {"NEMPG", FieldType::Integer},
                     {"DATA_EMPENHO", FieldType::Date},
                     {"BENEFICIARIO"},
                     {"VALOR", FieldType::Money},
                     {"DESTINO"},
                     {"MOTIVO", FieldType::Memo},
                     {"DIARIAS", FieldType::Real},
                     {"DATASAIDA", FieldType::Date},
                     {"DATARETORNO", FieldType::Date}},
          .consultaAntesDe2020 = kDiariasAntesDe2020}},
        {Subanexo::XVIII,
         {.titulo = "TCE MS - SUBANEXO XVIII - DEMONSTRATIVO / CONTRATOS / TERMOS ADITIVOS",
          .layout = ":/src/annexes/prestacao/contratos.layout",
          .consulta = kContratos,
          .colunaDaEntidade = "B.EMPRESA",
          .campos = {{"EMPRESA", FieldType::Integer},
                     {"CODCONTRATO"},
                     {"DATCONTRATO", FieldType::Date},
                     {"CONCORRENTE"},
                     {"VALCONTRATO", FieldType::Money},
                     {"VIGENI", FieldType::Date},
                     {"VIGENF", FieldType::Date},
                     {"VEICPUB"},
                     {"DTPUBL", FieldType::Date},
                     {"TERMOADIT"},
                     {"REPRESLEGAL"},
                     {"ALTEROBJETO", FieldType::Memo},
                     {"ENCERRAMENTO", FieldType::Date},
                     {"ALTERVALOR", FieldType::Money},
                     {"VEICTERMO"},
                     {"DTPUBLTERMO", FieldType::Date},
                     {"PRAZOVIGENCIA"},
                     {"PUBLICCONTRATO"},
                     {"ALTERPRAZO"},
                     {"PUBLICTERMO"}},
          .completa = LinhasDoContrato}},
        {Subanexo::XIX,
         {.titulo = "TCE MS - SUBANEXO XIX - DEMONSTRATIVO ANALÍTICO DAS OCORRÊNCIAS MENSAIS RELATIVAS A ALTERAÇÕES "
                    "CONTRATUAIS",
          .layout = ":/src/annexes/prestacao/alteracoes_contratuais.layout",
          .consulta = kAlteracoesContratuais,
          .colunaDaEntidade = "B.EMPRESA",
          .campos = {{"TIPO"},
                     {"CODIGO"},
                     {"IDENT"},
                     {"MOTIVO"},
                     {"VIGENI", FieldType::Date},
                     {"ENCERRAMENTO", FieldType::Date},
                     {"VIGENCIA"},
                     {"VALOR", FieldType::Money},
                     {"NEMPG", FieldType::Integer}},
          .completa = VigenciaDaAlteracao}},
        {Subanexo::XX,
         {.titulo = "TCE MS - SUBANEXO XX - DEMONSTRATIVO ANALÍTICO DAS OCORRÊNCIAS MENSAIS RELATIVAS A CONVÊNIOS",
          .layout = ":/src/annexes/prestacao/convenios.layout",
          .consulta = kConvenios,
          .colunaDaEntidade = "A.EMPRESA",
          .campos = {{"NUMCONV"},
                     {"DATA", FieldType::Date},
                     {"CONVENENTE"},
                     {"CONCEDENTE"},
                     {"OBJETO", FieldType::Memo},
                     {"AREA"},
                     {"VALOR", FieldType::Money},
                     {"VIGENCIA", FieldType::Date},
                     {"PRAZO"}},
          .completa = NumeroDoConvenio}},
        {Subanexo::XXI,
         {.titulo = "TCE MS - SUBANEXO XXI - DEMONSTRATIVO ANALÍTICO DAS OCORRÊNCIAS MENSAIS RELATIVAS A ALTERAÇÕES DE "
                    "CONVÊNIOS",
          .layout = ":/src/annexes/prestacao/alteracoes_de_convenios.layout",
          .consulta = kAlteracoesDeConvenios,
          .colunaDaEntidade = "B.EMPRESA",
          .campos = {{"TIPO"},
                     {"NUMCONV"},
                     {"IDENT"},
                     {"MOTIVO"},
                     {"VIGENCIA", FieldType::Date},
                     {"VALOR", FieldType::Money},
                     {"NEMPG", FieldType::Integer}}}},
        {Subanexo::XXII,
         {.titulo = "TCE MS - SUBANEXO XXII - DEMONSTRATIVO ANALÍTICO DAS OCORRÊNCIAS MENSAIS RELATIVAS A "
                    "TRANSFERÊNCIAS DE CONVÊNIOS",
          .layout = ":/src/annexes/prestacao/transferencias_de_convenios.layout",
          .consulta = kTransferenciasDeConvenios,
          .colunaDaEntidade = "A.EMPRESA",
          .campos = {{"NUMCONV"},
                     {"NOME"},
                     {"DATAE", FieldType::Date},
                     {"VALOR_CONCEDIDO", FieldType::Money},
                     {"VALOR_RECEBIDO", FieldType::Money}}}},
        {Subanexo::XXIV,
         {.titulo = "TCE MS - SUBANEXO XXIV - DEMONSTRATIVO ANALÍTICO DAS OCORRÊNCIAS MENSAIS RELATIVAS A BENEFÍCIOS "
                    "FISCAIS CONCEDIDOS",
          .layout = ":/src/annexes/prestacao/beneficios_fiscais.layout",
          .consulta = kBeneficiosFiscais,
          .colunaDaEntidade = "ENTIDADE",
          .semDados = SemDados::Avisa,
          .campos = {{"LEI"},
                     {"DATA", FieldType::Date},
                     {"SEGMENTO"},
                     {"VIGENCIA", FieldType::Date},
                     {"VALOR", FieldType::Money},
                     {"TIPOBENEFICIO"},
                     {"FINALIDADE"}},
          .completa = NumeroDaLei}},
        {Subanexo::XXV,
         {.titulo = "TCE MS - SUBANEXO XXV - DEMONSTRATIVO ANALÍTICO DO CADASTRO DE BENEFICIÁRIOS DE BENEFÍCIOS "
                    "FISCAIS",
          .layout = ":/src/annexes/prestacao/beneficiarios.layout",
          .consulta = kBeneficiarios,
          .colunaDaEntidade = "ENTIDADE",
          .semDados = SemDados::Avisa,
          .campos = {{"LEI"}, {"DATA", FieldType::Date}, {"EMPRESA"}, {"VIGENCIA", FieldType::Date}},
          .completa = NumeroDaLei}},
        {Subanexo::XXIX,
         {.titulo = "TCE MS - SUBANEXO XXIX - DEMONSTRATIVO DOS PROCESSOS DE TOMADAS DE CONTAS ESPECIAIS INICIADOS NO "
                    "MÊS",
          .layout = ":/src/annexes/prestacao/tomadas_iniciadas.layout",
          .consulta = kTomadasIniciadas,
          .colunaDaEntidade = "ENTIDADE",
          .semDados = SemDados::Avisa,
          .campos = {{"DATA", FieldType::Date}, {"PROCESSO"}, {"MOTIVO"}, {"RESPONSAVEL"}}}},
        {Subanexo::XXX,
         {.titulo = "TCE MS - SUBANEXO XXX - DEMONSTRATIVO DOS PROCESSOS DE TOMADAS DE CONTAS ESPECIAIS CONCLUÍDOS NO "
                    "MÊS",
          .layout = ":/src/annexes/prestacao/tomadas_concluidas.layout",
          .consulta = kTomadasConcluidas,
          .colunaDaEntidade = "ENTIDADE",
          .semDados = SemDados::Avisa,
          .campos = {{"PROCESSO"},
                     {"PERIODO"},
                     {"MOTIVO"},
                     {"RESPONSAVEL"},
                     {"CPF"},
                     {"ENDRESP"},
                     {"CONCLUSAO"},
                     {"VALOR", FieldType::Money},
                     {"PROCESSO_TCE"}}}},
        {Subanexo::XXXI,
         {.titulo = "TCE MS - SUBANEXO XXXI - DEMONSTRATIVO ANALÍTICO DAS OCORRÊNCIAS MENSAIS RELATIVAS ÀS ORIGENS DOS "
                    "RECURSOS PREVIDENCIÁRIOS",
          .layout = ":/src/annexes/prestacao/origens_previdenciarias.layout",
          .consulta = kOrigensPrevidenciarias,
          .colunaDaEntidade = "ENTIDADE",
          .semDados = SemDados::Avisa,
          .campos = Valores({"VALOR_SERV_PRF", "VALOR_SERV_CAM", "VALOR_SERV_ADM", "VALOR_PATR_PRF", "VALOR_PATR_CAM",
                             "VALOR_PATR_ADM", "VALOR_INAT_PEN", "VALOR_APLC_FIN", "VALOR_COMP_FIN", "VALOR_MULT_JUR",
                             "VALOR_OUTR_REC", "VALOR_TOTAL"})}},
        {Subanexo::XXXII,
         {.titulo = "TCE MS - SUBANEXO XXXII - DEMONSTRATIVO ANALÍTICO DA UTILIZAÇÃO DOS RECURSOS",
          .layout = ":/src/annexes/prestacao/utilizacao_dos_recursos.layout",
          .consulta = kUtilizacaoDosRecursos,
          .colunaDaEntidade = "ENTIDADE",
          .semDados = SemDados::Avisa,
          .campos = Valores({"VL_PROV", "VL_OUTR", "VL_DADM", "VL_DAPL"})}},
        {Subanexo::XXXIII,
         {.titulo = "TCE MS - SUBANEXO XXXIII - DEMONSTRATIVO DO VALOR TOTAL DA REMUNERAÇÃO UTILIZADA COMO BASE DE "
                    "CÁLCULO DA CONTRIBUIÇÃO PREVIDENCIÁRIA",
          .layout = ":/src/annexes/prestacao/base_de_calculo.layout",
          .consulta = kBaseDeCalculo,
          .colunaDaEntidade = "ENTIDADE",
          .semDados = SemDados::Avisa,
          .campos = Valores({"VL_PREF", "VL_CAMA", "VL_ADMI", "VL_INAT"})}},
        {Subanexo::XXXIV,
         {.titulo = "TCE MS - SUBANEXO XXXIV - DEMONSTRATIVO DAS ALÍQUOTAS DE CONTRIBUIÇÃO AO RPPS",
          .layout = ":/src/annexes/prestacao/aliquotas.layout",
          .consulta = kAliquotas,
          .colunaDaEntidade = "ENTIDADE",
          .semDados = SemDados::Avisa,
          .campos = {{"ENTIDADE", FieldType::Integer},
                     {"AL_PATRONAL", FieldType::Money},
                     {"AL_SERVIDOR", FieldType::Money},
                     {"AL_INATIVOS", FieldType::Money},
                     {"AL_PENSIONI", FieldType::Money},
                     {"FU_PATRONAL"},
                     {"FU_SERVIDOR"},
                     {"FU_INATIVOS"},
                     {"FU_PENSIONI"}}}},
        {Subanexo::XXVI,
         {.titulo = "TCE MS - SUBANEXO XXVI - DEMONSTRATIVO ANALÍTICO DAS OCORRÊNCIAS MENSAIS RELATIVAS A BENS MÓVEIS "
                    "E IMÓVEIS ADQUIRIDOS",
          .layout = ":/src/annexes/prestacao/bens_adquiridos.layout",
          .consulta = kBensAdquiridos,
          .colunaDaEntidade = "D.EMPRESA_DES",
          .campos = {{"FORMA"},
                     {"REG"},
                     {"DISCR_PAT"},
                     {"CODLO"},
                     {"VALOR_MOV", FieldType::Money},
                     {"NEMPG_PAT", FieldType::Integer},
                     {"NUMLIC_MOV"}}}},
        {Subanexo::XXVII,
         {.titulo = "TCE MS - SUBANEXO XXVII - DEMONSTRATIVO ANALÍTICO DAS OCORRÊNCIAS MENSAIS RELATIVAS A BENS MÓVEIS "
                    "E IMÓVEIS BAIXADOS",
          .layout = ":/src/annexes/prestacao/bens_baixados.layout",
          .consulta = kBensBaixados,
          .colunaDaEntidade = "D.EMPRESA_DES",
          .campos = {{"MOTIVO_BAIXA"}, {"REG"}, {"DISCR_PAT"}, {"VALOR_MOV", FieldType::Money}}}},
        {Subanexo::XXVIII,
         {.titulo = "TCE MS - SUBANEXO XXVIII - DEMONSTRATIVO ANALÍTICO DAS CONTAS BANCÁRIAS",
          .layout = ":/src/annexes/prestacao/contas_bancarias.layout",
          .consulta = kContasBancarias,
          .colunaDaEntidade = "A.EMPRESA",
          .campos = {{"BANCO", FieldType::Integer},
                     {"AGENCIA"},
                     {"CONTA"},
                     {"DENOMINACAO"},
                     {"DISPONIVEL", FieldType::Money},
                     {"APLICACAO", FieldType::Money},
                     {"CONCILIADO", FieldType::Money}}}},
    };
    return kMembros;
}

const Membro& MembroDe(Subanexo subanexo) {
    for (const Subanexos& linha : Membros()) {
        if (linha.subanexo == subanexo)
            return linha.membro;
    }
    throw std::logic_error("Subanexo sem linha na tabela.");
}

} // namespace

Table CarregaSubanexo(TDM& dm, const Contexto& contexto, Subanexo subanexo) {
    return lista::Carrega(dm, contexto, MembroDe(subanexo));
}

void ImprimeSubanexo(TDM& dm, const Contexto& contexto, Subanexo subanexo) {
    lista::Imprime(dm, contexto, MembroDe(subanexo));
}

} // namespace annexes
