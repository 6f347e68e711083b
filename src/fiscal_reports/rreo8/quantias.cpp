#include "fiscal_reports/rreo8/quantias.h"

#include <set>

namespace fiscal_reports::rreo8 {
namespace {

const Mascara kFundeb{"_.112%", "_.113%", "_.114%", "_.115%", "_.116%", "_.117%"};
const Mascara kFundebAnterior{"2.112%", "2.113%", "2.114%", "2.115%", "2.116%", "2.117%"};
const Mascara kSalarioEducacao{"_.120%"};
const Mascara kProgramasDaEducacao{"12.361%", "12.365%", "12.366%", "12.367%", "12.368%", "12.122%"};
const Mascara kImpostosDaEducacao{"_.111%"};
const Mascara kImpostosDaEducacaoAteFundeb{"_.111%", "_.112%", "_.113%", "_.114%", "_.115%", "_.116%", "_.117%"};
const Mascara kComplemento{"1.114%", "1.115%", "1.117%"};

// The sources of the FUNDEB deductions: payables of the year (16) from the exercise's sources, spending of last
// year's surplus (17) from any.
struct FontesDaDeducao {
    int codigo;
    Mascara fontes;
    Mascara pagamentos; // of last year's surplus, from the bank details of the previous exercise's sources
};

const FontesDaDeducao kDeducoes[] = {
    {58, {"1.112%", "1.114%", "1.116.0060", "1.117.0060"}, {}},
    {59, {"1.113%", "1.115%", "1.116.0040", "1.117.0040"}, {}},
    {61, {"_.112%", "_.114%", "_.116.0060", "_.117.0060"}, {"2.112%", "2.114%", "2.116.0060", "2.117.0060"}},
    {62, {"_.113%", "_.115%", "_.116.0040", "_.117.0040"}, {"2.113%", "2.115%", "2.116.0040", "2.117.0040"}},
};

// GO: the programmes of its FUNDEB and limit lines, and the expense classes that its FUNDEB limit leaves out.
const Mascara kProgramasDeGoias{"12.122%", "12.365%", "12.361%", "12.367%", "12.366%"};
const Mascara kProgramasDoSuperavitDeGoias{"12.122%", "12.365%", "12.361%"};
const QStringList kClassesExcluidas{"_._.__.30.07%", "_._.__.01%", "_._.__.03%", "_._.__.34.01%", "_._.__.34.02%"};

bool Ed(const Codigo& tipoMsc) {
    return tipoMsc.Like({"ED"});
}

// COALESCE(TIPO_MSC, 'N') = 'ED' is TIPO_MSC = 'ED'.
bool DoTesouroParaEducacao(const Codigo& fonte, const Codigo& tipoMsc) {
    return Mascara({"1.111%"}).Aceita(fonte) || (Mascara({"1.001%"}).Aceita(fonte) && Ed(tipoMsc));
}

Currency Positivo(Currency valor) {
    return valor.IsPositive() ? valor : Currency();
}

} // namespace

Quantias::Quantias(Livros& livros, Leituras& leituras, Variante variante, int ano, int bimestre)
    : livros_(livros), leituras_(leituras), variante_(variante), ano_(ano), bimestre_(bimestre) {}

Currency Quantias::SaldoBancario(Currency DetalheBancario::*ate, const Mascara& fonte) {
    Currency saldo;
    for (const DetalheBancario& detalhe : leituras_.Detalhes()) {
        if (fonte.Aceita(detalhe.fonte))
            saldo += detalhe.*ate;
    }
    return saldo;
}

bool Quantias::DoFundeb(const Codigo& tipo, const Codigo& fonte) {
    return leituras_.ContasPorTipo() ? tipo.Like({"FU", "FA"}) : kFundeb.Aceita(fonte);
}

bool Quantias::DoSalarioEducacao(const Codigo& tipo, const Codigo& fonte) {
    return leituras_.ContasPorTipo() ? tipo.Like({"QE"}) : kSalarioEducacao.Aceita(fonte);
}

Currency Quantias::DeducaoDoFundeb(int codigo) {
    const auto deducao = std::ranges::find(kDeducoes, codigo, &FontesDaDeducao::codigo);
    const FontesDaDeducao& fontes = deducao != std::end(kDeducoes) ? *deducao : kDeducoes[2];
    if (codigo == 58 || codigo == 59) {
        if (bimestre_ != 6)
            return {};
        Currency aPagar;
        for (const APagar& empenho : livros_.LeAPagar(QDate(ano_, 12, 31))) {
            if (empenho.extra.Like({"N"}) && empenho.ano == livros_.Fim().year() && fontes.fontes.Aceita(empenho.fonte))
                aPagar += empenho.aPagar;
        }
        return Positivo(aPagar - SaldoBancario(&DetalheBancario::emDezembro, fontes.fontes));
    }
    // Lines 61, 62 and any other: last year's surplus spent, when the payables of 1 January do not exceed it.
    Currency aPagar;
    for (const APagar& empenho : livros_.LeAPagar(QDate(ano_, 1, 1))) {
        if (empenho.extra.Like({"S"}) && fontes.fontes.Aceita(empenho.fonteDoEmpenho))
            aPagar += empenho.aPagar;
    }
    if (aPagar > SaldoBancario(&DetalheBancario::noInicio, fontes.fontes))
        return {};
    // The payment's bank detail is found by CONTAD alone.
    std::multimap<int, const DetalheBancario*> porContad;
    for (const DetalheBancario& detalhe : leituras_.Detalhes())
        porContad.emplace(detalhe.contad, &detalhe);
    Currency pago;
    for (const PagamentoPorConta& pagamento : leituras_.Pagamentos()) {
        if (!pagamento.extra.Like({"N"}) || !pagamento.contad)
            continue;
        const auto [inicio, fim] = porContad.equal_range(*pagamento.contad);
        for (auto detalhe = inicio; detalhe != fim; ++detalhe) {
            if (fontes.pagamentos.Aceita(detalhe->second->fonte))
                pago += pagamento.ateOFim;
        }
    }
    return pago;
}

Currency Quantias::DeducaoDoFundebDeGoias(int codigo) {
    const bool sessenta = codigo == 58 || codigo == 61 || codigo == 64;
    const Mascara fundo(sessenta ? std::initializer_list<const char*>{"118%"}
                                 : std::initializer_list<const char*>{"119%"});
    if (codigo == 58 || codigo == 59) {
        Currency aPagar;
        for (const APagar& empenho : livros_.LeAPagar(livros_.Fim())) {
            if (empenho.extra.Like({"N"}) && empenho.ano == livros_.Fim().year() &&
                kProgramasDeGoias.Aceita(empenho.cfpro) && fundo.Aceita(empenho.fundo) &&
                empenho.catec.NotLike(kClassesExcluidas))
                aPagar += empenho.aPagar - empenho.naoProcessado;
        }
        Currency saldo;
        for (const DetalheBancario& detalhe : leituras_.Detalhes()) {
            if (fundo.Aceita(detalhe.fundo))
                saldo += detalhe.noFim;
        }
        return Positivo(aPagar - saldo);
    }
    // 17.1 and 17.2 spend last year's surplus (218, 219); the SN lines the classes that the limit leaves out.
    const bool superavit = codigo == 61 || codigo == 62;
    const Mascara fundoDaLinha(
        superavit
            ? (sessenta ? std::initializer_list<const char*>{"218%"} : std::initializer_list<const char*>{"219%"})
            : (sessenta ? std::initializer_list<const char*>{"118%"} : std::initializer_list<const char*>{"119%"}));
    const bool empenhada = superavit && ano_ != 2019;
    const Despesas& despesas = livros_.LeDespesas();
    Currency total;
    for (const ExecucaoDeDespesa& execucao : despesas.execucao) {
        const auto ficha = despesas.fichas.find(execucao.ficha);
        if (ficha == despesas.fichas.end() || !ficha->second.orcamentaria ||
            !kProgramasDoSuperavitDeGoias.Aceita(ficha->second.cfpro) || !fundoDaLinha.Aceita(ficha->second.fundo))
            continue;
        if (!superavit && !execucao.catec.Like(kClassesExcluidas))
            continue;
        total += empenhada ? execucao.empenhado : execucao.liquidado;
    }
    return total;
}

Currency Quantias::PagoPelasContas(
    Currency PagamentoPorConta::*ate,
    const std::function<bool(const PagamentoPorConta&, const DetalheBancario&)>& aceita) {
    std::map<std::pair<QString, int>, const DetalheBancario*> detalhes;
    for (const DetalheBancario& detalhe : leituras_.Detalhes())
        detalhes.emplace(std::pair(detalhe.conta, detalhe.contad), &detalhe);
    Currency pago;
    for (const PagamentoPorConta& pagamento : leituras_.Pagamentos()) {
        if (!pagamento.contad)
            continue;
        const auto detalhe = detalhes.find({pagamento.conta, *pagamento.contad});
        if (detalhe != detalhes.end() && aceita(pagamento, *detalhe->second))
            pago += pagamento.*ate;
    }
    return pago;
}

Currency Quantias::ControleDosRecursos(int codigo) {
    if (codigo == 68) {
        Currency empenhado;
        for (const EmpenhoDeRestos& empenho : leituras_.Restos()) {
            if (kFundeb.Aceita(empenho.fonte))
                empenhado += empenho.noInicio;
        }
        return SaldoBancario(&DetalheBancario::noInicio, kFundeb) - empenhado;
    }
    if (codigo == 69) {
        return PagoPelasContas(&PagamentoPorConta::ateMarco,
                               [](const PagamentoPorConta&, const DetalheBancario& detalhe) {
                                   return kFundebAnterior.Aceita(detalhe.fonte);
                               });
    }
    return {};
}

RestosDaLinha Quantias::SomaDosRestos(const std::function<bool(const EmpenhoDeRestos&)>& daLinha) {
    std::set<int> fichas;
    for (const EmpenhoDeRestos& empenho : leituras_.Restos()) {
        if (empenho.empenhos > 0 && daLinha(empenho))
            fichas.insert(empenho.ficha);
    }
    RestosDaLinha restos;
    for (const EmpenhoDeRestos& empenho : leituras_.Restos()) {
        if (!fichas.contains(empenho.ficha) || !daLinha(empenho))
            continue;
        restos.empenhado += empenho.empenhado;
        restos.liquidado += empenho.liquidado;
        restos.pago += empenho.pago;
        restos.cancelado -= empenho.cancelado;
    }
    return restos;
}

ValoresDeRestos Quantias::Restos(int codigo) {
    const bool comAnterior = variante_ != Variante::Goias;
    const RestosDaLinha restos = SomaDosRestos([&](const EmpenhoDeRestos& empenho) {
        if (codigo == 102)
            return kFundeb.Aceita(empenho.fonte);
        if (codigo != 101)
            return false;
        return kImpostosDaEducacao.Aceita(empenho.fonte) ||
               (Mascara({"_.001%"}).Aceita(empenho.fonte) && Ed(empenho.tipoMsc) &&
                kProgramasDaEducacao.Aceita(comAnterior ? empenho.programa : empenho.cfpro));
    });
    return {.saldo = restos.empenhado - restos.pago, .cancelado = restos.cancelado};
}

Currency Quantias::Arrecadado(const std::function<bool(const FichaDeReceita&)>& aceita, Fichas fichas,
                              bool comDeducoes) {
    const Receitas& receitas = livros_.LeReceitas();
    const Mascara outrasDeducoes({"9%"}, {"95%", "97%"});
    Currency total;
    for (const MovimentoDeReceita& movimento : receitas.arrecadacoes) {
        const auto ficha = receitas.fichas.find(movimento.ficha);
        if (ficha == receitas.fichas.end())
            continue;
        const FichaDeReceita& receita = ficha->second;
        if ((fichas == Fichas::DoOrcamento && !receita.orcamentaria) ||
            (fichas == Fichas::DoOrcamentoOuSemMarca && !receita.orcamentaria && !receita.extraNulo))
            continue;
        bool conta = aceita(receita);
        if (!conta && comDeducoes && movimento.deduzida && outrasDeducoes.Aceita(receita.codre)) {
            const auto deduzida = receitas.fichas.find(*movimento.deduzida);
            conta = deduzida != receitas.fichas.end() && aceita(deduzida->second);
        }
        if (conta)
            total += movimento.valor;
    }
    return total;
}

ValoresDosFundos Quantias::Disponibilidade(int codigo) {
    // GO and the exercise 2019 count no deductions in the receipts and in the application revenue.
    const bool comDeducoes = variante_ == Variante::Nacional && ano_ != 2019;
    const auto arrecadado = [&](const std::function<bool(const FichaDeReceita&)>& aceita, Fichas fichas) {
        return Arrecadado(aceita, fichas, comDeducoes);
    };
    ValoresDosFundos valores;
    switch (codigo) {
    case 103:
        valores.fundeb = SaldoBancario(&DetalheBancario::noInicio, kFundeb);
        valores.salarioEducacao = SaldoBancario(&DetalheBancario::noInicio, kSalarioEducacao);
        break;
    case 104:
        valores.fundeb = arrecadado(
            [](const FichaDeReceita& ficha) {
                return Mascara({"1758.01.1.1%", "1718.09.1.1%"}).Aceita(ficha.codre);
            },
            Fichas::DoOrcamentoOuSemMarca);
        // Where the deductions count, the salário-educação takes every sheet; elsewhere its sheets are tested too.
        valores.salarioEducacao =
            arrecadado([](const FichaDeReceita& ficha) { return Mascara({"1718.05.1.1%"}).Aceita(ficha.codre); },
                       comDeducoes ? Fichas::Todas : Fichas::DoOrcamentoOuSemMarca);
        break;
    case 106:
    case 107: {
        const auto pago = [&](const Mascara& fonte) {
            return PagoPelasContas(
                &PagamentoPorConta::ateOFim, [&](const PagamentoPorConta& pagamento, const DetalheBancario& detalhe) {
                    const bool daFicha = codigo == 106 ? pagamento.extra.Like({"N"}) : pagamento.deRestos;
                    return daFicha && fonte.Aceita(detalhe.fonte);
                });
        };
        valores.fundeb = pago(kFundeb);
        valores.salarioEducacao = pago(kSalarioEducacao);
        break;
    }
    case 108: {
        const auto aplicacao = [&](const Mascara& fonte) {
            return arrecadado(
                [&](const FichaDeReceita& ficha) {
                    return Mascara({"1321%"}).Aceita(ficha.codre) && fonte.Aceita(ficha.origem.fonte);
                },
                Fichas::Todas);
        };
        valores.fundeb = aplicacao(kFundeb);
        valores.salarioEducacao = aplicacao(kSalarioEducacao);
        break;
    }
    case 111:
    case 112:
    case 113: {
        const Mascara contas = codigo == 111   ? Mascara({"2188_01%"})
                               : codigo == 112 ? Mascara({"1138%"})
                                               : Mascara({"2188%"}, {"2188_01%"});
        // Retentions and other extra-budget values come in with receipts and go with payments; an amount to
        // recover goes the other way, in both funds alike.
        const int sinal = codigo == 112 ? -1 : 1;
        for (const MovimentoExtra& movimento : leituras_.Extras()) {
            if (!contas.Aceita(movimento.balcoTce))
                continue;
            const Currency valor = (movimento.recebido - movimento.pago) * sinal;
            if (DoFundeb(movimento.tipoDaConta, movimento.fonteDaConta))
                valores.fundeb += valor;
            if (DoSalarioEducacao(movimento.tipoDaConta, movimento.fonteDaConta))
                valores.salarioEducacao += valor;
        }
        break;
    }
    case 114:
        for (const ItemDeConciliacao& item : leituras_.Conciliacao()) {
            const Currency valor = item.grupo == 1   ? -item.credito
                                   : item.grupo == 2 ? item.debito
                                   : item.grupo == 3 ? -item.debito
                                   : item.grupo == 4 ? item.credito
                                                     : Currency();
            if (item.tipoDaConta.Like({"FU", "FA"}))
                valores.fundeb += valor;
            if (item.tipoDaConta.Like({"QE"}))
                valores.salarioEducacao += valor;
        }
        break;
    default: break;
    }
    return valores;
}

Currency Quantias::Complemento() {
    const Despesas& despesas = livros_.LeDespesas();
    Currency total;
    for (const ExecucaoDeDespesa& execucao : despesas.execucao) {
        const auto ficha = despesas.fichas.find(execucao.ficha);
        if (ficha != despesas.fichas.end() && kComplemento.Aceita(ficha->second.origem.fonte))
            total += bimestre_ == 6 ? execucao.empenhado : execucao.liquidado;
    }
    return total;
}

Currency Quantias::SuperavitDeOutrosImpostos(bool comOrdem) {
    return PagoPelasContas(&PagamentoPorConta::ateOFim,
                           [&](const PagamentoPorConta& pagamento, const DetalheBancario& detalhe) {
                               return pagamento.extra.Like({"N"}) && (!comOrdem || pagamento.comOrdem) &&
                                      (Mascara({"2.111%"}).Aceita(detalhe.fonte) ||
                                       (Mascara({"2.001%"}).Aceita(detalhe.fonte) && Ed(detalhe.tipoMsc)));
                           });
}

Currency Quantias::RestosSemDisponibilidade() {
    if (bimestre_ != 6)
        return {};
    const int ano = livros_.Fim().year();
    Currency aPagar;
    for (const APagar& empenho : livros_.LeAPagar(QDate(ano, 12, 31))) {
        if (empenho.extra.Like({"N"}) && empenho.ano == ano && kProgramasDaEducacao.Aceita(empenho.cfpro) &&
            DoTesouroParaEducacao(empenho.fonte, empenho.tipoMsc))
            aPagar += empenho.aPagar;
    }
    Currency saldo;
    for (const DetalheBancario& detalhe : leituras_.Detalhes()) {
        if (DoTesouroParaEducacao(detalhe.fonte, detalhe.tipoMsc))
            saldo += detalhe.emDezembro;
    }
    return Positivo(aPagar - saldo);
}

Currency Quantias::RestosCancelados() {
    Currency cancelado;
    for (const EmpenhoDeRestos& empenho : leituras_.Restos()) {
        if (kImpostosDaEducacaoAteFundeb.Aceita(empenho.fonte) ||
            (Mascara({"_.001%"}).Aceita(empenho.fonte) && Ed(empenho.tipoMsc) &&
             kProgramasDaEducacao.Aceita(empenho.programa)))
            cancelado -= empenho.cancelado;
    }
    return cancelado;
}

Currency Quantias::SuperavitDeGoias(std::initializer_list<const char*> grupos) {
    const Mascara fundo(grupos);
    const Despesas& despesas = livros_.LeDespesas();
    Currency liquidado;
    for (const ExecucaoDeDespesa& execucao : despesas.execucao) {
        const auto ficha = despesas.fichas.find(execucao.ficha);
        if (ficha != despesas.fichas.end() && ficha->second.orcamentaria &&
            kProgramasDeGoias.Aceita(ficha->second.cfpro) && fundo.Aceita(ficha->second.fundo))
            liquidado += execucao.liquidado;
    }
    return liquidado;
}

Currency Quantias::RestosSemDisponibilidadeDeGoias() {
    const Mascara doFundeb{"118%", "119%"};
    const Mascara proprios{"101%", "100%"};
    Currency fundeb;
    Currency proprio;
    for (const APagar& empenho : livros_.LeAPagar(livros_.Fim())) {
        if (empenho.ano != livros_.Fim().year() || !kProgramasDeGoias.Aceita(empenho.cfpro) ||
            !empenho.catec.NotLike(kClassesExcluidas))
            continue;
        if (doFundeb.Aceita(empenho.fundo))
            fundeb += empenho.aPagar;
        if (proprios.Aceita(empenho.fundo))
            proprio += empenho.aPagar;
    }
    Currency saldoDoFundeb;
    Currency saldoProprio;
    for (const DetalheBancario& detalhe : leituras_.Detalhes()) {
        if (doFundeb.Aceita(detalhe.fundo))
            saldoDoFundeb += detalhe.noFim;
        if (Mascara({"101%"}).Aceita(detalhe.fundo))
            saldoProprio += detalhe.noFim;
    }
    return Positivo(fundeb - saldoDoFundeb) + Positivo(proprio - saldoProprio);
}

Currency Quantias::ClassesExcluidasDeGoias() {
    const Mascara fundos{"118%", "119%", "101%", "100"};
    const Despesas& despesas = livros_.LeDespesas();
    Currency empenhado;
    for (const ExecucaoDeDespesa& execucao : despesas.execucao) {
        const auto ficha = despesas.fichas.find(execucao.ficha);
        if (ficha != despesas.fichas.end() && fundos.Aceita(ficha->second.fundo) &&
            kProgramasDeGoias.Aceita(ficha->second.cfpro) && execucao.catec.Like(kClassesExcluidas))
            empenhado += execucao.empenhado;
    }
    return empenhado;
}

} // namespace fiscal_reports::rreo8
