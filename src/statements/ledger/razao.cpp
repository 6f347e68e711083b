#include "statements/ledger/razao.h"

#include "platform/base/error.h"

#include <QRegularExpression>

#include <algorithm>
#include <string>
#include <unordered_map>

namespace statements {
namespace {

struct Coluna {
    const char* nome;
    const char* expressao = nome;
};

struct Leitura {
    Detalhe detalhe;
    std::vector<Coluna> colunas;
    void (*le)(const db::Row&, Movimento&);
};

const std::vector<Leitura> kLeituras{
    {Detalhe::Entidade, {{"UG"}}, [](const db::Row& row, Movimento& movimento) { movimento.empresa = row.Int("UG"); }},
    {Detalhe::Orgaos,
     {{"ORGAOCONCESSOR"}, {"ORGAORECEBEDOR"}},
     [](const db::Row& row, Movimento& movimento) {
         movimento.concessor = row.OptionalInt("ORGAOCONCESSOR");
         movimento.recebedor = row.OptionalInt("ORGAORECEBEDOR");
     }},
    {Detalhe::AjusteDePerda,
     {{"AJUSTE", "IIF(IE = 32 AND EVENTO = 'AJ_PERDA', 1, 0)"}},
     [](const db::Row& row, Movimento& movimento) { movimento.ajusteDePerda = row.Int("AJUSTE") == 1; }},
    {Detalhe::Fonte,
     {{"FONGRUPO"}, {"FONCODIGO"}, {"VINGRUPO"}, {"FONRO"}},
     [](const db::Row& row, Movimento& movimento) { movimento.fonte = LeCodigosDaFonte(row); }},
    {Detalhe::FonteSTN,
     {{"FONTE_STN"}},
     [](const db::Row& row, Movimento& movimento) { movimento.fonte.nacional = row.Text("FONTE_STN"); }},
    {Detalhe::Classificacao,
     {{"CATEC", "SUBSTRING(CDCATEC FROM 1 FOR 6)"}, {"ORIGEM", "SUBSTRING(CODRE FROM 1 FOR 2)"}},
     [](const db::Row& row, Movimento& movimento) {
         movimento.catec = row.OptionalText("CATEC");
         movimento.codre = row.OptionalText("ORIGEM");
     }},
    {Detalhe::Credor,
     {{"TAG"}, {"FORN_TIPO"}, {"FORN_IDENT"}},
     [](const db::Row& row, Movimento& movimento) {
         constexpr int kTagDeCredor = 3;
         movimento.deCredor = row.Int("TAG") == kTagDeCredor;
         movimento.tipoDoCredor = row.Text("FORN_TIPO");
         movimento.documentoDoCredor = row.Text("FORN_IDENT");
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

// One row per entry of those entities, with the columns that a read groups by under their names, and DEBIT and CREDI.
db::Sql Lancamentos(const Contexto& contexto, const Entidades& entidades, const db::Condition& lancamentos,
                    const std::vector<Leitura>& leituras) {
    db::Sql expressoes = "BALCO, IE, ISF, DEBIT, CREDI";
    for (const Leitura& leitura : leituras)
        for (const Coluna& coluna : leitura.colunas)
            expressoes += db::Sql(", ") + coluna.expressao + " AS " + coluna.nome;
    return {R"(
        SELECT :expressoes, IIF(DATAE > :abertura, 2, IIF(DATAE = :abertura, 1, 0)) AS DIA
        FROM CONDIA_TCE
        WHERE :lancamentos AND :entidades AND DATAE <= :fim)",
            {{"expressoes", expressoes},
             {"lancamentos", lancamentos},
             {"entidades", entidades.Condicao("UG")},
             {"abertura", contexto.periodo.first},
             {"fim", contexto.periodo.last}}};
}

db::Sql Consulta(const Contexto& contexto, const db::Condition& lancamentos, const std::vector<Leitura>& leituras) {
    const db::Sql nomes(ColunasDoAgrupamento(leituras).join(", "), {});
    return {R"(
        SELECT :nomes, SUM(DEBIT) AS DEBITOS, SUM(CREDI) AS CREDITOS
        FROM (:lancamentos)
        GROUP BY :nomes
        ORDER BY :nomes)",
            {{"nomes", nomes}, {"lancamentos", Lancamentos(contexto, contexto.entidades, lancamentos, leituras)}}};
}

// Without a chart, the movement's account is not looked up and its indicator is the entry's own. Its sums are left
// to the caller.
Movimento LeMovimento(const db::Row& row, const Plano* plano, const std::vector<Leitura>& leituras) {
    Movimento movimento;
    movimento.conta = row.Text("BALCO");
    movimento.noPlano = plano ? plano->Busca(movimento.conta) : nullptr;
    movimento.tipo = row.OptionalInt("IE");
    movimento.isf = row.OptionalText("ISF").value_or(movimento.noPlano ? movimento.noPlano->isf : QString());
    movimento.dia = static_cast<Dia>(row.Int("DIA"));
    for (const Leitura& leitura : leituras)
        leitura.le(row, movimento);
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

} // namespace

bool RazaoCompartilhado::Serve(const db::Connection& livros, const Period& periodo) const {
    return lido_ && lido_->livros == &livros && lido_->periodo == periodo;
}

const RazaoCompartilhado::Lido* RazaoCompartilhado::Para(const Contexto& contexto) {
    if (lido_)
        return Serve(contexto.livros, contexto.periodo) ? &*lido_ : nullptr;
    Lido leitura{.livros = &contexto.livros, .periodo = contexto.periodo};
    // Grouped here, not by the server: its sort of every entry by all these columns takes twice as long as fetching
    // the entries, and yields only a few thousand groups.
    const std::vector<Leitura> leituras = Pedidas(kDetalhesCompartilhados);
    db::Rows lancamentos = contexto.livros.Query(Lancamentos(contexto, Entidades::Todas(), db::Condition(), leituras));
    const auto posicao = [&](const QString& nome) {
        return static_cast<int>(std::ranges::find(lancamentos.Columns(), nome, &db::Column::name) -
                                lancamentos.Columns().begin());
    };
    std::vector<int> posicoes;
    for (const QString& coluna : ColunasDoAgrupamento(leituras))
        posicoes.push_back(posicao(coluna));
    const int debito = posicao("DEBIT");
    const int credito = posicao("CREDI");
    std::unordered_map<std::string, std::size_t> grupos;
    std::string chave;
    for (const db::Row& row : lancamentos) {
        chave.clear();
        for (const int coluna : posicoes)
            row.AppendKey(coluna, chave);
        const auto [grupo, novo] = grupos.try_emplace(chave, leitura.movimentos.size());
        if (novo) {
            std::vector<Value> valores;
            valores.reserve(posicoes.size());
            for (const int coluna : posicoes)
                valores.push_back(row.At(coluna));
            leitura.chaves.push_back(std::move(valores));
            leitura.movimentos.push_back(LeMovimento(row, nullptr, leituras));
        }
        Movimento& movimento = leitura.movimentos[grupo->second];
        movimento.debitos += row.At(debito).Money();
        movimento.creditos += row.At(credito).Money();
    }
    lido_ = std::move(leitura);
    return &*lido_;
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
    movimentos_ = contexto.livros.Load(Consulta(contexto, lancamentos, leituras), [&](const db::Row& row) {
        Movimento movimento = LeMovimento(row, &plano_, leituras);
        movimento.debitos = row.Money("DEBITOS");
        movimento.creditos = row.Money("CREDITOS");
        return movimento;
    });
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
