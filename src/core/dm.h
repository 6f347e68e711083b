// The central data module: the open books, who is using them, and the way to speak to that user.
// One is made at start-up and passed down.
#pragma once

#include "core/client.h"
#include "core/ipcasp.h"
#include "core/print/header.h"
#include "platform/base/messages.h"

#include <QDate>

#include <exception>
#include <functional>
#include <memory>

class Configuracao;
class Impressora;
struct ErroTraduzido;

// As the suite hands it over. All empty is a user without rights.
struct DadosUsuario {
    QString nome;
    QString login;
    QString codigo;
};

// Like its connections, it serves one thread at a time.
class TDM {
public:
    using FabricaPCASP = std::unique_ptr<IPCASP> (*)(const DadosCliente&);

    // Connects and reads the client record. Raises ErroFatal, with all that the user must be told, when that fails or
    // when the database's table definitions are outdated. `criaPCASP` is TPCASP::Create.
    TDM(const Configuracao& configuracao, DadosUsuario usuario, Messages& mensagens, QDate hoje,
        FabricaPCASP criaPCASP);
    ~TDM();

    const Configuracao& Config() const { return *configuracao_; }
    const DadosUsuario& Usuario() const { return usuario_; }
    QDate Hoje() const { return hoje_; }
    int Exercicio() const { return cliente_.exercicio; }

    const DadosCliente& Cliente() const { return cliente_; }
    // After a change to CADCLI. The exercise stays that of start-up.
    void RecarregaCliente();
    bool EstadoEh(const char* uf) const { return cliente_.estado == QLatin1String(uf); }
    bool EstadoEhMS() const { return EstadoEh("MS"); }
    bool VerificaTCE_SP() const { return Exercicio() >= 2006 && cliente_.estado.toUpper() == u"SP"; }

    const IPCASP& PCASP_OBJ() const { return *pcasp_; }
    bool UsaMCASP() const { return pcasp_->UtilizaPlanoPadrao(); }
    bool UtilizaRegrasPCASP2018() const { return pcasp_->UtilizaRegras2018(); }

    db::Connection& Conexao() { return *conexao_; }
    // Opened on first use. Raises ErroFatal when TCE_PCASP.FDB is missing.
    db::Connection& ConexaoPCASP();
    // The previous year's books, opened on first use; null when there are none.
    db::Connection* ConexaoAnt();
    // A connection of the caller's own to any year's books; null when there are none.
    std::unique_ptr<db::Connection> AbreConexaoAnoAnterior(int ano) const;
    // Whether that year's books open. Unlike the two above, it does not raise for damaged ones.
    bool TestaConexaoBD(int ano) const;
    // The books of `ano` where the open year's own location points once every occurrence of the year after `ano` in
    // it, server, folders and file alike, reads `ano`: ".../B2020/ARQ2020/ZUVA2020.FDB" gives
    // ".../B2019/ARQ2019/ZUVA2019.FDB". Null when there are none.
    std::unique_ptr<db::Connection> AbreConexaoPelaBaseAtual(int ano) const;
    // Where AbreConexaoPelaBaseAtual looks for them, as the user would write it: "servidor:arquivo" or the file.
    QString LocalPelaBaseAtual(int ano) const;

    // These return once the user has answered.
    void Mensagem(const QString& texto, MessageKind tipo, const QString& titulo = {}) const;
    bool Pergunta(const Question& pergunta) const;
    std::optional<bool> Pergunta(const Question& pergunta, const QString& sim, const QString& nao) const;
    // A question in the middle of a run: closing it (Esc) cancels the run, as "Cancelar" does, rather than answer
    // "Não" and let the run go on with what that answer leaves out.
    bool PerguntaOuCancela(const Question& pergunta) const;
    // How many messages and questions it has put to the user: a computation that said something must run again to
    // say it again, and is not taken from what an earlier one kept.
    qint64 Falas() const { return falas_; }
    // Show a failure as TraduzErroBD and TraduzErro word it, and end the program when they say so. A cancel shows
    // nothing. MostraErro is the application-wide display.
    void TrataErroBD(const std::exception& erro) const;
    void MostraErro(const std::exception& erro) const;
    // How the program is ended. Called on the thread that met the failure, after its message.
    void AoEncerrar(std::function<void()> encerra) { encerra_ = std::move(encerra); }

    // The header that reports print when they set none of their own; nothing stands for the client's. Changed only
    // through CabecalhoDosRelatorios.
    const std::optional<Cabecalho>& CabecalhoMudado() const { return cabecalhoMudado_; }
    void MudaCabecalho(std::optional<Cabecalho> cabecalho) { cabecalhoMudado_ = std::move(cabecalho); }

    // Where reports go. It must outlive this; until one is set, printing raises.
    void SetImpressora(Impressora& impressora) { impressora_ = &impressora; }
    Impressora& GetImpressora() const;

private:
    void Mostra(const std::exception& erro, const ErroTraduzido& traduzido) const;

    std::unique_ptr<const Configuracao> configuracao_;
    DadosUsuario usuario_;
    Messages& mensagens_;
    QDate hoje_;
    std::unique_ptr<db::Connection> conexao_;
    std::unique_ptr<db::Connection> conexaoPCASP_;
    std::unique_ptr<db::Connection> conexaoAnt_;
    DadosCliente cliente_;
    std::unique_ptr<IPCASP> pcasp_;
    std::function<void()> encerra_;
    Impressora* impressora_ = nullptr;
    mutable qint64 falas_ = 0;
    std::optional<Cabecalho> cabecalhoMudado_;
};
