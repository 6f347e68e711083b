#include "sicom/writers/licitacoes/cotacao.h"

#include "core/util/text.h"
#include "platform/db/row.h"

#include <algorithm>

namespace sicom::licitacoes {
namespace {

const QString kTodosOsItens = "Proposta para todos os itens";

const Item* BuscaItem(const Processo& processo, std::optional<int> numero) {
    if (!numero)
        return nullptr;
    const auto achado = std::ranges::find(processo.itens, *numero, &Item::item);
    return achado == processo.itens.end() ? nullptr : &*achado;
}

std::vector<const Item*> DoLote(const Processo& processo, const QString& lote) {
    std::vector<const Item*> itens;
    for (const Item& item : processo.itens)
        if (item.lote == lote)
            itens.push_back(&item);
    return itens;
}

Currency Estimado(const std::vector<const Item*>& itens) {
    Currency soma;
    for (const Item* item : itens)
        soma += item->valorCotado;
    return soma;
}

bool AlgumDaEntidade(const std::vector<const Item*>& itens) {
    return std::ranges::any_of(itens, &Item::daEntidade);
}

std::vector<const Item*> Todos(const Processo& processo) {
    std::vector<const Item*> itens;
    for (const Item& item : processo.itens)
        itens.push_back(&item);
    return itens;
}

// Judged globally, one row stands for the whole process, and one more for each further lot its items carry.
void CotaGlobal(Processo& processo, int itemp) {
    const Currency total = Estimado(Todos(processo));
    std::map<QString, std::vector<const Item*>> porLote;
    for (const Item& item : processo.itens)
        porLote[item.lote.value_or("1")].push_back(&item);
    for (const auto& [lote, itens] : porLote)
        processo.cotados.push_back({.forma = Forma::Global,
                                    .itemp = itemp,
                                    .lote = lote,
                                    .descricao = SeVazio(itens.front()->descricaoDoLote, kTodosOsItens),
                                    .valor = total,
                                    .primeiro = itens.front(),
                                    .daEntidade = AlgumDaEntidade(itens)});
}

void CotaLote(Processo& processo, int itemp, const QString& lote) {
    const std::vector<const Item*> itens = DoLote(processo, lote);
    if (itens.empty())
        return;
    processo.cotados.push_back({.forma = Forma::Lote,
                                .itemp = itemp,
                                .lote = lote,
                                .descricao = itens.front()->descricaoDoLote,
                                .valor = Estimado(itens),
                                .primeiro = itens.front(),
                                .daEntidade = AlgumDaEntidade(itens)});
}

void CotaItem(Processo& processo, int itemp, const Item& item) {
    const QString produto = (item.produto + ' ' + item.unidadeDoProduto).trimmed();
    processo.cotados.push_back({.forma = Forma::Item,
                                .itemp = itemp,
                                .lote = item.lote.value_or(QString::number(itemp)),
                                .descricao = item.lote ? SeVazio(item.descricaoDoLote, produto) : produto,
                                .valor = item.valorCotado,
                                .quantidade = item.quantidade,
                                .unidadeDeMedida = item.unidadeDeMedida,
                                .primeiro = &item,
                                .daEntidade = item.daEntidade});
}

// What a status row prices, given the process's criterion; null for a row that fits none of the three forms.
std::optional<Forma> FormaDe(const Processo& processo, const Situacao& situacao) {
    if (processo.JulgadoGlobalmente() && !situacao.item)
        return EmBranco(situacao.lote) ? Forma::Global : Forma::Lote;
    if (!processo.JulgadoGlobalmente() && situacao.item)
        return Forma::Item;
    return std::nullopt;
}

} // namespace

void Cota(Processo& processo, const std::vector<Situacao>& situacoes) {
    for (const Situacao& situacao : situacoes) {
        const std::optional<Forma> forma = FormaDe(processo, situacao);
        if (forma == Forma::Global)
            CotaGlobal(processo, situacao.itemp);
        else if (forma == Forma::Lote)
            CotaLote(processo, situacao.itemp, situacao.lote);
        else if (const Item* item = forma ? BuscaItem(processo, situacao.item) : nullptr)
            CotaItem(processo, situacao.itemp, *item);
    }
    std::ranges::stable_sort(processo.cotados, [](const Cotado& a, const Cotado& b) {
        return std::tie(a.lote, a.itemp) < std::tie(b.lote, b.itemp);
    });
}

std::optional<Proposta> Propoe(const Processo& processo, const Situacao& situacao, const QString& descricaoDoLote,
                               const db::Row& row) {
    const std::optional<Forma> forma = FormaDe(processo, situacao);
    if (!forma)
        return std::nullopt;
    Proposta proposta{.forma = *forma,
                      .sessao = row.Int("ULT_SESSAO"),
                      .itemp = situacao.itemp,
                      .preco = row.Money("VAUNF"),
                      .desconto = row.Money("PERCF"),
                      .vencedora = row.OptionalInt("SUBEM") == 1};
    switch (*forma) {
    case Forma::Global:
        proposta.lote = "1";
        proposta.descricao = kTodosOsItens;
        proposta.daEntidade = AlgumDaEntidade(Todos(processo));
        break;
    case Forma::Lote:
        proposta.lote = situacao.lote;
        proposta.descricao = descricaoDoLote;
        proposta.daEntidade = AlgumDaEntidade(DoLote(processo, situacao.lote));
        break;
    case Forma::Item:
        proposta.item = BuscaItem(processo, situacao.item);
        if (!proposta.item)
            return std::nullopt;
        proposta.lote = proposta.item->lote.value_or(QString::number(situacao.itemp));
        proposta.descricao = proposta.item->produto;
        proposta.quantidade = row.Real("QUAN1");
        proposta.unidadeDeMedida = proposta.item->unidadeDeMedida;
        proposta.daEntidade = proposta.item->daEntidade;
        break;
    }
    return proposta;
}
} // namespace sicom::licitacoes
