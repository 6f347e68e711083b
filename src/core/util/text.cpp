#include "core/util/text.h"

#include "platform/values/number_text.h"
#include "platform/values/windows1252.h"

#include <algorithm>

namespace {

constexpr int kTamanhoDaConta = 9;

bool EhDigito(QChar caractere) {
    return caractere >= u'0' && caractere <= u'9';
}

} // namespace

bool EmBranco(QStringView texto) {
    return std::ranges::all_of(texto, [](QChar caractere) { return caractere == u' '; });
}

QString SeVazio(const QString& texto, const QString& padrao) {
    return EmBranco(texto) ? padrao : texto;
}

bool EhInteiro(const QString& texto) {
    return ParseInteger(texto).has_value();
}

QString SoNumeros(QStringView texto) {
    QString digitos;
    digitos.reserve(texto.size());
    for (const QChar caractere : texto) {
        if (EhDigito(caractere))
            digitos += caractere;
    }
    return digitos;
}

QString SoNumerosComZeros(QStringView texto, int tamanho) {
    return SoNumeros(texto).rightJustified(tamanho, u'0').right(tamanho);
}

QString ZerosEsquerda(const QString& texto, int tamanho) {
    return texto.rightJustified(tamanho, u'0', true);
}

QString StrZero(qint64 numero, int tamanho) {
    return QStringLiteral("%1").arg(numero, tamanho, 10, QChar(u'0'));
}

QString CodigoDaEntidade(const QString& digitado, int digitos) {
    const QString codigo = digitado.trimmed();
    bool numero = false;
    const qint64 valor = codigo.toLongLong(&numero);
    if (!numero || valor < 0 || codigo.startsWith(u'+') || codigo.startsWith(u'-'))
        return codigo;
    return StrZero(valor, digitos);
}

QString CompletaComZeros(const QString& codigo) {
    return codigo.leftJustified(kTamanhoDaConta, u'0');
}

QString LimpaNumero(QStringView texto) {
    texto = texto.trimmed();
    const QStringView sinal = texto.startsWith(u'-') || texto.startsWith(u'+') ? texto.first(1) : QStringView();
    const qsizetype virgula = texto.lastIndexOf(u',');
    if (virgula < 0)
        return sinal.toString() + SoNumeros(texto);
    return sinal.toString() + SoNumeros(texto.first(virgula)) + u',' + SoNumeros(texto.sliced(virgula));
}

QString RetiraMascara(QString texto) {
    return texto.remove(u'.').remove(u'-').remove(u'/');
}

QString RemoveEspacos(QString texto) {
    return texto.remove(u' ');
}

QString TrimDireita(QString texto) {
    while (texto.endsWith(u' '))
        texto.chop(1);
    return texto;
}

std::optional<QString> ComoChave(const std::optional<QString>& texto) {
    return texto ? std::optional(TrimDireita(*texto)) : std::nullopt;
}

QString TrocaQuebraLinha(QStringView texto, QStringView separador) {
    QString linha;
    linha.reserve(texto.size());
    for (const QChar caractere : texto) {
        if (caractere == u'\r' || caractere == u'\n' || caractere == u'\t')
            linha = std::move(linha).trimmed().append(separador);
        else
            linha += caractere;
    }
    return linha;
}

QString RemoveAcentos(const QString& texto) {
    static constexpr QStringView kAcentuados = u"‡&âêîôûãõáéíóúàèìòùçÂÊÔÛÃÕÁÉÍÓÚÀÈÌÒÙÇº°ªäëïöüÄËÏÖÜ";
    static constexpr QStringView kSemAcentos = u"cEaeiouaoaeiouaeioucAEOUAOAEIOUAEIOUCooaaeiouAEIOU";
    static constexpr QStringView kRecusados = u"*?!@#´`¨^~\"><§¢¬£³²¹'\f,";
    static_assert(kAcentuados.size() == kSemAcentos.size());

    // What the code page lacks comes back as "?", one of the refused symbols.
    QString limpo = FromWindows1252(ToWindows1252(texto));
    for (QChar& caractere : limpo) {
        if (const qsizetype posicao = kAcentuados.indexOf(caractere); posicao >= 0)
            caractere = kSemAcentos[posicao];
        else if (kRecusados.contains(caractere))
            caractere = u' ';
    }
    return limpo;
}

QString Nomeados(const QString& titulo, const QStringList& nomes) {
    constexpr qsizetype kNomesNaMensagem = 3;
    QString texto = QString("%1: %2").arg(titulo).arg(nomes.size());
    for (const QString& nome : nomes.first(std::min(nomes.size(), kNomesNaMensagem)))
        texto += "\n   " + nome;
    if (nomes.size() > kNomesNaMensagem)
        texto += QString("\n   e mais %1").arg(nomes.size() - kNomesNaMensagem);
    return texto + "\n";
}

QString ValorXML(QString valor) {
    return valor.isEmpty() || valor == u"0" ? QStringLiteral("0.00") : valor.replace(u',', u'.');
}
