#include "general_balance/regras/regras.h"

#include "general_balance/execucao.h"
#include "platform/values/number_text.h"

namespace general_balance::regras {

int AnexoDaChave(const char* chave) {
    const QString texto = QString::fromLatin1(chave);
    int fim = 1;
    while (fim < texto.size() && texto[fim].isDigit())
        ++fim;
    return texto.mid(1, fim - 1).toInt();
}

QString CabecalhoDaMensagem(const RegraDeConsistencia& regra) {
    return QString::fromUtf8(regra.texto) + "\rChave : @" + QString::fromLatin1(regra.chave) +
           " \rValidação : " + QString::fromUtf8(regra.formula) + " \r";
}

QString BlocoDaCelula(const Celulas& celulas, const QString& chave, const char* separador) {
    const Celula& celula = celulas[chave];
    if (!celula.rotulo.isEmpty())
        return celula.descricao + "\r" + celula.rotulo + FormatNumber(celula.valor, "#,##0");
    return celula.descricao + "\r" + chave + separador +
           FormatNumber(celula.valor, celula.percentual ? "#,####0.0000" : "#,##0.00");
}

QString Mensagem(const RegraDeConsistencia& regra, const Celulas& celulas) {
    if (regra.mensagem)
        return regra.mensagem(regra, celulas);
    QStringList blocos{BlocoDaCelula(celulas, QString::fromLatin1(regra.chave), regra.separador)};
    for (const QString& termo : QString::fromLatin1(regra.termos).split(u' ', Qt::SkipEmptyParts))
        blocos << BlocoDaCelula(celulas, termo, " : ");
    return CabecalhoDaMensagem(regra) + blocos.join("\r");
}

QStringList Verifica(int anexo, const Celulas& celulas, bool consolidado) {
    QStringList achados;
    for (const RegraDeConsistencia& regra : RegrasDeConsistencia()) {
        if (AnexoDaChave(regra.chave) != anexo || (regra.alcance == Alcance::SoConsolidado && !consolidado))
            continue;
        if (!regra.vale(celulas))
            achados << Mensagem(regra, celulas);
    }
    return achados;
}

bool Relata(Execucao& execucao, const QString& arquivo, int anexo, const Celulas& celulas) {
    const QStringList achados = Verifica(anexo, celulas, execucao.chaves.tipoAnexo == "00");
    for (const QString& achado : achados)
        execucao.GravaMemoValidacoes(arquivo, achado);
    return achados.isEmpty();
}

Currency Percentual(Currency valor, Currency base) {
    if (!base.IsPositive())
        return {};
    return Currency::Percentage(valor, base, Currency::kDecimals);
}

} // namespace general_balance::regras
