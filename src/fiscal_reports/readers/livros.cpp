#include "fiscal_reports/readers/livros.h"

#include "core/util/text.h"
#include "fiscal_reports/readers/movimentos_da_despesa.h"
#include "platform/base/grouped.h"
#include "platform/db/connection.h"
#include "platform/db/read_ahead.h"
#include "statements/floating_debt/empenhos_a_pagar.h"
#include "statements/ledger/razao.h"

#include <algorithm>
#include <tuple>

namespace fiscal_reports {
namespace {

constexpr auto kEntidades = "SELECT EMPRESA, TIPO, TIPO_PLANO_PREV FROM TABEMPRESA";

constexpr auto kFichasDeReceita = "SELECT FICHA, CODRE, EXTRA, EMPRESA, FONTE_STN, TOTOR FROM RECDIS";

constexpr auto kAlteracoesDeReceita = R"(
    SELECT FICHA, FICHA_DEDUZ AS DEDUZIDA, IIF(DTLAN <= :fim, 1, 0) AS ATE_O_FIM, SUM(VALOR) AS VALOR
    FROM RECALP
    WHERE FICHA IS NOT NULL
    GROUP BY 1, 2, 3)";

constexpr auto kArrecadacoes = R"(
    SELECT FICHA, FICHADEDUZ AS DEDUZIDA, SUM(VAREC) AS VALOR
    FROM RECEIT
    WHERE FICHA IS NOT NULL AND DTLAN <= :fim
    GROUP BY 1, 2)";

constexpr auto kDeducoes = R"(
    SELECT CODRE_REF, FICHA, SUM(VALOR) AS VALOR
    FROM RECORC_DEDUCOES
    WHERE FICHA IS NOT NULL
    GROUP BY 1, 2)";

constexpr auto kFichasDeDespesa = R"(
    SELECT D.FICHA, D.DOTAC, D.CATEC_STN, D.CATEC, D.FUNCAO, D.SUBFUNCAO, D.EXTRA, D.EMPRESA, D.FONTE_STN,
           D.CFPRO, D.MODALIDADE, D.TIPO_ZUVA, D.TIPO_MSC, D.ELEMENTO, D.FONGRUPO, D.FONCODIGO, D.VINGRUPO,
           D.BALCO, D.FICHA_EXTRA, A.VALOR AS ALTERACOES
    FROM DESDIS D
    LEFT JOIN (SELECT FICHA, SUM(VALOR) AS VALOR FROM DESALD WHERE DTLAN <= :fim GROUP BY FICHA) A
           ON A.FICHA = D.FICHA)";

// The commitment's kind, and whether it reinforces a commitment of kind 'RD', which the education and health
// annexes leave out of their personnel expense.
constexpr auto kChaveDoEmpenho = R"(
    E.FICHA, E.CATEC_STN, E.CATEC, E.TPEM, IIF(R.PKEMP IS NULL, 0, 1) AS REFORCA_RD, E.ANO_REF)";

constexpr auto kEmpenhos = R"(
    SELECT :chave, COUNT(*) AS EMPENHOS, SUM(E.VADEM) AS VALOR
    FROM DESPES E
    LEFT JOIN DESPES R ON R.PKEMP = E.PKEMPA AND R.TPEM = 'RD'
    WHERE E.FICHA IS NOT NULL AND E.DATAE <= :fim
    GROUP BY 1, 2, 3, 4, 5, 6)";

// The liquidations or the payments of each kind of commitment.
constexpr auto kMovimentosDosEmpenhos = R"(
    SELECT :chave, 0 AS EMPENHOS, SUM(M.VALOR) AS VALOR
    FROM (:movimentos) M
    JOIN DESPES E ON E.PKEMP = M.PKEMP
    LEFT JOIN DESPES R ON R.PKEMP = E.PKEMPA AND R.TPEM = 'RD'
    WHERE E.FICHA IS NOT NULL AND M.DIA <= :fim
    GROUP BY 1, 2, 3, 4, 5, 6)";

constexpr auto kLiquidacoes = "SELECT PKEMP, VADEM AS VALOR, DATAE AS DIA FROM VIEWLIQ";
constexpr auto kPagamentos = "SELECT PKEMP, VALOR, DTLAN AS DIA FROM RATEIO_PAGAMENTO";

constexpr auto kConciliacao = "SELECT CONTA, GRUPO, CREDI, DEBIT, SALDOBANCO FROM CONCILIA(:fim)";

constexpr auto kCaixa = R"(
    SELECT CONTA, CONTAD, DTLAN, SUM(CREDI - DEBIT) AS SALDO
    FROM ORDCAI
    GROUP BY 1, 2, 3)";

constexpr auto kPartesDasContas = R"(
    SELECT D.CONTA, D.CONTAD, D.FONTE_STN, D.TIPO_MSC, D.FONGRUPO || D.FONCODIGO || D.VINGRUPO AS FUNDO,
           IIF(C.CONTA IS NULL, 0, 1) AS NA_DESCON, C.EMPRESA
    FROM DESCON_DETALHE D
    LEFT JOIN DESCON C ON C.CONTA = D.CONTA)";

// By the sheet and the commitment, at the grain that RREO annexes 8 and 12 both pick from.
constexpr auto kAPagar = R"(
    SELECT D.EXTRA, D.FONTE_STN, D.TIPO_MSC, D.CFPRO, D.FONGRUPO || D.FONCODIGO || D.VINGRUPO AS FUNDO,
           E.FONTE_STN AS FONTE_DO_EMPENHO, E.CATEC, EXTRACT(YEAR FROM E.DATAE) AS ANO, SUM(A.APAGAR) AS APAGAR,
           SUM(A.NPROCESSADO) AS NPROCESSADO, SUM(A.PROCESSADO) AS PROCESSADO
    FROM CALCULA_APAGAR(:dia) A
    JOIN DESDIS D ON D.FICHA = A.FICHA
    JOIN DESPES E ON E.PKEMP = A.PKEMP
    GROUP BY 1, 2, 3, 4, 5, 6, 7, 8)";

constexpr auto kRazao = R"(
    SELECT BALCO, UG, FONTE_STN, IE, SUM(DEBIT) AS DEBITO, SUM(CREDI) AS CREDITO
    FROM CONDIA_TCE
    WHERE DATAE <= :fim
    GROUP BY 1, 2, 3, 4)";

MovimentoDeReceita LeMovimento(const db::Row& row) {
    return {row.Int("FICHA"), row.OptionalInt("DEDUZIDA"), row.Money("VALOR")};
}

} // namespace

Livros::Livros(db::Connection& conexao, QDate fim, std::vector<const statements::RazaoCompartilhado*> razoes,
               statements::EmpenhosAPagar* aPagar, Estante* estante)
    : conexao_(conexao),
      fim_(fim),
      razoesCompartilhadas_(std::move(razoes)),
      aPagarCompartilhado_(aPagar),
      estante_(estante) {}

const std::map<int, Origem>& Livros::Entidades() {
    if (!entidades_) {
        entidades_.emplace();
        for (const db::Row& row : conexao_.Query(kEntidades)) {
            if (!row.IsNull("EMPRESA"))
                entidades_->emplace(row.Int("EMPRESA"), Origem{.entidadeCadastrada = true,
                                                               .tipoEntidade = row.OptionalInt("TIPO"),
                                                               .planoDaEntidade = row.OptionalText("TIPO_PLANO_PREV")});
        }
    }
    return *entidades_;
}

namespace {

Origem OrigemDe(const std::map<int, Origem>& entidades, std::optional<int> empresa, std::optional<QString> fonte) {
    Origem origem;
    if (empresa) {
        if (const auto entidade = entidades.find(*empresa); entidade != entidades.end())
            origem = entidade->second;
    }
    origem.fonte = std::move(fonte);
    return origem;
}

Origem OrigemDe(const std::map<int, Origem>& entidades, const db::Row& row, const char* empresa, const char* fonte) {
    return OrigemDe(entidades, row.OptionalInt(empresa), row.OptionalText(fonte));
}

// GO's fund code, FONGRUPO || FONCODIGO || VINGRUPO.
constexpr std::initializer_list<const char*> kFundo = {"FONGRUPO", "FONCODIGO", "VINGRUPO"};

// The parts joined as SQL's || joins them: null when one is null.
std::optional<QString> Concatenado(const db::Row& row, std::initializer_list<const char*> partes) {
    QString texto;
    for (const char* parte : partes) {
        const std::optional<QString> valor = row.OptionalText(parte);
        if (!valor)
            return std::nullopt;
        texto += *valor;
    }
    return texto;
}

} // namespace

const Receitas& Livros::LeReceitas() {
    if (receitas_)
        return *receitas_;
    const std::map<int, Origem>& entidades = Entidades();
    auto receitas = std::make_unique<Receitas>();
    if (estante_ && fim_.day() == fim_.daysInMonth()) {
        // The monthly revenue that RGF annex 1 and RREO annex 3 read, cut at the month: one read between them all.
        const ReceitasMensais& mensais = estante_->ReceitasMensaisDe(conexao_, false);
        for (const auto& [numero, ficha] : mensais.fichas) {
            Origem origem = OrigemDe(entidades, ficha.empresa, std::nullopt);
            origem.fonte = ficha.fonte;
            receitas->fichas.emplace(numero, FichaDeReceita{numero, ficha.codre, ficha.orcamentaria, origem,
                                                            ficha.previsto, ficha.extraNulo});
        }
        std::map<std::pair<int, std::optional<int>>, Currency> ateOFim;
        for (const MovimentoMensal& arrecadacao : mensais.arrecadacoes) {
            if (std::pair(arrecadacao.ano, arrecadacao.mes) <= std::pair(fim_.year(), fim_.month()))
                ateOFim[{arrecadacao.ficha, arrecadacao.deduzida}] += arrecadacao.valor;
        }
        for (const auto& [chave, valor] : ateOFim)
            receitas->arrecadacoes.push_back({chave.first, chave.second, valor});
    } else {
        for (const db::Row& row : conexao_.Query(kFichasDeReceita)) {
            const int ficha = row.Int("FICHA");
            receitas->fichas.emplace(ficha, FichaDeReceita{ficha, row.OptionalText("CODRE"), row.Text("EXTRA") == u"N",
                                                           OrigemDe(entidades, row, "EMPRESA", "FONTE_STN"),
                                                           row.Money("TOTOR"), row.IsNull("EXTRA")});
        }
        receitas->arrecadacoes = conexao_.Load(db::Sql(kArrecadacoes, {{"fim", fim_}}), LeMovimento);
    }
    for (const db::Row& row : conexao_.Query(db::Sql(kAlteracoesDeReceita, {{"fim", fim_}}))) {
        const MovimentoDeReceita alteracao = LeMovimento(row);
        receitas->alteracoes.push_back(alteracao);
        if (row.Int("ATE_O_FIM") == 1)
            receitas->alteracoesAteOFim.push_back(alteracao);
    }
    receitas->deducoes = conexao_.Load(kDeducoes, [](const db::Row& row) {
        return ParDeDeducao{row.OptionalText("CODRE_REF"), row.Int("FICHA"), row.Money("VALOR")};
    });
    receitas_ = std::move(receitas);
    return *receitas_;
}

const Despesas& Livros::LeDespesas() {
    if (despesas_)
        return *despesas_;
    const std::map<int, Origem>& entidades = Entidades();
    auto despesas = std::make_unique<Despesas>();
    for (const db::Row& row : conexao_.Query(db::Sql(kFichasDeDespesa, {{"fim", fim_}}))) {
        const int ficha = row.Int("FICHA");
        despesas->fichas.emplace(ficha, FichaDeDespesa{.ficha = ficha,
                                                       .dotacao = row.Money("DOTAC"),
                                                       .alteracoes = row.Money("ALTERACOES"),
                                                       .catecStn = row.OptionalText("CATEC_STN"),
                                                       .catec = row.OptionalText("CATEC"),
                                                       .funcao = row.OptionalText("FUNCAO"),
                                                       .subfuncao = row.OptionalText("SUBFUNCAO"),
                                                       .orcamentaria = row.Text("EXTRA") == u"N",
                                                       .origem = OrigemDe(entidades, row, "EMPRESA", "FONTE_STN"),
                                                       .cfpro = row.OptionalText("CFPRO"),
                                                       .modalidade = row.OptionalText("MODALIDADE"),
                                                       .tipoZuva = row.OptionalText("TIPO_ZUVA"),
                                                       .tipoMsc = row.OptionalText("TIPO_MSC"),
                                                       .elemento = row.OptionalText("ELEMENTO"),
                                                       .fundo = Concatenado(row, kFundo),
                                                       .extra = row.OptionalText("EXTRA"),
                                                       .balco = row.OptionalText("BALCO"),
                                                       .fichaExtra = row.OptionalInt("FICHA_EXTRA")});
    }
    using Chave = std::tuple<int, std::optional<QString>, std::optional<QString>, std::optional<QString>, bool,
                             std::optional<QString>>;
    std::map<Chave, size_t> porChave;
    const auto somaNaChave = [&](const Chave& chave, int empenhos, Currency ExecucaoDeDespesa::*coluna,
                                 Currency valor) {
        auto [posicao, nova] = porChave.try_emplace(chave, despesas->execucao.size());
        if (nova)
            despesas->execucao.push_back({.ficha = std::get<0>(chave),
                                          .catecStn = std::get<1>(chave),
                                          .catec = std::get<2>(chave),
                                          .tpem = std::get<3>(chave),
                                          .reforcaRd = std::get<4>(chave),
                                          .anoRef = std::get<5>(chave),
                                          .empenhos = 0});
        ExecucaoDeDespesa& execucao = despesas->execucao[posicao->second];
        execucao.empenhos += empenhos;
        execucao.*coluna += valor;
    };
    if (const MovimentosDaDespesa* movimentos = Movimentos()) {
        // kEmpenhos and kMovimentosDosEmpenhos over the whole tables: each commitment E of a sheet paired with the
        // commitments R of kind 'RD' that it reinforces, as LEFT JOIN DESPES R ON R.PKEMP = E.PKEMPA AND
        // R.TPEM = 'RD' pairs them.
        const auto porReforco = [&](const EmpenhoLido& empenho, auto soma) {
            bool reforca = false;
            const auto chave = [&](bool rd) {
                return Chave{*empenho.ficha,
                             ComoChave(movimentos->Texto(empenho.catecStn)),
                             ComoChave(movimentos->Texto(empenho.catec)),
                             ComoChave(movimentos->Texto(empenho.tpem)),
                             rd,
                             ComoChave(movimentos->Texto(empenho.anoRef))};
            };
            for (const EmpenhoLido& reforcado : movimentos->Empenhos(empenho.pkempa)) {
                const std::optional<QString>& tipo = movimentos->Texto(reforcado.tpem);
                if (tipo && TrimDireita(*tipo) == u"RD") {
                    soma(chave(true));
                    reforca = true;
                }
            }
            if (!reforca)
                soma(chave(false));
        };
        for (const EmpenhoLido& empenho : movimentos->Todos()) {
            if (empenho.ficha && Ate(empenho.data, fim_))
                porReforco(empenho, [&](const Chave& chave) {
                    somaNaChave(chave, 1, &ExecucaoDeDespesa::empenhado, empenho.valor);
                });
        }
        for (const auto& [lidos, coluna] : {std::pair(&movimentos->liquidacoes, &ExecucaoDeDespesa::liquidado),
                                            std::pair(&movimentos->pagamentos, &ExecucaoDeDespesa::pago)}) {
            for (const MovimentoLido& movimento : *lidos) {
                if (!Ate(movimento.data, fim_))
                    continue;
                for (const EmpenhoLido& empenho : movimentos->Empenhos(movimento.pkemp)) {
                    if (empenho.ficha)
                        porReforco(empenho, [&, coluna = coluna](const Chave& chave) {
                            somaNaChave(chave, 0, coluna, movimento.valor);
                        });
                }
            }
        }
        despesas_ = std::move(despesas);
        return *despesas_;
    }
    const auto soma = [&](const db::Sql& sql, Currency ExecucaoDeDespesa::*coluna) {
        for (const db::Row& row : conexao_.Query(sql)) {
            const Chave chave{row.Int("FICHA"),
                              ComoChave(row.OptionalText("CATEC_STN")),
                              ComoChave(row.OptionalText("CATEC")),
                              ComoChave(row.OptionalText("TPEM")),
                              row.Int("REFORCA_RD") == 1,
                              ComoChave(row.OptionalText("ANO_REF"))};
            somaNaChave(chave, row.Int("EMPENHOS"), coluna, row.Money("VALOR"));
        }
    };
    const db::Sql chave(kChaveDoEmpenho);
    soma(db::Sql(kEmpenhos, {{"chave", chave}, {"fim", fim_}}), &ExecucaoDeDespesa::empenhado);
    for (const auto& [movimentos, coluna] :
         {std::pair(kLiquidacoes, &ExecucaoDeDespesa::liquidado), std::pair(kPagamentos, &ExecucaoDeDespesa::pago)})
        soma(db::Sql(kMovimentosDosEmpenhos, {{"chave", chave}, {"movimentos", db::Sql(movimentos)}, {"fim", fim_}}),
             coluna);
    despesas_ = std::move(despesas);
    return *despesas_;
}

const std::vector<MovimentoContabil>& Livros::LeRazao() {
    if (razao_)
        return *razao_;
    const std::map<int, Origem>& entidades = Entidades();
    for (const statements::RazaoCompartilhado* compartilhado : razoesCompartilhadas_) {
        if (const auto somas = compartilhado->SomasJaLidas(
                conexao_, ::Entidades::Todas(), {QDate(fim_.year(), 1, 1), fim_}, {"BALCO", "UG", "FONTE_STN", "IE"})) {
            razao_ = std::make_unique<std::vector<MovimentoContabil>>();
            razao_->reserve(somas->size());
            for (const statements::RazaoCompartilhado::Soma& soma : *somas)
                razao_->push_back({soma.chave[0].OptionalText(), soma.chave[3].OptionalInt(),
                                   OrigemDe(entidades, soma.chave[1].OptionalInt(), soma.chave[2].OptionalText()),
                                   soma.debitos, soma.creditos});
            return *razao_;
        }
    }
    razao_ = std::make_unique<std::vector<MovimentoContabil>>(
        conexao_.Load(db::Sql(kRazao, {{"fim", fim_}}), [&](const db::Row& row) {
            return MovimentoContabil{row.OptionalText("BALCO"), row.OptionalInt("IE"),
                                     OrigemDe(entidades, row, "UG", "FONTE_STN"), row.Money("DEBITO"),
                                     row.Money("CREDITO")};
        }));
    return *razao_;
}

namespace {

std::vector<ItemConciliado> LeItensConciliados(db::Connection& conexao, QDate fim) {
    return conexao.Load(db::Sql(kConciliacao, {{"fim", fim}}), [](const db::Row& row) {
        return ItemConciliado{row.Text("CONTA"), row.OptionalInt("GRUPO"), row.Money("CREDI"), row.Money("DEBIT"),
                              row.Money("SALDOBANCO")};
    });
}

std::vector<CaixaDoDia> LeCaixaPorDia(db::Connection& conexao) {
    return conexao.Load(kCaixa, [](const db::Row& row) {
        return CaixaDoDia{row.OptionalText("CONTA"), row.OptionalInt("CONTAD"), row.Date("DTLAN"), row.Money("SALDO")};
    });
}

struct DosBancos {
    std::vector<ItemConciliado> conciliacao;
    std::vector<CaixaDoDia> caixa;
};

} // namespace

struct Livros::Bancos {
    Bancos(const db::Settings& livros, const std::stop_token& parada, QDate fim, std::shared_future<void> apos)
        : leitura(
              livros, parada,
              [fim](db::Connection& conexao) {
                  return DosBancos{LeItensConciliados(conexao, fim), LeCaixaPorDia(conexao)};
              },
              std::move(apos)) {}

    db::ReadAhead<DosBancos> leitura;
};

Livros::~Livros() = default;

std::shared_future<void> Livros::AntecipaBancos(const std::stop_token& parada, std::shared_future<void> apos) {
    if (conciliacao_ || caixa_ || bancos_)
        return apos;
    bancos_ = std::make_unique<Bancos>(conexao_.GetSettings(), parada, fim_, std::move(apos));
    return bancos_->leitura.Ended();
}

void Livros::AbandonaBancos() {
    bancos_.reset();
}

void Livros::TomaBancos() {
    if (!bancos_)
        return;
    const std::unique_ptr<Bancos> bancos = std::move(bancos_);
    DosBancos lidos = bancos->leitura.Take(conexao_);
    conciliacao_ = std::make_unique<std::vector<ItemConciliado>>(std::move(lidos.conciliacao));
    caixa_ = std::make_unique<std::vector<CaixaDoDia>>(std::move(lidos.caixa));
}

const std::vector<ItemConciliado>& Livros::LeConciliacao() {
    TomaBancos();
    if (!conciliacao_)
        conciliacao_ = std::make_unique<std::vector<ItemConciliado>>(LeItensConciliados(conexao_, fim_));
    return *conciliacao_;
}

const std::vector<CaixaDoDia>& Livros::LeCaixa() {
    TomaBancos();
    if (!caixa_)
        caixa_ = std::make_unique<std::vector<CaixaDoDia>>(LeCaixaPorDia(conexao_));
    return *caixa_;
}

Currency ParteDaConta::Ate(QDate dia) const {
    Currency saldo;
    for (const auto& [data, valor] : dias) {
        if (data.isValid() && data <= dia)
            saldo += valor;
    }
    return saldo;
}

const std::vector<ParteDaConta>& Livros::LePartesDasContas() {
    if (partes_)
        return *partes_;
    // An inner join: a day without account or part joins no part.
    std::map<std::pair<QString, int>, std::vector<std::pair<QDate, Currency>>> porParte;
    for (const CaixaDoDia& dia : LeCaixa()) {
        if (dia.conta && dia.contad)
            porParte[{TrimDireita(*dia.conta), *dia.contad}].emplace_back(dia.dia, dia.saldo);
    }
    auto partes = std::make_unique<std::vector<ParteDaConta>>();
    for (const db::Row& row : conexao_.Query(kPartesDasContas)) {
        ParteDaConta parte{.conta = row.Text("CONTA"),
                           .contad = row.Int("CONTAD"),
                           .fonte = row.OptionalText("FONTE_STN"),
                           .tipoMsc = row.OptionalText("TIPO_MSC"),
                           .fundo = row.OptionalText("FUNDO"),
                           .naDescon = row.Int("NA_DESCON") == 1,
                           .empresaDaConta = row.OptionalInt("EMPRESA")};
        if (const auto dias = porParte.find({TrimDireita(parte.conta), parte.contad}); dias != porParte.end())
            parte.dias = dias->second;
        partes->push_back(std::move(parte));
    }
    partes_ = std::move(partes);
    return *partes_;
}

namespace {

// kAPagar's groups, summed from the commitments.
std::vector<APagar> PorFichaEEmpenho(const std::vector<statements::EmpenhoAPagar>& empenhos) {
    using Chave =
        std::tuple<std::optional<QString>, std::optional<QString>, std::optional<QString>, std::optional<QString>,
                   std::optional<QString>, std::optional<QString>, std::optional<QString>, std::optional<int>>;
    std::map<Chave, APagar> grupos;
    for (const statements::EmpenhoAPagar& empenho : empenhos) {
        if (!empenho.daFicha)
            continue;
        const statements::EmpenhoAPagar::DaFicha& f = *empenho.daFicha;
        auto [grupo, novo] =
            grupos.try_emplace(Chave{ComoChave(f.extra), ComoChave(f.fonte), ComoChave(f.tipoMsc), ComoChave(f.cfpro),
                                     ComoChave(f.fundo), ComoChave(f.fonteDoEmpenho), ComoChave(f.catec), f.ano});
        APagar& soma = grupo->second;
        if (novo)
            soma = {.extra = f.extra,
                    .fonte = f.fonte,
                    .tipoMsc = f.tipoMsc,
                    .cfpro = f.cfpro,
                    .fundo = f.fundo,
                    .fonteDoEmpenho = f.fonteDoEmpenho,
                    .catec = f.catec,
                    .ano = f.ano};
        soma.aPagar += empenho.aPagar;
        soma.naoProcessado += empenho.naoProcessado;
        soma.processado += empenho.processado;
    }
    return InKeyOrder(std::move(grupos));
}

} // namespace

const std::vector<APagar>& Livros::LeAPagar(QDate dia) {
    if (const auto lidas = aPagar_.find(dia); lidas != aPagar_.end())
        return lidas->second;
    if (aPagarCompartilhado_)
        return aPagar_[dia] = PorFichaEEmpenho(aPagarCompartilhado_->Em(conexao_, dia));
    return aPagar_[dia] = conexao_.Load(db::Sql(kAPagar, {{"dia", dia}}), [](const db::Row& row) {
        return APagar{.extra = row.OptionalText("EXTRA"),
                      .fonte = row.OptionalText("FONTE_STN"),
                      .tipoMsc = row.OptionalText("TIPO_MSC"),
                      .cfpro = row.OptionalText("CFPRO"),
                      .fundo = row.OptionalText("FUNDO"),
                      .fonteDoEmpenho = row.OptionalText("FONTE_DO_EMPENHO"),
                      .catec = row.OptionalText("CATEC"),
                      .ano = row.OptionalInt("ANO"),
                      .aPagar = row.Money("APAGAR"),
                      .naoProcessado = row.Money("NPROCESSADO"),
                      .processado = row.Money("PROCESSADO")};
    });
}

const MovimentosDaDespesa* Livros::Movimentos() {
    return estante_ ? estante_->MovimentosDe(conexao_) : nullptr;
}

Estante::Estante(std::vector<const statements::RazaoCompartilhado*> razoes, statements::EmpenhosAPagar* aPagar,
                 bool despesaInteira)
    : razoes_(std::move(razoes)), aPagar_(aPagar), despesaInteira_(despesaInteira) {}

Estante::~Estante() = default;

const MovimentosDaDespesa* Estante::MovimentosDe(db::Connection& conexao) {
    if (!despesaInteira_)
        return nullptr;
    std::unique_ptr<MovimentosDaDespesa>& lidos = movimentos_[&conexao];
    if (!lidos)
        lidos = std::make_unique<MovimentosDaDespesa>(MovimentosDaDespesa::Le(conexao));
    return lidos.get();
}

Livros& Estante::Do(db::Connection& conexao, QDate fim) {
    const auto lidos = std::ranges::find_if(livros_, [&](const std::unique_ptr<Livros>& livros) {
        return &livros->Conexao() == &conexao && livros->Fim() == fim;
    });
    if (lidos != livros_.end())
        return **lidos;
    return *livros_.emplace_back(std::make_unique<Livros>(conexao, fim, razoes_, aPagar_, this));
}

const ReceitasMensais& Estante::ReceitasMensaisDe(db::Connection& conexao, bool comAlteracoes) {
    auto lidas = receitasMensais_.find(&conexao);
    if (lidas == receitasMensais_.end())
        lidas = receitasMensais_
                    .emplace(&conexao, ReceitasLidas{ReceitasMensais::Le(conexao, comAlteracoes), comAlteracoes})
                    .first;
    if (comAlteracoes && !lidas->second.comAlteracoes) {
        lidas->second.receitas.alteracoes = ReceitasMensais::LeAlteracoes(conexao);
        lidas->second.comAlteracoes = true;
    }
    return lidas->second.receitas;
}

} // namespace fiscal_reports
