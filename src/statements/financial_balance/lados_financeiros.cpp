#include "statements/financial_balance/lados_financeiros.h"

#include "core/util/text.h"
#include "statements/financial_balance/blocos_financeiros.h"
#include "statements/ledger/linhas.h"
#include "statements/sources/receita_por_fonte.h"

#include <algorithm>

namespace statements {
namespace {

constexpr int kLarguraDaSigla = 4;
constexpr int kLarguraDoCodigo = 13;
constexpr int kUltimoAnoDeDeducaoEmDestaque = 2017;

enum class Grupo { Orcamento = 1, Transferencias, ExtraOrcamentario, Investimentos, Caixa };

// The texts of one side.
struct Lado {
    QString chave; // How the keys of its stored lines begin.
    std::array<const char*, 5> grupos;
    const char* transferencias;
    const char* contaDasTransferencias;
};

const Lado kIngressos{
    "A_",
    {"RECEITA ORÇAMENTÁRIA", "TRANSFERENCIAS FINANCEIRAS RECEBIDAS", "RECEBIMENTOS EXTRA-ORÇAMENTARIOS",
     "AJUSTE PARA GANHOS DE INVESTIMENTOS DO RPPS", "SALDOS DO EXERC. ANTERIOR"},
    "TRANSFERÊNCIAS RECEBIDAS",
    "45110"};
const Lado kDispendios{
    "P_",
    {"DESPESA ORÇAMENTÁRIA", "TRANSFERÊNCIAS FINANCEIRAS CONCEDIDAS", "PAGAMENTOS EXTRA-ORÇAMENTARIOS",
     "PERDAS DE INVESTIMENTOS DO RPPS", "SALDOS P/O EXERC. SEGUINTE"},
    "TRANSFERÊNCIAS CONCEDIDAS",
    "35110"};

const Nivel kDeducoes{"99999", "(-) DEDUÇÕES DA RECEITA ORÇAMENTÁRIA"};
const Nivel kDepositos{"010", "DEPÓSITOS RESTITUÍVEIS E VALORES VINCULADOS"};
const Nivel kPerdas{"030", "AJUSTE PARA PERDAS EM INVESTIMENTOS"};
// The code is its title cut to the column's width; stored lines are found by it.
const Nivel kDuodecimo{"REPASSE DUODÉ", "REPASSE DUODÉCIMO CÂMARA MUNICIPAL"};

struct PorTitulo {
    bool operator()(const Nivel& a, const Nivel& b) const {
        return std::tie(a.nome, a.codigo) < std::tie(b.nome, b.codigo);
    }
};
using ValoresPorConta = std::map<Nivel, Valores, PorTitulo>;
using ValoresPorNiveis = std::map<std::pair<Nivel, Nivel>, Valores>;

Nivel ContaDe(const Movimento& movimento) {
    return {movimento.conta.left(kLarguraDoCodigo), movimento.noPlano->titulo};
}

ValoresPorConta SemZerados(ValoresPorConta contas) {
    std::erase_if(contas, [](const auto& conta) { return conta.second.Zerados(); });
    return contas;
}

ValoresPorConta JuntaTitulosIguais(const ValoresPorConta& contas) {
    ValoresPorConta juntas;
    for (const auto& [conta, valores] : contas) {
        const bool repete = !juntas.empty() && juntas.rbegin()->first.nome == conta.nome;
        Valores& total = repete ? juntas.rbegin()->second : juntas[conta];
        total.exercicio += valores.exercicio;
        total.anterior += valores.anterior;
    }
    return juntas;
}

// What both sides are drawn from.
struct Livros {
    const Contexto& contexto;
    FormaDasTransferencias forma;
    AgrupamentoFonte agrupamento = MontaAgrupamentoFonte(contexto);
    BlocosFinanceiros blocos{contexto};
    Razao razao = blocos.LeRazao();
    std::vector<ValorGuardado> guardados = LeExercicioAnterior(contexto, kAnexo13);
};

class Montagem {
public:
    Montagem(const Livros& livros, const Lado& lado) : livros_(livros), contexto_(livros.contexto), lado_(lado) {}

    Table Ingressos();
    Table Dispendios();

private:
    void Receita();
    void DeducoesEmDestaque();
    void Despesa();
    void Transferencias(const Selecao& selecao, const QString& contasDoDuodecimo);
    void Depositos(const ValoresPorConta& contas);
    void AjustesDoRPPSAte2016(bool comExercicio, bool comAnterior, int sinal);
    void Caixa(const Selecao& selecao);

    std::vector<ValorGuardado> Guardados(const QString& bloco, bool semIntra = false) const;
    ValoresPorConta PorConta(const Selecao& selecao, const QString& bloco, bool semIntra = false) const;
    Nivel PrimeiraConta(const QString& prefixo) const;
    void Inclui(Grupo grupo, const Nivel& n2, const Nivel& n3 = {}, const Valores& valores = {});
    void Inclui(Grupo grupo, const Nivel& n2, const ValoresPorConta& contas);
    void Inclui(Grupo grupo, const ValoresPorNiveis& linhas);
    void IncluiOrcamento(const ValoresPorNiveis& doExercicio, const std::vector<ValorGuardado>& guardados);

    const Livros& livros_;
    const Contexto& contexto_;
    const Lado& lado_;
    Table linhas_ = TabelaDeTresNiveis(kLarguraDaSigla);
};

Table Montagem::Ingressos() {
    const BlocosFinanceiros& blocos = livros_.blocos;
    Receita();
    Transferencias(blocos.TransferenciasRecebidas(), "45122%");
    Inclui(Grupo::ExtraOrcamentario, {"005", "INSCRIÇÃO DE RESTOS A PAGAR"},
           JuntaTitulosIguais(PorConta(blocos.RestosInscritos(), "3_005")));
    Depositos(JuntaTitulosIguais(PorConta(blocos.Depositos(Creditos), "3_010", contexto_.excluiIntra)));
    Inclui(Grupo::ExtraOrcamentario, {"020", "OUTROS RECEBIMENTOS EXTRAORÇAMENTÁRIOS"},
           PorConta(blocos.OutrosExtraOrcamentarios(Creditos), "3_020"));
    if (contexto_.exercicio >= 2017) {
        Inclui(Grupo::Investimentos, {"030", "AJUSTE PARA GANHOS DE INVESTIMENTOS"},
               SemZerados(PorConta(blocos.GanhosDoRPPS(), "4_030")));
    } else {
        const bool rondonia = contexto_.dm.EstadoEh("RO");
        AjustesDoRPPSAte2016(!rondonia && !contexto_.dm.EstadoEh("AM"), !rondonia, 1);
    }
    Caixa(blocos.CaixaInicial());
    return linhas_;
}

Table Montagem::Dispendios() {
    const BlocosFinanceiros& blocos = livros_.blocos;
    Despesa();
    Transferencias(blocos.TransferenciasConcedidas(), "%");
    Inclui(Grupo::ExtraOrcamentario, {"005", "PAGAMENTOS DE RESTOS A PAGAR"}, PorConta(blocos.RestosPagos(), "3_005"));
    Depositos(SemZerados(PorConta(blocos.Depositos(Debitos), "3_010", contexto_.excluiIntra)));
    Inclui(Grupo::ExtraOrcamentario, {"020", "OUTROS PAGAMENTOS EXTRAORÇAMENTÁRIOS"},
           SemZerados(PorConta(blocos.OutrosExtraOrcamentarios(Debitos), "3_020")));
    if (contexto_.exercicio >= 2017)
        Inclui(Grupo::Investimentos, kPerdas, SemZerados(PorConta(blocos.PerdasDoRPPS(), "4_030")));
    else
        AjustesDoRPPSAte2016(contexto_.dm.EstadoEh("RO") || contexto_.dm.EstadoEh("AM"), true, -1);
    Caixa(blocos.CaixaFinal());
    return linhas_;
}

void Montagem::Receita() {
    const bool emDestaque = contexto_.exercicio <= kUltimoAnoDeDeducaoEmDestaque;
    const FonteDaDeducao fonteDaDeducao =
        emDestaque || contexto_.dm.EstadoEh("MG") ? FonteDaDeducao::Propria : FonteDaDeducao::DaReceitaDeduzida;
    ValoresPorNiveis fontes;
    for (const ReceitaDaFonte& receita : LeReceitaPorFonte(contexto_, fonteDaDeducao)) {
        if (!emDestaque || receita.categoria.NotLike({"9"}))
            fontes[livros_.agrupamento.NiveisDe(receita.fonte)].exercicio += receita.valor;
    }
    std::vector<ValorGuardado> guardados = Guardados("1");
    std::erase_if(guardados,
                  [](const ValorGuardado& linha) { return linha.n2.isEmpty() || linha.n2 == kDeducoes.codigo; });
    IncluiOrcamento(fontes, guardados);

    const Currency total =
        Sum(linhas_, [](const Row& linha) { return linha.Money("EXERCICIO") + linha.Money("ANTERIOR"); });
    if (total.IsZero() || (contexto_.dm.EstadoEh("SP") && !linhas_.Find({{"NOME2", "ORDINÁRIO"}})))
        Inclui(Grupo::Orcamento, {kDeducoes.codigo, "RECURSOS ORDINÁRIOS"});
    if (emDestaque)
        DeducoesEmDestaque();
}

void Montagem::DeducoesEmDestaque() {
    static const std::map<QString, QString> kDestinacoes{
        {"900", "ORDINÁRIOS"},        {"901", "EDUCAÇÃO"}, {"902", "SAÚDE"}, {"903", "OUTRAS DESTINAÇÕES DE RECURSOS"},
        {"921", "SEGURIDADE SOCIAL"}, {"950", "RPPS"}};
    const bool porDestinacao = contexto_.dm.EstadoEh("RN") && contexto_.exercicio == kUltimoAnoDeDeducaoEmDestaque;
    const auto linhaDe = [&](const QString& codigo) {
        const auto destinacao = kDestinacoes.find(codigo);
        return std::pair(
            kDeducoes, porDestinacao && destinacao != kDestinacoes.end() ? Nivel{codigo, destinacao->second} : Nivel());
    };

    ValoresPorNiveis deducoes;
    for (const ReceitaDaFonte& deducao : LeDeducoesEmDestaque(contexto_, porDestinacao)) {
        const QString destinacao = DestinacaoRN(livros_.agrupamento.fontes.Busca(deducao.fonte)).codigo;
        deducoes[linhaDe('9' + SeVazio(destinacao.right(2), "00"))].exercicio += deducao.valor;
    }
    for (const ValorGuardado& guardado : Guardados("1")) {
        if (guardado.n2 == kDeducoes.codigo)
            deducoes[linhaDe(guardado.n3)].anterior += guardado.valor;
    }
    std::erase_if(deducoes, [](const auto& linha) { return linha.second.Zerados(); });
    Inclui(Grupo::Orcamento, deducoes);
}

void Montagem::Despesa() {
    const Selecao despesa = livros_.blocos.Despesa();
    ValoresPorNiveis fontes;
    for (const Movimento* movimento : livros_.razao.Movimentos(despesa))
        fontes[livros_.agrupamento.NiveisDe(movimento->fonte)].exercicio += despesa.medida(*movimento);
    IncluiOrcamento(fontes, Guardados("1"));
}

void Montagem::Transferencias(const Selecao& selecao, const QString& contasDoDuodecimo) {
    const bool comDuodecimo = contexto_.dm.EstadoEhMS() && livros_.forma == FormaDasTransferencias::DoDemonstrativo;
    const auto tituloDe = [&](const QString& conta) {
        if (comDuodecimo)
            return Nivel{"001", lado_.transferencias};
        const Conta* titulo = livros_.razao.Contas().Busca(CodigoDoNivel(conta, 4));
        return Nivel{conta.left(4), titulo ? titulo->titulo : QString()};
    };

    std::map<Nivel, ValoresPorConta> titulos;
    for (const Movimento* movimento : livros_.razao.Movimentos(selecao)) {
        const bool duodecimo =
            comDuodecimo && livros_.blocos.DaCamara(*movimento) && Codigo(movimento->conta).Like({contasDoDuodecimo});
        titulos[tituloDe(movimento->conta)][duodecimo ? kDuodecimo : ContaDe(*movimento)].exercicio +=
            selecao.medida(*movimento);
    }
    for (const ValorGuardado& guardado : Guardados("2", contexto_.excluiIntra && contexto_.exercicio >= 2020))
        titulos[tituloDe(guardado.n3)][{guardado.n3, guardado.nome3}].anterior += guardado.valor;

    for (const auto& [titulo, contas] : titulos)
        Inclui(Grupo::Transferencias, titulo, contas);
    if (titulos.empty() && contexto_.dm.EstadoEh("PE"))
        IncluiLinha(linhas_, 2, {Nivel{"2", lado_.transferencias}, PrimeiraConta(lado_.contaDasTransferencias), {}},
                    {});
}

void Montagem::Depositos(const ValoresPorConta& contas) {
    Inclui(Grupo::ExtraOrcamentario, kDepositos, contas);
    if (contas.empty() && contexto_.dm.EstadoEh("PE"))
        Inclui(Grupo::ExtraOrcamentario, kDepositos);
}

// Only losses show, on the side that the state wants them: as negative receipts, or as payments.
void Montagem::AjustesDoRPPSAte2016(bool comExercicio, bool comAnterior, int sinal) {
    const Nivel grupo{"4", kDispendios.grupos[3]};
    for (const auto& [conta, saldos] : PorConta(livros_.blocos.AjustesDoRPPSAte2016(), "4_030")) {
        const Valores valores{comExercicio && saldos.exercicio.IsNegative() ? saldos.exercicio * sinal : Currency(),
                              comAnterior ? saldos.anterior * sinal : Currency()};
        if (!valores.Zerados())
            IncluiLinha(linhas_, 4, {grupo, kPerdas, conta}, valores);
    }
}

// By the sixth-level account, under its third-level heading.
void Montagem::Caixa(const Selecao& selecao) {
    const Plano& plano = livros_.razao.Contas();
    const auto linhaDe = [&](const Nivel& n6) {
        const Conta* conta = plano.Busca(n6.codigo);
        const Conta* titulo = conta ? plano.Busca(conta->n3) : nullptr;
        return std::pair(titulo ? Nivel{titulo->codigo, titulo->titulo} : Nivel(), n6);
    };

    ValoresPorNiveis saldos;
    for (const Movimento* movimento : livros_.razao.Movimentos(selecao)) {
        if (const Conta* n6 = plano.Busca(movimento->noPlano->n6))
            saldos[linhaDe({n6->codigo, n6->titulo})].exercicio += selecao.medida(*movimento);
    }
    for (const ValorGuardado& linha : Guardados("5"))
        saldos[linhaDe({SeVazio(linha.n3, linha.n2), SeVazio(linha.nome3, linha.nome2)})].anterior += linha.valor;

    Inclui(Grupo::Caixa, saldos);
    if (saldos.empty())
        Inclui(Grupo::Caixa, PrimeiraConta("11100"));
    const auto deDepositos = [](const auto& linha) { return linha.first.first.codigo.contains(u"11350"); };
    if (contexto_.dm.EstadoEh("PE") && std::ranges::none_of(saldos, deDepositos))
        Inclui(Grupo::Caixa, PrimeiraConta("11350"));
}

std::vector<ValorGuardado> Montagem::Guardados(const QString& bloco, bool semIntra) const {
    std::vector<ValorGuardado> doBloco;
    std::ranges::copy_if(livros_.guardados, std::back_inserter(doBloco), [&](const ValorGuardado& linha) {
        const bool foraDoIntra = !linha.n3.isEmpty() && Codigo(linha.n3).NotLike({kIntraOFSS});
        return linha.contabil.Like({lado_.chave + bloco + '%'}) && (!semIntra || foraDoIntra);
    });
    return doBloco;
}

ValoresPorConta Montagem::PorConta(const Selecao& selecao, const QString& bloco, bool semIntra) const {
    ValoresPorConta contas;
    for (const auto& [conta, total] : livros_.razao.Totais(selecao, ContaDe))
        contas[conta].exercicio = total;
    for (const ValorGuardado& guardado : Guardados(bloco, semIntra))
        contas[{guardado.n3, guardado.nome3}].anterior += guardado.valor;
    return contas;
}

Nivel Montagem::PrimeiraConta(const QString& prefixo) const {
    const Conta* conta = livros_.razao.Contas().Primeira(prefixo);
    return conta ? Nivel{conta->n6, conta->titulo} : Nivel();
}

void Montagem::Inclui(Grupo grupo, const Nivel& n2, const Nivel& n3, const Valores& valores) {
    const int numero = static_cast<int>(grupo);
    IncluiLinha(linhas_, numero,
                {Nivel{QString::number(numero), lado_.grupos[static_cast<size_t>(numero - 1)]}, n2, n3}, valores);
}

void Montagem::Inclui(Grupo grupo, const Nivel& n2, const ValoresPorConta& contas) {
    for (const auto& [conta, valores] : contas)
        Inclui(grupo, n2, conta, valores);
}

void Montagem::Inclui(Grupo grupo, const ValoresPorNiveis& linhas) {
    for (const auto& [niveis, valores] : linhas)
        Inclui(grupo, niveis.first, niveis.second, valores);
}

// The level of this year's lines that has the code, whatever name the year before gave it; otherwise the stored one.
template <typename Mapa>
Nivel DesteAno(const Mapa& linhas, const QString& codigo, const QString& nome) {
    const auto mesma = std::ranges::find(linhas, codigo, [](const auto& linha) { return linha.first.codigo; });
    return mesma == linhas.end() ? Nivel{codigo, nome} : mesma->first;
}

// By source, and within it by the name of its subdivision. The closed year's figure of a source joins this year's line
// of that source: a stored row keeps the name of its day, such as "VINCULADO" for source 01.
void Montagem::IncluiOrcamento(const ValoresPorNiveis& doExercicio, const std::vector<ValorGuardado>& guardados) {
    std::map<Nivel, ValoresPorConta> fontes;
    for (const auto& [niveis, valores] : doExercicio) {
        if (!valores.Zerados())
            fontes[niveis.first][niveis.second] = valores;
    }
    for (const ValorGuardado& linha : guardados) {
        ValoresPorConta& subdivisoes = fontes[DesteAno(fontes, linha.n2, linha.nome2)];
        subdivisoes[DesteAno(subdivisoes, linha.n3, linha.nome3)].anterior += linha.valor;
    }
    for (const auto& [fonte, subdivisoes] : fontes)
        Inclui(Grupo::Orcamento, fonte, subdivisoes);
}

} // namespace

BalancoFinanceiro MontaLadosFinanceiros(const Contexto& contexto, FormaDasTransferencias forma) {
    const Livros livros{contexto, forma};
    return {Montagem(livros, kIngressos).Ingressos(), Montagem(livros, kDispendios).Dispendios(),
            livros.agrupamento.todasFontes};
}

} // namespace statements
