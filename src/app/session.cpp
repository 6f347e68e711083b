#include "app/session.h"

#include "core/configuration.h"
#include "core/errors.h"
#include "pcasp/pcasp.h"
#include "platform/ui/application.h"

#include <QCommandLineParser>

namespace {

DadosUsuario LeUsuario(const QStringList& argumentos) {
    QCommandLineParser opcoes;
    for (const char* nome : {"usuario", "login", "codigo"})
        opcoes.addOption({nome, {}, nome});
    if (!opcoes.parse(argumentos) || !opcoes.positionalArguments().isEmpty())
        throw Error("Parâmetros de início inválidos.\nUso: sicom [--usuario NOME] [--login LOGIN] [--codigo CÓDIGO]");
    return {.nome = opcoes.value("usuario"), .login = opcoes.value("login"), .codigo = opcoes.value("codigo")};
}

// Today's day and month in the exercise, or the month's last day where the exercise's month is shorter.
QDate DiaNoExercicio(QDate hoje, int exercicio) {
    const QDate mes(exercicio, hoje.month(), 1);
    return mes.addDays(std::min(hoje.day(), mes.daysInMonth()) - 1);
}

} // namespace

Sessao::Dialogos::Dialogos(const TDM& dm)
    : pastas_(dm.Config().Arquivo(Pasta::Documentos, "parSTN.ini")),
      pastasAnteriores_(ui::Application::Instance().ExchangeFolders(&pastas_)),
      diaAnterior_(ui::Application::Instance().ExchangeCalendarDay(
          [hoje = dm.Hoje(), exercicio = dm.Exercicio()] { return DiaNoExercicio(hoje, exercicio); })) {}

Sessao::Dialogos::~Dialogos() {
    ui::Application::Instance().ExchangeFolders(pastasAnteriores_);
    ui::Application::Instance().ExchangeCalendarDay(std::move(diaAnterior_));
}

std::unique_ptr<Sessao> Sessao::Inicia(const Partida& partida) {
    try {
        return std::unique_ptr<Sessao>(new Sessao(partida));
    } catch (const std::exception& erro) {
        const ErroTraduzido traduzido = TraduzErro(erro);
        ui::ShowMessage(MessageKind::Error, traduzido.texto, traduzido.titulo);
        return nullptr;
    }
}

Sessao::Sessao(const Partida& partida)
    : dm_(Configuracao(partida.pastaIni), LeUsuario(partida.argumentos), mensagens_, partida.hoje, TPCASP::Create),
      dialogos_(dm_),
      erros_(dm_),
      janela_(dm_, partida.itens) {
    dm_.SetImpressora(impressora_);
    // Missing court tables end the program, and that is better learnt now than in the middle of a delivery.
    dm_.ConexaoPCASP();
}
