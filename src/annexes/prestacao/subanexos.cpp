#include "annexes/prestacao/subanexos.h"

#include "annexes/frame/moldura.h"
#include "annexes/prestacao/lista.h"
#include "core/dm.h"
#include "platform/db/connection.h"

namespace annexes {
namespace {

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
    GROUP BY A.DTLAN, C.NOME, COALESCE(X.DESCRICAO, D.TITCO), A.HISTO)";

// The extra-budget ledger of the period, one line for each account code and title, whatever the entity.
constexpr auto kExtraorcamentarias = R"(
    SELECT A.EXTRA || ' - ' || A.TITCO AS IDENTIFICACAO,
           SUM(A.SALDO_INICIAL) AS SALDO_INICIAL,
           SUM(A.DEBIT) AS RECOLHIMENTOS,
           SUM(A.CREDI) AS RETENCOES,
           SUM((A.SALDO_INICIAL + A.CREDI) - A.DEBIT) AS SALDO_FINAL
    FROM RAZAO_EXTRA(NULL, '323%', :inicio, :fim) A
    WHERE :entidade
    GROUP BY 1)";

bool EmBranco(const QString& texto) {
    return texto.trimmed().isEmpty();
}

// The three lines of a responsible's card that are put together from several columns.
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
