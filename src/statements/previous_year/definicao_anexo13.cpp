#include "statements/previous_year/anexo13.h"
#include "statements/previous_year/deducoes_rn.h"
#include "statements/previous_year/despesa_das_fichas.h"
#include "statements/previous_year/linhas_fixas.h"

#include <set>

namespace statements {
namespace {

constexpr int kLarguraDoCodigo = 13;

enum class Modo { Garante, Reescreve };

// The first two levels of a block's lines.
struct Bloco {
    const char* lado; // "A_" receipts, "P_" payments
    const char* n1;
    const char* nome1;
    const char* n2;
    const char* nome2;
};

// A line of a block as its query gives it.
struct Item {
    int empresa;
    Nivel n3;
    Nivel n2 = {}; // Only where the block's lines differ in it.
};

const Bloco kReceita{"A_", "1", "RECEITA ORÇAMENTÁRIA", "", ""};
const Bloco kDeducoes{"A_", "1", "RECEITA ORÇAMENTÁRIA", "99999", "(-) DEDUÇÕES DA RECEITA ORÇAMENTÁRIA"};
const Bloco kRecebidas{"A_", "2", "TRANSFERENCIAS FINANCEIRAS", "001", "TRANSFERÊNCIAS RECEBIDAS"};
const Bloco kInscricao{"A_", "3", "EXTRA-ORÇAMENTARIA", "005", "RESTOS A PAGAR (INSCRIÇÃO)"};
const Bloco kDepositosRecebidos{"A_", "3", "EXTRA-ORÇAMENTARIA", "010", "DEPÓSITOS RESTITUÍVEIS E VALORES VINCULADOS"};
const Bloco kOutrosRecebimentos{"A_", "3", "EXTRA-ORÇAMENTARIA", "020", "OUTROS RECEBIMENTOS EXTRAORÇAMENTÁRIOS"};
const Bloco kGanhos{"A_", "4", "AJUSTE PARA GANHOS DE INVESTIMENTOS DO RPPS", "030", ""};
const Bloco kCaixaInicial{"A_", "5", "SALDOS DO EXERC. ANTERIOR", "", ""};
const Bloco kDespesa{"P_", "1", "DESPESA ORÇAMENTÁRIA", "", ""};
const Bloco kConcedidas{"P_", "2", "TRANSFERÊNCIAS FINANCEIRAS", "001", "TRANSFERÊNCIAS CONCEDIDAS"};
const Bloco kRestosPagos{"P_", "3", "EXTRA-ORÇAMENTÁRIA", "005", "RESTOS A PAGAR (PAGOS)"};
const Bloco kDepositosDevolvidos{"P_", "3", "EXTRA-ORÇAMENTÁRIA", "010", "DEPÓSITOS RESTITUÍVEIS E VALORES VINCULADOS"};
const Bloco kOutrosPagamentos{"P_", "3", "EXTRA-ORÇAMENTÁRIA", "020", "OUTROS PAGAMENTOS EXTRAORÇAMENTÁRIOS"};
const Bloco kPerdas{"P_", "4", "PERDAS DE INVESTIMENTOS DO RPPS", "030", "AJUSTE PARA PERDAS EM INVESTIMENTOS"};
const Bloco kCaixaFinal{"P_", "5", "SALDOS P/O EXERC. SEGUINTE", "", ""};

// A chart account that a block lists whether or not it moved.
struct ContaDoPlano {
    QString codigo;
    QString titulo;
    QString isf;
    QString n6;
    bool bancaria; // Of a bank account's detail.
};

Nivel ContaDe(const QString& codigo, const QString& titulo) {
    return {codigo.left(kLarguraDoCodigo), titulo};
}

Nivel ContaDe(const Movimento& movimento) {
    return ContaDe(movimento.conta, movimento.noPlano->titulo);
}

bool NaConta(const QString& conta, const QStringList& padroes) {
    return Codigo(conta).Like(padroes);
}

class Definicao {
public:
    Definicao(const LivrosDoAno& atual, int exercicioAnterior, const std::vector<int>& empresas,
              LinhasGuardadas& linhas);

    void Ingressos();
    void Dispendios();

private:
    std::vector<Item> DoPlano(const QStringList& padroes, const QStringList& isf = {}) const;
    std::vector<Item> DoRazao(const Selecao& selecao, const std::function<Nivel(const Movimento&)>& chaveDe) const;
    std::vector<Item> FontesDaReceita() const;
    std::vector<Item> Deducoes() const;
    std::vector<Item> FontesDaDespesa() const;
    std::vector<Item> Caixa() const;
    Selecao AjustesDoRPPS(const QStringList& contasDoRPPS) const;

    // Each entity's lines of the block, then its fallback row when it has none. `cabecalho` goes first.
    void Linhas(const Bloco& bloco, const std::vector<Item>& itens, Modo modo, const char* cabecalho,
                const char* semLinhas, const std::function<void(int, bool)>& depois = {},
                const std::function<void(int)>& aCadaLinha = {});
    LinhaGuardada Detalhe(const Bloco& bloco, const Item& item) const;
    void Fixa(int empresa, const QString& contabil, Modo modo = Modo::Garante);

    const LivrosDoAno& atual_;
    const Contexto& contexto_;
    int exercicioAnterior_;
    const std::vector<int>& empresas_;
    LinhasGuardadas& linhas_;
    std::vector<ContaDoPlano> plano_;
    bool ms_;
};

Definicao::Definicao(const LivrosDoAno& atual, int exercicioAnterior, const std::vector<int>& empresas,
                     LinhasGuardadas& linhas)
    : atual_(atual),
      contexto_(atual.contexto),
      exercicioAnterior_(exercicioAnterior),
      empresas_(empresas),
      linhas_(linhas),
      ms_(atual.contexto.dm.EstadoEhMS()) {
    plano_ = contexto_.livros.Load(R"(
        SELECT BALCO, TITCO, IDENTIFICADOR_SUP_FINAN, N6,
               IIF(BALCO IN (SELECT BALCO_TCE FROM DESCON_DETALHE), 1, 0) AS BANCARIA
        FROM CONPLA_TCE
        ORDER BY BALCO)",
                                   {}, [](const db::Row& row) {
                                       return ContaDoPlano{row.Text("BALCO"), row.Text("TITCO"),
                                                           row.Text("IDENTIFICADOR_SUP_FINAN"), row.Text("N6"),
                                                           row.Int("BANCARIA") == 1};
                                   });
}

void Definicao::Ingressos() {
    // The fixed rows follow each source, so that in MS source 01 finds "VINCULADO" already there.
    Linhas(kReceita, FontesDaReceita(), Modo::Garante, "A_1_", nullptr, {}, [this](int empresa) {
        Fixa(empresa, "A_1_00_");
        Fixa(empresa, "A_1_01_");
    });
    Linhas(kDeducoes, Deducoes(), Modo::Garante, nullptr, "A_1_99999_");

    QStringList recebidas{"4511%"};
    if (exercicioAnterior_ <= 2014)
        recebidas << QStringList{"4512202%", "451220199%"};
    else
        recebidas << QStringList{"4512201%", "451220299%"};
    if (exercicioAnterior_ > 2015)
        recebidas << QStringList{"451320101%", "451320199%", "451320201%", "451320299%"};
    const Selecao transferencias{.contas = recebidas, .tipos = Ate(33), .janela = Janela::AposAbertura};
    const auto transferenciaDe = [this](const Movimento& movimento) {
        if (ms_ && atual_.blocos.DaCamara(movimento) && NaConta(movimento.conta, {"45122%"}))
            return Nivel{kDuodecimo.left(kLarguraDoCodigo), kDuodecimoDaCamara};
        return ContaDe(movimento);
    };
    Linhas(kRecebidas, DoRazao(transferencias, transferenciaDe), Modo::Garante, "A_2_", "A_2_001_",
           [this](int empresa, bool) {
               if (ms_)
                   Fixa(empresa, "A_2_001_" + kDuodecimo);
           });

    Linhas(kInscricao, DoPlano({"531%", "532%"}), Modo::Garante, "A_3_005_000", "A_3_005_");
    Linhas(kDepositosRecebidos, DoPlano({"2188%"}), Modo::Garante, "A_3_010_000", "A_3_010_");
    Linhas(kOutrosRecebimentos, DoPlano({"1138%"}, {"F", "X"}), Modo::Garante, "A_3_020_000", "A_3_020_");

    std::vector<Item> ganhos;
    for (Item item : DoPlano({"1149%"})) {
        item.n2 = {"030", "AJUSTE PARA GANHOS DE INVESTIMENTOS"};
        ganhos.push_back(item);
    }
    for (Item item : DoRazao(AjustesDoRPPS({"361710701%", "46191%"}), [](const Movimento& m) { return ContaDe(m); })) {
        item.n2 = {"030", "AJUSTE PARA GANHOS EM INVESTIMENTOS"};
        ganhos.push_back(item);
    }
    Linhas(kGanhos, ganhos, Modo::Reescreve, "A_4_030_000", "A_4_030_");
    Linhas(kCaixaInicial, Caixa(), Modo::Reescreve, "A_5_", "A_5");
}

void Definicao::Dispendios() {
    Linhas(kDespesa, FontesDaDespesa(), Modo::Garante, "P_1_", nullptr, [this](int empresa, bool) {
        Fixa(empresa, "P_1_00_");
        Fixa(empresa, "P_1_01_");
    });

    // The council is told here by the organ code itself.
    const auto transferenciaDe = [this](const Movimento& movimento) {
        if (ms_ && (movimento.concessor == 2 || movimento.recebedor == 2))
            return Nivel{kDuodecimo, kDuodecimoDaCamara};
        return ContaDe(movimento);
    };
    const Selecao concedidas{.contas = {"3511%", "3512202%"}, .tipos = Ate(33), .janela = Janela::AposAbertura};
    Linhas(kConcedidas, DoRazao(concedidas, transferenciaDe), Modo::Garante, "P_2_", "P_2_001_",
           [this](int empresa, bool) {
               if (ms_)
                   Fixa(empresa, "P_2_001_" + kDuodecimo);
           });

    const Selecao pagos{.contas = {"6314%", "6322%"}, .tipos = Ate(32), .janela = Janela::Exercicio};
    Linhas(kRestosPagos, DoRazao(pagos, [](const Movimento& m) { return ContaDe(m); }), Modo::Garante, "P_3_005_000",
           nullptr, [this](int empresa, bool) {
               Fixa(empresa, "P_3_005_632200000");
               Fixa(empresa, "P_3_005_631400000");
           });
    Linhas(kDepositosDevolvidos, DoPlano({"2188%"}), Modo::Garante, "P_3_010_000", "P_3_010_");
    Linhas(kOutrosPagamentos, DoPlano({"1138%"}, {"F", "X"}), Modo::Garante, "P_3_020_000", "P_3_020_");

    std::vector<Item> perdas = DoPlano({"1149%"});
    std::ranges::copy(DoRazao(AjustesDoRPPS({}), [](const Movimento& m) { return ContaDe(m); }),
                      std::back_inserter(perdas));
    Linhas(kPerdas, perdas, Modo::Reescreve, "P_4_030_000", "P_4_030_");
    // A closing balance that a row already holds stays.
    Linhas(kCaixaFinal, Caixa(), Modo::Garante, "P_5_", "P_5");
}

// The chart's accounts, the same for every entity.
std::vector<Item> Definicao::DoPlano(const QStringList& padroes, const QStringList& isf) const {
    std::vector<Item> itens;
    for (const int empresa : empresas_) {
        for (const ContaDoPlano& conta : plano_) {
            if (NaConta(conta.codigo, padroes) && (isf.isEmpty() || isf.contains(conta.isf)))
                itens.push_back({empresa, ContaDe(conta.codigo, conta.titulo)});
        }
    }
    return itens;
}

std::vector<Item> Definicao::DoRazao(const Selecao& selecao,
                                     const std::function<Nivel(const Movimento&)>& chaveDe) const {
    std::set<std::pair<int, Nivel>> vistos;
    for (const Movimento* movimento : atual_.razao.Movimentos(selecao))
        vistos.emplace(movimento->empresa, chaveDe(*movimento));
    std::vector<Item> itens;
    for (const auto& [empresa, nivel] : vistos)
        itens.push_back({empresa, nivel});
    return itens;
}

// The sources of the year's revenue sheets, grouped as the state wants.
std::vector<Item> Definicao::FontesDaReceita() const {
    std::set<std::tuple<int, Nivel, Nivel>> fontes;
    for (const db::Row& row : contexto_.livros.Query(R"(
             SELECT DISTINCT EMPRESA, FONGRUPO, FONCODIGO, VINGRUPO, FONRO
             FROM RECDIS
             WHERE FICHA > 0 AND EXTRA = 'N')")) {
        const auto [fonte, subdivisao] = atual_.agrupamento.NiveisDe(LeCodigosDaFonte(row));
        fontes.emplace(row.Int("EMPRESA"), fonte, subdivisao);
    }
    std::vector<Item> itens;
    for (const auto& [empresa, fonte, subdivisao] : fontes)
        itens.push_back({empresa, subdivisao, fonte});
    return itens;
}

// One line where the year has deductions; by what their source is spent on in RN from 2017.
std::vector<Item> Definicao::Deducoes() const {
    const bool porDestino = contexto_.dm.EstadoEh("RN") && contexto_.exercicio >= 2017;
    const db::Sql consulta(R"(
        SELECT DISTINCT R.EMPRESA, R.FONGRUPO, R.FONCODIGO, R.VINGRUPO, R.FONRO
        FROM :procedimento(:inicio, :fim) A
        JOIN RECDIS R ON R.FICHA = A.FICHA
        WHERE R.FICHA > 0 AND R.EXTRA = 'N' AND A.MES < 0)",
                           {{"procedimento", db::Sql(porDestino ? "RECEITA_NIVEL_DEDUCOES_TCE" : "RECEITA_NIVEL")},
                            {"inicio", contexto_.periodo.first},
                            {"fim", contexto_.periodo.last}});
    std::set<std::pair<int, Nivel>> deducoes;
    for (const db::Row& row : contexto_.livros.Query(consulta)) {
        const Fonte fonte = atual_.agrupamento.fontes.Busca(LeCodigosDaFonte(row));
        deducoes.emplace(row.Int("EMPRESA"), porDestino ? DeducaoRN(fonte) : Nivel());
    }
    std::vector<Item> itens;
    for (const auto& [empresa, destino] : deducoes)
        itens.push_back({empresa, destino});
    return itens;
}

// The sources with expense up to the year's end; in RO by the commitment's sheet. In AM too, but an entity with no
// entry at all on the expense accounts takes every source of its budget allocations.
std::vector<Item> Definicao::FontesDaDespesa() const {
    const TDM& dm = contexto_.dm;
    const bool am = dm.EstadoEh("AM");
    std::map<std::tuple<int, Nivel, Nivel>, Currency> fontes;
    const auto soma = [&](int empresa, const CodigosDaFonte& codigos, Currency saldo) {
        const auto [fonte, subdivisao] = atual_.agrupamento.NiveisDe(codigos);
        fontes[{empresa, fonte, subdivisao}] += saldo;
    };
    if (am || dm.EstadoEh("RO")) {
        for (const DespesaDaFonte& despesa : DespesaPelasFichas(contexto_.livros, contexto_.periodo.last))
            soma(despesa.empresa, despesa.fonte, despesa.saldo);
    } else {
        QStringList contas{"62213%"};
        if (ms_)
            contas << "5221101%";
        const Selecao despesa{.contas = contas, .tipos = Ate(32), .medida = SaldoCredor};
        for (const Movimento* movimento : atual_.razao.Movimentos(despesa))
            soma(movimento->empresa, movimento->fonte, despesa.medida(*movimento));
    }
    std::vector<Item> itens;
    for (const auto& [niveis, total] : fontes) {
        const auto& [empresa, fonte, subdivisao] = niveis;
        if (!total.Rounded().IsZero())
            itens.push_back({empresa, subdivisao, fonte});
    }
    if (am) {
        const std::vector<int> comDespesa =
            contexto_.livros.Load("SELECT DISTINCT UG FROM CONDIA_TCE WHERE BALCO LIKE '62213%' ORDER BY UG", {},
                                  [](const db::Row& row) { return row.Int("UG"); });
        std::set<std::tuple<int, Nivel, Nivel>> dotadas;
        for (
            const db::Row& row : contexto_.livros.Query(
                "SELECT DISTINCT EMPRESA, FONGRUPO, FONCODIGO, VINGRUPO, FONRO FROM DESDIS WHERE EMPRESA IS NOT NULL")) {
            const int empresa = row.Int("EMPRESA");
            if (std::ranges::binary_search(comDespesa, empresa))
                continue;
            const auto [fonte, subdivisao] = atual_.agrupamento.NiveisDe(LeCodigosDaFonte(row));
            dotadas.emplace(empresa, fonte, subdivisao);
        }
        for (const auto& [empresa, fonte, subdivisao] : dotadas)
            itens.push_back({empresa, subdivisao, fonte});
    }
    return itens;
}

// By the sixth-level account of the financial cash and bank accounts.
std::vector<Item> Definicao::Caixa() const {
    std::set<Nivel> contas;
    const Plano& plano = atual_.razao.Contas();
    for (const ContaDoPlano& conta : plano_) {
        const bool deCaixa = NaConta(conta.codigo, {"111%", "114%"}) || conta.bancaria;
        if (!deCaixa || conta.isf != u"F")
            continue;
        if (const Conta* n6 = plano.Busca(conta.n6))
            contas.insert(ContaDe(n6->codigo, n6->titulo));
    }
    std::vector<Item> itens;
    for (const int empresa : empresas_) {
        for (const Nivel& conta : contas)
            itens.push_back({empresa, conta});
    }
    return itens;
}

Selecao Definicao::AjustesDoRPPS(const QStringList& contasDoRPPS) const {
    const Selecao do1149{.contas = {"1149%"}, .tipos = Tipos{2, 33, {10, 32}}};
    // The pension fund's own results count whatever their kind.
    const Selecao doRPPS{.contas = contasDoRPPS};
    return {.contas = {"%"},
            .janela = Janela::AposAbertura,
            .condicao = [this, do1149, doRPPS](const Movimento& movimento) {
                return movimento.ajusteDePerda || do1149.Contem(movimento) ||
                       (!doRPPS.contas.isEmpty() && doRPPS.Contem(movimento) &&
                        atual_.blocos.EhPrevidencia(movimento.empresa));
            }};
}

void Definicao::Linhas(const Bloco& bloco, const std::vector<Item>& itens, Modo modo, const char* cabecalho,
                       const char* semLinhas, const std::function<void(int, bool)>& depois,
                       const std::function<void(int)>& aCadaLinha) {
    for (const int empresa : empresas_) {
        if (cabecalho)
            Fixa(empresa, cabecalho);
        bool algum = false;
        for (const Item& item : itens) {
            if (item.empresa != empresa)
                continue;
            algum = true;
            if (modo == Modo::Garante)
                linhas_.Garante(empresa, Detalhe(bloco, item));
            else
                linhas_.Reescreve(empresa, Detalhe(bloco, item));
            if (aCadaLinha)
                aCadaLinha(empresa);
        }
        if (!algum && semLinhas)
            Fixa(empresa, semLinhas, modo);
        if (depois)
            depois(empresa, algum);
    }
}

LinhaGuardada Definicao::Detalhe(const Bloco& bloco, const Item& item) const {
    const Nivel n2 = item.n2.codigo.isEmpty() && item.n2.nome.isEmpty() ? Nivel{bloco.n2, bloco.nome2} : item.n2;
    // The cash lines are keyed by the account in the second level.
    if (QString(bloco.n1) == u"5") {
        return {QString(bloco.lado) + "5_" + item.n3.codigo + '_',
                item.n3.nome,
                false,
                bloco.n1,
                bloco.nome1,
                item.n3.codigo,
                item.n3.nome};
    }
    const QString chave = QString(bloco.lado) + bloco.n1 + '_' + n2.codigo + '_' + item.n3.codigo;
    const QString descricao = item.n3.nome.isEmpty() ? n2.nome : item.n3.nome;
    return {chave,       descricao, false,   bloco.n1,
            bloco.nome1, n2.codigo, n2.nome, item.n3.codigo.left(kLarguraDoCodigo),
            item.n3.nome};
}

void Definicao::Fixa(int empresa, const QString& contabil, Modo modo) {
    if (modo == Modo::Garante)
        linhas_.Garante(empresa, LinhaFixa(contabil));
    else
        linhas_.Reescreve(empresa, LinhaFixa(contabil));
}

} // namespace

void DefinirAnexo13(const LivrosDoAno& atual, int exercicioAnterior, const std::vector<int>& empresas,
                    LinhasGuardadas& linhas) {
    Definicao definicao(atual, exercicioAnterior, empresas, linhas);
    definicao.Ingressos();
    definicao.Dispendios();
}

} // namespace statements
