#include "sicom/writers/contabilidade/detalhe_contabil.h"

namespace sicom::diario {
namespace {

enum class Tipo {
    Receita = 1,
    AnulacaoDeReceita,
    Dotacao,
    Empenho,
    AnulacaoDeEmpenho,
    Liquidacao,
    AnulacaoDeLiquidacao,
    Extra,
    AnulacaoDeExtra,
    Pagamento,
    AnulacaoDePagamento,
    Credor,
    Contrato,
    Banco,
    Transferencia,
};

void Funcional(Detalhe& d, const Linha& l) {
    d(N(4, l.programa), l.programa)(N(2, l.orgao), l.orgao)(N(2, l.uo), l.uo)(N(2, l.funcao), l.funcao)(
        N(3, l.subfuncao), l.subfuncao)(N(4, l.projativ), l.projativ);
}

void DoEmpenho(Detalhe& d, const Linha& l) {
    Funcional(d, l);
    d(N(8, l.catec), l.catec)(N(6, l.ndoc), l.ndoc);
}

void DaLiquidacao(Detalhe& d, const Linha& l) {
    Funcional(d, l);
    d(N(8, l.catec), l.catec)
        .Brancos(21)(N(6, l.ndoc), l.ndoc)(DSBarra(l.dtref.Date()), l.dtref)(N(6, l.numliq), l.numliq)(
            DSBarra(l.dataXml.Date()), l.dataXml);
}

void DoPagamento(Detalhe& d, const Linha& l) {
    Funcional(d, l);
    d(N(8, l.catec), l.catec).Constante("000000000000000000000")(N(6, l.ndoc), l.ndoc)(N(6, l.ordpgseq), l.ordpgseq);
}

void DaExtra(Detalhe& d, const Linha& l) {
    d(N(2, l.orgao), l.orgao)(N(2, l.uo), l.uo)(N(1, l.ndocTipo), l.ndocTipo)(N(2, l.tipoExtra), l.tipoExtra)(
        N(3, l.subtipoExtra), l.subtipoExtra)(N(3, l.desdobraExtra), l.desdobraExtra)(N(6, l.nrExtra), l.nrExtra);
}

Value Texto(const QString& texto) {
    return texto;
}

void DaConta(Detalhe& d, const ContaBancaria& conta, bool exigido) {
    d(N(3, conta.banco), Texto(conta.banco), exigido)(N(4, conta.agencia), Texto(conta.agencia), exigido)(
        N(12, conta.conta), Texto(conta.conta), exigido)(S(1, conta.digito), Texto(conta.digito), false)(
        N(2, conta.tipo), conta.tipo, exigido);
}

// Type 15 has always written the line's UO as the organ; the court has received it so.
void DaTransferencia(Detalhe& d, const Linha& l) {
    static const Transferencia kNenhuma;
    const Transferencia& t = l.transferencia ? *l.transferencia : kNenhuma;
    d(N(2, l.uo), l.uo)(N(2, t.unidadeOrigem), t.unidadeOrigem);
    DaConta(d, t.origem, true);
    d(N(6, t.fongrupo.Text() + t.foncodigo.Text() + t.vingrupo.Text()), t.fongrupo);
    d(Campo{}, t.foncodigo)(Campo{}, t.vingrupo)(N(2, t.unidadeDestino), t.unidadeDestino);
    DaConta(d, t.destino, true);
}

} // namespace

Detalhe Detalha(int tipo, const Linha& l) {
    Detalhe d;
    switch (static_cast<Tipo>(tipo)) {
    case Tipo::Receita:
    case Tipo::AnulacaoDeReceita: d(N(2, l.orgao), l.orgao)(N(2, l.uo), l.uo)(N(9, l.codre), l.codre); break;
    case Tipo::Dotacao: Funcional(d, l); break;
    case Tipo::Empenho: DoEmpenho(d, l); break;
    case Tipo::AnulacaoDeEmpenho:
        DoEmpenho(d, l);
        d(DSBarra(l.data), l.data, false).Constante("001");
        break;
    case Tipo::Liquidacao: DaLiquidacao(d, l); break;
    case Tipo::AnulacaoDeLiquidacao:
        DaLiquidacao(d, l);
        d(N(6, l.numliqa), l.numliqa)(DSBarra(l.data), l.data, false);
        break;
    case Tipo::Extra: DaExtra(d, l); break;
    case Tipo::AnulacaoDeExtra:
        DaExtra(d, l);
        d(DSBarra(l.data), l.data, false);
        break;
    case Tipo::Pagamento: DoPagamento(d, l); break;
    case Tipo::AnulacaoDePagamento:
        DoPagamento(d, l);
        d(DSBarra(l.data), l.data, false).Constante("001");
        break;
    case Tipo::Credor:
        d(N(2, l.orgao), l.orgao)
            .Constante("000000000000000000000")(N(4, l.programa), l.programa)(N(2, l.uo), l.uo)(
                N(2, l.funcao), l.funcao)(N(3, l.subfuncao), l.subfuncao)(N(4, l.projativ), l.projativ)(
                N(8, l.catec), l.catec)(N(6, l.ndoc), l.ndoc)(DSBarra(l.dataXml.Date()), l.dataXml)(S(50, l.credor),
                                                                                                    l.credor);
        break;
    case Tipo::Contrato:
        d(N(2, l.orgao), l.orgao)(N(2, l.uo), l.uo)(N(20, l.contrato), l.contrato)(N(4, l.anoContrato), l.anoContrato)
            .Constante("1");
        break;
    case Tipo::Banco:
        d(N(2, l.orgao), l.orgao)(N(2, l.uo), l.uo);
        DaConta(d, l.banco, true);
        break;
    case Tipo::Transferencia: DaTransferencia(d, l); break;
    }
    return d;
}

} // namespace sicom::diario
