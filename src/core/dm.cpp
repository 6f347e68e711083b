#include "core/dm.h"

#include "core/configuration.h"
#include "core/errors.h"
#include "platform/db/database_error.h"

#include <QFileInfo>

namespace {

constexpr int kScriptMinimo = 13586;
constexpr char kTituloDoErro[] = "Erro na Base de Dados";

void VerificaVersao(db::Connection& conexao) {
    const int script = conexao.Scalar("SELECT MAX(NROSCRIPT) FROM VERSAO").Int();
    if (script >= kScriptMinimo)
        return;
    throw ErroFatal(QString("As definições de tabelas do banco de dados precisam ser atualizadas: o script instalado é "
                            "o %1, e este módulo exige o %2 ou posterior.\nO módulo será finalizado!")
                        .arg(script)
                        .arg(kScriptMinimo),
                    "Atenção");
}

std::unique_ptr<db::Connection> AbreSeExiste(const db::Settings& base) {
    const bool local = base.server.isEmpty();
    if (local && !QFileInfo::exists(base.file))
        return nullptr;
    try {
        return std::make_unique<db::Connection>(base);
    } catch (const db::DatabaseError& erro) {
        // Only the server can tell whether it has the file.
        if (!local && erro.GetKind() == db::DatabaseError::Kind::File)
            return nullptr;
        throw;
    }
}

} // namespace

TDM::TDM(const Configuracao& configuracao, DadosUsuario usuario, Messages& mensagens, QDate hoje,
         FabricaPCASP criaPCASP)
    : configuracao_(std::make_unique<Configuracao>(configuracao)),
      usuario_(std::move(usuario)),
      mensagens_(mensagens),
      hoje_(hoje) {
    try {
        conexao_ = std::make_unique<db::Connection>(configuracao.BaseDoExercicio(configuracao.Ano()));
        VerificaVersao(*conexao_);
        cliente_ = LeCliente(*conexao_);
    } catch (const ErroFatal&) {
        throw;
    } catch (const Error& erro) {
        throw ErroFatal("Erro ao Conectar!!!\n" + erro.Message(), kTituloDoErro);
    }
    pcasp_ = criaPCASP(cliente_);
}

TDM::~TDM() = default;

void TDM::RecarregaCliente() {
    DadosCliente atual = LeCliente(*conexao_);
    atual.exercicio = Exercicio();
    cliente_ = std::move(atual);
}

db::Connection& TDM::ConexaoPCASP() {
    if (!conexaoPCASP_)
        conexaoPCASP_ = AbreSeExiste(configuracao_->BasePCASP());
    if (!conexaoPCASP_) {
        throw ErroFatal("Base de Dados do PCASP (TCE_PCASP.FDB) não encontrada na pasta TABDEF!!! "
                        "O Sistema será finalizado.",
                        kTituloDoErro);
    }
    return *conexaoPCASP_;
}

db::Connection* TDM::ConexaoAnt() {
    if (!conexaoAnt_)
        conexaoAnt_ = AbreConexaoAnoAnterior(Exercicio() - 1);
    return conexaoAnt_.get();
}

std::unique_ptr<db::Connection> TDM::AbreConexaoAnoAnterior(int ano) const {
    return AbreSeExiste(configuracao_->BaseDoExercicio(ano));
}

namespace {

db::Settings PelaBaseAtual(db::Settings base, int ano) {
    const QString seguinte = QString::number(ano + 1);
    const QString proprio = QString::number(ano);
    base.server.replace(seguinte, proprio);
    base.file.replace(seguinte, proprio);
    return base;
}

} // namespace

std::unique_ptr<db::Connection> TDM::AbreConexaoPelaBaseAtual(int ano) const {
    return AbreSeExiste(PelaBaseAtual(conexao_->GetSettings(), ano));
}

QString TDM::LocalPelaBaseAtual(int ano) const {
    return PelaBaseAtual(conexao_->GetSettings(), ano).Location();
}

bool TDM::TestaConexaoBD(int ano) const {
    try {
        return AbreConexaoAnoAnterior(ano) != nullptr;
    } catch (const db::DatabaseError&) {
        return false;
    }
}

void TDM::Mensagem(const QString& texto, MessageKind tipo, const QString& titulo) const {
    ++falas_;
    mensagens_.Show(tipo, texto, titulo);
}

bool TDM::Pergunta(const Question& pergunta) const {
    ++falas_;
    return mensagens_.Ask(pergunta);
}

std::optional<bool> TDM::Pergunta(const Question& pergunta, const QString& sim, const QString& nao) const {
    ++falas_;
    return mensagens_.AskWith(pergunta, sim, nao);
}

bool TDM::PerguntaOuCancela(const Question& pergunta) const {
    ++falas_;
    const std::optional<bool> resposta = mensagens_.AskWith(pergunta, "&Sim", "&Não");
    if (!resposta)
        throw Cancelled();
    return *resposta;
}

void TDM::TrataErroBD(const std::exception& erro) const {
    Mostra(erro, TraduzErroBD(erro));
}

void TDM::MostraErro(const std::exception& erro) const {
    Mostra(erro, TraduzErro(erro));
}

void TDM::Mostra(const std::exception& erro, const ErroTraduzido& traduzido) const {
    if (dynamic_cast<const Cancelled*>(&erro))
        return;
    Mensagem(traduzido.texto, MessageKind::Error, traduzido.titulo);
    if (traduzido.encerraPrograma && encerra_)
        encerra_();
}

Impressora& TDM::GetImpressora() const {
    if (!impressora_)
        throw Error("A impressão não está disponível.");
    return *impressora_;
}
