// Annex 34, the movement of the fixed assets: per account of the court's chart under 123, the opening balance, the
// entries by incorporation and by acquisition, the depreciation and the write-offs of the year and the current
// balance, pre-filled from the court's journal and then corrected by the user.
#include "general_balance/anexos/anexo_34.h"

#include "core/util/text.h"
#include "general_balance/anexos/familia.h"
#include "general_balance/anexos/impressao.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "statements/ledger/razao.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace general_balance {
namespace {

constexpr CampoDoAnexo kCampos[] = {
    {"ENTIDADE", FieldType::Integer},     {"LINHA", FieldType::Integer},
    {"CONTA", FieldType::Text, 50},       {"DESCRICAO", FieldType::Text, 100},
    {"SALDO_ANTERIOR", FieldType::Money}, {"ENT_INCORPORACOES", FieldType::Money},
    {"ENT_AQUISICOES", FieldType::Money}, {"SAI_DEPRECIACOES", FieldType::Money},
    {"SAI_BAIXAS", FieldType::Money},     {"SALDO_ATUAL", FieldType::Money},
};
constexpr const char* kOrdem[] = {"CONTA"};
constexpr CelulaDoAnexo kCelulas[] = {
    {"CONTA", lrf::Tag::ColunaDado, FormaDaCelula::Texto},
    {"SALDO_ANTERIOR", lrf::Tag::ColunaDado},
    {"ENT_INCORPORACOES", lrf::Tag::ColunaDado},
    {"ENT_AQUISICOES", lrf::Tag::ColunaDado},
    {"SAI_DEPRECIACOES", lrf::Tag::ColunaDado},
    {"SAI_BAIXAS", lrf::Tag::ColunaDado},
    {"SALDO_ATUAL", lrf::Tag::ColunaDado},
};
constexpr DescritorDoAnexo kAnexo34{.numero = "34",
                                    .numeroXml = 34,
                                    .cabecalho = {},
                                    .campos = kCampos,
                                    .ordem = kOrdem,
                                    .campoNumero = "LINHA",
                                    .grupos = RegraDeGrupo::GrupoUnico,
                                    .celulas = kCelulas};

enum class Contas { Imobilizado, SemDepreciacao, Depreciacao };
enum class Lancamentos { Abertura, DoExercicio };
enum class Eventos { Quaisquer, Estes, SalvoEstes };
enum class Sinal { Debito, Credito, DebitoMenosCredito, CreditoMenosDebito };

// A part of the movement: which accounts, which entries and events, and where their amounts go.
struct Parte {
    Contas contas;
    Lancamentos lancamentos;
    Eventos eventos;
    std::span<const char* const> codigos; // Of Eventos::Estes and SalvoEstes.
    const char* coluna;
    Sinal sinal;
};

constexpr const char* kAquisicoes[] = {"5.R.004", "5.R.005", "3.R.004.1"};
constexpr const char* kBaixas[] = {"02.R.04.05", "02.R.04.06", "5.R.003"};
// The write-offs are left out of the incorporations too: else a write-off counts twice among them.
constexpr const char* kNemAquisicaoNemBaixa[] = {"5.R.004",   "5.R.005",    "5.R.003",
                                                 "3.R.004.1", "02.R.04.05", "02.R.04.06"};

constexpr Parte kPartes[] = {
    {Contas::Imobilizado, Lancamentos::Abertura, Eventos::Quaisquer, {}, "SALDO_ANTERIOR", Sinal::DebitoMenosCredito},
    {Contas::SemDepreciacao, Lancamentos::DoExercicio, Eventos::SalvoEstes, kNemAquisicaoNemBaixa, "ENT_INCORPORACOES",
     Sinal::Debito},
    {Contas::SemDepreciacao, Lancamentos::DoExercicio, Eventos::SalvoEstes, kNemAquisicaoNemBaixa, "SAI_BAIXAS",
     Sinal::Credito},
    {Contas::SemDepreciacao, Lancamentos::DoExercicio, Eventos::Estes, kAquisicoes, "ENT_AQUISICOES",
     Sinal::DebitoMenosCredito},
    {Contas::SemDepreciacao, Lancamentos::DoExercicio, Eventos::Estes, kBaixas, "SAI_BAIXAS",
     Sinal::CreditoMenosDebito},
    // Depreciation is negative and is added to the balance: the court's layout has it so.
    {Contas::Depreciacao,
     Lancamentos::DoExercicio,
     Eventos::Quaisquer,
     {},
     "SAI_DEPRECIACOES",
     Sinal::DebitoMenosCredito},
};

// The journal's fixed-asset entries, grouped by entity, account, opening or not, and event. An entry without its kind
// is neither an opening nor a movement of the year.
struct Movimento {
    int ug;
    QString balco;
    QString titulo;
    bool abertura;
    QString evento;
    Currency debito;
    Currency credito;
};

constexpr auto kMovimentos = R"(
    SELECT C.UG, C.BALCO, P.TITCO, IIF(C.IE <= 1, 1, 0) AS ABERTURA, TRIM(C.EVENTO) AS EVENTO,
           SUM(C.DEBIT) AS DEBITO, SUM(C.CREDI) AS CREDITO
    FROM CONDIA_TCE C
    JOIN CONPLA_TCE P ON P.BALCO = C.BALCO
    WHERE C.BALCO STARTING WITH '123' AND C.IE IS NOT NULL)";

// The same groups cut from the run's shared ledger, when it has read these books, with the chart's titles: in the
// order of the server's grouping.
std::optional<std::vector<Movimento>> MovimentosJaLidos(Execucao& execucao) {
    db::Connection& livros = execucao.dm.Conexao();
    const statements::RazaoCompartilhado* razao = execucao.RazaoDoExercicio();
    const auto lidos = razao ? razao->ImobilizadoJaLido(livros) : std::nullopt;
    if (!lidos)
        return std::nullopt;
    // As the join compares the codes: their trailing blanks aside.
    std::multimap<QString, QString> titulos;
    for (const db::Row& linha : livros.Query("SELECT BALCO, TITCO FROM CONPLA_TCE WHERE BALCO STARTING WITH '123'"))
        titulos.emplace(TrimDireita(linha.Text("BALCO")), linha.Text("TITCO"));
    std::vector<Movimento> movimentos;
    for (const statements::RazaoCompartilhado::Soma& soma : *lidos) {
        const Value& ug = soma.chave[0];
        if (execucao.chaves.Isolado() && (ug.IsNull() || ug.Int() != execucao.chaves.Entidade()))
            continue;
        const auto [inicio, fim] = titulos.equal_range(TrimDireita(soma.chave[1].Text()));
        for (auto titulo = inicio; titulo != fim; ++titulo)
            movimentos.push_back({ug.Int(), soma.chave[1].Text(), titulo->second, soma.chave[2].Int() == 1,
                                  soma.chave[3].Text(), soma.debitos, soma.creditos});
    }
    std::ranges::sort(movimentos, [](const Movimento& a, const Movimento& b) {
        return std::tie(a.ug, a.balco, a.titulo, a.abertura, a.evento) <
               std::tie(b.ug, b.balco, b.titulo, b.abertura, b.evento);
    });
    return movimentos;
}

std::vector<Movimento> LeMovimentos(Execucao& execucao) {
    if (std::optional<std::vector<Movimento>> lidos = MovimentosJaLidos(execucao))
        return std::move(*lidos);
    db::Sql sql(kMovimentos);
    if (execucao.chaves.Isolado())
        sql += db::Sql(" AND C.UG = :ug", {{"ug", execucao.chaves.Entidade()}});
    sql += db::Sql(" GROUP BY C.UG, C.BALCO, P.TITCO, 4, 5");
    std::vector<Movimento> movimentos;
    for (const db::Row& linha : execucao.dm.Conexao().Query(sql))
        movimentos.push_back({linha.Int("UG"), linha.Text("BALCO"), linha.Text("TITCO"), linha.Int("ABERTURA") == 1,
                              linha.Text("EVENTO"), linha.Money("DEBITO"), linha.Money("CREDITO")});
    return movimentos;
}

bool Pertence(const Parte& parte, const Movimento& movimento) {
    const bool depreciacao = movimento.balco.startsWith(u"1238");
    if ((parte.contas == Contas::SemDepreciacao && depreciacao) ||
        (parte.contas == Contas::Depreciacao && !depreciacao))
        return false;
    if (movimento.abertura != (parte.lancamentos == Lancamentos::Abertura))
        return false;
    const bool listado = std::ranges::any_of(
        parte.codigos, [&](const char* codigo) { return movimento.evento == QLatin1String(codigo); });
    switch (parte.eventos) {
    case Eventos::Quaisquer: return true;
    case Eventos::Estes: return listado;
    case Eventos::SalvoEstes: return !listado;
    }
    return false;
}

Currency Valor(Sinal sinal, const Movimento& movimento) {
    switch (sinal) {
    case Sinal::Debito: return movimento.debito;
    case Sinal::Credito: return movimento.credito;
    case Sinal::DebitoMenosCredito: return movimento.debito - movimento.credito;
    case Sinal::CreditoMenosDebito: return movimento.credito - movimento.debito;
    }
    return {};
}

constexpr const char* kValores[] = {"SALDO_ANTERIOR", "ENT_INCORPORACOES", "ENT_AQUISICOES", "SAI_DEPRECIACOES",
                                    "SAI_BAIXAS"};

Table MontaLinhasXML34(Execucao& execucao, const std::vector<Movimento>& movimentos) {
    const int entidade = execucao.chaves.Entidade();
    // In account order; a consolidated balance sums every entity's.
    Table linhas = DocumentoVazio(kAnexo34);
    std::map<QString, QString> titulos;
    for (const Movimento& movimento : movimentos)
        titulos.emplace(movimento.balco, movimento.titulo);
    for (const auto& [conta, titulo] : titulos) {
        Row& linha = linhas.Append(
            {{"ENTIDADE", entidade}, {"LINHA", linhas.RowCount() + 1}, {"CONTA", conta}, {"DESCRICAO", titulo}});
        for (const char* campo : kValores)
            linha.Set(campo, Currency());
    }
    std::map<QString, Row*> porConta;
    for (Row& linha : linhas)
        porConta[linha.Text("CONTA")] = &linha;
    for (const Movimento& movimento : movimentos) {
        execucao.progress.ThrowIfCancelled();
        Row& linha = *porConta.at(movimento.balco);
        for (const Parte& parte : kPartes)
            if (Pertence(parte, movimento))
                linha.Set(parte.coluna, linha.Money(parte.coluna) + Valor(parte.sinal, movimento));
    }
    Calcular_ColunasXML34(linhas);
    return linhas;
}

// 123810199 is "1.2.3.8.1.01.99".
QString ContaComPontos(const QString& conta) {
    return QStringList{conta.mid(0, 1), conta.mid(1, 1), conta.mid(2, 1), conta.mid(3, 1),
                       conta.mid(4, 1), conta.mid(5, 2), conta.mid(7, 2)}
        .join(u'.');
}

// The XML numbers the lines by a running count in account order, whatever their stored LINHA.
std::optional<lrf::Anexo> BG_XML_34(Execucao& execucao, const Documentos& documentos) {
    if (!documentos.Primeiro())
        return std::nullopt;
    const int entidade = execucao.chaves.Entidade();
    Table linhas = LinhasDaEntidade(kAnexo34, *documentos.Primeiro(), entidade);
    int numero = 0;
    for (Row& linha : linhas)
        linha.Set({{"LINHA", ++numero}, {"CONTA", ContaComPontos(linha.Text("CONTA"))}});
    return EscreveDocumento(kAnexo34, &linhas, entidade, documentos.nota);
}

} // namespace

bool DigitarXML34(Execucao& execucao, const QString& arquivo) {
    const std::vector<Movimento> movimentos = LeMovimentos(execucao);
    // Without fixed-asset entries an earlier document stays as it was, and a missing one missing.
    if (movimentos.empty())
        return true;
    return CalculaDocumento(execucao, kAnexo34, arquivo, [&] {
        Table documento = execucao.AbreAnexo(arquivo).value_or(DocumentoVazio(kAnexo34));
        documento.RemoveIf([&](const Row& linha) { return linha.Int("ENTIDADE") == execucao.chaves.Entidade(); });
        for (const Row& linha : MontaLinhasXML34(execucao, movimentos))
            documento.AppendCopy(linha);
        return documento;
    });
}

Table Cria_Tabela_XML34() {
    return DocumentoVazio(kAnexo34);
}

void ImprimirXML34(Execucao& execucao) {
    try {
        Table linhas = DocumentoVazio(kAnexo34);
        CopiaDocumento(execucao, NomePrincipal(*AnexoPorNumero(Anexos(), u"34"), execucao.chaves.entidadePadrao),
                       linhas, {SortKey("LINHA")});
        ImprimeAnexo(execucao, ":/src/general_balance/anexos/anexo_34.layout", {{"Linhas", std::move(linhas)}});
    } catch (const Error& erro) {
        execucao.Falha("imprimir XML34", erro);
    }
}

void Calcular_ColunasXML34(Table& linhas) {
    for (Row& linha : linhas) {
        // An empty amount counts as zero: the court would receive "0.0" for the whole balance.
        linha.Set("SALDO_ATUAL", linha.Money("SALDO_ANTERIOR") + linha.Money("ENT_AQUISICOES") +
                                     linha.Money("ENT_INCORPORACOES") - linha.Money("SAI_BAIXAS") +
                                     linha.Money("SAI_DEPRECIACOES"));
    }
}

const Ganchos kGanchosAnexo34{.calcula = DigitarXML34, .escreve = BG_XML_34};

} // namespace general_balance
