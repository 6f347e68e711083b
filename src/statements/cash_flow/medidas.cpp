#include "statements/cash_flow/medidas.h"

namespace statements::fluxo {
namespace {

QStringList Padroes(const QString& inicio, std::initializer_list<int> codigos) {
    QStringList padroes;
    for (const int codigo : codigos)
        padroes << inicio + QString::number(codigo) + '%';
    return padroes;
}

} // namespace

MedidaDeCaixa Receitas::operator()(const QStringList& padroes, const QStringList& exceto) const {
    return [=, *this](const MovimentoDeCaixa& movimento) {
        const auto daLinha = [&](const Codigo& codre) { return codre.Like(padroes) && codre.NotLike(exceto); };
        Currency total;
        for (const ReceitaArrecadada& receita : movimento.receitas) {
            if (soEmCaixa && !receita.emCaixa)
                continue;
            if (daLinha(receita.codre) || (!deducoesAParte && daLinha(receita.deduzida)))
                total += deducoesAParte && receita.codre.Like({"9%"}) ? -receita.valor : receita.valor;
        }
        return total;
    };
}

MedidaDeCaixa Creditos(const FiltroDeLancamento& filtro) {
    return [=](const MovimentoDeCaixa& movimento) {
        return Sum(movimento.lancamentos, [&](const LancamentoDeCaixa& lancamento) {
            return filtro(lancamento) ? lancamento.credor : Currency();
        });
    };
}

MedidaDeCaixa Debitos(const FiltroDeLancamento& filtro) {
    return [creditos = Creditos(filtro)](const MovimentoDeCaixa& movimento) { return -creditos(movimento); };
}

FiltroDeLancamento Pagos(const FiltroDeLancamento& filtro) {
    return [=](const LancamentoDeCaixa& lancamento) {
        return lancamento.conta.Like({"6221304%", "6314%", "6322%"}) && filtro(lancamento);
    };
}

MedidaDeCaixa PagoEm(const QStringList& padroes, const QStringList& exceto) {
    return Creditos(Pagos([=](const LancamentoDeCaixa& lancamento) {
        return lancamento.catec.Like(padroes) && lancamento.catec.NotLike(exceto);
    }));
}

QStringList Modalidades(std::initializer_list<int> modalidades) {
    return Padroes("____", modalidades);
}

QStringList ElementosDeCapital(std::initializer_list<int> elementos) {
    return Padroes("4._.__.", elementos);
}

} // namespace statements::fluxo
