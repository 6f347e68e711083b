#include "general_balance/restos/linhas_de_restos.h"

#include "core/dm.h"
#include "core/document_store.h"
#include "core/errors.h"
#include "core/lrf/documento.h"
#include "core/util/text.h"
#include "general_balance/nomes_da_entidade.h"
#include "general_balance/restos/credor.h"
#include "platform/base/grouped.h"
#include "platform/db/connection.h"
#include "platform/values/dates.h"

#include <list>
#include <set>
#include <tuple>

namespace general_balance {
namespace {

constexpr int kAnexoTipo = 3;

std::vector<Field> CamposDasLinhas() {
    std::vector<Field> campos = lrf::CamposDoDocumento();
    campos.insert(campos.end(), {{"LINHA_NUMERO", FieldType::Integer},
                                 {"LINHA_EMPENHO", FieldType::Text, 10},
                                 {"LINHA_DATAEMISSAO", FieldType::Text, 10},
                                 {"LINHA_UNIDADEORC", FieldType::Text, 10},
                                 {"LINHA_UNIDADEDESCR", FieldType::Text, 100},
                                 {"LINHA_PROGTRABALHO", FieldType::Text, 20},
                                 {"LINHA_NATUREZADESP", FieldType::Text, 20},
                                 {"LINHA_FONTEREC", FieldType::Text, 20},
                                 {"LINHA_FONTERECDESCR", FieldType::Text, 100},
                                 {"LINHA_CREDOR", FieldType::Text, 20},
                                 {"LINHA_CREDORDESCR", FieldType::Text, 100}});
    for (const char* valor : {"LINHA_RPNPROC", "LINHA_RPPROC", "LINHA_RPTOTAL"})
        campos.push_back({valor, FieldType::Money});
    return campos;
}

// What a line tells of its commitment. The tables keep the names by which the annex modules' filters know them.
constexpr auto kColunasDoEmpenho = R"(
    DESPES.PKEMP, DESPES.NEMPG, DESPES.DATAE AS DATAEMISSAO, TABEMPRESA.CODLO_TCE, TABEMPRESA.NOME AS NOME_EMPRESA,
    COALESCE(DESPES.CFPRO_ANT, DESDIS.CFPRO) AS FUNC_PROG, COALESCE(DESPES.CATEC_ANT, DESDIS.CATEC) AS CATEG_ECON,
    COALESCE(DESPES.FRC, FONCODIGO.FONCODIGO) AS FONTEREC, FONCODIGO.FONCODIGODESC AS FONTERECDESCR,
    DESFOR.INSMF AS CREDOR, DESFOR.CODTIP, DESFOR.NOME)";

constexpr auto kJuncoesDoEmpenho = R"(
    JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA
    JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = DESDIS.EMPRESA
    LEFT JOIN TABUNIDADE ON TABUNIDADE.PODER = DESDIS.PODER AND TABUNIDADE.ORGAO = DESDIS.ORGAO
                        AND TABUNIDADE.UNIDADE = DESDIS.UNIDADE
    LEFT JOIN FONCODIGO ON FONCODIGO.FONCODIGO = COALESCE(DESPES.FRC, DESDIS.FONCODIGO)
    JOIN DESFOR ON DESFOR.CODIF = DESPES.CODIF)";

constexpr auto kOrdem = "EXTRACT(YEAR FROM DESPES.DATAE), DESPES.NEMPG, DESPES.PKEMP";

// The commitments still to pay on the year's last day. The outer join makes the procedure run first, and once.
constexpr auto kInscritos = R"(
    SELECT :colunas, A.APAGAR, COALESCE(A.PROCESSADO, 0) AS PROCESSADO, COALESCE(A.NPROCESSADO, 0) AS NPROCESSADO
    FROM CALCULA_APAGAR(:fim) A
    LEFT JOIN DESPES ON DESPES.PKEMP = A.PKEMP
    :juncoes
    WHERE :filtro
    ORDER BY :ordem)";

// The annulments, each on its own row of DESPES.
constexpr auto kCancelados = R"(
    SELECT :colunas, -DESPES.VADEM AS CANCELADO, COALESCE(DESDIS.RPROC, 'N') AS RPROC
    FROM DESPES
    :juncoes
    WHERE DESPES.VADEM < 0 AND :filtro
    ORDER BY :ordem)";

// What was paid of each commitment, split by whether its sheet holds processed ones.
constexpr auto kPagos = R"(
    SELECT :colunas, SUM(IIF(COALESCE(DESDIS.RPROC, 'N') <> 'S', VP.VALOR, 0)) AS PAGONP,
           SUM(IIF(DESDIS.RPROC = 'S', VP.VALOR, 0)) AS PAGOP
    FROM RATEIO_PAGAMENTO VP
    JOIN DESPES ON DESPES.PKEMP = VP.PKEMP
    :juncoes
    WHERE :filtro
    GROUP BY DESPES.PKEMP, DESPES.NEMPG, DESPES.DATAE, TABEMPRESA.CODLO_TCE, TABEMPRESA.NOME, DESPES.CFPRO_ANT,
             DESDIS.CFPRO, DESPES.CATEC_ANT, DESDIS.CATEC, DESPES.FRC, FONCODIGO.FONCODIGO, FONCODIGO.FONCODIGODESC,
             DESFOR.INSMF, DESFOR.CODTIP, DESFOR.NOME
    ORDER BY :ordem)";

// Every parcel of every payment; those of the commitments listed are kept. A commitment's lines show all its parcels,
// whatever the filter says of its payments, and a join on the parcels' commitment would count on an index.
constexpr auto kParcelas = R"(
    SELECT PKEMP, NUMSUB, ID, VALOR, TIPODOCFINAN, CHEQN, DTLAN FROM RATEIO_PAGAMENTO)";

struct Parcela {
    int pkemp;
    int numsub;
    int id;
    Currency valor;
    QString tipoDocumento; // TIPODOCFINAN
    QString documento;     // CHEQN
    QDate data;
};

// The court's kinds of payment document, by TIPODOCFINAN.
struct TipoDeDocumento {
    const char* nosso;
    const char* tribunal;
};
constexpr TipoDeDocumento kTiposDeDocumento[] = {{"2", "1"}, {"5", "3"}, {"6", "2"}};
constexpr char kOutroTipoDeDocumento[] = "99";
// For a payment without a document number, such as what was withheld.
constexpr char kSemNumeroDeDocumento[] = "999999";

QString TipoDoTribunal(const QString& nosso) {
    for (const TipoDeDocumento& tipo : kTiposDeDocumento) {
        if (nosso == QLatin1String(tipo.nosso))
            return tipo.tribunal;
    }
    return kOutroTipoDeDocumento;
}

// The commitment of a row of kColunasDoEmpenho.
EmpenhoDosRestos LeEmpenho(const db::Row& row) {
    return {statements::LeDescricaoDoEmpenho(row), row.Int("PKEMP")};
}

// The entity of an isolated balance, whose code must be a number, as typed; nothing when consolidated.
std::optional<int> EntidadeIsolada(const ChavesDoBalanco& chaves) {
    if (!chaves.Isolado())
        return std::nullopt;
    if (chaves.entidadePadrao.isEmpty() || SoNumeros(chaves.entidadePadrao) != chaves.entidadePadrao)
        throw Error(QString("O código de entidade '%1' não é um número.").arg(chaves.entidadePadrao));
    return chaves.Entidade();
}

// The caller's filter, and the entity of an isolated balance.
db::Condition Filtro(const ChavesDoBalanco& chaves, const db::Condition& filtro) {
    const std::optional<int> entidade = EntidadeIsolada(chaves);
    return entidade ? filtro && db::Condition("DESDIS.EMPRESA = :empresa", {{"empresa", *entidade}}) : filtro;
}

db::Sql Consulta(const char* texto, const ChavesDoBalanco& chaves, const db::Condition& filtro) {
    return {texto,
            {{"colunas", db::Sql(kColunasDoEmpenho)},
             {"juncoes", db::Sql(kJuncoesDoEmpenho)},
             {"ordem", db::Sql(kOrdem)},
             {"fim", chaves.DataFinal()},
             {"filtro", Filtro(chaves, filtro)}}};
}

// What reads "0,00".
bool EmBrancoNoRelatorio(Currency valor) {
    return valor.Rounded(2).IsZero();
}

// What a line tells of its commitment.
NamedValues DoEmpenho(const EmpenhoDosRestos& empenho) {
    return {
        {"LINHA_EMPENHO", empenho.numero},
        {"LINHA_DATAEMISSAO", FormatDate(empenho.emissao)},
        {"LINHA_UNIDADEORC", empenho.unidade},
        {"LINHA_UNIDADEDESCR", empenho.nomeDaUnidade},
        {"LINHA_PROGTRABALHO", empenho.funcaoEPrograma},
        // Ten characters and "00", whatever the detail: so the court has always received it.
        {"LINHA_NATUREZADESP", empenho.natureza.left(10) + "00"},
        {"LINHA_FONTEREC", empenho.fonte},
        {"LINHA_FONTERECDESCR", empenho.descricaoDaFonte},
        {"LINHA_CREDOR", LimpaNumero(empenho.credor)},
        {"LINHA_CREDORDESCR", empenho.nomeDoCredor},
    };
}

struct EmpenhoInscrito {
    EmpenhoDosRestos empenho;
    Currency aPagar;        // APAGAR
    Currency processado;    // PROCESSADO
    Currency naoProcessado; // NPROCESSADO
};

struct EmpenhoPago {
    EmpenhoDosRestos empenho;
    Currency naoProcessado; // PAGONP
    Currency processado;    // PAGOP
};

// The commitments with something paid, in the order of the lines, and the parcels of their payments.
struct Pagos {
    std::vector<EmpenhoPago> empenhos;
    Grouped<int, Parcela> parcelas; // Of each commitment, by NUMSUB and ID.
};

// The rows of one query on one database.
template <typename Lido>
struct Leitura {
    const db::Connection* conexao;
    QString texto;
    std::vector<Value> valores;
    Lido lido;
};

// The rows of `consulta`, read by `le` unless they were read already.
template <typename Lido, typename Le>
const Lido& UmaVez(std::list<Leitura<Lido>>& leituras, db::Connection& conexao, const db::Sql& consulta, Le le) {
    const QString texto = consulta.Text();
    const auto lida = std::ranges::find_if(leituras, [&](const Leitura<Lido>& leitura) {
        return leitura.conexao == &conexao && leitura.texto == texto && leitura.valores == consulta.Values();
    });
    if (lida != leituras.end())
        return lida->lido;
    Lido lido = le();
    return leituras.emplace_back(&conexao, texto, consulta.Values(), std::move(lido)).lido;
}

// Numbers the lines and fills what every line of the annex shares.
class Linhas {
public:
    Linhas(Table tabela, const ChavesDoBalanco& chaves, const QString& descricao, int numero)
        : tabela_(std::move(tabela)), entidade_(chaves.Entidade()), descricao_(descricao), numero_(numero) {}

    Row& Nova(const NamedValues& empenho) {
        NamedValues linha{{"ENTIDADE", entidade_},
                          {"ANEXO_NUMERO", numero_},
                          {"ANEXO_DESCRICAO", descricao_},
                          {"ANEXO_TIPO", kAnexoTipo},
                          {"GRUPO_NUMERO", 1},
                          {"GRUPO_DESCRICAO", "Grupo 1"},
                          {"LINHA_NUMERO", tabela_.RowCount() + 1}};
        linha.insert(linha.end(), empenho.begin(), empenho.end());
        return tabela_.Append(linha);
    }

    const Table& Tabela() const { return tabela_; }

private:
    Table tabela_;
    int entidade_;
    QString descricao_;
    int numero_;
};

// The whole set, an empty one too: a list without lines was built all the same, and the check that every document is
// there must find it (annex 24's caption does not mark it as one that may be missing).
void Guarda(TDM& dm, const Table& linhas, const QString& arquivo) {
    GravaDocumento(dm.Conexao(), linhas, arquivo);
}

template <typename Monta>
bool Gera(TDM& dm, const char* procedimento, Monta monta) {
    try {
        return monta();
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& erro) {
        dm.Mensagem(QString("Ocorreu um problema no procedimento %1.\n%2").arg(procedimento, TraduzErro(erro).texto),
                    MessageKind::Error);
        return false;
    }
}

// Those with something to pay, in the order of the lines.
void AcrescentaSeHaAPagar(std::vector<EmpenhoInscrito>& empenhos, EmpenhoInscrito empenho) {
    if (!EmBrancoNoRelatorio(empenho.naoProcessado) || !EmBrancoNoRelatorio(empenho.processado))
        empenhos.push_back(std::move(empenho));
}

std::vector<EmpenhoInscrito> LeEmpenhosInscritos(db::Connection& conexao, const db::Sql& consulta) {
    std::vector<EmpenhoInscrito> empenhos;
    for (const db::Row& row : conexao.Query(consulta))
        AcrescentaSeHaAPagar(empenhos,
                             {LeEmpenho(row), row.Money("APAGAR"), row.Money("PROCESSADO"), row.Money("NPROCESSADO")});
    return empenhos;
}

// The year's inscribed commitments of the balance's entities, as kInscritos with the filter of the year's inscribed
// would give them, from what is left to pay on the year's last day.
std::vector<EmpenhoInscrito> InscritosNoExercicio(statements::EmpenhosAPagar& aPagar, db::Connection& conexao,
                                                  const ChavesDoBalanco& chaves) {
    const std::optional<int> entidade = EntidadeIsolada(chaves);
    std::vector<EmpenhoInscrito> empenhos;
    for (const statements::EmpenhoAPagar& empenho : aPagar.Em(conexao, chaves.DataFinal())) {
        if (empenho.aInscrever && empenho.descricao && (!entidade || empenho.empresa == entidade))
            AcrescentaSeHaAPagar(
                empenhos,
                {{*empenho.descricao, empenho.pkemp}, empenho.aPagar, empenho.processado, empenho.naoProcessado});
    }
    return empenhos;
}

Grouped<int, Parcela> LeParcelas(db::Connection& conexao, const std::vector<EmpenhoPago>& empenhos) {
    std::set<int> pagos;
    for (const EmpenhoPago& empenho : empenhos)
        pagos.insert(empenho.empenho.pkemp);
    std::vector<Parcela> parcelas;
    for (const db::Row& row : conexao.Query(kParcelas)) {
        if (pagos.contains(row.Int("PKEMP"))) {
            parcelas.push_back({row.Int("PKEMP"), row.Int("NUMSUB"), row.Int("ID"), row.Money("VALOR"),
                                row.Text("TIPODOCFINAN"), row.Text("CHEQN"), row.Date("DTLAN")});
        }
    }
    std::ranges::sort(parcelas, {},
                      [](const Parcela& parcela) { return std::tuple(parcela.pkemp, parcela.numsub, parcela.id); });
    return GroupBy(std::move(parcelas), &Parcela::pkemp);
}

// Those with something paid, in the order of the lines, and their parcels.
Pagos LePagos(db::Connection& conexao, const db::Sql& consulta) {
    Pagos pagos;
    for (const db::Row& row : conexao.Query(consulta)) {
        EmpenhoPago empenho{LeEmpenho(row), row.Money("PAGONP"), row.Money("PAGOP")};
        if (!EmBrancoNoRelatorio(empenho.naoProcessado) || !EmBrancoNoRelatorio(empenho.processado))
            pagos.empenhos.push_back(std::move(empenho));
    }
    pagos.parcelas = LeParcelas(conexao, pagos.empenhos);
    return pagos;
}

// Worded, misspelling and all, as users have always read it.
void MostraCredorInvalido(TDM& dm, const QString& nome, const QString& credor) {
    dm.Mensagem("Documento do fornecedor é inválido! Corrija antes de contiunar a geração do XML.\n\nFornecedor: " +
                    nome + "\nDocumento: " + credor,
                MessageKind::Error);
}

// False after the message when the commitment's creditor does not check.
bool CredorConfere(TDM& dm, const EmpenhoDosRestos& empenho) {
    if (ValidaCredor(empenho.tipoDoCredor, empenho.credor))
        return true;
    MostraCredorInvalido(dm, empenho.nomeDoCredor, empenho.credor);
    return false;
}

} // namespace

struct LeiturasDeRestos::Lidas {
    const std::vector<EmpenhoInscrito>& Inscritos(db::Connection& conexao, const db::Sql& consulta) {
        return UmaVez(inscritos, conexao, consulta, [&] { return LeEmpenhosInscritos(conexao, consulta); });
    }
    const Pagos& PagosDe(db::Connection& conexao, const db::Sql& consulta) {
        return UmaVez(pagos, conexao, consulta, [&] { return LePagos(conexao, consulta); });
    }

    std::list<Leitura<std::vector<EmpenhoInscrito>>> inscritos;
    std::list<Leitura<Pagos>> pagos;
};

LeiturasDeRestos::LeiturasDeRestos() : lidas_(std::make_unique<Lidas>()) {}

LeiturasDeRestos::~LeiturasDeRestos() = default;

Table Cria_Tabela_XML_22_23() {
    return Table(CamposDasLinhas());
}

Table Cria_Tabela_XML_20_24() {
    std::vector<Field> campos = CamposDasLinhas();
    campos.insert(campos.end(), {{"LINHA_TIPODOC", FieldType::Text, 20},
                                 {"LINHA_NRODOC", FieldType::Text, 20},
                                 {"LINHA_DATADOC", FieldType::Text, 10}});
    return Table(campos);
}

std::optional<Table> LinhasInscritas(TDM& dm, const ChavesDoBalanco& chaves, const SelecaoDeRestos& selecao,
                                     const QString& anexoDescricao, int anexoNumero, Table campos, bool validaCredores,
                                     LeiturasDeRestos* lidas) {
    LeiturasDeRestos proprias;
    LeiturasDeRestos& leituras = lidas ? *lidas : proprias;
    const std::vector<EmpenhoInscrito> doExercicio = selecao.doExercicio
                                                         ? InscritosNoExercicio(leituras.APagar(), dm.Conexao(), chaves)
                                                         : std::vector<EmpenhoInscrito>();
    const std::vector<EmpenhoInscrito>& inscritos =
        selecao.doExercicio ? doExercicio
                            : leituras.Conteudo().Inscritos(dm.Conexao(), Consulta(kInscritos, chaves, selecao.filtro));
    Linhas linhas(std::move(campos), chaves, anexoDescricao, anexoNumero);
    for (const EmpenhoInscrito& inscrito : inscritos) {
        if (!selecao.Mantem(inscrito.empenho, chaves))
            continue;
        if (validaCredores && !CredorConfere(dm, inscrito.empenho))
            return std::nullopt;
        linhas.Nova(DoEmpenho(inscrito.empenho))
            .Set({{"LINHA_RPNPROC", inscrito.naoProcessado},
                  {"LINHA_RPPROC", inscrito.processado},
                  {"LINHA_RPTOTAL", inscrito.aPagar}});
    }
    return linhas.Tabela();
}

std::optional<Table> LinhasCanceladas(TDM& dm, const ChavesDoBalanco& chaves, const db::Condition& filtro,
                                      const QString& anexoDescricao, int anexoNumero) {
    Linhas linhas(Cria_Tabela_XML_22_23(), chaves, anexoDescricao, anexoNumero);
    for (const db::Row& anulacao : dm.Conexao().Query(Consulta(kCancelados, chaves, filtro))) {
        const EmpenhoDosRestos empenho = LeEmpenho(anulacao);
        if (!CredorConfere(dm, empenho))
            return std::nullopt;
        const Currency valor = anulacao.Money("CANCELADO");
        const bool processado = anulacao.Text("RPROC") == u"S";
        linhas.Nova(DoEmpenho(empenho))
            .Set({{"LINHA_RPNPROC", processado ? Value() : Value(valor)},
                  {"LINHA_RPPROC", processado ? Value(valor) : Value()},
                  {"LINHA_RPTOTAL", valor}});
    }
    return linhas.Tabela();
}

bool Gera_XML_22_23(TDM& dm, const ChavesDoBalanco& chaves, const QString& arquivo, const SelecaoDeRestos& selecao,
                    const QString& anexoDescricao, int anexoNumero, LeiturasDeRestos* lidas) {
    return Gera(dm, "Gera_XML_22_23", [&] {
        Guarda(
            dm,
            *LinhasInscritas(dm, chaves, selecao, anexoDescricao, anexoNumero, Cria_Tabela_XML_22_23(), false, lidas),
            arquivo);
        return true;
    });
}

bool Gera_XML_20_24(TDM& dm, const ChavesDoBalanco& chaves, const QString& arquivo, const SelecaoDeRestos& selecao,
                    const QString& anexoDescricao, int anexoNumero, LeiturasDeRestos* lidas) {
    return Gera(dm, "Gera_XML_20_24", [&] {
        LeiturasDeRestos proprias;
        const Pagos& pagos =
            (lidas ? *lidas : proprias).Conteudo().PagosDe(dm.Conexao(), Consulta(kPagos, chaves, selecao.filtro));
        Linhas linhas(Cria_Tabela_XML_20_24(), chaves, anexoDescricao, anexoNumero);
        for (const EmpenhoPago& pago : pagos.empenhos) {
            if (!selecao.Mantem(pago.empenho, chaves))
                continue;
            const NamedValues doEmpenho = DoEmpenho(pago.empenho);
            for (const Parcela& parcela : pagos.parcelas[pago.empenho.pkemp]) {
                if (!CredorConfere(dm, pago.empenho))
                    return false;
                // A parcel above what the commitment paid of its kind, as after an annulled payment, fills the total
                // alone.
                const auto cabe = [&](Currency valor) {
                    return valor.IsPositive() && valor >= parcela.valor ? Value(parcela.valor) : Value();
                };
                const QString numero = SoNumeros(parcela.documento);
                linhas.Nova(doEmpenho).Set({{"LINHA_RPNPROC", cabe(pago.naoProcessado)},
                                            {"LINHA_RPPROC", cabe(pago.processado)},
                                            {"LINHA_RPTOTAL", parcela.valor},
                                            {"LINHA_TIPODOC", TipoDoTribunal(parcela.tipoDocumento)},
                                            {"LINHA_NRODOC", numero.isEmpty() ? kSemNumeroDeDocumento : numero},
                                            {"LINHA_DATADOC", FormatDate(parcela.data)}});
            }
        }
        Guarda(dm, linhas.Tabela(), arquivo);
        return true;
    });
}

} // namespace general_balance
