// The amounts of the 2021 layout that are not revenue or expense of a line: the restos a pagar of the education,
// the cash control of the FUNDEB and of the salário-educação, and last year's FUNDEB surplus and its use. The new
// FUNDEB adds the sources of the Union's complements VAAF (114, 115, 117) and VAAT (118, 119, 129).
#include "fiscal_reports/rreo8/quantias.h"

namespace fiscal_reports::rreo8 {
namespace {

const Mascara kFundeb{"_.112%", "_.113%", "_.114%", "_.115%", "_.116%", "_.117%", "_.118%", "_.119%", "_.129%"};
const Mascara kSalarioEducacao{"_.120%"};

const Mascara kImpostosDaEducacao{"_.111%"};
const Mascara kLivres{"_.001%"};
const Mascara kImpostosDoFundeb{"_.112%", "_.113%", "_.116%"};
const Mascara kComplementosDaUniao{"_.114%", "_.115%", "_.117%", "_.118%", "_.119%", "_.129%"};
const Mascara kReceitasDoFundeb{"1758.01.1.1%", "1718.09.1.1%", "1321%"};
const Mascara kReceitasDoSalarioEducacao{"1718.05.1.1%", "2418.05%", "1321%"};

// The lines' sources: of the education taxes (71), of the FUNDEB's taxes (72) and of the Union's complements (73).
bool DosRestosDaLinha(int codigo, const EmpenhoDeRestos& empenho) {
    switch (codigo) {
    case 71:
        return kImpostosDaEducacao.Aceita(empenho.fonte) ||
               (kLivres.Aceita(empenho.fonte) && empenho.tipoMsc.Like({"ED"}));
    case 72: return kImpostosDoFundeb.Aceita(empenho.fonte);
    case 73: return kComplementosDaUniao.Aceita(empenho.fonte);
    default: return false;
    }
}

// Last year's FUNDEB: of the exercise's sources as they stood at 1 January (31), or of earlier ones (32).
Mascara FontesDoSuperavit(int codigo) {
    if (codigo == 31)
        return {"1.112%", "1.113%", "1.114%", "1.115%", "1.116%", "1.117%", "1.118%", "1.119%", "1.129%"};
    if (codigo == 32)
        return {"2.112%", "2.113%", "2.114%", "2.115%", "2.116%", "2.117%", "2.118%", "2.119%", "2.129%"};
    return {};
}

// The bank details that paid from last year's surplus: of the FUNDEB's taxes (56), of the complements (57).
Mascara ContasDoSuperavit(int codigo) {
    if (codigo == 56)
        return {"2.112%", "2.113%", "2.116%"};
    if (codigo == 57)
        return {"2.114%", "2.115%", "2.117%", "2.118%", "2.119%", "2.129%"};
    return {};
}

} // namespace

RestosDaLinha Quantias::RestosDe2021(int codigo) {
    return SomaDosRestos([codigo](const EmpenhoDeRestos& empenho) { return DosRestosDaLinha(codigo, empenho); });
}

ValoresDosFundos Quantias::DisponibilidadeDe2021(int codigo) {
    ValoresDosFundos valores;
    switch (codigo) {
    case 102:
        valores.fundeb = SaldoBancario(&DetalheBancario::noInicio, kFundeb);
        valores.salarioEducacao = SaldoBancario(&DetalheBancario::noInicio, kSalarioEducacao);
        break;
    case 103:
        // The FUNDEB's receipts and their application revenue, with the other deductions of them.
        valores.fundeb = Arrecadado(
            [](const FichaDeReceita& ficha) {
                return kReceitasDoFundeb.Aceita(ficha.codre) && kFundeb.Aceita(ficha.origem.fonte);
            },
            Fichas::DoOrcamento, true);
        valores.salarioEducacao = Arrecadado(
            [](const FichaDeReceita& ficha) {
                return kReceitasDoSalarioEducacao.Aceita(ficha.codre) && kSalarioEducacao.Aceita(ficha.origem.fonte);
            },
            Fichas::Todas, true);
        break;
    case 104: {
        // Every payment of a commitment from the funds' bank details, of the budget, the restos and beyond it.
        const auto pago = [&](const Mascara& fonte) {
            return PagoPelasContas(&PagamentoPorConta::ateOFim,
                                   [&](const PagamentoPorConta& pagamento, const DetalheBancario& detalhe) {
                                       return pagamento.comFicha && fonte.Aceita(detalhe.fonte);
                                   });
        };
        valores.fundeb = pago(kFundeb);
        valores.salarioEducacao = pago(kSalarioEducacao);
        break;
    }
    case 106:
    case 107: {
        // What the funds' accounts paid to withholdings (2188) and to amounts to recover (1138). The court's
        // withholdings take the salário-educação with the opposite sign; an amount to recover counts alike in both
        // funds, so that line 54 subtracts it from each.
        const Mascara contas = codigo == 106 ? Mascara({"2188%"}) : Mascara({"1138%"});
        const bool porTipo = leituras_.ContasPorTipo();
        const int sinalDoSalario = codigo == 106 ? -1 : 1;
        for (const MovimentoExtra& movimento : leituras_.Extras()) {
            if (!contas.Aceita(movimento.balcoTce))
                continue;
            const Codigo& fonte = porTipo ? movimento.fonteDoBanco : movimento.fonteDaConta;
            if (DoFundeb(movimento.tipoDaConta, movimento.fonteDaConta) && kFundeb.Aceita(fonte))
                valores.fundeb += movimento.pago;
            if (DoSalarioEducacao(movimento.tipoDaConta, movimento.fonteDaConta) && kSalarioEducacao.Aceita(fonte))
                valores.salarioEducacao += movimento.pago * sinalDoSalario;
        }
        break;
    }
    default: break;
    }
    return valores;
}

SuperavitDoFundeb Quantias::Superavit(int codigo) {
    const Mascara fontes = FontesDoSuperavit(codigo);
    SuperavitDoFundeb superavit;
    for (const EmpenhoDeRestos& empenho : leituras_.Restos()) {
        if (fontes.Aceita(empenho.fonte))
            superavit.empenhado += empenho.noInicio;
    }
    superavit.saldo = SaldoBancario(&DetalheBancario::noInicio, fontes);
    return superavit;
}

SuperavitAplicado Quantias::Aplicado(int codigo) {
    const Mascara contas = ContasDoSuperavit(codigo);
    const auto pago = [&](Currency PagamentoPorConta::*ate) {
        return PagoPelasContas(ate, [&](const PagamentoPorConta& pagamento, const DetalheBancario& detalhe) {
            return pagamento.extra.Like({"N"}) && contas.Aceita(detalhe.fonte);
        });
    };
    return {.ateMarco = pago(&PagamentoPorConta::ateMarcoDe2021),
            .aposMarco = pago(&PagamentoPorConta::aposMarcoDe2021)};
}

} // namespace fiscal_reports::rreo8
