#include "annexes/prestacao/subanexos.h"

#include "annexes/frame/moldura.h"
#include "core/dm.h"
#include "platform/db/connection.h"

namespace annexes {
namespace {

// What a sub-annex does when its query finds nothing.
enum class SemDados { Branco, Avisa };

struct Membro {
    Subanexo subanexo;
    const char* titulo;
    const char* layout;
    const char* consulta; // binds :entidade and any of :inicio, :fim, :mesInicio, :mesFim
    const char* colunaDaEntidade;
    SemDados semDados;
    std::vector<Field> campos; // copied by name from the query
    void (*completa)(Row& linha) = nullptr;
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

const std::vector<Membro>& Membros() {
    static const std::vector<Membro> kMembros = {
        {.subanexo = Subanexo::I,
         .titulo = "TCE MS - SUBANEXO I - CADASTRO DOS RESPONSÁVEIS",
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
         .completa = LinhasDoResponsavel},
        {.subanexo = Subanexo::IV,
         .titulo = "TCE MS - SUBANEXO IV - DEMONSTRATIVO DAS OCORRÊNCIAS MENSAIS RELATIVAS AOS REPASSES CONCEDIDOS",
         .layout = ":/src/annexes/prestacao/repasses_concedidos.layout",
         .consulta = kRepassesConcedidos,
         .colunaDaEntidade = "B.EMPRESA",
         .semDados = SemDados::Branco,
         .campos =
             {{"DTPAG", FieldType::Date}, {"ENTIDADE"}, {"FINALIDADE"}, {"FUNDAMENTO"}, {"VAPAG", FieldType::Money}}},
        {.subanexo = Subanexo::V,
         .titulo = "TCE MS - SUBANEXO V - DEMONSTRATIVO ANALÍTICO DOS REPASSES RECEBIDOS",
         .layout = ":/src/annexes/prestacao/repasses_recebidos.layout",
         .consulta = kRepassesRecebidos,
         .colunaDaEntidade = "B.EMPRESA",
         .semDados = SemDados::Branco,
         .campos =
             {{"DTLAN", FieldType::Date}, {"ENTIDADE"}, {"VALOR", FieldType::Money}, {"FINALIDADE"}, {"FUNDAMENTO"}}},
        {.subanexo = Subanexo::VI,
         .titulo = "TCE-MS - SUBANEXO VI - DEMONSTRATIVO ANALÍTICO DAS OCORRÊNCIAS MENSAIS RELATIVAS ÀS RECEITAS E "
                   "DESPESAS EXTRAORÇAMENTÁRIAS",
         .layout = ":/src/annexes/prestacao/extraorcamentarias.layout",
         .consulta = kExtraorcamentarias,
         .colunaDaEntidade = "A.EMPRESA",
         .semDados = SemDados::Branco,
         .campos = {{"IDENTIFICACAO"},
                    {"SALDO_INICIAL", FieldType::Money},
                    {"RETENCOES", FieldType::Money},
                    {"RECOLHIMENTOS", FieldType::Money},
                    {"SALDO_FINAL", FieldType::Money}}},
    };
    return kMembros;
}

const Membro& MembroDe(Subanexo subanexo) {
    for (const Membro& membro : Membros()) {
        if (membro.subanexo == subanexo)
            return membro;
    }
    throw std::logic_error("Subanexo sem linha na tabela.");
}

Table Carrega(TDM& dm, const Contexto& contexto, const Membro& membro) {
    std::vector<Field> campos = membro.campos;
    Table tabela(std::move(campos));
    const MesDeReferencia mes = DiasDoMes(dm.Exercicio(), contexto.mes);
    const db::Parameters parametros{{"entidade", contexto.entidades.Condicao(membro.colunaDaEntidade)},
                                    {"inicio", contexto.inicio},
                                    {"fim", contexto.fim},
                                    {"mesInicio", mes.primeiro},
                                    {"mesFim", mes.ultimo}};
    for (const db::Row& origem : dm.Conexao().Query(membro.consulta, parametros)) {
        Row& linha = tabela.Append();
        for (const Field& campo : membro.campos) {
            if (origem.Has(campo.name.toStdString()))
                linha.Set(campo.name, origem[campo.name.toStdString()]);
        }
        if (membro.completa)
            membro.completa(linha);
    }
    return tabela;
}

} // namespace

Table CarregaSubanexo(TDM& dm, const Contexto& contexto, Subanexo subanexo) {
    return Carrega(dm, contexto, MembroDe(subanexo));
}

void ImprimeSubanexo(TDM& dm, const Contexto& contexto, Subanexo subanexo) {
    const Membro& membro = MembroDe(subanexo);
    Table tabela = Carrega(dm, contexto, membro);
    if (tabela.IsEmpty() && membro.semDados == SemDados::Avisa) {
        AvisaSemInformacao(dm);
        return;
    }
    Relatorio relatorio = AbreRelatorio(dm, contexto, membro.layout, membro.titulo);
    relatorio.Add("Linhas", std::move(tabela));
    ImprimeRelatorio(dm, std::move(relatorio));
}

} // namespace annexes
