#include "statements/ledger/razao.h"

#include <QRegularExpression>

#include <algorithm>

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

db::Sql Consulta(const Contexto& contexto, const db::Condition& lancamentos, const std::vector<Leitura>& leituras) {
    db::Sql nomes = "BALCO, IE, ISF, DIA";
    db::Sql expressoes = "BALCO, IE, ISF, DEBIT, CREDI";
    for (const Leitura& leitura : leituras) {
        for (const Coluna& coluna : leitura.colunas) {
            nomes += db::Sql(", ") + coluna.nome;
            expressoes += db::Sql(", ") + coluna.expressao + " AS " + coluna.nome;
        }
    }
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

} // namespace

Razao::Razao(const Contexto& contexto, const QStringList& contas, const std::vector<Detalhe>& detalhes)
    : plano_(contexto.livros) {
    const auto pedido = [&](Detalhe detalhe) { return std::ranges::count(detalhes, detalhe) > 0; };
    std::vector<Leitura> leituras;
    std::ranges::copy_if(kLeituras, std::back_inserter(leituras), pedido, &Leitura::detalhe);

    db::Condition lancamentos = DasContas(contas);
    if (pedido(Detalhe::AjusteDePerda))
        lancamentos |= db::Condition("IE = 32 AND EVENTO = 'AJ_PERDA'");

    contexto.progress.ThrowIfCancelled();
    movimentos_ = contexto.livros.Load(Consulta(contexto, lancamentos, leituras), [&](const db::Row& row) {
        Movimento movimento;
        movimento.conta = row.Text("BALCO");
        movimento.noPlano = plano_.Busca(movimento.conta);
        movimento.tipo = row.OptionalInt("IE");
        movimento.isf = row.OptionalText("ISF").value_or(movimento.noPlano ? movimento.noPlano->isf : QString());
        movimento.dia = static_cast<Dia>(row.Int("DIA"));
        movimento.debitos = row.Money("DEBITOS");
        movimento.creditos = row.Money("CREDITOS");
        for (const Leitura& leitura : leituras)
            leitura.le(row, movimento);
        return movimento;
    });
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
