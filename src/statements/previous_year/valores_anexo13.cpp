#include "core/ipcasp.h"
#include "statements/previous_year/anexo13.h"
#include "statements/previous_year/deducoes_rn.h"
#include "statements/previous_year/despesa_das_fichas.h"
#include "statements/previous_year/linhas_fixas.h"

namespace statements {
namespace {

constexpr int kLarguraDoCodigo = 13;

// The first two levels of a block's lines and the row that stands for the block when the closed year has none.
struct Bloco {
    const char* lado;
    const char* n1;
    const char* nome1;
    const char* n2;
    const char* nome2;
    const char* semLinhas;
    // Of that row where it differs from its definition's.
    const char* descricaoSemLinhas = nullptr;
};

const Bloco kReceita{"A_", "1", "RECEITA ORÇAMENTÁRIA", "", "", nullptr};
const Bloco kDeducoes{"A_", "1", "RECEITA ORÇAMENTÁRIA", "99999", "(-) DEDUÇÕES DA RECEITA ORÇAMENTÁRIA", "A_1_99999_"};
const Bloco kRecebidas{"A_", "2", "TRANSFERENCIAS FINANCEIRAS", "001", "TRANSFERÊNCIAS RECEBIDAS", "A_2_001_"};
const Bloco kInscricao{"A_", "3", "EXTRA-ORÇAMENTARIA", "005", "RESTOS A PAGAR (INSCRIÇÃO)", "A_3_005_"};
const Bloco kDepositosRecebidos{
    "A_", "3", "EXTRA-ORÇAMENTARIA", "010", "DEPÓSITOS RESTITUÍVEIS E VALORES VINCULADOS", "A_3_010_"};
const Bloco kOutrosRecebimentos{"A_",      "3", "EXTRA-ORÇAMENTARIA", "020", "OUTROS RECEBIMENTOS EXTRAORÇAMENTÁRIOS",
                                "A_3_020_"};
const Bloco kGanhos{"A_",      "4", "GANHOS DE INVESTIMENTOS DO RPPS", "030", "AJUSTE PARA GANHOS EM INVESTIMENTOS",
                    "A_4_030_"};
const Bloco kCaixaInicial{"A_", "5", "SALDOS DO EXERC. ANTERIOR", "", "", "A_5"};
const Bloco kDespesa{"P_", "1", "DESPESA ORÇAMENTÁRIA", "", "", nullptr};
// Without grants in the closed year the row is named for the group.
const Bloco kConcedidas{"P_",
                        "2",
                        "TRANSFERÊNCIAS FINANCEIRAS",
                        "001",
                        "TRANSFERÊNCIAS CONCEDIDAS",
                        "P_2_001_",
                        "TRANSFERÊNCIAS FINANCEIRAS"};
const Bloco kRestosPagos{"P_", "3", "EXTRA-ORÇAMENTÁRIA", "005", "RESTOS A PAGAR (PAGOS)", "P_3_005_"};
const Bloco kDepositosDevolvidos{
    "P_", "3", "EXTRA-ORÇAMENTÁRIA", "010", "DEPÓSITOS RESTITUÍVEIS E VALORES VINCULADOS", "P_3_010_"};
const Bloco kOutrosPagamentos{"P_",      "3", "EXTRA-ORÇAMENTÁRIA", "020", "OUTROS PAGAMENTOS EXTRAORÇAMENTÁRIOS",
                              "P_3_020_"};
const Bloco kPerdas{"P_",      "4", "PERDAS DE INVESTIMENTOS DO RPPS", "030", "AJUSTE PARA PERDAS EM INVESTIMENTOS",
                    "P_4_030_"};
const Bloco kCaixaFinal{"P_", "5", "SALDOS P/O EXERC. SEGUINTE", "", "", "P_5"};

// A line's levels below the block's, and its amount.
struct Chave {
    int empresa;
    Nivel n2;
    Nivel n3;

    friend bool operator<(const Chave& a, const Chave& b) {
        return std::tie(a.empresa, a.n2, a.n3) < std::tie(b.empresa, b.n2, b.n3);
    }
};
using Totais = std::map<Chave, Currency>;

enum class Zerados { Gravados, Omitidos };
enum class Descricao { Nome3, Nome3OuNome2, Nome2 };

class Calculo {
public:
    Calculo(const LivrosDoAno& anterior, const std::vector<int>& empresas, LinhasGuardadas& linhas);

    void Ingressos();
    void Dispendios();

private:
    Totais PorConta(const Selecao& selecao, bool correlaciona = false) const;
    Totais PorFonte(const Selecao& selecao) const;
    Totais DespesaPorFonte() const;
    Totais Caixa(const Selecao& selecao) const;
    Totais Receita() const;
    Totais Deducoes() const;
    Nivel Transferencia(const Movimento& movimento) const;
    QString Correlata(const QString& conta) const;

    void Grava(const Bloco& bloco, const Totais& totais, Descricao descricao = Descricao::Nome3,
               Zerados zerados = Zerados::Gravados);

    const LivrosDoAno& anterior_;
    const Contexto& contexto_;
    const BlocosFinanceiros& blocos_;
    const std::vector<int>& empresas_;
    LinhasGuardadas& linhas_;
    std::map<QString, QString> correlacao_; // By the first nine digits of the closed year's account.
    // Up to 2016, and in RN, the revenue comes by level and the deductions apart.
    bool porNivel_;
    bool rn_;
};

Calculo::Calculo(const LivrosDoAno& anterior, const std::vector<int>& empresas, LinhasGuardadas& linhas)
    : anterior_(anterior),
      contexto_(anterior.contexto),
      blocos_(anterior.blocos),
      empresas_(empresas),
      linhas_(linhas) {
    TDM& dm = contexto_.dm;
    rn_ = dm.EstadoEh("RN") && contexto_.exercicio + 1 >= 2017;
    porNivel_ = rn_ || contexto_.exercicio <= 2016;
    const db::Sql consulta(R"(
        SELECT CONTAANTERIOR, CONTAATUAL
        FROM CORRELACAO
        WHERE UF = CAST(:uf AS VARCHAR(2)) AND ANO = CAST(:ano AS VARCHAR(4))
        ORDER BY CONTAANTERIOR)",
                           {{"uf", dm.PCASP_OBJ().Get_UF_PLANO()}, {"ano", QString::number(dm.Exercicio())}});
    for (const db::Row& row : dm.ConexaoPCASP().Query(consulta))
        correlacao_.try_emplace(row.Text("CONTAANTERIOR").left(9), row.Text("CONTAATUAL").left(kLarguraDoCodigo));
}

void Calculo::Ingressos() {
    Grava(kReceita, Receita(), Descricao::Nome3OuNome2, Zerados::Omitidos);
    if (porNivel_)
        Grava(kDeducoes, Deducoes(), rn_ ? Descricao::Nome3 : Descricao::Nome2);

    QStringList recebidas{"4511%"};
    if (contexto_.exercicio <= 2014)
        recebidas << QStringList{"4512202%", "451220199%"};
    else
        recebidas << QStringList{"4512201%", "451220299%"};
    if (contexto_.exercicio > 2015)
        recebidas << QStringList{"451320101%", "451320199%", "451320201%", "451320299%"};
    const Selecao transferencias{
        .contas = recebidas, .tipos = Ate(33), .janela = Janela::AposAbertura, .medida = SaldoCredor};
    Totais totais;
    for (const Movimento* movimento : anterior_.razao.Movimentos(transferencias))
        totais[{movimento->empresa, {}, Transferencia(*movimento)}] += SaldoCredor(*movimento);
    Grava(kRecebidas, totais);

    Grava(kInscricao, PorConta(blocos_.RestosInscritos()));
    // Unlike the year's own statement, deposits count whatever their indicator.
    Selecao depositos = blocos_.Depositos(Creditos);
    depositos.isf.clear();
    Grava(kDepositosRecebidos, PorConta(depositos, true));
    Grava(kOutrosRecebimentos, PorConta(blocos_.OutrosExtraOrcamentarios(Creditos)));
    Grava(kGanhos, PorConta(blocos_.GanhosDoRPPS()), Descricao::Nome3, Zerados::Omitidos);
    Grava(kCaixaInicial, Caixa(blocos_.CaixaInicial()), Descricao::Nome2);
}

void Calculo::Dispendios() {
    Grava(kDespesa, DespesaPorFonte(), Descricao::Nome3, Zerados::Omitidos);
    // The council's share stays on its accounts on this side.
    Grava(kConcedidas, PorConta(blocos_.TransferenciasConcedidas()));
    Grava(kRestosPagos, PorConta(blocos_.RestosPagos()));
    Grava(kDepositosDevolvidos, PorConta(blocos_.Depositos(Debitos), true));
    Selecao outros = blocos_.OutrosExtraOrcamentarios(Debitos);
    outros.condicao = [todos = outros.condicao](const Movimento& movimento) {
        return !movimento.catec.Like({"%"}) && todos(movimento);
    };
    Grava(kOutrosPagamentos, PorConta(outros));
    Grava(kPerdas, PorConta(blocos_.PerdasDoRPPS()), Descricao::Nome3, Zerados::Omitidos);
    // Whatever the kind of entry: the closing ones leave the cash as it is.
    Grava(kCaixaFinal, Caixa(blocos_.CaixaInicial().Em(Janela::Tudo)), Descricao::Nome2);
}

// In MS the council's share comes as one line.
Nivel Calculo::Transferencia(const Movimento& movimento) const {
    if (contexto_.dm.EstadoEhMS() && blocos_.DaCamara(movimento) && Codigo(movimento.conta).Like({"45122%"}))
        return {kDuodecimo.left(kLarguraDoCodigo), kDuodecimoDaCamara};
    return {movimento.conta.left(kLarguraDoCodigo), movimento.noPlano->titulo};
}

QString Calculo::Correlata(const QString& conta) const {
    const auto correlata = correlacao_.find(conta.left(9));
    return correlata == correlacao_.end() ? conta : correlata->second;
}

Totais Calculo::PorConta(const Selecao& selecao, bool correlaciona) const {
    Totais totais;
    for (const Movimento* movimento : anterior_.razao.Movimentos(selecao)) {
        const QString conta = movimento->conta.left(kLarguraDoCodigo);
        totais[{movimento->empresa, {}, {correlaciona ? Correlata(conta) : conta, movimento->noPlano->titulo}}] +=
            selecao.medida(*movimento);
    }
    return totais;
}

Totais Calculo::PorFonte(const Selecao& selecao) const {
    Totais totais;
    for (const Movimento* movimento : anterior_.razao.Movimentos(selecao)) {
        const auto [fonte, subdivisao] = anterior_.agrupamento.NiveisDe(movimento->fonte);
        totais[{movimento->empresa, fonte, subdivisao}] += selecao.medida(*movimento);
    }
    return totais;
}

// In RO by the source of the commitment's sheet.
Totais Calculo::DespesaPorFonte() const {
    if (!contexto_.dm.EstadoEh("RO"))
        return PorFonte(blocos_.Despesa());
    Totais totais;
    for (const DespesaDaFonte& despesa : DespesaPelasFichas(contexto_.livros, contexto_.periodo.last)) {
        const auto [fonte, subdivisao] = anterior_.agrupamento.NiveisDe(despesa.fonte);
        totais[{despesa.empresa, fonte, subdivisao}] += despesa.saldo;
    }
    return totais;
}

// By the sixth-level account.
Totais Calculo::Caixa(const Selecao& selecao) const {
    Totais totais;
    const Plano& plano = anterior_.razao.Contas();
    for (const Movimento* movimento : anterior_.razao.Movimentos(selecao)) {
        const Conta* n6 = plano.Busca(movimento->noPlano->n6);
        const Nivel conta{movimento->noPlano->n6.left(kLarguraDoCodigo), n6 ? n6->titulo : QString()};
        totais[{movimento->empresa, conta, {}}] += selecao.medida(*movimento);
    }
    return totais;
}

// A deduction counts on the revenue that it reduces, unless the revenue comes by level.
Totais Calculo::Receita() const {
    const db::Sql porNivel(R"(
        SELECT R.EMPRESA, R.FONGRUPO, R.FONCODIGO, R.VINGRUPO, R.FONRO, SUM(A.MES) AS VALOR
        FROM RECEITA_NIVEL(:inicio, :fim) A
        JOIN RECDIS R ON R.FICHA = A.FICHA
        WHERE R.FICHA > 0 AND R.EXTRA = 'N' AND A.MES > 0
        GROUP BY 1, 2, 3, 4, 5)",
                           {{"inicio", contexto_.periodo.first}, {"fim", contexto_.periodo.last}});
    const db::Sql arrecadada(R"(
        SELECT R.EMPRESA, R.FONGRUPO, R.FONCODIGO, R.VINGRUPO, R.FONRO, SUM(A.VAREC) AS VALOR
        FROM RECEIT A
        JOIN RECDIS R ON R.FICHA = COALESCE(A.FICHADEDUZ, A.FICHA)
        WHERE R.CODRE NOT LIKE '9%' AND R.FICHA > 0 AND R.EXTRA = 'N'
        GROUP BY 1, 2, 3, 4, 5)");
    Totais totais;
    for (const db::Row& row : contexto_.livros.Query(porNivel_ ? porNivel : arrecadada)) {
        const auto [fonte, subdivisao] = anterior_.agrupamento.NiveisDe(LeCodigosDaFonte(row));
        totais[{row.Int("EMPRESA"), fonte, subdivisao}] += row.Money("VALOR");
    }
    return totais;
}

// One total for each entity, or in RN one for each destination.
Totais Calculo::Deducoes() const {
    const db::Sql consulta(R"(
        SELECT R.EMPRESA, R.FONGRUPO, R.FONCODIGO, R.VINGRUPO, R.FONRO, SUM(A.MES) AS VALOR
        FROM :procedimento(:inicio, :fim) A
        JOIN RECDIS R ON R.FICHA = A.FICHA
        WHERE R.FICHA > 0 AND R.EXTRA = 'N' AND A.MES < 0
        GROUP BY 1, 2, 3, 4, 5)",
                           {{"procedimento", db::Sql(rn_ ? "RECEITA_NIVEL_DEDUCOES_TCE" : "RECEITA_NIVEL")},
                            {"inicio", contexto_.periodo.first},
                            {"fim", contexto_.periodo.last}});
    Totais totais;
    if (!rn_) {
        for (const int empresa : empresas_)
            totais[{empresa, {}, {"", "(-) DEDUÇÕES DA RECEITA ORÇAMENTÁRIA"}}];
    }
    for (const db::Row& row : contexto_.livros.Query(consulta)) {
        const Nivel destino = rn_ ? DeducaoRN(anterior_.agrupamento.fontes.Busca(LeCodigosDaFonte(row)))
                                  : Nivel{"", "(-) DEDUÇÕES DA RECEITA ORÇAMENTÁRIA"};
        totais[{row.Int("EMPRESA"), {}, destino}] += row.Money("VALOR");
    }
    return totais;
}

void Calculo::Grava(const Bloco& bloco, const Totais& totais, Descricao descricao, Zerados zerados) {
    for (const int empresa : empresas_) {
        bool algum = false;
        for (auto total = totais.lower_bound({empresa, {}, {}});
             total != totais.end() && total->first.empresa == empresa; ++total) {
            const auto& [chave, valor] = *total;
            algum = true;
            if (zerados == Zerados::Omitidos && valor.Rounded().IsZero())
                continue;
            const Nivel n2 =
                chave.n2.codigo.isEmpty() && chave.n2.nome.isEmpty() ? Nivel{bloco.n2, bloco.nome2} : chave.n2;
            const QString nome = descricao == Descricao::Nome2                               ? n2.nome
                                 : descricao == Descricao::Nome3 || !chave.n3.nome.isEmpty() ? chave.n3.nome
                                                                                             : n2.nome;
            linhas_.Soma(empresa,
                         {QString(bloco.lado) + bloco.n1 + '_' + n2.codigo + '_' + chave.n3.codigo, nome, false,
                          bloco.n1, bloco.nome1, n2.codigo, n2.nome, chave.n3.codigo, chave.n3.nome},
                         valor);
        }
        if (algum || !bloco.semLinhas)
            continue;
        // The opening cash starts again from nothing.
        if (QString(bloco.semLinhas) == u"A_5")
            linhas_.Reescreve(empresa, LinhaFixa(bloco.semLinhas));
        else {
            LinhaGuardada linha = LinhaFixa(bloco.semLinhas);
            if (bloco.descricaoSemLinhas)
                linha.descricao = bloco.descricaoSemLinhas;
            linhas_.Garante(empresa, std::move(linha));
        }
    }
}

} // namespace

LivrosDoAno::LivrosDoAno(const Ambiente& ambiente, const QStringList& contas)
    : contexto(MontaContexto(ambiente, {.data = QDate(ambiente.exercicio, 12, 31)})),
      agrupamento(MontaAgrupamentoFonte(contexto)),
      blocos(contexto),
      razao(contexto, contas + blocos.Contas(),
            {Detalhe::Entidade, Detalhe::Orgaos, Detalhe::AjusteDePerda, Detalhe::Fonte, Detalhe::Classificacao}) {}

QStringList ContasDaDefinicao(int exercicioAnterior) {
    QStringList contas{"62213%",   "5221101%", "4511%", "4512%", "4513%",      "3511%",
                       "3512202%", "6314%",    "6322%", "1149%", "361710701%", "46191%"};
    if (exercicioAnterior <= 2014)
        contas << "451220199%";
    return contas;
}

QStringList ContasDosValores() {
    return {"4511%", "4512%", "4513%", "36291%"};
}

void CalcularAnexo13(const LivrosDoAno& anterior, const std::vector<int>& empresas, LinhasGuardadas& linhas) {
    Calculo calculo(anterior, empresas, linhas);
    calculo.Ingressos();
    calculo.Dispendios();
}

} // namespace statements
