#include "statements/ledger/razao.h"

#include "core/util/text.h"
#include "platform/base/error.h"
#include "platform/db/read_ahead.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace statements {

namespace {

// A column by which reads group: what the server computes for it in a read of its own, and the entry's column that the
// shared read fetches bare, of which it takes the first characters when the expression does.
struct Coluna {
    const char* nome;
    const char* expressao = nome;
    const char* lida = nome;
    int caracteres = -1;
};

// A grouped row's value of a column it is grouped by, by the column's name.
using Valores = std::function<Value(const char*)>;

struct Leitura {
    Detalhe detalhe;
    std::vector<Coluna> colunas;
    void (*le)(const Valores&, Movimento&);
};

const std::vector<Leitura> kLeituras{
    {Detalhe::Entidade, {{"UG"}}, [](const Valores& v, Movimento& movimento) { movimento.empresa = v("UG").Int(); }},
    {Detalhe::Orgaos,
     {{"ORGAOCONCESSOR"}, {"ORGAORECEBEDOR"}},
     [](const Valores& v, Movimento& movimento) {
         movimento.concessor = v("ORGAOCONCESSOR").OptionalInt();
         movimento.recebedor = v("ORGAORECEBEDOR").OptionalInt();
     }},
    {Detalhe::AjusteDePerda,
     {{"AJUSTE", "IIF(IE = 32 AND EVENTO = 'AJ_PERDA', 1, 0)", "EVENTO"}},
     [](const Valores& v, Movimento& movimento) { movimento.ajusteDePerda = v("AJUSTE").Int() == 1; }},
    {Detalhe::Fonte,
     {{"FONGRUPO"}, {"FONCODIGO"}, {"VINGRUPO"}, {"FONRO"}},
     [](const Valores& v, Movimento& movimento) {
         movimento.fonte = {v("FONGRUPO").Text(), v("FONCODIGO").Text(), v("VINGRUPO").Text(), v("FONRO").Text(), {}};
     }},
    {Detalhe::FonteSTN,
     {{"FONTE_STN"}},
     [](const Valores& v, Movimento& movimento) { movimento.fonte.nacional = v("FONTE_STN").Text(); }},
    {Detalhe::Classificacao,
     {{"CATEC", "SUBSTRING(CDCATEC FROM 1 FOR 6)", "CDCATEC", 6},
      {"ORIGEM", "SUBSTRING(CODRE FROM 1 FOR 2)", "CODRE", 2}},
     [](const Valores& v, Movimento& movimento) {
         movimento.catec = v("CATEC").OptionalText();
         movimento.codre = v("ORIGEM").OptionalText();
     }},
    {Detalhe::Credor,
     {{"TAG"}, {"FORN_TIPO"}, {"FORN_IDENT"}},
     [](const Valores& v, Movimento& movimento) {
         constexpr int kTagDeCredor = 3;
         movimento.deCredor = v("TAG").Int() == kTagDeCredor;
         movimento.tipoDoCredor = v("FORN_TIPO").Text();
         movimento.documentoDoCredor = v("FORN_IDENT").Text();
     }},
};

// The patterns up to their first wildcard, without those that a shorter one covers.
QStringList Prefixos(const QStringList& padroes) {
    static const QRegularExpression kDoCuringaAoFim("[%_].*");
    QStringList todos = padroes;
    todos.replaceInStrings(kDoCuringaAoFim, {}).sort();
    QStringList prefixos;
    for (const QString& prefixo : todos) {
        if (prefixos.isEmpty() || !prefixo.startsWith(prefixos.last()))
            prefixos << prefixo;
    }
    return prefixos;
}

db::Condition DasContas(const QStringList& contas) {
    db::Condition condicao = db::Condition::Never();
    for (const QString& prefixo : Prefixos(contas))
        condicao |= db::Condition("BALCO STARTING WITH :prefixo", {{"prefixo", prefixo}});
    return condicao;
}

// The columns by which a read groups, in its order: the movement's four, then each detail's.
QStringList ColunasDoAgrupamento(const std::vector<Leitura>& leituras) {
    QStringList colunas{"BALCO", "IE", "ISF", "DIA"};
    for (const Leitura& leitura : leituras)
        for (const Coluna& coluna : leitura.colunas)
            colunas << coluna.nome;
    return colunas;
}

db::Sql Consulta(const Contexto& contexto, const db::Condition& lancamentos, const std::vector<Leitura>& leituras) {
    const db::Sql nomes(ColunasDoAgrupamento(leituras).join(", "), {});
    db::Sql expressoes = "BALCO, IE, ISF, DEBIT, CREDI";
    for (const Leitura& leitura : leituras)
        for (const Coluna& coluna : leitura.colunas)
            expressoes += db::Sql(", ") + coluna.expressao + " AS " + coluna.nome;
    return {R"(
        SELECT :nomes, SUM(DEBIT) AS DEBITOS, SUM(CREDI) AS CREDITOS
        FROM (SELECT :expressoes, IIF(DATAE > :abertura, 2, IIF(DATAE = :abertura, 1, 0)) AS DIA
              FROM CONDIA_TCE
              WHERE :lancamentos AND :entidades AND DATAE <= :fim)
        GROUP BY :nomes
        ORDER BY :nomes)",
            {{"nomes", nomes},
             {"expressoes", expressoes},
             {"lancamentos", lancamentos},
             {"entidades", contexto.entidades.Condicao("UG")},
             {"abertura", contexto.periodo.first},
             {"fim", contexto.periodo.last}}};
}

// Without a chart, the movement's account is not looked up and its indicator is the entry's own. Its sums are left
// to the caller.
Movimento LeMovimento(const Valores& valores, const Plano* plano, const std::vector<Leitura>& leituras) {
    Movimento movimento;
    movimento.conta = valores("BALCO").Text();
    movimento.noPlano = plano ? plano->Busca(movimento.conta) : nullptr;
    movimento.tipo = valores("IE").OptionalInt();
    movimento.isf = valores("ISF").OptionalText().value_or(movimento.noPlano ? movimento.noPlano->isf : QString());
    movimento.dia = static_cast<Dia>(valores("DIA").Int());
    for (const Leitura& leitura : leituras)
        leitura.le(valores, movimento);
    return movimento;
}

// What a shared read holds of a detail, copied into a movement of a ledger that asked for it.
void CopiaDetalhe(Detalhe detalhe, const Movimento& de, Movimento& para) {
    switch (detalhe) {
    case Detalhe::Entidade: para.empresa = de.empresa; break;
    case Detalhe::Orgaos:
        para.concessor = de.concessor;
        para.recebedor = de.recebedor;
        break;
    case Detalhe::AjusteDePerda: para.ajusteDePerda = de.ajusteDePerda; break;
    case Detalhe::Fonte: {
        const QString nacional = para.fonte.nacional;
        para.fonte = de.fonte;
        para.fonte.nacional = nacional;
        break;
    }
    case Detalhe::FonteSTN: para.fonte.nacional = de.fonte.nacional; break;
    case Detalhe::Classificacao:
        para.catec = de.catec;
        para.codre = de.codre;
        break;
    case Detalhe::Credor: break;
    }
}

std::vector<Leitura> Pedidas(const std::vector<Detalhe>& detalhes) {
    std::vector<Leitura> leituras;
    std::ranges::copy_if(
        kLeituras, std::back_inserter(leituras),
        [&](Detalhe detalhe) { return std::ranges::count(detalhes, detalhe) > 0; }, &Leitura::detalhe);
    return leituras;
}

// The kinds of entry of the year's closing, its final one, and of the adjustments for losses.
constexpr int kEncerramento = 33;
constexpr int kFinalizacao = 34;
constexpr int kAjusteDePerda = 32;

// The last kind of the year's own entries, and the range of days of the groups by month that a day falls in: before
// 1900, up to the year's first day, and each month after it.
constexpr int kUltimoDoAno = 31;

std::size_t FaixaDoDia(const QDate& dia, const QDate& abertura) {
    if (dia < QDate(1900, 1, 1))
        return 0;
    return dia <= abertura ? 1 : static_cast<std::size_t>(dia.month()) + 1;
}

// As TRIM does: of its blanks at either end.
QString Aparado(QStringView texto) {
    while (texto.startsWith(u' '))
        texto = texto.sliced(1);
    return TrimDireita(texto.toString());
}

// The accounts whose entries the shared read also groups by their whole codes, for the cash flow.
constexpr std::array kContasDeCodigos{"111", "114", "351", "451", "6221304", "6314", "6322"};
constexpr std::array kCodigosInteiros{"CDCATEC", "CDFUNCAO", "CDSUBFUNCAO", "CODRE", "EVENTO"};

const std::vector<Detalhe> kDetalhesCompartilhados{Detalhe::Entidade, Detalhe::Orgaos,   Detalhe::AjusteDePerda,
                                                   Detalhe::Fonte,    Detalhe::FonteSTN, Detalhe::Classificacao};

// Where the shared read holds each of these columns, which must be some of those it groups by.
std::vector<std::size_t> PosicoesNoCompartilhado(const QStringList& colunas) {
    static const QStringList lidas = ColunasDoAgrupamento(Pedidas(kDetalhesCompartilhados));
    std::vector<std::size_t> posicoes;
    for (const QString& coluna : colunas) {
        const qsizetype posicao = lidas.indexOf(coluna);
        if (posicao < 0)
            throw Error(QString("O razão não é lido por %1.").arg(coluna));
        posicoes.push_back(static_cast<std::size_t>(posicao));
    }
    return posicoes;
}

// Whether a row of the shared read, which holds every entity's, is of these entities: by its column UG, as the
// entities' condition on that column would choose it.
auto DasEntidades(const Entidades& entidades) {
    return [&entidades, ug = PosicoesNoCompartilhado({"UG"}).front()](const std::vector<Value>& chave) {
        return entidades.Consolidado() ||
               (!chave[ug].IsNull() && std::ranges::binary_search(entidades.Membros(), chave[ug].Int()));
    };
}

// The parts that the shared read splits the entries into, each read on a connection of its own: more of them, side
// by side, slow the engine down.
constexpr int kPartes = 4;

// The first and the last key of the entries, when an active ascending index leads with it, so that each part reads
// only its own entries; found through that index, with no scan of the entries.
constexpr auto kExtensaoDasChaves = R"(
    EXECUTE BLOCK RETURNS (PRIMEIRA BIGINT, ULTIMA BIGINT) AS
    DECLARE VARIABLE MEIO BIGINT;
    DECLARE VARIABLE ACIMA BIGINT;
    DECLARE VARIABLE ACHADA BIGINT;
    BEGIN
      IF (EXISTS(SELECT 1
                 FROM RDB$INDICES I
                 JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME
                 WHERE I.RDB$RELATION_NAME = 'CONDIA_TCE' AND S.RDB$FIELD_NAME = 'SEQUENCIA'
                   AND S.RDB$FIELD_POSITION = 0 AND COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0
                   AND COALESCE(I.RDB$INDEX_TYPE, 0) = 0)) THEN
      BEGIN
        SELECT FIRST 1 SEQUENCIA FROM CONDIA_TCE WHERE SEQUENCIA IS NOT NULL ORDER BY SEQUENCIA INTO :PRIMEIRA;
        ULTIMA = PRIMEIRA;
        ACIMA = 2147483647;
        WHILE (ULTIMA < ACIMA) DO
        BEGIN
          MEIO = ULTIMA + (ACIMA - ULTIMA + 1) / 2;
          ACHADA = NULL;
          SELECT FIRST 1 SEQUENCIA FROM CONDIA_TCE WHERE SEQUENCIA >= :MEIO ORDER BY SEQUENCIA INTO :ACHADA;
          IF (ACHADA IS NULL) THEN ACIMA = MEIO - 1; ELSE ULTIMA = ACHADA;
        END
      END
      SUSPEND;
    END)";

// Ranges of the key of about as many keys each, of which the first and the last are open, and the first also takes
// the entries without a key: together they choose every entry once. One part of every entry when the keys cannot be
// found through an index, or are too few to split.
std::vector<db::Condition> PartesDoRazao(db::Connection& livros) {
    db::Rows extensao = livros.Query(db::Sql(kExtensaoDasChaves, {}));
    const db::Row* chaves = extensao.Next();
    if (!chaves || chaves->At(0).IsNull())
        return {db::Condition()};
    const qint64 primeira = chaves->At(0).Int64();
    const qint64 ultima = chaves->At(1).Int64();
    if (ultima - primeira < kPartes)
        return {db::Condition()};
    std::vector<qint64> limites;
    for (qint64 parte = 1; parte < kPartes; ++parte)
        limites.push_back(primeira + (ultima - primeira + 1) * parte / kPartes);
    std::vector<db::Condition> partes{
        db::Condition("SEQUENCIA < :ate OR SEQUENCIA IS NULL", {{"ate", limites.front()}})};
    for (std::size_t limite = 1; limite < limites.size(); ++limite)
        partes.emplace_back("SEQUENCIA >= :desde AND SEQUENCIA < :ate",
                            db::Parameters{{"desde", limites[limite - 1]}, {"ate", limites[limite]}});
    partes.emplace_back("SEQUENCIA >= :desde", db::Parameters{{"desde", limites.back()}});
    return partes;
}

// A group's key as the read compares it: texts without their trailing blanks.
std::vector<Value> ChaveDeJuncao(const std::vector<Value>& chave) {
    std::vector<Value> comparada = chave;
    for (Value& valor : comparada)
        if (valor.GetType() == Value::Type::Text)
            valor = TrimDireita(valor.Text());
    return comparada;
}

// Adds the sums of a part's groups to those of the same key, or as new groups after them.
void JuntaSomas(std::vector<RazaoCompartilhado::Soma>&& parte, std::vector<RazaoCompartilhado::Soma>& em) {
    std::map<std::vector<Value>, std::size_t> posicoes;
    for (std::size_t grupo = 0; grupo < em.size(); ++grupo)
        posicoes.emplace(ChaveDeJuncao(em[grupo].chave), grupo);
    for (RazaoCompartilhado::Soma& soma : parte) {
        const auto [posicao, nova] = posicoes.try_emplace(ChaveDeJuncao(soma.chave), em.size());
        if (nova) {
            em.push_back(std::move(soma));
            continue;
        }
        em[posicao->second].debitos += soma.debitos;
        em[posicao->second].creditos += soma.creditos;
    }
}

// What `le` reads of each part, side by side: the first on `livros`, each other on a connection of its own, which a
// stop of `parada` cancels; the others' results are added to the first's by `junta`, in their order.
template <typename Le, typename Junta>
auto LeEmPartes(db::Connection& livros, const std::stop_token& parada, const std::vector<db::Condition>& partes,
                const Le& le, const Junta& junta) {
    using Lido = std::invoke_result_t<const Le&, db::Connection&, const db::Condition&>;
    std::vector<std::unique_ptr<db::ReadAhead<Lido>>> outras;
    for (std::size_t parte = 1; parte < partes.size(); ++parte)
        outras.push_back(std::make_unique<db::ReadAhead<Lido>>(
            livros.GetSettings(), parada,
            [&le, condicao = partes[parte]](db::Connection& propria) { return le(propria, condicao); }));
    Lido lido = le(livros, partes.front());
    for (const auto& outra : outras)
        junta(outra->Take(livros), lido);
    return lido;
}

} // namespace

void RazaoCompartilhado::Junta(Lido&& parte, Lido& partes) {
    std::map<std::vector<Value>, std::size_t> posicoes;
    for (std::size_t grupo = 0; grupo < partes.chaves.size(); ++grupo)
        posicoes.emplace(ChaveDeJuncao(partes.chaves[grupo]), grupo);
    for (std::size_t grupo = 0; grupo < parte.chaves.size(); ++grupo) {
        const auto [posicao, novo] = posicoes.try_emplace(ChaveDeJuncao(parte.chaves[grupo]), partes.chaves.size());
        if (novo) {
            partes.chaves.push_back(std::move(parte.chaves[grupo]));
            partes.movimentos.push_back(std::move(parte.movimentos[grupo]));
            continue;
        }
        Movimento& movimento = partes.movimentos[posicao->second];
        movimento.debitos += parte.movimentos[grupo].debitos;
        movimento.creditos += parte.movimentos[grupo].creditos;
    }
    JuntaSomas(std::move(*parte.codigos), *partes.codigos);
    JuntaSomas(std::move(parte.imobilizado), partes.imobilizado);
    if (parte.meses && partes.meses)
        JuntaSomas(std::move(*parte.meses), *partes.meses);
    for (const auto& [entidade, dia] : parte.finalizacoes) {
        QDate& ultimo = partes.finalizacoes[entidade];
        ultimo = std::max(ultimo, dia);
    }
    // A closing entry without a day is the first of its entity's.
    for (const auto& [entidade, dia] : parte.encerramentos) {
        const auto [primeiro, novo] = partes.encerramentos.try_emplace(entidade, dia);
        if (!novo && primeiro->second.isValid() && (!dia.isValid() || dia < primeiro->second))
            primeiro->second = dia;
    }
}

bool RazaoCompartilhado::Serve(const db::Connection& livros, const Period& periodo) const {
    return lido_ && lido_->livros == &livros && lido_->periodo == periodo;
}

// A read of the ledger started ahead, for the books and days that it was started for. Its parts stop when it is
// dropped, as well as when the job stops.
struct RazaoCompartilhado::Antecipada {
    Antecipada(db::Connection& livros, const Period& periodo, const std::stop_token& parada)
        : livros(&livros),
          periodo(periodo),
          repassa(parada, Repassa{&partes}),
          leitura(livros.GetSettings(), parada, [periodo, token = partes.get_token()](db::Connection& propria) {
              return Le(propria, periodo, token);
          }) {}
    Antecipada(const Antecipada&) = delete;
    ~Antecipada() { partes.request_stop(); }

    struct Repassa {
        std::stop_source* partes;
        void operator()() const { partes->request_stop(); }
    };

    const db::Connection* livros;
    Period periodo;
    std::stop_source partes;
    std::stop_callback<Repassa> repassa;
    db::ReadAhead<Lido> leitura;
};

RazaoCompartilhado::RazaoCompartilhado() = default;
RazaoCompartilhado::~RazaoCompartilhado() = default;

std::shared_future<void> RazaoCompartilhado::Antecipa(db::Connection& livros, const Period& periodo,
                                                      const std::stop_token& parada) {
    if (lido_ || antecipada_)
        return {};
    antecipada_ = std::make_unique<Antecipada>(livros, periodo, parada);
    return antecipada_->leitura.Ended();
}

void RazaoCompartilhado::Abandona() {
    antecipada_.reset();
}

void RazaoCompartilhado::EsqueceCodigos() {
    antecipada_.reset();
    if (lido_)
        lido_->codigos.reset();
}

const RazaoCompartilhado::Lido* RazaoCompartilhado::Para(const Contexto& contexto) {
    if (lido_)
        return Serve(contexto.livros, contexto.periodo) ? &*lido_ : nullptr;
    std::unique_ptr<Antecipada> antecipada = std::move(antecipada_);
    if (antecipada && antecipada->livros == &contexto.livros && antecipada->periodo == contexto.periodo) {
        lido_ = antecipada->leitura.Take(contexto.livros);
        lido_->livros = &contexto.livros;
    } else {
        // One started for other books or days is dropped here, before this read.
        antecipada.reset();
        lido_ = Le(contexto.livros, contexto.periodo, contexto.progress.StopToken());
    }
    return &*lido_;
}

RazaoCompartilhado::Lido RazaoCompartilhado::Le(db::Connection& livros, const Period& periodo,
                                                const std::stop_token& parada) {
    Lido leitura = LeEmPartes(
        livros, parada, PartesDoRazao(livros),
        [&periodo](db::Connection& propria, const db::Condition& parte) { return LeParte(propria, periodo, parte); },
        Junta);
    leitura.livros = &livros;
    return leitura;
}

RazaoCompartilhado::Lido RazaoCompartilhado::LeParte(db::Connection& livros, const Period& periodo,
                                                     const db::Condition& parte) {
    Lido leitura{.livros = &livros, .periodo = periodo};
    // Grouped here, not by the server: its sort of every entry by all these columns takes twice as long as fetching
    // the entries, and yields only a few thousand groups. The entries come bare, every one of them: what a read of
    // its own has the server compute on each, the day, the loss adjustment and the codes' first digits, and the
    // choice of the period's days, cost the server more than this side.
    const std::vector<Leitura> leituras = Pedidas(kDetalhesCompartilhados);
    QStringList lidas{"BALCO", "IE", "ISF", "DATAE", "DEBIT", "CREDI", "CDFUNCAO", "CDSUBFUNCAO"};
    for (const Leitura& leitura : leituras)
        for (const Coluna& coluna : leitura.colunas)
            if (!lidas.contains(coluna.lida))
                lidas << coluna.lida;
    db::Rows lancamentos = livros.Query(
        db::Sql(QString("SELECT %1 FROM CONDIA_TCE WHERE :parte").arg(lidas.join(", ")), {{"parte", parte}}));
    const auto posicao = [&](const char* nome) { return static_cast<int>(lidas.indexOf(nome)); };
    const int data = posicao("DATAE");
    const int tipo = posicao("IE");
    const int entidade = posicao("UG");
    const int evento = posicao("EVENTO");
    const int debito = posicao("DEBIT");
    const int credito = posicao("CREDI");

    // How each column it groups by comes from an entry.
    enum class Origem { Coluna, Inicio, Dia, Ajuste };
    struct Derivada {
        Origem origem;
        int coluna = -1;
        int caracteres = -1;
    };
    std::vector<Derivada> derivadas{
        {Origem::Coluna, posicao("BALCO")}, {Origem::Coluna, tipo}, {Origem::Coluna, posicao("ISF")}, {Origem::Dia}};
    for (const Leitura& leitura : leituras)
        for (const Coluna& coluna : leitura.colunas)
            derivadas.push_back({leitura.detalhe == Detalhe::AjusteDePerda ? Origem::Ajuste
                                 : coluna.caracteres >= 0                  ? Origem::Inicio
                                                                           : Origem::Coluna,
                                 posicao(coluna.lida), coluna.caracteres});
    const QStringList nomes = ColunasDoAgrupamento(leituras);
    // The columns of the groups by whole codes, after BALCO, IE, ISF, DIA and UG.
    std::vector<int> codigos;
    for (const char* coluna : kCodigosInteiros)
        codigos.push_back(posicao(coluna));
    const std::array<std::size_t, 5> doGrupo = {0, 1, 2, 3, static_cast<std::size_t>(nomes.indexOf("UG"))};
    // Per group: the groups by whole codes that it splits into, when it is of an account that needs them.
    std::vector<std::optional<std::unordered_map<std::string, std::size_t>>> porCodigos;
    std::string chaveDosCodigos;

    const QDate& abertura = periodo.first;
    const QDate& fim = periodo.last;
    // Per group of the year's own kinds, when the days are a calendar year: its sums in each range of days.
    using Faixas = std::array<std::optional<std::pair<Currency, Currency>>, kFaixas>;
    const bool porMes = abertura == QDate(abertura.year(), 1, 1) && fim == QDate(abertura.year(), 12, 31);
    std::vector<std::unique_ptr<Faixas>> faixas;
    // Per group, whether it is of the fixed assets with a kind; and their groups by entity, account, opening and
    // event.
    std::vector<bool> doImobilizado;
    std::unordered_map<std::string, std::size_t> imobilizado;
    std::string chaveDoImobilizado;
    const int balco = posicao("BALCO");
    const auto notaImobilizado = [&](const db::Row& row, int ie, const Currency& debitado, const Currency& creditado) {
        const Value lido = row.At(evento);
        const Value aparado = lido.IsNull() ? lido : Value(Aparado(lido.Text()));
        chaveDoImobilizado.clear();
        row.AppendKey(entidade, chaveDoImobilizado);
        row.AppendKey(balco, chaveDoImobilizado);
        chaveDoImobilizado += ie <= 1 ? '1' : '0';
        chaveDoImobilizado += aparado.IsNull() ? std::string(1, '\0') : '\1' + aparado.Text().toStdString();
        const auto [grupo, novo] = imobilizado.try_emplace(chaveDoImobilizado, leitura.imobilizado.size());
        if (novo)
            leitura.imobilizado.push_back({{row.At(entidade), row.At(balco), ie <= 1 ? 1 : 0, aparado}, {}, {}});
        leitura.imobilizado[grupo->second].debitos += debitado;
        leitura.imobilizado[grupo->second].creditos += creditado;
    };
    std::unordered_map<std::string, std::size_t> grupos;
    std::string chave;
    std::vector<Value> valores(derivadas.size());
    for (const db::Row& row : lancamentos) {
        const QDate dia = row.At(data).Date();
        const std::optional<int> ie = row.At(tipo).OptionalInt();
        if (ie == kEncerramento || ie == kFinalizacao) {
            const auto [primeiro, novo] = leitura.encerramentos.try_emplace(row.At(entidade).OptionalInt(), dia);
            if (!novo && primeiro->second.isValid() && (!dia.isValid() || dia < primeiro->second))
                primeiro->second = dia;
        }
        if ((!dia.isValid() || dia > fim) && ie && row.At(balco).Text().startsWith(u"123"))
            notaImobilizado(row, *ie, row.At(debito).Money(), row.At(credito).Money());
        if (!dia.isValid())
            continue;
        if (ie == kFinalizacao) {
            QDate& ultimo = leitura.finalizacoes[row.At(entidade).OptionalInt()];
            ultimo = std::max(ultimo, dia);
        }
        if (dia > fim)
            continue;
        const int classe = static_cast<int>(dia > abertura    ? Dia::AposAbertura
                                            : dia == abertura ? Dia::Abertura
                                                              : Dia::AntesDoExercicio);
        // As the server compares texts: its trailing blanks aside.
        const bool ajuste = ie == kAjusteDePerda && TrimDireita(row.At(evento).Text()) == u"AJ_PERDA";
        chave.clear();
        for (const Derivada& derivada : derivadas) {
            switch (derivada.origem) {
            case Origem::Coluna: row.AppendKey(derivada.coluna, chave); break;
            case Origem::Inicio: row.AppendKey(derivada.coluna, chave, derivada.caracteres); break;
            case Origem::Dia: chave += static_cast<char>(classe); break;
            case Origem::Ajuste: chave += ajuste ? '1' : '0'; break;
            }
        }
        const auto [grupo, novo] = grupos.try_emplace(chave, leitura.movimentos.size());
        if (novo) {
            for (std::size_t i = 0; i < derivadas.size(); ++i) {
                const Derivada& derivada = derivadas[i];
                switch (derivada.origem) {
                case Origem::Coluna: valores[i] = row.At(derivada.coluna); break;
                case Origem::Inicio: {
                    const Value valor = row.At(derivada.coluna);
                    valores[i] = valor.IsNull() ? valor : Value(valor.Text().left(derivada.caracteres));
                    break;
                }
                case Origem::Dia: valores[i] = classe; break;
                case Origem::Ajuste: valores[i] = ajuste ? 1 : 0; break;
                }
            }
            leitura.movimentos.push_back(
                LeMovimento([&](const char* nome) { return valores[static_cast<std::size_t>(nomes.indexOf(nome))]; },
                            nullptr, leituras));
            leitura.chaves.push_back(valores);
            const QString& conta = leitura.movimentos.back().conta;
            porCodigos.emplace_back();
            if (std::ranges::any_of(kContasDeCodigos, [&](const char* prefixo) { return conta.startsWith(prefixo); }))
                porCodigos.back().emplace();
            faixas.push_back(porMes && ie && *ie <= kUltimoDoAno ? std::make_unique<Faixas>() : nullptr);
            doImobilizado.push_back(ie && conta.startsWith(u"123"));
        }
        Movimento& movimento = leitura.movimentos[grupo->second];
        const Currency debitado = row.At(debito).Money();
        const Currency creditado = row.At(credito).Money();
        movimento.debitos += debitado;
        movimento.creditos += creditado;
        if (doImobilizado[grupo->second])
            notaImobilizado(row, *ie, debitado, creditado);
        if (const auto& doGrupo = faixas[grupo->second]) {
            auto& soma = (*doGrupo)[FaixaDoDia(dia, abertura)];
            if (!soma)
                soma.emplace();
            soma->first += debitado;
            soma->second += creditado;
        }
        if (auto& subgrupos = porCodigos[grupo->second]) {
            chaveDosCodigos.clear();
            for (const int coluna : codigos)
                row.AppendKey(coluna, chaveDosCodigos);
            std::vector<Soma>& somas = *leitura.codigos;
            const auto [subgrupo, novoSubgrupo] = subgrupos->try_emplace(chaveDosCodigos, somas.size());
            if (novoSubgrupo) {
                std::vector<Value> chaveDoSubgrupo;
                for (const std::size_t i : doGrupo)
                    chaveDoSubgrupo.push_back(leitura.chaves[grupo->second][i]);
                for (const int coluna : codigos)
                    chaveDoSubgrupo.push_back(row.At(coluna));
                somas.push_back({std::move(chaveDoSubgrupo), {}, {}});
            }
            somas[subgrupo->second].debitos += debitado;
            somas[subgrupo->second].creditos += creditado;
        }
    }
    if (porMes) {
        std::vector<Soma>& meses = leitura.meses.emplace();
        const auto ug = static_cast<std::size_t>(nomes.indexOf("UG"));
        for (std::size_t grupo = 0; grupo < faixas.size(); ++grupo) {
            if (!faixas[grupo])
                continue;
            const std::vector<Value>& chave = leitura.chaves[grupo];
            for (std::size_t faixa = 0; faixa < kFaixas; ++faixa) {
                if (const auto& soma = (*faixas[grupo])[faixa])
                    meses.push_back({{chave[0], chave[ug], chave[2], chave[1], static_cast<int>(faixa)},
                                     soma->first,
                                     soma->second});
            }
        }
    }
    return leitura;
}

std::optional<std::vector<RazaoCompartilhado::Soma>> RazaoCompartilhado::ImobilizadoJaLido(
    const db::Connection& livros) const {
    if (!lido_ || lido_->livros != &livros)
        return std::nullopt;
    return lido_->imobilizado;
}

Period RazaoCompartilhado::DiasDaFaixa(std::size_t faixa, int exercicio) {
    const QDate primeiro(exercicio, 1, 1);
    switch (faixa) {
    case 0: return {QDate(1, 1, 1), QDate(1899, 12, 31)};
    case 1: return {QDate(1900, 1, 1), primeiro};
    default: {
        Period mes = Period::Month(exercicio, static_cast<int>(faixa) - 1);
        if (faixa == 2)
            mes.first = primeiro.addDays(1);
        return mes;
    }
    }
}

std::optional<std::vector<RazaoCompartilhado::Soma>> RazaoCompartilhado::MesesJaLidos(const db::Connection& livros,
                                                                                      const Period& periodo) const {
    if (!Serve(livros, periodo))
        return std::nullopt;
    return lido_->meses;
}

std::optional<std::vector<RazaoCompartilhado::Soma>> RazaoCompartilhado::CodigosJaLidos(const db::Connection& livros,
                                                                                        const Period& periodo) const {
    if (!Serve(livros, periodo))
        return std::nullopt;
    return lido_->codigos;
}

std::optional<std::optional<QDate>> RazaoCompartilhado::FinalizacaoJaLida(const db::Connection& livros,
                                                                          std::optional<int> entidade) const {
    if (!lido_ || lido_->livros != &livros)
        return std::nullopt;
    std::optional<QDate> ultimo;
    for (const auto& [ug, dia] : lido_->finalizacoes) {
        if ((!entidade || ug == entidade) && (!ultimo || dia > *ultimo))
            ultimo = dia;
    }
    return ultimo;
}

std::optional<std::optional<QDate>> RazaoCompartilhado::EncerramentoJaLido(
    const db::Connection& livros, const std::function<bool(std::optional<int>)>& daEntidade) const {
    if (!lido_ || lido_->livros != &livros)
        return std::nullopt;
    std::optional<QDate> primeiro;
    for (const auto& [ug, dia] : lido_->encerramentos) {
        if (!daEntidade(ug))
            continue;
        if (!dia.isValid())
            return std::optional<QDate>();
        if (!primeiro || dia < *primeiro)
            primeiro = dia;
    }
    return primeiro;
}

std::optional<std::vector<RazaoCompartilhado::Soma>> RazaoCompartilhado::SomasJaLidas(
    const db::Connection& livros, const Entidades& entidades, const Period& periodo, const QStringList& colunas) const {
    if (!Serve(livros, periodo))
        return std::nullopt;
    const std::vector<std::size_t> posicoes = PosicoesNoCompartilhado(colunas);
    const auto dasEntidades = DasEntidades(entidades);
    std::map<std::vector<Value>, std::pair<Currency, Currency>> grupos;
    for (std::size_t linha = 0; linha < lido_->chaves.size(); ++linha) {
        if (!dasEntidades(lido_->chaves[linha]))
            continue;
        std::vector<Value> chave;
        chave.reserve(posicoes.size());
        for (const std::size_t posicao : posicoes)
            chave.push_back(lido_->chaves[linha][posicao]);
        auto& [debitos, creditos] = grupos[std::move(chave)];
        debitos += lido_->movimentos[linha].debitos;
        creditos += lido_->movimentos[linha].creditos;
    }
    std::vector<Soma> somas;
    somas.reserve(grupos.size());
    for (auto& [chave, valores] : grupos)
        somas.push_back({chave, valores.first, valores.second});
    return somas;
}

Razao::Razao(const Contexto& contexto, const QStringList& contas, const std::vector<Detalhe>& detalhes)
    : plano_(contexto.livros) {
    contexto.progress.ThrowIfCancelled();
    const bool doCredor = std::ranges::count(detalhes, Detalhe::Credor) > 0;
    if (const auto* compartilhado = contexto.razao && !doCredor ? contexto.razao->Para(contexto) : nullptr) {
        Agrupa(compartilhado->chaves, compartilhado->movimentos, contexto.entidades, Prefixos(contas), detalhes);
        return;
    }
    const std::vector<Leitura> leituras = Pedidas(detalhes);
    db::Condition lancamentos = DasContas(contas);
    if (std::ranges::count(detalhes, Detalhe::AjusteDePerda) > 0)
        lancamentos |= db::Condition("IE = 32 AND EVENTO = 'AJ_PERDA'");
    // Of all entities the server goes through every entry, which it does faster in parts side by side; of one, or a
    // few, it finds them through the index on entity and account.
    const std::vector<db::Condition> partes =
        contexto.entidades.Consolidado() ? PartesDoRazao(contexto.livros) : std::vector{db::Condition()};
    const QStringList nomes = ColunasDoAgrupamento(leituras);
    // A query gives the columns it groups by, then the sums.
    std::vector<RazaoCompartilhado::Soma> somas = LeEmPartes(
        contexto.livros, contexto.progress.StopToken(), partes,
        [&](db::Connection& livros, const db::Condition& parte) {
            std::vector<RazaoCompartilhado::Soma> lidas;
            for (const db::Row& row : livros.Query(Consulta(contexto, lancamentos && parte, leituras))) {
                std::vector<Value> chave;
                for (int coluna = 0; coluna < nomes.size(); ++coluna)
                    chave.push_back(row.At(coluna));
                lidas.push_back({std::move(chave), row.Money("DEBITOS"), row.Money("CREDITOS")});
            }
            return lidas;
        },
        JuntaSomas);
    // Read in parts, in the order by which a read in one piece gives them.
    if (partes.size() > 1)
        std::ranges::sort(somas, [](const RazaoCompartilhado::Soma& a, const RazaoCompartilhado::Soma& b) {
            return ChaveDeJuncao(a.chave) < ChaveDeJuncao(b.chave);
        });
    for (const RazaoCompartilhado::Soma& soma : somas) {
        Movimento movimento =
            LeMovimento([&](const char* nome) { return soma.chave[static_cast<std::size_t>(nomes.indexOf(nome))]; },
                        &plano_, leituras);
        movimento.debitos = soma.debitos;
        movimento.creditos = soma.creditos;
        movimentos_.push_back(std::move(movimento));
    }
}

void Razao::Agrupa(const std::vector<std::vector<Value>>& chaves, const std::vector<Movimento>& lidos,
                   const Entidades& entidades, const QStringList& prefixos, const std::vector<Detalhe>& detalhes) {
    // The columns of the details asked for, in the order in which a read of its own groups and orders them.
    const std::vector<std::size_t> colunas = PosicoesNoCompartilhado(ColunasDoAgrupamento(Pedidas(detalhes)));
    const bool ajustes = std::ranges::count(detalhes, Detalhe::AjusteDePerda) > 0;
    const auto dasEntidades = DasEntidades(entidades);
    std::map<std::vector<Value>, Movimento> grupos;
    for (std::size_t linha = 0; linha < lidos.size(); ++linha) {
        if (!dasEntidades(chaves[linha]))
            continue;
        const Movimento& lido = lidos[linha];
        const bool daConta = std::ranges::any_of(prefixos, [&](const QString& p) { return lido.conta.startsWith(p); });
        if (!daConta && !(ajustes && lido.ajusteDePerda))
            continue;
        std::vector<Value> chave;
        chave.reserve(colunas.size());
        for (const std::size_t c : colunas)
            chave.push_back(chaves[linha][c]);
        auto [grupo, novo] = grupos.try_emplace(std::move(chave));
        Movimento& movimento = grupo->second;
        if (novo) {
            movimento.conta = lido.conta;
            movimento.noPlano = plano_.Busca(movimento.conta);
            movimento.tipo = lido.tipo;
            const Value& isf = grupo->first[2];
            movimento.isf = !isf.IsNull() ? isf.Text() : movimento.noPlano ? movimento.noPlano->isf : QString();
            movimento.dia = lido.dia;
            for (Detalhe detalhe : detalhes)
                CopiaDetalhe(detalhe, lido, movimento);
        }
        movimento.debitos += lido.debitos;
        movimento.creditos += lido.creditos;
    }
    movimentos_.reserve(grupos.size());
    for (auto& [chave, movimento] : grupos)
        movimentos_.push_back(std::move(movimento));
}

std::vector<const Movimento*> Razao::Movimentos(const Selecao& selecao) const {
    std::vector<const Movimento*> selecionados;
    for (const Movimento& movimento : movimentos_) {
        if (selecao.Contem(movimento))
            selecionados.push_back(&movimento);
    }
    return selecionados;
}

std::optional<Currency> Razao::Total(const Selecao& selecao) const {
    std::optional<Currency> total;
    for (const Movimento* movimento : Movimentos(selecao))
        total = total.value_or(Currency()) + selecao.medida(*movimento);
    return total;
}

} // namespace statements
