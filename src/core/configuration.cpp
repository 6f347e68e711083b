#include "core/configuration.h"

#include "core/util/text.h"
#include "platform/base/error.h"
#include "platform/files/paths.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString LocalizaIni(const QString& pasta) {
    if (const auto arquivo = FindIgnoringCase(pasta, "ZUVA.INI"))
        return *arquivo;
    throw Error(QString("O arquivo de configuração ZUVA.INI não foi encontrado na pasta %1.")
                    .arg(QDir::toNativeSeparators(pasta)));
}

int LeAno(const QString& ano) {
    if (ano.size() != 4 || SoNumeros(ano) != ano)
        throw Error(
            QString("A configuração \"Ano\" do arquivo ZUVA.INI deve ter quatro dígitos, e não \"%1\".").arg(ano));
    return ano.toInt();
}

// By the rules of either system, since a server's path need not be of this computer's kind.
bool EhAbsoluto(const QString& caminho) {
    return caminho.startsWith(u'/') || caminho.startsWith(u'\\') || caminho.mid(1, 1) == u":";
}

// TABDEF serves every client of an installation, so it stands at the installation's top.
QString RaizDaInstalacao(const QString& caminho) {
    static constexpr QStringView kInstalacao = u"ZUVA_8";
    const qsizetype posicao = caminho.indexOf(kInstalacao, 0, Qt::CaseInsensitive);
    return posicao < 0 ? caminho : caminho.first(posicao + kInstalacao.size());
}

QString Criada(const QString& pasta) {
    if (!QDir().mkpath(pasta))
        throw Error("Não é possível criar o diretório: " + QDir::toNativeSeparators(pasta));
    return pasta;
}

QString PastaDoExercicio(int ano) {
    return QString("ARQ%1").arg(ano);
}

} // namespace

QString RetornaPastaIni() {
    const QString indicada = qEnvironmentVariable("ZUVA_PASTA");
    return indicada.isEmpty() ? QCoreApplication::applicationDirPath() : indicada;
}

Configuracao::Configuracao(const QString& pastaIni)
    : pastaIni_(QDir(pastaIni).absolutePath()), ini_(LocalizaIni(pastaIni_)), ano_(LeAno(Valor("Ano"))) {}

QString Configuracao::Valor(const QString& chave, const QString& secao) const {
    const QString valor = ValorOpcional(chave, secao);
    if (valor.isEmpty()) {
        throw Error(QString("Falta a configuração \"%1\" na seção [%2] do arquivo %3.")
                        .arg(chave, secao, QDir::toNativeSeparators(ArquivoIni())));
    }
    return valor;
}

QString Configuracao::RetornaCaminho(Pasta pasta) const {
    switch (pasta) {
    case Pasta::Documentos: {
        const QString raiz = Valor(Servidor().isEmpty() ? "Caminho_Base_Dados" : "Diretorio_Servidor");
        return Criada(CaminhoLocal(raiz, PastaDoExercicio(ano_))) + u'/';
    }
    case Pasta::Tabelas: return PastaDeTabelas() + u'/';
    case Pasta::Layouts: return Criada(PathIgnoringCase(pastaIni_, "RTM")) + u'/';
    case Pasta::Programa: break;
    }
    return pastaIni_ + u'/';
}

QString Configuracao::Arquivo(Pasta pasta, const QString& nome) const {
    return PathIgnoringCase(RetornaCaminho(pasta), nome);
}

db::Settings Configuracao::BaseDoExercicio(int ano) const {
    return Base(Valor("Caminho_Base_Dados"), PastaDoExercicio(ano), QString("ZUVA%1.FDB").arg(ano));
}

db::Settings Configuracao::BasePCASP() const {
    return Base(RaizDaInstalacao(Valor("Caminho_Base_Dados")), "TABDEF", "TCE_PCASP.FDB");
}

QString Configuracao::PastaDeTabelas() const {
    if (Servidor().isEmpty())
        return CaminhoLocal(RaizDaInstalacao(Valor("Caminho_Base_Dados")), "TABDEF");
    const QString propria = ValorOpcional("Diretorio_Servidor_TABDEF");
    return Criada(CaminhoLocal(RaizDaInstalacao(propria.isEmpty() ? Valor("Diretorio_Servidor") : propria), "TABDEF"));
}

QString Configuracao::CaminhoLocal(const QString& raiz, const QString& relativo) const {
    const QString pasta = EhAbsoluto(raiz) ? QString(raiz).replace(u'\\', u'/') : PathIgnoringCase(pastaIni_, raiz);
    return QDir::cleanPath(PathIgnoringCase(pasta, relativo));
}

db::Settings Configuracao::Base(const QString& raiz, const QString& pasta, const QString& arquivo) const {
    db::Settings base{
        .server = Servidor(), .user = Valor("Usuario"), .password = Valor("Senha"), .counters = contadores_};
    if (base.server.isEmpty() || !EhAbsoluto(raiz)) {
        base.file = CaminhoLocal(raiz, pasta + u'/' + arquivo);
        return base;
    }
    const QChar separador = ValorOpcional("SO_Servidor").toUpper() == u"LINUX" ? u'/' : u'\\';
    base.file = (raiz.endsWith(separador) ? raiz : raiz + separador) + pasta + separador + arquivo;
    return base;
}
