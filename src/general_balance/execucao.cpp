#include "general_balance/execucao.h"

#include "core/document_store.h"
#include "general_balance/nomes_da_entidade.h"
#include "general_balance/restos/linhas_de_restos.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/db/database_error.h"
#include "statements/financial_balance/balanco_por_fonte.h"
#include "statements/ledger/razao.h"
#include "statements/previous_year/balanco_anterior.h"
#include "statements/trial_balance/calculo.h"

namespace general_balance {

QString LinhaDeSeparacao() {
    return QString(84, u'=');
}

LeiturasDoBalanco::LeiturasDoBalanco()
    : razao_(std::make_unique<statements::RazaoCompartilhado>()),
      razaoDoAnoAnterior_(std::make_unique<statements::RazaoCompartilhado>()),
      restos_(std::make_unique<LeiturasDeRestos>()),
      estanteFiscal_({razao_.get(), razaoDoAnoAnterior_.get()}, &restos_->APagar(), true) {}

LeiturasDoBalanco::~LeiturasDoBalanco() = default;

LeiturasDoBalanco::Antecipacoes::Antecipacoes(LeiturasDoBalanco& leituras, Execucao& execucao,
                                              std::span<const DefinicaoDoAnexo* const> anexos)
    : leituras_(leituras) {
    TDM& dm = execucao.dm;
    const std::stop_token parada = execucao.progress.StopToken();
    LeiturasCertas certas;
    for (const DefinicaoDoAnexo* anexo : anexos)
        certas |= anexo->ganchos.le;
    try {
        // The days of the statements of the run (see ParametrosDosDemonstrativos and statements::MontaContexto).
        const std::shared_future<void> razao =
            certas.razaoDoExercicio
                ? leituras.razao_->Antecipa(dm.Conexao(), {QDate(dm.Exercicio(), 1, 1), execucao.chaves.DataFinal()},
                                            parada)
                : std::shared_future<void>();
        // The ledger reads in parts side by side, which more reads beside them would slow down: what the annexes
        // read waits for it.
        if (razao.valid())
            leituras.fila_ = razao;
        for (const DefinicaoDoAnexo* anexo : anexos)
            if (anexo->ganchos.antecipa)
                anexo->ganchos.antecipa(execucao);
        // The days of the floating debt's statement.
        if (certas.aPagar) {
            statements::EmpenhosAPagar& aPagar = leituras.restos_->APagar();
            leituras.fila_ = aPagar.Antecipa(dm.Conexao(), QDate(dm.Exercicio(), 1, 1), parada, leituras.fila_);
            leituras.fila_ = aPagar.Antecipa(dm.Conexao(), execucao.chaves.DataFinal(), parada, leituras.fila_);
        }
        // The books of Execucao::ContasBancarias.
        if (certas.contasBancarias) {
            bancos_ = &leituras.estanteFiscal_.Do(dm.Conexao(), execucao.chaves.DataFinal());
            leituras.fila_ = bancos_->AntecipaBancos(parada, leituras.fila_);
        }
    } catch (...) {
        Abandona();
        throw;
    }
}

LeiturasDoBalanco::Antecipacoes::~Antecipacoes() {
    Abandona();
}

void LeiturasDoBalanco::Antecipacoes::Abandona() {
    leituras_.proprias_.clear();
    leituras_.razao_->Abandona();
    leituras_.restos_->APagar().Abandona();
    if (bancos_)
        bancos_->AbandonaBancos();
    leituras_.fila_ = {};
}

Execucao::Execucao(TDM& dm, Progress& progress, const ChavesDoBalanco& chaves, QStringList& memoValidacoes,
                   LeiturasDoBalanco* leituras)
    : dm(dm),
      progress(progress),
      chaves(chaves),
      memoValidacoes_(memoValidacoes),
      notaSigla_(dm.Conexao()),
      propriasLeituras_(leituras ? nullptr : std::make_unique<LeiturasDoBalanco>()),
      leituras_(leituras ? leituras : propriasLeituras_.get()) {}

void Execucao::GravaMemoValidacoes(const QString& anexo, const QString& mensagem) {
    if (anexo.isEmpty() || mensagem.isEmpty())
        return;
    memoValidacoes_ << LinhaDeSeparacao() << anexo << QString() << mensagem << LinhaDeSeparacao();
}

bool Execucao::VerificaDadosdoExercicioAnterior(const QString& balanco) const {
    db::Sql sql("SELECT COUNT(1) FROM BALANCOANTERIOR WHERE UPPER(BALANCO) = CAST(:balanco AS VARCHAR(60)) "
                "AND EXERCICIO = :exercicio",
                {{"balanco", balanco.toUpper()}, {"exercicio", chaves.exercicio - 1}});
    // The store keeps the consolidated figures under every entity's own rows, never under entity 0.
    if (chaves.Isolado())
        sql += db::Sql(" AND EMPRESA = :empresa", {{"empresa", chaves.Entidade()}});
    return dm.Conexao().Scalar(sql).Int() > 0;
}

namespace {

template <typename Abre>
auto AbreNomeado(const QString& nome, Abre abre) {
    try {
        return abre();
    } catch (const Error& erro) {
        throw Error(QString("O documento %1 não pôde ser lido.\n%2").arg(nome, QString::fromUtf8(erro.what())));
    }
}

} // namespace

std::optional<Table> Execucao::AbreAnexo(const QString& nome) const {
    return AbreNomeado(nome, [&] { return LOAD_XML_DB(dm.Conexao(), nome); });
}

Table Execucao::AbreAnexo(const QByteArray& documento, const QString& nome) const {
    return AbreNomeado(nome, [&] { return XML_DB_ABRE(documento, nome); });
}

void Execucao::GravaAnexo(const Table& tabela, const QString& nome) const {
    GravaDocumento(dm.Conexao(), tabela, nome);
}

statements::Parametros Execucao::ParametrosDosDemonstrativos() const {
    return {.mes = "Dezembro",
            .data = chaves.DataFinal(),
            .tipoBalanco = chaves.Isolado() ? statements::TipoBalanco::Isolado : statements::TipoBalanco::Consolidado,
            .empresa = chaves.Isolado() ? chaves.entidadePadrao : QString(),
            .descTipoBalanco = chaves.descTipoBalanco,
            .assinaturas = chaves.assinaturas};
}

const statements::DividaFlutuante& Execucao::DividaFlutuante() {
    const QString chave = chaves.Isolado() ? chaves.entidadePadrao : QString();
    auto divida = dividas_.find(chave);
    if (divida == dividas_.end()) {
        const statements::TdmPCASPBALFLUT17N demonstrativo(
            {.dm = dm, .progress = progress, .razao = leituras_->Razao()}, ParametrosDosDemonstrativos(),
            {.diarioFechado = chaves.diarioFechado, .aPagar = &RestosLidos().APagar()});
        divida = dividas_.emplace(chave, demonstrativo.Carregar()).first;
    }
    return divida->second;
}

const statements::BalancoOrcamentario* Execucao::BalancoOrcamentario() {
    if (!balancoOrcamentario_)
        balancoOrcamentario_ = statements::TdmPCASPBalOrc({.dm = dm, .progress = progress, .razao = leituras_->Razao()},
                                                          ParametrosDosDemonstrativos())
                                   .Carregar();
    return *balancoOrcamentario_ ? &**balancoOrcamentario_ : nullptr;
}

const std::vector<ContaBancaria>& Execucao::ContasBancarias() {
    if (!contasBancarias_) {
        fiscal_reports::Livros& livros = EstanteFiscal().Do(dm.Conexao(), chaves.DataFinal());
        contasBancarias_ = LeContasBancarias(dm.Conexao(), chaves, livros.LeConciliacao(), livros.LeCaixa());
    }
    return *contasBancarias_;
}

statements::Ambiente Execucao::AmbienteDosDemonstrativos() {
    return {.dm = dm, .progress = progress, .notaSigla = &notaSigla_, .razao = leituras_->Razao()};
}

const statements::BalancoFinanceiro& Execucao::BalancoFinanceiro(statements::FormaDasTransferencias forma) {
    auto balanco = balancosFinanceiros_.find(forma);
    if (balanco == balancosFinanceiros_.end()) {
        const statements::TdmPCASPBalFin demonstrativo(AmbienteDosDemonstrativos(), ParametrosDosDemonstrativos(),
                                                       forma);
        statements::TDmBalancoAnterior apuracao(dm, progress);
        apuracao.descTipoBalanco = chaves.descTipoBalanco;
        apuracao.razao = leituras_->Razao();
        // The books of the closed year that RREO annex 4 reads, when they open.
        try {
            apuracao.conexaoDoFechado = dm.ConexaoAnt();
            apuracao.razaoDoFechado = leituras_->RazaoDoAnoAnterior();
        } catch (const db::DatabaseError&) {
        }
        statements::BalancoFinanceiro calculado = demonstrativo.Carregar(apuracao);
        leituras_->avisosDoAnoAnterior += apuracao.Avisos();
        balanco = balancosFinanceiros_.emplace(forma, std::move(calculado)).first;
    }
    return balanco->second;
}

// The store's rows of a statement that were kept without the closed year's books: told, or computed again once the
// books are back, before the statement prints them.
void Execucao::ConfereAnoAnterior(const QString& balanco) {
    statements::TDmBalancoAnterior apuracao(dm, progress);
    apuracao.descTipoBalanco = chaves.descTipoBalanco;
    apuracao.ConfereSemAnoFechado(balanco, chaves.exercicio - 1,
                                  chaves.Isolado() ? Entidades::Uma(chaves.Entidade()) : Entidades::Todas());
    leituras_->avisosDoAnoAnterior += apuracao.Avisos();
}

const Table& Execucao::BalancoPorFonte() {
    if (!balancoPorFonte_) {
        ConfereAnoAnterior(statements::kAnexo13B);
        balancoPorFonte_ =
            statements::TdmPCASPBalFinanceiro13B(AmbienteDosDemonstrativos(), ParametrosDosDemonstrativos()).Carregar();
    }
    return *balancoPorFonte_;
}

const statements::BalancoPatrimonial& Execucao::BalancoPatrimonial() {
    if (!balancoPatrimonial_)
        balancoPatrimonial_ = statements::TdmPCASPBalPatr(AmbienteDosDemonstrativos(), ParametrosDosDemonstrativos())
                                  .Carregar(statements::QuadroD::Com);
    return *balancoPatrimonial_;
}

const statements::VariacoesPatrimoniais& Execucao::VariacoesPatrimoniais() {
    if (!variacoes_) {
        ConfereAnoAnterior(statements::kAnexo15);
        variacoes_ = statements::TdmPCASPVarPatr(AmbienteDosDemonstrativos(), ParametrosDosDemonstrativos()).Carregar();
    }
    return *variacoes_;
}

const std::optional<statements::FluxoDeCaixa>& Execucao::FluxoDeCaixa() {
    if (!fluxo_) {
        ConfereAnoAnterior(statements::kAnexo18);
        fluxo_ = statements::TdmPCASPFluxoCaixa(AmbienteDosDemonstrativos(), ParametrosDosDemonstrativos()).Carregar();
    }
    return *fluxo_;
}

const ReceitaDoExercicio& Execucao::Receita() {
    if (!receita_)
        receita_ = LeReceitaDoExercicio(dm.Conexao(), chaves.exercicio);
    return *receita_;
}

const BalanceteDeEncerramento* Execucao::Balancete() {
    if (const std::optional<BalanceteDeEncerramento>& guardado = leituras_->Balancete())
        return &*guardado;
    const bool calculado = chaves.Isolado() ? statements::CalculaBalancete(dm, progress,
                                                                           {.mes = statements::kAcumulado,
                                                                            .escopo = statements::Escopo::Entidade,
                                                                            .entidade = chaves.Entidade(),
                                                                            .razao = leituras_->Razao()})
                                            : statements::CalculaBalanceteConsolidado(dm, progress, leituras_->Razao());
    return calculado ? BalanceteGravado() : nullptr;
}

const BalanceteDeEncerramento* Execucao::BalanceteGravado() {
    std::optional<BalanceteDeEncerramento>& guardado = leituras_->Balancete();
    if (guardado)
        return &*guardado;
    const statements::PedidoDeVista pedido{
        .entidade = chaves.Isolado() ? chaves.Entidade() : 0,
        .mes = statements::kAcumulado,
        .escopo = chaves.Isolado() ? statements::Escopo::Entidade : statements::Escopo::Consolidado,
        .razao = leituras_->Razao()};
    BalanceteDeEncerramento balancete;
    statements::RegistroDeErros erros;
    std::optional<statements::VistaDoBalancete> vista =
        statements::Visualizar(dm, progress, pedido, balancete.relatorio, erros);
    if (!vista)
        return nullptr;
    balancete.vista = std::move(*vista);
    guardado = std::move(balancete);
    return &*guardado;
}

bool Execucao::Falha(const QString& procedimento, const std::exception& erro) const {
    if (dynamic_cast<const Cancelled*>(&erro))
        throw Cancelled();
    dm.Mensagem(
        QString("Ocorreu um problema no procedimento %1.\n%2").arg(procedimento, QString::fromUtf8(erro.what())),
        MessageKind::Error);
    return false;
}

} // namespace general_balance
